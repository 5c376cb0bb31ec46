/*
 * Lends out recycled packets and takes them back under the pool's own lock. GetPacket and
 * GetPacketToFill both draw through Take and differ in who deals with old bytes: the first clears
 * them after leaving the lock, the second leaves them to the builder. Packet::Release ends the
 * trip in ReturnPacket.
 */
#include "engine/net/packetallocator.h"

#include "engine/net/packet.h"
#include "engine/net/packetheader.h"

#include <cstdlib>

namespace KX {

PacketAllocator::PacketAllocator(const QString& name) : RefCountObject(name)
{
    // A packet constructed while this lock is held calls AllocateBuffer, which takes the same lock
    // on the same thread, so the lock has to be re-entrant.
    CAutoLock lock(this);
    m_packets.Grow(kBatch);
}

PacketAllocator::~PacketAllocator()
{
    FreeIdlePackets();
}

HRESULT PacketAllocator::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::PacketAllocator)
        return AnswerInterface(static_cast<IPacketAllocator*>(this), out);
    if (iid == PacketFillSourceIid)
        return AnswerInterface(static_cast<IPacketFillSource*>(this), out);
    return BaseQueryInterface(iid, out);
}

HRESULT PacketAllocator::FreeIdlePackets()
{
    CAutoLock lock(this);
    m_packets.FreeIdle();
    return S_OK;
}

HRESULT PacketAllocator::Take(Packet** out)
{
    CAutoLock lock(this);
    const HRESULT hr = m_packets.TakeIdle(out);
    if (Failed(hr))
        return hr;
    (*out)->FirstReference();
    if (m_out++ == 0)
        AddRef();
    return hr;
}

HRESULT PacketAllocator::GetPacket(IPacket** out)
{
    if (!out)
        return E_POINTER;
    Packet* packet = nullptr;
    const HRESULT hr = Take(&packet);
    // Only the caller holds it now: cleared outside the lock.
    if (packet)
        packet->ClearStale();
    *out = packet;
    return hr;
}

HRESULT PacketAllocator::GetPacketToFill(IPacket** out, std::uint8_t** buffer, std::uint32_t* size)
{
    if (!out || !buffer || !size)
        return E_POINTER;
    *buffer = nullptr;
    *size = 0;
    Packet* packet = nullptr;
    HRESULT hr = Take(&packet);
    *out = packet;
    if (Failed(hr))
        return hr;
    // ClearStale is skipped here: the builder must write everything up to the length it declares,
    // and Packet::GetData clears what lies stale beyond that.
    hr = packet->HandOutToFill(buffer, size);
    if (Failed(hr)) {
        packet->Release();
        *out = nullptr;
    }
    return hr;
}

HRESULT PacketAllocator::GetAvailability(std::uint8_t* out)
{
    // A percentage of kMaximum not in use: with 20 packets created and 15 idle, (15 - 20 + 500) /
    // 5 gives 99.
    CAutoLock lock(this);
    *out = std::uint8_t((m_packets.Idle() - m_packets.Created() + kMaximum) / 5);
    return S_OK;
}

int PacketAllocator::Created()
{
    CAutoLock lock(this);
    return m_packets.Created();
}

std::uint8_t* PacketAllocator::AllocateBuffer()
{
    CAutoLock lock(this);
    // Zeroed because a new Packet starts with m_stale at 0 and would never clear older contents.
    return static_cast<std::uint8_t*>(std::calloc(PacketHeader::kMaxReceived, 1));
}

void PacketAllocator::FreeBuffer(std::uint8_t* buffer)
{
    CAutoLock lock(this);
    std::free(buffer);
}

void PacketAllocator::ReturnPacket(Packet* packet)
{
    bool last = false;
    {
        // The count is decided under the lock, but the pool's reference is dropped after it, since
        // the lock is part of the pool that Release may destroy.
        CAutoLock lock(this);
        m_packets.Return(packet);
        last = --m_out == 0;
    }
    // The pool may be gone after this, and the packet with it.
    if (last)
        Release();
}

} // namespace KX
