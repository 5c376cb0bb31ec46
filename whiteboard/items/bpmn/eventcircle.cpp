/*
 * Keeps one rectangle and derives the drawn circle, the hit area, the outline polygon and the
 * selection frame from it. setRect() normalizes that rectangle and then calls routeConnectors(),
 * so the connectors are handled after the new geometry is in place. The style decides at paint
 * time between a single ring, a double ring and a thicker one.
 */
#include "whiteboard/items/bpmn/eventcircle.h"

#include <QPainter>
#include <QPainterPath>

namespace KX {

namespace {
constexpr qreal kInnerInset = 10;
} // namespace

EventCircle::EventCircle(int id, int style, ItemSlide* scene, const QRectF& rect)
    : BpmnItem(id, style, scene), m_rect(0, 0, 0, 0)
{
    EventCircle::setRect(rect);
}

Item* EventCircle::clone() const
{
    auto* copy = new EventCircle(itemId, itemStyle(), nullptr, QRectF());
    copy->setBrush(brush());
    copy->setPen(pen());
    // Written straight to the field, which skips the normalizing and the connector routing of
    // setRect().
    copy->m_rect = m_rect;
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setZValue(zValue());
    copy->setItemStyle(itemStyle());
    return copy;
}

void EventCircle::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    // A rectangle dragged up or to the left has negative sizes; (10, 10, -4, 6) becomes (6, 10, 4,
    // 6).
    m_rect = rect.normalized();
    routeConnectors();
}

QVariantMap EventCircle::toMap() const
{
    QVariantMap map;
    writeKeys(&map, true);
    map.insert(QStringLiteral("r"), m_rect);
    return map;
}

void EventCircle::fromMap(const QVariantMap& map)
{
    readPenAndBrush(map);
    prepareGeometryChange();
    m_rect = map.value(QStringLiteral("r")).toRectF();
    readPlacement(map);
    setItemStyle(map.value(QStringLiteral("st")).toInt());
}

QRectF EventCircle::selectionRect() const { return grown(m_rect, pen().widthF() / 2); }

QPolygonF EventCircle::outlinePolygon() const
{
    QPainterPath path;
    path.addEllipse(m_rect);
    return path.toFillPolygon(QTransform());
}

// Grows by the full pen width because an end event doubles its line: with a pen of 3 the line is 6
// wide and reaches 3 beyond the rectangle.
QRectF EventCircle::boundingRect() const { return grown(m_rect, pen().widthF()); }

QPainterPath EventCircle::shape() const
{
    QPainterPath path;
    path.addEllipse(m_rect);
    // Covers the whole disc, so a click in the unfilled middle also hits the event.
    return path;
}

void EventCircle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen outline = pen();
    if (m_style == EndEventStyle)
        outline.setWidth(outline.width() * 2);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(opacity());
    painter->drawEllipse(m_rect);
    // The inner ring lies 10 units inside on each side: a 50 by 50 circle gets a 30 by 30 ring.
    if (m_style == IntermediateEventStyle)
        painter->drawEllipse(QRectF(m_rect.x() + kInnerInset, m_rect.y() + kInnerInset, m_rect.width() - 2 * kInnerInset,
                                    m_rect.height() - 2 * kInnerInset));
    paintSelection(painter);
}

} // namespace KX
