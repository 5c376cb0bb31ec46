#include "qml/kxsharedscreen.h"

#include "core/services/logwindow.h"
#include "engine/viewer/customframe.h"
#include "engine/viewer/kxviewer.h"
#include "prefs/setup.h"
#include "qml/kxqmlhost.h"
#include "session/panoptixclient.h"

#include <QMouseEvent>
#include <QTimer>

namespace KX {

namespace {
constexpr int kLogLevel = 99;
} // namespace

KxSharedScreen::KxSharedScreen(QQuickItem* parent)
    : KxProxyItem(parent)
{
    if (KxQmlHost* host = KxQmlHost::Instance()) {
        connect(host, &KxQmlHost::SignalQmlViewFinishedLoaded, this, &KxSharedScreen::initialize);
        connect(host, &KxQmlHost::SignalConnectedCall, this, &KxSharedScreen::SlotConnectedCall);
    }
    setAcceptHoverEvents(true);
}

bool KxSharedScreen::hasPresenter() const
{
    KxQmlHost* host = KxQmlHost::Instance();
    return host && host->IsPresentationGranted();
}

void KxSharedScreen::initialize()
{
    KxQmlHost* host = KxQmlHost::Instance();
    if (m_viewer || !host)
        return;
    m_viewer = host->SharedScreenViewer();
    if (!m_viewer)
        return;
    m_viewer->setAttribute(Qt::WA_NoSystemBackground);
    setWidget(m_viewer);
    m_viewer->setVisible(true);
    connect(host, &KxQmlHost::SignalPresenterChanged, this, [this] {
        emit presenterChanged();
        SlotUpdateViewer();
    });
    connect(host, &KxQmlHost::SignalPresentationGranted, this, &KxSharedScreen::SlotPresentationGrantedChanged);
    connect(m_viewer, &KxViewer::SignalRemoteResize, this, &KxSharedScreen::sharedScreenRoiChanged);
    connect(m_viewer, &KxViewer::SignalRepaintQml, this, &KxSharedScreen::SlotUpdateViewer);
    connect(m_viewer, &KxViewer::SignalSetCursor, this, &KxSharedScreen::SlotSetCursor);
    connect(m_viewer, &KxViewer::SignalRemoteControlEnabledChanged, this, &KxSharedScreen::SlotRemoteControlEnabledChanged);
    connect(m_viewer, &KxViewer::SignalGotTile, this, &KxSharedScreen::gotTile);
    disableScaling();
    if (!Setup::GetScale())
        setScreenCursor(Qt::OpenHandCursor);
}

void KxSharedScreen::refreshTabs()
{
    if (KxQmlHost* host = KxQmlHost::Instance())
        host->LoadWebViewServerUrl();
}

bool KxSharedScreen::isScaled()
{
    return m_viewer && m_viewer->IsScaled();
}

int KxSharedScreen::getZoom()
{
    return m_viewer ? m_viewer->ZoomPercent() : 100;
}

int KxSharedScreen::widthROI()
{
    return m_viewer ? m_viewer->Region().width() : 0;
}

int KxSharedScreen::heightROI()
{
    return m_viewer ? m_viewer->Region().height() : 0;
}

bool KxSharedScreen::isControlling()
{
    return m_controlling;
}

void KxSharedScreen::storeScaling(bool scaled)
{
    Setup::SetScale(scaled);
    if (KxQmlHost* host = KxQmlHost::Instance())
        host->SetSharedScreenScaling(scaled);
}

void KxSharedScreen::setScaling(bool scaled)
{
    storeScaling(scaled);
    if (!m_viewer)
        return;
    m_viewer->SetZoomPercent(100);
    m_viewer->SetPanEnabled(true, false);
    m_viewer->Frame()->resize(qRound(width()), qRound(height()));
    m_viewer->update();
    update();
    canvasResizeSoon();
}

void KxSharedScreen::enableScaling()
{
    setScaling(true);
}

void KxSharedScreen::disableScaling()
{
    setScaling(false);
}

void KxSharedScreen::canvasResizeSoon()
{
    QTimer::singleShot(kCanvasResizeDelayMs, m_viewer, &KxViewer::SlotCanvasResize);
}

// Leaving the fit-to-window view keeps the zoom it had there, so the picture grows from where it was.
void KxSharedScreen::zoomBy(int step, const char* logLine)
{
    LogWindow::Log(QLatin1String(logLine), kLogLevel);
    if (!m_viewer)
        return;
    const int zoom = m_viewer->ZoomPercent();
    if (m_viewer->IsScaled())
        storeScaling(false);
    int next = zoom;
    if (step > 0 && zoom <= kZoomInCeiling)
        next = zoom + step;
    else if (step < 0 && zoom >= kZoomOutFloor)
        next = zoom + step;
    if (next == m_viewer->ZoomPercent())
        return;
    m_viewer->SetZoomPercent(next);
    m_viewer->SetPanEnabled(true, false);
    canvasResizeSoon();
}

void KxSharedScreen::zoomIn()
{
    zoomBy(kZoomStep, "In KxSharedScreen::zoomIn()");
}

void KxSharedScreen::zoomOut()
{
    zoomBy(-kZoomStep, "In KxSharedScreen::zoomOut()");
}

void KxSharedScreen::enableScalingIfRemoteShareTooLarge()
{
    if (!m_viewer)
        return;
    const QRect region = m_viewer->Region();
    const double w = double(m_viewer->width()) / region.width();
    const double h = double(m_viewer->height()) / region.height();
    // A ratio that is not a number (no region yet) counts as fitting.
    const bool fits = !(w <= kFitRatio) && !(h <= kFitRatio);
    if (m_viewer->IsRemoteControlEnabled() || fits) {
        disableScaling();
    } else {
        enableScaling();
        KxQmlHost* host = KxQmlHost::Instance();
        if (host && host->IsRecordingPlaying())
            QTimer::singleShot(kMaximiseDelayMs, this, &KxSharedScreen::SlotMaximiseOnScaling);
        else
            QTimer::singleShot(kToolTipDelayMs, this, &KxSharedScreen::showHideToolbarsToolTip);
    }
    m_viewer->show();
    syncWidget();
    SlotUpdateViewer();
}

void KxSharedScreen::SlotMaximiseOnScaling()
{
    KxQmlHost* host = KxQmlHost::Instance();
    QWidget* window = host ? host->MainWidget() : nullptr;
    if (!m_viewer || !m_viewer->IsScaled() || !window || window->windowState() == Qt::WindowMaximized)
        return;
    window->showMaximized();
    enableScalingIfRemoteShareTooLarge();
}

void KxSharedScreen::SlotPresentationGrantedChanged(bool granted)
{
    initialize();
    m_sharing = granted;
    emit sharingChanged();
    emit presenterChanged();
}

void KxSharedScreen::SlotConnectedCall(bool connected)
{
    if (!connected)
        SlotPresentationGrantedChanged(false);
}

void KxSharedScreen::SlotUpdateViewer()
{
    if (KxQmlHost* host = KxQmlHost::Instance())
        host->UpdateQmlView();
}

void KxSharedScreen::SlotDelayedResize()
{
}

void KxSharedScreen::setScreenCursor(const QCursor& cursor)
{
    m_cursor = cursor;
    if (m_viewer)
        m_viewer->setCursor(cursor);
}

void KxSharedScreen::SlotSetCursor(QCursor cursor)
{
    if (cursor.shape() != Qt::ArrowCursor) {
        setScreenCursor(cursor);
        return;
    }
    if (isScaled())
        return;
    if (m_controlling)
        setScreenCursor(Qt::ArrowCursor);
    else
        setScreenCursor(m_pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void KxSharedScreen::SlotRemoteControlEnabledChanged()
{
    if (!m_viewer)
        return;
    m_controlling = m_viewer->IsRemoteControlEnabled();
    if (m_controlling) {
        setScreenCursor(Qt::ArrowCursor);
        disableScaling();
        emit scaleChanged();
    }
    emit controlChanged();
}

void KxSharedScreen::itemResized(const QSizeF& size)
{
    if (!m_viewer)
        return;
    const int w = qRound(size.width()), h = qRound(size.height());
    m_viewer->Frame()->resize(w, h);
    if (PanoptixClient* client = PanoptixClient::Instance())
        client->ResizeViewer(quint32(w), quint32(h));
    canvasResizeSoon();
    update();
}

bool KxSharedScreen::widgetEvent(QObject* target, QEvent* event)
{
    if (target != m_viewer)
        return false;
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (!isScaled() && !m_controlling)
            setScreenCursor(Qt::ClosedHandCursor);
        m_pressed = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        setScreenCursor(isScaled() || m_controlling ? Qt::ArrowCursor : Qt::OpenHandCursor);
        m_pressed = false;
    }
    return false;
}

} // namespace KX
