#include "engine/net/streamer.h"

#include "core/coarseclock.h"
#include "engine/net/networkcontext.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>

#include <algorithm>
#include <optional>

namespace KX {

namespace {
// Socket signals that are handled while the socket emits them. A socket closed during one of them
// must outlive the emission, so it is deleted later instead of at once.
thread_local int t_socketSignalDepth = 0;

struct SocketSignalScope {
    SocketSignalScope() { ++t_socketSignalDepth; }
    ~SocketSignalScope() { --t_socketSignalDepth; }
    SocketSignalScope(const SocketSignalScope&) = delete;
    SocketSignalScope& operator=(const SocketSignalScope&) = delete;
};

// The socket copies what it is given into its buffer, and out of it, with glibc's memcpy, which
// moves 2112 bytes and more with `rep movsb` (on processors with fast short `rep movsb`; from 4096
// with AVX2 alone). On AMD Zen that copy of a 4 KB packet takes 1.4-1.5 us instead of 57-73 ns when
// the target lies 1 to 31 bytes past the source modulo 4 KiB, and the pooled packets and the
// socket's buffers meet at such distances in some runs and not in others; in pieces of 2048 bytes
// memcpy's vector loop takes 45-51 ns at every distance. So packets go to the socket and come from
// it in such pieces.
constexpr qint64 kSocketPiece = 2048;

qint64 WriteInPieces(QIODevice* socket, const char* data, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 n = socket->write(data + done, std::min(kSocketPiece, length - done));
        if (n <= 0)
            return done > 0 ? done : n;
        done += n;
    }
    return done;
}

qint64 ReadInPieces(QIODevice* socket, char* into, qint64 max)
{
    qint64 done = 0;
    while (done < max) {
        const qint64 want = std::min(kSocketPiece, max - done);
        const qint64 n = socket->read(into + done, want);
        if (n < 0)
            return done > 0 ? done : n;
        done += n;
        if (n < want)
            break;
    }
    return done;
}
} // namespace

Streamer::Streamer(const QString& name) : EventContainer(name)
{
    // Queued socket signals carry these.
    qRegisterMetaType<QSslSocket::SslMode>("QSslSocket::SslMode");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    CreateEventSource(Iid::NetworkStreamNotification, &m_sinks, QStringLiteral("Streamer.m_pNetworkStreamMap"));
}

Streamer::~Streamer()
{
    Close();
    RemoveEventSource(Iid::NetworkStreamNotification, &m_sinks);
}

HRESULT Streamer::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::NetworkStream)
        return AnswerInterface(static_cast<INetworkStream*>(this), out);
    if (iid == Iid::NetworkStreamStatistics)
        return AnswerInterface(static_cast<INetworkStreamStatistics*>(this), out);
    return ContainerQueryInterface(iid, out);
}

HRESULT Streamer::SetContext(NetworkContext* context)
{
    if (!context)
        return E_POINTER;
    if (context == m_context)
        return S_FALSE;
    m_context = context;
    return S_OK;
}

HRESULT Streamer::SetSocket(QSslSocket* socket, bool control)
{
    // The socket held already must not be deleted under the caller.
    if (!socket || socket == m_socket)
        return E_POINTER;
    delete m_socket;
    m_socket = socket;
    m_control = control;
    m_socket->setReadBufferSize(kReadBufferBytes);
    m_readBufferSize = kReadBufferBytes;
    // Packets leave as the socket writes them, in chunks of several: with Nagle's rule the tail
    // of every burst (the last tiles of a frame) waited for the peer's delayed acknowledgement,
    // 40 ms on Linux.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return S_OK;
}

HRESULT Streamer::Open()
{
    if (!m_context || !m_socket) {
        Close();
        return E_FAIL;
    }
    ComPtr<IPacketAllocator> pool;
    HRESULT hr = m_context->GetPacketAllocator(pool.Out());
    if (Failed(hr)) {
        Close();
        return hr;
    }
    // Handled as they are emitted (the socket lives on this thread): a posted event per signal
    // costs more than the work it carries.
    connect(m_socket, &QAbstractSocket::bytesWritten, this, &Streamer::SlotSocketBytesWritten);
    connect(m_socket, &QSslSocket::encryptedBytesWritten, this, &Streamer::RecountUnconfirmed);
    connect(m_socket, &QIODevice::readyRead, this, &Streamer::SlotSocketReadyRead);
    connect(m_socket, &QIODevice::aboutToClose, this, &Streamer::SlotSocketAboutToClose, Qt::QueuedConnection);
    connect(m_socket, &QAbstractSocket::disconnected, this, &Streamer::SlotSocketDisconnected, Qt::QueuedConnection);
    connect(m_socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            &Streamer::SlotSocketSslErrors, Qt::DirectConnection);
    connect(m_socket, &QSslSocket::peerVerifyError, this, &Streamer::SlotSocketPeerVerifyError, Qt::DirectConnection);
    m_framer.SetPool(pool.Get());
    {
        CAutoLock lock(&m_stateLock);
        m_sendWindow = RateWindow();
    }
    m_unconfirmed = 0;
    m_open = true;
    BoundReading(m_readSuspended);
    // Bytes that came before the stream opened raise no new readyRead.
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &Streamer::SlotSocketReadyRead, Qt::QueuedConnection);
    return S_OK;
}

HRESULT Streamer::Close()
{
    if (m_socket)
        disconnect(m_socket, nullptr, this, nullptr);
    {
        CAutoLock lock(&m_stateLock);
        m_sendWindow = RateWindow();
    }
    m_unconfirmed = 0;
    m_open = false;
    QSslSocket* socket = std::exchange(m_socket, nullptr);
    DropCurrent();
    // A listener that closes the stream while a pass hands it a packet ends that pass (the
    // pass sees the stream closed), so the framer may be reset under it.
    m_framer.SetPool(nullptr);
    {
        CAutoLock lock(&m_queueLock);
        for (IPacket* packet : m_queue)
            packet->Release();
        m_queue.clear();
        m_queuedPackets = 0;
        m_queuedBytes = 0;
    }
    Linger(socket);
    return S_OK;
}

void Streamer::Linger(QSslSocket* socket)
{
    if (!socket)
        return;
    // A reply written just before closing (a refusal, say) must still reach the peer.
    socket->flush();
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() == 0) {
        socket->abort();
        if (t_socketSignalDepth > 0)
            socket->deleteLater();
        else
            delete socket;
        return;
    }
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kLingerMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

HRESULT Streamer::SetReadSuspended(bool suspended)
{
    const bool resumed = m_readSuspended.exchange(suspended) && !suspended;
    // What arrived while suspended raised its readyRead already.
    if (resumed && m_open)
        QMetaObject::invokeMethod(this, &Streamer::SlotSocketReadyRead, Qt::QueuedConnection);
    return S_OK;
}

bool Streamer::event(QEvent* event)
{
    if (event->type() == QEvent::ThreadChange)
        m_threadTag.store(0, std::memory_order_relaxed);
    return QObject::event(event);
}

bool Streamer::OnOwnThread() const
{
    const std::uintptr_t tag = m_threadTag.load(std::memory_order_relaxed);
    return tag ? tag == SimpleLock::ThreadTag() : QThread::currentThread() == thread();
}

HRESULT Streamer::Send(IPacket* packet)
{
    if (!packet)
        return E_POINTER;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    const HRESULT hr = packet->GetData(&data, &length);
    const bool own = OnOwnThread();
    if (own) {
        // Nothing waiting ahead of it: straight into the socket, without the queue.
        if (!m_current && m_queuedPackets.load(std::memory_order_acquire) == 0) {
            if (Failed(hr) || !data || length == 0)
                return S_FALSE;
            return WriteNow(packet, data, length);
        }
    }
    {
        CAutoLock lock(&m_queueLock);
        packet->AddRef();
        m_queue.push_back(packet);
        ++m_queuedPackets;
        m_queuedBytes += length;
    }
    // The socket belongs to its thread; another thread only queues and lets that thread write.
    // One pump at a time is posted: it writes whatever queued up before it runs.
    if (!own) {
        if (!m_pumpPosted.exchange(true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_pumpPosted = false;
                    Pump();
                },
                Qt::QueuedConnection);
        return S_FALSE;
    }
    return Pump();
}

void Streamer::DropCurrent()
{
    m_current.Reset();
    m_currentData = nullptr;
    m_currentLength = m_currentWritten = 0;
    m_currentFlush = 0;
}

// Called with nothing queued or half written.
HRESULT Streamer::WriteNow(IPacket* packet, const std::uint8_t* data, std::uint32_t length)
{
    const qint64 written = RawWrite(data, length);
    // The packet is lost and the peer's framing with it: a failure, never a success.
    if (written <= 0)
        return E_FAIL;
    std::uint8_t flush = 0;
    packet->GetFlush(&flush);
    if (written < qint64(length)) {
        m_current = packet;
        m_currentData = const_cast<std::uint8_t*>(data);
        m_currentLength = length;
        m_currentWritten = std::uint32_t(written);
        m_currentFlush = flush;
        m_queuedBytes += length - written;
        return Pump();
    }
    if (flush && m_socket)
        m_socket->flush();
    return S_FALSE;
}

// Puts what a pump took but did not write back at the front of the queue.
void Streamer::GiveBack(std::deque<IPacket*>* batch)
{
    if (batch->empty())
        return;
    CAutoLock lock(&m_queueLock);
    m_queue.insert(m_queue.begin(), batch->begin(), batch->end());
    batch->clear();
}

HRESULT Streamer::Pump()
{
    // A flush inside the loop confirms bytes at once, and that calls back in here: the outer pass
    // writes on, in order.
    if (m_pumping)
        return S_FALSE;
    // Called on every write the socket confirms: most find nothing to do.
    if (!m_current && m_queuedPackets.load(std::memory_order_acquire) == 0)
        return S_FALSE;
    const QScopedValueRollback<bool> pumping(m_pumping, true);
    // Taken from the queue in one go, so its lock is held once per batch, not per packet.
    std::deque<IPacket*> batch;
    for (;;) {
        if (!m_current) {
            if (batch.empty()) {
                if (m_queuedPackets.load(std::memory_order_acquire) == 0)
                    return S_FALSE;
                CAutoLock queueLock(&m_queueLock);
                if (m_queue.empty())
                    return S_FALSE;
                batch.swap(m_queue);
            }
            ComPtr<IPacket> next = ComPtr<IPacket>::Adopt(batch.front());
            batch.pop_front();
            --m_queuedPackets;
            std::uint8_t* data = nullptr;
            std::uint32_t length = 0;
            if (Failed(next->GetData(&data, &length)) || !data || length == 0) {
                m_queuedBytes -= length;
                continue;
            }
            m_current = std::move(next);
            m_currentData = data;
            m_currentLength = length;
            m_currentWritten = 0;
            m_current->GetFlush(&m_currentFlush);
        }
        const qint64 written = RawWrite(m_currentData + m_currentWritten, m_currentLength - m_currentWritten);
        if (written <= 0) {
            // The packet is lost and the peer's framing with it: a failure, never a success.
            m_queuedBytes -= m_currentLength - m_currentWritten;
            DropCurrent();
            GiveBack(&batch);
            return E_FAIL;
        }
        m_queuedBytes -= written;
        m_currentWritten += std::uint32_t(written);
        if (m_currentWritten == m_currentLength) {
            const bool flush = m_currentFlush != 0;
            DropCurrent();
            if (flush && m_socket)
                m_socket->flush();
        }
    }
}

void Streamer::CountRate(RateWindow* window, qint64 bytes, qint64 minimumBytes, qint64 now)
{
    if (window->startMs < 0)
        window->startMs = now;
    window->bytes += bytes;
    const qint64 elapsed = now - window->startMs;
    if (elapsed >= kRateWindowMs && window->bytes > minimumBytes) {
        window->rate = int(window->bytes * 8 / elapsed);
        window->bytes = 0;
        window->startMs = now;
    }
}

qint64 Streamer::RawWrite(const std::uint8_t* data, qint64 length)
{
    if (!m_socket || !data || length < 1)
        return -1;
    const qint64 n = WriteInPieces(m_socket, reinterpret_cast<const char*>(data), length);
    // Only the socket's thread writes the count, so no locked add: one right behind the socket's
    // copy of the packet waits for all of that copy's stores.
    if (n > 0)
        m_unconfirmed.store(m_unconfirmed.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
    return n;
}

bool Streamer::ReadsStraight() const
{
    return m_socket && !m_tlsStarted && !m_slowListeners && m_socket->mode() == QSslSocket::UnencryptedMode;
}

qint64 Streamer::ReadStraight(char* into, qint64 max)
{
    // A socket that has found the end already says so on its own.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return 0;
    if (m_straightLeft <= 0 && CoarseMonotonicMs() - m_passStartMs < kStraightPassMs)
        m_straightLeft = kReadBufferBytes;
    const ssize_t n = m_straightLeft > 0 ? ::recv(int(m_socket->socketDescriptor()), into,
                                                  size_t(std::min(max, m_straightLeft)), MSG_DONTWAIT)
                                         : 0;
    if (n > 0) {
        m_straightLeft -= n;
        return n;
    }
    // Nothing more now, the end of the stream or an error: the socket finds the end or the error
    // with its own next read and says so as it always does. A read of its empty buffer makes it
    // watch the descriptor again, should it have stopped when its buffer was last full.
    char none = 0;
    m_socket->read(&none, 1);
    return 0;
}

void Streamer::BoundReading(bool bounded)
{
    if (!m_socket)
        return;
    const qint64 size = bounded ? kReadBufferBytes : ReadsStraight() ? kStraightReadBufferBytes : 0;
    if (size == m_readBufferSize)
        return;
    m_socket->setReadBufferSize(size);
    m_readBufferSize = size;
}

HRESULT Streamer::Receive()
{
    // Suspending may come from another thread; the bound follows on this one.
    BoundReading(!m_open || m_readSuspended || m_slowListeners);
    // A suspended stream delivers nothing, not even what was read before it was suspended.
    if (!m_open || m_readSuspended)
        return S_FALSE;
    // No lock is held while listeners run: they lock their own objects, and those lock this
    // stream when they close it.
    qint64 received = 0;
    // The packets of one pass go up through the layers with each layer's sink list taken once.
    // The caller holds this stream, and with it the store, until the scope has ended.
    std::optional<FiringScope> scope(std::in_place, &m_firingLists);
    // The coarse clock: the pass that counts as slow is tens of milliseconds long. Read through the
    // scope, so the layers above note the packets' arrival from the same reading.
    const qint64 passStartMs = scope->NowMs();
    qint64 delivered = 0;
    // Straight from the kernel, a read costs a system call: the framer reads whole chunks then.
    m_framer.SetWholeChunks(ReadsStraight());
    m_straightLeft = kReadBufferBytes;
    m_passStartMs = passStartMs;
    const HRESULT hr = m_framer.Pass(
        [this, &received](char* into, qint64 max) -> qint64 {
            if (!m_open || m_readSuspended)
                return 0;
            if (!m_socket || !into || max < 1)
                return -1;
            // What the socket took in on its own goes first.
            const qint64 n = ReadsStraight() && m_socket->bytesAvailable() == 0 ? ReadStraight(into, max)
                                                                                 : ReadInPieces(m_socket, into, max);
            if (n > 0)
                received += n;
            return n;
        },
        [this, &delivered](IPacket* packet) {
            ++delivered;
            // A listener that refuses the packet ends the stream: after a bad opening nothing
            // good can follow on it.
            const HRESULT hr = FireHeld<SinkResults::StopAtFailure>(
                m_sinks, Iid::NetworkStreamNotification, &INetworkStreamNotification::OnStreamPacket, packet);
            // A listener that closed the stream ends the pass quietly.
            if (!m_open)
                return E_ABORT;
            if (Failed(hr)) {
                m_refused = true;
                return E_UNEXPECTED;
            }
            // One that suspended reading holds back what was read after this packet as well.
            return m_readSuspended ? S_FALSE : S_OK;
        });
    // The lists' references go back as the pass ends.
    scope.reset();
    // Listeners that take long over what came keep the bound, so the peer waits instead of the
    // socket taking in all it sends; listeners that keep up read without it again.
    const qint64 passEndMs = CoarseMonotonicMs();
    const qint64 passMs = passEndMs - passStartMs;
    m_slowListeners = passMs >= kSlowPassMs && delivered > 0 && passMs * 1000 / delivered >= kSlowPacketUs;
    BoundReading(!m_open || m_readSuspended || m_slowListeners);
    // Counted once per pass, not per packet, at the reading that ended the pass.
    if (received > 0) {
        CAutoLock stateLock(&m_stateLock);
        CountRate(&m_receiveWindow, received, 0, passEndMs);
    }
    return hr;
}

void Streamer::SlotSocketReadyRead()
{
    if (!m_socket || !m_open)
        return;
    // A TLS socket signals every 4 KB it decrypts, while it goes on decrypting: one pass once it
    // is done reads them all, where a pass per signal cost more than the packet it delivered.
    // (Asked in this order: finding the sender takes a lock.)
    if (m_socket->isEncrypted() && sender() == m_socket) {
        if (!m_readPosted) {
            m_readPosted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_readPosted = false;
                    ReadPass();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    ReadPass();
}

void Streamer::ReadPass()
{
    if (!m_socket || !m_open)
        return;
    const SocketSignalScope scope;
    ComPtr<Streamer> self(this);
    if (Receive() == E_FAIL && m_open) {
        // TCP has no sync marker: after a bad header every later "packet" would be garbage.
        const bool refused = std::exchange(m_refused, false);
        Close();
        FireState(refused ? StreamState::Refused : StreamState::FramingError);
    }
}

// What the socket holds and has not handed to the network yet. A TLS socket confirms plain bytes as
// soon as it has encrypted them into its own buffer, so the encrypted backlog counts too: without it
// a stalled peer never looks congested and that buffer grows without bound.
void Streamer::RecountUnconfirmed()
{
    if (m_socket)
        m_unconfirmed.store(m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite(), std::memory_order_relaxed);
}

void Streamer::SlotSocketBytesWritten(qint64 bytes)
{
    if (m_open) {
        const SocketSignalScope scope;
        Pump();
        bytes += WriteAhead();
    }
    RecountUnconfirmed();
    // Counted as the socket confirms, once per write it makes, not per packet.
    CAutoLock lock(&m_stateLock);
    CountRate(&m_sendWindow, bytes, kRateMinimumBytes, CoarseMonotonicMs());
}

qint64 Streamer::WriteAhead()
{
    // TLS is left to its socket: its flush also reads and decrypts.
    if (m_writingAhead || !m_socket || m_socket->mode() != QSslSocket::UnencryptedMode)
        return 0;
    const qint64 before = m_socket->bytesToWrite();
    if (before == 0)
        return 0;
    const QScopedValueRollback<bool> ahead(m_writingAhead, true);
    // Written while the socket's own write is being confirmed, so it confirms these in no signal.
    m_socket->flush();
    return m_socket ? before - m_socket->bytesToWrite() : 0;
}

void Streamer::FireState(int state)
{
    ComPtr<Streamer> self(this);
    Fire(m_sinks, Iid::NetworkStreamNotification, &INetworkStreamNotification::OnStreamState, state);
}

void Streamer::SlotSocketEncrypted()
{
    if (!m_socket)
        return;
    const SocketSignalScope scope;
    FireState(StreamState::Encrypted);
}

void Streamer::SlotSocketAboutToClose()
{
    if (!m_socket)
        return;
    disconnect(m_socket, &QIODevice::aboutToClose, this, &Streamer::SlotSocketAboutToClose);
    disconnect(m_socket, &QAbstractSocket::disconnected, this, &Streamer::SlotSocketDisconnected);
}

void Streamer::SlotSocketDisconnected()
{
    if (!m_socket)
        return;
    disconnect(m_socket, &QIODevice::aboutToClose, this, &Streamer::SlotSocketAboutToClose);
    disconnect(m_socket, &QAbstractSocket::disconnected, this, &Streamer::SlotSocketDisconnected);
    // A link that ends while or because TLS failed to start did not simply hang up: say why.
    const bool tlsFailed = m_tlsFailed || (m_tlsStarted && !m_socket->isEncrypted());
    FireState(tlsFailed ? StreamState::NoEncryption : StreamState::Disconnected);
}

void Streamer::SlotSocketModeChanged(QSslSocket::SslMode mode)
{
    Q_UNUSED(mode);
}

void Streamer::SlotSocketSslErrors(const QList<QSslError>& errors)
{
    if (!errors.isEmpty())
        m_tlsFailed = true;
}

void Streamer::SlotSocketError(QAbstractSocket::SocketError error)
{
    if (m_tlsStarted && (error == QAbstractSocket::SslHandshakeFailedError || error == QAbstractSocket::SslInternalError))
        m_tlsFailed = true;
}

void Streamer::SlotSocketPeerVerifyError(const QSslError& error)
{
    Q_UNUSED(error);
    m_tlsFailed = true;
}

HRESULT Streamer::StartClientEncryption()
{
    if (!QSslSocket::supportsSsl() || !m_socket) {
        if (m_open)
            FireState(StreamState::NoEncryption);
        return E_FAIL;
    }
    connect(m_socket, &QSslSocket::modeChanged, this, &Streamer::SlotSocketModeChanged, Qt::QueuedConnection);
    // As it is emitted, like readyRead: the first packet read over TLS must find the link encrypted.
    connect(m_socket, &QSslSocket::encrypted, this, &Streamer::SlotSocketEncrypted);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &Streamer::SlotSocketError, Qt::DirectConnection);
    m_tlsStarted = true;
    // The plain stream's small bound must not hold a TLS record back.
    BoundReading(!m_open || m_readSuspended || m_slowListeners);
    QSslConfiguration config = m_socket->sslConfiguration();
    // Our own floor: the platform's OpenSSL policy may still admit TLS 1.0 and 1.1.
    config.setProtocol(QSsl::TlsV1_2OrLater);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(config);
    m_socket->startClientEncryption();
    return S_OK;
}

HRESULT Streamer::StartServerEncryption()
{
    if (!QSslSocket::supportsSsl() || !m_socket || !m_context || !m_context->CanServeTls()) {
        if (m_open)
            FireState(StreamState::NoEncryption);
        return E_FAIL;
    }
    // As it is emitted, like readyRead: the first packet read over TLS must find the link encrypted.
    connect(m_socket, &QSslSocket::encrypted, this, &Streamer::SlotSocketEncrypted);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &Streamer::SlotSocketError, Qt::DirectConnection);
    m_tlsStarted = true;
    BoundReading(!m_open || m_readSuspended || m_slowListeners);
    QSslConfiguration config = m_context->ServerTls();
    config.setProtocol(QSsl::TlsV1_2OrLater);
    m_socket->setSslConfiguration(config);
    m_socket->startServerEncryption();
    return S_OK;
}

HRESULT Streamer::GetQueuedPackets(int* out)
{
    *out = m_queuedPackets.load(std::memory_order_relaxed);
    return S_OK;
}

HRESULT Streamer::GetPendingBytes(int* out)
{
    const qint64 unconfirmed = m_unconfirmed.load(std::memory_order_relaxed);
    *out = int(m_queuedBytes.load(std::memory_order_relaxed) + std::uint32_t(unconfirmed));
    return S_OK;
}

HRESULT Streamer::GetSendRate(int* out)
{
    CAutoLock lock(&m_stateLock);
    *out = m_sendWindow.rate;
    return S_OK;
}

HRESULT Streamer::GetReceiveRate(int* out)
{
    CAutoLock lock(&m_stateLock);
    *out = m_receiveWindow.rate;
    return S_OK;
}

} // namespace KX
