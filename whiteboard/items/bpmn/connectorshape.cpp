/*
 * Routes and draws a flow between two diagram items. A change of either end's position, outline or
 * scene leads to updatePosition(), which finds where the line between the centres leaves one
 * outline and meets the other, then builds a right-angled path and an arrow head. paint(), shape()
 * and boundingRect() read these stored results. Both end pointers are unowned, so they are cleared
 * through unlist() or endItemGone() before they can dangle.
 */
#include "whiteboard/items/bpmn/connectorshape.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace KX {

namespace {
constexpr qreal kStub = 20;
constexpr qreal kNearSide = 2;
constexpr qreal kBoundsMargin = 30;
constexpr qreal kHitMargin = 5;
constexpr int kHeadBase = 15;
constexpr qreal kStartCircle = 10;
constexpr qreal kSkipLength = 0.1;

// An end's rectangle and outline after adding the item's position, so that both ends can be
// compared in the same coordinates.
struct Geometry
{
    QPointF centre;
    QPolygonF outline;
    qreal left, right, top, bottom;
};

Geometry geometryOf(const BpmnItem* item)
{
    const QPointF p = item->pos();
    const QRectF r = item->rect();
    Geometry g;
    g.centre = QPointF(p.x() + r.x() + r.width() / 2, p.y() + r.y() + r.height() / 2);
    g.outline = item->outlinePolygon().translated(p);
    g.left = p.x() + r.x();
    g.right = p.x() + r.x() + r.width();
    g.top = p.y() + r.y();
    g.bottom = p.y() + r.y() + r.height();
    return g;
}
} // namespace

ConnectorShape::ConnectorShape(int id, int style, BpmnItem* startItem, BpmnItem* endItem, ItemSlide* scene)
    : BpmnItem(id, style, scene), m_start(startItem), m_end(endItem)
{
    // Listed with both ends at once, so neither can go without telling this connector.
    if (m_start)
        m_start->addConnector(this);
    if (m_end)
        m_end->addConnector(this);
    // Hidden unless it already shares its scene with both ends; itemChange() repeats the test when
    // the connector's scene changes.
    setVisible(isLive());
}

ConnectorShape::~ConnectorShape()
{
    unlist();
}

Item* ConnectorShape::clone() const
{
    // The constructor lists the copy with the same two ends, so it follows them too. No route is
    // copied; the copy gets its own once it is live.
    auto* copy = new ConnectorShape(itemId, itemStyle(), m_start, m_end, nullptr);
    copy->setPen(pen());
    copy->setPos(pos());
    copy->setOpacity(opacity());
    copy->setRotation(rotation());
    copy->setZValue(zValue());
    return copy;
}

QVariantMap ConnectorShape::toMap() const
{
    QVariantMap map;
    writeKeys(&map, false);
    // -1 stands for an end that is gone.
    map.insert(QStringLiteral("si"), m_start ? m_start->itemId : -1);
    map.insert(QStringLiteral("ei"), m_end ? m_end->itemId : -1);
    return map;
}

void ConnectorShape::fromMap(const QVariantMap& map)
{
    readPenAndBrush(map);
    setItemStyle(map.value(QStringLiteral("st")).toInt());
    // The ends are not read here: they are fixed by the constructor, so whoever reads the map has
    // to resolve the ids first.
    readPlacement(map);
}

QRectF ConnectorShape::boundingRect() const
{
    const QRectF r = shape().boundingRect();
    // The arrow head is not part of shape(), so the margin makes room for it. With a pen 2 wide
    // the head reaches 17 from its tip, within the margin of 30.
    return QRectF(r.x() - kBoundsMargin, r.y() - kBoundsMargin, r.width() + 2 * kBoundsMargin, r.height() + 2 * kBoundsMargin);
}

QPainterPath ConnectorShape::shape() const
{
    QPainterPathStroker stroker;
    // Makes a thin line easier to hit: a pen 1 wide gives a band 6 wide, 3 to each side of the
    // route.
    stroker.setWidth(pen().widthF() + kHitMargin);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(m_path);
}

bool ConnectorShape::isLive() const
{
    return m_start && m_end && m_start->scene() == scene() && m_end->scene() == scene();
}

void ConnectorShape::unlist()
{
    // A connector from an item to itself is listed twice; each removal takes one entry.
    if (m_start)
        m_start->removeConnector(this);
    if (m_end)
        m_end->removeConnector(this);
    m_start = nullptr;
    m_end = nullptr;
}

void ConnectorShape::detach()
{
    unlist();
    clearRoute();
}

void ConnectorShape::endItemGone(BpmnItem* item)
{
    // The dying item is dropped before detach(), so unlist() calls only the other end, if there is
    // one.
    if (m_start == item)
        m_start = nullptr;
    if (m_end == item)
        m_end = nullptr;
    detach();
}

void ConnectorShape::endsChanged()
{
    const bool live = isLive();
    setVisible(live);
    if (live)
        updatePosition();
}

void ConnectorShape::clearRoute()
{
    // The bounds are derived from m_path, so the scene has to be told before the path is replaced.
    prepareGeometryChange();
    m_path = QPainterPath();
    m_arrowHead.clear();
    setVisible(false);
}

QVariant ConnectorShape::itemChange(GraphicsItemChange change, const QVariant& value)
{
    const QVariant result = BpmnItem::itemChange(change, value);
    if (change == QGraphicsItem::ItemSceneHasChanged)
        endsChanged();
    return result;
}

// Walks the outline's edges and returns the first point where one truly crosses the centre line.
// Failing that, it returns the last point where the two would meet if extended, or (0,0) if there
// is none. Edges run between neighbouring points only, so the outline has to repeat its first
// point to be closed.
QPointF ConnectorShape::crossing(const QLineF& centreLine, const QPolygonF& outline)
{
    QPointF last(0, 0);
    QPointF point;
    for (int i = 1; i < outline.size(); ++i) {
        const QLineF edge(outline.at(i - 1), outline.at(i));
        const QLineF::IntersectionType kind = edge.intersects(centreLine, &point);
        if (kind == QLineF::BoundedIntersection)
            return point;
        if (kind == QLineF::UnboundedIntersection)
            last = point;
    }
    return last;
}

void ConnectorShape::updatePosition()
{
    if (!isLive())
        return;
    const QPointF startMark = mapFromItem(m_start, m_start->pos() + m_start->boundingRect().center());
    const QPointF endMark = mapFromItem(m_end, m_end->pos() + m_end->boundingRect().center());
    const qreal markDistance = QLineF(startMark, endMark).length();
    // Ends that lie almost on top of each other give no usable direction, so the earlier route is
    // kept. The negated test also returns when the distance is not a number.
    if (!(markDistance > kSkipLength))
        return;

    const Geometry s = geometryOf(m_start);
    const Geometry e = geometryOf(m_end);
    const QLineF centreLine(s.centre, e.centre);
    const QPointF b = crossing(centreLine, e.outline);
    const QPointF a = crossing(centreLine, s.outline);
    // Whole-number parts compared; truncated as reals, as a far-off point has no int value.
    const qreal ay = std::trunc(a.y());
    // A route leaving through the top or bottom edge can go straight up or down; from a side it
    // first runs 20 outwards to clear the shape.
    const qreal offBottom = ay == std::trunc(s.bottom) ? 0 : kStub;
    const qreal offTop = ay == std::trunc(s.top) ? 0 : kStub;

    QPolygonF points;
    points << a;
    const bool below = e.centre.y() >= s.centre.y();
    const bool right = below ? e.centre.x() >= s.centre.x() : e.centre.x() > s.centre.x();
    const qreal stub = (right ? 1 : -1) * (below ? offBottom : offTop);
    const qreal entry = below ? -kStub : kStub;
    points << QPointF(a.x() + stub, a.y());
    // Start (0,0)-(100,50) and end (200,0)-(300,50) meet the line at (100,25) and (200,25). Since
    // 200 <= 202 the entry is straight, through (120,25). With the end at (200,200)-(300,250) the
    // line enters the top at (225,200), so the route goes (75,50), (75,180), (225,180), (225,200).
    const bool straightEntry = right ? b.x() <= e.left + kNearSide : b.x() > e.right - kNearSide;
    if (straightEntry) {
        points << QPointF(a.x() + stub, b.y()) << b;
    } else {
        points << QPointF(a.x() + stub, b.y() + entry) << QPointF(b.x(), b.y() + entry) << b;
    }

    m_arrowHead.clear();
    if (m_style != AnnotationFlowStyle && m_style != 0) {
        const QLineF last(points.at(points.size() - 2), b);
        const qreal length = last.length();
        // A last segment of no length gives no direction: such a route has no head.
        if (length > 0) {
            double angle = std::acos(last.dx() / length);
            if (last.dy() >= 0)
                angle = kTurn - angle;
            // The head grows with the pen: at width 2 both rear corners lie 17 from the tip at b.
            const qreal size = pen().width() + kHeadBase;
            const QPointF p1(b.x() - std::sin(angle + kSixthTurn) * size, b.y() - std::cos(angle + kSixthTurn) * size);
            const QPointF p2(b.x() - std::sin(angle + kHalfTurn - kSixthTurn) * size,
                             b.y() - std::cos(angle + kHalfTurn - kSixthTurn) * size);
            m_arrowHead << p1 << b << p2;
        }
    }

    QPainterPath route;
    route.addPolygon(points);
    if (m_style == MessageFlowStyle)
        route.addEllipse(QRectF(a.x() - kStartCircle / 2, a.y() - kStartCircle / 2, kStartCircle, kStartCircle));
    // Announced only once the new route is complete, just before the path that the bounds depend
    // on is swapped.
    prepareGeometryChange();
    m_path = route;
}

void ConnectorShape::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setOpacity(1.0);
    Qt::PenStyle line = Qt::SolidLine;
    if (m_style == MessageFlowStyle)
        line = Qt::DashLine;
    else if (m_style == AssociationFlowStyle || m_style == AnnotationFlowStyle)
        line = Qt::DotLine;
    const QPen flow(QBrush(pen().color(), Qt::SolidPattern), pen().width(), line, Qt::RoundCap, Qt::RoundJoin);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(flow);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_path);
    // Set after the route is drawn, so only the head is filled. Other styles keep an outlined
    // head, and an empty polygon draws nothing.
    if (m_style == SequenceFlowStyle)
        painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
    painter->drawPolygon(m_arrowHead, Qt::OddEvenFill);
    paintSelection(painter);
}

} // namespace KX
