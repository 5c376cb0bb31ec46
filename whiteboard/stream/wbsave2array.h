#pragma once

#include "whiteboard/stream/wbnetworkimpl.h"

#include <QObject>

#include <memory>

namespace KX {

// Collects whiteboard packets in memory and replays them: copy and paste, and the messages a
// slide keeps back while sharing is paused.
class WbSave2Array : public QObject, public WbNetworkImpl
{
    Q_OBJECT

public:
    explicit WbSave2Array(WhiteboardStreamHost* window);
    WbSave2Array(WhiteboardStreamHost* window, const QByteArray& data);
    ~WbSave2Array() override;

    bool send(const QByteArray& packets) override;
    QByteArray data() const { return m_data; }
    QByteArray takeData();
    bool isEmpty() const { return m_data.isEmpty(); }
    // Replays the collected bytes; they stay as they are.
    void readArray();
    bool endedInsidePacket() const { return m_endedInsidePacket; }

private:
    std::unique_ptr<WbPacketStream> m_reader;
    QByteArray m_data;
    bool m_endedInsidePacket = false;
};

} // namespace KX
