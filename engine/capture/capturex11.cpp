/*
 * Captures an X11 desktop frame by frame into the display context that Context() returns.
 * Initialize opens the grabber, Start hides the desktop picture and refreshes the layout, and
 * CaptureScreen prepares the layout, has Grab fill the frame and applies the layout to it. Stop
 * puts the picture back and Uninitialize closes the grabber. Start and Stop share m_pictureHidden,
 * which turns a repeated hide or restore into a no-op. The static screen grab and the factory at
 * the end work without a running capture.
 */
#include "engine/capture/capturex11.h"

#include "core/thread.h"
#include "engine/capture/captureconfig.h"
#include "engine/capture/desktopimage.h"
#include "engine/capture/grabconverter.h"
#include "engine/capture/hiddenwindowmask.h"
#include "engine/capture/icaptureevent.h"
#include "engine/capture/monitors.h"
#include "platform/screengrabber.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstring>

namespace KX {

namespace {
constexpr int kPictureSwapPauseMs = 50;
} // namespace

// The grabber is only made here; Initialize opens it, so Initialize belongs on the thread that
// will grab.
CaptureX11::CaptureX11(CaptureConfig* config, ICaptureEvent* sink, int* outTilesAcross, int* outTilesDown,
                       std::unique_ptr<Platform::ScreenGrabber> grabber, std::unique_ptr<DesktopImage> picture)
    : CaptureBase(config, sink, outTilesAcross, outTilesDown),
      m_layout(config),
      m_picture(picture ? std::move(picture) : DesktopImage::Create()),
      m_grabber(grabber ? std::move(grabber) : Platform::ScreenGrabber::create())
{
    SetDebugClass(QStringLiteral("CaptureX11"));
}

CaptureX11::~CaptureX11()
{
    if (m_grabber)
        m_grabber->close();
}

bool CaptureX11::UsesSharedMemory() const
{
    return m_grabber && m_grabber->usesSharedMemory();
}

HRESULT CaptureX11::Initialize(int tilesAcross, int tilesDown, int width, int height)
{
    const HRESULT hr = CaptureBase::Initialize(tilesAcross, tilesDown, width, height);
    if (Failed(hr))
        return hr;
    // A picture left swapped by an earlier run that ended without Stop.
    m_picture->Restore();
    QString error;
    if (!m_grabber->open(&error)) {
        if (Sink())
            Sink()->OnDriverNotFound(error);
        return E_FAIL;
    }
    return hr;
}

HRESULT CaptureX11::Uninitialize()
{
    // Stop comes first so that a running capture resets its layout and restores the picture. Its
    // result is dropped: the grabber is closed even when there was nothing to stop.
    Stop();
    m_grabber->close();
    return CaptureBase::Uninitialize();
}

HRESULT CaptureX11::Start()
{
    HRESULT hr;
    // Resuming bypasses the base Start and leaves the picture hidden, unless the format changed
    // during the pause.
    if (GetState() == kPaused) {
        m_layout.Resume();
        hr = S_OK;
        if (Config() && Config()->GetFormatChanged()) {
            // HideDesktopPicture does nothing while the flag is set, so the picture has to be
            // restored before it can be hidden again for the new format.
            RestoreDesktopPicture();
            KXSleep(kPictureSwapPauseMs);
            hr = HideDesktopPicture(Config()->GetColorDepth());
        }
    } else {
        hr = CaptureBase::Start();
        // Success codes other than S_OK also end here, before the picture or the layout is
        // touched.
        if (hr != S_OK)
            return hr;
        hr = HideDesktopPicture(Config() ? Config()->GetColorDepth() : 0);
    }
    m_layout.Refresh();
    return hr;
}

HRESULT CaptureX11::Stop()
{
    const HRESULT hr = CaptureBase::Stop();
    // Only a plain S_OK goes on to the clean-up; S_FALSE from the base leaves layout and picture
    // as they are.
    if (hr != S_OK)
        return hr;
    m_layout.Reset();
    return RestoreDesktopPicture();
}

HRESULT CaptureX11::HideDesktopPicture(int)
{
    if (m_pictureHidden)
        return S_FALSE;
    m_picture->Hide();
    m_pictureHidden = true;
    return S_OK;
}

HRESULT CaptureX11::RestoreDesktopPicture()
{
    if (!m_pictureHidden)
        return S_FALSE;
    m_pictureHidden = false;
    m_picture->Restore();
    return S_OK;
}

// The result is that of the layout and the grab; the base call's own result is not looked at.
// outContext is written only when both succeed.
HRESULT CaptureX11::CaptureScreen(DisplayContext** outContext, QRect* outChanged)
{
    CaptureBase::CaptureScreen(outContext, outChanged);
    HRESULT hr = m_layout.PrepareFrame();
    if (Succeeded(hr)) {
        hr = Grab(outChanged);
        if (Succeeded(hr)) {
            // Applied after the grab, which would otherwise overwrite what the layout puts into
            // the frame.
            m_layout.ApplyFrame(&Context(), outChanged);
            if (outContext)
                *outContext = &Context();
        }
    }
    // Reached after a failed frame too, so a snapshot does not depend on this grab succeeding.
    DeliverSnapshot();
    return hr;
}

// Fills the context with one whole frame: size the buffer, grab, convert, then cover the hidden
// windows. outChanged is set before the grab, so it can hold the full frame even when E_FAIL comes
// back.
HRESULT CaptureX11::Grab(QRect* outChanged)
{
    DisplayContext& context = Context();
    QRect area;
    DisplayContext::GetDesktopBounds(area);
    if (area.isEmpty())
        return E_FAIL;
    // The frame starts at the area's top-left: the presenter's pointer is told relative to it, as
    // the viewers' input comes back relative to it.
    if (Config())
        Config()->SetCapturedOrigin(area.topLeft());
    // The desktop changed size since the last frame: a new frame of the new size, standard grid.
    if (std::uint32_t(area.width()) != context.Width() || std::uint32_t(area.height()) != context.Height())
        context.Init(context.BitsPerPixel(), std::uint32_t(area.width()), std::uint32_t(area.height()), 0, 0);
    const HRESULT allocated = context.AllocateFrameBuffer();
    if (Failed(allocated))
        return allocated;
    if (outChanged)
        *outChanged = QRect(0, 0, int(context.Width()), int(context.Height()));

    // Looked up before and after the grab: a window that moves meanwhile is covered where it was
    // and where it went.
    QRegion hidden = Config() ? HiddenWindowMask::Collect(*Config(), *m_grabber) : QRegion();
    Platform::ScreenImage image;
    QString error;
    if (!m_grabber->grab(area, &image, &error)) {
        m_lastGrabError = error;
        return E_FAIL;
    }
    // Parts of the area off the screen (a configured region past its edge) stay black.
    const QRect grabbed = area.intersected(m_grabber->rootGeometry());
    if (grabbed != area)
        std::memset(context.FrameBuffer(), 0, context.OwnedSize());
    // The last two arguments place the image inside the frame. With an area starting at x = -100
    // and a root window starting at 0, grabbed starts at 0 and the pixels go in from column 100.
    const HRESULT hr = GrabConverter::Convert(image.pixels, image.stride, image.width, image.height, context,
                                              grabbed.left() - area.left(), grabbed.top() - area.top());
    if (Failed(hr))
        return hr;
    // No comparison with the previous frame happens here, so every tile has to count as changed.
    for (std::uint32_t tile = 0; tile < DisplayContext::kMaxTiles; ++tile)
        context.SetTileDirty(tile, true);
    context.SetBufferSize(context.OwnedSize());
    if (Config())
        hidden += HiddenWindowMask::Collect(*Config(), *m_grabber);
    // Must follow Convert, which would copy the windows' pixels back over the mask. The origin is
    // passed because the region is in desktop coordinates and the frame starts at 0,0.
    HiddenWindowMask::Apply(hidden, area.topLeft(), context);
    return S_OK;
}

HRESULT CaptureX11::GetMonitors(Monitors** inOut)
{
    if (!inOut)
        return E_POINTER;
    // The caller's old list is deleted, so the pointer must be null or come from new. After a
    // failure it is null; after success the caller owns the new list.
    delete *inOut;
    *inOut = nullptr;
    auto* list = new Monitors(Config());
    const HRESULT hr = list->Refresh();
    if (Failed(hr)) {
        delete list;
        return hr;
    }
    *inOut = list;
    return hr;
}

HRESULT CaptureX11::GetApplications(Applications** inOut)
{
    if (!inOut)
        return E_POINTER;
    delete *inOut;
    *inOut = nullptr;
    // Applications are not listed on this platform: the share chooser keeps the configured ones.
    return E_NOTIMPL;
}

HRESULT CaptureX11::GrabScreen(int screen, QPixmap* out)
{
    if (!out)
        return E_POINTER;
    *out = QPixmap();
    // A plain QCoreApplication has no screens to ask for, so this fails early without a GUI
    // application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return E_FAIL;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With two screens, 0 and 1 pick those, while -1 or 2 falls back to the primary one.
    QScreen* chosen = screen >= 0 && screen < screens.size() ? screens[screen] : QGuiApplication::primaryScreen();
    if (!chosen)
        return E_FAIL;
    const QRect rect = chosen->geometry();
    // The root window holds every screen; grabbing it at the screen's rectangle gives that screen.
    *out = chosen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
    if (!out->isNull())
        return S_OK;
    *out = chosen->grabWindow(0);
    return S_FALSE;
}

HRESULT CreatePlatformCapture(CaptureConfig* config, ICaptureEvent* sink, ICapture** capture, bool* usesDriver,
                              int* tilesAcross, int* tilesDown)
{
    if (!capture)
        return E_POINTER;
    *capture = nullptr;
    if (usesDriver)
        *usesDriver = false;
    auto* object = new CaptureX11(config, sink, tilesAcross, tilesDown);
    // This reference keeps the object alive during the query. After the Release below, the one
    // handed out through capture holds it, and the caller has to release that.
    object->AddRef();
    const HRESULT hr = object->QueryInterface(Iid::Capture, reinterpret_cast<void**>(capture));
    object->Release();
    if (Succeeded(hr) && usesDriver && config)
        *usesDriver = config->GetUseDriver();
    return hr;
}

} // namespace KX
