/*
 * Fills a QML item with the host's planned-session table and reads the access code from the host,
 * which needs the adopted widget.
 */
#include "qml/kxsessionlistwidget.h"

namespace KX {

KxSessionListWidget::KxSessionListWidget(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(QmlWidget::SessionList, NoBackground);
}

QString KxSessionListWidget::accessCode() const
{
    KxQmlHost* h = host();
    return h && m_widget ? h->SessionAccessCode(m_widget) : QString();
}

std::optional<QPointF> KxSessionListWidget::pin(const QPointF& pos) const
{
    return pinAtRow(pos, 44, 5);
}

} // namespace KX
