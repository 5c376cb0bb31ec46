// Slides and workbooks of the window: creating, duplicating, selecting and closing them, and the
// one own workbook that is always open.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/graphicsview.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/panels/undoview.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include "qml/wbcombobox.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>

namespace KX {

namespace {

const QString kDefaultWorkbookName = QStringLiteral("workbook");

// Sets a flag for one scope and puts back what it was on every way out: a slide added while
// another operation holds the flag leaves it held.
class FlagScope
{
public:
    // m_before is read in the initialiser list, before the body raises the flag. In a nested scope
    // it therefore records true, and the inner scope's end leaves the flag up for the outer one.
    explicit FlagScope(bool& flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_before; }
    // A copy would write the old value back a second time, at a moment nobody chose.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    // A reference, so the flag must outlive the scope; the uses here are members of the window
    // guarded for the length of one method.
    bool& m_flag;
    bool m_before;
};

// Gives null for a null slide, for a slide without a view and for a view of another class, so
// callers test one result.
GraphicsView* viewOf(GraphicsScene* slide)
{
    return slide ? qobject_cast<GraphicsView*>(slide->firstView()) : nullptr;
}

} // namespace

GraphicsScene* SharedWhiteBoard::addSlide(int workbookId, int slideId, int type)
{
    return addSlide(false, workbookId, slideId, type);
}

// Adds a slide and sets it up; with send it is also announced to the session. Returns null when
// there is no workbook bar or when the slide already exists. A slideId of -1 skips the lookup for
// an existing slide.
GraphicsScene* SharedWhiteBoard::addSlide(bool send, int workbookId, int slideId, int type)
{
    // Adding a tab can bring it to the front. With the guard up, tabChanged won't upload the slide
    // merely for being unsent, nor report it as current; the send branch below does that once the
    // slide is complete.
    FlagScope guard(m_slideChangeGuard);
    // The bar must exist before the slide does: the connections below use it as sender.
    if (type == Workbook::WhiteboardSlide && !m_documentToolBar)
        takeDocumentToolBar();
    GraphicsScene* slide = nullptr;
    if (m_workbookBar && !(slideId >= 0 && scene(workbookId, slideId)))
        slide = m_workbookBar->addSlideView(workbookId, slideId, type);
    if (slide) {
        slide->getUndoStack()->setActive();
        GraphicsView* view = viewOf(slide);
        // Ids above kMaxOwnWorkbookId are outside the own range, so such a slide gets a fixed name
        // until another one is set.
        if (workbookId > Workbook::kMaxOwnWorkbookId && view)
            view->name = tr("Shared Slide");
        slide->setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_defaultCanvasSize)));
        slide->setItemHandles();
        if (auto* document = qobject_cast<Document*>(slide)) {
            const QColor pen = m_colorPicker ? m_colorPicker->primaryColor() : QColor(Qt::black);
            const int width = m_widthBox ? m_widthBox->value() : kDefaultPenWidth;
            document->currentPen = QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            document->setRubberBandSelection(true);
            connect(document, &QGraphicsScene::selectionChanged, this, &SharedWhiteBoard::updateShapeActions);
            connect(m_documentToolBar, &DocumentToolBar::signalCurrentToolChanged, document,
                    &Document::slotCurrentToolChanged);
            // Sender, signal and receiver are the same for each slide, so the connection must be
            // unique. Without that flag, three slides would run the slot three times for one
            // change. The connection above it has a different receiver for each slide and needs no
            // such flag.
            connect(m_documentToolBar, &DocumentToolBar::signalPolygonToolChanged, this,
                    &SharedWhiteBoard::slotSetSidesFromItemStyle, Qt::UniqueConnection);
            m_documentToolBar->show();
        }
        if (view)
            m_workbookBar->renameSlide(workbookId, slide->slideId, view->name);
        if (send) {
            Workbook* book = workbook(workbookId);
            sendSlideMap(workbookId, slide->slideId,
                         {{QStringLiteral("name"), view ? view->name : QString()},
                          {QStringLiteral("workbookName"), book ? book->name : QString()},
                          {QStringLiteral("undoIndex"), slide->getUndoStack()->index()},
                          {QStringLiteral("thumbnail"), slide->getThumbnailArray()},
                          {QStringLiteral("slideRect"), slide->sceneRect()},
                          {QStringLiteral("type"), type}});
            // Set between the two messages: the slide's facts go out first, then the word that it
            // is current. With the flag set, tabChanged has no reason to upload this slide again.
            slide->slideSent = true;
            sendCurrentSlide(workbookId, slide->slideId);
        }
    }
    updateActions();
    return slide;
}

void SharedWhiteBoard::addBpmnSlide()
{
    if (Workbook* current = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr)
        addSlide(true, current->id(), -1, Workbook::BpmnSlide);
}

// Adds to the workbook in front if that one can be edited. With none open, or a read-only one in
// front, it opens a new workbook, which brings its own first slide.
void SharedWhiteBoard::newDocument()
{
    Workbook* current = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (current && !current->isReadOnly())
        addSlide(true, current->id(), -1, Workbook::WhiteboardSlide);
    else
        newWorkbook(true, -1, kDefaultWorkbookName, true, true, true);
}

void SharedWhiteBoard::newWorkbook()
{
    newWorkbook(true, -1, kDefaultWorkbookName, true, true, true);
}

int SharedWhiteBoard::newWorkbook(const QString& name)
{
    return newWorkbook(false, -1, name, true, true, true);
}

// Returns the new workbook's id, or -1 without a workbook bar. The first slide is added with send
// off, and only to a workbook in the own id range; one with a higher id starts without it.
int SharedWhiteBoard::newWorkbook(bool send, int id, const QString& name, bool enable, bool addFirstSlide,
                                  bool notifyBar)
{
    if (!m_workbookBar)
        return -1;
    const int created = m_workbookBar->newWorkbook(name, id, enable, notifyBar);
    GraphicsScene* first = nullptr;
    if (created <= Workbook::kMaxOwnWorkbookId && addFirstSlide)
        first = addSlide(false, created, -1, Workbook::WhiteboardSlide);
    // A workbook asked for by id -1 is announced when its tab becomes current.
    if (send && m_presenter && first && id != -1)
        if (Workbook* book = workbook(id))
            uploadSlideImages(book, qobject_cast<Document*>(first));
    return created;
}

// Does nothing unless the sink is connected and a slide is in front; the argument is not used.
void SharedWhiteBoard::uploadCurrentSlide(bool)
{
    WbNetworkImpl* sink = activeNetworkSink();
    Workbook* current = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (sink && sink->isConnected() && current && current->currentScene())
        uploadSlideImages(current, current->currentScene());
}

void SharedWhiteBoard::duplicateCurrentSlide()
{
    // The three -1 values and the empty name stand for the same workbook, no stop position, no
    // undo index to set and a generated name.
    if (GraphicsScene* current = currentScene())
        duplicateSlide(current->workbookId(), current->slideId, -1, -1, QString(), -1);
}

void SharedWhiteBoard::duplicateSlide(int workbookId, int slideId)
{
    duplicateSlide(workbookId, slideId, -1, -1, QString(), -1);
}

// The copy is made by replaying the source's history into it, so every command becomes a command of
// the copy and reaches the session like a live edit. The history goes through memory: a shared
// scratch file could be read or swapped by another user of the machine.
void SharedWhiteBoard::duplicateSlide(int workbookId, int slideId, int newWorkbookId, int undoIndexToStop,
                                      const QString& name, int undoIndex)
{
    // Each flag is held by a scope, so the early returns below put it back too.
    FlagScope duplicating(m_duplicating);
    const int target = newWorkbookId == -1 ? workbookId : newWorkbookId;
    GraphicsScene* source = scene(workbookId, slideId);
    Workbook* sourceBook = workbook(workbookId);
    // Source and target are both checked before anything is added, so a failed call leaves no
    // half-made slide.
    if (!source || !sourceBook || !workbook(target))
        return;
    FlagScope replaying(m_replaying);
    QString copyName = name;
    if (copyName.isEmpty()) {
        const GraphicsView* sourceView = viewOf(source);
        const QString base = sourceView ? sourceView->name : sourceBook->tabText(sourceBook->indexOf(source->firstView()));
        QStringList taken;
        if (Workbook* targetBook = workbook(target))
            for (int i = 0; i < targetBook->count(); ++i)
                taken << targetBook->tabText(i);
        // Counts up from 2 until the name is free among the target's tabs. With tabs "Plan" and
        // "Plan(2)", copying "Plan" tries "Plan(2)", finds it taken and settles on "Plan(3)";
        // copying "Plan(2)" gives "Plan(2)(2)". A name passed by the caller is used as it is.
        for (int n = 2; copyName.isEmpty() || taken.contains(copyName); ++n)
            copyName = QStringLiteral("%1(%2)").arg(base).arg(n);
    }
    FlagScope guard(m_slideChangeGuard);
    // A diagram slide's copy is a diagram slide: its items belong on no other kind.
    const int kind = source->slideKind() == Workbook::BpmnSlide ? Workbook::BpmnSlide : Workbook::WhiteboardSlide;
    // Added with send off, because the slide does not have its final name yet; the map below
    // announces it with that name.
    GraphicsScene* copy = addSlide(false, target, -1, kind);
    if (!copy)
        return;
    if (GraphicsView* view = viewOf(copy))
        view->name = copyName;
    m_workbookBar->renameSlide(target, copy->slideId, copyName);
    if (Workbook* targetBook = workbook(target))
        targetBook->setModified(true);
    sendSlideMap(target, copy->slideId,
                 {{QStringLiteral("type"), kind},
                  {QStringLiteral("workbookName"), workbook(target)->name},
                  {QStringLiteral("slideName"), copyName}});
    // Left unsent on purpose of the flag's meaning: while it stays false, tabChanged uploads the
    // slide when the presenter brings it to the front with the guard down.
    copy->slideSent = false;

    {
        WhiteboardNetworkCallback receiver(this, false, target, copy->slideId);
        // Set before reading starts, since the replay has to know where to end.
        receiver.setStopPosition(undoIndexToStop);
        WbSave2Array history(this);
        source->sendHistory(&history, target, false);
        // The images join the history in memory before it is read back, so the one pass delivers
        // commands and images to the copy.
        sourceBook->imageCache().copySlideImages(&history, target, slideId, copy->slideId);
        history.startReading(&receiver);
        history.readArray();
    }
    // Lowered ahead of the scope's end, so the steps below no longer count as replay. The scope
    // still restores the earlier value on return.
    m_replaying = false;

    // The background is copied directly from the source, and before the copy is reported as the
    // current slide.
    copy->backgroundLink = source->backgroundLink;
    copy->backgroundLinkExpiry = source->backgroundLinkExpiry;
    copy->backgroundPixmap = source->backgroundPixmap;
    sendCurrentSlide(target, copy->slideId);
    UndoStack* stack = copy->getUndoStack();
    stack->setScene(copy);
    stack->setHiddenIndex(undoIndexToStop);
    if (undoIndex >= 0)
        stack->setIndex(undoIndex);
    // Replaces the default canvas size that addSlide gave the copy, so it ends up as large as its
    // source.
    copy->setSceneRect(source->sceneRect());
}

void SharedWhiteBoard::closeCurrentDocument()
{
    if (!m_workbookBar)
        return;
    m_workbookBar->closeCurrentWorkbook();
    // With the last workbook gone this passes false, which makes the call below open a fresh one.
    setWorkbookActionsEnabled(m_workbookBar->count() > 0);
}

void SharedWhiteBoard::setWorkbookActionsEnabled(bool enabled)
{
    // While the window closes, this return also keeps a replacement from being opened for the
    // workbooks just closed.
    if (m_closing || !m_uiBuilt)
        return;
    Ui_WhiteBoardWindow* ui = m_ui.get();
    // What edits the workbook stays off while the one in front is another participant's: closing
    // an own workbook brings it to the front, and it is still read-only there.
    const Workbook* current = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    // Two levels: viewing, sizing and printing follow enabled, editing needs a workbook that is
    // not read-only as well. With a read-only workbook in front, printing stays on and saving goes
    // off.
    const bool editable = enabled && !(current && current->isReadOnly());
    for (QAction* action : {ui->actionSet_Canvas_Size, ui->actionPrint_Slide})
        action->setEnabled(enabled);
    for (QAction* action : {ui->actionClose, ui->actionSave, ui->actionSaveAs, ui->menuDocument->menuAction(),
                            ui->menuObjects->menuAction()})
        action->setEnabled(editable);
    if (ui->viewToolBar)
        ui->viewToolBar->setEnabled(enabled);
    for (QWidget* widget : {static_cast<QWidget*>(ui->editToolbar), static_cast<QWidget*>(ui->shapeToolbar),
                            static_cast<QWidget*>(m_colorsToolBar), static_cast<QWidget*>(m_propertiesToolBar),
                            static_cast<QWidget*>(m_documentToolBar.data())})
        if (widget)
            widget->setEnabled(editable);
    ui->menuView->setEnabled(true);
    ui->menu_Settings->setEnabled(true);
    if (!m_workbookBar)
        return;
    // A sole workbook that is read-only calls for an own one beside it. With two or more open the
    // count test gives null, and a workbook is opened only if enabled is false.
    Workbook* only = m_workbookBar->count() == 1 ? m_workbookBar->currentWorkbook() : nullptr;
    if (!enabled || (only && only->isReadOnly())) {
        m_guestCopyWorkbookId = -1;
        newWorkbook(true, -1, kDefaultWorkbookName, true, true, false);
    }
}

// Brings the window in line with the slide now in front. Session messages come first, judged by
// the guard as the caller left it; the controls follow, with the guard raised.
void SharedWhiteBoard::tabChanged(Workbook* book, Document* slide)
{
    if (!book || !slide || m_closing)
        return;
    UndoStack* stack = slide->getUndoStack();
    if (stack->hiddenIndex() != -1) {
        stack->setHiddenIndex(stack->hiddenIndex());
        emit SignalUseCustomHistoryView(true);
    } else {
        stack->setHiddenIndex(-1);
        emit SignalUseCustomHistoryView(false);
    }
    // Colours go from the window to the slide, so they carry over between slides. The tool goes
    // the other way: each slide keeps its own and the bar shows it.
    if (m_colorPicker) {
        slide->currentPen.setColor(m_colorPicker->primaryColor());
        slide->setCurrentBrush(QBrush(m_colorPicker->secondaryColor()), slide->currentBrushStyle);
    }
    if (m_documentToolBar && slide->currentTool >= 0)
        m_documentToolBar->setCurrentTool(Item::EItem(slide->currentTool));

    const bool removing = m_workbookBar && m_workbookBar->isRemovingWorkbook();
    // An unannounced workbook is uploaded even with the guard up, so a new workbook gets out
    // although addSlide holds it. A slide that is merely unsent waits until the guard is down and
    // no workbook is being removed.
    if ((!book->announced && m_presenter && !m_loading) ||
        (!slide->slideSent && m_presenter && !m_slideChangeGuard && !removing))
        uploadSlideImages(book, slide);
    if (!m_loading && !m_slideChangeGuard && !removing)
        sendCurrentSlide(book->id(), slide->slideId);
    if (!m_paused && m_presenter) {
        const auto buffered = m_slideBuffers.constFind(slide);
        // The buffer is taken only once a sink is there, so without one its data stays for a later
        // visit.
        if (buffered != m_slideBuffers.constEnd() && !(*buffered)->isEmpty())
            if (WbNetworkImpl* sink = activeNetworkSink())
                sink->send((*buffered)->takeData());
    }

    // Raised no earlier than this: the tests above need the incoming value, and raising it first
    // would silence each slide change.
    FlagScope guard(m_slideChangeGuard);
    stack->setActive();
    if (m_uiBuilt) {
        m_ui->actionSnapToGrid->setChecked(slide->gridSnap);
        m_ui->actionShow_Grid->setChecked(slide->gridVisible);
    }
    if (m_zoomBox) {
        const QString fit = slide->zoomText();
        // The fit modes are found by their text, other zooms by the percentage stored with the
        // entry: a factor of 1.25 looks for 125. If no entry matches, the box keeps what it
        // showed.
        const int entry = fit == QLatin1String("Window") || fit == QLatin1String("Width") || fit == QLatin1String("Height")
                              ? m_zoomBox->findText(fit, Qt::MatchExactly | Qt::MatchCaseSensitive)
                              : m_zoomBox->findData(qRound(slide->zoomFactor() * 100.0));
        if (entry >= 0)
            m_zoomBox->setCurrentIndex(entry);
    }
    m_pasteOffset = QPointF();
    const bool editable = !book->isReadOnly();
    if (m_uiBuilt) {
        Ui_WhiteBoardWindow* ui = m_ui.get();
        for (QAction* action : {ui->actionNew, ui->actionClose, ui->actionSave, ui->actionSaveAs,
                                ui->menuDocument->menuAction(), ui->menuObjects->menuAction(),
                                ui->actionShow_History_Panel, ui->actionSnapToGrid, ui->menuPresenting->menuAction()})
            action->setEnabled(editable);
        for (QWidget* widget : {static_cast<QWidget*>(m_documentToolBar.data()), static_cast<QWidget*>(ui->shapeToolbar),
                                static_cast<QWidget*>(ui->editToolbar), static_cast<QWidget*>(m_colorsToolBar),
                                static_cast<QWidget*>(m_propertiesToolBar), static_cast<QWidget*>(m_undoView)})
            if (widget)
                widget->setEnabled(editable);
        // The history panel is closed for a read-only workbook and is not reopened here when an
        // editable one returns.
        if (!editable)
            setHistoryVisibility(false);
    }
    if (m_uiBuilt) {
        QAction* const styles[] = {m_ui->actionBackgroundStretched, m_ui->actionBackgroundTiled,
                                   m_ui->actionBackgroundCentered, m_ui->actionBackgroundScaled,
                                   m_ui->actionBackgroundNotScaled};
        // The position in the array is the style's number, so its order must match the values of
        // backgroundStyle: 0 checks Stretched, 1 checks Tiled. Each other entry is unchecked in
        // the same pass.
        for (int style = 0; style < int(std::size(styles)); ++style)
            styles[style]->setChecked(style == slide->backgroundStyle);
    }
    updateActions();
    emit SignalCurrentWorkbookChanged();
}

void SharedWhiteBoard::closeEvent(QCloseEvent* event)
{
    // Held while the workbooks go, so tabChanged and setWorkbookActionsEnabled return at once and
    // nothing is sent, refreshed or reopened by them.
    FlagScope closing(m_closing);
    if (!closeAllWorkbooks()) {
        // Not all workbooks were closed, so the window stays open.
        event->ignore();
        return;
    }
    if (m_constructionFlag) {
        event->accept();
        return;
    }
    // The close is refused and the window hidden instead, so the object and its panels remain for
    // the next time it is shown.
    event->ignore();
    if (m_workbookBar)
        m_workbookBar->hideEditors();
    hide();
}

} // namespace KX
