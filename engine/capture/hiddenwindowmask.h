#pragma once

#include "core/result.h"

#include <QPoint>
#include <QRegion>

namespace Platform {
class ScreenGrabber;
}

namespace KX {

class CaptureConfig;
class DisplayContext;

// Keeps the windows on the configuration's hidden list out of the grabbed frames. The X server
// hands over the root window with every window on it, so each hidden window's place is looked up
// and painted over in the frame before the engine compares it with the last one: the painted area
// is coded once and then stays unchanged, whatever the window shows meanwhile.
class HiddenWindowMask
{
public:
    // The screen area (display coordinates) of the hidden windows that are on the screen now.
    static QRegion Collect(CaptureConfig& config, Platform::ScreenGrabber& grabber);
    // Paints `area` (display coordinates; the frame starts at `frameOrigin`) in one neutral colour.
    // Where the frame's depth cannot be painted, the whole frame is cleared instead: a hidden window
    // is never sent.
    static HRESULT Apply(const QRegion& area, QPoint frameOrigin, DisplayContext& frame);
};

} // namespace KX
