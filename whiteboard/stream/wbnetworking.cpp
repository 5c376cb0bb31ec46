#include "whiteboard/stream/wbnetworking.h"

#include "whiteboard/stream/replayhold.h"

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
    if (ReplayHold::isHeld() || (!m_held.empty() && !m_draining)) {
        // Kept in order behind what is already waiting.
        m_held.push_back({sender, channel, bytes});
        return;
    }
    const auto key = std::make_pair(sender, channel != 0);
    auto it = m_readers.find(key);
    if (it == m_readers.end()) {
        if (int(m_readers.size()) >= kMaxReaders) {
            LogWindow::Log(QStringLiteral("WB: whiteboard bytes from one sender too many dropped"), 3);
            return;
        }
        it = m_readers.emplace(key, std::make_shared<Reader>()).first;
    }
    // Kept alive by this copy should a message end the session's readers meanwhile.
    const std::shared_ptr<Reader> reader = it->second;
    frame(sender, *reader, bytes);
}

void WbNetworking::frame(const QUuid& sender, Reader& reader, const QByteArray& bytes)
{
    reader.carry.append(bytes);
    int at = 0;
    for (;;) {
        const quint64 n = reader.stream.need();
        if (n > quint64(reader.carry.size() - at))
            break;
        const bool whole = reader.stream.feed(reader.carry.mid(at, int(n)));
        at += int(n);
        if (whole)
            dispatchWhiteboardMessage(reader.stream, sender);
    }
    reader.carry.remove(0, at);
}

void WbNetworking::drainHeld()
{
    if (m_draining)
        return;
    m_draining = true;
    while (!m_held.empty() && !ReplayHold::isHeld()) {
        Delivery d = std::move(m_held.front());
        m_held.erase(m_held.begin());
        receive(d.sender, d.channel, d.bytes);
    }
    m_draining = false;
}

} // namespace KX
