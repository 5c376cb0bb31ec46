/*
 * Declares the commands that change a single property of an item, each able to undo, redo and
 * describe itself as a map. Constructing one is already the edit, since the constructor ends in
 * pushAndSend(), so callers create it with new and do not push it again. The undo stack takes it
 * over, and a command that changes nothing is deleted later, so a pointer to it should not be
 * kept. The public values are read at each undo, redo and map build; altering them afterwards
 * alters what those do.
 */
#pragma once

#include "whiteboard/document/itemcommand.h"

#include <QBrush>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>

namespace KX {

class SetShapeLineCommand : public ItemCommand
{
public:
    // The default position -1 marks a local edit, which goes on top of the commands applied so
    // far. A caller that passes a position gets exactly that place, and the commands above it are
    // dropped.
    SetShapeLineCommand(GraphicsScene* scene, Item* item, const QLineF& oldLine, const QLineF& newLine, bool send,
                        int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    QLineF oldLine, newLine;
};

class SetShapeOpacityCommand : public ItemCommand
{
public:
    SetShapeOpacityCommand(GraphicsScene* scene, Item* item, double oldOpacity, double newOpacity, bool send,
                           int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    double oldOpacity, newOpacity;
};

class SetShapePolygonCommand : public ItemCommand
{
public:
    SetShapePolygonCommand(GraphicsScene* scene, Item* item, const QPolygonF& oldPolygon, const QPolygonF& newPolygon,
                           bool send, int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    // QPolygonF is implicitly shared, so keeping both outlines copies no points until one of the
    // polygons is modified.
    QPolygonF oldPolygon, newPolygon;
};

class SetShapeRotateAngleCommand : public ItemCommand
{
public:
    SetShapeRotateAngleCommand(GraphicsScene* scene, Item* item, double oldAngle, double newAngle, const QPointF& oldPos,
                               const QPointF& newPos, bool send, int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    double oldAngle, newAngle;
    // Kept beside the angles because turning an item can shift its position as well; undo needs
    // both.
    QPointF oldPos, newPos;
};

class SetShapeZOrderCommand : public ItemCommand
{
public:
    SetShapeZOrderCommand(GraphicsScene* scene, Item* item, double oldZValue, double newZValue, bool send,
                          int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    double oldZValue, newZValue;
};

class MoveShapeCommand : public ItemCommand
{
public:
    MoveShapeCommand(GraphicsScene* scene, Item* item, const QPointF& oldPos, const QPointF& newPos, bool send,
                     int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    QPointF oldPos, newPos;
};

class SetShapeClosedCommand : public ItemCommand
{
public:
    // The old state is read from the polygon itself, so undo restores what was there.
    SetShapeClosedCommand(GraphicsScene* scene, Item* item, bool newClosed, bool send, int stackPosition = -1,
                          QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    // oldClosed is never passed in. It is worked out in the constructor, before the edit is
    // applied.
    bool oldClosed, newClosed;
};

class SetShapeBrushCommand : public ItemCommand
{
public:
    SetShapeBrushCommand(GraphicsScene* scene, Item* item, const QBrush& oldBrush, const QBrush& newBrush, bool send,
                         int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    // Whole brushes, which can hold more than the style and colour that buildMap() writes.
    QBrush oldBrush, newBrush;
};

// Has no fields: the flip is its own inverse, so undo needs no record of the earlier shape.
class MirrorShapeHorizontalCommand : public ItemCommand
{
public:
    MirrorShapeHorizontalCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition = -1,
                                 QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
};

class MirrorShapeVerticalCommand : public ItemCommand
{
public:
    MirrorShapeVerticalCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition = -1,
                               QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
};

class SetShapeStyleCommand : public ItemCommand
{
public:
    SetShapeStyleCommand(GraphicsScene* scene, Item* item, int oldStyle, int newStyle, bool send, int stackPosition = -1,
                         QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    // Plain numbers handed on to setShapeStyle() without a range check here.
    int oldStyle, newStyle;
};

} // namespace KX
