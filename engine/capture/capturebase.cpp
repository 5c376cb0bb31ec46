/*
 * Keeps the state a capture object needs around the actual grabbing: the display context, the
 * running state and a one-shot snapshot request. CaptureScreen here reports that nothing changed.
 * RequestSnapshot only sets a flag; a later DeliverSnapshot clears it, converts the context's
 * frame to 32 bits and passes the picture to the sink.
 */
#include "engine/capture/capturebase.h"

#include "engine/capture/captureconfig.h"
#include "engine/capture/icaptureevent.h"

#include <QImage>
#include <QPainter>

namespace KX {

namespace {
constexpr int kStandardGrid = 32;
constexpr std::uint32_t kSnapshotBits = 32;
} // namespace

CaptureBase::CaptureBase(CaptureConfig* config, ICaptureEvent* sink, int* outTilesAcross, int* outTilesDown)
    : RefCountObject(QStringLiteral("CaptureBase")), m_config(config), m_sink(sink)
{
    if (outTilesAcross)
        *outTilesAcross = kStandardGrid;
    if (outTilesDown)
        *outTilesDown = kStandardGrid;
}

CaptureBase::~CaptureBase()
{
    m_context.Release();
    m_snapshot.Free();
}

HRESULT CaptureBase::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // The two interfaces are separate bases at different addresses, so the cast has to select the
    // right one before the pointer becomes a void pointer.
    if (iid == Iid::Capture)
        return AnswerInterface(static_cast<ICapture*>(this), out);
    if (iid == Iid::CaptureInternal)
        return AnswerInterface(static_cast<ICaptureInternal*>(this), out);
    return RefCountObject::QueryInterface(iid, out);
}

HRESULT CaptureBase::Initialize(int tilesAcross, int tilesDown, int width, int height)
{
    const std::uint32_t depth = m_config ? std::uint32_t(m_config->GetColorDepth()) : 0;
    // Negative sizes become 0 first, because -1 cast to unsigned would ask for 4294967295.
    m_context.Init(depth, std::uint32_t(qMax(width, 0)), std::uint32_t(qMax(height, 0)),
                   std::uint32_t(qMax(tilesAcross, 0)), std::uint32_t(qMax(tilesDown, 0)));
    return S_OK;
}

HRESULT CaptureBase::Uninitialize()
{
    return m_context.Release();
}

HRESULT CaptureBase::Start()
{
    if (m_state == kRunning)
        return S_FALSE;
    m_state = kRunning;
    return S_OK;
}

HRESULT CaptureBase::Pause()
{
    // Only a running capture can pause, whereas Stop also accepts one that was never started.
    if (m_state != kRunning)
        return S_FALSE;
    m_state = kPaused;
    return S_OK;
}

HRESULT CaptureBase::Stop()
{
    if (m_state == kStopped)
        return S_FALSE;
    m_state = kStopped;
    return S_OK;
}

HRESULT CaptureBase::SetDisplayContext(const DisplayContext* context)
{
    if (!context)
        return E_POINTER;
    HRESULT hr = S_OK;
    // Compared before Assign, which would make both sides equal. A change while not running is
    // taken over with a plain S_OK.
    const bool same = context->Width() == m_context.Width() && context->Height() == m_context.Height()
        && context->BitsPerPixel() == m_context.BitsPerPixel();
    if (!same && m_state == kRunning) {
        if (m_config)
            m_config->SetFormatChanged(true);
        hr = S_FALSE;
    }
    m_context.Assign(*context);
    return hr;
}

HRESULT CaptureBase::GetDisplayContext(DisplayContext** out)
{
    if (!out)
        return E_POINTER;
    *out = &m_context;
    return S_OK;
}

HRESULT CaptureBase::RequestSnapshot()
{
    if (!m_sink)
        return E_FAIL;
    if (m_snapshotRequested)
        return S_FALSE;
    m_snapshotRequested = true;
    return S_OK;
}

HRESULT CaptureBase::CaptureScreen(DisplayContext** outContext, QRect* outChanged)
{
    Q_UNUSED(outContext);
    if (outChanged)
        *outChanged = QRect(0, 0, 0, 0);
    return S_FALSE;
}

HRESULT CaptureBase::DeliverSnapshot()
{
    if (!m_sink || !m_snapshotRequested)
        return E_FAIL;
    // Cleared before anything can fail, so a failed delivery needs a new RequestSnapshot.
    m_snapshotRequested = false;

    const std::uint32_t w = m_context.Width();
    const std::uint32_t h = m_context.Height();
    const std::uint32_t depth =
        m_config && m_config->GetUsePev() ? std::uint32_t(m_config->GetColorDepth()) : m_context.BitsPerPixel();
    // Computed in 64 bits so that an oversized frame is refused instead of wrapping: 40000 by
    // 40000 needs 6400000000 bytes, more than the 32-bit Reserve can be asked for.
    const std::uint64_t bytes = std::uint64_t(w) * 4 * h;
    if (bytes == 0 || bytes > UINT32_MAX)
        return E_FAIL;
    const HRESULT reserved = m_snapshot.Reserve(std::uint32_t(bytes));
    if (Failed(reserved))
        return E_OUTOFMEMORY;
    // A frame not yet grabbed, or one at another depth than it claims, would be read past its end.
    const std::uint64_t sourceBytes = std::uint64_t(w) * depth / 8 * h;
    if (!m_context.FrameBuffer() || sourceBytes > m_context.OwnedSize())
        return E_FAIL;

    const HRESULT hr = DisplayContext::ConvertRows(w, h, m_context.FrameBuffer(), depth, w * depth / 8,
                                                   m_snapshot.GetBuffer(), kSnapshotBits, w * 4);
    if (Failed(hr))
        return hr;

    const int left = DisplayContext::DesktopLeft();
    const int top = DisplayContext::DesktopTop();
    // The canvas also covers the desktop offset: with left at 100, a 1920-wide frame gives a
    // canvas 2020 wide, transparent in the first 100 columns.
    QImage canvas(left + int(w), top + int(h), QImage::Format_ARGB32);
    if (!canvas.isNull()) {
        canvas.fill(0);
        // Wraps the snapshot bytes without copying them, so m_snapshot must stay unchanged until
        // the drawing is done. The painter ends with this block, before the sink sees the canvas.
        const QImage frame(m_snapshot.GetBuffer(), int(w), int(h), int(w * 4), QImage::Format_RGB32);
        QPainter painter(&canvas);
        painter.drawImage(left, top, frame);
    }
    // The canvas is a local, so the sink must copy the image if it wants it after the call.
    m_sink->OnSnapshot(&canvas);
    return hr;
}

} // namespace KX
