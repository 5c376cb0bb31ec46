/*
 * Takes a widget from the main window once and embeds it, and can embed the same widget again
 * later from m_widget. The two pin helpers answer a position to use instead, or nullopt when the
 * move stands.
 */
#include "qml/kxhostedproxy.h"

#include <QWidget>

namespace KX {

bool KxHostedProxy::adopt(QmlWidget which, int steps)
{
    KxQmlHost* h = host();
    m_widget = h ? h->TakeWidget(which) : nullptr;
    // Registration does not depend on a widget having been taken.
    const bool registered = h && (steps & Register) && h->RegisterProxy(which, this);
    embedAgain(steps);
    return registered;
}

void KxHostedProxy::embedAgain(int steps)
{
    if (!m_widget)
        return;
    // Set before embedding and showing, so the first paint already follows it.
    if (steps & NoBackground)
        m_widget->setAttribute(Qt::WA_NoSystemBackground);
    setWidget(m_widget);
    if (steps & Show)
        showWidget();
}

std::optional<QPointF> pinAtRow(const QPointF& pos, qreal y, qreal maxX)
{
    if (pos.y() == y && pos.x() <= maxX)
        return QPointF();
    return std::nullopt;
}

std::optional<QPointF> pinWithin(const QPointF& pos, qreal maxX, qreal maxY, const QPointF& to)
{
    if (pos.x() <= maxX && pos.y() <= maxY)
        return to;
    return std::nullopt;
}

} // namespace KX
