#pragma once

#include "whiteboard/stream/wbnetworkimpl.h"
#include "whiteboard/stream/wbpacketstream.h"

#include <QObject>
#include <QUuid>

#include <map>
#include <memory>
#include <utility>
#include <deque>

namespace KX {

class WbSessionRoles;

// The sink of the live session: packets leave as SignalWhiteboardPacketSend for the host to hand
// to the session, and the bytes the session delivers are framed back into messages. Each sender
// and channel has its own reader; bytes that end inside a packet are kept until the rest arrives.
class WbNetworking : public QObject, public WbNetworkImpl
{
    Q_OBJECT

public:
    // Readers kept at once. A reader goes as soon as it holds no partial packet, so only senders in
    // the middle of a packet hold one; at the limit the least recently fed reader gives way, never
    // the presenter's.
    static constexpr int kMaxReaders = 32;

    WbNetworking(WhiteboardStreamHost* window, IKX_WhiteboardNetworkCallback* receiver);
    ~WbNetworking() override;

    bool isConnected() const override { return m_connected; }
    void sendHello(const QString& text) override;
    bool send(const QByteArray& packets) override;
    bool sendPacket(const QByteArray& packets, bool hello);
    void setCallState(bool connected, bool moderator, bool hasPresenter, bool presenter);
    // Who presents, so the presenter's partial packet is never the one that gives way.
    void setSessionRoles(const WbSessionRoles* roles) { m_roles = roles; }

    // Bytes the session delivered; `sender` is the participant's call id (null when unknown).
    void receive(quint32 channel, const QByteArray& bytes) { receive(QUuid(), channel, bytes); }
    void receive(const QUuid& sender, quint32 channel, const QByteArray& bytes);
    // Forgets a participant's partial packets (they left the session).
    void forgetSender(const QUuid& sender);
    // Readers in the middle of a packet.
    int readerCount() const { return int(m_readers.size()); }

signals:
    void SignalWhiteboardPacketSend(QByteArray packets, bool hello);

private:
    struct Reader
    {
        WbPacketStream stream;
        QByteArray carry;
        // A message of this reader is being handled; bytes arriving meanwhile wait in the carry.
        bool busy = false;
        quint64 lastFed = 0;
    };
    struct Delivery
    {
        QUuid sender;
        quint32 channel;
        QByteArray bytes;
    };
    using ReaderKey = std::pair<QUuid, bool>;

    void deliver(const QUuid& sender, quint32 channel, const QByteArray& bytes);
    void frame(const QUuid& sender, Reader& reader, const QByteArray& bytes);
    bool makeRoom();
    void drainHeld();

    bool m_enabled = false;
    bool m_connected = false;
    IKX_WhiteboardNetworkCallback* m_stateReceiver;
    const WbSessionRoles* m_roles = nullptr;
    std::map<ReaderKey, std::shared_ptr<Reader>> m_readers;
    quint64 m_feeds = 0;
    std::deque<Delivery> m_held;
    bool m_draining = false;
};

// The sink used while no session is connected: it delivers nothing.
class WbPeer2Peer : public QObject, public WbNetworkImpl
{
    Q_OBJECT

public:
    explicit WbPeer2Peer(WhiteboardStreamHost* window) : WbNetworkImpl(window) {}

    bool isConnected() const override { return m_connected; }
    bool openForSending() override { return false; }
    bool openForReading() override { return true; }
    bool send(const QByteArray&) override { return false; }

public slots:
    void ConnectedToServer() {}
    void ConnectionFromClient() {}
    void ReadFromSocket() {}

private:
    bool m_connected = false;
};

} // namespace KX
