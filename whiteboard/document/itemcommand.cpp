/*
 * Records an item's state around a command's first redo, so that later steps can bring back
 * exactly what was shown. beforeStep() runs before the value is applied and tells whether the item
 * stands in the recorded state; afterStep() then restores the opposite record. Text renderings of
 * recorded states are made on copies.
 */
#include "whiteboard/document/itemcommand.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/item.h"
#include "whiteboard/items/text.h"

#include <QCoreApplication>

namespace KX {

// The item may be null; the id is then -1 and the steps leave the records alone.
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

std::unique_ptr<Item> ItemCommand::copyAt(const ItemState& state) const
{
    if (!m_item)
        return nullptr;
    std::unique_ptr<Item> copy(m_item->clone());
    state.restore(copy.get());
    if (Text* text = textItem()) {
        auto* textCopy = static_cast<Text*>(copy.get());
        textCopy->setSlide(text->slide());
        textCopy->scaleFontSizes(textCopy->toHtml());
    }
    return copy;
}

QByteArray ItemCommand::recordedTextImage(bool after) const
{
    const std::optional<ItemState>& state = after ? m_after : m_before;
    if (!textItem() || !state)
        return QByteArray();
    return static_cast<Text*>(copyAt(*state).get())->textImageBytes();
}

void ItemCommand::refreshTextImage(const QByteArray& carried)
{
    Text* text = textItem();
    if (!text)
        return;
    // The test is for null, not for empty: an empty but non-null array still counts as a carried
    // image. Without one, the text is rendered here unless the window is loading.
    if (!carried.isNull()) {
        text->setTextImage(carried);
        m_scene->update();
    } else if (!(m_scene->window && m_scene->window->isLoading())) {
        text->scaleFontSizes(text->toHtml());
    }
}

bool ItemCommand::beforeStep(bool redo)
{
    if (!m_item)
        return false;
    // A missing m_after marks the first redo. If the scene has no committed state, m_before stays
    // unset and no later step counts as exact.
    if (!m_after) { // the first redo, at construction
        if (const ItemState* committed = m_scene->committedState(m_item))
            m_before = *committed;
        return false;
    }
    return m_before && ItemState::of(m_item) == (redo ? *m_before : *m_after);
}

void ItemCommand::afterStep(bool redo, bool exact)
{
    if (!m_item)
        return;
    if (!m_after)
        m_after = ItemState::of(m_item);
    else if (exact)
        restoreState(redo ? *m_after : *m_before);
    // Committed after every step, so that the next command's first redo finds this state as its
    // "before".
    m_scene->commitState(m_item);
}

void ItemCommand::restoreAfterState()
{
    if (m_after && m_item)
        restoreState(*m_after);
}

void ItemCommand::restoreState(const ItemState& state)
{
    state.restore(m_item);
    m_scene->setItemHandles();
}

} // namespace KX
