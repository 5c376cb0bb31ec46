/*
 * Stores a freehand path and paints it with a round pen and the fill its style asks for. Path
 * changes go through setPath(), which announces the geometry change before the bounds move.
 * Mirroring flips the path and the rotation together, in that order.
 */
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
    // With no scene the constructor takes over the id as it is, without asking for a new one.
    auto* copy = new Brush(itemId, itemStyle(), nullptr, QPainterPath());
    copy->setBrush(brush());
    copy->setPen(pen());
    copy->setPath(m_path);
    copyPlacementTo(copy);
    return copy;
}

QPainterPath Brush::mirroredPath(const QPainterPath& path, bool horizontal)
{
    // Flips about the path's own centre, so its bounds stay in place: in a path from x = 10 to 30,
    // a point at 12 goes to -8, then 8, then 28.
    const QPointF c = path.boundingRect().center();
    QPainterPath copy = path.translated(-c);
    copy = (horizontal ? QTransform(-1, 0, 0, 1, 0, 0) : QTransform(1, 0, 0, -1, 0, 0)).map(copy);
    return copy.translated(c);
}

void Brush::mirrorHorizontal()
{
    setPath(mirroredPath(m_path, true));
    // Comes after setPath(), since setRotation() takes its pivot from the bounds of the current
    // path.
    setRotation(360 - rotation());
}

void Brush::mirrorVertical()
{
    setPath(mirroredPath(m_path, false));
    setRotation(360 - rotation());
}

QVariantMap Brush::toMap() const { return strokeMap(m_path); }

void Brush::fromMap(const QVariantMap& map)
{
    readStrokeMap(map, [this](const QPainterPath& path) { setPath(path); });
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
