#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxChatButton": the chat send button. It sends on the release of the left button; the press is
// kept from the button.
class KxChatButton : public KxHostedProxy
{
    Q_OBJECT

public:
    explicit KxChatButton(QQuickItem* parent = nullptr);

protected:
    bool widgetEvent(QObject* target, QEvent* event) override;
};

} // namespace KX
