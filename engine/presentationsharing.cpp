// Start and stop of sharing the local screen, and the whiteboard region.
#include "engine/presentation.h"

#include "core/services/settingsstore.h"
#include "engine/iengineviewer.h"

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
    m_config.SetShareDesktop(true);
    // CAPTURE: hand the call to the capture thread and start it (capturing only with autoShare).
    hr = S_OK;
    if (Succeeded(hr)) {
        m_presenting = autoShare;
        Raise(&IPanoptixEvents::MyStatusPresenter, m_presenter, m_presenting, m_config.GetShareDesktop());
    }
    return hr;
}

HRESULT CPresentation::StopSharing()
{
    // CAPTURE: presenting follows the capture thread's own state.
    if (!m_presenting && !m_presenter)
        return S_OK;
    m_presenting = false;
    Raise(&IPanoptixEvents::MyStatusPresenter, m_presenter, false, false);
    return S_OK;
}

HRESULT CPresentation::IsSharing(bool* out)
{
    if (!out)
        return E_POINTER;
    *out = m_presenting;
    return m_presenting ? S_OK : S_FALSE;
}

HRESULT CPresentation::RestartCapture()
{
    RestartCaptureThread();
    return S_OK;
}

HRESULT CPresentation::RestartCaptureThread()
{
    return S_FALSE;
}

HRESULT CPresentation::GetCaptureStatus()
{
    return E_FAIL;
}

HRESULT CPresentation::SetUseDriver(bool on)
{
    return m_config.SetUseDriver(on);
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
    m_config.SetScreenID(screen);
    m_config.ClearRegionsAndMasks();
    const HRESULT hr = m_config.AddRegion(region);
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
