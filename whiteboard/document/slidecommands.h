/*
 * Declares the three undoable changes to a slide's background. They act on the slide rather than
 * on an item, and each holds its old and new values so that undo and redo can be repeated in turn.
 * A stackPosition of -1, the default, means that the caller names no place in the stack.
 */
#pragma once

#include "whiteboard/document/abstractcommand.h"

#include <QRectF>
#include <QString>

namespace KX {

class SetBackgroundImageCommand : public AbstractCommand
{
public:
    SetBackgroundImageCommand(GraphicsScene* scene, int newImageId, bool send, int stackPosition = -1, bool sendLink = false,
                              QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    // The constructor fills oldImageId from the scene; -1 stands for no picture.
    int oldImageId, newImageId;

private:
    // Clearing the background drops the slide's picture link; undo brings link and picture back.
    bool m_clearsLink = false;
    // Filled only when m_clearsLink is true, and used by undo() under the same condition.
    QString m_oldLink, m_oldLinkExpiry;
};

class SetBackgroundImageStyleCommand : public AbstractCommand
{
public:
    SetBackgroundImageStyleCommand(GraphicsScene* scene, int newStyle, bool send, int stackPosition = -1,
                                   QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    int oldStyle, newStyle;
};

class SetBackgroundRectCommand : public AbstractCommand
{
public:
    SetBackgroundRectCommand(GraphicsScene* scene, const QRectF& oldRect, const QRectF& newRect, bool send,
                             int stackPosition = -1, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QVariantMap buildMap() override;
    QRectF oldRect, newRect;
};

} // namespace KX
