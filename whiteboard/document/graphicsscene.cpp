/*
 * Carries out the changes undo commands make to a slide, and answers what its items, views and
 * window ask of it. Each operation on an item accepts null and checks the type before casting;
 * those that move or reshape an item then call the handle hooks, which are empty here and left to
 * subclasses. Lookups by id walk the scene's own item list, so they find nothing that is off the
 * slide. Window and workbook may both be null, and the calls then fall back to defaults or do
 * nothing. Decoded pictures are limited by a budget that also counts items held only by the undo
 * stack.
 */
#include "whiteboard/document/graphicsscene.h"
#include "core/desktop/pictures.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/graphicsview.h"
#include "whiteboard/document/slideworkbook.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QBuffer>
#include <QGraphicsView>
#include <QPainter>
#include <QSet>

#include <cmath>

namespace KX {

namespace {
// The longest side of a thumbnail in pixels; the two values below are the smallest extent
// contentsRect reports, also for an empty slide.
constexpr int kThumbnailSide = 64;
constexpr int kEmptyContentsWidth = 24;
constexpr int kEmptyContentsHeight = 16;

QImage pointerPicture()
{
    return KX::PicturePixmap(QStringLiteral("pointer-up-left.png")).toImage();
}
} // namespace

// The undo stack has no Qt parent, so the destructor has to delete it. Window and workbook are
// only referred to and are not deleted here.
GraphicsScene::GraphicsScene(WhiteboardHost* window, SlideWorkbook* workbook, int slideId, const QRectF& sceneRect)
    : QGraphicsScene(sceneRect, nullptr), window(window), workbook(workbook), slideId(slideId),
      currentPen(QBrush(Qt::black, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
      pointerImage(pointerPicture()), m_undoStack(new UndoStack)
{
    // Connected after the base constructor has set the first rectangle, so the slot hears only of
    // later changes.
    connect(this, &QGraphicsScene::sceneRectChanged, this, &GraphicsScene::sceneRectChanged);
    m_undoStack->setScene(this);
}

GraphicsScene::~GraphicsScene()
{
    // The commands go first: add commands delete their items, each once, or hand them over.
    delete m_undoStack;
    // pictureBytesInUse tests this pointer, so a count made from here on skips the deleted stack.
    m_undoStack = nullptr;
    for (Item* item : m_adopted)
        delete item;
    m_adopted.clear();
}

int GraphicsScene::nextItemId()
{
    // The counter holds the last id used: it starts at -1, so the first item gets 0.
    return ++lastItemId;
}

const ItemState* GraphicsScene::committedState(const Item* item) const
{
    const auto it = m_committed.constFind(item);
    // An entry of a deleted item whose address a new item took carries another id.
    return (it != m_committed.constEnd() && it->itemId == item->itemId) ? &it->state : nullptr;
}

void GraphicsScene::commitState(Item* item)
{
    // Replaces the item's earlier entry. Inserting may move the hash's entries, so a pointer from
    // committedState must not be kept across this call.
    if (item)
        m_committed.insert(item, Committed{item->itemId, ItemState::of(item)});
}

void GraphicsScene::noteItemId(int itemId)
{
    // Noting id 7 moves a lower counter to 8, and the next new item then gets 9. Ids outside the
    // range leave the counter as it is.
    if (itemId >= 0 && itemId <= kMaxItemId)
        lastItemId = qMax(lastItemId, itemId + 1);
}

int GraphicsScene::workbookId() const
{
    return workbook ? workbook->workbookId() : -1;
}

int GraphicsScene::snapToGrid(int v, int step)
{
    // Rounds to the nearest grid line for the usual step of 10 and values from 0 up: 17 has
    // remainder 7, becomes 22 and gives 20, while 14 stays and gives 10. The step must not be 0.
    if (v % step >= step / 2)
        v += 5;
    return step * (v / step);
}

void GraphicsScene::setCurrentBrush(const QBrush& brush, int style)
{
    currentBrush = brush;
    currentBrushStyle = style;
}

QSize GraphicsScene::defaultCanvasSize() const
{
    return window ? window->defaultCanvasSize() : QSize();
}

void GraphicsScene::setDefaultCanvasSize(const QSize& size)
{
    if (window)
        window->setDefaultCanvasSize(size);
}

QPixmap GraphicsScene::renderToPixmap(int maxSide)
{
    // The picture is only as large as asked: a slide rectangle from a peer or a file may be huge.
    const QRectF area = sceneRect();
    // At least one unit each way, so an empty slide rectangle still gives a picture. Slides are
    // only ever shrunk: 1600 x 900 with a limit of 64 becomes 64 x 36, while 40 x 30 stays as it
    // is.
    QSizeF size = area.size().expandedTo(QSizeF(1, 1));
    if (maxSide > 0 && (size.width() > maxSide || size.height() > maxSide))
        size.scale(maxSide, maxSide, Qt::KeepAspectRatio);
    // A very flat slide can shrink to less than one pixel: 16000 x 8 at 64 gives a height of
    // 0.032, which is raised to 1 because a pixmap without height cannot be painted on.
    QPixmap pixmap(qMax(1, int(size.width())), qMax(1, int(size.height())));
    // A new pixmap has undefined contents, so it must be filled before anything is drawn.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    render(&painter, QRectF(pixmap.rect()), area, Qt::KeepAspectRatio);
    return pixmap;
}

QByteArray GraphicsScene::getThumbnailArray()
{
    const QPixmap thumbnail = renderToPixmap(kThumbnailSide);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "PNG");
    return bytes;
}

QRectF GraphicsScene::contentsRect() const
{
    // The result starts at the origin and only grows to the right and down, so items at negative
    // positions do not widen it.
    double width = kEmptyContentsWidth, height = kEmptyContentsHeight;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* graphics : all) {
        const QRectF b = graphics->boundingRect();
        // The last pixel column covered: a bounding rectangle with x -1 and width 102 at position
        // 50 gives -1 + 102 - 1 + 50 = 150. Bounding rectangles are in the item's own coordinates,
        // so rotation is not taken into account.
        const double right = std::round(b.x()) + std::round(b.width()) - 1 + graphics->pos().x();
        const double bottom = std::round(b.y()) + std::round(b.height()) - 1 + graphics->pos().y();
        width = qMax(width, right);
        height = qMax(height, bottom);
    }
    return QRectF(0, 0, width, height);
}

int GraphicsScene::itemIndex(int itemId)
{
    // The index is a place in the scene's stacking order, topmost first. It holds only until items
    // are added, removed or restacked, so it must not be stored.
    const QList<QGraphicsItem*> all = items();
    for (int i = 0; i < all.size(); ++i) {
        Item* item = toItem(all.at(i));
        if (item && item->itemId == itemId)
            return i;
    }
    return -1;
}

Item* GraphicsScene::itemById(int itemId)
{
    // Both calls list the scene in the same order with no change in between, so the index fits the
    // second list.
    const int index = itemIndex(itemId);
    const QList<QGraphicsItem*> all = items();
    return (index < 0 || index >= all.size()) ? nullptr : toItem(all.at(index));
}

QGraphicsView* GraphicsScene::firstView() const
{
    const QList<QGraphicsView*> all = views();
    return all.size() == 1 ? all.first() : nullptr;
}

void GraphicsScene::applySlideInfo(int workbookId)
{
    // Null unless the slide has exactly one view; position and name are then not passed on, but
    // the rest still applies.
    auto* view = qobject_cast<GraphicsView*>(firstView());
    const int position = slideInfo.value(QStringLiteral("position")).toInt();
    if (view)
        view->position = position;
    const QString name = slideInfo.value(QStringLiteral("name")).toString();
    const QRectF rect = slideInfo.value(QStringLiteral("slideRect")).toRectF();
    // A missing rectangle reads as 0 x 0 and keeps the present background; one side other than 0
    // is enough to apply it.
    if (rect.width() != 0 || rect.height() != 0)
        setBackgroundRect(rect);
    if (view)
        view->name = name;
    // The rename is made only if the caller's workbook id is that of this slide's workbook, and
    // never to an empty name.
    if (workbook && !name.isEmpty() && workbook->workbookId() == workbookId)
        workbook->renameSlide(slideId, name, true);
    const int undoIndex = slideInfo.value(QStringLiteral("undoIndex")).toInt();
    // A missing value reads as 0, so only an explicit negative one leaves the index alone.
    if (undoIndex >= 0) {
        m_undoStack->setIndex(undoIndex);
        savedUndoIndex = undoIndex;
    }
    m_undoStack->setHiddenIndex(slideInfo.value(QStringLiteral("undoIndexLimit"), -1).toInt());
}

void GraphicsScene::addShape(Item* item)
{
    if (item)
        item->addToScene(this);
}

void GraphicsScene::removeShape(Item* item)
{
    if (item)
        item->removeFromScene(this);
    // Handles may still surround the item just taken off, so they are hidden even when the item
    // was null.
    hideItemHandles();
    update();
}

void GraphicsScene::setShapeRect(Item* item, const QRectF& rect)
{
    if (item)
        item->setRect(rect);
}

void GraphicsScene::setShapeText(Item* item, const QString& html)
{
    if (item && item->itemType() == Item::TextItem)
        static_cast<Text*>(item)->scaleFontSizes(html);
}

void GraphicsScene::setShapePen(Item* item, const QPen& pen)
{
    if (!item)
        return;
    item->setPen(pen);
    // Refreshes the handles after the change; subclasses that show handles override this hook.
    setItemHandles();
}

void GraphicsScene::setShapeBrush(Item* item, const QBrush& brush)
{
    if (item)
        item->setBrush(brush);
}

void GraphicsScene::setShapeOpacity(Item* item, double opacity)
{
    if (item)
        item->setOpacity(opacity);
}

void GraphicsScene::setShapePolygon(Item* item, const QPolygonF& points)
{
    if (!item || item->itemType() != Item::PolygonItem)
        return;
    static_cast<Polygon*>(item)->setPolygon(points);
    setItemHandles();
}

void GraphicsScene::setShapeLine(Item* item, const QLineF& line)
{
    if (item && item->itemType() == Item::LineItem)
        static_cast<Line*>(item)->setLine(line);
    else if (item && item->itemType() == Item::ArrowLineItem)
        static_cast<ArrowLine*>(item)->setLine(line);
    setItemHandles();
}

void GraphicsScene::setShapeRotateAngle(Item* item, double angle, const QPointF& pos)
{
    if (item) {
        // Angle and position are set together because the rotate command records both, so one undo
        // step brings both back.
        item->setRotation(angle);
        item->setPos(pos);
    }
    setItemHandles();
    update();
}

void GraphicsScene::setShapeZOrder(Item* item, double z)
{
    if (item)
        item->setZValue(z);
}

void GraphicsScene::moveShape(Item* item, const QPointF& pos)
{
    if (!item)
        return;
    item->setPos(pos);
    setItemHandles();
}

void GraphicsScene::setShapeStyle(Item* item, int style)
{
    if (item)
        item->setItemStyle(style);
}

void GraphicsScene::setShapeClosed(Item* item, bool closed)
{
    if (!item || item->itemType() != Item::PolygonItem)
        return;
    static_cast<Polygon*>(item)->setClosed(closed);
    item->graphicsItem()->update();
}

void GraphicsScene::mirrorShapeHorizontal(Item* item)
{
    if (item)
        item->mirrorHorizontal();
}

void GraphicsScene::mirrorShapeVertical(Item* item)
{
    if (item)
        item->mirrorVertical();
}

void GraphicsScene::selectAll()
{
    const QList<QGraphicsItem*> all = items();
    // Qt ignores this for items that are not flagged selectable, so they need no test here.
    for (QGraphicsItem* graphics : all)
        graphics->setSelected(true);
}

Item* GraphicsScene::toItem(QGraphicsItem* graphics) const
{
    return graphics ? Item::fromGraphicsItem(graphics) : nullptr;
}

void GraphicsScene::itemDebugLog(const QString& line)
{
    if (window)
        window->debugLogMessage(line);
}

// Without a window, items get a scale of 1, the default font, no rewrite rules and no duplication
// in progress.
double GraphicsScene::uiScale() const { return window ? window->uiScale() : 1.0; }
QFont GraphicsScene::currentTextFont() const { return window ? window->currentTextFont() : QFont(); }
QString GraphicsScene::linkRewriteRules() const { return window ? window->linkRewriteRules() : QString(); }
bool GraphicsScene::isDuplicatingSlide() const { return window && window->isDuplicatingSlide(); }

bool GraphicsScene::viewAllowsEditing() const
{
    auto* view = qobject_cast<GraphicsView*>(firstView());
    // With no view or several, firstView gives null and editing counts as not allowed.
    return view && view->editable;
}

bool GraphicsScene::mayEditLinks() const
{
    // A viewer's slide shows the presenter's: a change made here would be this user's alone.
    return viewAllowsEditing() && !(workbook && workbook->isViewer());
}

void GraphicsScene::showUrlToolbarFor(Text* item)
{
    if (window)
        window->showUrlToolbar(item, window->isPresenter(), mayEditLinks());
}

void GraphicsScene::openUrl(const QString& url, bool forEveryone)
{
    if (window)
        window->openUrlForEveryone(url, forEveryone);
}

void GraphicsScene::editText(Text*) {}

void GraphicsScene::editUrlLink(Text* item)
{
    if (window && mayEditLinks())
        window->editUrlLink(item);
}

void GraphicsScene::applyDragModeForTool(int tool)
{
    QGraphicsView* view = firstView();
    // Leaving the select tool also drops the selection. With no view or several, drag mode and
    // selection stay as they are, but the window is still asked to update.
    if (view) {
        if (tool == Item::SelectTool) {
            view->setDragMode(QGraphicsView::RubberBandDrag);
        } else {
            view->setDragMode(QGraphicsView::NoDrag);
            clearSelection();
        }
    }
    if (window)
        window->requestQmlViewUpdate();
}

void GraphicsScene::slotCurrentToolChanged(Item::EItem tool, Item::EItemStyle)
{
    applyDragModeForTool(tool);
}

QPixmap GraphicsScene::decodeCachedImage(int imageId, const Item* replacing)
{
    if (!workbook || imageId < 0)
        return QPixmap();
    // What is being replaced frees its memory, so it is not counted; a null item means the
    // background. With a budget of 100, a background of 30 and items of 50, a new background may
    // take 50, and replacing an item of 20 leaves 40.
    const qint64 left = pictureBudget - pictureBytesInUse(replacing, !replacing);
    return BoundedImage::decodeForSlide(workbook->cachedImageBytes(imageId), nullptr, left);
}

qint64 GraphicsScene::pictureBytesLeft(const Item* replacing)
{
    // Unlike decodeCachedImage, this counts the background even when the item is null, and never
    // returns less than 0.
    return qMax<qint64>(0, pictureBudget - pictureBytesInUse(replacing, false));
}

qint64 GraphicsScene::pictureBytesInUse(const Item* except, bool exceptBackground) const
{
    qint64 total = exceptBackground ? 0 : BoundedImage::bytesOf(backgroundPixmap);
    // Starting with the excluded item makes it count as already seen. The set also keeps an item
    // from being added twice when it is on the slide and several commands refer to it.
    QSet<const Item*> counted{except};
    auto count = [&](const Item* item) {
        if (item && !counted.contains(item)) {
            counted.insert(item);
            total += item->pictureBytes();
        }
    };
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* graphics : all)
        count(toItem(graphics));
    if (m_undoStack) {
        // Only items still alive: a command may outlive the item another command deleted, as
        // commands a peer sent out of order can.
        for (int i = 0; i < m_undoStack->count(); ++i)
            if (const auto* command = dynamic_cast<const AbstractCommand*>(m_undoStack->command(i)))
                if (m_committed.contains(command->item()))
                    count(command->item());
    }
    for (const Item* item : m_adopted)
        count(item);
    return total;
}

} // namespace KX
