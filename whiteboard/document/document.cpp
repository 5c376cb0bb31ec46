#include "whiteboard/document/document.h"

#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/itemhandle.h"
#include "whiteboard/document/slidetexteditor.h"
#include "whiteboard/document/slideworkbook.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include "core/services/logwindow.h"

#include <QDialog>
#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QNetworkDiskCache>
#include <QPainter>
#include <QStandardPaths>

namespace KX {

namespace {
constexpr qreal kPreviewZ = 9999;
constexpr qreal kZStep = 0.1;
constexpr qreal kFrameWidth = 4.0;
constexpr qreal kFrameInset = 2.0;
const char kLinkedImageFolder[] = "/pz5/storage/wb";
} // namespace

Document::Document(WhiteboardHost* window, SlideWorkbook* workbook, int slideId)
    : GraphicsScene(window, workbook, slideId, QRectF(0, 0, 0, 0)), m_host(window ? window->documentHost() : nullptr)
{
    previewBrush = new Brush(-1, Item::OutlineStyle, nullptr, QPainterPath());
    previewEllipse = new Ellipse(-1, Item::OutlineStyle, nullptr, QRectF());
    rotateHandle = new ItemHandle(this, ItemHandle::Rotation, ItemHandle::Round);
    const int kinds[kResizeHandles] = {ItemHandle::BottomRight, ItemHandle::BottomLeft, ItemHandle::TopLeft, ItemHandle::TopRight,
                                       ItemHandle::Top,         ItemHandle::Right,      ItemHandle::Bottom,  ItemHandle::Left};
    for (int i = 0; i < kResizeHandles; ++i)
        resizeHandles[i] = new ItemHandle(this, kinds[i], ItemHandle::Square);
    pointerTimer.setSingleShot(true);
    textTimer.setSingleShot(true);
    connect(getUndoStack()->stack(), &QUndoStack::indexChanged, this, &Document::undoStackIndexChanged);
    connect(&textTimer, &QTimer::timeout, this, &Document::textTimerTimeout);
    connect(&pointerTimer, &QTimer::timeout, this, &Document::pointerTimerTimeout);
    if (m_host)
        textEditor = m_host->createTextEditor(this);
    if (textEditor) {
        m_editorDialog = textEditor->dialog();
        if (m_editorDialog)
            connect(m_editorDialog.data(), &QDialog::finished, this, &Document::textEditClosed);
    }
    previewPolygon = new Polygon(-1, Item::OutlineStyle, nullptr, QPolygonF());
    previewPolygon->setZValue(kPreviewZ);
    previewPolygon->setBrush(Qt::NoBrush);
    previewHighlighter = new HighLighter(-1, Item::OutlineStyle, nullptr, QPainterPath());
    previewHighlighter->setZValue(kPreviewZ);
    previewBrush->setZValue(kPreviewZ);
    previewBrush->setBrush(Qt::NoBrush);
    previewEllipse->setZValue(kPreviewZ);
    previewEllipse->setBrush(Qt::NoBrush);
    previewPolygon->setItemStyle(Item::OutlineStyle);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(pal);
    previewArrow = new ArrowLine(-1, Item::ArrowStyle, nullptr);

    connectHandle(rotateHandle);
    for (ItemHandle* handle : resizeHandles)
        connectHandle(handle);
    rotateHandle->setPen(QPen(Qt::black));
    rotateHandle->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    for (ItemHandle* handle : resizeHandles) {
        handle->setPen(QPen(Qt::black));
        handle->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    }
    hideItemHandles();

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1String(kLinkedImageFolder);
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")) && window)
        window->logMessage(QStringLiteral("WB: Could not create dir: %1").arg(dir.absolutePath()));
    auto* cache = new QNetworkDiskCache(this);
    cache->setCacheDirectory(dir.absolutePath());
    networkManager.setCache(cache);
    connect(&networkManager, &QNetworkAccessManager::finished, this, &Document::SlotNAMFinished);
    connect(&networkManager, &QNetworkAccessManager::sslErrors, this, &Document::handleSslErrors);
    connect(&networkManager, &QNetworkAccessManager::authenticationRequired, this, &Document::authenticationRequired);
}

Document::~Document()
{
    pointerTimer.stop();
    textTimer.stop();
    // The editor is a child of the host widget too; whichever goes first takes it along.
    if (m_editorDialog) {
        m_editorDialog->disconnect(this);
        delete textEditor;
    }
    textEditor = nullptr;
    removePointHandles();
    networkManager.disconnect(this);
    getUndoStack()->clear();
    // Previews live outside the scene except while a shape is dragged; the scene deletes what it holds.
    for (Item* preview : std::initializer_list<Item*>{previewPolygon, previewBrush, previewEllipse, previewArrow, previewHighlighter}) {
        if (!preview->graphicsItem()->scene())
            delete preview;
    }
}

QGraphicsView* Document::view() const { return firstView(); }

void Document::addShape(Item* item)
{
    if (!item)
        return;
    hideItemHandles();
    item->addToScene(this);
    noteItemId(item->itemId);
    if (item->itemType() == Item::ImageItem) {
        auto* image = static_cast<Image*>(item);
        const QPixmap picture = decodeCachedImage(image->imageId(), image);
        if (!picture.isNull())
            image->setImageData(picture);
    }
}

void Document::setShapeOpacity(Item* item, double value)
{
    if (!item)
        return;
    opacity = value;
    item->setOpacity(value);
}

void Document::addItemHandles()
{
    hideItemHandles();
    // Handles of one z value stack in the order they join the scene: the corners, then the bottom,
    // left, top and right edges.
    const int order[kResizeHandles] = {ItemHandle::BottomRight, ItemHandle::BottomLeft, ItemHandle::TopLeft, ItemHandle::TopRight,
                                       ItemHandle::Bottom,      ItemHandle::Left,       ItemHandle::Top,     ItemHandle::Right};
    QList<ItemHandle*> handles{rotateHandle};
    for (int kind : order) {
        for (ItemHandle* handle : resizeHandles)
            if (handle->handleType() == kind)
                handles.append(handle);
    }
    for (ItemHandle* handle : qAsConst(handles)) {
        if (handle->scene() == this)
            removeItem(handle);
        addItem(handle);
    }
}

void Document::removePointHandles()
{
    qDeleteAll(pointHandles);
    pointHandles.clear();
}

void Document::hideItemHandles()
{
    rotateHandle->setRect(QRectF(0, 0, 0, 0));
    // Without it the hidden handle would still draw its line from the slide's corner to the last item.
    rotateHandle->setAnchorPoint(0, 0);
    for (ItemHandle* handle : resizeHandles)
        handle->setRect(QRectF(0, 0, 0, 0));
}

void Document::selectAll()
{
    if (previewPolygon->scene())
        return;
    GraphicsScene::selectAll();
}

Item* Document::toItem(QGraphicsItem* graphics) const
{
    Item* item = GraphicsScene::toItem(graphics);
    for (Item* preview : std::initializer_list<Item*>{previewPolygon, previewBrush, previewEllipse, previewArrow, previewHighlighter})
        if (item == preview)
            return nullptr;
    return item;
}

void Document::setPointerMode(int mode, bool)
{
    if (mode == pointerMode)
        return;
    pointerMode = mode;
    update();
}

void Document::setRubberBandSelection(bool on)
{
    finishPolygonInProgress();
    update();
    QGraphicsView* v = view();
    if (!v)
        return;
    if (on) {
        v->setDragMode(QGraphicsView::RubberBandDrag);
    } else {
        v->setDragMode(QGraphicsView::NoDrag);
        clearSelection();
    }
}

void Document::hideMiniToolbars()
{
    // An edit whose editor goes away is given up, as if the editor had been cancelled: a hidden
    // editor could not be closed any more, and a new text would be left without an owner.
    if (editingText)
        textEditClosed(0);
    else if (m_editorDialog)
        m_editorDialog->setVisible(false);
    if (window)
        window->hideUrlToolbar();
}

void Document::showUrlToolbarFor(Text* item)
{
    m_urlToolbarItem = item;
    GraphicsScene::showUrlToolbarFor(item);
}

void Document::undoStackIndexChanged(int index)
{
    if (window && window->isLoading())
        return;
    if (index == savedUndoIndex || savedUndoIndex == -1)
        return;
    if (workbook)
        workbook->setModified(true);
}

void Document::slotCurrentToolChanged(Item::EItem tool, Item::EItemStyle style)
{
    if (!window)
        return;
    // Every open slide hears the pick and takes the tool; the dialogs and the panels follow it once,
    // for the current slide.
    const bool current = window->isCurrentSlide(this);
    if (current && window->localPointerOn())
        window->stopLocalPointer();
    const int previousTool = activeTool;
    const int previousFill = currentBrushStyle;
    const bool oneShot = tool == Item::ScreenCaptureTool || tool == Item::ImageItem || tool == Item::ImageUrlTool;
    if (!oneShot) {
        activeTool = tool;
        activeToolStyle = style;
        setRubberBandSelection(tool == Item::SelectTool);
        if (tool != Item::FreehandPolygonTool)
            finishPolygonInProgress();
    }
    clearSelection();
    if (!current)
        return;
    if (tool == Item::ScreenCaptureTool)
        window->captureScreen();
    else if (tool == Item::ImageItem)
        window->addImage();
    else if (tool == Item::ImageUrlTool)
        window->backgroundFromUrl(false);
    window->setPropertiesFromItemType(tool, previousTool, style, previousFill);
    window->setPropertiesFromItemStyle(style);
    window->requestQmlViewUpdate();
}

void Document::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (activeTool == Item::TextItem && (textBoxRect.width() != 0 || textBoxRect.height() != 0)) {
        painter->setOpacity(1.0);
        painter->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(textBoxRect);
    }
    if (window && !window->isPresentationPaused() && window->isPresenter() && !window->isTakingSnapshot()) {
        painter->setOpacity(1.0);
        painter->setPen(QPen(QBrush(Qt::red, Qt::SolidPattern), kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        const QRectF area = sceneRect();
        painter->drawRect(QRectF(area.x() + kFrameInset, area.y() + kFrameInset, area.width() - 2 * kFrameInset,
                                 area.height() - 2 * kFrameInset));
    }
    if (pointerMode == 1 && !(livePointerPos.x() == 0 && livePointerPos.y() == 0))
        painter->drawImage(QRectF(livePointerPos, QSizeF(kPointerSide, kPointerSide)), pointerImage);
    GraphicsScene::drawForeground(painter, rect);
}

void Document::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data && (data->hasHtml() || data->hasText() || data->hasImage() || data->hasUrls()))
        event->acceptProposedAction();
}

void Document::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    dragEnterEvent(event);
}

template <typename T>
T* Document::placed(T* item)
{
    item->setZValue(nextZValue);
    nextZValue += kZStep;
    return item;
}

Image* Document::createImage(const QPixmap& pixmap, double opacity, int imageId)
{
    auto* item = new Image(nextItemId(), pixmap, imageId, nullptr);
    item->setOpacity(opacity);
    return placed(item);
}

Brush* Document::createBrush(const QPainterPath& path, const QBrush& brush, const QPen& pen, double opacity)
{
    auto* item = new Brush(nextItemId(), activeToolStyle, nullptr, path);
    item->setBrush(brush);
    item->setPen(pen);
    item->setOpacity(opacity);
    item->setItemStyle(activeToolStyle);
    return placed(item);
}

Polygon* Document::createPolygon(const QPolygonF& points, const QBrush& brush, const QPen& pen, double opacity)
{
    auto* item = new Polygon(nextItemId(), activeToolStyle, nullptr, points);
    item->setPen(pen);
    item->setBrush(brush);
    item->setOpacity(opacity);
    item->setItemStyle(activeToolStyle);
    return placed(item);
}

HighLighter* Document::createHighlighter(const QPainterPath& path, const QPen& pen, double opacity)
{
    auto* item = new HighLighter(nextItemId(), activeToolStyle, nullptr, path);
    item->setPen(pen);
    item->setOpacity(opacity);
    return placed(item);
}

ArrowLine* Document::createArrowLine(const QLineF& line, const QPen& pen, double opacity)
{
    auto* item = new ArrowLine(nextItemId(), Item::ArrowStyle, nullptr);
    item->QAbstractGraphicsShapeItem::setPen(pen);
    item->setOpacity(opacity);
    placed(item);
    item->setLine(line);
    return item;
}

Line* Document::createLine(const QLineF& line, const QPen& pen, double opacity)
{
    auto* item = new Line(nextItemId(), Item::LineStyle, nullptr, line);
    item->QAbstractGraphicsShapeItem::setPen(pen);
    item->setOpacity(opacity);
    return placed(item);
}

Text* Document::createText(const QString& html, double opacity)
{
    auto* item = new Text(nextItemId(), html, nullptr);
    item->setOpacity(opacity);
    item->setSlide(this);
    return placed(item);
}

Ellipse* Document::createEllipse(const QRectF& rect, const QBrush& brush, const QPen& pen, double opacity)
{
    auto* item = new Ellipse(nextItemId(), activeToolStyle, nullptr, rect);
    item->setBrush(brush);
    item->setPen(pen);
    item->setOpacity(opacity);
    item->setItemStyle(activeToolStyle);
    return placed(item);
}

} // namespace KX
