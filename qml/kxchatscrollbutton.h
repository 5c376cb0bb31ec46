#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxChatScrollButton": the chat's auto-scroll switch. Checked means the chat follows its end. A
// press flips it; the release is swallowed, so the button's own click handling never flips it back.
class KxChatScrollButton : public KxHostedProxy
{
    Q_OBJECT

public:
    static const char* const kOnStyle;
    static const char* const kOffStyle;

    explicit KxChatScrollButton(QQuickItem* parent = nullptr);

public slots:
    bool isToggled();

protected:
    bool widgetEvent(QObject* target, QEvent* event) override;

private:
    void toggle();
};

} // namespace KX
