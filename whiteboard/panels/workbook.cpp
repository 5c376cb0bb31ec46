/*
 * Keeps slide views in a hash by slide id and shows them as tabs; a slide's id and its tab index
 * are unrelated numbers. addSlideView() builds a scene with its view, and releaseSlide() takes the
 * pair down, at once in the destructor and through the event loop elsewhere. The menu actions work
 * on the tab remembered in m_contextIndex, which need not be the current one. Edits end in
 * setModified(), which tells the window; the window may be null.
 */
#include "whiteboard/panels/workbook.h"

#include "whiteboard/document/bpmnscene.h"
#include "whiteboard/document/bpmnview.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/documentview.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/bpmn/bpmntoolbar.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbookhost.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>

namespace KX {

Workbook::Workbook(QWidget* parent, WorkbookHost* window, int id, const QString& name, bool readOnly)
    : QTabWidget(parent), name(name), m_window(window), m_id(id), m_readOnly(readOnly), m_imageCache(id, this)
{
    setDocumentMode(true);
    setMovable(true);
    setTabsClosable(false);
    setTabShape(QTabWidget::Triangular);
    setTabPosition(QTabWidget::South);
    setUsesScrollButtons(true);
    setContextMenuPolicy(Qt::CustomContextMenu);

    connect(this, &QTabWidget::currentChanged, this, &Workbook::currentSlideChanged);

    m_contextMenu = new QMenu(this);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    m_deleteAction = new QAction(tr("Delete Slide"), m_contextMenu);
    m_renameAction = new QAction(tr("Rename Slide"), m_contextMenu);
    m_duplicateAction = new QAction(tr("Duplicate Slide"), m_contextMenu);
    // The actions exist and are connected in a read-only workbook too; they are just not offered.
    if (!m_readOnly)
        m_contextMenu->addActions({m_renameAction, m_duplicateAction, separator, m_deleteAction});

    connect(this, &QWidget::customContextMenuRequested, this, &Workbook::slidesTabBarContextMenuRequested);
    connect(tabBar(), &QTabBar::tabMoved, this, &Workbook::tabPositionChanged);
    connect(m_deleteAction, &QAction::triggered, this, &Workbook::removeSlideAction);
    connect(m_renameAction, &QAction::triggered, this, &Workbook::renameSlideAction);
    connect(m_duplicateAction, &QAction::triggered, this, &Workbook::duplicateSlideAction);
    // Pictures arrive in bursts; the slides are refreshed once control is back in the event loop.
    connect(this, &Workbook::updateImagesFromCacheSignal, this, &Workbook::updateImagesFromCacheSlot,
            Qt::QueuedConnection);

    tabBar()->setDrawBase(true);
    tabBar()->setAutoFillBackground(true);
    setAutoFillBackground(true);
}

Workbook::~Workbook()
{
    // Slides go now, scenes with their views: a scene left behind keeps its stack in the undo group.
    const QList<QWidget*> views = m_slides.values();
    // Emptied before the release, because removing tabs can change the current one and run
    // currentSlideChanged(); a lookup by id then finds nothing instead of a view about to be
    // deleted.
    m_slides.clear();
    for (QWidget* view : views)
        releaseSlide(view, true);
    m_imageCache.clear();
    // Takes the three actions parented to it along; the separator belongs to the workbook.
    // Deleting a child early is fine, as it leaves its parent's child list.
    delete m_contextMenu;
}

GraphicsScene* Workbook::addSlideView(int slideId, int kind)
{
    if (kind != WhiteboardSlide && kind != BpmnSlide)
        return nullptr;
    // A drawn id lies above both the ids in use and the highest one given so far, so a removed
    // slide's id is not drawn again. With 4 the highest open and 6 the last given, the next is 7;
    // in a new workbook both are -1 and the first id is 0.
    const int highest = maxSlideId();
    const int candidate = highest > m_lastSlideId ? highest + 1 : m_lastSlideId + 1;
    const int id = slideId == -1 ? candidate : slideId;
    m_lastSlideId = qMax(m_lastSlideId, id);

    WhiteboardHost* host = m_window ? m_window->slideHost() : nullptr;
    GraphicsScene* scene = nullptr;
    GraphicsView* view = nullptr;
    if (kind == WhiteboardSlide) {
        auto* document = new Document(host, this, id);
        view = new DocumentView(host, this, document, QStringLiteral("slide"));
        scene = document;
    } else {
        auto* toolBar = new BpmnToolBar(this);
        toolBar->hide();
        // Without a host the diagram canvas falls back to 640 by 480.
        const QSize canvas = host ? host->defaultCanvasSize() : QSize(640, 480);
        scene = new BpmnScene(host, this, id, QRectF(QPointF(0, 0), QSizeF(canvas)), toolBar);
        view = new BpmnView(host, this, scene);
    }
    scene->getUndoStack()->setActive();

    // The number shown is the id plus one, so id 0 reads as 1.
    const QString title = view->name + QString::number(id + 1);
    // Adding a first tab, or selecting the new one below, runs currentSlideChanged() before
    // m_slides holds this view; a lookup by id during that call does not find it yet.
    const int index = addTab(view, title);
    view->position = index;
    setCurrentIndex(index);
    view->name = title;
    // A given id may already be in use. The old view loses its tab here and is deleted later, and
    // insert() then replaces its entry.
    if (QWidget* previous = m_slides.value(id))
        releaseSlide(previous, false);
    m_slides.insert(id, view);
    if (m_readOnly)
        view->editable = false;
    // A lone first slide does not count as a change.
    if (count() > 1)
        setModified(true);
    return scene;
}

// Null for an unknown id and also for a diagram slide, whose scene is not a Document.
Document* Workbook::document(int slideId) const
{
    return qobject_cast<Document*>(scene(slideId));
}

GraphicsScene* Workbook::scene(int slideId) const
{
    auto* view = qobject_cast<GraphicsView*>(m_slides.value(slideId));
    return view ? view->graphicsScene() : nullptr;
}

Document* Workbook::currentScene() const
{
    return qobject_cast<Document*>(currentView());
}

// Returns the scene of the current tab, whatever its kind; currentScene() narrows it to a
// Document.
GraphicsScene* Workbook::currentView() const
{
    return sceneAt(currentIndex());
}

DocumentView* Workbook::currentDocumentView() const
{
    return qobject_cast<DocumentView*>(currentWidget());
}

GraphicsScene* Workbook::sceneAt(int index) const
{
    auto* view = qobject_cast<GraphicsView*>(widget(index));
    return view ? view->graphicsScene() : nullptr;
}

// Reads the ids from the scenes, not from the hash keys; -1 when there are none.
int Workbook::maxSlideId() const
{
    int highest = -1;
    for (QWidget* widget : m_slides) {
        if (auto* view = qobject_cast<GraphicsView*>(widget); view && view->graphicsScene())
            highest = qMax(highest, view->graphicsScene()->slideId);
    }
    return highest;
}

// Compares addresses and never dereferences the argument, so a pointer to a scene already deleted
// may be passed.
bool Workbook::containsScene(const GraphicsScene* scene) const
{
    for (QWidget* widget : m_slides) {
        if (auto* view = qobject_cast<GraphicsView*>(widget); view && view->graphicsScene() == scene)
            return true;
    }
    return false;
}

// Leaves m_slides alone: callers drop or replace the entry themselves.
void Workbook::releaseSlide(QWidget* view, bool now)
{
    auto* graphicsView = qobject_cast<GraphicsView*>(view);
    GraphicsScene* scene = graphicsView ? graphicsView->graphicsScene() : nullptr;
    // -1 when the view has no tab at the moment, as after showSlide() cleared the bar. removeTab()
    // detaches the page without deleting it.
    const int index = indexOf(view);
    if (index >= 0)
        removeTab(index);
    // The view never owns its scene: both go, the view first.
    if (now) {
        delete view;
        delete scene;
    } else {
        // Deferred, so that code of this view or scene still on the call stack can return first.
        view->hide();
        view->deleteLater();
        if (scene)
            scene->deleteLater();
    }
}

void Workbook::removeSlideView(QWidget* view)
{
    if (!view)
        return;
    if (auto* graphicsView = qobject_cast<GraphicsView*>(view); graphicsView && graphicsView->graphicsScene()) {
        const int slideId = graphicsView->graphicsScene()->slideId;
        // The id may by now belong to a replacement slide, whose entry must stay.
        if (m_slides.value(slideId) == view)
            m_slides.remove(slideId);
    }
    releaseSlide(view, false);
}

// Removes the slide, provided its scene still carries the id it is filed under.
void Workbook::slideById(int slideId)
{
    GraphicsScene* found = scene(slideId);
    if (found && found->slideId == slideId)
        removeSlideView(m_slides.value(slideId));
}

void Workbook::removeEmptySlides()
{
    // A copy of the keys, since removeSlideView() changes the hash during the loop.
    const QList<int> ids = m_slides.keys();
    for (int slideId : ids) {
        GraphicsScene* found = scene(slideId);
        // Empty means no commands on the undo stack; the items in the scene are not looked at.
        if (found && found->getUndoStack()->count() == 0)
            removeSlideView(m_slides.value(slideId));
    }
    setModified(true);
}

// m_lastSlideId is kept, so after slides 0 to 2 are deleted the next drawn id is 3.
void Workbook::deleteAllSlides()
{
    const QList<QWidget*> views = m_slides.values();
    m_slides.clear();
    for (QWidget* view : views)
        releaseSlide(view, false);
    m_imageCache.clear();
}

// tabMoved is emitted for this move as well, so tabPositionChanged() marks the workbook modified
// just as for a drag.
void Workbook::moveSlideTab(QWidget* view, int to)
{
    if (view)
        tabBar()->moveTab(indexOf(view), to);
}

void Workbook::setCurrentSlideIndex(int index)
{
    setCurrentIndex(index);
    if (QWidget* shown = widget(index))
        shown->update();
}

void Workbook::showSlide(int workbookId, int slideId)
{
    GraphicsScene* found = scene(slideId);
    if (!found)
        return;
    found->getUndoStack()->setActive();
    QWidget* view = m_slides.value(slideId);
    // Ids up to and including 0x0FFFFFFF just switch tabs. From 0x10000000 on, the shown slide
    // becomes the sole tab; the other views stay in m_slides.
    if (workbookId <= kMaxOwnWorkbookId) {
        setCurrentWidget(view);
        return;
    }
    while (count() > 0)
        removeTab(0);
    addTab(view, tr("Shared Slide"));
}

// Titles come from the names kept in the views, and the order is the hash's iteration order, not
// that of the ids.
void Workbook::rebuildSlideTabs()
{
    while (count() > 0)
        removeTab(0);
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        addTab(view, graphicsView ? graphicsView->name : QString());
    }
}

void Workbook::setModified(bool modified)
{
    // Ignored in both directions while the host is loading, so replaying content does not count as
    // an edit.
    if (m_window && m_window->slideHost() && m_window->slideHost()->isLoading())
        return;
    m_modified = modified;
    if (m_window)
        m_window->setWorkbookName();
}

void Workbook::renameSlide(int slideId, const QString& name, bool markModified)
{
    // Any kind of slide: a diagram slide's copy is named as a whiteboard slide's is.
    GraphicsScene* found = scene(slideId);
    if (!found)
        return;
    const int index = indexOf(found->firstView());
    if (index >= 0)
        setTabText(index, name);
    if (markModified)
        setModified(true);
}

void Workbook::currentSlideChanged(int index)
{
    // Diagram slides are not reported. With the last tab gone the index is -1, widget() gives null
    // and nothing happens.
    if (auto* view = qobject_cast<DocumentView*>(widget(index)); view && m_window)
        m_window->tabChanged(this, qobject_cast<Document*>(view->graphicsScene()));
}

void Workbook::tabPositionChanged(int from, int to)
{
    if (from != to)
        setModified(true);
}

QWidget* Workbook::contextView() const
{
    return m_contextIndex < 0 ? nullptr : qobject_cast<GraphicsView*>(widget(m_contextIndex));
}

void Workbook::removeSlideAction()
{
    auto* view = qobject_cast<GraphicsView*>(contextView());
    if (!view || !view->graphicsScene())
        return;
    const auto answer = PanelQuestions::ask(QMessageBox::Warning, tr("Cannot undo"),
                                            tr("Deleting the slide cannot be undone.\nDo you want to continue?"),
                                            QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    if (answer != QMessageBox::Ok)
        return;
    // Sent first, while the scene that holds the id is still in place.
    if (m_window)
        m_window->sendRemove(m_id, view->graphicsScene()->slideId);
    removeSlideView(view);
    setModified(true);
}

void Workbook::renameSlideAction()
{
    auto* view = qobject_cast<GraphicsView*>(contextView());
    if (!view)
        return;
    const QString text = PanelQuestions::askText(tr("New Slide Name"), tr("New Name:"), view->name, nullptr);
    // An empty answer leaves the name as it was.
    if (text.isEmpty())
        return;
    // Kept in the view besides the tab text, because rebuildSlideTabs() takes its titles from
    // here.
    view->name = text;
    setTabText(indexOf(view), text);
    setModified(true);
}

void Workbook::duplicateSlideAction()
{
    auto* view = qobject_cast<GraphicsView*>(contextView());
    if (!view || !view->graphicsScene())
        return;
    if (m_window)
        m_window->duplicateSlide(m_id, view->graphicsScene()->slideId);
    setModified(true);
}

void Workbook::slidesTabBarContextMenuRequested(const QPoint& pos)
{
    // The position is relative to the workbook, while tabAt() expects tab bar coordinates; it
    // gives -1 beside the tabs.
    const int index = tabBar()->tabAt(tabBar()->mapFrom(this, pos));
    if (index < 0)
        return;
    // Must be set before the menu opens: exec() blocks until the menu closes, and the chosen
    // action reads this index meanwhile.
    m_contextIndex = index;
    // A viewer's menu is empty: choosing the tab is all a right click does there.
    if (!m_contextMenu->actions().isEmpty())
        QMenu::exec(m_contextMenu->actions(), QCursor::pos());
    // If the menu deleted the tab, the index now names the one that moved into its place, or none,
    // which setCurrentIndex() ignores.
    setCurrentIndex(index);
}

void Workbook::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    // A right click also arrives as a context-menu request, which opens the menu: once per click.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTabWidget::mousePressEvent(event);
}

} // namespace KX
