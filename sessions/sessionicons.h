#pragma once

#include <QIcon>
#include <QString>

// The picture of a planned-session row or menu entry by its resource name (":/Images/Resources/
// <name>.png"): the desktop theme's icon of the same meaning where the theme has one, else the
// picture built into the client.
QIcon SessionIcon(const QString& name);
