#pragma once

#include <QIcon>
#include <QString>

// The picture of a participant state, role or menu entry, by its resource path
// (":/Images/Resources/<name>.png"), from the client's picture table (core/desktop/pictures.h).
QIcon ParticipantIcon(const QString& path);
