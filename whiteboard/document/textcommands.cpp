/*
 * Changes the text, rectangle or pen of an item as undoable steps, and renders a text item's old
 * and new look for the messages. The constructors store their values and then push, which runs
 * redo(); undo and redo apply the change through the scene and refresh the image afterwards. Each
 * buildMap() adds its values to the base map and hands addTextImages() a small function that puts
 * the text into its old or new form.
 */
#include "whiteboard/document/textcommands.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/items/text.h"

namespace KX {

// Calls apply(false) for the old form and apply(true) for the new one. As a template defined in
// this source file, it can be used only by the commands here; a caller in another source file
// would not link.
template <typename Apply>
void ItemCommand::addTextImages(QVariantMap* map, Apply apply)
{
    // For an item that is not a text the map is left without images and apply is never called.
    Text* text = textItem();
    if (!text)
        return;
    // Where this command recorded the text as it was shown before and after, those are rendered:
    // an old value applied to the new state is not always the old state (a text wider than its
    // width, for one), and the participants show these images after undo and redo.
    const bool recorded = m_before && m_after;
    // Old first, new second, so the text ends the loop in its new form.
    for (bool toNew : {false, true}) {
        if (recorded) {
            restoreState(toNew ? *m_after : *m_before);
            text->scaleFontSizes(text->toHtml());
        } else {
            apply(toNew);
        }
        map->insert(toNew ? QStringLiteral("newTextImage") : QStringLiteral("oldTextImage"), text->textImageBytes());
    }
    // Both branches work on the live item and not on a copy, so the item has to be settled again
    // after rendering.
    restoreAfterState();
}

// Both html strings are brought into storage form first, so start() compares like with like.
SetShapeTextCommand::SetShapeTextCommand(GraphicsScene* scene, Item* item, const QString& oldHtml, const QString& newHtml,
                                         bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 3, stackPosition, parent), oldHtml(Text::htmlForStorage(oldHtml)),
      newHtml(Text::htmlForStorage(newHtml))
{
    // The address does not change in this form: old and new are the same, so whether anything
    // changed depends on the html alone.
    if (Text* text = textItem())
        oldUrlLink = newUrlLink = text->urlLink();
    start(send, false);
}

// Takes no position, so an edit that alters neither html nor address is reported as unchanged; a
// new address with the same html still counts as a change.
SetShapeTextCommand::SetShapeTextCommand(GraphicsScene* scene, Text* item, const QString& oldHtml, const QString& newHtml,
                                         const QString& oldUrlLink, const QString& newUrlLink, bool send)
    : ItemCommand(scene, item, 3, -1, nullptr), oldHtml(Text::htmlForStorage(oldHtml)),
      newHtml(Text::htmlForStorage(newHtml)), oldUrlLink(oldUrlLink), newUrlLink(newUrlLink)
{
    start(send, false);
}

// Takes the rendered images from the caller, so undo() and redo() have them from the first step
// on.
SetShapeTextCommand::SetShapeTextCommand(GraphicsScene* scene, Item* item, const QString& oldHtml, const QString& newHtml,
                                         const QByteArray& oldTextImage, const QByteArray& newTextImage,
                                         const QString& oldUrlLink, const QString& newUrlLink, bool send,
                                         int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 3, stackPosition, parent), oldHtml(Text::htmlForStorage(oldHtml)),
      newHtml(Text::htmlForStorage(newHtml)), oldTextImage(oldTextImage), newTextImage(newTextImage),
      oldUrlLink(oldUrlLink), newUrlLink(newUrlLink)
{
    start(send, true);
}

// Shared end of the three constructors, called once all fields are set because the push runs
// redo(). Equal values count as unchanged only without a given position: a command with a position
// must take its place even if it alters nothing.
void SetShapeTextCommand::start(bool send, bool replayForm)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's text"));
    // The replay form sends only for a text item: nothing else has html to send.
    pushAndSend(send && (!replayForm || textItem()),
                stackPosition() == -1 && oldHtml == newHtml && oldUrlLink == newUrlLink);
}

// Does nothing for an item that is not a text, or for a text that is not a link, so callers need
// not check.
void SetShapeTextCommand::applyUrlLink(const QString& url)
{
    Text* text = textItem();
    if (text && text->isUrlLink())
        text->setUrlLink(url);
}

// Html first, then the address, and the image last, when the text has its final content.
void SetShapeTextCommand::undo()
{
    undoExactly([this] { m_scene->setShapeText(m_item, oldHtml); });
    applyUrlLink(oldUrlLink);
    refreshTextImage(oldTextImage);
}

void SetShapeTextCommand::redo()
{
    redoExactly([this] { m_scene->setShapeText(m_item, newHtml); });
    applyUrlLink(newUrlLink);
    refreshTextImage(newTextImage);
}

QVariantMap SetShapeTextCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldHtml"), oldHtml);
    map.insert(QStringLiteral("newHtml"), newHtml);
    Text* text = textItem();
    // The lambda uses text without a check because addTextImages() returns before calling it when
    // there is no text item.
    addTextImages(&map, [&](bool toNew) { text->scaleFontSizes(toNew ? newHtml : oldHtml); });
    // Only the new address travels, and only for a link.
    map.insert(QStringLiteral("urlLink"), text && text->isUrlLink() ? newUrlLink : QString());
    return map;
}

SetShapeRectCommand::SetShapeRectCommand(GraphicsScene* scene, Item* item, const QRectF& oldRect, const QRectF& newRect,
                                         bool send, int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 5, stackPosition, parent), oldRect(oldRect), newRect(newRect)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's rect"));
    // Equal rectangles count as unchanged only when no position was given, as with the text
    // command.
    pushAndSend(send, stackPosition == -1 && oldRect == newRect);
}

void SetShapeRectCommand::undo()
{
    undoExactly([this] { m_scene->setShapeRect(m_item, oldRect); });
    refreshTextImage(oldTextImage);
}

void SetShapeRectCommand::redo()
{
    redoExactly([this] { m_scene->setShapeRect(m_item, newRect); });
    // The constructor leaves both image fields empty, so a redo run from its push passes an empty
    // array; images assigned later are used by the steps after that.
    refreshTextImage(newTextImage);
}

QVariantMap SetShapeRectCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    map.insert(QStringLiteral("oldRect"), oldRect);
    map.insert(QStringLiteral("newRect"), newRect);
    Text* text = textItem();
    // Setting the rectangle alone is not enough: the font sizes are scaled again from the current
    // html before the image is taken.
    addTextImages(&map, [&](bool toNew) {
        text->setRect(toNew ? newRect : oldRect);
        text->scaleFontSizes(text->toHtml());
    });
    return map;
}

SetShapePenCommand::SetShapePenCommand(GraphicsScene* scene, Item* item, const QPen& oldPen, const QPen& newPen, bool send,
                                       int stackPosition, QUndoCommand* parent)
    : ItemCommand(scene, item, 14, stackPosition, parent), oldPen(oldPen), newPen(newPen)
{
    setItemText(QT_TRANSLATE_NOOP("QObject", "Set %1's pen"));
    // QPen's comparison covers style, cap and join too, so pens of equal width and color can still
    // count as a change.
    pushAndSend(send, stackPosition == -1 && oldPen == newPen);
}

void SetShapePenCommand::undo()
{
    undoExactly([this] { m_scene->setShapePen(m_item, oldPen); });
    refreshTextImage(oldTextImage);
}

void SetShapePenCommand::redo()
{
    redoExactly([this] { m_scene->setShapePen(m_item, newPen); });
    refreshTextImage(newTextImage);
}

QVariantMap SetShapePenCommand::buildMap()
{
    QVariantMap map = AbstractCommand::buildMap();
    // The map describes each pen by a whole-number width and a color, while the images below are
    // rendered with the complete pens.
    map.insert(QStringLiteral("oldWidth"), oldPen.width());
    map.insert(QStringLiteral("newWidth"), newPen.width());
    map.insert(QStringLiteral("oldColor"), oldPen.color());
    map.insert(QStringLiteral("newColor"), newPen.color());
    Text* text = textItem();
    addTextImages(&map, [&](bool toNew) {
        text->setPen(toNew ? newPen : oldPen);
        text->scaleFontSizes(text->toHtml());
    });
    return map;
}

} // namespace KX
