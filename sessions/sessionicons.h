#pragma once

#include <QIcon>
#include <QString>

// The picture of a planned-session row or menu entry by its image name, from the client's picture
// table (core/desktop/pictures.h).
QIcon SessionIcon(const QString& name);
