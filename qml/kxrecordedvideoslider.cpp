#include "qml/kxrecordedvideoslider.h"

#include "engine/viewer/kxviewer.h"
#include "qml/kxqmlhost.h"
#include "session/panoptixclient.h"

#include <QCursor>
#include <QSlider>
#include <QToolTip>

namespace KX {

namespace {
// The panel's layout once dropped the slider a row low; that row means its place.
constexpr qreal kStrayRowY = 44;
} // namespace

KxRecordedVideoSlider::KxRecordedVideoSlider(QQuickItem* parent)
    : KxProxyItem(parent)
{
    if (KxQmlHost* host = KxQmlHost::Instance()) {
        connect(host, &KxQmlHost::SignalPlaybackStarted, this, &KxRecordedVideoSlider::SlotPlaybackStarted);
        connect(host, &KxQmlHost::SignalQmlViewFinishedLoaded, this, &KxRecordedVideoSlider::initialize);
    }
    setEnabled(false);
    setObjectName(QStringLiteral("videoSliderProxy"));
}

void KxRecordedVideoSlider::initialize()
{
    if (m_slider)
        return;
    // The session client's viewer exists from the start, while the main window learns of it
    // only at the first call; without a session client, the window's.
    PanoptixClient* client = PanoptixClient::Instance();
    KxViewer* viewer = client ? qobject_cast<KxViewer*>(client->Viewer()) : nullptr;
    KxQmlHost* host = KxQmlHost::Instance();
    if (!viewer && host)
        viewer = host->SharedScreenViewer();
    if (!viewer)
        return;
    connect(viewer, &KxViewer::SignalShowSliderToolTip, this, &KxRecordedVideoSlider::SlotShowSliderToolTip);
    connect(viewer, &KxViewer::SignalPlayDurationChanged, this, &KxRecordedVideoSlider::SlotPlayDurationChanged);
    connect(viewer, &KxViewer::SignalPlayPositionChanged, this, &KxRecordedVideoSlider::SlotPlayPositionChanged);
    m_slider = viewer->PlaySlider();
    if (!m_slider)
        return;
    m_slider->setAttribute(Qt::WA_NoSystemBackground);
    setWidget(m_slider);
    setEnabled(false);
    m_slider->setVisible(true);
}

void KxRecordedVideoSlider::SlotPlaybackStarted(bool started)
{
    if (!m_slider)
        return;
    setEnabled(started);
    if (!started) {
        if (auto* slider = qobject_cast<QSlider*>(m_slider.data()))
            slider->setValue(0);
    }
}

void KxRecordedVideoSlider::SlotShowSliderToolTip(QPoint, QString text)
{
    QToolTip::showText(QCursor::pos(), text);
}

void KxRecordedVideoSlider::SlotPlayPositionChanged(QString text)
{
    m_position = text;
    emit playPositionChanged();
}

void KxRecordedVideoSlider::SlotPlayDurationChanged(QString text)
{
    m_duration = text;
    emit playDurationChanged();
}

std::optional<QPointF> KxRecordedVideoSlider::pin(const QPointF& pos) const
{
    if (pos.y() == kStrayRowY)
        return QPointF();
    return std::nullopt;
}

} // namespace KX
