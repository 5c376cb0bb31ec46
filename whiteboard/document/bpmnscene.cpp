/*
 * Runs a slide on which BPMN shapes are drawn, connected, moved and resized with the mouse. With a
 * drawing tool, the press creates a shape (newItem) or a rubber line (connectorLine), moves
 * reshape it, and the release turns it into an undoable command. With the select tool, the press
 * saves positions and the release records a command for each item that has moved. Eight handles,
 * shared by the whole scene, sit on a single selected item; their signals resize it live and
 * record one command at the end.
 */
#include "whiteboard/document/bpmnscene.h"

#include "whiteboard/document/itemhandle.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/bpmn/activityrect.h"
#include "whiteboard/items/bpmn/artefact.h"
#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/eventcircle.h"
#include "whiteboard/items/bpmn/gatewaydiamond.h"

#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QTextCursor>

namespace KX {

namespace {
constexpr int kGrid = 10;
// How far a dragged edge may pass the opposite one before the resize step is refused.
constexpr qreal kEdgeSlack = 2;

int snapped(qreal v)
{
    // The fraction is cut off toward zero before snapping, so 17.9 is snapped as 17.
    return GraphicsScene::snapToGrid(int(v), kGrid);
}
} // namespace

BpmnScene::BpmnScene(WhiteboardHost* window, SlideWorkbook* workbook, int slideId, const QRectF& sceneRect, QObject* toolBar)
    : GraphicsScene(window, workbook, slideId, sceneRect), toolBar(toolBar)
{
    bottomRightHandle = new ItemHandle(this, ItemHandle::BottomRight, ItemHandle::Square);
    bottomLeftHandle = new ItemHandle(this, ItemHandle::BottomLeft, ItemHandle::Square);
    topLeftHandle = new ItemHandle(this, ItemHandle::TopLeft, ItemHandle::Square);
    topRightHandle = new ItemHandle(this, ItemHandle::TopRight, ItemHandle::Square);
    topHandle = new ItemHandle(this, ItemHandle::Top, ItemHandle::Square);
    rightHandle = new ItemHandle(this, ItemHandle::Right, ItemHandle::Square);
    bottomHandle = new ItemHandle(this, ItemHandle::Bottom, ItemHandle::Square);
    leftHandle = new ItemHandle(this, ItemHandle::Left, ItemHandle::Square);
    collapseItemHandles();
    // Connected by name because the tool bar is known only as a QObject. The signature texts must
    // match its signal exactly; a mismatch shows up only at run time.
    if (toolBar)
        connect(toolBar, SIGNAL(signalCurrentToolChanged(KX::Item::EItem, KX::Item::EItemStyle)), this,
                SLOT(slotCurrentToolChanged(KX::Item::EItem, KX::Item::EItemStyle)));
    for (ItemHandle* handle : handles()) {
        connect(handle, &ItemHandle::handleMoved, this, &BpmnScene::handleMoved);
        connect(handle, &ItemHandle::handleReleased, this, &BpmnScene::handleReleased);
        connect(handle, &ItemHandle::handleClicked, this, &BpmnScene::handleClicked);
    }
    connect(this, &QGraphicsScene::selectionChanged, this, &BpmnScene::slotSelectionChanged);
}

BpmnScene::~BpmnScene()
{
    // Deleting items can change the selection, and the slot would then walk a scene that is being
    // torn down.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &BpmnScene::slotSelectionChanged);
    // A shape still being dragged out belongs to no command yet.
    delete dynamic_cast<BpmnItem*>(newItem);
    newItem = nullptr;
    delete connectorLine;
    connectorLine = nullptr;
}

QList<ItemHandle*> BpmnScene::handles() const
{
    // In the order of an item's handle squares, clockwise from the top-left corner.
    return {topLeftHandle, topHandle, topRightHandle, rightHandle, bottomRightHandle, bottomHandle, bottomLeftHandle, leftHandle};
}

void BpmnScene::addShape(Item* item)
{
    if (!item)
        return;
    collapseItemHandles();
    item->addToScene(this);
    noteItemId(item->itemId);
}

Item* BpmnScene::itemFromGraphicsItem(QGraphicsItem* graphics) const
{
    // Whatever is not a BpmnItem gives null, so callers have to check the result.
    return graphics ? static_cast<Item*>(dynamic_cast<BpmnItem*>(graphics)) : nullptr;
}

void BpmnScene::restoreHandleItems()
{
    collapseItemHandles();
    for (ItemHandle* handle : handles()) {
        // Handles still in the scene are skipped, as Qt warns when an item is added twice.
        if (handle->scene() != this)
            addItem(handle);
    }
}

void BpmnScene::collapseItemHandles()
{
    for (ItemHandle* handle : handles())
        handle->setRect(QRectF());
}

void BpmnScene::slotCurrentToolChanged(Item::EItem tool, Item::EItemStyle style)
{
    currentTool = tool;
    currentToolStyle = style;
    applyDragModeForTool(tool);
}

// Shapes start with an empty rectangle and get their size from the mouse moves. Null does not mean
// that nothing began: the connector tool answers null too, but leaves a rubber line in
// connectorLine.
Item* BpmnScene::createItem(Item::EItem tool, Item::EItemStyle style, const QPointF& scenePos)
{
    BpmnItem* item = nullptr;
    switch (tool) {
    case Item::EventsItem: item = new EventCircle(nextItemId(), style, this, QRectF()); break;
    case Item::ActivitiesItem: item = new ActivityRect(nextItemId(), style, this, QRectF()); break;
    case Item::GatewayItem: item = new GatewayDiamond(nextItemId(), style, this, QRectF()); break;
    case Item::ArtifactsItem: item = new Artefact(nextItemId(), style, this, QRectF()); break;
    case Item::ConnectorsItem:
        connectorLine = new QGraphicsLineItem(QLineF(scenePos, scenePos));
        addItem(connectorLine);
        return nullptr;
    default:
        return nullptr;
    }
    // Shown while it is dragged out; its add command follows at the release with the final size.
    item->addToScene(this);
    newItem = item;
    return item;
}

QGraphicsItem* BpmnScene::topmostAt(const QPointF& point) const
{
    QList<QGraphicsItem*> under = items(point);
    // The list starts with the topmost item. The rubber line touches both points that are asked
    // about and would otherwise hide the shape beneath it.
    if (!under.isEmpty() && under.first() == connectorLine)
        under.removeFirst();
    return under.isEmpty() ? nullptr : under.first();
}

void BpmnScene::connectItems(const QPointF& start, const QPointF& end)
{
    QGraphicsItem* from = topmostAt(start);
    QGraphicsItem* to = topmostAt(end);
    if (!from || !to || from == to)
        return;
    // A label stands for the shape it belongs to.
    auto* startShape = dynamic_cast<BpmnItem*>(from->parentItem() ? from->parentItem() : from);
    auto* endShape = dynamic_cast<BpmnItem*>(to->parentItem() ? to->parentItem() : to);
    if (!startShape || !endShape)
        return;
    auto* connector = new ConnectorShape(nextItemId(), currentToolStyle, startShape, endShape, this);
    // The command pushes itself on the undo stack when constructed, which is why its pointer is
    // not kept.
    new AddShapeCommand(this, connector, true, -1);
    connector->updatePosition();
}

// Builds the rectangle from the press position to the pointer. Dragging left or up gives negative
// sides, which the release normalises.
QRectF BpmnScene::draggedRect(const QPointF& pointer) const
{
    qreal x = m_pressPos.x(), y = m_pressPos.y();
    qreal w = pointer.x() - x, h = pointer.y() - y;
    // Gateways and events stay square: the height follows the width, and vertical movement is
    // ignored.
    if (currentTool == Item::GatewayItem || currentTool == Item::EventsItem)
        h = w;
    if (gridSnap) {
        // Snapping the left edge must not shift the right one. If a press at 13 snaps to 10 with
        // the pointer at 48, the width grows from 35 to 38, so the right edge is still 48 when it
        // is snapped in its turn. Top and bottom work the same way.
        const qreal left = snapped(x), top = snapped(y);
        w -= left - x;
        h -= top - y;
        x = left;
        y = top;
        w = snapped(x + w) - x;
        h = snapped(y + h) - y;
    }
    return QRectF(x, y, w, h);
}

void BpmnScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (currentTool == Item::SelectTool || event->button() != Qt::LeftButton) {
        GraphicsScene::mousePressEvent(event);
        if (currentTool == Item::SelectTool) {
            // Read after the base class has handled the press and updated the selection, so the
            // saved positions belong to the items about to be dragged.
            const QList<QGraphicsItem*> selected = selectedItems();
            for (QGraphicsItem* graphics : selected) {
                if (Item* item = toItem(graphics))
                    item->setSavedPos(QVariant(item->pos()));
            }
        }
    } else {
        m_pressPos = event->scenePos();
        event->accept();
        createItem(Item::EItem(currentTool), Item::EItemStyle(currentToolStyle), event->scenePos());
    }
    setFocus(Qt::OtherFocusReason);
}

void BpmnScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if ((newItem || connectorLine) && currentTool != Item::SelectTool) {
        if (connectorLine && currentTool == Item::ConnectorsItem) {
            connectorLine->setLine(QLineF(connectorLine->line().p1(), event->scenePos()));
            return;
        }
        if (newItem)
            newItem->setRect(draggedRect(event->scenePos()));
        return;
    }
    // The base class then drags by the snapped pointer, so items advance from one grid position to
    // the next.
    if (gridSnap)
        event->setScenePos(QPointF(snapped(event->scenePos().x()), snapped(event->scenePos().y())));
    GraphicsScene::mouseMoveEvent(event);
    if (!selectedItems().isEmpty())
        setItemHandles();
}

void BpmnScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (currentTool == Item::ConnectorsItem) {
        if (connectorLine) {
            connectItems(connectorLine->line().p1(), connectorLine->line().p2());
        } else {
            newItem = nullptr;
            GraphicsScene::mouseReleaseEvent(event);
            return;
        }
    } else if (currentTool == Item::SelectTool) {
        const QList<QGraphicsItem*> selected = selectedItems();
        for (QGraphicsItem* graphics : selected) {
            Item* item = toItem(graphics);
            // A click without movement leaves the position equal to the saved one and adds nothing
            // to the undo stack.
            if (item && item->pos() != item->savedPos().toPointF())
                new MoveShapeCommand(this, item, item->savedPos().toPointF(), item->pos(), true, -1);
        }
    } else if (newItem) {
        // Normalised first, since a shape dragged left or up has negative sides and would wrongly
        // count as too small.
        const QRectF dragged = newItem->rect().normalized();
        // A plain click or a tiny drag places a shape of default size centred on the pointer: with
        // a default of 100 by 60 and a release at (200, 100), its corner lies at (150, 70).
        if (dragged.width() < kMinDragSide || dragged.height() < kMinDragSide) {
            const QPointF at = event->scenePos();
            newItem->setRect(QRectF(at.x() - defaultItemSize.width() / 2, at.y() - defaultItemSize.height() / 2,
                                    defaultItemSize.width(), defaultItemSize.height()));
        }
        Item* placed = newItem;
        // Cleared before the command takes the shape over, because the destructor deletes whatever
        // newItem still holds.
        newItem = nullptr;
        new AddShapeCommand(this, placed, true, -1);
    }
    // Done for every tool, so a rubber line does not stay behind when the tool changed during the
    // drag. It comes after connectItems, which needs the line to recognise and skip it.
    if (connectorLine) {
        removeItem(connectorLine);
        delete connectorLine;
    }
    newItem = nullptr;
    connectorLine = nullptr;
    GraphicsScene::mouseReleaseEvent(event);
}

// Finds the item a handle signal is about. It relies on sender(), so it works only inside a slot
// called by a handle, and it answers null unless exactly one item is selected.
Item* BpmnScene::handleTarget() const
{
    if (!qobject_cast<ItemHandle*>(sender()))
        return nullptr;
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() != 1)
        return nullptr;
    return itemFromGraphicsItem(selected.first());
}

void BpmnScene::setItemHandles()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    Item* item = selected.size() == 1 ? toItem(selected.first()) : nullptr;
    const QList<QRectF> squares = item ? item->handleRects() : QList<QRectF>();
    // Square i belongs to handle i, so the order of handleRects and handles() must stay the same.
    // An item that does not offer exactly eight squares gets no handles.
    if (squares.size() == 8) {
        const QList<ItemHandle*> all = handles();
        for (int i = 0; i < all.size(); ++i)
            all.at(i)->placeOn(item->graphicsItem()->mapToScene(squares.at(i)).boundingRect(), 0);
    } else {
        collapseItemHandles();
    }
    update();
}

void BpmnScene::handleClicked(QGraphicsSceneMouseEvent* event)
{
    Item* item = handleTarget();
    if (!item)
        return;
    const auto* handle = static_cast<ItemHandle*>(sender());
    const QRectF r = item->rect();
    // Kept for the release, which compares the final size with it and gives it to the undo
    // command.
    resizeStartRect = r;
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPointF anchor;
    switch (handle->handleType()) {
    case ItemHandle::TopLeft: anchor = QPointF(x, y); break;
    case ItemHandle::Top: anchor = QPointF(x + w / 2, y); break;
    case ItemHandle::TopRight: anchor = QPointF(x + w, y); break;
    case ItemHandle::Right: anchor = QPointF(x + w, y + h / 2); break;
    case ItemHandle::BottomRight: anchor = QPointF(x + w, y + h); break;
    case ItemHandle::Bottom: anchor = QPointF(x + w / 2, y + h); break;
    case ItemHandle::BottomLeft: anchor = QPointF(x, y + h); break;
    case ItemHandle::Left: anchor = QPointF(x, y + h / 2); break;
    default: break;
    }
    // The pointer rarely hits the corner or edge middle exactly. The difference is kept here, and
    // each move subtracts it from the pointer position.
    resizeGrabOffset = event->scenePos() - item->graphicsItem()->mapToScene(anchor);
}

void BpmnScene::handleMoved(QGraphicsSceneMouseEvent* event)
{
    Item* item = handleTarget();
    if (!item)
        return;
    const int kind = static_cast<ItemHandle*>(sender())->handleType();
    const QRectF current = item->rect();
    QRectF r = current;
    // The item's rectangle is in its own coordinates, so the pointer is converted before the two
    // are combined.
    const QPointF p = item->graphicsItem()->mapFromScene(event->scenePos());
    const qreal half = 0.5 * item->pen().widthF();
    auto grid = [this](qreal v) { return gridSnap ? qreal(snapped(v)) : v; };
    bool ok = true;
    // A corner handle enters two of the four blocks below, one for each edge it moves.
    if (kind == ItemHandle::TopLeft || kind == ItemHandle::BottomLeft || kind == ItemHandle::Left) {
        const qreal left = grid(p.x() + half - resizeGrabOffset.x());
        // The width is changed while r.x() is still the old left edge, and moveLeft then keeps
        // that width. With x 10 and width 50, a new left of 25 gives width 35, so the right edge
        // stays at 60.
        r.setWidth(r.width() - (left - r.x()));
        r.moveLeft(left);
        ok = ok && left - kEdgeSlack < current.x() + current.width();
    }
    if (kind == ItemHandle::TopRight || kind == ItemHandle::BottomRight || kind == ItemHandle::Right) {
        // With a pen width of 2, a grab offset of 3 and no grid, a pointer at 123 puts the right
        // edge at 123 - 1 - 3 = 119.
        const qreal right = grid(p.x() - half - resizeGrabOffset.x());
        r.setWidth(right - r.x());
        ok = ok && r.x() + r.width() + kEdgeSlack > current.x();
    }
    if (kind == ItemHandle::TopLeft || kind == ItemHandle::TopRight || kind == ItemHandle::Top) {
        const qreal top = grid(p.y() + half - resizeGrabOffset.y());
        // As with the left edge, the height must be set before moveTop, or the bottom edge would
        // move.
        r.setHeight(r.height() - (top - r.y()));
        r.moveTop(top);
        ok = ok && top - kEdgeSlack < current.y() + current.height();
    }
    if (kind == ItemHandle::BottomLeft || kind == ItemHandle::BottomRight || kind == ItemHandle::Bottom) {
        const qreal bottom = grid(p.y() - half - resizeGrabOffset.y());
        r.setHeight(bottom - r.y());
        ok = ok && r.y() + r.height() + kEdgeSlack > current.y();
    }
    // If one edge went too far, the whole step is dropped and the item keeps its last accepted
    // rectangle.
    if (ok)
        item->setRect(r);
    // Runs after a refused step too, which puts the handles back on the unchanged item.
    setItemHandles();
}

void BpmnScene::handleReleased(QGraphicsSceneMouseEvent*)
{
    Item* item = handleTarget();
    if (item) {
        const QRectF now = item->rect();
        // Comparing sizes is enough: a handle moves an edge while the opposite one stays, so a
        // changed rectangle also has a changed size. A click on a handle without a drag records
        // nothing.
        if (now.width() != resizeStartRect.width() || now.height() != resizeStartRect.height())
            new SetShapeRectCommand(this, item, resizeStartRect, now, true, -1);
    }
    resizeStartRect = QRectF(0, 0, 0, 0);
    resizeGrabOffset = QPointF(0, 0);
}

void BpmnScene::slotSelectionChanged()
{
    // Walks every item, not just the selected ones, because an item that has just lost the
    // selection may still show highlighted text in its label.
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* graphics : all) {
        const QList<QGraphicsItem*> children = graphics->childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() != QGraphicsTextItem::Type)
                continue;
            auto* text = static_cast<QGraphicsTextItem*>(child);
            QTextCursor cursor = text->textCursor();
            cursor.clearSelection();
            text->setTextCursor(cursor);
        }
    }
    setItemHandles();
}

} // namespace KX
