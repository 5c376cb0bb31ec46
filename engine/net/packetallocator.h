#pragma once

#include "core/objectpool.h"
#include "core/refcountobject.h"
#include "engine/net/ipacket.h"
#include "engine/net/irefillablepacket.h"

namespace KX {

class Packet;

// The pool of packets of one network manager: packets and their buffers are recycled, never freed
// on release, so no allocation happens per packet after warm-up.
class PacketAllocator final : public RefCountObject, public IPacketAllocator, public IPacketFillSource
{
public:
    static constexpr int kBatch = 20;
    static constexpr int kMaximum = 500;

    explicit PacketAllocator(const QString& name);
    ~PacketAllocator() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    HRESULT FreeIdlePackets() override;
    HRESULT GetPacket(IPacket** out) override;
    HRESULT GetAvailability(std::uint8_t* out) override;
    HRESULT GetPacketToFill(IPacket** out, std::uint8_t** buffer, std::uint32_t* size) override;

    int Created();

    // Used by Packet only.
    std::uint8_t* AllocateBuffer();
    void FreeBuffer(std::uint8_t* buffer);
    void ReturnPacket(Packet* packet);

private:
    HRESULT Take(Packet** out);

    ObjectPool<Packet, PacketAllocator> m_packets{this, kBatch, kMaximum};
    // Packets handed out and not returned. Together they hold one reference to the pool, taken
    // when the first goes out and given back when the last comes home, so a packet's trip costs
    // no count of the pool's own: most of the time some packet is out.
    int m_out = 0;
};

} // namespace KX
