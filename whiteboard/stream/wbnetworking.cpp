#include "whiteboard/stream/wbnetworking.h"

#include "whiteboard/stream/replayhold.h"
#include "whiteboard/stream/whiteboardstreamhost.h"

#include "core/services/logwindow.h"

namespace KX {

WbNetworking::WbNetworking(WhiteboardStreamHost* window, IKX_WhiteboardNetworkCallback* receiver)
    : WbNetworkImpl(window), m_stateReceiver(receiver)
{
    startSending(receiver);
    connect(ReplayHold::instance(), &ReplayHold::released, this, &WbNetworking::drainHeld, Qt::QueuedConnection);
}

WbNetworking::~WbNetworking() = default;

void WbNetworking::sendHello(const QString& text)
{
    WbPacketStream out;
    QVariantMap map;
    map.insert(QStringLiteral("tvc"), text);
    map.insert(QStringLiteral("tvp"), 1);
    out << quint8(WbHello) << map;
    sendPacket(out.packet(), true);
}

bool WbNetworking::send(const QByteArray& packets)
{
    return sendPacket(packets, false);
}

bool WbNetworking::sendPacket(const QByteArray& packets, bool hello)
{
    if (!m_enabled)
        return false;
    emit SignalWhiteboardPacketSend(packets, hello);
    return true;
}

void WbNetworking::setCallState(bool connected, bool moderator, bool hasPresenter, bool presenter)
{
    m_enabled = connected;
    m_connected = connected;
    if (!connected)
        m_readers.clear();
    if (m_stateReceiver)
        m_stateReceiver->callStateChanged(connected, moderator, hasPresenter, presenter);
}

void WbNetworking::forgetSender(const QUuid& sender)
{
    m_readers.erase({sender, false});
    m_readers.erase({sender, true});
}

void WbNetworking::receive(const QUuid& sender, quint32 channel, const QByteArray& bytes)
{
    if (ReplayHold::isHeld() || !m_held.empty()) {
        // Kept in order behind what is already waiting.
        m_held.push_back({sender, channel, bytes});
        return;
    }
    deliver(sender, channel, bytes);
}

void WbNetworking::deliver(const QUuid& sender, quint32 channel, const QByteArray& bytes)
{
    const ReaderKey key(sender, channel != 0);
    auto it = m_readers.find(key);
    if (it == m_readers.end()) {
        if (int(m_readers.size()) >= kMaxReaders && !makeRoom()) {
            LogWindow::Log(QStringLiteral("WB: whiteboard bytes of %1 dropped: every reader is in use").arg(sender.toString()), 3);
            return;
        }
        it = m_readers.emplace(key, std::make_shared<Reader>()).first;
    }
    // Kept alive by this copy should a message end the session's readers meanwhile.
    const std::shared_ptr<Reader> reader = it->second;
    reader->lastFed = ++m_feeds;
    frame(sender, *reader, bytes);
    if (reader->busy || !reader->carry.isEmpty() || reader->stream.isMidPacket())
        return;
    const auto again = m_readers.find(key);
    if (again != m_readers.end() && again->second == reader)
        m_readers.erase(again);
}

bool WbNetworking::makeRoom()
{
    auto oldest = m_readers.end();
    for (auto it = m_readers.begin(); it != m_readers.end(); ++it) {
        // A busy reader is still framing below us; the presenter's bytes are never given up.
        if (it->second->busy || (m_roles && m_roles->isPresenter(it->first.first)))
            continue;
        if (oldest == m_readers.end() || it->second->lastFed < oldest->second->lastFed)
            oldest = it;
    }
    if (oldest == m_readers.end())
        return false;
    LogWindow::Log(QStringLiteral("WB: the unfinished whiteboard message of %1 dropped to make room for another sender")
                       .arg(oldest->first.first.toString()),
                   3);
    m_readers.erase(oldest);
    return true;
}

void WbNetworking::frame(const QUuid& sender, Reader& reader, const QByteArray& bytes)
{
    reader.carry.append(bytes);
    // A message's handler may run a nested event loop (a question box) in which this sender's next
    // bytes arrive: they wait in the carry for the loop below, so nothing is framed twice and the
    // sender's messages keep their order.
    if (reader.busy)
        return;
    reader.busy = true;
    int at = 0;
    for (;;) {
        const quint64 n = reader.stream.need();
        if (n > quint64(reader.carry.size() - at))
            break;
        const QByteArray piece = reader.carry.mid(at, int(n));
        at += int(n);
        feedAndDispatch(reader.stream, piece, sender);
    }
    reader.carry.remove(0, at);
    reader.busy = false;
}

void WbNetworking::drainHeld()
{
    if (m_draining)
        return;
    m_draining = true;
    while (!m_held.empty() && !ReplayHold::isHeld()) {
        Delivery d = std::move(m_held.front());
        m_held.pop_front();
        deliver(d.sender, d.channel, d.bytes);
    }
    m_draining = false;
}

} // namespace KX
