/*
 * Holds a list of points and draws it as a closed shape, an open stroke or a single dashed line,
 * depending on the closed flag, the style and the fill. Resizing and mirroring rewrite the points
 * themselves instead of adding a transform, and each such change goes through setPolygon(), which
 * tells the scene about the new geometry. Bounds, hit shape and vertex squares are derived from
 * the points when asked for.
 */
#include "whiteboard/items/polygon.h"

#include "whiteboard/items/highlighter.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace KX {

Polygon::Polygon(int id, int style, ItemSlide* scene, const QPolygonF& points)
    : DocumentItem(id, style, scene)
{
    setPolygon(points);
}

void Polygon::setPolygon(const QPolygonF& points)
{
    // Must come before the assignment, because boundingRect() is computed from m_points and the
    // scene needs the old area to repaint it.
    prepareGeometryChange();
    m_points = points;
}

QPolygonF Polygon::makeRegularPolygon(const QRectF& rect, int sides)
{
    QPolygonF points;
    if (sides <= 0)
        return points;
    const double step = kTurn / sides;
    const QPointF c(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
    // Only the width sets the radius; the height merely places the centre, so a rect that is not
    // square still gives a regular shape.
    const double r = rect.width() / 2;
    for (int i = 1; i <= sides; ++i)
        points.append(QPointF(c.x() + r * std::cos(i * step), c.y() + r * std::sin(i * step)));
    double angle = 0;
    // Turns the shape to stand upright: 4 sides give -45 degrees, 8 give -45 / 2 = -22.5, an odd
    // count gives -90, and 6 is left alone.
    if (sides % 4 == 0)
        angle = -45.0 / (sides / 4);
    else if (sides % 2 == 1)
        angle = -90.0;
    if (angle != 0) {
        QTransform turn;
        // The calls reach a point in reverse order: centre to the origin, turn, then back.
        turn.translate(c.x(), c.y());
        turn.rotate(angle);
        turn.translate(-c.x(), -c.y());
        points = turn.map(points);
    }
    return points;
}

Item* Polygon::clone() const
{
    auto* copy = new Polygon(itemId, itemStyle(), nullptr, QPolygonF());
    copy->setBrush(brush());
    copy->setPen(pen());
    // The points go in before the rotation, which re-centres the transform origin on the current
    // rect.
    copy->setPolygon(m_points);
    copy->setPos(pos());
    copy->setClosed(m_closed);
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setZValue(zValue());
    copy->setItemStyle(itemStyle());
    return copy;
}

void Polygon::setRect(const QRectF& rect)
{
    const QRectF cur = this->rect();
    const qreal sx = rect.width() / cur.width(), sy = rect.height() / cur.height();
    // A flat polygon has no extent to scale along one axis: leave it rather than store infinities.
    if ((sx == 1 && sy == 1) || !(sx > kMinScale) || !(sy > kMinScale) || !std::isfinite(sx) || !std::isfinite(sy)) {
        setPolygon(m_points);
        return;
    }
    setPolygon(HighLighter::scaledKeepingCorner(m_points, sx, sy, cur, rect));
}

void Polygon::mirror(const QTransform& flip)
{
    // Flipping about the centre of the bounds keeps the shape in its place.
    const QPointF c = m_points.boundingRect().center();
    QPolygonF moved = m_points.translated(-c);
    setPolygon(flip.map(moved).translated(c));
    // A mirrored shape leans the other way, so 30 degrees becomes 330.
    setRotation(360 - rotation());
}

void Polygon::mirrorHorizontal() { mirror(QTransform(-1, 0, 0, 1, 0, 0)); }
void Polygon::mirrorVertical() { mirror(QTransform(1, 0, 0, -1, 0, 0)); }

QVariantMap Polygon::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), itemType());
    writeCommonKeys(&map, true, true);
    map.insert(QStringLiteral("cl"), m_closed);
    map.insert(QStringLiteral("ph"), pointsToList(m_points));
    return map;
}

void Polygon::fromMap(const QVariantMap& map)
{
    QAbstractGraphicsShapeItem::setPen(penFromMap(map));
    QAbstractGraphicsShapeItem::setBrush(brushFromMap(map));
    QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
    setPolygon(pointsFromList(map.value(QStringLiteral("ph")).toList()));
    QGraphicsItem::setPos(map.value(QStringLiteral("p")).toPointF());
    m_closed = map.value(QStringLiteral("cl")).toBool();
    setRotation(map.value(QStringLiteral("ro")).toReal());
    QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
    setItemStyle(map.value(QStringLiteral("st")).toInt());
}

QList<QRectF> Polygon::vertexPoints() const
{
    QList<QRectF> squares;
    for (const QPointF& p : m_points)
        squares.append(vertexSquare(p));
    return squares;
}

// The stroke is centred on the edge, so half its width lies outside the points.
QRectF Polygon::boundingRect() const { return grown(m_points.boundingRect(), pen().widthF() / 2); }

QPainterPath Polygon::shape() const
{
    QPolygonF copy = m_points;
    // The stored points do not repeat the first one; adding it here makes the closing edge part of
    // the hit shape.
    if (m_closed && !copy.isEmpty())
        copy.append(copy.first());
    QPainterPath path;
    path.addPolygon(copy);
    return shapeFromPath(path, pen());
}

void Polygon::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen linePen = pen();
    if (linePen.style() != Qt::NoPen) {
        linePen.setJoinStyle(Qt::RoundJoin);
        linePen.setCapStyle(Qt::RoundCap);
        linePen.setStyle(Qt::SolidLine);
        painter->setPen(linePen);
    }
    painter->setOpacity(opacity());
    const QBrush fill = styleFillBrush();
    painter->setBrush(fill);
    // The dashed style wins over the closed flag: such an item is drawn as one line from its first
    // to its last point, whatever lies between.
    if (m_closed && itemStyle() != DashedLineStyle) {
        painter->drawPolygon(m_points, Qt::OddEvenFill);
    } else if (itemStyle() == DashedLineStyle) {
        linePen.setJoinStyle(Qt::MiterJoin);
        linePen.setCapStyle(Qt::FlatCap);
        linePen.setStyle(Qt::CustomDashLine);
        linePen.setDashPattern(outline().dashPattern());
        painter->setPen(linePen);
        if (!m_points.isEmpty())
            painter->drawLine(m_points.first(), m_points.last());
    } else if (fill.style() == Qt::NoBrush) {
        painter->drawPolyline(m_points);
    } else {
        // Filling a path closes it implicitly, while its stroke stays open between the last and
        // first point.
        QPainterPath path;
        path.addPolygon(m_points);
        painter->drawPath(path);
    }
    paintSelection(painter);
}

} // namespace KX
