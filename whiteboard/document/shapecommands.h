#pragma once

#include "whiteboard/document/itemcommand.h"

namespace KX {

// Adds an item to its slide. Owns the item from construction on, on the slide or not. A command
// dropped while done (a limited stack lets go of its oldest commands, later ones may still name the
// item) hands the item to its slide, which keeps it until the slide goes.
class AddShapeCommand : public ItemCommand
{
public:
    AddShapeCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition = -1, QUndoCommand* parent = nullptr);
    ~AddShapeCommand() override;
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;

private:
    bool m_done = false;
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
