#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <QVariantMap>

class QWidget;

namespace KX {

class Document;
class GraphicsScene;

// What the message receiver needs of the whiteboard window: its workbooks and slides, their image
// caches, and the reactions to session-wide messages. The window (a layer up) implements it.
class WhiteboardStreamHost
{
public:
    virtual ~WhiteboardStreamHost() = default;

    // Workbooks and slides. `document` finds normal whiteboard slides only, `scene` either kind.
    virtual Document* document(int workbookId, int slideId) = 0;
    virtual GraphicsScene* scene(int workbookId, int slideId) = 0;
    virtual bool hasWorkbook(int workbookId) const = 0;
    // A new local workbook of that name for a file being opened; its id.
    virtual int newWorkbook(const QString& name) = 0;
    virtual GraphicsScene* addSlide(int workbookId, int slideId, int type) = 0;
    virtual void showViewerWorkbook(int workbookId) = 0;
    virtual void removeSlide(int workbookId, int slideId) = 0;
    virtual void removeWorkbookById(int workbookId) = 0;
    // Also tells the window that nobody presents any more.
    virtual void removeViewerWorkbooks() = 0;
    virtual void setCurrentDocument(int workbookId, int slideId) = 0;
    virtual void setHistoryVisibility(bool visible) = 0;
    virtual void setLastSlideMap(const QVariantMap& map) = 0;
    virtual void setSharedSlideName(const QString& name) = 0;
    virtual void setSharedSlideWorkbookName(const QString& name) = 0;
    virtual void requestPointerState() = 0;

    // A workbook's image cache.
    virtual void setImageData(int workbookId, int imageId, const QByteArray& data, const QString& format) = 0;
    virtual void linkImageToSlide(int workbookId, int imageId, int slideId, bool sendLink) = 0;
    // Stores the bytes (or finds identical ones); the image id, -1 when the workbook has no cache.
    virtual int addImageToCache(int workbookId, int slideId, const QByteArray& bytes, const QString& format) = 0;
    virtual QPixmap pixmapFromCache(int workbookId, int imageId) = 0;
    virtual void updateImagesFromCache(int workbookId) = 0;
    // Starts the download of a linked picture for an image item, or for the background (item -1).
    virtual void requestLinkedImage(GraphicsScene* slide, int itemId, const QString& url, const QString& expiry) = 0;

    // Window state.
    virtual bool isLoading() const = 0;
    virtual bool isPresenting() const = 0;
    virtual bool isCloudImageStorageUsed() const = 0;
    virtual QPointF pasteOffset() const = 0;
    virtual QString localParticipantId() const = 0;
    virtual QWidget* dialogParent() = 0;

    // Session-wide messages.
    virtual void onCallStateChanged(bool connected, bool moderator, bool hasPresenter, bool presenter) = 0;
    virtual void checkClientCompatibility(const QVariantMap& map) = 0;
    // The answer to a participant asking for the presenter's pointer settings.
    virtual void sendPointerSettings() = 0;
    virtual void refreshPointers(bool clear) = 0;
    virtual void stopPointer() = 0;
    virtual void setPointersLocked(bool locked) = 0;
    virtual void setPointerNamesShown(bool shown) = 0;
    virtual void setGuestPointersAllowed(bool allowed) = 0;
    // Whether participants who neither present nor moderate may show their pointers.
    virtual bool guestPointersAllowed() const = 0;
    virtual void setHandPointer(Document* slide, const QPointF& position) = 0;
    virtual void updatePointer(int workbookId, int slideId, int number, const QPointF& position, const QString& name,
                               bool visible, const QString& pointerId, bool presenting) = 0;
    // `textItemId`: the edited text's item id, -1 for a new text; from an older presenter only the
    // message's one-byte number (255 for none).
    virtual void applyRemoteText(int workbookId, int slideId, int textItemId, const QPointF& position, const QString& name,
                                 bool visible, const QString& pointerId, bool presenting, const QRectF& rect,
                                 const QString& html, double tabSpacing) = 0;
    virtual void emitPresenterChanged(bool somebodyPresents) = 0;
    virtual void emitPresentationStarted(bool started) = 0;
    // `url` is http(s) and the user agreed to open it.
    virtual void openUrlForEveryone(const QString& url, bool send) = 0;
    virtual void setReceivedSlideCopy() = 0;
    virtual void copySharedSlideForGuest(int workbookId, int slideId, const QString& workbookName, const QString& slideName) = 0;
    virtual void copyCurrentSharedSlideForGuest(const QString& workbookName, const QString& slideName) = 0;
    virtual void forceGrantPresentation() = 0;
    // A presenter's video command for a video item: "play", "pause", "stop", "seek" (with a
    // position in milliseconds) or "delete".
    virtual void controlVideo(GraphicsScene* slide, int itemId, const QString& action, qint64 positionMs) = 0;
    virtual void logMessage(const QString& line) = 0;
};

// Who is who in the session, as the session layer knows it; it implements this. Participants are
// named by their call ids, which is what the session delivers whiteboard bytes with.
class WbSessionRoles
{
public:
    virtual ~WbSessionRoles() = default;
    virtual bool isPresenter(const QUuid& participant) const = 0;
    virtual bool isModerator(const QUuid& participant) const = 0;
};

} // namespace KX
