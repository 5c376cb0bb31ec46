#pragma once

#include "whiteboard/document/itemcommand.h"

namespace KX {

// Adds an item to its slide. Owns the item from construction on, on the slide or not: dropping the
// command deletes the item, which takes it off the slide when it is shown ("Remove All" clears the
// stack of every participant). Only a limited stack trimming its oldest commands during a push
// drops a done add while later commands may still name the item; then the slide keeps the item
// until it goes.
class AddShapeCommand : public ItemCommand
{
public:
    AddShapeCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition = -1, QUndoCommand* parent = nullptr);
    ~AddShapeCommand() override;
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    // The item's map with what commands change (place, geometry, pen, brush, text...) as the add
    // made it, and the rest (a picture's id and link, a text's hyperlink) as it is now: where a
    // slide's history starts an item that later commands change, so that replaying them repeats
    // them.
    QVariantMap addedMap() const;

private:
    bool m_done = false;
    std::optional<ItemState> m_addedState;
};

// Takes an item off its slide; the add command below it keeps the item alive.
class RemoveShapeCommand : public ItemCommand
{
public:
    RemoveShapeCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
};

} // namespace KX
