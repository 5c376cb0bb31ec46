#pragma once

#include "whiteboard/document/abstractcommand.h"

#include <QString>

namespace KX {

class Text;

// Base of the commands that change one item: keeps the item (not owned, except by the add command)
// and the item-specific parts of the command text and of the text-image refresh.
class ItemCommand : public AbstractCommand
{
public:
    ItemCommand(GraphicsScene* scene, Item* item, int commandId, int stackPosition, QUndoCommand* parent);

    Item* item() const override { return m_item; }

protected:
    // "%1" of the command text: the item's type name.
    void setItemText(const char* pattern);
    Text* textItem() const;
    // After a text, rect or pen change: show the carried image, else render the text anew.
    void refreshTextImage(const QByteArray& carried);
    // Renders the text item at the old and at the new value and puts both images into the map;
    // `apply` brings the item to a value (false: old, true: new). Leaves the item at the new value.
    template <typename Apply>
    void addTextImages(QVariantMap* map, Apply apply);

    Item* m_item;
};

} // namespace KX
