#include "whiteboard/document/abstractcommand.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/whiteboardhost.h"

#include <QCoreApplication>

namespace KX {

AbstractCommand::AbstractCommand(GraphicsScene* scene, int itemId, int commandId, int stackPosition, QUndoCommand* parent,
                                 const QVariantMap& map)
    : QUndoCommand(parent), m_scene(scene), m_itemId(itemId), m_commandId(commandId), m_commandMap(map),
      m_stackPosition(stackPosition)
{
    setText(QCoreApplication::translate("QObject", "Abstract Command"));
}

int AbstractCommand::slideId() const
{
    return m_scene ? m_scene->slideId : -1;
}

QVariantMap AbstractCommand::buildMap()
{
    QVariantMap map;
    map.insert(QStringLiteral("commandId"), m_commandId);
    return map;
}

bool AbstractCommand::pushAndSend(bool send, bool changesNothing)
{
    UndoStack* stack = m_scene->getUndoStack();
    if (changesNothing) {
        // Nothing changes, so nothing is listed or sent; only typed-in edits are dropped this way,
        // replayed ones keep their place on the stack.
        stack->discard(this);
        return false;
    }
    const int countBefore = stack->count();
    stack->push(this);
    if (!send || !m_scene->window)
        return true;
    const QVariantMap map = buildMap();
    m_scene->window->sendCommand(m_scene->workbookId(), m_scene->slideId, m_itemId, m_stackPosition, map,
                                 countBefore > m_stackPosition);
    return true;
}

UnknownCommand::UnknownCommand(GraphicsScene* scene, int itemId, bool send, int stackPosition, const QVariantMap& map,
                               QUndoCommand* parent)
    : AbstractCommand(scene, itemId, map.value(QStringLiteral("commandId")).toInt(), stackPosition, parent, map)
{
    setText(QCoreApplication::translate("QObject", "Unknown Command"));
    pushAndSend(send);
}

} // namespace KX
