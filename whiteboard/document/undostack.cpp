#include "whiteboard/document/undostack.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/hiddenundoitemslistmodel.h"
#include "whiteboard/document/whiteboardhost.h"

#include <QAbstractItemView>

#include <QPointer>
#include <QUndoGroup>

namespace KX {

namespace {
QPointer<QUndoGroup> g_group;
} // namespace

UndoStack::UndoStack()
{
    if (g_group)
        g_group->addStack(&m_stack);
}

UndoStack::~UndoStack()
{
    // Commands go before the slide's items: add commands delete the items they own.
    m_stack.clear();
}

void UndoStack::setUndoGroup(QUndoGroup* group)
{
    g_group = group;
}

void UndoStack::setScene(GraphicsScene* scene)
{
    m_scene = scene;
    QAbstractItemView* undoView = scene && scene->window ? scene->window->undoView() : nullptr;
    if (!undoView)
        return;
    m_undoViewModel = undoView->model();
    m_undoViewSelectionModel = undoView->selectionModel();
}

void UndoStack::setHiddenIndex(int index)
{
    m_hiddenIndex = index;
    WhiteboardHost* window = m_scene ? m_scene->window : nullptr;
    if (index < 0) {
        m_historyView = window ? window->undoView() : nullptr;
        if (m_historyView && m_undoViewModel) {
            m_historyView->setModel(m_undoViewModel);
            m_historyView->setSelectionModel(m_undoViewSelectionModel);
        }
        return;
    }
    m_historyView = window ? window->customHistoryView() : nullptr;
    if (!m_hiddenItemsModel)
        m_hiddenItemsModel = new HiddenUndoItemsListModel(this);
    m_hiddenItemsModel->setUndoStack(this);
    m_hiddenItemsModel->setView(m_historyView);
}

void UndoStack::setActive()
{
    if (g_group)
        g_group->setActiveStack(&m_stack);
}

void UndoStack::push(QUndoCommand* command)
{
    m_discarded.clear();
    m_pushing = true;
    int position = -1;
    auto* whiteboardCommand = dynamic_cast<AbstractCommand*>(command);
    if (whiteboardCommand) {
        // A position is where the command stands once pushed: the stack first goes to the state
        // the sender had, undoing or redoing as it did, so every stack fed the same messages
        // holds the same commands at the same places.
        position = whiteboardCommand->stackPosition();
        if (position < 1)
            position = index() + 1;
        m_stack.setIndex(qMin(position - 1, count()));
        // Commands missing below it (never received): it goes on top, and says so.
        position = index() + 1;
        whiteboardCommand->setStackPosition(position);
    }
    m_stack.push(command);
    m_pushing = false;
    emit SignalAddedCommandToStack(position);
}

void UndoStack::discard(QUndoCommand* command)
{
    m_discarded.emplace_back(command);
}

void UndoStack::clear()
{
    m_discarded.clear();
    m_stack.clear();
}

} // namespace KX
