/*
 * Passes packets to a device, and when reading lets the packet stream say how many bytes it needs
 * next, giving each complete piece to the inherited dispatcher.
 */
#include "whiteboard/stream/wbsave2file.h"

#include "whiteboard/stream/wbpacketstream.h"

#include <QIODevice>

namespace KX {

WbSave2File::WbSave2File(WhiteboardStreamHost* window, QIODevice* device) : WbNetworkImpl(window), m_device(device) {}

WbSave2File::~WbSave2File() = default;

bool WbSave2File::send(const QByteArray& packets)
{
    if (m_writeFailed || !m_device)
        return false;
    if (m_device->write(packets) != packets.size())
        m_writeFailed = true;
    return !m_writeFailed;
}

void WbSave2File::readDevice(QIODevice* device)
{
    // The reader outlives the call, so a packet cut off at the end of one read goes on in the
    // next.
    if (!m_reader)
        m_reader = std::make_unique<WbPacketStream>();
    for (;;) {
        const quint64 n = m_reader->need();
        if (quint64(device->bytesAvailable()) < n)
            break;
        const QByteArray bytes = device->read(qint64(n));
        if (quint64(bytes.size()) != n)
            break;
        feedAndDispatch(*m_reader, bytes);
    }
    m_endedInsidePacket = m_reader->isMidPacket() || device->bytesAvailable() > 0;
}

} // namespace KX
