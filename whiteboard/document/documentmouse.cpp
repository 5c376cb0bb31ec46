// The mouse on a normal slide: presses, drags, releases and double clicks of every drawing tool.
#include "whiteboard/document/document.h"

#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/itemhandle.h"
#include "whiteboard/document/slideworkbook.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace KX {

namespace {

QPoint snapped(QPoint p)
{
    return QPoint(GraphicsScene::snapToGrid(p.x(), GraphicsScene::kGridStep), GraphicsScene::snapToGrid(p.y(), GraphicsScene::kGridStep));
}

QPoint rounded(QPointF p) { return QPoint(qRound(p.x()), qRound(p.y())); }

// Keeps the line's start and length and turns it to the nearest multiple of 15 degrees.
QLineF constrainedAngle(QLineF line)
{
    // With a step of 15, an angle of 50 gives 3.33, rounds to 3 and becomes 45, while 53 gives
    // 3.53 and becomes 60.
    line.setAngle(qRound(line.angle() / Document::kAngleStep) * Document::kAngleStep);
    return line;
}

// One unit wider and higher than the corners' difference, as the slide's shapes always were.
QRectF dragRect(QPoint down, QPoint corner)
{
    // A drag from (10, 10) to (30, 20) gives 21 x 11. A drag up and left to (5, 5) gives a width
    // and height of -4, so users of the result must cope with negative sizes; finishShape
    // normalizes the ellipse for that reason.
    return QRectF(down.x(), down.y(), corner.x() + 1 - down.x(), corner.y() + 1 - down.y());
}

// A difference on one axis is enough. The tolerance keeps a plain click from leaving a move
// command behind.
bool moved(const QPointF& from, const QPointF& to)
{
    return std::fabs(from.x() - to.x()) > Document::kSamePosition || std::fabs(from.y() - to.y()) > Document::kSamePosition;
}

bool isHandle(QGraphicsItem* item) { return item && item->type() == ItemHandle::HandleItemType; }

} // namespace

// Returns true when the live pointer uses up the press, so that no tool sees it. In mode 0 the
// pointer follows the mouse and a press switches to mode 1; in mode 1 the pointer moves to where
// the press lands. Both swallow the press even if the user may not point. In other modes the press
// reaches the tools unless pointers are locked.
bool Document::pointerTakesPress(QGraphicsSceneMouseEvent* event)
{
    if (!window || !window->localPointerOn())
        return false;
    const bool locked = m_host && m_host->pointersLocked();
    const bool mayPoint = (workbook && workbook->isViewer()) || window->isPresenter();
    if (pointerMode == 1) {
        if (!locked && mayPoint) {
            livePointerPos = event->scenePos();
            updatePointerPosition(livePointerPos);
            update();
        }
        return true;
    }
    if (pointerMode == 0) {
        if (!locked && mayPoint) {
            if (m_host)
                m_host->setPointerMode(1);
            update();
        }
        return true;
    }
    return locked;
}

// The order matters: presses off the slide and presses for the pointer leave first, then key runs
// and an open text edit are ended, and after that the active tool starts. A tool started earlier
// would work on a selection or text still being changed.
void Document::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const bool pointerOn = window && window->localPointerOn();
    // With the pointer on, the press goes on even in a view that does not allow editing, because
    // pointing needs no edit rights.
    if (!viewAllowsEditing() && !pointerOn)
        return;
    event->accept();
    if (!sceneRect().contains(event->scenePos())) {
        // Stays set until the release, so the whole gesture is ignored, even when the mouse is
        // dragged onto the slide.
        pressOutsideSlide = true;
        return;
    }
    if (pointerTakesPress(event))
        return;
    // A click while keys still move or widen the selection ends that run first.
    finishKeyRuns();
    const bool left = event->button() == Qt::LeftButton;
    // The 1 equals QDialog::Accepted, so pressing elsewhere on the slide keeps the edited text.
    // The call returns true if an edit was really closed.
    if (textEditClosed(1)) {
        pressPos = rounded(event->scenePos());
        mouseDown = left;
    } else if (window) {
        window->hideUrlToolbar();
    }

    // Tested before doubleClicked because the text tool handles double clicks itself: they open
    // the editor.
    if (activeTool == Item::TextItem) {
        pressWithTextTool(event);
    } else if (doubleClicked) {
        // The press of a double click: the double click itself acts.
    } else if (event->buttons() == Qt::LeftButton) {
        // buttons() must equal the left button exactly, so a left press with another button held
        // starts nothing here.
        pressPos = rounded(event->scenePos());
        mouseDown = true;
        if (activeTool == Item::SelectTool) {
            finishPolygonInProgress();
            // The base class updates the selection first; reading selectedItems() before this call
            // would give the old one.
            QGraphicsScene::mousePressEvent(event);
            const QList<QGraphicsItem*> selected = selectedItems();
            for (QGraphicsItem* graphics : selected) {
                Item* item = toItem(graphics);
                if (item && item->itemType() != Item::MovieItem)
                    item->setSavedPos(item->pos());
            }
        } else {
            clearSelection();
            // A freehand polygon grows over several presses, so its own tool must leave it open.
            // Any other drawing tool commits it before starting a shape.
            if (activeTool != Item::FreehandPolygonTool)
                finishPolygonInProgress();
            startShape(activeTool, pressPos);
        }
    } else if (event->button() == Qt::RightButton && activeTool == Item::HighLighterItem) {
        if (previewHighlighter->scene())
            previewHighlighter->removeFromScene(this);
        pressPos = rounded(event->scenePos());
        clearSelection();
        startShape(Item::HighLighterItem, pressPos);
        // The right button draws with the fill colour.
        QPen pen = currentPen;
        // Must follow startShape, which gives the preview the pen colour. finishShape later takes
        // the pen from the preview, so the fill colour reaches the finished stroke.
        pen.setColor(currentBrush.color());
        previewHighlighter->setPen(pen);
        rightButtonDrawing = true;
    } else if (event->button() == Qt::RightButton) {
        // The right button ends the polygon as an open line, whereas a double click ends it
        // closed. finishPolygonInProgress can still close it if its ends lie near each other.
        previewPolygon->setClosed(false);
        finishPolygonInProgress();
    } else {
        QGraphicsScene::mousePressEvent(event);
    }
    setItemHandles();
}

// A press on a text selects it, or edits it on a double click. A press elsewhere starts a new text
// box, which dragShape widens and finishTextBox turns into a text on release.
void Document::pressWithTextTool(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* top = itemAt(event->scenePos(), QTransform());
    const bool left = event->button() == Qt::LeftButton;
    if (top && top->type() == Item::TextItem) {
        auto* text = static_cast<Text*>(top);
        if (doubleClicked) {
            text->setSelected(true);
            editText(text);
        } else {
            QGraphicsScene::mousePressEvent(event);
            // Saved after the base class has handled the press; the release compares against it to
            // see whether the text was dragged.
            text->setSavedPos(text->pos());
            mouseDown = left;
        }
        return;
    }
    if (!isHandle(top))
        clearSelection();
    const QPoint at = rounded(event->scenePos());
    // A zero size marks a click without a drag. editText checks for it and then takes the size
    // from the item instead of the box.
    textBoxRect = QRectF(at, QSizeF(0, 0));
    pressPos = at;
    mouseDown = left;
}

void Document::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (pressOutsideSlide)
        return;
    // In mode 0 the pointer takes the move and no tool gets it. In the other modes drawing goes on
    // unless pointers are locked. While the presentation is paused, moves go to the tools as if
    // the pointer were off.
    if (window && window->localPointerOn() && !window->isPresentationPaused()) {
        const bool locked = m_host && m_host->pointersLocked();
        if (pointerMode == 0) {
            if (!locked)
                updatePointerPosition(event->scenePos());
            return;
        }
        if (locked)
            return;
    }
    // Kept beside the snapped corner because strokes and freehand polygons need the real mouse
    // position; the grid would turn a stroke into steps.
    const QPoint unsnapped = rounded(event->scenePos());
    QPoint corner = unsnapped;
    QPoint down = rounded(event->buttonDownScenePos(Qt::LeftButton));
    QLineF line(pressPos, corner);
    // The grid wins over Shift: with snapping on, the square and angle rules below do not apply.
    if (mouseDown && gridSnap) {
        corner = snapped(corner);
        down = snapped(down);
        line = QLineF(snapped(QPoint(int(line.x1()), int(line.y1()))), snapped(QPoint(int(line.x2()), int(line.y2()))));
    } else if (mouseDown && event->modifiers() == Qt::ShiftModifier) {
        // Makes the drag square by taking the height from the width. From (10, 10) to (40, 25) the
        // corner becomes (40, 40). The sign is taken over too, so dragging right extends the
        // square downwards even if the mouse goes up.
        corner.setY(down.y() + (corner.x() - down.x()));
        line = constrainedAngle(line);
    }
    if (mouseDown) {
        dragShape(event, corner, down, line, unsnapped);
        update();
        return;
    }
    // A stroke with the right button leaves mouseDown false, so it is followed here and not in
    // dragShape.
    if (activeTool == Item::HighLighterItem && rightButtonDrawing) {
        const QPen pen(QBrush(currentBrush.color(), Qt::SolidPattern), currentPen.widthF(), Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin);
        previewHighlighter->setPen(pen);
        if (activeToolStyle == Item::HighlightBrushStyle) {
            appendStrokePoint(corner, previewHighlighter);
        } else if (activeToolStyle == Item::HighlightRectangleStyle) {
            QPen thin = pen;
            thin.setWidthF(1.0);
            previewHighlighter->setPen(thin);
            QPainterPath path;
            // Uses the right button's own press position, since down above belongs to the left
            // button.
            path.addRect(dragRect(rounded(event->buttonDownScenePos(Qt::RightButton)), corner));
            previewHighlighter->setPath(path);
        }
    } else if (activeTool == Item::FreehandPolygonTool) {
        followPolygon(unsnapped, event->modifiers());
    } else if (activeTool == Item::SelectTool) {
        QGraphicsScene::mouseMoveEvent(event);
    }
}

// Changes previews, the text box rectangle or the positions of selected items, but creates no
// command; that happens on release. Lines use line, boxes use down and corner, and strokes use the
// unsnapped corner.
void Document::dragShape(QGraphicsSceneMouseEvent* event, QPoint corner, QPoint down, QLineF line, QPoint unsnappedCorner)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    switch (activeTool) {
    case Item::TextItem:
        if (selected.size() == 1 && selected.first()->type() == Item::TextItem) {
            // The event itself is changed before the base class sees it, so the text moves in grid
            // steps.
            if (gridSnap)
                event->setScenePos(snapped(QPoint(int(event->scenePos().x()), int(event->scenePos().y()))));
            QGraphicsScene::mouseMoveEvent(event);
        } else if (selected.size() != 1) {
            textBoxRect = dragRect(down, corner);
            update();
        }
        break;
    case Item::FreehandPolygonTool:
        // The segment's own rules (grid, 15 degrees) apply, not the square of a drag.
        followPolygon(unsnappedCorner, event->modifiers());
        break;
    case Item::SelectTool:
        if (gridSnap)
            event->setScenePos(snapped(QPoint(int(event->scenePos().x()), int(event->scenePos().y()))));
        QGraphicsScene::mouseMoveEvent(event);
        if (!selected.isEmpty())
            setItemHandles();
        break;
    case Item::RegularPolygonTool:
        previewPolygon->setPolygon(Polygon::makeRegularPolygon(dragRect(down, corner), polygonSides));
        break;
    case Item::EllipseItem:
        previewEllipse->setRect(dragRect(down, corner));
        break;
    case Item::LineItem:
        if (activeToolStyle == Item::LineStyle || activeToolStyle == Item::DashedLineStyle)
            previewPolygon->setPolygon(QPolygonF(QVector<QPointF>{line.p1(), line.p2()}));
        else if (activeToolStyle == Item::ArrowStyle)
            previewArrow->setLine(line);
        break;
    case Item::HighLighterItem:
        if (activeToolStyle == Item::HighlightBrushStyle) {
            appendStrokePoint(unsnappedCorner, previewHighlighter);
        } else if (activeToolStyle == Item::HighlightRectangleStyle) {
            QPainterPath path;
            path.addRect(dragRect(down, corner));
            previewHighlighter->setPath(path);
        }
        break;
    case Item::RectangleTool:
        // Built from the exact corners, without the extra unit of dragRect: (10, 10) to (30, 20)
        // gives 20 x 10 here but 21 x 11 for an ellipse.
        previewPolygon->setPolygon(QPolygonF(QVector<QPointF>{
            QPointF(down.x(), down.y()), QPointF(corner.x(), down.y()), QPointF(corner.x(), corner.y()), QPointF(down.x(), corner.y())}));
        break;
    case Item::BrushItem:
        appendStrokePoint(unsnappedCorner, previewBrush);
        break;
    default:
        break;
    }
}

// Moves the loose end of the polygon, which is its last point, and leaves the earlier points
// alone. Does nothing until startShape has set the first point.
void Document::followPolygon(QPoint corner, Qt::KeyboardModifiers modifiers)
{
    if (polygonPoints.isEmpty())
        return;
    QPointF end = gridSnap ? QPointF(snapped(corner)) : QPointF(corner);
    // The angle is measured from the last press. It is applied after the grid, so with both in use
    // the end may lie off the grid.
    if (modifiers == Qt::ShiftModifier)
        end = constrainedAngle(QLineF(pressPos, end)).p2();
    QPolygon points = previewPolygon->polygon().toPolygon();
    // After the first click there is no loose end yet, so one is added; later moves replace it.
    // Without this the first point itself would wander with the mouse.
    if (points.size() == 1)
        points.append(rounded(end));
    else if (points.size() > 1)
        points.last() = rounded(end);
    polygonPoints = QVector<QPoint>(points.begin(), points.end());
    previewPolygon->setPolygon(QPolygonF(points));
    update();
}

// Turns the gesture into commands: a moved text, moved selected items or a finished shape. Presses
// that began off the slide or went to the pointer end here without touching a tool.
void Document::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (pressOutsideSlide) {
        pressOutsideSlide = false;
        return;
    }
    if (window && window->localPointerOn() && (pointerMode == 0 || pointerMode == 1))
        return;
    const bool right = event->button() == Qt::RightButton;
    // With one text selected, the release can only mean a move, so finishShape is not called and
    // no new text box opens.
    if (activeTool == Item::TextItem && selectedItems().size() == 1) {
        Item* item = toItem(itemAt(event->scenePos(), QTransform()));
        if (item && item->itemType() == Item::TextItem && item->savedPos().canConvert<QPointF>()) {
            const QPointF saved = item->savedPos().toPointF();
            if (moved(saved, item->pos()))
                new MoveShapeCommand(this, item, saved, item->pos(), true);
        }
    } else if (doubleClicked || right || activeTool == Item::SelectTool) {
        if (right && activeTool == Item::HighLighterItem) {
            // Escape during the drag drops the shape; resetAfterRelease clears the flag for the
            // next one.
            if (!escapePressed)
                finishShape();
        } else if (activeTool == Item::SelectTool) {
            if (!rotating && !doubleClicked)
                moveCommandsForSelection();
        }
    } else if (!escapePressed) {
        finishShape();
    }
    // Must come last, because finishShape reads the previews and flags that this call empties.
    resetAfterRelease(event);
}

void Document::moveCommandsForSelection()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    for (QGraphicsItem* graphics : selected) {
        Item* item = toItem(graphics);
        if (!item)
            continue;
        const QVariant saved = item->savedPos();
        const QPointF from = saved.canConvert<QPointF>() ? saved.toPointF() : QPointF(0, 0);
        // Each item that moved gets its own command, measured from the position saved at the
        // press. Items that stayed in place get none.
        if (moved(from, item->pos()))
            new MoveShapeCommand(this, item, from, item->pos(), true);
    }
    setItemHandles();
}

void Document::resetAfterRelease(QGraphicsSceneMouseEvent* event)
{
    doubleClicked = false;
    // An unfinished freehand polygon has to outlive the release, since its next point comes with
    // another press.
    if (activeTool != Item::FreehandPolygonTool)
        previewPolygon->setPolygon(QPolygonF());
    previewBrush->setPath(QPainterPath());
    strokePath = QPainterPath();
    previewEllipse->setRect(QRectF());
    previewArrow->setLine(QLineF());
    mouseDown = false;
    rightButtonDrawing = false;
    escapePressed = false;
    strokePathEmpty = true;
    if (event->button() != Qt::RightButton)
        QGraphicsScene::mouseReleaseEvent(event);
    if (window)
        window->requestQmlViewUpdate();
}

void Document::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (window && window->localPointerOn() && pointerMode == 1) {
        if (m_host)
            m_host->setPointerMode(0);
        update();
        return;
    }
    // Set before the base class passes the event on, and cleared on release. Meanwhile it keeps
    // the release from making a shape or a move command.
    doubleClicked = true;
    if (viewAllowsEditing()) {
        if (activeTool == Item::FreehandPolygonTool) {
            // Set before the commit, which copies the flag to the new shape. The click that began
            // the double click has already added a point; the commit drops that one as the loose
            // end.
            previewPolygon->setClosed(true);
            finishPolygonInProgress();
        }
        QGraphicsScene::mouseDoubleClickEvent(event);
        hideItemHandles();
        removePointHandles();
    } else {
        QGraphicsScene::mouseDoubleClickEvent(event);
        hideItemHandles();
        removePointHandles();
        clearSelection();
    }
}

} // namespace KX
