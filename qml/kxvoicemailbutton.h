#pragma once

#include "qml/kxproxyitem.h"

namespace KX {

// "KxVoiceMailButton": a proxy element the views may place; no widget is handed to it, so it
// stays an empty item.
class KxVoiceMailButton : public KxProxyItem
{
    Q_OBJECT

public:
    using KxProxyItem::KxProxyItem;
};

} // namespace KX
