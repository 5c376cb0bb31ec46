#pragma once

#include <QUndoCommand>
#include <QVariantMap>

namespace KX {

class GraphicsScene;
class Item;

// Base of the whiteboard undo commands. A command does everything at construction: it pushes
// itself on its slide's undo stack, which runs it, and, when asked, sends its command map.
class AbstractCommand : public QUndoCommand
{
public:
    AbstractCommand(GraphicsScene* scene, int itemId, int commandId, int stackPosition, QUndoCommand* parent,
                    const QVariantMap& map = QVariantMap());

    int id() const override { return m_commandId; }
    bool mergeWith(const QUndoCommand*) override { return false; }

    GraphicsScene* scene() const { return m_scene; }
    int itemId() const { return m_itemId; }
    int commandId() const { return m_commandId; }
    QVariantMap commandMap() const { return m_commandMap; }
    // The map a slide's history starts from when it writes this command out again.
    void setCommandMap(const QVariantMap& map) { m_commandMap = map; }
    int stackPosition() const { return m_stackPosition; }
    void setStackPosition(int position) { m_stackPosition = position; }
    int slideId() const;
    virtual Item* item() const { return nullptr; }

    // The map this command sends: "commandId" and the command's own keys, as things are now.
    virtual QVariantMap buildMap();

protected:
    // Steps shared by every constructor once the values are stored: push (or, for a change that
    // changes nothing, hand the command to the stack to drop), then send when asked.
    // Returns false when the command was dropped.
    bool pushAndSend(bool send, bool changesNothing = false);

    GraphicsScene* m_scene;
    int m_itemId;
    int m_commandId;
    QVariantMap m_commandMap;
    int m_stackPosition;
};

// A received command whose id no class knows: it keeps its map and its place on the stack. A map
// larger than kMaxKeptBytes is kept as its command id alone, so a peer cannot park memory on the
// stack (and in every file saved from it) through commands nobody reads.
class UnknownCommand : public AbstractCommand
{
public:
    static constexpr qint64 kMaxKeptBytes = 256 * 1024;

    UnknownCommand(GraphicsScene* scene, int itemId, bool send, int stackPosition, const QVariantMap& map,
                   QUndoCommand* parent = nullptr);
    void undo() override {}
    void redo() override {}
    QVariantMap buildMap() override { return m_commandMap; }
};

} // namespace KX
