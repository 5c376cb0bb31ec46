// Command replay of WhiteboardNetworkCallback: turns a command message back into the undo command
// it describes and pushes it on the addressed slide.
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/commandmapreader.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/slidefitquestion.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/itemfactory.h"
#include "whiteboard/items/text.h"
#include "whiteboard/stream/replayhold.h"
#include "whiteboard/stream/whiteboardstreamhost.h"

#include "core/services/logwindow.h"

#include <QHash>

namespace KX {

namespace {

// The same id that clipboardMap() writes, so copied items come back through createItem().
constexpr int kAddShape = 1;
constexpr int kLinkedImage = CommandMapReader::kLinkedBackgroundCommand;

// Rounds the four values separately, so the right edge is not itself rounded: x 0.4 with width
// 10.4 gives 0 and 10, although the edge at 10.8 would round to 11.
QRectF rounded(const QRectF& r)
{
    return QRectF(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

} // namespace

// Decides which slide a command is for and whether it is sent on, then hands it to createItem(),
// linkedImage() or replayOnItem(). A command that cannot be applied but belongs to the slide's
// history is kept as an UnknownCommand instead of being lost.
void WhiteboardNetworkCallback::commandReceived(int wb, int slide, int itemId, int stackPosition, const QVariantMap& received)
{
    // A negative stop position means no limit. With a limit of 5, position 5 is still replayed and
    // 6 is ignored; a position of -1 always passes.
    if (m_stopPosition >= 0 && stackPosition > m_stopPosition)
        return;
    if (!fromPresenter() || outsideDocument(slide))
        return;
    // A missing or unreadable id becomes 0, which is dropped below once the slide has been looked
    // up.
    const int commandId = received.value(QStringLiteral("commandId")).toInt();
    int lookupWorkbook = remoteId(wb);
    int lookupSlide = slide;
    bool send = false;
    bool targeted = false;
    // Outside the live session a target workbook replaces the one named in the message. If no
    // target slide was set, the first command's slide becomes it.
    if (!m_live && m_targetWorkbookId > -1) {
        if (m_targetSlideId == -1)
            m_targetSlideId = slide;
        lookupWorkbook = m_targetWorkbookId;
        // While a file loads, its commands keep their own slide ids and are not sent. Otherwise
        // everything goes to the one target slide and is sent on.
        if (!m_window->isLoading()) {
            lookupSlide = m_targetSlideId;
            send = true;
            targeted = true;
        }
    }
    QVariantMap map = received;
    // Four ids of -1 mark a map from the clipboard, which names no place of its own.
    const bool pasted = targeted && wb == -1 && slide == -1 && itemId == -1 && stackPosition == -1;
    // Only the copy is shifted. A map without a point under this key gets the bare offset, since
    // an absent value converts to (0, 0).
    if (pasted)
        map.insert(QStringLiteral("p"), map.value(QStringLiteral("p")).toPointF() + m_window->pasteOffset());

    // Diagram slides are not whiteboard documents; their items are replayed all the same.
    GraphicsScene* doc = m_window->document(lookupWorkbook, lookupSlide);
    if (!doc)
        doc = m_window->scene(lookupWorkbook, lookupSlide);
    if (!doc || commandId == 0) {
        ++m_dropped;
        return;
    }
    // Has to come before the item lookup: the item does not exist yet, and the lookup would turn
    // the add into an UnknownCommand.
    if (commandId == kAddShape) {
        createItem(doc, itemId, stackPosition, map, send, pasted);
        return;
    }
    if (commandId == kLinkedImage) {
        linkedImage(doc, itemId, map);
        return;
    }
    Item* item = doc->itemById(itemId);
    if (!item && itemId != -1) {
        // Keeps the command's place on the stack so later positions and undo indexes still match.
        new UnknownCommand(doc, itemId, send, stackPosition, received);
        return;
    }
    // Ids outside 2 to 19 have no replay here. A command 25, say, is stored with the map as
    // received, so it holds its place on the stack and can be written out again.
    if (commandId < 2 || commandId > 19) {
        new UnknownCommand(doc, itemId, send, stackPosition, received);
        return;
    }
    replayOnItem(doc, commandId, itemId, stackPosition, map, send);
}

void WhiteboardNetworkCallback::replayOnItem(GraphicsScene* doc, int commandId, int itemId, int stackPosition,
                                             const QVariantMap& map, bool send)
{
    // These three act on the slide itself, so they may come with item id -1. For the others -1
    // names nothing, and they are ignored without being counted as dropped.
    const bool slideLevel = commandId == 8 || commandId == 9 || commandId == 18;
    if (!slideLevel && itemId == -1)
        return;
    UndoStack* stack = doc->getUndoStack();
    // Replay can succeed without pushing a command. The newest one on the stack is then an older
    // command, which must not be given this map, hence the comparison below.
    const int countBefore = stack->count();
    QString why;
    if (!CommandMapReader::replay(doc, itemId, stackPosition, map, send, &why)) {
        ++m_dropped;
        return;
    }
    // A null rect makes the scene repaint as a whole.
    if (commandId == 9)
        doc->update(QRectF());
    // A background picture is the file's to bring, as an item's picture is.
    if (commandId == 8 && !m_live && map.value(QStringLiteral("ck")).toInt() >= 0)
        m_picturesNamed.insert(map.value(QStringLiteral("ck")).toInt());
    if (stack->count() > countBefore)
        keepReceivedMap(stack, commandId, map);
}

// Expects the replayed command to be on top of the stack already. For command 3, a map of
// commandId, oldHtml and newHtml has 3 entries, within the limit of 4, and is not kept; without
// oldHtml it is incomplete and is kept whatever its size.
void WhiteboardNetworkCallback::keepReceivedMap(UndoStack* stack, int commandId, const QVariantMap& map)
{
    // A map that lacks a key the command needs, or carries more than it reads, is written out again
    // as it came, so keys a newer peer added survive a save or a re-send.
    static const QHash<int, QStringList> required{
        {3, {"oldHtml", "newHtml"}}, {4, {"oldLine", "newLine"}}, {5, {"oldRect", "newRect"}},
        {6, {"oldOpacity", "newOpacity"}}, {7, {"oldPoly", "newPoly"}}, {8, {"ck"}}, {9, {"newStyle"}},
        {10, {"oldAngle", "oldPos", "newAngle", "newPos"}}, {11, {"oldZValue", "newZValue"}},
        {12, {"oldPos", "newPos"}}, {13, {"newClosed"}}, {14, {"oldWidth", "oldColor", "newWidth", "newColor"}},
        {15, {"oldStyle", "oldColor", "newStyle", "newColor"}}, {18, {"oldRect", "newRect"}},
        {19, {"oldStyle", "newStyle"}}};
    // The most entries a map may have before it is kept as received. The size compared is that of
    // the whole map, commandId included. Both tables need an entry for an id: one missing here
    // would read as a limit of 0.
    static const QHash<int, int> limit{{3, 4}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 1}, {9, 1}, {10, 4}, {11, 2},
                                       {12, 2}, {13, 1}, {14, 4}, {15, 4}, {18, 2}, {19, 2}};
    // Ids without an entry, such as 2, 16 and 17, go on with the map the command builds itself.
    const auto keys = required.constFind(commandId);
    if (keys == required.constEnd())
        return;
    bool complete = true;
    for (const QString& key : keys.value())
        complete = complete && map.contains(key);
    if (complete && map.size() <= limit.value(commandId))
        return;
    // The pushed command is the newest one on the stack.
    auto* command = dynamic_cast<AbstractCommand*>(const_cast<QUndoCommand*>(stack->command(stack->count() - 1)));
    if (command)
        command->setCommandMap(map);
}

// Adds two keys to the item's own map: the command id, which makes a paste replay it as an add,
// and the id the item had when copied, which createItem() takes out again to match connector ends.
QVariantMap WbPasteCallback::clipboardMap(const Item& item)
{
    QVariantMap map = item.toMap();
    map.insert(QStringLiteral("commandId"), kAddShape);
    map.insert(QLatin1String(kCopiedIdKey), item.itemId);
    return map;
}

// Swaps the copied ids at both ends for the pasted ones. If shapes 4 and 7 were pasted as 12 and
// 13, ends 4 and 7 become 12 and 13. The shapes must therefore be pasted before their connector.
// On false the first end may already be changed, so the caller must discard the map.
bool WhiteboardNetworkCallback::joinPastedEnds(QVariantMap& connector) const
{
    for (const char* key : {"si", "ei"}) {
        bool ok = false;
        const int copied = connector.value(QLatin1String(key)).toInt(&ok);
        const auto pasted = m_pastedIds.constFind(copied);
        if (!ok || pasted == m_pastedIds.constEnd())
            return false;
        connector.insert(QLatin1String(key), pasted.value());
    }
    return true;
}

// All refusals come before the item is built. Once the factory has returned an item, each path
// leads to the AddShapeCommand at the end, which takes it over; an early return added in between
// would have to delete the item.
void WhiteboardNetworkCallback::createItem(GraphicsScene* doc, int itemId, int stackPosition, const QVariantMap& received,
                                           bool send, bool pasted)
{
    QVariantMap map = received;
    // Taken out, not just read, so that neither the check nor the factory sees a key that only
    // matters to pasting. It is invalid for maps that were not copied.
    const QVariant copiedId = map.take(QLatin1String(WbPasteCallback::kCopiedIdKey));
    const int type = map.value(QStringLiteral("type")).toInt();
    if (itemId < -1)
        return;
    // A pasted connector's ends name the shapes it joined where it was copied; it joins their
    // pasted copies, never the originals.
    if (pasted && type == Item::ConnectorsItem && !joinPastedEnds(map)) {
        LogWindow::Log(QStringLiteral("WB: pasted connector refused: its ends were not pasted with it"), 3);
        return;
    }
    if (itemId != -1 && doc->itemById(itemId)) {
        // Two items with one id would make every later command for that id ambiguous.
        LogWindow::Log(QStringLiteral("WB: item %1 exists on slide %2; a second one is refused").arg(itemId).arg(doc->slideId), 3);
        return;
    }
    // An id of -1 asks for a new one from the slide; any other is kept, because later commands
    // refer to the item by it.
    const int id = itemId == -1 ? doc->nextItemId() : itemId;
    // The slide's own rules decide which kinds it takes (diagram items only on a diagram slide).
    QVariantMap checked = map;
    // The picture bytes of a paste are left out of the checked copy only. The map given to the
    // factory still has them, and they are read again below.
    checked.remove(QStringLiteral("_tempDataCopyPaste"));
    QString why;
    if (!CommandMapReader::check(doc, id, checked, &why)) {
        LogWindow::Log(QStringLiteral("WB: command map refused: %1").arg(why), 3);
        ++m_dropped;
        return;
    }
    Item* item = ItemFactory::fromMap(id, map, doc);
    if (!item) {
        ++m_dropped;
        return;
    }
    // The cast relies on the factory building a Text for this type, as the one below relies on an
    // Image.
    if (type == Item::TextItem)
        static_cast<Text*>(item)->setSlide(doc);
    if (type == Item::ImageItem) {
        auto* image = static_cast<Image*>(item);
        const int workbookId = doc->workbookId();
        if (map.contains(QStringLiteral("_tempDataCopyPaste"))) {
            const int cached = m_window->addImageToCache(workbookId, doc->slideId,
                                                         map.value(QStringLiteral("_tempDataCopyPaste")).toByteArray(),
                                                         QStringLiteral("png"));
            // A negative result means the cache did not take the picture, and the item keeps the
            // id it came with.
            if (cached >= 0)
                image->setImageId(cached);
            const QRectF s = doc->sceneRect();
            const QRectF r = rounded(image->rect());
            // On a slide of 800 x 600, a picture of 1000 x 400 asks because 800 is less than 1000.
            // Resizing makes the slide 1000 x 400, scaling gives the picture the slide's rect, and
            // any other answer leaves the rounded rect.
            QRectF rect = r;
            // Only one's own paste asks: a session message never waits for this user.
            if (!m_live && (qRound(s.width()) < r.width() || qRound(s.height()) < r.height())) {
                SlideFitQuestion::Answer answer;
                {
                    // The question runs its own event loop; the session's messages wait for it.
                    ReplayHold::Scope hold;
                    answer = SlideFitQuestion::ask(m_window->dialogParent());
                }
                // The resize goes on the stack before the add, so undo first removes the picture
                // and then restores the slide's size.
                if (answer == SlideFitQuestion::ResizeSlide)
                    new SetBackgroundRectCommand(doc, s, QRectF(0, 0, r.width(), r.height()), true, -1);
                else if (answer == SlideFitQuestion::ScaleContents)
                    rect = s;
            }
            image->setRect(rect);
        } else {
            if (!m_live) {
                m_window->linkImageToSlide(workbookId, image->imageId(), doc->slideId, true);
                // A picture with a storage link is the file's to bring all the same: a presenting
                // host's pictures all carry one, and its file is whole only with their bytes.
                if (image->imageId() >= 0)
                    m_picturesNamed.insert(image->imageId());
                // Remembered for requestMissingLinkedPictures(), which can tell after the replay
                // whether the bytes came with the file.
                if (!image->url().isEmpty())
                    m_linkedPictures.append({doc->slideId, id, image->imageId(), image->url(), image->expiry()});
            }
            // Cached bytes are used directly only for a picture without a storage link. While
            // loading, nothing is requested here; linked pictures wait for
            // requestMissingLinkedPictures().
            const QPixmap pixmap = m_window->pixmapFromCache(workbookId, image->imageId());
            if (!pixmap.isNull() && image->url().isEmpty())
                image->setImageData(pixmap);
            else if (!m_window->isLoading())
                m_window->requestLinkedImage(doc, id, image->url(), image->expiry());
        }
        m_window->logMessage(QStringLiteral("WB Image created image object on stack - imageId: %1, stackPos: %2, "
                                            "workbookId:%3, slideId: %4")
                                 .arg(image->imageId())
                                 .arg(stackPosition)
                                 .arg(workbookId)
                                 .arg(doc->slideId));
    }
    new AddShapeCommand(doc, item, send, stackPosition);
    // Recorded only once the item is on the slide, so a connector can never be joined to a shape
    // that was refused.
    if (pasted && copiedId.isValid())
        m_pastedIds.insert(copiedId.toInt(), id);
}

// Stores the link on the slide and pushes no undo command. A map without a link is ignored and not
// counted as dropped.
void WhiteboardNetworkCallback::linkedImage(GraphicsScene* doc, int itemId, const QVariantMap& map)
{
    if (!map.contains(QStringLiteral("iurl")))
        return;
    QString why;
    if (!CommandMapReader::check(doc, itemId, map, &why)) {
        LogWindow::Log(QStringLiteral("WB: command map refused: %1").arg(why), 3);
        ++m_dropped;
        return;
    }
    const QString url = map.value(QStringLiteral("iurl")).toString();
    const QString expiry = map.value(QStringLiteral("iex")).toString();
    doc->backgroundLink = url;
    doc->backgroundLinkExpiry = expiry;
    // Put off in one case only: during loading when cloud image storage is not in use. The flag is
    // stored per slide so that the later pass does not request the same background twice.
    const bool request = !(m_window->isLoading() && !m_window->isCloudImageStorageUsed());
    if (!m_live)
        m_linkedBackgrounds.insert(doc->slideId, request);
    if (request)
        m_window->requestLinkedImage(doc, itemId, url, expiry);
}

// Meant for after the replay, when both id sets are filled. With 3, 5 and 8 named and 3 and 8
// given, only 5 is missing. Returns the number of requests made, not of pictures received.
int WhiteboardNetworkCallback::requestMissingLinkedPictures()
{
    const QSet<int> missing = m_picturesNamed - m_picturesGiven;
    int requested = 0;
    for (const LinkedPicture& picture : qAsConst(m_linkedPictures)) {
        // A negative id cannot be matched against the given pictures, so such a link is always
        // requested.
        if (picture.imageId >= 0 && !missing.contains(picture.imageId))
            continue;
        if (GraphicsScene* slide = m_window->document(m_targetWorkbookId, picture.slideId)) {
            m_window->requestLinkedImage(slide, picture.itemId, picture.url, picture.expiry);
            ++requested;
        }
    }
    for (auto it = m_linkedBackgrounds.constBegin(); it != m_linkedBackgrounds.constEnd(); ++it) {
        // A true value means linkedImage() already sent the request, so the slide is left null and
        // skipped. The rest are requested only if their picture is missing and nothing is shown
        // yet.
        GraphicsScene* slide = it.value() ? nullptr : m_window->document(m_targetWorkbookId, it.key());
        if (!slide || !missing.contains(slide->backgroundImageId) || !slide->backgroundPixmap.isNull())
            continue;
        m_window->requestLinkedImage(slide, -1, slide->backgroundLink, slide->backgroundLinkExpiry);
        ++requested;
    }
    return requested;
}

} // namespace KX
