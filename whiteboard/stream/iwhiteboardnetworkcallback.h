#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <QVariantMap>

namespace KX {

// The kinds of whiteboard message; the first byte of every packet body.
enum WbMessageKind : quint8 {
    WbHello = 0, WbCommand = 1, WbParticipantMap = 2, WbCurrentSlide = 3, WbUndoIndex = 4, WbImageData = 5,
    WbSlideMap = 6, WbControlMap = 7, WbImageLink = 8, WbRemove = 9, WbBatchMarker = 10, WbPointerMap = 11,
    WbLastKind = WbPointerMap
};

// What a sink calls for every message it reads: one operation per kind, ids sign-extended.
class IKX_WhiteboardNetworkCallback
{
public:
    virtual ~IKX_WhiteboardNetworkCallback() = default;

    virtual void callStateChanged(bool connected, bool moderator, bool hasPresenter, bool presenter) = 0;
    virtual void capabilityMapReceived(const QVariantMap& map) = 0;
    virtual void commandReceived(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& command) = 0;
    virtual void participantMapReceived(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map) = 0;
    virtual void pointerMapReceived(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map) = 0;
    virtual void currentSlideReceived(int workbookId, int slideId, bool flag) = 0;
    virtual void removeReceived(int workbookId, int slideId) = 0;
    virtual void undoIndexReceived(int workbookId, int slideId, int index, bool clear) = 0;
    virtual void imageDataReceived(int workbookId, int imageId, const QString& format, const QByteArray& data) = 0;
    virtual void slideMapReceived(int workbookId, int slideId, const QVariantMap& map) = 0;
    virtual void controlMapReceived(const QVariantMap& map) = 0;
    virtual void imageLinkReceived(int workbookId, int slideId, int imageId, bool linked) = 0;
    virtual void batchMarkerReceived(int workbookId, int slideId, bool begin) = 0;

    // The participant whose bytes the following calls come from (their call id); null for files,
    // the clipboard and anything else that is not the session.
    virtual void setMessageSender(const QUuid& sender) { Q_UNUSED(sender) }
};

} // namespace KX
