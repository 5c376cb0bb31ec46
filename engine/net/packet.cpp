#include "engine/net/packet.h"

#include "core/blockcopy.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetheader.h"
#include "engine/net/readchunk.h"

#include <algorithm>

namespace KX {

const IID RefillablePacketIid("{F9849CE8-A4E8-4DCF-AB9C-E3EDF602E425}");
const IID PacketFillSourceIid("{5D0C3E7A-8B41-4C2E-9F6A-1E7B2D9C4A30}");

Packet::Packet(PacketAllocator* pool) : DebugObject(QStringLiteral("Packet")), m_pool(pool)
{
    m_buffer = m_pool->AllocateBuffer();
    m_capacity = m_buffer ? PacketHeader::kMaxReceived : 0;
}

Packet::~Packet()
{
    DropView();
    m_pool->FreeBuffer(m_buffer);
}

void Packet::DropView()
{
    if (m_chunk)
        m_chunk->Release();
    m_chunk = nullptr;
    m_view = nullptr;
    m_viewLength = 0;
}

HRESULT Packet::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::Packet || iid == Iid::BaseObject) {
        *out = static_cast<IPacket*>(this);
        AddRef();
        return S_OK;
    }
    if (iid == RefillablePacketIid) {
        *out = static_cast<IRefillablePacket*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

std::int32_t Packet::AddRef()
{
    // The first reference is the pool's hand-out, which holds the pool for the packet.
    return m_refCount.fetch_add(1, std::memory_order_relaxed);
}

std::int32_t Packet::Release()
{
    // The last holder needs no locked subtract: nobody else can take a reference meanwhile. The
    // acquire orders the other holders' last use before the packet's next; a locked instruction
    // here waited for all the stores of the socket's copy of the packet.
    std::int32_t before = m_refCount.load(std::memory_order_acquire);
    if (before == 1)
        m_refCount.store(0, std::memory_order_relaxed);
    else
        before = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 1) {
        DropView();
        // Cleared as the packet goes out again, and then only where its next builder does not
        // write: a sent packet is mostly overwritten whole by the next.
        m_stale = std::min(std::max(m_used, m_stale), m_capacity);
        m_used = m_declared = 0;
        m_flush = 0;
        // The pool may be gone after this, and this packet with it.
        m_pool->ReturnPacket(this);
    }
    return before;
}

HRESULT Packet::GetGuid(QUuid* out)
{
    if (!Bytes())
        return E_UNEXPECTED;
    *out = PacketHeader::GetGuid(Bytes() + PacketHeader::kGuidOffset);
    return S_OK;
}

HRESULT Packet::GetType(int* out)
{
    if (!Bytes())
        return E_UNEXPECTED;
    *out = Bytes()[PacketHeader::kTypeOffset];
    return S_OK;
}

HRESULT Packet::HandOut(std::uint32_t limit, std::uint8_t** buffer, std::uint32_t* size)
{
    if (m_view) {
        // Written in place, within the packet's own bytes.
        *buffer = m_view;
        *size = std::min(m_viewLength, limit);
        return S_OK;
    }
    if (!m_buffer || m_capacity == 0)
        return E_UNEXPECTED;
    *buffer = m_buffer;
    *size = std::min(m_capacity, limit);
    // Whoever fills the buffer may write anywhere in it: clear all of it on return unless GetData
    // narrows it.
    m_used = std::max(m_used, *size);
    return S_OK;
}

void Packet::ClearStale()
{
    if (m_buffer && m_stale)
        ClearBlock(m_buffer, m_stale);
    m_stale = 0;
}

HRESULT Packet::HandOutToFill(std::uint8_t** buffer, std::uint32_t* size)
{
    return HandOut(PacketHeader::kMaxBuilt, buffer, size);
}

HRESULT Packet::GetSendBuffer(std::uint8_t** buffer, std::uint32_t* size)
{
    return HandOut(PacketHeader::kMaxBuilt, buffer, size);
}

HRESULT Packet::GetReceiveBuffer(std::uint8_t** buffer, std::uint32_t* size)
{
    return HandOut(PacketHeader::kMaxReceived, buffer, size);
}

HRESULT Packet::GetData(std::uint8_t** buffer, std::uint32_t* length)
{
    if (m_view) {
        *buffer = m_view;
        *length = PacketHeader::TotalLength(m_view);
        return *length > m_viewLength ? E_UNEXPECTED : S_OK;
    }
    if (!m_buffer)
        return E_POINTER;
    *buffer = m_buffer;
    *length = PacketHeader::TotalLength(m_buffer);
    if (*length > m_capacity)
        return E_UNEXPECTED;
    // A builder that was handed the packet uncleared wrote all of it up to here.
    if (m_stale) {
        if (m_stale > *length)
            ClearBlock(m_buffer + *length, m_stale - *length);
        m_stale = 0;
    }
    // What the packet declares is what was sent or received; a writer stays inside it. A length
    // declared earlier and then shortened still counts, so nothing it covered survives.
    m_declared = std::max(m_declared, *length);
    m_used = m_declared;
    return S_OK;
}

HRESULT Packet::SetFlush(std::uint8_t mark)
{
    if (m_flush == mark)
        return S_FALSE;
    m_flush = mark;
    return S_OK;
}

HRESULT Packet::GetFlush(std::uint8_t* out)
{
    *out = m_flush;
    return S_OK;
}

HRESULT Packet::Reuse()
{
    // Only the caller holds it, so nobody can take a new reference while it is refilled; acquire
    // orders a former holder's last reads before the new writes.
    if (m_refCount.load(std::memory_order_acquire) != 1)
        return S_FALSE;
    if (m_view) {
        // Pointed at the next bytes by Borrow, or at its own buffer by Unborrow.
        m_flush = 0;
        return S_OK;
    }
    if (!m_buffer)
        return S_FALSE;
    m_stale = std::min(std::max(m_used, m_stale), m_capacity);
    m_declared = 0;
    m_flush = 0;
    // As a receive hand-out: the filler may write anywhere until the data is read.
    m_used = m_capacity;
    return S_OK;
}

HRESULT Packet::Refilled(std::uint32_t length)
{
    if (m_view)
        return S_OK;
    if (!m_buffer)
        return E_UNEXPECTED;
    if (length < m_stale)
        ClearBlock(m_buffer + length, m_stale - length);
    m_stale = 0;
    return S_OK;
}

HRESULT Packet::Borrow(ReadChunk* chunk, std::uint8_t* data, std::uint32_t length)
{
    if (!chunk || !data)
        return E_POINTER;
    if (chunk != m_chunk) {
        chunk->AddRef();
        if (m_chunk)
            m_chunk->Release();
        m_chunk = chunk;
    }
    if (!m_view) {
        // Nothing is written to the own buffer while the packet points elsewhere.
        m_stale = std::min(std::max(m_used, m_stale), m_capacity);
        m_used = m_declared = 0;
    }
    m_view = data;
    m_viewLength = length;
    m_flush = 0;
    return S_OK;
}

void Packet::Unborrow()
{
    if (!m_view)
        return;
    DropView();
    m_stale = std::min(std::max(m_used, m_stale), m_capacity);
    m_declared = 0;
    m_flush = 0;
    m_used = m_capacity;
}

} // namespace KX
