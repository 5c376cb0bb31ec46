/*
 * Turns a slide's undo stack, bottom to top, into sink messages, sending the link of a picture
 * just before the command that uses it. A null sink or slide gives false with nothing sent.
 */
#include "whiteboard/stream/wbslidehistory.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/image.h"
#include "whiteboard/stream/wbnetworkimpl.h"

namespace KX {

bool WbSlideHistory::write(WbNetworkImpl* sink, GraphicsScene* slide, int workbookId)
{
    if (!sink || !slide)
        return false;
    UndoStack* stack = slide->getUndoStack();
    bool whole = true;
    for (int i = 0; i < stack->count(); ++i) {
        // Every command a slide holds is one of ours; the history writer owns none of them.
        auto* command = const_cast<AbstractCommand*>(dynamic_cast<const AbstractCommand*>(stack->command(i)));
        if (!command)
            continue;
        QVariantMap map = command->commandMap();
        const QVariantMap own = command->buildMap();
        // The command's own entries go in last, so they replace those of the same key from
        // commandMap.
        for (auto it = own.constBegin(); it != own.constEnd(); ++it)
            map.insert(it.key(), it.value());
        if (command->commandId() == 1 && command->item() && command->item()->itemType() == Item::ImageItem)
            sink->sendImageLink(workbookId, slide->slideId, static_cast<Image*>(command->item())->imageId(), true);
        else if (command->commandId() == 8 && map.value(QStringLiteral("ck"), -1).toInt() >= 0)
            sink->sendImageLink(workbookId, slide->slideId, map.value(QStringLiteral("ck")).toInt(), true);
        // The &= still calls sendCommand after an earlier failure, so one unwritable command does
        // not hold back the others.
        whole &= sink->sendCommand(workbookId, slide->slideId, command->itemId(), command->stackPosition(), map);
    }
    return whole;
}

} // namespace KX
