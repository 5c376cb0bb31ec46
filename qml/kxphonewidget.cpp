#include "qml/kxphonewidget.h"

namespace KX {

KxPhoneWidget::KxPhoneWidget(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(QmlWidget::Phone, NoBackground);
}

void KxPhoneWidget::setPhoneVisible(bool visible)
{
    if (m_widget)
        m_widget->setVisible(visible);
}

} // namespace KX
