#pragma once

#include "core/eventcontainer.h"
#include "engine/net/comptr.h"
#include "engine/net/inetworkstream.h"
#include "engine/net/packetframer.h"

#include <QObject>
#include <QSslError>
#include <QSslSocket>

#include <atomic>
#include <deque>

namespace KX {

class NetworkContext;

// One connected socket as a stream of whole packets: reads into pooled packets, writes queued
// packets in order, keeps the counters flow control reads, and switches to TLS on request.
class Streamer : public QObject, public EventContainer, public INetworkStream, public INetworkStreamStatistics
{
    Q_OBJECT
public:
    // What the socket takes in ahead of the framer until the stream opens, while it is suspended
    // and while its listeners are slow (a read pass took kSlowPassMs or more, kSlowPacketUs or
    // more a packet: a loaded machine's pause in a fast pass does not count), keeping
    // back-pressure on the peer; never smaller than a TLS record, which would stall decryption.
    // An open stream whose listeners keep up lifts the bound over TLS: the framer drains the
    // socket on every read signal anyway, and a TLS socket held to a bound moved a call's data
    // about 4 % slower. An open plain stream whose listeners keep up reads straight from the
    // kernel into the framer instead, past the socket's buffer and its copies (Qt copied each
    // byte twice there, once from its plain socket into the TLS socket's own buffer): the socket
    // takes in only the little that raises its read signal, and a pass reads kReadBufferBytes so,
    // as a pass over the socket's buffer did, and another as many while it is younger than
    // kStraightPassMs: with a peer that keeps sending, the event loop still gets its turns, and
    // slow listeners are found after the first megabyte, while a pass over fast listeners reads
    // what the kernel holds (each pass costs a turn of the event loop: read a megabyte at a time,
    // a call's data moved 1 to 2 % slower).
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;
    static constexpr qint64 kStraightReadBufferBytes = 4096;
    static constexpr qint64 kStraightPassMs = 4;
    static constexpr qint64 kSlowPassMs = 50;
    static constexpr qint64 kSlowPacketUs = 500;
    static constexpr qint64 kRateWindowMs = 1000;
    static constexpr qint64 kRateMinimumBytes = 1000;
    static constexpr int kLingerMs = 5000;

    explicit Streamer(const QString& name);
    ~Streamer() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT SetContext(NetworkContext* context);
    // Takes ownership of the connected socket.
    HRESULT SetSocket(QSslSocket* socket, bool control);

    HRESULT Open() override;
    HRESULT Close() override;
    HRESULT SetReadSuspended(bool suspended) override;
    HRESULT Send(IPacket* packet) override;
    HRESULT StartClientEncryption() override;
    HRESULT StartServerEncryption() override;

    HRESULT GetQueuedPackets(int* out) override;
    HRESULT GetPendingBytes(int* out) override;
    HRESULT GetSendRate(int* out) override;
    HRESULT GetReceiveRate(int* out) override;

protected:
    bool event(QEvent* event) override;

private slots:
    void SlotSocketBytesWritten(qint64 bytes);
    void SlotSocketReadyRead();
    void SlotSocketEncrypted();
    void SlotSocketAboutToClose();
    void SlotSocketDisconnected();
    void SlotSocketModeChanged(QSslSocket::SslMode mode);
    void SlotSocketSslErrors(const QList<QSslError>& errors);
    void SlotSocketPeerVerifyError(const QSslError& error);
    void SlotSocketError(QAbstractSocket::SocketError error);

private:
    // Timed by the coarse clock: a window of a second needs no finer one, and it is read on every
    // read pass and confirmed write.
    struct RateWindow {
        qint64 startMs = -1;
        qint64 bytes = 0;
        int rate = 0;  // kbit/s
    };

    // Whether the caller runs on this stream's thread, the one its socket lives on.
    bool OnOwnThread() const;
    // The caller holds this stream: listeners may drop every other reference to it.
    HRESULT Receive();
    void ReadPass();
    HRESULT Pump();
    HRESULT WriteNow(IPacket* packet, const std::uint8_t* data, std::uint32_t length);
    void GiveBack(std::deque<IPacket*>* batch);
    qint64 RawWrite(const std::uint8_t* data, qint64 length);
    // A plain socket writes one 32 KB block of its buffer each time the event loop finds it
    // writable, and a pass of the loop cost about as much as moving 10 KB: the rest goes to the
    // kernel as soon as the socket confirms a write, as far as the kernel takes it (what it does
    // not take waits in the buffer and counts as pending). Answers the bytes it wrote; on the
    // socket's thread.
    qint64 WriteAhead();
    void RecountUnconfirmed();
    // Bounds the socket's read buffer, or sets the bound of an open stream whose listeners keep up;
    // on the socket's thread.
    void BoundReading(bool bounded);
    // Whether reads go past the socket to the kernel: over plain TCP, which the socket only copies.
    bool ReadsStraight() const;
    // Reads what the kernel holds now, within what is left of this pass's share; 0 when nothing
    // is there, the share is used up, or the stream ended or failed.
    qint64 ReadStraight(char* into, qint64 max);
    void DropCurrent();
    static void Linger(QSslSocket* socket);
    void FireState(int state);
    static void CountRate(RateWindow* window, qint64 bytes, qint64 minimumBytes, qint64 now);

    NetworkContext* m_context = nullptr;
    QSslSocket* m_socket = nullptr;
    // SimpleLock::ThreadTag of this object's thread, asked on every send instead of Qt's thread
    // lookups; 0 once the object moved to another thread, whose tag it cannot know.
    std::atomic<std::uintptr_t> m_threadTag{SimpleLock::ThreadTag()};
    bool m_control = false;
    Dispatcher* m_sinks = nullptr;

    // Read on every packet from any thread, so lock-free.
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_readSuspended{false};
    bool m_tlsFailed = false;
    bool m_tlsStarted = false;
    bool m_refused = false; // a listener refused a packet; read and written on the socket's thread
    qint64 m_readBufferSize = 0; // the bound of the socket's read buffer, 0 for none; likewise
    bool m_readPosted = false;  // a read pass waits in the event queue; likewise
    bool m_slowListeners = false; // the last read pass took kSlowPassMs or more; likewise
    qint64 m_straightLeft = 0; // what this pass may still read past the socket; likewise
    qint64 m_passStartMs = 0;  // when this pass began, by the coarse clock; likewise
    std::atomic<qint64> m_unconfirmed{0};

    // The packet being written, on the socket's thread only, with no lock: every send that writes,
    // every pump and Close run there (Close deletes the socket), and a lock taken and given back
    // around every packet's write cost two locked instructions, the second waiting for all the
    // stores of the socket's copy of the packet.
    ComPtr<IPacket> m_current;
    std::uint8_t* m_currentData = nullptr;
    std::uint32_t m_currentLength = 0;
    std::uint32_t m_currentWritten = 0;
    std::uint8_t m_currentFlush = 0;
    bool m_pumping = false;
    bool m_writingAhead = false; // on the socket's thread

    // Used on the socket's thread only, like the socket.
    PacketFramer m_framer;
    // The sink lists of the layers above, kept from one read pass to the next without their
    // references: a pass takes those again instead of looking every listener up again.
    FiringScope::Store m_firingLists;

    // Packets from other threads wait here; one posted pump writes all that came meanwhile.
    SimpleLock m_queueLock;
    std::deque<IPacket*> m_queue;
    std::atomic<bool> m_pumpPosted{false};
    std::atomic<int> m_queuedPackets{0};
    std::atomic<qint64> m_queuedBytes{0};

    // The rate windows; the counters above need no lock.
    SimpleLock m_stateLock;
    RateWindow m_receiveWindow;
    RateWindow m_sendWindow;
};

} // namespace KX
