#pragma once

#include "core/debugobject.h"
#include "engine/net/ipacket.h"
#include "engine/net/irefillablepacket.h"

#include <atomic>

namespace KX {

class PacketAllocator;

class Packet final : public IPacket, public IRefillablePacket, public DebugObject
{
public:
    explicit Packet(PacketAllocator* pool);
    ~Packet() override;
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;

    HRESULT GetGuid(QUuid* out) override;
    HRESULT GetType(int* out) override;
    HRESULT GetSendBuffer(std::uint8_t** buffer, std::uint32_t* size) override;
    HRESULT GetReceiveBuffer(std::uint8_t** buffer, std::uint32_t* size) override;
    HRESULT GetData(std::uint8_t** buffer, std::uint32_t* length) override;
    HRESULT SetFlush(std::uint8_t mark) override;
    HRESULT GetFlush(std::uint8_t* out) override;

    HRESULT Reuse() override;
    HRESULT Refilled(std::uint32_t length) override;
    HRESULT Borrow(ReadChunk* chunk, std::uint8_t* data, std::uint32_t length) override;
    void Unborrow() override;

    // Used by the pool as it hands the packet out: clears what its last use left, or leaves it
    // to a builder that writes its whole packet (IPacketFillSource).
    void ClearStale();
    // The hand-out's reference, given under the pool's lock: an idle packet has no other holder,
    // so it needs no locked instruction.
    void FirstReference() { m_refCount.store(1, std::memory_order_relaxed); }
    HRESULT HandOutToFill(std::uint8_t** buffer, std::uint32_t* size);

private:
    // The bytes the packet carries: its own buffer's, or those it borrowed.
    std::uint8_t* Bytes() const { return m_view ? m_view : m_buffer; }
    void DropView();
    HRESULT HandOut(std::uint32_t limit, std::uint8_t** buffer, std::uint32_t* size);

    PacketAllocator* const m_pool;
    std::atomic<std::int32_t> m_refCount{0};
    std::uint8_t* m_buffer = nullptr;
    std::uint32_t m_capacity = 0;
    // Bytes that may be non-zero; they count as stale when the packet goes back to the pool. A
    // hand-out widens it to the whole buffer; reading the data narrows it to the longest length
    // the packet declared since it left the pool.
    std::uint32_t m_used = 0;
    std::uint32_t m_declared = 0;
    // Bytes of an earlier use that may still be non-zero: cleared when the pool hands the packet
    // out, or, for a builder that overwrites its packet and a refill, past the length it declares.
    std::uint32_t m_stale = 0;
    std::uint8_t m_flush = 0;
    // Received in place: the bytes in a read chunk this packet holds, in place of its own buffer,
    // whose fields above then stay as they were.
    ReadChunk* m_chunk = nullptr;
    std::uint8_t* m_view = nullptr;
    std::uint32_t m_viewLength = 0;
};

} // namespace KX
