#pragma once

#include "whiteboard/document/itemcommand.h"

namespace KX {

// Adds an item to its slide. Owns the item from construction on, on the slide or not.
class AddShapeCommand : public ItemCommand
{
public:
    AddShapeCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition = -1, QUndoCommand* parent = nullptr);
    ~AddShapeCommand() override;
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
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
