#pragma once

#include "whiteboard/stream/iwhiteboardnetworkcallback.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QUuid>

class QMessageBox;

namespace KX {

class Document;
class GraphicsScene;
class Item;
class UndoStack;
class WbSessionRoles;
class WhiteboardStreamHost;

// Acts on every message a sink reads: replays commands into slides and hands session-wide
// messages to the window. One class serves the session (live), opening a file, duplicating a
// slide and (as WbPasteCallback) paste, set apart by the construction arguments.
class WhiteboardNetworkCallback : public IKX_WhiteboardNetworkCallback
{
public:
    static constexpr int kRemoteWorkbookBit = 0x10000000;

    WhiteboardNetworkCallback(WhiteboardStreamHost* window, bool live, int targetWorkbookId, int targetSlideId);
    ~WhiteboardNetworkCallback() override;

    // The session's view of who presents and moderates; needed by a live receiver, which applies
    // slide content only from the presenter and presenter rights only from presenter or moderator.
    void setSessionRoles(const WbSessionRoles* roles) { m_roles = roles; }
    void setStopPosition(int position) { m_stopPosition = position; }
    int stopPosition() const { return m_stopPosition; }
    int targetWorkbookId() const { return m_targetWorkbookId; }
    int targetSlideId() const { return m_targetSlideId; }
    int lastLinkedImageId() const { return m_lastLinkedImageId; }
    bool isLive() const { return m_live; }
    // Messages a live receiver refused because their sender does not present.
    int refusedMessages() const { return m_refused; }
    // Commands that could not be replayed (a map the reader refused, no slide for them): a file
    // with any is damaged.
    int droppedCommands() const { return m_dropped; }
    // Pictures that image items of a file or copy name and that it never brought.
    int missingPictures() const { return (m_picturesNamed - m_picturesGiven).size(); }
    // Commands, slide maps and pictures of a file that no document holds: a second workbook map,
    // anything before the workbook map or for a slide no slide map described, a picture that does
    // not decode (unless an item misses it, which counts it as missing instead).
    int damagedParts() const { return m_dropped + (m_undecodedPictures - m_picturesNamed).size(); }
    // After a file was read: asks the slides for the missing pictures that items or backgrounds
    // link to (the slide fetches only from the service's storage); returns the requests made.
    int requestMissingLinkedPictures();

    void callStateChanged(bool connected, bool moderator, bool hasPresenter, bool presenter) override;
    void capabilityMapReceived(const QVariantMap& map) override;
    void commandReceived(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& command) override;
    void participantMapReceived(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map) override;
    void pointerMapReceived(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map) override;
    void currentSlideReceived(int workbookId, int slideId, bool flag) override;
    void removeReceived(int workbookId, int slideId) override;
    void undoIndexReceived(int workbookId, int slideId, int index, bool clear) override;
    void imageDataReceived(int workbookId, int imageId, const QString& format, const QByteArray& data) override;
    void slideMapReceived(int workbookId, int slideId, const QVariantMap& map) override;
    void controlMapReceived(const QVariantMap& map) override;
    void imageLinkReceived(int workbookId, int slideId, int imageId, bool linked) override;
    void batchMarkerReceived(int workbookId, int slideId, bool begin) override;
    void setMessageSender(const QUuid& sender) override { m_sender = sender; }

    static int remoteId(int workbookId) { return qint16(workbookId) ^ kRemoteWorkbookBit; }

protected:
    WhiteboardStreamHost* m_window;

private:
    // Live slide content is applied only when it comes from the presenter.
    bool fromPresenter();
    bool fromPresenterOrModerator() const;
    // Pointer controls and copy requests: from the presenter or a moderator (any sender when replayed).
    bool fromLeader();
    // Pointer records: from the presenter or a moderator, or from anyone while guests may point.
    bool mayPoint();
    QString pointerKey(const QVariantMap& map) const;
    bool addressesLocal(const QVariant& value) const;
    // Asks whether to open a participant's link, one question per sender at a time.
    void openUrl(const QString& url);
    void duplicateSharedSlide(const QVariantMap& map);
    void videoCommand(const QVariantMap& map);
    void documentSlideMap(int slideId, const QVariantMap& map);
    // Command replay: item creation, images and the commands that change existing items.
    // `pasted`: a clipboard message, whose ids are those of the slide it was copied from.
    void createItem(GraphicsScene* slide, int itemId, int stackPosition, const QVariantMap& map, bool send, bool pasted);
    // Points a pasted connector's ends at the shapes pasted for them; false when an end was not pasted.
    bool joinPastedEnds(QVariantMap& connector) const;
    void linkedImage(GraphicsScene* slide, int itemId, const QVariantMap& map);
    void replayOnItem(GraphicsScene* slide, int commandId, int itemId, int stackPosition, const QVariantMap& map, bool send);
    static void keepReceivedMap(UndoStack* stack, int commandId, const QVariantMap& map);

    // Reading a document: a file holds one workbook's content, and none of the session's messages.
    bool readsDocument() const { return m_readsDocument; }
    // In a document, content for a slide that no slide map described, or before the workbook map.
    bool outsideDocument(int slideId);

    bool m_live;
    bool m_readsDocument;
    int m_targetWorkbookId;
    int m_targetSlideId;
    int m_stopPosition = -1;
    int m_lastLinkedImageId = 0;
    int m_refused = 0;
    int m_dropped = 0;
    QSet<int> m_picturesNamed;
    // A file's image items that carry a link, and its slides' background links (whether the link
    // was requested while the file was read).
    struct LinkedPicture
    {
        int slideId;
        int itemId;
        int imageId;
        QString url;
        QString expiry;
    };
    QList<LinkedPicture> m_linkedPictures;
    QHash<int, bool> m_linkedBackgrounds;
    QSet<int> m_picturesGiven;
    QSet<int> m_undecodedPictures;
    QSet<int> m_describedSlides;
    QUuid m_sender;
    const WbSessionRoles* m_roles = nullptr;
    QHash<QUuid, QPointer<QMessageBox>> m_linkQuestions;
    // Paste: the id each pasted item had where it was copied from, and the id it has now.
    QHash<int, int> m_pastedIds;
};

// The receiver paste uses; it differs from its base by its type only.
class WbPasteCallback : public WhiteboardNetworkCallback
{
public:
    // Clipboard data names each copied item's id on its slide under this key, so paste can join
    // pasted connectors to the pasted shapes.
    static constexpr char kCopiedIdKey[] = "_tempIdCopyPaste";

    using WhiteboardNetworkCallback::WhiteboardNetworkCallback;

    // What copy writes for an item: its property map, command id 1 and its id. Copy writes shapes
    // before the connectors that join them; a connector whose ends were not pasted is refused.
    static QVariantMap clipboardMap(const Item& item);
};

} // namespace KX
