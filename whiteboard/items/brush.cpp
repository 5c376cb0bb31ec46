#include "whiteboard/items/brush.h"

#include <QPainter>
#include <QTransform>

namespace KX {

Brush::Brush(int id, int style, ItemSlide* scene, const QPainterPath& path)
    : DocumentItem(id, style, scene)
{
    setPath(path);
}

void Brush::setPath(const QPainterPath& path)
{
    prepareGeometryChange();
    m_path = path;
}

Item* Brush::clone() const
{
    auto* copy = new Brush(itemId, itemStyle(), nullptr, QPainterPath());
    copy->setBrush(brush());
    copy->setPen(pen());
    copy->setPath(m_path);
    copyPlacementTo(copy);
    return copy;
}

QPainterPath Brush::mirroredPath(const QPainterPath& path, bool horizontal)
{
    const QPointF c = path.boundingRect().center();
    QPainterPath copy = path.translated(-c);
    copy = (horizontal ? QTransform(-1, 0, 0, 1, 0, 0) : QTransform(1, 0, 0, -1, 0, 0)).map(copy);
    return copy.translated(c);
}

void Brush::mirrorHorizontal()
{
    setPath(mirroredPath(m_path, true));
    setRotation(360 - rotation());
}

void Brush::mirrorVertical()
{
    setPath(mirroredPath(m_path, false));
    setRotation(360 - rotation());
}

QVariantMap Brush::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), itemType());
    writeCommonKeys(&map, true, true);
    writePathPoints(m_path, &map);
    return map;
}

void Brush::fromMap(const QVariantMap& map)
{
    QAbstractGraphicsShapeItem::setPen(penFromMap(map));
    QAbstractGraphicsShapeItem::setBrush(brushFromMap(map));
    QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
    QGraphicsItem::setPos(map.value(QStringLiteral("p")).toPointF());
    // The path first, so the stroke turns about its own centre as a drawn and rotated one does.
    setPath(readPathPoints(map));
    setRotation(map.value(QStringLiteral("ro")).toReal());
    QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
    setItemStyle(map.value(QStringLiteral("st")).toInt());
}

QPolygonF Brush::outlinePolygon() const { return m_path.toFillPolygon(QTransform()); }

QRectF Brush::boundingRect() const { return grown(m_path.boundingRect(), pen().widthF() / 2); }

void Brush::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QBrush(pen().color(), Qt::SolidPattern), pen().width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(styleFillBrush());
    painter->setOpacity(opacity());
    painter->drawPath(m_path);
    paintSelection(painter);
}

} // namespace KX
