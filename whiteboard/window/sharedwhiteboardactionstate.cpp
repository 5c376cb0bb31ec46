// The actions and the property panel brought into line with the selection and the slide, and the
// window's selection and history commands.
#include "whiteboard/window/sharedwhiteboard.h"

#include "qml/wbcombobox.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

namespace KX {

namespace {


// The cast holds only for a polygon, so the type is tested first. Everything else counts as 3, a
// neutral value that lets updateMultipleSelection compute a count from whatever item comes first.
int pointCount(Item* item)
{
    return item->itemType() == Item::PolygonItem ? static_cast<Polygon*>(item)->polygon().size() : 3;
}

} // namespace

// Brings the shape actions and the property panel into line with the selection. It does nothing
// while the window closes, before its ui is built, or when the slide's view does not allow
// editing, so the actions then keep their last state.
void SharedWhiteBoard::updateShapeActions()
{
    Document* slide = currentDocument();
    if (m_closing || !m_uiBuilt || !slide || !slide->viewAllowsEditing())
        return;
    Ui_WhiteBoardWindow* ui = m_ui.get();
    const QList<Item*> selected = selectedShapes();
    // Counts every selected graphics item, while selected holds the shapes. The two can differ,
    // which is why the list is tested for emptiness even when n is 1.
    const int n = slide->selectedItems().size();
    // The z-order moves and the custom rotation take every selected item, as the other moves do.
    QAction* const perItem[] = {ui->actionRemoveShape,    ui->actionDeselectAll,     ui->actionFlipShape45,
                                ui->actionFlipShape315,   ui->actionRotate90,        ui->actionRotate180,
                                ui->actionRotate270,      ui->actionMirrorShapeHorizontally,
                                ui->actionMirrorShapeVertically, ui->actionCopy, ui->actionCut,
                                ui->actionZOrderBringToFront, ui->actionZOrderSendToBack, ui->actionZOrderBringForward,
                                ui->actionZOrderSendBackward, ui->actionRotateCustom};
    if (n == 0) {
        ui->actionRestoreImageToOriginalSize->setVisible(false);
        ui->actionSetPolygonClosed->setVisible(false);
        for (QAction* a : perItem)
            a->setEnabled(false);
        slide->hideItemHandles();
    } else {
        for (QAction* a : perItem)
            a->setEnabled(true);
        // Both flags stay up while the panel is filled from the selection, so code that checks
        // them can tell these changes from the user's. They are lowered below on every path.
        m_updatingColors = m_styleSync = true;
        if (n == 1) {
            if (!selected.isEmpty())
                updateSingleSelection(selected.first());
        } else {
            // Selection changes arrive one item at a time: what one item enabled goes off again.
            ui->actionSetPolygonClosed->setEnabled(false);
            // Needed because updateSingleSelection makes this action visible, and a growing
            // selection passes through a single item first.
            ui->actionSetPolygonClosed->setVisible(false);
            updateMultipleSelection(selected);
        }
    }
    m_updatingColors = m_styleSync = false;
    slide->setItemHandles();
}

// Copies the item's look into the panel and also into the slide's own opacity, pen and brush. The
// current slide is used unchecked; updateShapeActions has already made sure that there is one.
void SharedWhiteBoard::updateSingleSelection(Item* item)
{
    Ui_WhiteBoardWindow* ui = m_ui.get();
    Document* slide = currentDocument();
    const int type = item->itemType();
    if (type == Item::PolygonItem)
        ui->actionSetPolygonClosed->setChecked(static_cast<Polygon*>(item)->isClosed());
    ui->actionSetPolygonClosed->setVisible(true);
    m_opacityGuard = true;
    // Rounding matters because the product can fall just below the whole number: 0.29 * 100 is
    // slightly less than 29, and a bare cast would show 28.
    m_colorPicker->setOpacityPercent(int(std::round(item->opacity() * 100)));
    slide->opacity = item->opacity();
    m_opacityGuard = false;
    const QPen pen = item->pen();
    // Takes over colour and width only. Line style, cap and join are fixed to solid and round,
    // whatever the item's pen uses.
    const QPen toolPen(QBrush(pen.color(), Qt::SolidPattern), pen.widthF(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const bool highlighter = type == Item::HighLighterItem;
    // The grid is rebuilt only when the kind of item calls for the other one, so moving between
    // two ordinary shapes leaves it alone.
    if (highlighter && !m_colorPicker->isHighlighterGrid())
        m_colorPicker->buildHighlighterGrid();
    else if (!highlighter && m_colorPicker->isHighlighterGrid())
        m_colorPicker->buildDefaultGrid();

    // Shared by the line, brush and closed shape cases. The width box gets the whole-number width
    // while the slide's pen keeps the exact one: a pen of 2.4 shows as 2 but stays 2.4 in
    // currentPen.
    auto showPenAndWidth = [&] {
        m_widthSync = true;
        m_widthBox->setValue(pen.width());
        m_widthSync = false;
        m_colorPicker->setPrimaryColor(pen.color());
        slide->currentPen = toolPen;
        slide->setCurrentBrush(item->brush(), item->itemStyle());
    };
    switch (type) {
    case Item::LineItem:
    case Item::ArrowLineItem:
    case Item::HighLighterItem:
        showPenAndWidth();
        // A highlighter leaves the secondary colour as it was.
        if (!highlighter)
            m_colorPicker->setSecondaryColor(Qt::white, false);
        // The flags stand, in this order, for the width, sides, style, text and image groups of
        // the panel; compare the call at the end of updateMultipleSelection.
        setPropertyFramesVisible(true, false, false, false, false);
        break;
    case Item::BrushItem:
        showPenAndWidth();
        // An outlined stroke has no fill to show, so the swatch says so instead of showing the
        // brush's colour.
        if (item->itemStyle() == Item::OutlineStyle)
            m_colorPicker->showNoFillSwatch();
        else
            m_colorPicker->setSecondaryColor(item->brush().color(), false);
        setPropertyFramesVisible(true, false, true, false, false);
        break;
    case Item::TextItem: {
        m_textSync = true;
        m_colorPicker->setPrimaryColor(pen.color());
        m_colorPicker->showNoFillSwatch();
        // A scratch editor that is never shown; it turns the item's HTML into formats that can be
        // queried.
        QTextEdit editor;
        editor.setHtml(static_cast<Text*>(item)->toHtml());
        editor.selectAll();
        // With everything selected the cursor stands at the end, so the format is that of the last
        // character. A text that ends in bold shows as bold even if it began plain.
        const QTextCharFormat format = editor.textCursor().charFormat();
        QFont font = format.font();
        // A family that the box does not list falls back to Courier New, so that the panel has an
        // entry to show.
        if (m_fontFamilyBox->findText(font.family()) < 0)
            font.setFamily(QStringLiteral("Courier New"));
        showTextFont(font);
        const std::pair<const char*, Qt::Alignment> alignments[] = {{"alignLeftButton", Qt::AlignLeft},
                                                                     {"alignRightButton", Qt::AlignRight},
                                                                     {"alignCenterButton", Qt::AlignCenter},
                                                                     {"alignJustifyButton", Qt::AlignJustify}};
        for (const auto& alignment : alignments)
            if (QAbstractButton* button = fontButton(alignment.first))
                button->setChecked(editor.alignment() == alignment.second);
        m_fontFamilyBox->setCurrentIndex(m_fontFamilyBox->findText(font.family(), Qt::MatchContains));
        // The pen's colour set above remains in place unless the text carries a foreground of its
        // own.
        if (format.foreground().style() != Qt::NoBrush)
            m_colorPicker->setPrimaryColor(format.foreground().color());
        if (format.background().style() == Qt::NoBrush)
            m_colorPicker->showNoFillSwatch();
        else
            m_colorPicker->setSecondaryColor(format.background().color(), false);
        m_textSync = false;
        setPropertyFramesVisible(false, false, false, true, false);
        break;
    }
    case Item::ImageItem: {
        auto* image = static_cast<Image*>(item);
        const QSize picture = image->pixmap().size();
        // The item's rectangle is fractional, so it is rounded before the comparison. A 640 x 480
        // picture in a 640.3 x 479.8 rectangle counts as original size and the action stays off;
        // at 700 x 480 it goes on.
        ui->actionRestoreImageToOriginalSize->setEnabled(picture.width() != qRound(item->rect().width())
                                                         || picture.height() != qRound(item->rect().height()));
        setPropertyFramesVisible(false, false, false, false, true);
        break;
    }
    default:
        // Written whether or not the sides group shows yet: it is about to show this polygon.
        if (type == Item::PolygonItem) {
            // The guard marks the new number as coming from the selected polygon and not from the
            // user.
            m_sidesGuard = true;
            m_sidesBox->setValue(pointCount(item));
            m_sidesGuard = false;
        }
        showPenAndWidth();
        if (item->itemStyle() == Item::OutlineStyle || item->itemStyle() == Item::SolidStyle)
            m_colorPicker->showNoFillSwatch();
        else
            m_colorPicker->setSecondaryColor(item->brush().color(), false);
        // An ellipse has no corners to count, so its sides group stays hidden.
        setPropertyFramesVisible(true, type != Item::EllipseItem, true, false, false);
        break;
    }
    const int style = item->itemStyle();
    // Any style other than filled or solid is shown as "Outline".
    selectStyleEntry(style == Item::FilledStyle ? QStringLiteral("Filled")
                     : style == Item::SolidStyle ? QStringLiteral("Solid")
                                                 : QStringLiteral("Outline"));
}

// Compares every item with the first one and shows a value only where they agree. The list can be
// empty although several graphics items are selected, as it holds the shapes alone.
void SharedWhiteBoard::updateMultipleSelection(const QList<Item*>& items)
{
    if (items.isEmpty())
        return;
    Item* first = items.first();
    const int width = first->pen().width();
    const int style = first->itemStyle();
    const int points = pointCount(first);
    bool sameWidth = true, samePoints = true, blankAdded = false;
    QSet<int> types;
    for (Item* item : items) {
        const int type = item->itemType();
        types.insert(type);
        // Only polygons are compared, but against the count of the first item whatever its type.
        // An ellipse followed by a pentagon compares 5 with 3 and gives false; the sides group is
        // hidden for that mix anyway.
        if (type == Item::PolygonItem && pointCount(item) != points)
            samePoints = false;
        if (item->pen().width() != width)
            sameWidth = false;
        const bool styled = type == Item::PolygonItem || type == Item::BrushItem || type == Item::EllipseItem;
        // Only types with a fill style can cause a mixed style. One difference is enough, and
        // blankAdded keeps later items from selecting the blank entry again.
        if (styled && item->itemStyle() != style && !blankAdded) {
            // The blank entry is added on first need and reused if it is still in the box.
            if (m_styleBox->findText(BlankStyleEntry()) < 0)
                m_styleBox->addItem(BlankStyleEntry());
            selectStyleEntry(BlankStyleEntry());
            blankAdded = true;
        }
    }
    const bool polygon = types.contains(Item::PolygonItem);
    // The groups narrow step by step to what every selected type supports. Polygons alone show
    // width, sides and style; a polygon with an ellipse shows width and style; with a line, width
    // only; with an image or a text, none of them.
    bool sides = polygon && !types.contains(Item::EllipseItem) && !types.contains(Item::BrushItem);
    bool styleShown = polygon || types.contains(Item::EllipseItem) || types.contains(Item::BrushItem);
    if (types.contains(Item::LineItem) || types.contains(Item::ArrowLineItem) || types.contains(Item::HighLighterItem))
        sides = styleShown = false;
    bool widthShown = true;
    if (types.contains(Item::ImageItem) || types.contains(Item::TextItem))
        sides = styleShown = widthShown = false;
    // Differing counts leave the box blank instead of showing the first polygon's number.
    if (!samePoints)
        m_sidesBox->clear();
    if (!sameWidth)
        m_widthBox->clear();
    m_widthSync = true;
    if (sameWidth && widthShown)
        m_widthBox->setValue(width);
    m_widthSync = false;
    m_sidesGuard = true;
    if (samePoints && sides)
        m_sidesBox->setValue(points);
    m_sidesGuard = false;
    setPropertyFramesVisible(widthShown, sides, styleShown, false, false);
}

// The wider refresh: besides the shape actions it covers undo, redo, zoom and the background. Undo
// and redo are set before the scene is checked, so they are right even with no slide open.
void SharedWhiteBoard::updateActions()
{
    if (m_closing || !m_uiBuilt)
        return;
    updateShapeActions();
    Ui_WhiteBoardWindow* ui = m_ui.get();
    ui->actionUndo->setEnabled(m_undoGroup.canUndo());
    ui->actionRedo->setEnabled(m_undoGroup.canRedo());
    GraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const int index = m_zoomBox->currentIndex();
    // The position of the row decides here, not its percentage. With the rows that connectActions
    // adds, the last is "Window" and the first is "25%".
    if (index == m_zoomBox->count() - 1) {
        ui->actionZoomOut->setEnabled(true);
        ui->actionZoomIn->setEnabled(false);
    } else if (index == 0) {
        ui->actionZoomOut->setEnabled(false);
        ui->actionZoomIn->setEnabled(true);
    } else if (m_zoomBox->itemData(index).toInt() == 100) {
        ui->actionZoomOut->setEnabled(true);
        ui->actionZoomIn->setEnabled(true);
    }
    // Image ids start at 0; a negative id means no background image, and removeAll sets -1 for
    // that.
    ui->actionBackgroundClear->setEnabled(scene->backgroundImageId >= 0);
    const std::pair<QAction*, int> styles[] = {{ui->actionBackgroundScaled, GraphicsScene::Scaled},
                                               {ui->actionBackgroundStretched, GraphicsScene::Stretched},
                                               {ui->actionBackgroundCentered, GraphicsScene::Centered},
                                               {ui->actionBackgroundTiled, GraphicsScene::Tiled},
                                               {ui->actionBackgroundNotScaled, GraphicsScene::NotScaled}};
    // setChecked does not emit triggered, the signal that backgroundStyleChanged is connected to,
    // so showing the style does not apply it again.
    for (const auto& entry : styles)
        entry.first->setChecked(entry.second == scene->backgroundStyle);
}

void SharedWhiteBoard::selectAll()
{
    Document* slide = currentDocument();
    if (!slide || !slide->viewAllowsEditing())
        return;
    slide->selectAll();
    updateActions();
}

// Refreshes the shape actions alone, as clearing the selection changes neither the history nor the
// background.
void SharedWhiteBoard::deselectAll()
{
    Document* slide = currentDocument();
    if (!slide || !slide->viewAllowsEditing())
        return;
    slide->clearSelection();
    updateShapeActions();
}

// Has two levels: a polygon still being clicked loses its latest click, and otherwise the history
// goes back one command.
void SharedWhiteBoard::undo()
{
    Document* slide = currentDocument();
    if (!slide || !slide->viewAllowsEditing()) {
        updateActions();
        return;
    }
    UndoStack* stack = slide->getUndoStack();
    // A hidden index other than -1 is a floor for undoing. With a floor of 4, index 5 may still go
    // back to 4, but at index 4 nothing happens.
    if (stack->hiddenIndex() != -1 && stack->index() <= stack->hiddenIndex())
        return;
    // The polygon drawn click by click takes back its clicks first; its last point follows the mouse.
    if (slide->activeTool == Item::FreehandPolygonTool && slide->polygonPoints.size() > 1) {
        QVector<QPoint> points = slide->polygonPoints;
        // The last point follows the mouse, so the latest click is the one before it. Clicks A, B
        // and C plus the mouse point give size 4; index 2, which is C, goes, leaving A, B and the
        // mouse point.
        points.remove(points.size() - 2);
        if (points.size() > 1) {
            slide->setPolygonInProgress(QPolygon(points));
        } else {
            // Only the mouse point is left, so no clicks remain and the drawing ends. The polygon
            // is emptied and its preview taken off before finishPolygonInProgress is called.
            slide->setPolygonInProgress(QPolygon());
            // QGraphicsScene::removeItem expects an item of that same scene, so the preview is
            // removed only if it is on this slide.
            if (QGraphicsItem* preview = slide->previewPolygon->graphicsItem(); preview->scene() == slide)
                slide->removeItem(preview);
            slide->finishPolygonInProgress();
            m_ui->actionUndo->setEnabled(stack->hiddenIndex() == -1 ? m_undoGroup.canUndo()
                                                                    : stack->hiddenIndex() < stack->index());
        }
    } else {
        m_undoGroup.undo();
        slide->update();
    }
    updateActions();
}

void SharedWhiteBoard::redo()
{
    m_undoGroup.redo();
    updateActions();
}

// Works in a fixed order after the user agrees: background, selection, shapes, history, and last
// the message to the peers.
void SharedWhiteBoard::removeAll()
{
    GraphicsScene* scene = currentScene();
    if (!scene)
        return;
    // No is the default button, so pressing Enter by reflex does not wipe the slide. Any answer
    // but Yes, including a closed dialog, leaves everything untouched.
    const auto answer = PanelQuestions::ask(QMessageBox::Warning, tr("Remove All"),
                                            tr("This action will remove everything on the slide and cannot be "
                                               "undone.\nDo you want to continue?"),
                                            QMessageBox::Yes | QMessageBox::No, m_hostWidget, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (scene->backgroundImageId >= 0)
        scene->setBackgroundImage(-1);
    // Done while the shapes are still on the slide, so that none of them leaves it selected.
    scene->clearSelection();
    // The shapes leave the slide; their add commands, which own them, go with the history. The
    // slide's handles stay.
    for (QGraphicsItem* graphics : scene->items())
        if (Item* item = graphics->parentItem() ? nullptr : scene->toItem(graphics))
            scene->removeShape(item);
    // The cleared stack's own index change would tell the peers to undo everything first; the
    // clear message alone says it.
    m_lastSentUndoIndex = 0;
    scene->getUndoStack()->clear();
    // Sent after the local slide and its stack are already empty, with the index 0 that
    // m_lastSentUndoIndex was set to.
    sendUndoIndex(scene->workbookId(), scene->slideId, 0, true);
}

// Uses the selected picture as the slide's background. It needs exactly one selected shape, and
// that shape must be an image; the type test is also what makes the cast to Image valid.
void SharedWhiteBoard::changeBackground()
{
    const QList<Item*> selected = selectedShapes();
    Document* slide = currentDocument();
    if (!slide || selected.size() != 1 || selected.first()->itemType() != Item::ImageItem)
        return;
    new SetBackgroundImageCommand(slide, static_cast<Image*>(selected.first())->imageId(), true);
    // Brings the undo and background actions up to date with the new state.
    updateActions();
}

} // namespace KX
