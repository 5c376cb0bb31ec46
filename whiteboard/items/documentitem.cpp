/*
 * Supplies what the shapes have in common: pen, brush, placement and style, neutral defaults for
 * the geometry, and helpers for hit testing, handles and maps. Shapes write their map through
 * writeCommonKeys() and add their own geometry. Selection runs through one member: itemChange()
 * tells m_outline about it, timerEvent() advances it and paintSelection() draws it. Since
 * setRotation() reads rect(), geometry has to be set before the rotation when a shape is cloned or
 * loaded.
 */
#include "whiteboard/items/documentitem.h"

#include "whiteboard/items/itemslide.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTimerEvent>
#include <QTransform>

#include <cmath>

namespace KX {

namespace {
constexpr int kHitMargin = 5;
constexpr qreal kHairline = 1e-8;
} // namespace

DocumentItem::DocumentItem(int id, int style, ItemSlide* scene)
    : QObject(nullptr), QAbstractGraphicsShapeItem(nullptr), m_style(style)
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
    QAbstractGraphicsShapeItem::setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QAbstractGraphicsShapeItem::setBrush(QBrush(Qt::white, Qt::SolidPattern));
    // Also fills the saved position, so savedPos() holds a point from the start.
    DocumentItem::setPos(QPointF(0, 0));
    // An id of -1 asks the slide for the next one. Without a scene it stays -1 until addToScene()
    // assigns one.
    itemId = (id == -1 && scene) ? scene->nextItemId() : id;
}

DocumentItem::~DocumentItem() = default;

// The base has nothing to copy and returns null; a concrete shape overrides this together with
// itemType() and typeName().
Item* DocumentItem::clone() const { return nullptr; }
int DocumentItem::itemType() const { return -1; }
QString DocumentItem::typeName() const { return QStringLiteral("DocumentItem"); }
qreal DocumentItem::zValue() const { return QGraphicsItem::zValue(); }
QPointF DocumentItem::pos() const { return QGraphicsItem::pos(); }

// Records the position as the saved value too; calling QGraphicsItem::setPos() directly leaves
// savedPos() unchanged.
void DocumentItem::setPos(const QPointF& pos)
{
    setSavedPos(QVariant(pos));
    QGraphicsItem::setPos(pos);
}

void DocumentItem::addToScene(QObject* scene)
{
    auto* slide = dynamic_cast<ItemSlide*>(scene);
    auto* graphicsScene = qobject_cast<QGraphicsScene*>(scene);
    // The object must be both a slide and a graphics scene, and the slide must take document
    // items. Otherwise, also for null, nothing happens and the item keeps its id.
    if (!slide || !graphicsScene || !slide->takesDocumentItems())
        return;
    graphicsScene->addItem(this);
    if (itemId == -1)
        itemId = slide->nextItemId();
    prepareGeometryChange();
}

void DocumentItem::removeFromScene(QGraphicsScene* scene)
{
    // The scene gives up ownership here, so the caller has to keep or delete the item.
    if (scene)
        scene->removeItem(this);
}

QPen DocumentItem::pen() const { return QAbstractGraphicsShapeItem::pen(); }
void DocumentItem::setPen(const QPen& pen) { QAbstractGraphicsShapeItem::setPen(pen); }
QBrush DocumentItem::brush() const { return QAbstractGraphicsShapeItem::brush(); }
void DocumentItem::setBrush(const QBrush& brush) { QAbstractGraphicsShapeItem::setBrush(brush); }
qreal DocumentItem::opacity() const { return QGraphicsItem::opacity(); }
void DocumentItem::setOpacity(qreal opacity) { QGraphicsItem::setOpacity(opacity); }
QRectF DocumentItem::rect() const { return QRectF(0, 0, 0, 0); }
void DocumentItem::setRect(const QRectF&) {}
QList<QRectF> DocumentItem::handleRects() const { return handleSquaresAround(selectionRect()); }
// A mirrored shape leans the other way: 30 degrees becomes 330, the same as -30. Shapes whose path
// is not symmetrical override this to flip the path as well.
void DocumentItem::mirrorHorizontal() { setRotation(360 - rotation()); }
void DocumentItem::mirrorVertical() { setRotation(360 - rotation()); }
QVariantMap DocumentItem::toMap() const { return {}; }
void DocumentItem::fromMap(const QVariantMap&) {}
void DocumentItem::setZValue(qreal z) { QGraphicsItem::setZValue(z); }

void DocumentItem::setRotation(qreal degrees)
{
    // The pivot is fixed at the centre of rect() at the time of the call. A later change of the
    // rectangle does not move it until the rotation is set again.
    setTransformOriginPoint(rect().center());
    QGraphicsItem::setRotation(degrees);
}

qreal DocumentItem::rotation() const { return QGraphicsItem::rotation(); }
QRectF DocumentItem::selectionRect() const { return QRectF(); }
QVariant DocumentItem::savedPos() const { return m_savedPos; }
void DocumentItem::setSavedPos(const QVariant& value) { m_savedPos = value; }

void DocumentItem::setItemStyle(int style)
{
    m_style = style;
    // A null rectangle asks for a repaint of the whole item.
    update(QRectF());
}

int DocumentItem::itemStyle() const { return m_style; }
QPolygonF DocumentItem::outlinePolygon() const { return QPolygonF(); }
QList<QRectF> DocumentItem::vertexPoints() const { return {}; }
QRectF DocumentItem::boundingRect() const { return QRectF(); }
void DocumentItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

// Builds the area that reacts to the mouse, wider than the painted line so that thin strokes can
// be hit.
QPainterPath DocumentItem::shapeFromPath(const QPainterPath& path, const QPen& pen)
{
    if (path == QPainterPath())
        return path;
    QPainterPathStroker stroker;
    const qreal width = pen.widthF();
    // A pen of 2 gives a band 7 wide, so a point up to 3.5 from the line counts as a hit. A pen of
    // width 0 gets practically no band.
    stroker.setWidth((width > 0 || std::isnan(width)) ? pen.width() + kHitMargin : kHairline);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setDashPattern(Qt::SolidLine);
    stroker.setMiterLimit(pen.miterLimit());
    QPainterPath result = stroker.createStroke(path);
    // Without the path itself only the band along the outline would react, not the inside.
    result.addPath(path);
    return result;
}

QList<QRectF> DocumentItem::handleSquaresAround(const QRectF& s)
{
    // The squares touch the rectangle from outside: for (0, 0, 100, 50) the right-hand ones start
    // at x = 100, and the left-hand ones end at x = 0.
    const qreal x = s.x(), y = s.y(), r = s.x() + s.width(), b = s.y() + s.height();
    const qreal cx = x + s.width() / 2, cy = y + s.height() / 2;
    const qreal h = kHandleSide, half = kHandleSide / 2;
    return {QRectF(x - h, y - h, h, h), QRectF(cx - half, y - h, h, h), QRectF(r, y - h, h, h),
            QRectF(r, cy - half, h, h),  QRectF(r, b, h, h),             QRectF(cx - half, b, h, h),
            QRectF(x - h, b, h, h),      QRectF(x - h, cy - half, h, h)};
}

QRectF DocumentItem::vertexSquare(const QPointF& p)
{
    return QRectF(p.x() - kHandleSide / 2, p.y() - kHandleSide / 2, kHandleSide, kHandleSide);
}

// Moves each side outwards by the margin: (0, 0, 10, 10) with 2 becomes (-2, -2, 14, 14).
QRectF DocumentItem::grown(const QRectF& r, qreal margin)
{
    return QRectF(r.x() - margin, r.y() - margin, r.width() + 2 * margin, r.height() + 2 * margin);
}

QColor DocumentItem::colorValue(const QVariant& value)
{
    // Only a variant that really holds a QColor counts. Text or a number is not converted and
    // gives an invalid colour, as does a missing key.
    return value.userType() == QMetaType::QColor ? value.value<QColor>() : QColor();
}

QPen DocumentItem::penFromMap(const QVariantMap& map)
{
    // Cap and join stay at the QPen defaults because the map has no keys for them. A missing width
    // reads as 0.
    QPen pen;
    pen.setWidth(map.value(QStringLiteral("w")).toInt());
    pen.setColor(colorValue(map.value(QStringLiteral("c"))));
    return pen;
}

QBrush DocumentItem::brushFromMap(const QVariantMap& map)
{
    QBrush brush;
    brush.setColor(colorValue(map.value(QStringLiteral("bc"))));
    // A missing key reads as 0, which is Qt::NoBrush.
    const int style = map.value(QStringLiteral("bs")).toInt();
    // Texture and gradient styles need data a map does not carry.
    brush.setStyle(style >= Qt::NoBrush && style <= Qt::DiagCrossPattern ? Qt::BrushStyle(style) : Qt::NoBrush);
    return brush;
}

QPolygonF DocumentItem::pointsFromList(const QVariantList& list)
{
    QPolygonF points;
    points.reserve(list.size());
    for (const QVariant& v : list)
        points.append(v.toPointF());
    return points;
}

QVariantList DocumentItem::pointsToList(const QPolygonF& points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const QPointF& p : points)
        list.append(QVariant(p));
    return list;
}

void DocumentItem::writePathPoints(const QPainterPath& path, QVariantMap* map)
{
    // Curves are flattened to line segments here, so a path read back consists of straight lines
    // only.
    const QList<QPolygonF> parts = path.toSubpathPolygons(QTransform());
    QVariantList all;
    QVariantList counts;
    for (const QPolygonF& part : parts) {
        // Subpaths of 3 and 4 points give 7 points in one list and the counts 3 and 4.
        all += pointsToList(part);
        counts.append(part.size());
    }
    map->insert(QStringLiteral("ph"), all);
    if (counts.size() > 1)
        map->insert(QStringLiteral("phn"), counts);
}

QPainterPath DocumentItem::readPathPoints(const QVariantMap& map)
{
    const QPolygonF all = pointsFromList(map.value(QStringLiteral("ph")).toList());
    QPainterPath path;
    const QVariantList counts = map.value(QStringLiteral("phn")).toList();
    // The sum is 64 bits wide so that huge counts in a damaged map do not overflow it.
    qint64 total = 0;
    bool usable = counts.size() > 1;
    for (const QVariant& c : counts) {
        bool ok = false;
        const int n = c.toInt(&ok);
        // A count that is no number, zero or negative rejects the whole list, not just its own
        // subpath.
        if (!ok || n <= 0) {
            usable = false;
            break;
        }
        total += n;
    }
    // The counts must add up to exactly the number of points: 3 and 4 fit 7 points, but not 6.
    if (!usable || total != all.size()) {
        // Older writers (or a damaged count list): one polygonal subpath of all points.
        path.addPolygon(all);
        return path;
    }
    int start = 0;
    for (const QVariant& c : counts) {
        const int n = c.toInt();
        // With counts 3 and 4 this takes points 0 to 2 and then 3 to 6. The check of the total
        // keeps each slice within the list.
        path.addPolygon(all.mid(start, n));
        start += n;
    }
    return path;
}

QBrush DocumentItem::styleFillBrush() const
{
    if (m_style == FilledStyle)
        return brush();
    if (m_style == SolidStyle)
        return QBrush(pen().color(), Qt::SolidPattern);
    return QBrush(Qt::NoBrush);
}

void DocumentItem::paintSelection(QPainter* painter) const
{
    if (isSelected())
        m_outline.paint(painter, selectionRect());
}

// Writes the keys that do not depend on the kind of shape; the caller adds the type and the
// geometry. The pen width is saved as an integer, matching what penFromMap() reads.
void DocumentItem::writeCommonKeys(QVariantMap* map, bool withBrush, bool withStyle) const
{
    map->insert(QStringLiteral("o"), opacity());
    map->insert(QStringLiteral("w"), pen().width());
    map->insert(QStringLiteral("c"), pen().color());
    if (withBrush) {
        map->insert(QStringLiteral("bc"), brush().color());
        map->insert(QStringLiteral("bs"), int(brush().style()));
    }
    map->insert(QStringLiteral("p"), pos());
    map->insert(QStringLiteral("ro"), rotation());
    map->insert(QStringLiteral("z"), zValue());
    if (withStyle)
        map->insert(QStringLiteral("st"), itemStyle());
}

QVariantMap DocumentItem::strokeMap(const QPainterPath& path) const
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), itemType());
    writeCommonKeys(&map, true, true);
    writePathPoints(path, &map);
    return map;
}

// Expects the clone to have its geometry already, because setRotation() takes the pivot from the
// clone's rect().
void DocumentItem::copyPlacementTo(DocumentItem* clone) const
{
    clone->setPos(pos());
    clone->setRotation(rotation());
    clone->setOpacity(opacity());
    clone->setZValue(zValue());
    clone->setItemStyle(itemStyle());
}

QVariant DocumentItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The notice comes after the selection has changed, and value carries the new state. An item
    // outside a scene does not report it to the outline.
    if (change == QGraphicsItem::ItemSelectedHasChanged && scene())
        m_outline.selectionChanged(this, value.toBool());
    return QGraphicsItem::itemChange(change, value);
}

void DocumentItem::timerEvent(QTimerEvent* event)
{
    // The selection rectangle is computed afresh for each tick, so the moving outline follows
    // changes of size. A subclass that overrides this has to call it to keep the outline moving.
    m_outline.tick(this, this, event, selectionRect());
}

} // namespace KX
