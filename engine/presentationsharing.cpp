// Start and stop of sharing the local screen, and the whiteboard region.
#include "engine/presentation.h"

#include "core/services/settingsstore.h"
#include "engine/iengineviewer.h"
#include "engine/inputmgr.h"
#include "engine/share/appchooser.h"
#include "engine/share/desktopoverlay.h"
#include "engine/share/screenregionwidget.h"
#include "engine/share/sharelister.h"
#include "engine/share/sharescreens.h"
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
    if (autoShare) {
        hr = m_capture->StartCapture();
        ShowOutline();
    } else {
        hr = m_capture->StartThread();
    }
    if (Succeeded(hr)) {
        m_presenting = autoShare;
        if (m_viewer)
            m_viewer->Viewer()->SetCursorTracking(true);
        Raise(&IPanoptixEvents::MyStatusPresenter, m_presenter, m_presenting, m_capture->GetShareDesktop());
    }
    return hr;
}

void CPresentation::restoreChosenShare()
{
    if (const std::unique_ptr<CaptureConfig> chosen = std::move(m_beforeWholeScreen))
        LiveConfig().Assign(*chosen);
}

void CPresentation::ShowOutline()
{
    CaptureConfig::KeySet regions;
    CaptureConfig::KeySet masks;
    LiveConfig().GetRegions(regions);
    LiveConfig().GetMasks(masks);
    const QSet<QString> regionSet(regions.begin(), regions.end());
    const QSet<QString> maskSet(masks.begin(), masks.end());
    if (regionSet.isEmpty()) {
        // Outline texts are relative to the desktop's top-left corner, as the configuration keeps them.
        QRect screen = ShareScreens::Geometry(std::max(0, LiveConfig().GetScreenID()));
        if (!screen.isValid())
            screen = ShareScreens::Geometry(ShareScreens::Primary());
        screen.translate(-std::min(0, ShareScreens::Desktop().left()), -std::min(0, ShareScreens::Desktop().top()));
        m_outline->SetScreenOutline(screen.left(), screen.top(), screen.right(), screen.bottom(), maskSet);
    } else {
        m_outline->SetRegionOutline(regionSet, maskSet);
    }
    // An outline of nothing (the board shared from the mini toolbar hands over an empty area) would
    // be an empty window over the whole screen.
    const bool outlined = !m_outline->sharedPath().isEmpty() || !m_outline->maskedPath().isEmpty();
    const bool show = (!m_chooser || LiveConfig().GetOutline()) && outlined;
    m_outline->setVisible(show);
}

HRESULT CPresentation::ShareWholeScreen()
{
    if (!m_beforeWholeScreen)
        m_beforeWholeScreen = std::make_unique<CaptureConfig>(LiveConfig());
    LiveConfig().SetScreenID(ShareScreens::Primary());
    return LiveConfig().ClearRegionsAndMasks();
}

HRESULT CPresentation::StopSharing()
{
    m_presenting = m_capture->IsCapturing();
    if (!m_presenting && !m_presenter) {
        restoreChosenShare();
        return S_OK;
    }
    m_presenting = false;
    m_capture->Pause();
    restoreChosenShare();
    m_outline->hide();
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

HRESULT CPresentation::RequestSnapshot()
{
    return m_capture ? m_capture->RequestSnapshot() : E_FAIL;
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
    const HRESULT hr = m_capture->ShareApplicationByName(m_shareTarget);
    StopSharing();
    if (!m_regionOverlay) {
        m_regionOverlay = new ScreenRegionWidget(parentWidget());
        m_regionOverlay->makePrimary();
    }
    if (!m_chooser) {
        // The chooser lists through a face that outlives the capture thread, which a pause ends.
        m_chooser = new CAppChooser(m_regionOverlay, &LiveConfig(), m_shareTarget, m_lister.get());
        m_chooser->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        connect(m_chooser, &CAppChooser::SignalAccept, this, &CPresentation::SlotStartPresentation);
        connect(m_chooser, &CAppChooser::SignalReject, this, &CPresentation::SlotAppChooserRejected);
        m_regionOverlay->setChooser(m_chooser);
    }
    m_chooser->SetCapture(m_lister.get());
    m_chooser->ResetWorkingConfig();
    if (!autoShare) {
        m_chooser->show();
        m_chooser->raise();
        m_chooser->activateWindow();
    } else if (!m_whiteboardPending) {
        QTimer::singleShot(kAutoShareDelayMs, this, &CPresentation::autoShare);
    }
    // The capture engine already ran (0x80004005) or could not be started (0x8000FFFF).
    return hr;
}

void CPresentation::autoShare()
{
    if (m_chooser)
        m_chooser->SlotOK();
    else
        SlotStartPresentation();
}

void CPresentation::SlotScreenLayoutChanged()
{
    if (m_regionOverlay)
        m_regionOverlay->screenLayoutChanged();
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
    if (region.isEmpty() && m_whiteboardStarted && m_capture->IsCapturing()) {
        // The board went out of sight (the main window hidden for the mini toolbar): its area now
        // shows whatever lies behind, which is not for the viewers. They keep the board's last
        // picture until its area comes again; a share taken up before then has nothing to show.
        LiveConfig().ClearRegionsAndMasks();
        LiveConfig().AddRegion(region);
        m_outline->hide();
        return m_capture->Hold();
    }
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
