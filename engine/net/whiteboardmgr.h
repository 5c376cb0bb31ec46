#pragma once

#include "engine/net/callpacketmgr.h"
#include "engine/net/irelayevents.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <map>

namespace KX {

// Opaque whiteboard blocks over the current call: short ones in one control-channel packet, long
// ones cut into a run of data-channel packets and put together again per sender on receipt.
class WhiteboardMgr : public QObject, public CallPacketMgr, public IWhiteboardEvents
{
    Q_OBJECT
public:
    static constexpr int kLongBlockBytes = 4000;
    // The whiteboard reads no value above 0x0C7FFFFF bytes; a block holds one with its framing.
    static constexpr std::uint64_t kMaxBlockBytes = 0x0C800000;
    // Senders whose long blocks may be in reassembly at once.
    static constexpr std::size_t kMaxReassemblies = 16;
    // Long blocks wait for the pool while it is this empty, a few times, then go on anyway.
    static constexpr int kLowAvailabilityPercent = 29;
    static constexpr int kPoolWaitMs = 500;
    static constexpr int kPoolWaits = 3;

    explicit WhiteboardMgr(const QString& name);
    ~WhiteboardMgr() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT Detach() override;
    HRESULT OnWhiteboardData(const QUuid& call, std::uint32_t channel, const QByteArray& data,
                             bool isPrivate) override;

    // Private exactly when the call id is not null. A long block is sent as far as the pool allows
    // at once and continued from the event loop when it runs low.
    HRESULT SendData(const QUuid& call, const QByteArray& data, bool marked);
    HRESULT OnPacket(std::uint32_t channel, IPacket* packet);
    // Long blocks not yet fully handed to the call.
    int PendingLongBlocks() const { return int(m_outbound.size()); }

private:
    struct Outbound {
        QUuid recipient;
        QByteArray data;
        int sent = 0;
        int waits = 0;
    };
    struct Inbound {
        std::uint32_t expected = 0;
        QByteArray buffer;
        bool isPrivate = false;
    };

    HRESULT SendShort(const QUuid& recipient, const QByteArray& data, bool marked);
    HRESULT PumpLong();
    HRESULT SendLongPacket(Outbound* block);
    HRESULT OnLongPacket(const QUuid& sender, std::uint32_t channel, const std::uint8_t* data, std::uint32_t length,
                         std::uint32_t at, bool isPrivate);

    std::deque<Outbound> m_outbound;
    QTimer m_poolWait;
    std::map<QUuid, Inbound> m_inbound;
};

} // namespace KX
