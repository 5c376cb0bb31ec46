#pragma once

#include <QRectF>
#include <QVector>

class QGraphicsItem;
class QObject;
class QPainter;
class QTimerEvent;

namespace KX {

// The moving dashed outline of a selected item: a 250 ms timer shifts the dash pattern while at most
// eight items of the slide are selected, so a large selection does not keep the scene repainting.
class SelectionOutline
{
public:
    static constexpr int kTickMs = 250;
    static constexpr int kMaxAnimated = 8;

    // From itemChange(ItemSelectedHasChanged) while the item is in a scene.
    void selectionChanged(QObject* timerOwner, bool selected);
    // From timerEvent; returns after repainting `outline` of `item`.
    void tick(QObject* timerOwner, QGraphicsItem* item, QTimerEvent* event, const QRectF& outline);
    void paint(QPainter* painter, const QRectF& outline) const;

    int timerId() const { return m_timerId; }
    int dashOffset() const { return m_dashOffset; }
    const QVector<qreal>& dashPattern() const { return m_dashPattern; }

private:
    int m_timerId = -1;
    QVector<qreal> m_dashPattern{4, 4};
    bool m_dashToggle = false;
    int m_dashOffset = 0;
};

} // namespace KX
