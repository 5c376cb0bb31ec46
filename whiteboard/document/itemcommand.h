#pragma once

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/items/itemstate.h"

#include <QString>

#include <memory>
#include <optional>

namespace KX {

class Text;

// Base of the commands that change one item: keeps the item (not owned, except by the add command)
// and the item-specific parts of the command text and of the text-image refresh.
class ItemCommand : public AbstractCommand
{
public:
    ItemCommand(GraphicsScene* scene, Item* item, int commandId, int stackPosition, QUndoCommand* parent);

    Item* item() const override { return m_item; }
    // The text's rendering as this command recorded the text before (false) or after (true) its
    // first redo, made on a copy; empty for other items or when nothing was recorded.
    QByteArray recordedTextImage(bool after) const;

protected:
    // A copy of the item in `state`, its other properties as the item has them now (a text's
    // rendering made anew): what the item was at a recorded step, made without touching it.
    std::unique_ptr<Item> copyAt(const ItemState& state) const;
    // "%1" of the command text: the item's type name.
    void setItemText(const char* pattern);
    Text* textItem() const;
    // After a text, rect or pen change: show the carried image, else render the text anew.
    void refreshTextImage(const QByteArray& carried);
    // Renders the text item at the old and at the new value and puts both images into the map;
    // `apply` brings the item to a value (false: old, true: new) where the command has no record
    // of the text before and after. Leaves the item at the new value.
    template <typename Apply>
    void addTextImages(QVariantMap* map, Apply apply);

    // redo() and undo() of the commands that change how an item looks. The first redo records the
    // item's state before the change (as the last command left it: a drag shown live started
    // there) and after it. Later steps apply the value and then, when the item was exactly in the
    // recorded state, put back the other recorded state: applying a value again does not always
    // give back what was shown (a rect scaled back, a mirror mirrored again, an origin re-centred).
    template <typename Apply>
    void redoExactly(Apply apply)
    {
        const bool exact = beforeStep(true);
        apply();
        afterStep(true, exact);
    }
    template <typename Apply>
    void undoExactly(Apply apply)
    {
        const bool exact = beforeStep(false);
        apply();
        afterStep(false, exact);
    }
    // Leaves the item as the first redo did (rendering the text images for a map moves it).
    void restoreAfterState();

    Item* m_item;

private:
    bool beforeStep(bool redo);
    void afterStep(bool redo, bool exact);
    void restoreState(const ItemState& state);

    std::optional<ItemState> m_before, m_after;
};

} // namespace KX
