#include "whiteboard/document/itemcommand.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/item.h"
#include "whiteboard/items/text.h"

#include <QCoreApplication>

namespace KX {

ItemCommand::ItemCommand(GraphicsScene* scene, Item* item, int commandId, int stackPosition, QUndoCommand* parent)
    : AbstractCommand(scene, item ? item->itemId : -1, commandId, stackPosition, parent), m_item(item)
{
}

void ItemCommand::setItemText(const char* pattern)
{
    setText(QCoreApplication::translate("QObject", pattern).arg(m_item ? m_item->typeName() : QString()));
}

Text* ItemCommand::textItem() const
{
    return (m_item && m_item->itemType() == Item::TextItem) ? static_cast<Text*>(m_item) : nullptr;
}

void ItemCommand::refreshTextImage(const QByteArray& carried)
{
    Text* text = textItem();
    if (!text)
        return;
    if (!carried.isNull()) {
        text->setTextImage(carried);
        m_scene->update();
    } else if (!(m_scene->window && m_scene->window->isLoading())) {
        text->scaleFontSizes(text->toHtml());
    }
}

} // namespace KX
