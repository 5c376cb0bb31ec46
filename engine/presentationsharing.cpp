// Start and stop of sharing the local screen, and the whiteboard region.
#include "engine/presentation.h"

#include "core/services/settingsstore.h"
#include "engine/inputmgr.h"
#include "engine/vieweradapter.h"
#include "engine/viewer/kxviewer.h"

#include <QGuiApplication>
#include <QScreen>

namespace KX {

HRESULT CPresentation::StartPresentation(bool autoShare)
{
    if (!m_presenter)
        return E_FAIL;
    ComPtr<INetworkCall> call;
    HRESULT hr = m_network->GetCall(call.Out());
    if (Failed(hr) || !call)
        return Failed(hr) ? hr : E_FAIL;
    hr = m_capture->SetCall(call.Get());
    if (Failed(hr))
        return hr;
    m_capture->SetShareDesktop(true);
    hr = autoShare ? m_capture->StartCapture() : m_capture->StartThread();
    if (Succeeded(hr)) {
        m_presenting = autoShare;
        if (m_viewer)
            m_viewer->Viewer()->SetCursorTracking(true);
        Raise(&IPanoptixEvents::MyStatusPresenter, m_presenter, m_presenting, m_capture->GetShareDesktop());
    }
    return hr;
}

HRESULT CPresentation::StopSharing()
{
    m_presenting = m_capture->IsCapturing();
    if (!m_presenting && !m_presenter)
        return S_OK;
    m_presenting = false;
    m_capture->Pause();
    if (m_viewer)
        m_viewer->Viewer()->SetCursorTracking(false);
    Raise(&IPanoptixEvents::MyStatusPresenter, m_presenter, false, false);
    return S_OK;
}

HRESULT CPresentation::IsSharing(bool* out)
{
    if (!out)
        return E_POINTER;
    *out = m_capture->IsCapturing();
    return *out ? S_OK : S_FALSE;
}

HRESULT CPresentation::RestartCapture()
{
    RestartCaptureThread();
    return S_OK;
}

HRESULT CPresentation::RestartCaptureThread()
{
    return m_capture->Restart();
}

HRESULT CPresentation::GetCaptureStatus()
{
    if (!m_capture->Engine())
        return E_FAIL;
    return m_capture->IsCapturing() ? S_OK : S_FALSE;
}

HRESULT CPresentation::SetUseDriver(bool on)
{
    return m_capture->SetUseDriver(on);
}

HRESULT CPresentation::OnRebootRequired(const QString& text)
{
    return Raise(&IPanoptixEvents::ReBootRequired, text);
}

HRESULT CPresentation::OnDriverDisabled(const QString& text)
{
    return Raise(&IPanoptixEvents::DriverDisabled, text);
}

HRESULT CPresentation::OnDriverNotFound(const QString& text)
{
    return Raise(&IPanoptixEvents::DriverNotFound, text);
}

HRESULT CPresentation::OnUsingDriver(bool usingDriver)
{
    return Raise(&IPanoptixEvents::UsingDriver, usingDriver);
}

HRESULT CPresentation::OnSnapshot(const QImage* image)
{
    if (!image)
        return E_POINTER;
    return Raise(&IPanoptixEvents::LocalBitmap, *image);
}

HRESULT CPresentation::ShowShareDialog(bool autoShare)
{
    Q_UNUSED(autoShare);
    // The share chooser belongs to share selection, which this engine does not offer yet.
    return E_NOTIMPL;
}

void CPresentation::autoShare()
{
    SlotStartPresentation();
}

void CPresentation::SlotStartPresentation()
{
    RestartCapture();
    if (Succeeded(StartPresentation(true)))
        Raise(&IPanoptixEvents::PresentationGranted, m_ownCall, true);
    Raise(&IPanoptixEvents::SharingSettingsClosed);
}

void CPresentation::SlotAppChooserRejected()
{
    StopSharing();
    Raise(&IPanoptixEvents::SharingSettingsClosed);
    Raise(&IPanoptixEvents::StopPresentation);
}

HRESULT CPresentation::ShareWhiteboardRegion(const QRect& region)
{
    m_whiteboardPending = true;
    const QList<QScreen*> screens = QGuiApplication::screens();
    int screen = -1;
    for (int i = 0; i < screens.size() && screen < 0; ++i) {
        if (screens.at(i)->geometry().contains(pos()))
            screen = i;
    }
    if (screen < 0)
        screen = std::max(0, int(screens.indexOf(QGuiApplication::screenAt(pos()))));
    LiveConfig().SetScreenID(screen);
    LiveConfig().ClearRegionsAndMasks();
    const HRESULT hr = LiveConfig().AddRegion(region);
    SaveCaptureSettings();
    if (m_presenter)
        startWBSlot();
    return hr;
}

void CPresentation::startWBSlot()
{
    m_whiteboardPending = false;
    m_whiteboardStarted = true;
    SlotStartPresentation();
}

} // namespace KX
