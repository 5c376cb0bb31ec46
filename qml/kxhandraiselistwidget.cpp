/*
 * Two proxies that embed the main window's hand-raise list and auto-accept check box. Hand
 * operations are passed by method name to the session options object, whose bool answer goes back
 * to the caller. In the other direction, the host's granted signal is turned into signals on the
 * notifications and session options objects, so that QML reads the hand state again.
 */
#include "qml/kxhandraiselistwidget.h"

#include <QMetaObject>

namespace KX {

namespace {

// The session options' hand operations answer a bool; without the object the answer is false.
bool askSessionOptions(const char* method)
{
    KxQmlHost* h = KxQmlHost::Instance();
    QObject* options = h ? h->SessionOptions() : nullptr;
    // Stays false when the object is missing or has no such method, since invokeMethod then writes
    // nothing.
    bool result = false;
    if (options)
        QMetaObject::invokeMethod(options, method, Q_RETURN_ARG(bool, result));
    return result;
}

void emitSignal(QObject* object, const char* name)
{
    // Signals can be invoked by name like slots, so the object's class need not be known here.
    if (object)
        QMetaObject::invokeMethod(object, name);
}

} // namespace

KxHandRaiseListWidget::KxHandRaiseListWidget(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    if (KxQmlHost* h = host())
        connect(h, &KxQmlHost::SignalLocalParticipantHandGranted, this,
                &KxHandRaiseListWidget::SlotLocalParticipantHandGranted);
    adopt(QmlWidget::HandRaiseList, Register | NoBackground | Show);
}

void KxHandRaiseListWidget::setPreferredSize(int width, int height)
{
    m_preferredWidth = width;
    m_preferredHeight = height;
}

bool KxHandRaiseListWidget::raiseHand()
{
    return askSessionOptions("raiseHand");
}

bool KxHandRaiseListWidget::lowerHand()
{
    return askSessionOptions("lowerHand");
}

bool KxHandRaiseListWidget::isHandRaised()
{
    return askSessionOptions("isHandRaised");
}

void KxHandRaiseListWidget::SlotLocalParticipantHandGranted(bool granted)
{
    KxQmlHost* h = host();
    QObject* notifications = h ? h->Notifications() : nullptr;
    // Without the notifications object the session options' signals are not emitted either.
    if (!notifications)
        return;
    emitSignal(notifications, granted ? "participantRaisedHand" : "participantLoweredHand");
    // h is not null here, because the notifications object came from it.
    QObject* options = h->SessionOptions();
    emitSignal(options, "raiseHandChanged");
    emitSignal(options, "raiseHandGrantedChanged");
}

std::optional<QPointF> KxHandRaiseListWidget::pin(const QPointF& pos) const
{
    // A move to (4, 44) goes back to the origin, one to (5, 44) does not.
    return pinAtRow(pos, 44, 4);
}

KxHandRaiseCheckBox::KxHandRaiseCheckBox(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(QmlWidget::AutoAcceptCheckBox, Register | NoBackground | Show);
}

std::optional<QPointF> KxHandRaiseCheckBox::pin(const QPointF& pos) const
{
    // One pixel wider than the list's pin: here (5, 44) matches too.
    return pinAtRow(pos, 44, 5);
}

} // namespace KX
