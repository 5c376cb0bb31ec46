// The walks over a workbook's slides: saving, pictures, sizes and thumbnails.
#include "whiteboard/panels/workbook.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/documentview.h"
#include "whiteboard/document/graphicsview.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/image.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbookhost.h"

#include <QMap>

namespace KX {

namespace {

// Must equal the id add-shape commands report from commandId(), because historyImages() picks them
// by it.
constexpr int kAddShapeCommandId = 1;
// Negative on both axes, so a reset pointer lies off any slide whose rect starts at the origin.
constexpr QPointF kPointerOutside(-50, -50);

// The picture items of a slide's whole history, also those of undone adds.
QList<Image*> historyImages(GraphicsScene* scene)
{
    QList<Image*> images;
    // The walk runs to count(), not to the current undo index, which is what brings in the adds
    // that were undone and could be redone. Other commands on the stack, and adds of items that
    // are not pictures, are skipped by the two casts and the id test.
    UndoStack* stack = scene->getUndoStack();
    for (int i = 0; i < stack->count(); ++i) {
        const auto* command = dynamic_cast<const AbstractCommand*>(stack->command(i));
        if (!command || command->commandId() != kAddShapeCommandId)
            continue;
        if (auto* image = dynamic_cast<Image*>(command->item()))
            images.append(image);
    }
    return images;
}

} // namespace

// Reads nothing: it sets the saved mark of each slide to zero, after which hasContent() is false
// until a mark is set again, as saveSlideImage() does.
void Workbook::readSlidesInfo()
{
    for (QWidget* view : m_slides) {
        if (auto* graphicsView = qobject_cast<GraphicsView*>(view); graphicsView && graphicsView->graphicsScene())
            graphicsView->graphicsScene()->savedUndoIndex = 0;
    }
}

// Goes by the saved mark alone, not by what is on the undo stack now. A slide with 5 commands and
// a mark of 0 does not count; once saveSlideImage() has run with modifiedAfter false its mark is 5
// and it does.
bool Workbook::hasContent() const
{
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        if (graphicsView && graphicsView->graphicsScene() && graphicsView->graphicsScene()->savedUndoIndex > 0)
            return true;
    }
    return false;
}

void Workbook::setSlidesAnnounced(bool announced)
{
    for (QWidget* view : m_slides) {
        if (auto* graphicsView = qobject_cast<GraphicsView*>(view); graphicsView && graphicsView->graphicsScene())
            graphicsView->graphicsScene()->slideSent = announced;
    }
}

void Workbook::clearSelections()
{
    // Walks by tab index instead of over m_slides, since sceneAt(i) and widget(i) have to mean the
    // same slide.
    for (int i = 0; i < count(); ++i) {
        GraphicsScene* slide = sceneAt(i);
        if (!slide)
            continue;
        slide->clearSelection();
        slide->hideItemHandles();
        // Repaints the view so that handles drawn earlier do not stay visible.
        widget(i)->update();
    }
}

void Workbook::hideEditors()
{
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        // Only a Document has mini toolbars. Other scenes fail the cast and are passed over, as is
        // a view without a scene, because qobject_cast returns null for null.
        if (auto* slide = graphicsView ? qobject_cast<Document*>(graphicsView->graphicsScene()) : nullptr)
            slide->hideMiniToolbars();
    }
}

void Workbook::applyTextDefaults()
{
    // Slides take the window's text font when they create a text; nothing is kept per slide.
}

void Workbook::resetPointerPositions()
{
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        if (auto* slide = graphicsView ? qobject_cast<Document*>(graphicsView->graphicsScene()) : nullptr)
            slide->livePointerPos = kPointerOutside;
    }
}

QList<QPixmap> Workbook::slideThumbnails() const
{
    // QMap iterates in key order, so the thumbnails come out by position and not in the order of
    // m_slides. Positions must be distinct: a second view with the same one replaces the first.
    QMap<int, GraphicsView*> byPosition;
    for (QWidget* view : m_slides) {
        if (auto* graphicsView = qobject_cast<GraphicsView*>(view))
            byPosition.insert(graphicsView->position, graphicsView);
    }
    QList<QPixmap> thumbnails;
    for (GraphicsView* view : byPosition) {
        // A view without a scene adds no entry, so an index in the result equals the slide's
        // position only while positions run from zero without gaps and each view has a scene.
        if (view->graphicsScene())
            thumbnails.append(view->graphicsScene()->renderToPixmap(kMaxThumbnailSide));
    }
    return thumbnails;
}

// Maps picture id to slide id. QMultiMap keeps equal pairs, so a picture added twice to slide 4 is
// listed twice for it. Undone adds count as well, which keeps a picture listed while a redo could
// still bring it back.
QMultiMap<int, int> Workbook::imageSlideMap() const
{
    QMultiMap<int, int> inUse;
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        GraphicsScene* slide = graphicsView ? graphicsView->graphicsScene() : nullptr;
        if (!slide)
            continue;
        // A negative id means the slide has no background picture.
        if (slide->backgroundImageId >= 0)
            inUse.insert(slide->backgroundImageId, slide->slideId);
        for (Image* image : historyImages(slide))
            inUse.insert(image->imageId(), slide->slideId);
    }
    return inUse;
}

// Sends each slide's history to the sink and returns true only if all of them were written. One
// failure does not stop the rest: the user is told, and the walk goes on with the next slide.
bool Workbook::saveSlideImage(SlideMessageSink* sink, bool modifiedAfter, int workbookIdForMessages, bool compressed)
{
    bool allWritten = true;
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        GraphicsScene* slide = graphicsView ? graphicsView->graphicsScene() : nullptr;
        if (!slide)
            continue;
        if (!slide->sendHistory(sink, workbookIdForMessages, compressed)) {
            allWritten = false;
            PanelQuestions::ask(QMessageBox::Warning, tr("Error saving file"),
                                QStringLiteral("E3010005: ") + tr("Failed to save the slide"), QMessageBox::Ok, nullptr);
            continue;
        }
        // The mark is the count of all commands, undone ones included, and moves only when the
        // caller treats the workbook as unmodified afterwards. Slides written before or after a
        // failed one still get theirs.
        if (!modifiedAfter)
            slide->savedUndoIndex = slide->getUndoStack()->count();
    }
    // A slide that was not written keeps the workbook unsaved, whatever the others did.
    if (allWritten)
        m_modified = modifiedAfter;
    return allWritten;
}

// Works in two passes, so the question is asked at most once and before any slide is resized.
// Merging them would leave some slides resized when the user says no.
void Workbook::resizeAllSlides(const QRectF& oldRect, const QRectF& newRect)
{
    bool cut = false;
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        GraphicsScene* slide = graphicsView ? graphicsView->graphicsScene() : nullptr;
        if (!slide)
            continue;
        const QRectF content = slide->contentsRect();
        // Compares sizes only, not where the content lies. Content of 1200 x 500 against a new
        // rect of 1000 x 800 asks, because 1200 is more than 1000.
        cut = cut || content.width() > newRect.width() || content.height() > newRect.height();
    }
    if (cut) {
        const auto answer = PanelQuestions::ask(
            QMessageBox::Warning, tr("Confirm resizing"),
            tr("Some parts of the shapes on the slides will be hidden if the slides are resized.\n"
               "Do you want to resize anyway?"),
            QMessageBox::Yes | QMessageBox::No, m_window ? m_window->dialogParent() : nullptr);
        if (answer != QMessageBox::Yes) {
            // On refusal only the current slide needs its old rect put back; the others have not
            // been touched.
            if (GraphicsScene* current = currentView())
                current->setBackgroundRect(oldRect);
            return;
        }
    }
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        GraphicsScene* slide = graphicsView ? graphicsView->graphicsScene() : nullptr;
        if (!slide)
            continue;
        // The pointer is not kept because the command puts itself on the slide's undo stack. Each
        // slide gets its own command, so undoing on one slide leaves the size of the others alone.
        new SetBackgroundRectCommand(slide, oldRect, newRect, true);
        slide->setBackgroundImage(slide->backgroundImageId);
    }
}

// Returns a null pixmap both when the picture is not cached and when its bytes cannot be decoded.
// The log line tells these apart: it says found:true whenever the cache has the record.
QPixmap Workbook::pixmapFromCache(int imageId)
{
    QPixmap pixmap;
    const bool found = m_imageCache.hasImage(imageId);
    if (found) {
        const WorkbookImage record = m_imageCache.image(imageId);
        pixmap = BoundedImage::decodePixmap(record.data, record.format.toLatin1().constData());
    }
    if (m_window && m_window->slideHost())
        m_window->slideHost()->logMessage(
            QStringLiteral("WB Image looking for imageId in cache - imageId:%1, workbookId:%2, found:%3")
                .arg(imageId)
                .arg(m_id)
                .arg(found ? QStringLiteral("true") : QStringLiteral("false")));
    return pixmap;
}

// Fills in only pictures that are still null, so it can run again each time more picture data
// arrives.
void Workbook::updateImagesFromCacheSlot()
{
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        GraphicsScene* slide = graphicsView ? graphicsView->graphicsScene() : nullptr;
        if (!slide)
            continue;
        // The slide decodes its background itself, within its own picture memory.
        if (slide->backgroundPixmap.isNull() && slide->backgroundImageId >= 0
            && m_imageCache.hasImage(slide->backgroundImageId))
            slide->setBackgroundImage(slide->backgroundImageId);
        // Undone adds are served too, so a redo shows the item with its picture.
        for (Image* image : historyImages(slide)) {
            if (!image->pixmap().isNull())
                continue;
            const QPixmap picture = pixmapFromCache(image->imageId());
            // A failed lookup leaves the item as it is, and the next call tries again.
            if (!picture.isNull())
                image->setImageData(picture);
        }
    }
    if (m_window && m_window->slideHost())
        m_window->slideHost()->requestQmlViewUpdate();
}

void Workbook::sendSlideImages(int slideId)
{
    m_imageCache.sendSlideImages(m_window, slideId);
}

void Workbook::sendRemoveWorkbook()
{
    // The -1 in the slide's place makes the message name the workbook and no single slide.
    if (m_window)
        m_window->sendRemove(m_id, -1);
}

} // namespace KX
