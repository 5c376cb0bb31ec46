#include "whiteboard/stream/wbsave2array.h"

#include "whiteboard/stream/wbpacketstream.h"

namespace KX {

WbSave2Array::WbSave2Array(WhiteboardStreamHost* window) : WbNetworkImpl(window) {}

WbSave2Array::WbSave2Array(WhiteboardStreamHost* window, const QByteArray& data) : WbNetworkImpl(window), m_data(data) {}

WbSave2Array::~WbSave2Array() = default;

bool WbSave2Array::send(const QByteArray& packets)
{
    m_data.append(packets);
    return true;
}

QByteArray WbSave2Array::takeData()
{
    QByteArray out;
    out.swap(m_data);
    return out;
}

void WbSave2Array::readArray()
{
    // Every replay frames the bytes from their start.
    m_reader = std::make_unique<WbPacketStream>();
    // A copy: a replayed message may write into this very sink.
    const QByteArray bytes = m_data;
    int at = 0;
    for (;;) {
        const quint64 n = m_reader->need();
        if (quint64(bytes.size() - at) < n)
            break;
        const QByteArray piece = bytes.mid(at, int(n));
        at += int(n);
        feedAndDispatch(*m_reader, piece);
    }
    m_endedInsidePacket = m_reader->isMidPacket() || at < bytes.size();
}

} // namespace KX
