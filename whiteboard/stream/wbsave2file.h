#pragma once

#include "whiteboard/stream/wbnetworkimpl.h"

#include <QObject>

#include <memory>

class QIODevice;

namespace KX {

// Writes whiteboard packets to a device and reads them back from one: the storage of ".kxd"
// documents and of slide duplication. Every write is checked; a failed one is remembered.
class WbSave2File : public QObject, public WbNetworkImpl
{
    Q_OBJECT

public:
    WbSave2File(WhiteboardStreamHost* window, QIODevice* device);
    ~WbSave2File() override;

    // False (and the sink failed) when the device took fewer bytes than given.
    bool send(const QByteArray& packets) override;
    // The device refused bytes, or a message could not be written at all: what was written is
    // not the whole content.
    bool writeFailed() const { return m_writeFailed || refusedWrites() > 0; }

    // Reads and dispatches packets until fewer bytes are available than the next step needs.
    void readDevice(QIODevice* device);
    // After readDevice: the input ended inside a packet (bytes of it were left or are missing).
    bool endedInsidePacket() const { return m_endedInsidePacket; }

private:
    std::unique_ptr<WbPacketStream> m_reader;
    QIODevice* m_device;
    bool m_writeFailed = false;
    bool m_endedInsidePacket = false;
};

} // namespace KX
