#pragma once

#include "engine/capture/capturebase.h"
#include "engine/capture/layoutmgr.h"

#include <QString>

class QPixmap;

#include <memory>

namespace Platform {
class ScreenGrabber;
}

namespace KX {

class DesktopImage;

// The platform capture object of an X11 session: grabs the desktop area from the root window
// through a connection of its own, opened on the capture thread, then paints the layout.
// Every frame is grabbed whole; the engine finds the tiles that really changed.
class CaptureX11 : public CaptureBase
{
public:
    // Null parts take the platform's own: the X11 grabber on $DISPLAY and the desktop picture
    // stand-in.
    CaptureX11(CaptureConfig* config, ICaptureEvent* sink, int* outTilesAcross, int* outTilesDown,
               std::unique_ptr<Platform::ScreenGrabber> grabber = nullptr,
               std::unique_ptr<DesktopImage> picture = nullptr);
    ~CaptureX11() override;

    HRESULT Initialize(int tilesAcross, int tilesDown, int width, int height) override;
    HRESULT Uninitialize() override;
    HRESULT Start() override;
    HRESULT Stop() override;
    HRESULT CaptureScreen(DisplayContext** outContext, QRect* outChanged) override;
    HRESULT GetApplications(Applications** inOut) override;
    HRESULT GetMonitors(Monitors** inOut) override;

    virtual HRESULT HideDesktopPicture(int colourDepth);
    virtual HRESULT RestoreDesktopPicture();
    virtual HRESULT Grab(QRect* outChanged);

    // One screen as a picture, for the annotation overlay and the whiteboard's region grab; an
    // unknown screen number means the primary one. Without a picture of the screen, the whole
    // desktop is grabbed and the answer is S_FALSE. Needs the GUI thread.
    static HRESULT GrabScreen(int screen, QPixmap* out);

    bool PictureHidden() const { return m_pictureHidden; }
    bool UsesSharedMemory() const;
    LayoutMgr& Layout() { return m_layout; }

private:
    LayoutMgr m_layout;
    bool m_pictureHidden = false;
    std::unique_ptr<DesktopImage> m_picture;
    std::unique_ptr<Platform::ScreenGrabber> m_grabber;
    QString m_lastGrabError;
};

// Makes the capture engine's platform object. Every back-end choice of the configuration maps to
// the one X11 back-end; `usesDriver` echoes the choice so the host sees what it asked for.
HRESULT CreatePlatformCapture(CaptureConfig* config, ICaptureEvent* sink, ICapture** capture, bool* usesDriver,
                              int* tilesAcross, int* tilesDown);

} // namespace KX
