// Handle editing on a normal slide: the handles around the one selected shape, the rotation,
// resizing and vertex drags they carry, and the one command each drag becomes.
#include "whiteboard/document/document.h"

#include "whiteboard/document/itemhandle.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QToolTip>

namespace KX {

namespace {

constexpr double kFullTurn = 360;
constexpr double kUpright = 90;
// A dragged edge may cross the opposite one by less than this (a small negative size); further
// and the drag stops where it was.
constexpr double kMinSignedSide = -2;

// The resize handles in the order of an item's handle rectangles.
const int kResizeOrder[Document::kResizeHandles] = {ItemHandle::TopLeft,     ItemHandle::Top,    ItemHandle::TopRight,
                                                    ItemHandle::Right,       ItemHandle::BottomRight, ItemHandle::Bottom,
                                                    ItemHandle::BottomLeft, ItemHandle::Left};

bool movesLeft(int kind) { return kind == ItemHandle::TopLeft || kind == ItemHandle::BottomLeft || kind == ItemHandle::Left; }
bool movesRight(int kind) { return kind == ItemHandle::TopRight || kind == ItemHandle::Right || kind == ItemHandle::BottomRight; }
bool movesTop(int kind) { return kind == ItemHandle::TopLeft || kind == ItemHandle::Top || kind == ItemHandle::TopRight; }
bool movesBottom(int kind) { return kind == ItemHandle::BottomRight || kind == ItemHandle::Bottom || kind == ItemHandle::BottomLeft; }
bool isResize(int kind) { return kind >= ItemHandle::TopLeft && kind <= ItemHandle::Left; }

// The point of the shape's rectangle that a resize handle drags.
QPointF gripPoint(int kind, const QRectF& r)
{
    const double x = movesLeft(kind) ? r.x() : movesRight(kind) ? r.x() + r.width() : r.x() + r.width() / 2;
    const double y = movesTop(kind) ? r.y() : movesBottom(kind) ? r.y() + r.height() : r.y() + r.height() / 2;
    return QPointF(x, y);
}

double snappedIf(bool snap, double value)
{
    return snap ? GraphicsScene::snapToGrid(int(value), GraphicsScene::kGridStep) : value;
}

QString angleText(int rotation)
{
    const double shown = rotation >= 0 ? rotation : rotation + kFullTurn;
    return QString::number(shown, 'f', 1).remove(QStringLiteral(".0"));
}

} // namespace

void Document::connectHandle(ItemHandle* handle)
{
    connect(handle, &ItemHandle::handleMoved, this, &Document::handleMoved);
    connect(handle, &ItemHandle::handleReleased, this, &Document::handleReleased);
    connect(handle, &ItemHandle::handleClicked, this, &Document::handleClicked);
}

Item* Document::singleSelectedShape() const
{
    const QList<QGraphicsItem*> selected = selectedItems();
    return selected.size() == 1 ? toItem(selected.first()) : nullptr;
}

ItemHandle* Document::senderHandle() const
{
    return qobject_cast<ItemHandle*>(sender());
}

void Document::setItemHandles()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() == 1 && activeTool == Item::SelectTool) {
        if (Item* shape = toItem(selected.first())) {
            QGraphicsItem* graphics = shape->graphicsItem();
            const QList<QRectF> rects = shape->handleRects();
            if (rects.size() == kResizeHandles) {
                for (int k = 0; k < kResizeHandles; ++k) {
                    for (ItemHandle* handle : resizeHandles)
                        if (handle->handleType() == kResizeOrder[k])
                            handle->placeOn(graphics->mapToScene(rects.at(k)).boundingRect(), 0);
                }
            } else if (rects.size() == 1) {
                hideItemHandles();
                for (ItemHandle* handle : resizeHandles)
                    if (handle->handleType() == ItemHandle::Right)
                        handle->placeOn(graphics->mapToScene(rects.first()).boundingRect(), 0);
            } else {
                hideItemHandles();
            }
            rotateHandle->placeOn(graphics->mapToScene(shape->rotateHandleRect()).boundingRect(), 0);
            const QRectF s = shape->selectionRect();
            const QPointF anchor = graphics->mapToScene(QPointF(s.x() + s.width() / 2, s.y()));
            rotateHandle->setAnchorPoint(anchor.x(), anchor.y());
            setPointHandles();
        }
    } else if (activeTool != Item::TextItem) {
        setPointHandles();
        hideItemHandles();
    }
    update();
}

void Document::setPointHandles()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() != 1) {
        removePointHandles();
        return;
    }
    Item* shape = toItem(selected.first());
    if (!shape)
        return;
    QGraphicsItem* graphics = shape->graphicsItem();
    const QList<QRectF> squares = shape->vertexPoints();
    if (pointHandles.size() != squares.size()) {
        removePointHandles();
        for (int i = 0; i < squares.size(); ++i) {
            auto* handle = new ItemHandle(this, ItemHandle::Point, ItemHandle::Round);
            connectHandle(handle);
            pointHandles.append(handle);
        }
    }
    for (int i = 0; i < squares.size(); ++i) {
        ItemHandle* handle = pointHandles.at(i);
        handle->placeOn(graphics->mapToScene(squares.at(i)).boundingRect(), 0);
        const QPointF vertex = squares.at(i).center();
        handle->setAnchorPoint(vertex.x(), vertex.y());
    }
}

void Document::handleClicked(QGraphicsSceneMouseEvent* event)
{
    ItemHandle* handle = senderHandle();
    Item* shape = singleSelectedShape();
    if (!handle || !shape)
        return;
    const int kind = handle->handleType();
    if (kind == ItemHandle::Rotation) {
        handleStartAngle = shape->rotation();
        // The position before the drag; the drag keeps the centre in place, which can move the
        // position where the rotation origin was elsewhere.
        rotateStartPos = shape->pos();
        rotating = true;
    } else if (isResize(kind)) {
        handleStartRect = shape->rect();
        handleGrabOffset = event->scenePos() - shape->graphicsItem()->mapToScene(gripPoint(kind, handleStartRect));
    } else if (kind == ItemHandle::Point) {
        if (shape->itemType() == Item::LineItem)
            handleStartLine = static_cast<Line*>(shape)->line();
        else if (shape->itemType() == Item::ArrowLineItem)
            handleStartLine = static_cast<ArrowLine*>(shape)->line();
        else if (shape->itemType() == Item::PolygonItem)
            handleStartPolygon = static_cast<Polygon*>(shape)->polygon();
    }
}

void Document::handleMoved(QGraphicsSceneMouseEvent* event)
{
    ItemHandle* handle = senderHandle();
    if (selectedItems().size() != 1)
        return;
    Item* shape = singleSelectedShape();
    if (handle && shape) {
        const int kind = handle->handleType();
        if (kind == ItemHandle::Rotation)
            rotateWithHandle(shape, event);
        else if (isResize(kind))
            resizeWithHandle(shape, kind, event);
        else if (kind == ItemHandle::Point)
            dragPointHandle(shape, handle, event);
    }
    setItemHandles();
}

void Document::rotateWithHandle(Item* shape, QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* graphics = shape->graphicsItem();
    const QPointF centre = shape->pos() + shape->rect().center();
    const double angle = QLineF(event->scenePos(), centre).angle() + kUpright;
    const int a = event->modifiers() == Qt::ShiftModifier ? qRound(qRound(angle / kAngleStep) * double(kAngleStep)) : qRound(angle);
    const QPointF before = graphics->mapToScene(shape->rect().center());
    shape->setRotation(kFullTurn - a);
    const QPointF after = graphics->mapToScene(shape->rect().center());
    shape->setPos(shape->pos() + before - after);
    QToolTip::showText(QCursor::pos(), angleText(int(kFullTurn) - a));
}

void Document::resizeWithHandle(Item* shape, int kind, QGraphicsSceneMouseEvent* event)
{
    const QRectF r = shape->rect();
    const QPointF m = shape->graphicsItem()->mapFromScene(event->scenePos());
    const QPointF g = handleGrabOffset;
    // The outer side of the stroke follows the pointer, so the edge itself stays half a pen inside.
    const double p = shape->pen().widthF() / 2;
    QRectF next = r;
    if (movesLeft(kind)) {
        const double x = snappedIf(gridSnap, m.x() - g.x() + p);
        next.setX(x);
        next.setWidth(r.width() - (x - r.x()));
    } else if (movesRight(kind)) {
        next.setWidth(snappedIf(gridSnap, m.x() - g.x() - p) - r.x());
    }
    if (movesTop(kind)) {
        const double y = snappedIf(gridSnap, m.y() - g.y() + p);
        next.setY(y);
        next.setHeight(r.height() - (y - r.y()));
    } else if (movesBottom(kind)) {
        next.setHeight(snappedIf(gridSnap, m.y() - g.y() - p) - r.y());
    }
    const bool horizontal = movesLeft(kind) || movesRight(kind);
    const bool vertical = movesTop(kind) || movesBottom(kind);
    if ((horizontal && !(next.width() > kMinSignedSide)) || (vertical && !(next.height() > kMinSignedSide)))
        return;
    shape->setRect(next);
}

void Document::dragPointHandle(Item* shape, ItemHandle* handle, QGraphicsSceneMouseEvent* event)
{
    QPointF m = shape->graphicsItem()->mapFromScene(event->scenePos());
    if (gridSnap)
        m = QPointF(snappedIf(true, m.x()), snappedIf(true, m.y()));
    const QPointF q = handle->anchorPoint();
    auto movedEnd = [&](QLineF line) {
        if (line.p1() == q)
            line.setP1(m);
        else if (line.p2() == q)
            line.setP2(m);
        return line;
    };
    if (shape->itemType() == Item::LineItem) {
        auto* line = static_cast<Line*>(shape);
        line->setLine(movedEnd(line->line()));
    } else if (shape->itemType() == Item::ArrowLineItem) {
        auto* arrow = static_cast<ArrowLine*>(shape);
        arrow->setLine(movedEnd(arrow->line()));
    } else if (shape->itemType() == Item::PolygonItem) {
        auto* polygon = static_cast<Polygon*>(shape);
        QPolygonF points = polygon->polygon();
        for (QPointF& point : points) {
            if (point == q) {
                point = m;
                polygon->setPolygon(points);
                break;
            }
        }
    }
}

void Document::handleReleased(QGraphicsSceneMouseEvent*)
{
    ItemHandle* handle = senderHandle();
    Item* shape = singleSelectedShape();
    if (handle && shape) {
        const int kind = handle->handleType();
        if (kind == ItemHandle::Rotation) {
            if (shape->rotation() != handleStartAngle)
                new SetShapeRotateAngleCommand(this, shape, handleStartAngle, shape->rotation(), rotateStartPos, shape->pos(), true);
        } else if (kind == ItemHandle::Point) {
            if (shape->itemType() == Item::LineItem)
                new SetShapeLineCommand(this, shape, handleStartLine, static_cast<Line*>(shape)->line(), true);
            else if (shape->itemType() == Item::ArrowLineItem)
                new SetShapeLineCommand(this, shape, handleStartLine, static_cast<ArrowLine*>(shape)->line(), true);
            else if (shape->itemType() == Item::PolygonItem)
                new SetShapePolygonCommand(this, shape, handleStartPolygon, static_cast<Polygon*>(shape)->polygon(), true);
        } else if (isResize(kind)) {
            const QRectF now = shape->rect();
            if (now.width() != handleStartRect.width() || now.height() != handleStartRect.height())
                new SetShapeRectCommand(this, shape, handleStartRect, now, true);
        }
    }
    handleStartRect = QRectF(0, 0, 0, 0);
    handleStartLine = QLineF(0, 0, 0, 0);
    handleStartPolygon = QPolygonF();
    rotateStartPos = QPointF(0, 0);
    handleStartAngle = 0;
    rotating = false;
}

} // namespace KX
