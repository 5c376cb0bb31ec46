/*
 * Changes a slide's background picture, picture style and rectangle as undoable steps. Each
 * constructor has its old and new values and its label in place before it calls pushAndSend(),
 * because pushing a command runs its redo(). Undo and redo then go through the scene's setters,
 * and buildMap() adds the new values to the base map for the message.
 */
#include "whiteboard/document/slidecommands.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/whiteboardhost.h"

#include <QCoreApplication>

namespace KX {

namespace {
// No command class here is built with this number; it goes out only in the follow-up message that
// the picture command assembles by hand.
constexpr int kLinkedBackgroundCommandId = 20;
}

SetBackgroundImageCommand::SetBackgroundImageCommand(GraphicsScene* scene, int newImageId, bool send, int stackPosition,
                                                     bool sendLink, QUndoCommand* parent)
    : AbstractCommand(scene, -1, 8, stackPosition, parent), oldImageId(-1), newImageId(newImageId)
{
    // Only a removal (id -1) made without a given stack position touches the link. A command with
    // a position leaves link and expiry as they are, in undo and redo too.
    if (newImageId == -1 && stackPosition == -1) {
        m_clearsLink = true;
        m_oldLink = scene->backgroundLink;
        m_oldLinkExpiry = scene->backgroundLinkExpiry;
        scene->backgroundLink = QLatin1String("");
    }
    // Read before the push, since redo() sets the new picture and the old id would be lost to
    // undo().
    oldImageId = scene->backgroundImageId;
    setText(QCoreApplication::translate("QObject", "Set slide's background"));
    if (!pushAndSend(send) || !sendLink || !scene->backgroundLink.isEmpty() || !scene->window)
        return;
    // An empty link tells the window that this picture still has to be uploaded.
    QVariantMap linkMap;
    linkMap.insert(QStringLiteral("commandId"), kLinkedBackgroundCommandId);
    linkMap.insert(QStringLiteral("iurl"), scene->backgroundLink);
    linkMap.insert(QStringLiteral("iex"), scene->backgroundLinkExpiry);
    // The parameter hides the method of the same name and may still be -1, hence this->: the
    // stack's push has stored the real place in the command by now. A command that landed at place
    // 5 sends 4.
    scene->window->sendCommand(scene->workbookId(), scene->slideId, -1, this->stackPosition() - 1, linkMap, false);
}

void SetBackgroundImageCommand::undo()
{
    // Link and expiry go back first, so they already match the old picture when the scene sets it.
    if (m_clearsLink) {
        m_scene->backgroundLink = m_oldLink;
        m_scene->backgroundLinkExpiry = m_oldLinkExpiry;
    }
    m_scene->setBackgroundImage(oldImageId);
}

void SetBackgroundImageCommand::redo()
{
    if (m_clearsLink)
        m_scene->backgroundLink = QLatin1String("");
    m_scene->setBackgroundImage(newImageId);
}

QVariantMap SetBackgroundImageCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("ck"), newImageId);
    return map;
}

// The old style is taken from the scene in the initializer list, before the push can change it.
SetBackgroundImageStyleCommand::SetBackgroundImageStyleCommand(GraphicsScene* scene, int newStyle, bool send,
                                                               int stackPosition, QUndoCommand* parent)
    : AbstractCommand(scene, -1, 9, stackPosition, parent), oldStyle(scene->backgroundStyle), newStyle(newStyle)
{
    setText(QCoreApplication::translate("QObject", "Set slide's backgroundStyle"));
    // The second argument marks a change that changes nothing, but only where no position was
    // given. Going from style 2 to 2 passes true; the same change with position 4 passes false, as
    // positions of later commands count on that place being filled.
    pushAndSend(send, stackPosition == -1 && oldStyle == newStyle);
}

void SetBackgroundImageStyleCommand::undo() { m_scene->setBackgroundImageStyle(oldStyle); }
void SetBackgroundImageStyleCommand::redo() { m_scene->setBackgroundImageStyle(newStyle); }

QVariantMap SetBackgroundImageStyleCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("newStyle"), newStyle);
    return map;
}

// Both rectangles come from the caller; unlike the picture and style commands, this one does not
// read the old value from the scene.
SetBackgroundRectCommand::SetBackgroundRectCommand(GraphicsScene* scene, const QRectF& oldRect, const QRectF& newRect,
                                                   bool send, int stackPosition, QUndoCommand* parent)
    : AbstractCommand(scene, -1, 18, stackPosition, parent), oldRect(oldRect), newRect(newRect)
{
    setText(QCoreApplication::translate("QObject", "Set document's rect"));
    pushAndSend(send, stackPosition == -1 && oldRect == newRect);
}

void SetBackgroundRectCommand::undo() { m_scene->setBackgroundRect(oldRect); }
void SetBackgroundRectCommand::redo() { m_scene->setBackgroundRect(newRect); }

// Carries the old rectangle as well as the new one, where the style's map has only the new value.
QVariantMap SetBackgroundRectCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldRect"), oldRect);
    map.insert(QStringLiteral("newRect"), newRect);
    return map;
}

} // namespace KX
