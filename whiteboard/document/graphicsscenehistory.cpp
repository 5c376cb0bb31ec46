// A slide's history as whiteboard messages: what saving, duplicating and presenting a slide write.
#include "whiteboard/document/graphicsscene.h"

#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/slidemessagesink.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/text.h"

#include <QSet>

#include <memory>

namespace KX {

namespace {

enum class Compress { Mark, Drop, Never };

constexpr int kFirstKnownId = 1;
constexpr int kLastKnownId = 19;
constexpr int kLinkedBackgroundCommandId = 20;

QString key(const char* name) { return QLatin1String(name); }

QVariantList pointList(const QPolygonF& polygon)
{
    QVariantList list;
    for (const QPointF& p : polygon)
        list.append(QVariant(p));
    return list;
}

// A text's rendering at some value, made on a copy: writing a history never changes what a live
// text item shows.
template <typename Apply>
QByteArray renderedOnCopy(Text* text, Apply apply)
{
    std::unique_ptr<Text> copy(static_cast<Text*>(text->clone()));
    copy->setSlide(text->slide());
    apply(copy.get());
    copy->scaleFontSizes(copy->toHtml());
    return copy->textImageBytes();
}

// The renderings of a text command's old and new value: those a replayed command carries (its
// presenter showed them), else those of the states the command recorded, else the value applied
// to a copy of the text as it is now.
template <typename Apply>
void addTextImages(QVariantMap* map, ItemCommand* command, const QByteArray& carriedOld, const QByteArray& carriedNew, Apply apply)
{
    Item* item = command->item();
    if (!item || item->itemType() != Item::TextItem)
        return;
    auto* text = static_cast<Text*>(item);
    const bool carried = !carriedOld.isEmpty() && !carriedNew.isEmpty();
    for (const bool toNew : {false, true}) {
        QByteArray image = toNew ? carriedNew : carriedOld;
        if (!carried)
            image = command->recordedTextImage(toNew);
        if (image.isEmpty())
            image = renderedOnCopy(text, [&](Text* copy) { apply(copy, toNew); });
        map->insert(key(toNew ? "newTextImage" : "oldTextImage"), image);
    }
}

// How the writer treats each known command id: its log line, its `compress` rule, and whether it
// is written for the slide (item id -1).
struct Rule
{
    const char* name;
    Compress compress;
    bool slideLevel;
};

const Rule* ruleFor(int commandId)
{
    static const Rule rules[] = {
        {"AddShapeCommand", Compress::Mark, false},
        {"RemoveShapeCommand", Compress::Mark, false},
        {"SetShapeTextCommand", Compress::Mark, false},
        {"SetShapeLineCommand", Compress::Mark, false},
        {"SetShapeRectCommand", Compress::Drop, false},
        {"SetShapeOpacityCommand", Compress::Mark, false},
        {"SetShapePolygonCommand", Compress::Mark, false},
        {"SetBackgroundImageCommand", Compress::Never, true},
        {"SetBackgroundImageStyleCommand", Compress::Never, true},
        {"SetShapeRotateAngleCommand", Compress::Mark, false},
        {"SetShapeZOrderCommand", Compress::Mark, false},
        {"MoveShapeCommand", Compress::Drop, false},
        {"SetShapeClosedCommand", Compress::Mark, false},
        {"SetShapePenCommand", Compress::Drop, false},
        {"SetShapeBrushCommand", Compress::Mark, false},
        {"MirrorShapeHorizontalCommand", Compress::Mark, false},
        {"MirrorShapeVerticalCommand", Compress::Mark, false},
        {"SetBackgroundRectCommand", Compress::Never, true},
        {"SetShapeStyleCommand", Compress::Mark, false},
    };
    return commandId >= kFirstKnownId && commandId <= kLastKnownId ? &rules[commandId - kFirstKnownId] : nullptr;
}

// Adds the keys a known command writes; the command is of its id's class.
void addKeys(AbstractCommand* command, QVariantMap* map)
{
    auto put = [map](const char* name, const QVariant& value) { map->insert(key(name), value); };
    switch (command->commandId()) {
    case 3: {
        auto* c = static_cast<SetShapeTextCommand*>(command);
        put("oldHtml", c->oldHtml);
        put("newHtml", c->newHtml);
        addTextImages(map, c, c->oldTextImage, c->newTextImage,
                      [c](Text* copy, bool toNew) { copy->setHtml(toNew ? c->newHtml : c->oldHtml); });
        break;
    }
    case 4: {
        auto* c = static_cast<SetShapeLineCommand*>(command);
        put("oldLine", c->oldLine);
        put("newLine", c->newLine);
        break;
    }
    case 5: {
        auto* c = static_cast<SetShapeRectCommand*>(command);
        put("oldRect", c->oldRect);
        put("newRect", c->newRect);
        addTextImages(map, c, c->oldTextImage, c->newTextImage,
                      [c](Text* copy, bool toNew) { copy->setRect(toNew ? c->newRect : c->oldRect); });
        break;
    }
    case 6: put("newOpacity", static_cast<SetShapeOpacityCommand*>(command)->newOpacity); break;
    case 7: put("newPoly", pointList(static_cast<SetShapePolygonCommand*>(command)->newPolygon)); break;
    case 8: put("ck", static_cast<SetBackgroundImageCommand*>(command)->newImageId); break;
    case 9: {
        auto* c = static_cast<SetBackgroundImageStyleCommand*>(command);
        put("oldStyle", c->oldStyle);
        put("newStyle", c->newStyle);
        break;
    }
    case 10: {
        auto* c = static_cast<SetShapeRotateAngleCommand*>(command);
        put("oldAngle", c->oldAngle);
        put("newAngle", c->newAngle);
        put("oldPos", c->oldPos);
        put("newPos", c->newPos);
        break;
    }
    case 11: put("newZValue", static_cast<SetShapeZOrderCommand*>(command)->newZValue); break;
    case 12: {
        auto* c = static_cast<MoveShapeCommand*>(command);
        put("oldPos", c->oldPos);
        put("newPos", c->newPos);
        break;
    }
    case 13: put("newClosed", static_cast<SetShapeClosedCommand*>(command)->newClosed); break;
    case 14: {
        auto* c = static_cast<SetShapePenCommand*>(command);
        put("oldWidth", double(c->oldPen.width()));
        put("newWidth", double(c->newPen.width()));
        put("oldColor", c->oldPen.color());
        put("newColor", c->newPen.color());
        addTextImages(map, c, c->oldTextImage, c->newTextImage, [c](Text* copy, bool toNew) {
            const QPen& pen = toNew ? c->newPen : c->oldPen;
            copy->setPen(QPen(pen.color(), pen.width()));
        });
        break;
    }
    case 15: {
        auto* c = static_cast<SetShapeBrushCommand*>(command);
        put("newStyle", int(c->newBrush.style()));
        put("newColor", c->newBrush.color());
        break;
    }
    case 18: {
        auto* c = static_cast<SetBackgroundRectCommand*>(command);
        put("oldRect", c->oldRect);
        put("newRect", c->newRect);
        break;
    }
    case 19: {
        auto* c = static_cast<SetShapeStyleCommand*>(command);
        put("oldStyle", c->oldStyle);
        put("newStyle", c->newStyle);
        break;
    }
    default: break; // removes and mirrors add no keys
    }
}

bool isOfItsClass(AbstractCommand* command)
{
    switch (command->commandId()) {
    case 1: return dynamic_cast<AddShapeCommand*>(command);
    case 2: return dynamic_cast<RemoveShapeCommand*>(command);
    case 3: return dynamic_cast<SetShapeTextCommand*>(command);
    case 4: return dynamic_cast<SetShapeLineCommand*>(command);
    case 5: return dynamic_cast<SetShapeRectCommand*>(command);
    case 6: return dynamic_cast<SetShapeOpacityCommand*>(command);
    case 7: return dynamic_cast<SetShapePolygonCommand*>(command);
    case 8: return dynamic_cast<SetBackgroundImageCommand*>(command);
    case 9: return dynamic_cast<SetBackgroundImageStyleCommand*>(command);
    case 10: return dynamic_cast<SetShapeRotateAngleCommand*>(command);
    case 11: return dynamic_cast<SetShapeZOrderCommand*>(command);
    case 12: return dynamic_cast<MoveShapeCommand*>(command);
    case 13: return dynamic_cast<SetShapeClosedCommand*>(command);
    case 14: return dynamic_cast<SetShapePenCommand*>(command);
    case 15: return dynamic_cast<SetShapeBrushCommand*>(command);
    case 16: return dynamic_cast<MirrorShapeHorizontalCommand*>(command);
    case 17: return dynamic_cast<MirrorShapeVerticalCommand*>(command);
    case 18: return dynamic_cast<SetBackgroundRectCommand*>(command);
    case 19: return dynamic_cast<SetShapeStyleCommand*>(command);
    default: return false;
    }
}

} // namespace

bool GraphicsScene::sendHistory(SlideMessageSink* sink, int workbookId, bool compress)
{
    auto log = [this](const QString& line) {
        if (window)
            window->debugLogMessage(line);
    };
    log(QStringLiteral("workbook saving: sheet id = %1").arg(slideId));
    if (!sink)
        return false;
    bool result = true;
    // Positions and the undo index count the commands written, so that a command left out (an
    // add without its item, or what compressing drops) shifts neither what follows nor what the
    // reader undoes.
    int written = 0;
    int writtenDone = 0;
    auto write = [&](int itemId, const QVariantMap& map, int stackIndex) {
        ++written;
        if (stackIndex < m_undoStack->index())
            ++writtenDone;
        result = sink->sendCommand(workbookId, slideId, itemId, written, map);
    };

    QSet<const Item*> changedLater;
    for (int index = 0; index < m_undoStack->count(); ++index) {
        const auto* command = dynamic_cast<const AbstractCommand*>(m_undoStack->command(index));
        if (command && command->commandId() != 1 && command->item())
            changedLater.insert(command->item());
    }

    for (int index = 0; index < m_undoStack->count(); ++index) {
        auto* command = const_cast<AbstractCommand*>(dynamic_cast<const AbstractCommand*>(m_undoStack->command(index)));
        if (!command)
            continue;
        const int commandId = command->commandId();
        QVariantMap map = command->commandMap();
        log(QStringLiteral("workbook saving: command id: %1, stack pos: %2").arg(commandId).arg(index + 1));
        const Rule* rule = ruleFor(commandId);
        if (!rule || !isOfItsClass(command)) {
            // A command nobody here knows (or the placeholder of one whose item was missing) goes out
            // as it came, whatever `compress` says.
            map.insert(QStringLiteral("commandId"), map.value(QStringLiteral("commandId"), commandId));
            write(command->itemId(), map, index);
            continue;
        }
        Item* item = command->item();
        if (commandId == 1) {
            const QString line = QStringLiteral("workbook saving: entering AddShapeCommand, item is null: ");
            if (!item) {
                log(line + QStringLiteral("true"));
                continue;
            }
            // Off the slide: undone, or removed later.
            if (compress && item->graphicsItem()->scene() != this) {
                item->omitFromHistory = true;
                continue;
            }
            item->omitFromHistory = false;
            log(line + QStringLiteral("false"));
            if (item->itemType() == Item::ImageItem) {
                log(QStringLiteral("workbook saving: entering LinkImageToSlide"));
                sink->sendImageLink(workbookId, slideId, static_cast<Image*>(item)->imageId(), true);
            }
            // The whole history starts an item that later commands change as its add made it, so
            // that they replay as they happened (a mirror applied to an already mirrored item
            // would undo itself); otherwise, and compressed, the item goes out as it is now.
            map = !compress && changedLater.contains(item) ? static_cast<AddShapeCommand*>(command)->addedMap() : item->toMap();
            map.insert(QStringLiteral("commandId"), 1);
            write(item->itemId, map, index);
            continue;
        }
        log(QStringLiteral("workbook saving: entering %1").arg(QLatin1String(rule->name)));
        if (compress && rule->compress == Compress::Drop)
            continue;
        if (compress && rule->compress == Compress::Mark && item && item->omitFromHistory)
            continue;
        // Compressed, what a done command did to an item on the slide is in the item's map already.
        if (compress && !rule->slideLevel && item && index < m_undoStack->index())
            continue;
        addKeys(command, &map);
        map.insert(QStringLiteral("commandId"), commandId);
        write(rule->slideLevel ? -1 : command->itemId(), map, index);
        if (commandId == 8)
            sink->sendImageLink(workbookId, slideId, map.value(QStringLiteral("ck")).toInt(), true);
    }

    if (!backgroundLink.isEmpty()) {
        QVariantMap link;
        link.insert(QStringLiteral("commandId"), kLinkedBackgroundCommandId);
        link.insert(QStringLiteral("iurl"), backgroundLink);
        link.insert(QStringLiteral("iex"), backgroundLinkExpiry);
        result = sink->sendCommand(workbookId, slideId, -1, written, link);
    }
    log(QStringLiteral("workbook saving: entering MoveToStackPosition"));
    sink->sendUndoIndex(workbookId, slideId, writtenDone, false);
    return result;
}

} // namespace KX
