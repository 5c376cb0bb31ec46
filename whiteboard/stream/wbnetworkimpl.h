#pragma once

#include "whiteboard/document/slidemessagesink.h"
#include "whiteboard/stream/iwhiteboardnetworkcallback.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVariantMap>

class WbPacketStream;

namespace KX {

class WhiteboardStreamHost;

// Base of every message sink: one writer per message kind encodes the message as one packet,
// holds it back while a batch of its slide is open and hands it to `send`; on the reading side a
// loaded body becomes one call of the receiver.
class WbNetworkImpl : public SlideMessageSink
{
public:
    explicit WbNetworkImpl(WhiteboardStreamHost* window);
    ~WbNetworkImpl() override;

    virtual bool startSending(IKX_WhiteboardNetworkCallback* receiver);
    virtual bool isConnected() const { return false; }
    virtual bool startReading(IKX_WhiteboardNetworkCallback* receiver);
    // The writers report true whatever the transport did with the packet, and false only for a
    // message the format cannot carry, which is not sent.
    bool sendCommand(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& command) override;
    virtual void sendHello(const QString& text) { Q_UNUSED(text) }
    bool sendParticipantMap(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map) override;
    bool sendPointerMap(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map) override;
    virtual bool sendCurrentSlide(int workbookId, int slideId, bool flag);
    virtual bool sendRemove(int workbookId, int slideId);
    bool sendUndoIndex(int workbookId, int slideId, int index, bool clear) override;
    virtual bool sendImageData(int workbookId, int imageId, const QString& format, const QByteArray& data);
    bool sendImageLink(int workbookId, int slideId, int imageId, bool linked) override;
    virtual bool sendSlideMap(int workbookId, int slideId, const QVariantMap& map);
    virtual bool sendControlMap(const QVariantMap& map);
    virtual bool sendBatchMarker(int workbookId, int slideId, bool begin);
    virtual bool openForSending() { return true; }
    virtual bool openForReading() { return true; }
    virtual bool send(const QByteArray& packets) = 0;

    static QString batchKey(int workbookId, int slideId);
    void sendOrBuffer(int workbookId, int slideId, const QByteArray& packet);
    // Reads the loaded body of `reader` and calls the receiver; false for an unknown kind or when
    // there is no receiver.
    bool dispatchWhiteboardMessage(WbPacketStream& reader, const QUuid& sender = QUuid());
    // One step of framing: feeds `bytes` to the reader and dispatches the body they complete. A
    // body skipped for its size or cut for its nesting is logged, once per sender.
    void feedAndDispatch(WbPacketStream& reader, const QByteArray& bytes, const QUuid& sender = QUuid());
    // Messages not sent because they held a list or map too large for the format.
    int refusedWrites() const { return m_refusedWrites; }
    // Bodies read that no writer makes: an unknown kind, values that did not read as written,
    // a body skipped for its size or cut for its nesting. A file with any is damaged.
    int misreadBodies() const { return m_misreadBodies; }

    // Pointer numbers travel as one signed byte, where 0 is the presenter's hand pointer and -1
    // marks no pointer. Every other number maps into the 254 remaining values, so no
    // participant's pointer ever reads as one of those two.
    static qint8 wirePointerNumber(int number);

    IKX_WhiteboardNetworkCallback* receiver() const { return m_receiver; }
    WhiteboardStreamHost* window() const { return m_window; }

protected:
    // False, and the message counts as refused, when the packet cannot carry what was written.
    bool writable(const WbPacketStream& out, WbMessageKind kind);

    IKX_WhiteboardNetworkCallback* m_receiver = nullptr;
    WhiteboardStreamHost* m_window;
    QHash<QString, QByteArray> m_batches;

private:
    void logOncePerSender(QSet<QUuid>& logged, const QUuid& sender, const QString& what);

    int m_refusedWrites = 0;
    int m_misreadBodies = 0;
    QSet<QUuid> m_loggedSkipped;
    QSet<QUuid> m_loggedCut;
};

} // namespace KX
