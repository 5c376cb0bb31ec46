/*
 * Draws a rounded activity box, with a small plus marker for the sub-process style. setRect()
 * updates the outline first, then the label and the connectors.
 */
#include "whiteboard/items/bpmn/activityrect.h"

#include "whiteboard/items/bpmn/diagramtextitem.h"

#include <QPainter>

namespace KX {

namespace {
constexpr qreal kLabelInset = 4;
constexpr qreal kMarkerSide = 15;
} // namespace

ActivityRect::ActivityRect(int id, int style, ItemSlide* scene, const QRectF& rect)
    : BpmnPathItem(id, style, scene)
{
    // Named with its class because virtual dispatch does not reach further derived classes during
    // construction.
    ActivityRect::setRect(rect);
}

Item* ActivityRect::clone() const
{
    auto* copy = new ActivityRect(itemId, itemStyle(), nullptr, QRectF());
    copyShapeTo(copy);
    return copy;
}

void ActivityRect::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    QPainterPath path;
    path.addRoundedRect(rect, kCornerPercent, kCornerPercent, Qt::RelativeSize);
    setOutline(path, rect);
    // A rectangle dragged leftwards or upwards has negative sides; normalized, a width of -80
    // counts as 80 in the label test.
    const QRectF n = rect.normalized();
    if (n.width() > kLabelMinSide && n.height() > kLabelMinSide)
        ensureLabel()->setPos(this->rect().topLeft() + QPointF(kLabelInset, kLabelInset));
    // Last, so that the connectors are routed against the new outline.
    routeConnectors();
}

void ActivityRect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(opacity());
    painter->drawPath(m_path);
    const QRectF r = rect();
    if (m_style == SubProcessActivityStyle && r.width() > kMarkerSide && r.height() > kMarkerSide) {
        const qreal cx = r.x() + r.width() / 2;
        // The marker sits centred on the bottom edge: for a 100 x 60 box at (0,0) it starts at
        // (42.5, 45) and is 15 wide and high.
        const QRectF s(cx - kMarkerSide / 2, r.y() + r.height() - kMarkerSide, kMarkerSide, kMarkerSide);
        painter->setPen(QPen(QBrush(pen().color(), Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(QPointF(cx, s.y()), QPointF(cx, s.y() + kMarkerSide));
        painter->drawLine(QPointF(s.x(), s.y() + kMarkerSide / 2), QPointF(s.x() + kMarkerSide, s.y() + kMarkerSide / 2));
        painter->drawRect(s);
    }
    paintSelection(painter);
}

} // namespace KX
