/*
 * Implements the undoable edits that change one property of an item on a slide, or flip the item.
 * A constructor stores the values before and after, sets the history text and ends in
 * pushAndSend(), because a push runs redo() and redo() reads the stored values. From then on
 * undo() and redo() hand one of those values to the matching setter of GraphicsScene, wrapped in
 * undoExactly() or redoExactly(). buildMap() adds the values to the base map under key names that
 * a reader of the map has to share. The two mirror commands store no value and run the same flip
 * in both directions.
 */
#include "whiteboard/document/valuecommands.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/item.h"
#include "whiteboard/items/polygon.h"

namespace KX {

namespace {
// Turns the polygon into a list with one QPointF variant for each point. Order and repeats are
// kept: the closed triangle (0,0), (10,0), (0,10), (0,0) gives four entries, and an empty polygon
// gives an empty list.
QVariantList pointList(const QPolygonF& polygon)
{
    QVariantList list;
    for (const QPointF& p : polygon)
        list.append(QVariant(p));
    return list;
}
} // namespace

// Typed-in edits that change nothing (same value before and after) are dropped, not listed or sent.
#define KX_NO_CHANGE(oldValue, newValue) (stackPosition == -1 && (oldValue) == (newValue))

SetShapeLineCommand::SetShapeLineCommand(GraphicsScene* scene, Item* item, const QLineF& oldLine, const QLineF& newLine,
                                         bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 4, stackPosition, parent), oldLine(oldLine), newLine(newLine)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's line"));
    // The macro reads the constructor's own stackPosition, so it compiles only where that name is
    // in scope. At position -1 equal lines make it true and the edit is dropped; at position 3 the
    // same equal lines give false, so a command that carries a position still takes its place in
    // the stack.
    pushAndSend(send, KX_NO_CHANGE(oldLine, newLine));
}
// The lambda reads m_item and the stored line when it runs, not when the command is built. The
// line is set as a whole, not as a difference, so the result does not depend on what the item's
// line was just before.
void SetShapeLineCommand::undo() { undoExactly([this] { m_scene->setShapeLine(m_item, oldLine); }); }
void SetShapeLineCommand::redo() { redoExactly([this] { m_scene->setShapeLine(m_item, newLine); }); }
QVariantMap SetShapeLineCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldLine"), oldLine);
    map.insert(QStringLiteral("newLine"), newLine);
    return map;
}

SetShapeOpacityCommand::SetShapeOpacityCommand(GraphicsScene* scene, Item* item, double oldOpacity, double newOpacity,
                                               bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 6, stackPosition, parent), oldOpacity(oldOpacity), newOpacity(newOpacity)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's opacity"));
    // Doubles are compared exactly: 0.5 against 0.5000001 counts as a change and is listed.
    pushAndSend(send, KX_NO_CHANGE(oldOpacity, newOpacity));
}
void SetShapeOpacityCommand::undo() { undoExactly([this] { m_scene->setShapeOpacity(m_item, oldOpacity); }); }
void SetShapeOpacityCommand::redo() { redoExactly([this] { m_scene->setShapeOpacity(m_item, newOpacity); }); }
QVariantMap SetShapeOpacityCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldOpacity"), oldOpacity);
    map.insert(QStringLiteral("newOpacity"), newOpacity);
    return map;
}

SetShapePolygonCommand::SetShapePolygonCommand(GraphicsScene* scene, Item* item, const QPolygonF& oldPolygon,
                                               const QPolygonF& newPolygon, bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 7, stackPosition, parent), oldPolygon(oldPolygon), newPolygon(newPolygon)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's polygon"));
    // The polygons are equal only with the same number of points in the same order. The same
    // outline started at another corner therefore counts as a change.
    pushAndSend(send, KX_NO_CHANGE(oldPolygon, newPolygon));
}
void SetShapePolygonCommand::undo() { undoExactly([this] { m_scene->setShapePolygon(m_item, oldPolygon); }); }
void SetShapePolygonCommand::redo() { redoExactly([this] { m_scene->setShapePolygon(m_item, newPolygon); }); }
QVariantMap SetShapePolygonCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldPoly"), pointList(oldPolygon));
    map.insert(QStringLiteral("newPoly"), pointList(newPolygon));
    return map;
}

SetShapeRotateAngleCommand::SetShapeRotateAngleCommand(GraphicsScene* scene, Item* item, double oldAngle, double newAngle,
                                                       const QPointF& oldPos, const QPointF& newPos, bool send,
                                                       int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 10, stackPosition, parent), oldAngle(oldAngle), newAngle(newAngle), oldPos(oldPos), newPos(newPos)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's rotation"));
    // Angle and position are one edit, so both must be unchanged before it is dropped. Going from
    // 30 to 30 degrees while the position moves from (0,0) to (5,0) is still listed.
    pushAndSend(send, KX_NO_CHANGE(oldAngle, newAngle) && oldPos == newPos);
}
// The position goes back together with the angle in one call; restoring the angle alone would
// leave the item where the rotation had put it.
void SetShapeRotateAngleCommand::undo() { undoExactly([this] { m_scene->setShapeRotateAngle(m_item, oldAngle, oldPos); }); }
void SetShapeRotateAngleCommand::redo() { redoExactly([this] { m_scene->setShapeRotateAngle(m_item, newAngle, newPos); }); }
QVariantMap SetShapeRotateAngleCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldAngle"), oldAngle);
    map.insert(QStringLiteral("newAngle"), newAngle);
    map.insert(QStringLiteral("oldPos"), oldPos);
    map.insert(QStringLiteral("newPos"), newPos);
    return map;
}

SetShapeZOrderCommand::SetShapeZOrderCommand(GraphicsScene* scene, Item* item, double oldZValue, double newZValue,
                                             bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 11, stackPosition, parent), oldZValue(oldZValue), newZValue(newZValue)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's z-order"));
    pushAndSend(send, KX_NO_CHANGE(oldZValue, newZValue));
}
// Sets the stored z value itself and leaves other items' values alone, so undo gives back the old
// stacking only relative to the values those items have by then.
void SetShapeZOrderCommand::undo() { undoExactly([this] { m_scene->setShapeZOrder(m_item, oldZValue); }); }
void SetShapeZOrderCommand::redo() { redoExactly([this] { m_scene->setShapeZOrder(m_item, newZValue); }); }
QVariantMap SetShapeZOrderCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldZValue"), oldZValue);
    map.insert(QStringLiteral("newZValue"), newZValue);
    return map;
}

MoveShapeCommand::MoveShapeCommand(GraphicsScene* scene, Item* item, const QPointF& oldPos, const QPointF& newPos, bool send,
                                   int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 12, stackPosition, parent), oldPos(oldPos), newPos(newPos)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Move %1"));
    pushAndSend(send, KX_NO_CHANGE(oldPos, newPos));
}
// Positions are absolute. After a move from (10,10) to (40,10), undo sets (10,10) and does not
// subtract 30 from wherever the item is now.
void MoveShapeCommand::undo() { undoExactly([this] { m_scene->moveShape(m_item, oldPos); }); }
void MoveShapeCommand::redo() { redoExactly([this] { m_scene->moveShape(m_item, newPos); }); }
QVariantMap MoveShapeCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldPos"), oldPos);
    map.insert(QStringLiteral("newPos"), newPos);
    return map;
}

SetShapeClosedCommand::SetShapeClosedCommand(GraphicsScene* scene, Item* item, bool newClosed, bool send, int stackPosition,
                                             QUndoCommand* parent)
    : ItemCommand(scene, item, 13, stackPosition, parent), oldClosed(!newClosed), newClosed(newClosed)
{
    // Must run before pushAndSend(), whose redo() changes the polygon. For a null item or another
    // item type oldClosed stays the opposite of newClosed, so the no-change test cannot be true; a
    // polygon that is closed already and is closed again by a local edit is dropped. The type
    // check is what makes the static_cast valid.
    if (item && item->itemType() == Item::PolygonItem)
        oldClosed = static_cast<Polygon*>(item)->isClosed();
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's closed state"));
    pushAndSend(send, KX_NO_CHANGE(oldClosed, newClosed));
}
void SetShapeClosedCommand::undo() { undoExactly([this] { m_scene->setShapeClosed(m_item, oldClosed); }); }
void SetShapeClosedCommand::redo() { redoExactly([this] { m_scene->setShapeClosed(m_item, newClosed); }); }
QVariantMap SetShapeClosedCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    // Only the new state goes into the map: the constructor takes no old state, since it reads
    // that from the polygon it is given.
    map.insert(QStringLiteral("newClosed"), newClosed);
    return map;
}

SetShapeBrushCommand::SetShapeBrushCommand(GraphicsScene* scene, Item* item, const QBrush& oldBrush, const QBrush& newBrush,
                                           bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 15, stackPosition, parent), oldBrush(oldBrush), newBrush(newBrush)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's brush"));
    pushAndSend(send, KX_NO_CHANGE(oldBrush, newBrush));
}
// A text's fill is part of its html: like a colour change it shows once the text is rendered anew.
void SetShapeBrushCommand::undo()
{
    undoExactly([this] { m_scene->setShapeBrush(m_item, oldBrush); });
    // Has to follow the brush change, or the text would be rendered with the fill it had before.
    // redo() keeps the same order.
    refreshTextImage(QByteArray());
}
void SetShapeBrushCommand::redo()
{
    redoExactly([this] { m_scene->setShapeBrush(m_item, newBrush); });
    refreshTextImage(QByteArray());
}
QVariantMap SetShapeBrushCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    // The map describes a brush by its style number and colour alone. The stored QBrush objects
    // hold the complete brush, and undo() and redo() work from those.
    map.insert(QStringLiteral("oldStyle"), int(oldBrush.style()));
    map.insert(QStringLiteral("newStyle"), int(newBrush.style()));
    map.insert(QStringLiteral("oldColor"), oldBrush.color());
    map.insert(QStringLiteral("newColor"), newBrush.color());
    return map;
}

MirrorShapeHorizontalCommand::MirrorShapeHorizontalCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition,
                                                           QUndoCommand* parent)
    : ItemCommand(scene, item, 16, stackPosition, parent)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Mirror %1 horizontally"));
    // There are no two values to compare, so no no-change flag is passed: a flip is an edit even
    // when the item looks the same afterwards.
    pushAndSend(send);
}
// Undo repeats the flip instead of reversing it, which relies on two flips in a row cancelling
// each other out. A change to mirrorShapeHorizontal() has to keep that property.
void MirrorShapeHorizontalCommand::undo() { undoExactly([this] { m_scene->mirrorShapeHorizontal(m_item); }); }
void MirrorShapeHorizontalCommand::redo() { redoExactly([this] { m_scene->mirrorShapeHorizontal(m_item); }); }
QVariantMap MirrorShapeHorizontalCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    // This is the stack's index at the moment the map is built, not a value stored with the
    // command. With three commands applied it is 3 before a local push and 4 after it, so moving
    // the call to buildMap() changes what the map says. The scene and its undo stack must exist by
    // then.
    map.insert(QStringLiteral("undoIndex"), m_scene->getUndoStack()->index());
    return map;
}

MirrorShapeVerticalCommand::MirrorShapeVerticalCommand(GraphicsScene* scene, Item* item, bool send, int stackPosition,
                                                       QUndoCommand* parent)
    : ItemCommand(scene, item, 17, stackPosition, parent)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Mirror %1 vertically"));
    pushAndSend(send);
}
void MirrorShapeVerticalCommand::undo() { undoExactly([this] { m_scene->mirrorShapeVertical(m_item); }); }
void MirrorShapeVerticalCommand::redo() { redoExactly([this] { m_scene->mirrorShapeVertical(m_item); }); }
QVariantMap MirrorShapeVerticalCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    // Read live from the stack, as in the horizontal flip, and so equally dependent on when the
    // map is built.
    map.insert(QStringLiteral("undoIndex"), m_scene->getUndoStack()->index());
    return map;
}

SetShapeStyleCommand::SetShapeStyleCommand(GraphicsScene* scene, Item* item, int oldStyle, int newStyle, bool send,
                                           int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 19, stackPosition, parent), oldStyle(oldStyle), newStyle(newStyle)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's style"));
    pushAndSend(send, KX_NO_CHANGE(oldStyle, newStyle));
}
void SetShapeStyleCommand::undo() { undoExactly([this] { m_scene->setShapeStyle(m_item, oldStyle); }); }
void SetShapeStyleCommand::redo() { redoExactly([this] { m_scene->setShapeStyle(m_item, newStyle); }); }
QVariantMap SetShapeStyleCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    // The brush command uses the same two key names for brush styles. Whoever reads a map has to
    // know which command it belongs to before it interprets them.
    map.insert(QStringLiteral("oldStyle"), oldStyle);
    map.insert(QStringLiteral("newStyle"), newStyle);
    return map;
}

} // namespace KX
