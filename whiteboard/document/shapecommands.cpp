/*
 * Puts items on a slide and takes them off as undoable steps. Both constructors end in
 * pushAndSend(), and pushing a command runs its redo(), so all they need must be set before. The
 * add command also tracks whether it is currently done, which decides what its destructor does
 * with the item.
 */
#include "whiteboard/document/shapecommands.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/item.h"

namespace KX {

AddShapeCommand::AddShapeCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 1, stackPosition, parent)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Add %1"));
    pushAndSend(send);
}

AddShapeCommand::~AddShapeCommand()
{
    // Commands above the stack's index are also dropped by a push, but they have been undone, so
    // m_done is false and their items are deleted below.
    if (m_done && m_item && m_scene->getUndoStack() && m_scene->getUndoStack()->isPushing()) {
        m_scene->adoptItem(m_item);
        return;
    }
    m_scene->forgetState(m_item);
    delete m_item;
}

void AddShapeCommand::undo()
{
    m_scene->removeShape(m_item);
    m_done = false;
}

void AddShapeCommand::redo()
{
    m_scene->addShape(m_item);
    m_scene->commitState(m_item);
    m_done = true;
    // Taken at the first redo only; a later redo must not replace the state the add began with.
    if (!m_addedState && m_item)
        m_addedState = ItemState::of(m_item);
}

QVariantMap AddShapeCommand::addedMap() const
{
    if (!m_item)
        return QVariantMap();
    return m_addedState ? copyAt(*m_addedState)->toMap() : m_item->toMap();
}

QVariantMap AddShapeCommand::buildMap()
{
    QVariantMap map = m_item ? m_item->toMap() : QVariantMap();
    // Inserted last, so it replaces a value the item's own map may hold under this key.
    map.insert(QStringLiteral("commandId"), 1);
    return map;
}

RemoveShapeCommand::RemoveShapeCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 2, stackPosition, parent)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Remove %1"));
    pushAndSend(send);
}

void RemoveShapeCommand::undo() { m_scene->addShape(m_item); }
void RemoveShapeCommand::redo() { m_scene->removeShape(m_item); }

} // namespace KX
