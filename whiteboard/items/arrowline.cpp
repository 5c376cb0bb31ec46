/*
 * Builds an arrow as one path, a shaft with a triangular head, and paints it filled in the pen's
 * colour. setLine() is the centre: it recomputes the path from the line and the pen, and a pen
 * change, a mirror, a clone and a load from a map all end up there. The pen must therefore be set
 * before the line wherever both change, because the head's size depends on it.
 */
#include "whiteboard/items/arrowline.h"

#include "whiteboard/items/line.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace KX {

namespace {
constexpr int kBarbExtra = 20;
} // namespace

ArrowLine::ArrowLine(int id, int style, ItemSlide* scene)
    : DocumentItem(id, style, scene)
{
}

void ArrowLine::setLine(const QLineF& line)
{
    // Qt needs this call before the bounds change, and the bounds are derived from m_path.
    prepareGeometryChange();
    m_path = QPainterPath();
    m_line = line;
    // A line without length has no direction, and the division by length() below would fail. The
    // line is kept, but the path stays empty.
    if (line.isNull())
        return;
    const double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    double a = std::acos((x2 - x1) / line.length());
    // acos() alone cannot tell up from down, so lines that run downwards or level get the angle
    // counted the other way round.
    if (y2 - y1 >= 0)
        a = kTurn - a;
    const double s = double(pen().width() + kBarbExtra);
    const double a1 = a + kSixthTurn;
    // For a line from (0,0) to (100,0) and pen width 2, s is 22 and the barbs land near (81,-11)
    // and (81,11), with the base of the head near (81,0).
    const QPointF p1(x2 - std::sin(a1) * s, y2 - std::cos(a1) * s);
    const double a2 = a + kHalfTurn - kSixthTurn;
    const QPointF p2(x2 - std::sin(a2) * s, y2 - std::cos(a2) * s);
    QPointF base(0, 0);
    QLineF(p1, p2).intersects(line, &base);
    QPainterPath outline;
    outline.moveTo(line.p1());
    outline.lineTo(base);
    outline.lineTo(p1);
    outline.lineTo(line.p2());
    outline.lineTo(p2);
    outline.lineTo(base);
    m_path.addPolygon(outline.toFillPolygon(QTransform()));
}

Item* ArrowLine::clone() const
{
    auto* copy = new ArrowLine(itemId, ArrowStyle, nullptr);
    // Calls the base setter, which skips the rebuild in ArrowLine::setPen() while the copy has no
    // line yet; setLine() below then builds the head once with the right pen.
    copy->QAbstractGraphicsShapeItem::setPen(pen());
    copy->setPos(pos());
    copy->setOpacity(opacity());
    copy->setRotation(rotation());
    copy->setZValue(zValue());
    copy->setLine(m_line);
    return copy;
}

void ArrowLine::setPen(const QPen& pen)
{
    QAbstractGraphicsShapeItem::setPen(pen);
    setLine(m_line);
}

void ArrowLine::mirrorHorizontal() { setLine(Line::mirroredLine(m_line, true)); }
void ArrowLine::mirrorVertical() { setLine(Line::mirroredLine(m_line, false)); }

QVariantMap ArrowLine::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), itemType());
    map.insert(QStringLiteral("l"), m_line);
    writeCommonKeys(&map, false, false);
    return map;
}

void ArrowLine::fromMap(const QVariantMap& map)
{
    // The pen comes first because setLine() reads its width.
    QAbstractGraphicsShapeItem::setPen(penFromMap(map));
    setLine(map.value(QStringLiteral("l")).toLineF());
    QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
    QGraphicsItem::setPos(map.value(QStringLiteral("p")).toPointF());
    setRotation(map.value(QStringLiteral("ro")).toReal());
    QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
}

QPolygonF ArrowLine::outlinePolygon() const { return m_path.toFillPolygon(QTransform()); }
QList<QRectF> ArrowLine::vertexPoints() const { return {vertexSquare(m_line.p1()), vertexSquare(m_line.p2())}; }
QRectF ArrowLine::boundingRect() const { return shape().boundingRect(); }
QPainterPath ArrowLine::shape() const { return shapeFromPath(m_path, pen()); }

void ArrowLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setOpacity(opacity());
    const QColor color = pen().color();
    painter->setPen(QPen(QBrush(color, Qt::SolidPattern), pen().widthF(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    painter->drawPath(m_path);
    paintSelection(painter);
}

} // namespace KX
