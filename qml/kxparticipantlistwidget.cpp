#include "qml/kxparticipantlistwidget.h"

#include <QQuickWidget>
#include <QTimer>

namespace KX {

KxParticipantListWidget::KxParticipantListWidget(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    m_registered = adopt(QmlWidget::ParticipantList, Register | NoBackground | Show);
    if (m_widget)
        m_widget->setMinimumWidth(kMinimumListWidth);
    if (KxQmlHost* h = host()) {
        connect(h, &KxQmlHost::SignalParticipantCountChanged, this, &KxParticipantListWidget::SlotParticipantCountChanged);
        connect(h, &KxQmlHost::SignalConnectedCall, this, &KxParticipantListWidget::SlotConnectedCall);
    }
    QTimer::singleShot(kResizeDelayMs, this, &KxParticipantListWidget::SlotResizeNow);
}

void KxParticipantListWidget::setPreferredSize(int width, int height)
{
    m_preferredWidth = width;
    m_preferredHeight = height;
}

int KxParticipantListWidget::participantCount()
{
    KxQmlHost* h = host();
    return h ? h->ParticipantCount() : 0;
}

void KxParticipantListWidget::SlotParticipantCountChanged()
{
    emit participantCountChanged();
}

void KxParticipantListWidget::SlotConnectedCall(bool)
{
    SlotResizeNow();
}

void KxParticipantListWidget::SlotResizeNow()
{
    syncWidget();
    if (QQuickWidget* v = view())
        v->update();
}

std::optional<QPointF> KxParticipantListWidget::pin(const QPointF& pos) const
{
    return pinAtRow(pos, 44, 2);
}

} // namespace KX
