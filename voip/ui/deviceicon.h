#pragma once

#include <QIcon>

// The icons of the audio device buttons, from the client's picture table (core/desktop/pictures.h).
namespace DeviceIcon {

enum class Kind { Speaker, Microphone };

QIcon Icon(Kind kind);

} // namespace DeviceIcon
