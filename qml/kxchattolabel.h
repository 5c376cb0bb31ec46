#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxChatToLabel": the chat dock's "to" label, the chosen recipient.
class KxChatToLabel : public KxHostedProxy
{
    Q_OBJECT

public:
    explicit KxChatToLabel(QQuickItem* parent = nullptr);
};

} // namespace KX
