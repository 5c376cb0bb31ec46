#include "whiteboard/document/undostack.h"

#include "whiteboard/document/abstractcommand.h"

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

void UndoStack::push(QUndoCommand* command)
{
    m_discarded.clear();
    m_pushing = true;
    int position = -1;
    if (auto* whiteboardCommand = dynamic_cast<AbstractCommand*>(command)) {
        if (whiteboardCommand->stackPosition() == -1)
            whiteboardCommand->setStackPosition(index() + 1);
        position = whiteboardCommand->stackPosition();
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
