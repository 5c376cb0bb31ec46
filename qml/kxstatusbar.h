#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxStatusBar": the main window's status line (the call's duration or the clock, the status text
// and the encryption mark), shown along the bottom of the main view.
class KxStatusBar : public KxHostedProxy
{
    Q_OBJECT

public:
    explicit KxStatusBar(QQuickItem* parent = nullptr);
};

} // namespace KX
