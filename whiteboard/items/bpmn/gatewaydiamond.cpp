/*
 * Turns a rectangle into a diamond path, which the base class stores and this class paints
 * unfilled. Each setRect() rebuilds the path from scratch and only then calls routeConnectors(),
 * so routing comes after the new outline is set.
 */
#include "whiteboard/items/bpmn/gatewaydiamond.h"

#include <QPainter>

namespace KX {

GatewayDiamond::GatewayDiamond(int id, int style, ItemSlide* scene, const QRectF& rect)
    : BpmnPathItem(id, style, scene)
{
    GatewayDiamond::setRect(rect);
}

Item* GatewayDiamond::clone() const
{
    auto* copy = new GatewayDiamond(itemId, itemStyle(), nullptr, QRectF());
    copyShapeTo(copy);
    return copy;
}

void GatewayDiamond::setRect(const QRectF& r)
{
    prepareGeometryChange();
    const qreal cx = r.x() + r.width() / 2, cy = r.y() + r.height() / 2;
    QPainterPath path;
    // The first corner is repeated to close the line: (0, 0, 40, 20) gives (20, 0), (40, 10), (20,
    // 20), (0, 10), (20, 0).
    path.addPolygon(QPolygonF(QVector<QPointF>{{cx, r.y()}, {r.x() + r.width(), cy}, {cx, r.y() + r.height()}, {r.x(), cy}, {cx, r.y()}}));
    setOutline(path, r);
    routeConnectors();
}

void GatewayDiamond::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(opacity());
    painter->drawPath(m_path);
    paintSelection(painter);
}

} // namespace KX
