#pragma once

#include <QIcon>

// The icons of the audio device buttons: the desktop's icon theme first, and where it has none a
// drawing of our own that stays sharp at any size and follows the palette.
namespace DeviceIcon {

enum class Kind { Speaker, Microphone };

QIcon Icon(Kind kind);

} // namespace DeviceIcon
