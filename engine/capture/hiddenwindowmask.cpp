#include "engine/capture/hiddenwindowmask.h"

#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/layoutmgr.h"
#include "platform/screengrabber.h"

#include <cstring>

namespace KX {

QRegion HiddenWindowMask::Collect(CaptureConfig& config, Platform::ScreenGrabber& grabber)
{
    QRegion area;
    if (config.HasNoHiddenWindows())
        return area;
    CaptureConfig::IdSet windows;
    config.GetHiddenWindows(windows);
    for (const std::uint32_t window : windows) {
        QRect rect;
        if (grabber.windowRect(window, &rect))
            area += rect;
    }
    return area;
}

HRESULT HiddenWindowMask::Apply(const QRegion& area, QPoint frameOrigin, DisplayContext& frame)
{
    if (area.isEmpty())
        return S_FALSE;
    const QRegion inFrame =
        area.translated(-frameOrigin).intersected(QRect(0, 0, int(frame.Width()), int(frame.Height())));
    if (inFrame.isEmpty())
        return S_FALSE;
    if (Succeeded(frame.FillRegion(inFrame, LayoutMgr::kNonSharedColour)))
        return S_OK;
    if (!frame.FrameBuffer())
        return E_FAIL;
    std::memset(frame.FrameBuffer(), 0, frame.OwnedSize());
    return S_OK;
}

} // namespace KX
