#pragma once

#include <QIcon>
#include <QString>

// The picture of a participant state, role or menu entry, by its resource path
// (":/Images/Resources/<name>.png"). While the application's resources do not hold it, a small
// drawing of the same meaning stands in, so no row or entry goes blank by accident.
QIcon ParticipantIcon(const QString& path);
