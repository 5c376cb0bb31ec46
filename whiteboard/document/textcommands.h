#pragma once

#include "whiteboard/document/itemcommand.h"

#include <QByteArray>
#include <QPen>
#include <QRectF>

namespace KX {

// The three commands that can change how a text item renders: they refresh its image after each
// step and carry old and new images in their maps.
class SetShapeTextCommand : public ItemCommand
{
public:
    SetShapeTextCommand(GraphicsScene* scene, Item* item, const QString& oldHtml, const QString& newHtml, bool send,
                        int stackPosition = -1, QUndoCommand* parent = nullptr);
    // A link's edit: its text and its address change, and are undone, as one step.
    SetShapeTextCommand(GraphicsScene* scene, Text* item, const QString& oldHtml, const QString& newHtml,
                        const QString& oldUrlLink, const QString& newUrlLink, bool send);
    // The replay form; a link's address before and after come with it.
    SetShapeTextCommand(GraphicsScene* scene, Item* item, const QString& oldHtml, const QString& newHtml,
                        const QByteArray& oldTextImage, const QByteArray& newTextImage, const QString& oldUrlLink,
                        const QString& newUrlLink, bool send, int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;

    QString oldHtml, newHtml;
    QByteArray oldTextImage, newTextImage;
    // A link text's address before and after; the same where only the text changed.
    QString oldUrlLink, newUrlLink;

private:
    void start(bool send, bool replayForm);
    void applyUrlLink(const QString& url);
};

class SetShapeRectCommand : public ItemCommand
{
public:
    SetShapeRectCommand(GraphicsScene* scene, Item* item, const QRectF& oldRect, const QRectF& newRect, bool send,
                        int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;

    QRectF oldRect, newRect;
    // Filled by the replay from a received map for a text item.
    QByteArray oldTextImage, newTextImage;
};

class SetShapePenCommand : public ItemCommand
{
public:
    SetShapePenCommand(GraphicsScene* scene, Item* item, const QPen& oldPen, const QPen& newPen, bool send,
                       int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;

    QPen oldPen, newPen;
    QByteArray oldTextImage, newTextImage;
};

} // namespace KX
