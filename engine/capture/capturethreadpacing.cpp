// The capture thread's commands, its pacing tick and its answer to screen changes, all on the
// thread that owns the object.
#include "engine/capture/capturethread.h"

#include "engine/capture/displaycontext.h"

#include <algorithm>

namespace KX {

namespace {
// The next frame comes sooner after a small change: 1-12 tiles 150 ms, 13-64 tiles 250 ms.
int PacingDelay(std::uint32_t tiles)
{
    if (tiles >= 1 && tiles <= 12)
        return 150;
    if (tiles >= 13 && tiles <= 64)
        return 250;
    return 500;
}
} // namespace

void CaptureThread::customEvent(QEvent* event)
{
    const int type = int(event->type());
    if (type <= 1000)
        return;
    const int delay = static_cast<CustomEvent*>(event)->delay;
    ComPtr<CaptureEngine> engine = Engine();
    switch (type) {
    case kStart:
    case kResume:
        if (engine) {
            engine->PostCommand(type == kStart ? CaptureEngine::kBegin : CaptureEngine::kResume, 0);
            if (m_capturing)
                engine->RequestFrame(delay);
        }
        break;
    case kPause:
        if (engine)
            engine->PostCommand(CaptureEngine::kPause, 0);
        break;
    case kDrain:
        Drain();
        break;
    default:
        break;
    }
}

void CaptureThread::SlotTimeout()
{
    const qint64 now = Now();
    const qint64 heldUp = std::max<qint64>(kHeldUpMs, 5 * qint64(m_pacingMs));
    // Whoever watched while this process stood still may have had the share ended for it: the
    // next frame brings the whole picture back.
    if (m_lastTickMs >= 0 && now - m_lastTickMs > heldUp)
        SendWholePictureNext();
    m_lastTickMs = now;
    ComPtr<CaptureEngine> engine = Engine();
    if (!engine || !m_statistics)
        return;
    int count = 0, bytes = 0;
    if (Failed(m_statistics->GetDataQueue(&count, &bytes)) || count != 0 || bytes > kMaxPendingBytes)
        return;
    if (!m_markerPending && !m_capturing)
        return;
    {
        CAutoLock lock(&m_queueLock);
        if (!m_frameDone)
            return;
        m_frameDone = false;
    }
    if (m_capturing) {
        engine->RequestFrame(PacingDelay(engine->TilesCoded()));
    } else {
        m_markerPending = false;
        SendMarker();
    }
}

void CaptureThread::SlotFramePacked()
{
    SlotTimeout();
    if (m_capturing && m_running && FrameDone()) {
        if (!m_drainPoll.isActive())
            m_drainPoll.start();
    } else {
        m_drainPoll.stop();
    }
}

void CaptureThread::SlotResized(int screen)
{
    Q_UNUSED(screen);
    QRect rect;
    QRegion region;
    const HRESULT hr = GetScreenID() < 0 ? DisplayContext::GetAllScreensArea(rect, region, true)
                                         : DisplayContext::GetScreenArea(rect, region, GetScreenID());
    if (Failed(hr) || !m_running)
        return;
    {
        CAutoLock lock(&m_boundsLock);
        if (rect == m_desktopBounds)
            return;
        m_desktopBounds = rect;
    }
    DisplayContext::UpdateDesktopBounds(GetScreenID(), this);
    SetFormatChanged(true);
    RestartWith(nullptr);
}

} // namespace KX
