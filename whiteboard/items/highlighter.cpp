/*
 * Keeps a highlighter stroke as a path and paints it so that what lies below shows through.
 * Resizing scales the path by the change in size without its pen margin, then shifts it so that
 * the corner opposite the dragged one stays put. The pen is the only source of colour, while the
 * brush contributes just its pattern. Strokes are saved and loaded through the helpers of the base
 * class.
 */
#include "whiteboard/items/highlighter.h"

#include "whiteboard/items/brush.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace KX {

namespace {
// Edges count as unmoved within this distance, which absorbs rounding in the rectangle arithmetic.
constexpr qreal kEdgeTolerance = 1e-12;
// A closed rectangle has its four corners plus the first one repeated.
constexpr int kRectanglePoints = 5;

bool same(qreal a, qreal b) { return std::fabs(a - b) <= kEdgeTolerance; }

// Which corner of a rectangle stayed put when `from` became `to`; -1 for none.
int keptCorner(const QRectF& from, const QRectF& to)
{
    const bool left = same(to.left(), from.left()), right = same(to.right(), from.right());
    const bool top = same(to.top(), from.top()), bottom = same(to.bottom(), from.bottom());
    // Going from (0, 0, 10, 10) to (0, 0, 20, 10) keeps left, top and bottom, so the result is 2,
    // the bottom left. If no edge moved, the first test wins and gives 0.
    if (right && bottom) return 0;
    if (right && top) return 1;
    if (left && bottom) return 2;
    if (left && top) return 3;
    return -1;
}

QPointF corner(const QRectF& r, int which)
{
    switch (which) {
    case 0: return r.bottomRight();
    case 1: return r.topRight();
    case 2: return r.bottomLeft();
    case 3: return r.topLeft();
    // With no kept corner both lookups in scaledKeepingCorner() give the origin, so the shift is
    // zero.
    default: return QPointF(0, 0);
    }
}
} // namespace

HighLighter::HighLighter(int id, int style, ItemSlide* scene, const QPainterPath& path)
    : DocumentItem(id, style, scene)
{
    setPath(path);
}

void HighLighter::setPath(const QPainterPath& path)
{
    prepareGeometryChange();
    m_path = path;
}

Item* HighLighter::clone() const
{
    auto* copy = new HighLighter(itemId, itemStyle(), nullptr, QPainterPath());
    const QColor color = pen().color();
    copy->QAbstractGraphicsShapeItem::setPen(QPen(QBrush(color, Qt::SolidPattern), pen().width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush takes the pen's colour, as in setBrush(), and keeps only its own style.
    copy->QAbstractGraphicsShapeItem::setBrush(QBrush(color, brush().style()));
    copy->setPath(m_path);
    copyPlacementTo(copy);
    return copy;
}

void HighLighter::setPen(const QPen& pen)
{
    // Forces round ends and joins, whatever the caller's pen has.
    QPen copy(pen);
    copy.setCapStyle(Qt::RoundCap);
    copy.setJoinStyle(Qt::RoundJoin);
    QAbstractGraphicsShapeItem::setPen(copy);
}

void HighLighter::setBrush(const QBrush& brush)
{
    // Reads the colour from the current pen, so the pen should be set first when both change.
    QAbstractGraphicsShapeItem::setBrush(QBrush(pen().color(), brush.style()));
}

QPolygonF HighLighter::scaledKeepingCorner(const QPolygonF& poly, qreal sx, qreal sy, const QRectF& from, const QRectF& to)
{
    const int which = keptCorner(from, to);
    const QPointF before = corner(poly.boundingRect(), which);
    // Scaling is about the item origin and moves the polygon. A square from 0 to 10 doubled with
    // the bottom right kept spans 0 to 20, and the shift by (-10, -10) brings it to -10 to 10.
    QPolygonF scaled = QTransform::fromScale(sx, sy).map(poly);
    const QPointF after = corner(scaled.boundingRect(), which);
    scaled.translate(before - after);
    return scaled;
}

void HighLighter::setRect(const QRectF& rect)
{
    const QRectF current = this->rect();
    // The pen margin around the path does not scale, so the path is scaled by what is left of the
    // rectangle once the margin is taken off: the outline then reaches the size asked for.
    const qreal margin = 2 * pen().widthF();
    // With a pen of 5 the margin is 10: going from 60 to 110 wide scales the path by 100 / 50 = 2.
    const qreal pathWidth = current.width() - margin, pathHeight = current.height() - margin;
    QPolygonF poly = m_path.toFillPolygon(QTransform());
    // A path without width or height would mean a division by zero, so it is not scaled.
    if (pathWidth > 0 && pathHeight > 0) {
        const qreal sx = (rect.width() - margin) / pathWidth;
        const qreal sy = (rect.height() - margin) / pathHeight;
        // Scales at or below the minimum, or not finite, leave the path at its old size instead of
        // collapsing it.
        if ((sx != 1 || sy != 1) && sx > kMinScale && sy > kMinScale && std::isfinite(sx) && std::isfinite(sy))
            poly = scaledKeepingCorner(poly, sx, sy, current, rect);
    }
    QPainterPath path;
    path.addPolygon(poly);
    setPath(path);
}

QList<QRectF> HighLighter::handleRects() const
{
    // Only an outline of five points gets resize handles; other strokes offer none.
    if (m_path.toFillPolygon(QTransform()).size() == kRectanglePoints)
        return handleSquaresAround(selectionRect());
    return {};
}

void HighLighter::mirrorHorizontal()
{
    // The path is flipped before the rotation is set, in the same order as for a brush.
    setPath(Brush::mirroredPath(m_path, true));
    setRotation(360 - rotation());
}

void HighLighter::mirrorVertical()
{
    setPath(Brush::mirroredPath(m_path, false));
    setRotation(360 - rotation());
}

QVariantMap HighLighter::toMap() const { return strokeMap(m_path); }

void HighLighter::fromMap(const QVariantMap& map)
{
    readStrokeMap(map, [this](const QPainterPath& path) { setPath(path); });
}

QRectF HighLighter::selectionRect() const { return grown(m_path.boundingRect(), pen().widthF() / 2); }
QPolygonF HighLighter::outlinePolygon() const { return m_path.toFillPolygon(QTransform()); }
QRectF HighLighter::boundingRect() const { return grown(m_path.boundingRect(), pen().widthF()); }
QPainterPath HighLighter::shape() const { return shapeFromPath(m_path, pen()); }

void HighLighter::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Multiplying darkens the background instead of covering it, so text under the stroke stays
    // readable.
    painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    const QColor color = pen().color();
    // The rectangle style fills the path and adds a thin line of width 1. Other styles draw only
    // the line, at the full pen width.
    if (itemStyle() == HighlightRectangleStyle) {
        painter->setPen(QPen(QBrush(color, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(QBrush(color, Qt::SolidPattern));
    } else {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QBrush(color, Qt::SolidPattern), pen().width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter->setOpacity(opacity());
    painter->drawPath(m_path);
    paintSelection(painter);
}

} // namespace KX
