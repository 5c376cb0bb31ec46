/*
 * Takes over the mouse events of the chat send button and has the host send on a left release.
 */
#include "qml/kxchatbutton.h"

#include <QMouseEvent>

namespace KX {

KxChatButton::KxChatButton(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(QmlWidget::ChatSendButton, Register | Show);
}

bool KxChatButton::widgetEvent(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click with the left button brings two releases, so SendChat is called twice.
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (KxQmlHost* h = host())
                h->SendChat();
        }
        return true;
    default:
        return false;
    }
}

} // namespace KX
