#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxPhone": the phone panel's contents (number field, dial pad, call buttons).
class KxPhoneWidget : public KxHostedProxy
{
    Q_OBJECT

public:
    explicit KxPhoneWidget(QQuickItem* parent = nullptr);

public slots:
    void setPhoneVisible(bool visible);
};

} // namespace KX
