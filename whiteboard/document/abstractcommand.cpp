/*
 * Puts whiteboard commands on their slide's undo stack and sends them out. Constructors end in
 * pushAndSend, where the push runs the command before the map is built, so the map describes the
 * state after the change. For a command of unknown id, approximateBytes and keptMap first limit
 * how much of the received map is kept.
 */
#include "whiteboard/document/abstractcommand.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/whiteboardhost.h"

#include "core/services/logwindow.h"

#include <QCoreApplication>

namespace KX {

namespace {

constexpr qint64 kValueOverhead = 16;
constexpr int kMaxNesting = 8;

// Roughly what a value holds in memory; anything nested deeper than a message can carry counts
// as too much.
qint64 approximateBytes(const QVariant& value, int depth = 0)
{
    // The received map is depth 0. A value at depth 9 alone exceeds the limit, which pushes the
    // whole sum over it and also ends the recursion.
    if (depth > kMaxNesting)
        return UnknownCommand::kMaxKeptBytes + 1;
    switch (value.userType()) {
    // Two bytes per character: a text of 10 characters counts as 16 + 20 = 36.
    case QMetaType::QString: return kValueOverhead + 2 * qint64(value.toString().size());
    case QMetaType::QByteArray: return kValueOverhead + value.toByteArray().size();
    case QMetaType::QVariantList: {
        qint64 total = kValueOverhead;
        for (const QVariant& entry : value.toList())
            total += approximateBytes(entry, depth + 1);
        return total;
    }
    case QMetaType::QVariantMap: {
        qint64 total = kValueOverhead;
        const QVariantMap map = value.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            total += 2 * qint64(it.key().size()) + approximateBytes(it.value(), depth + 1);
        return total;
    }
    default: return kValueOverhead;
    }
}

QVariantMap keptMap(const QVariantMap& received)
{
    const qint64 bytes = approximateBytes(received);
    if (bytes <= UnknownCommand::kMaxKeptBytes)
        return received;
    const QVariant id = received.value(QStringLiteral("commandId"));
    LogWindow::Log(QStringLiteral("WB: unknown command %1 keeps only its id (%2 bytes, more than %3)")
                       .arg(id.toString())
                       .arg(bytes)
                       .arg(UnknownCommand::kMaxKeptBytes),
                   3);
    return QVariantMap{{QStringLiteral("commandId"), id}};
}

} // namespace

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

// Needs a scene, and reaches redo and buildMap through virtual calls. Call it from the concrete
// class's constructor once its fields are set; during a base constructor the derived overrides are
// not yet in effect.
bool AbstractCommand::pushAndSend(bool send, bool changesNothing)
{
    UndoStack* stack = m_scene->getUndoStack();
    if (changesNothing) {
        // Nothing changes, so nothing is listed or sent; only typed-in edits are dropped this way,
        // replayed ones keep their place on the stack.
        stack->discard(this);
        return false;
    }
    // Counted before the push adds this command. With 5 commands there, a position of 4 makes the
    // last argument of sendCommand true and a position of 5 makes it false.
    const int countBefore = stack->count();
    stack->push(this);
    if (!send || !m_scene->window)
        return true;
    const QVariantMap map = buildMap();
    m_scene->window->sendCommand(m_scene->workbookId(), m_scene->slideId, m_itemId, m_stackPosition, map,
                                 countBefore > m_stackPosition);
    return true;
}

// The id comes from the full map and survives keptMap, so both agree. An oversized command is also
// sent on as its id alone.
UnknownCommand::UnknownCommand(GraphicsScene* scene, int itemId, bool send, int stackPosition, const QVariantMap& map,
                               QUndoCommand* parent)
    : AbstractCommand(scene, itemId, map.value(QStringLiteral("commandId")).toInt(), stackPosition, parent, keptMap(map))
{
    setText(QCoreApplication::translate("QObject", "Unknown Command"));
    pushAndSend(send);
}

} // namespace KX
