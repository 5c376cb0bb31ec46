/*
 * Paints an ellipse from one stored rectangle and builds the hit area, outline polygon and frames
 * from it on demand. Nothing derived is cached, so setRect() only has to announce the change and
 * store the value. Cloning and loading both set the rectangle before the rotation, which turns
 * about its centre.
 */
#include "whiteboard/items/ellipse.h"

#include <QPainter>
#include <QPainterPath>

namespace KX {

Ellipse::Ellipse(int id, int style, ItemSlide* scene, const QRectF& rect)
    : DocumentItem(id, style, scene)
{
    Ellipse::setRect(rect);
}

Item* Ellipse::clone() const
{
    auto* copy = new Ellipse(itemId, itemStyle(), nullptr, QRectF());
    copy->setBrush(brush());
    copy->setPen(pen());
    // Has to precede copyPlacementTo(), which sets the rotation and needs the final centre.
    copy->setRect(m_rect);
    copyPlacementTo(copy);
    return copy;
}

void Ellipse::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    // Stored as given, without normalizing, so rect() returns exactly what was set.
    m_rect = rect;
}

QVariantMap Ellipse::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), itemType());
    map.insert(QStringLiteral("r"), m_rect);
    writeCommonKeys(&map, true, true);
    return map;
}

void Ellipse::fromMap(const QVariantMap& map)
{
    QAbstractGraphicsShapeItem::setPen(penFromMap(map));
    QAbstractGraphicsShapeItem::setBrush(brushFromMap(map));
    QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
    // Goes to the graphics item directly and so leaves savedPos() as it was, unlike setPos().
    QGraphicsItem::setPos(map.value(QStringLiteral("p")).toPointF());
    setRect(map.value(QStringLiteral("r")).toRectF());
    setRotation(map.value(QStringLiteral("ro")).toReal());
    QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
    setItemStyle(map.value(QStringLiteral("st")).toInt());
}

QRectF Ellipse::selectionRect() const { return grown(m_rect, pen().widthF() / 2); }

QPolygonF Ellipse::outlinePolygon() const
{
    QPainterPath path;
    path.addEllipse(m_rect);
    return path.toFillPolygon(QTransform());
}

QRectF Ellipse::boundingRect() const { return grown(m_rect, pen().widthF()); }

QPainterPath Ellipse::shape() const
{
    QPainterPath path;
    path.addEllipse(m_rect);
    // Adds the widened stroke to the ellipse, so clicks slightly outside the line still hit.
    return shapeFromPath(path, pen());
}

void Ellipse::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen());
    painter->setBrush(styleFillBrush());
    painter->setOpacity(opacity());
    // A rectangle without width or height draws no ellipse, but a selected item still shows its
    // selection.
    if (m_rect.width() != 0 && m_rect.height() != 0)
        painter->drawEllipse(m_rect);
    paintSelection(painter);
}

} // namespace KX
