/*
 * Draws a straight line kept as two end points in item coordinates. The bounds, the hit shape, the
 * vertex squares and the mirrored forms are computed from that one stored line on demand, so
 * replacing it through setLine() updates them together. The item style picks between a dashed and
 * a solid stroke only when painting, and the map form carries the line next to the common keys.
 */
#include "whiteboard/items/line.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace KX {

Line::Line(int id, int style, ItemSlide* scene, const QLineF& line)
    : DocumentItem(id, style, scene)
{
    setLine(line);
}

void Line::setLine(const QLineF& line)
{
    // The scene must hear of the change while boundingRect() still gives the old area, or the old
    // stroke could stay on screen.
    prepareGeometryChange();
    m_line = line;
}

Item* Line::clone() const
{
    auto* copy = new Line(itemId, itemStyle(), nullptr, m_line);
    // The base setter copies the pen exactly; setPen() of this class would cut it down to colour
    // and whole-number width.
    copy->QAbstractGraphicsShapeItem::setPen(pen());
    copy->setPos(pos());
    copy->setOpacity(opacity());
    copy->setRotation(rotation());
    copy->setZValue(zValue());
    return copy;
}

QString Line::typeName() const
{
    // Any style other than the dashed one (possible only from a foreign map) reads as a plain line.
    return itemStyle() == DashedLineStyle ? QStringLiteral("Dashed Line") : QStringLiteral("Line");
}

void Line::setPen(const QPen& pen)
{
    QAbstractGraphicsShapeItem::setPen(QPen(QBrush(pen.color(), Qt::SolidPattern), qreal(pen.width()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QLineF Line::mirroredLine(const QLineF& line, bool horizontal)
{
    // Moving the midpoint to the origin makes the flip leave it in place. Mirrored horizontally,
    // (0,0)-(10,4) has midpoint (5,2), becomes (-5,-2)-(5,2), flips to (5,-2)-(-5,2) and returns
    // as (10,0)-(0,4).
    const QPointF m = (line.p1() + line.p2()) / 2;
    const QLineF moved = line.translated(-m);
    const QTransform flip = horizontal ? QTransform(-1, 0, 0, 1, 0, 0) : QTransform(1, 0, 0, -1, 0, 0);
    return flip.map(moved).translated(m);
}

void Line::mirrorHorizontal() { setLine(mirroredLine(m_line, true)); }
void Line::mirrorVertical() { setLine(mirroredLine(m_line, false)); }

QVariantMap Line::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), itemType());
    map.insert(QStringLiteral("l"), m_line);
    writeCommonKeys(&map, false, true);
    return map;
}

void Line::fromMap(const QVariantMap& map)
{
    const QPen pen = penFromMap(map);
    setLine(map.value(QStringLiteral("l")).toLineF());
    QAbstractGraphicsShapeItem::setPen(pen);
    QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
    QGraphicsItem::setPos(map.value(QStringLiteral("p")).toPointF());
    setRotation(map.value(QStringLiteral("ro")).toReal());
    QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
    bool ok = false;
    // A missing or non-numeric style leaves ok false and falls back to the solid line.
    const int style = map.value(QStringLiteral("st")).toInt(&ok);
    setItemStyle(ok ? style : LineStyle);
}

QRectF Line::selectionRect() const
{
    // A line drawn leftwards or upwards spans a negative width or height, which normalized() turns
    // into a proper rect first.
    return grown(QRectF(m_line.p1(), m_line.p2()).normalized(), pen().widthF() / 2);
}

QPolygonF Line::outlinePolygon() const { return QPolygonF(QVector<QPointF>{m_line.p1(), m_line.p2()}); }
QList<QRectF> Line::vertexPoints() const { return {vertexSquare(m_line.p1()), vertexSquare(m_line.p2())}; }

QRectF Line::boundingRect() const
{
    return grown(QRectF(m_line.p1(), m_line.p2()).normalized(), pen().widthF());
}

QPainterPath Line::shape() const
{
    QPainterPath path;
    path.addPolygon(outlinePolygon());
    return shapeFromPath(path, pen());
}

void Line::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen linePen(QBrush(pen().color(), Qt::SolidPattern), qreal(pen().width()));
    if (itemStyle() == DashedLineStyle) {
        linePen.setStyle(Qt::CustomDashLine);
        // Flat caps keep the gaps open; round ones would lengthen each dash at both ends.
        linePen.setCapStyle(Qt::FlatCap);
        linePen.setJoinStyle(Qt::MiterJoin);
        linePen.setDashPattern(outline().dashPattern());
    } else {
        linePen.setStyle(Qt::SolidLine);
        linePen.setCapStyle(Qt::RoundCap);
        linePen.setJoinStyle(Qt::RoundJoin);
    }
    painter->setPen(linePen);
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(opacity());
    painter->drawLine(m_line);
    paintSelection(painter);
}

} // namespace KX
