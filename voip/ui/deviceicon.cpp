/*
 * Maps a device kind to its picture; anything but Speaker gets the microphone.
 */
#include "voip/ui/deviceicon.h"

#include "core/desktop/pictures.h"

namespace DeviceIcon {

QIcon Icon(Kind kind)
{
    return KX::Picture(kind == Kind::Speaker ? QStringLiteral("loudspeaker.png") : QStringLiteral("microphone2.png"));
}

} // namespace DeviceIcon
