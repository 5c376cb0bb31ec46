#pragma once

#include "qml/kxproxyitem.h"
#include "qml/kxqmlhost.h"

#include <QPointer>

#include <optional>

namespace KX {

// A proxy of one of the main window's widgets. `m_widget` is the widget it took, kept while the
// window lends it to another proxy (an undocked panel's) and empties this one.
class KxHostedProxy : public KxProxyItem
{
    Q_OBJECT

public:
    using KxProxyItem::KxProxyItem;

protected:
    enum Step { NoStep = 0, Register = 1, NoBackground = 2, Show = 4 };

    static KxQmlHost* host() { return KxQmlHost::Instance(); }
    // Takes `which` from the main window, registers when asked, embeds it and shows it when asked;
    // returns what the registration answered (false without one).
    bool adopt(QmlWidget which, int steps);
    // The proxy's widget, taken earlier, embedded again.
    void embedAgain(int steps);

    QPointer<QWidget> m_widget;
};

// Position pins: a move to y exactly `y` with x at most `maxX`, or with both at most the limits,
// puts the item back at the origin. Comparisons are on the exact coordinates; NaN never matches.
std::optional<QPointF> pinAtRow(const QPointF& pos, qreal y, qreal maxX);
std::optional<QPointF> pinWithin(const QPointF& pos, qreal maxX, qreal maxY, const QPointF& to = QPointF());

} // namespace KX
