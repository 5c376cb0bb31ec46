/*
 * Filters mouse and key input for a slide by two flags, editable and panning. Pressing Space in an
 * editable view swaps the first for the second, and a key release swaps them back. Mouse presses
 * and releases reach the scene while either flag is set or the local pointer is on, double clicks
 * only while editable.
 */
#include "whiteboard/document/graphicsview.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/text.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace KX {

GraphicsView::GraphicsView(WhiteboardHost* window, SlideWorkbook* workbook, QGraphicsScene* scene, const QString& name)
    : QGraphicsView(scene, nullptr), window(window), workbook(workbook), name(name)
{
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDragMode(QGraphicsView::RubberBandDrag);
    setMouseTracking(true);
    QPalette pal = palette();
    // Gives a disabled view the same base colour as an active one, so disabling it does not gray
    // the slide.
    pal.setBrush(QPalette::Disabled, QPalette::Base, QBrush(pal.color(QPalette::Active, QPalette::Base), Qt::SolidPattern));
    setPalette(pal);
}

GraphicsScene* GraphicsView::graphicsScene() const
{
    return qobject_cast<GraphicsScene*>(scene());
}

bool GraphicsView::localPointerOn() const
{
    return window && window->localPointerOn();
}

void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (panning) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        QGraphicsView::mousePressEvent(event);
    } else if (editable || localPointerOn()) {
        QGraphicsView::mousePressEvent(event);
    } else if (auto* link = dynamic_cast<Text*>(itemAt(event->pos())); link && link->isUrlLink()) {
        // A viewer edits nothing, but a link's bar opens it for this user.
        link->showUrlToolbar();
    }
}

void GraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    // The same conditions as for a press, so that a press passed on to the scene also gets its
    // release.
    if (panning || editable || localPointerOn())
        QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (editable)
        QGraphicsView::mouseDoubleClickEvent(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsView::keyPressEvent(QKeyEvent* event)
{
    // This also swallows the repeated presses of a held Space, since the first one has cleared
    // editable.
    if (!editable)
        return;
    if (event->key() == Qt::Key_Space) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        editable = false;
        panning = true;
    }
    QGraphicsView::keyPressEvent(event);
}

void GraphicsView::keyReleaseEvent(QKeyEvent* event)
{
    // A held key sends auto-repeat releases too; acting on them would end panning while Space is
    // still down.
    if (!event->isAutoRepeat()) {
        GraphicsScene* slide = graphicsScene();
        const int tool = slide ? slide->currentToolForView() : -1;
        setDragMode(tool == Item::SelectTool ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
        if (panning) {
            // Panning starts only from an editable view in keyPressEvent(), so true is the value
            // to restore.
            editable = true;
            panning = false;
        }
    }
    QGraphicsView::keyReleaseEvent(event);
}

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    if (scene())
        setSceneRect(scene()->sceneRect());
    QGraphicsView::resizeEvent(event);
    if (window)
        window->slideViewResized(this);
}

} // namespace KX
