/*
 * Turns the reader's bytes into delivered packets along two routes, between which Pass chooses.
 * One gathers a packet in its own buffer through Fill, Place or a direct read; the other,
 * PassInPlace, lends the packet its bytes in m_chunk. Both end in DeliverWhole. The range from
 * m_chunkBegin to m_chunkEnd holds bytes read but not yet cut, and m_headerRead at 0 marks a
 * packet that is only kept or prepared, not begun. This state lasts between passes, so one packet
 * may arrive over several calls.
 */
#include "engine/net/packetframer.h"

#include "core/blockcopy.h"
#include "engine/net/packetheader.h"

#include <algorithm>
#include <cstring>

namespace KX {

PacketFramer::PacketFramer() = default;

PacketFramer::~PacketFramer()
{
    DropPacket();
    if (m_chunk)
        m_chunk->Release();
}

void PacketFramer::SetPool(IPacketAllocator* pool)
{
    // Comes before the switch so that no packet of the old pool, and no byte read for it, carries
    // over to the new one.
    Reset();
    m_pool = pool;
}

void PacketFramer::Reset()
{
    DropPacket();
    // Only the range is emptied. The chunk itself stays for the next read, and MakeChunkWritable
    // checks then whether somebody still shares it.
    m_chunkBegin = m_chunkEnd = 0;
    m_largeBodies = false;
    m_lastBody = 0;
}

void PacketFramer::DropPacket()
{
    // m_refill and possibly m_buffer point into what this reference keeps alive, so they are
    // cleared together with it.
    m_packet.Reset();
    m_refill = nullptr;
    m_buffer = nullptr;
    m_capacity = 0;
    m_headerRead = m_bodyExpected = m_bodyRead = 0;
    m_borrowedFrom = nullptr;
}

void PacketFramer::EnsureOwnBuffer()
{
    // While m_borrowedFrom is set, m_buffer points into a chunk, and copying a new packet there
    // would overwrite bytes that others may hold. If the packet cannot give its own buffer it is
    // dropped, and callers must check m_packet again.
    if (!m_borrowedFrom)
        return;
    m_borrowedFrom = nullptr;
    m_refill->Unborrow();
    if (Failed(m_packet->GetReceiveBuffer(&m_buffer, &m_capacity)))
        DropPacket();
}

void PacketFramer::MakeChunkWritable()
{
    // Moves the uncut tail to the front: a range of 900 to 1000 becomes 0 to 100. The framer's own
    // reference counts as one holder, and a kept packet still pointing into this same chunk as a
    // second; any holder beyond those means the bytes must stay as they are. With no chunk yet,
    // the range is empty and nothing is copied.
    const int left = m_chunkEnd - m_chunkBegin;
    // The packet kept for the next one may point into it: it is only this framer's.
    const int mine = m_borrowedFrom && m_borrowedFrom == m_chunk ? 2 : 1;
    if (!m_chunk || m_chunk->Holders() > mine) {
        // A listener keeps a packet that points into it: the next bytes go to a fresh one.
        ReadChunk* fresh = ReadChunk::Create();
        if (left > 0)
            std::memcpy(fresh->Data(), m_chunk->Data() + m_chunkBegin, size_t(left));
        if (m_chunk)
            m_chunk->Release();
        m_chunk = fresh;
    } else if (m_chunkBegin > 0 && left > 0) {
        std::memmove(m_chunk->Data(), m_chunk->Data() + m_chunkBegin, size_t(left));
    }
    m_chunkBegin = 0;
    m_chunkEnd = left;
}

HRESULT PacketFramer::PrepareNext()
{
    DropPacket();
    if (!m_pool)
        return E_FAIL;
    HRESULT hr = m_pool->GetPacket(m_packet.Out());
    if (Failed(hr))
        return hr;
    hr = m_packet->GetReceiveBuffer(&m_buffer, &m_capacity);
    if (Failed(hr)) {
        DropPacket();
        return hr;
    }
    // This extra reference ends with the block. Were it kept, Packet::Reuse would never find a
    // count of 1 and no packet could be refilled.
    ComPtr<IRefillablePacket> refill;
    if (Succeeded(m_packet.QueryTo(RefillablePacketIid, &refill)))
        m_refill = refill.Get();
    return hr;
}

void PacketFramer::Refill(ComPtr<IPacket> packet, IRefillablePacket* refill, std::uint8_t* buffer,
                          std::uint32_t capacity, const ReadChunk* borrowedFrom)
{
    DropPacket();
    m_packet = std::move(packet);
    m_refill = refill;
    m_buffer = buffer;
    m_capacity = capacity;
    m_borrowedFrom = borrowedFrom;
}

HRESULT PacketFramer::Fill()
{
    // The header may come in pieces over several reads, with m_headerRead keeping the place.
    // S_FALSE is answered only once the chunk is used up, which is what lets the loop in Pass end.
    if (m_headerRead < PacketHeader::kSize) {
        const int n = std::min(PacketHeader::kSize - m_headerRead, m_chunkEnd - m_chunkBegin);
        std::memcpy(m_buffer + m_headerRead, m_chunk->Data() + m_chunkBegin, size_t(n));
        m_chunkBegin += n;
        m_headerRead += n;
        if (m_headerRead < PacketHeader::kSize)
            return S_FALSE;
        const int total = PacketHeader::TotalLength(m_buffer);
        // The upper bound keeps the body inside the buffer, the lower one keeps m_bodyExpected
        // from going negative. A total of exactly kSize is a valid packet with an empty body.
        if (!PacketHeader::HasMagic(m_buffer) || total > int(m_capacity) || total < PacketHeader::kSize)
            return E_FAIL;
        m_bodyExpected = total - PacketHeader::kSize;
        m_bodyRead = 0;
    }
    const int n = std::min(m_bodyExpected - m_bodyRead, m_chunkEnd - m_chunkBegin);
    if (n > 0) {
        CopyBlock(m_buffer + PacketHeader::kSize + m_bodyRead, m_chunk->Data() + m_chunkBegin, size_t(n));
        m_chunkBegin += n;
        m_bodyRead += n;
    }
    if (m_bodyRead < m_bodyExpected)
        return S_FALSE;
    // A reused packet may hold a longer predecessor's bytes. If 3000 bytes are stale and the new
    // packet has 1000, bytes 1000 to 2999 are cleared here.
    if (m_refill && Failed(m_refill->Refilled(std::uint32_t(PacketHeader::kSize + m_bodyExpected))))
        return E_FAIL;
    return S_OK;
}

HRESULT PacketFramer::Place(int n)
{
    // Expects an unbegun packet and an empty chunk. A short header is only counted; Pass fetches
    // its remainder through the chunk, and Fill checks it.
    if (n < PacketHeader::kSize) {
        m_headerRead = n;
        return S_FALSE;
    }
    const int total = PacketHeader::TotalLength(m_buffer);
    if (!PacketHeader::HasMagic(m_buffer) || total > int(m_capacity) || total < PacketHeader::kSize)
        return E_FAIL;
    m_headerRead = PacketHeader::kSize;
    m_bodyExpected = total - PacketHeader::kSize;
    // With n at 2100 and total at 1500, 600 bytes move to the chunk and are cleared from the
    // packet. Refilled alone might miss them, as it clears no further than the old stale length.
    if (n > total) {
        // The next packets' first bytes: on through the chunk, and nothing of them left behind.
        MakeChunkWritable();
        std::memcpy(m_chunk->Data(), m_buffer + total, size_t(n - total));
        ClearBlock(m_buffer + total, size_t(n - total));
        m_chunkBegin = 0;
        m_chunkEnd = n - total;
        n = total;
    }
    m_bodyRead = n - PacketHeader::kSize;
    if (m_bodyRead < m_bodyExpected)
        return S_FALSE;
    if (m_refill && Failed(m_refill->Refilled(std::uint32_t(total))))
        return E_FAIL;
    return S_OK;
}

HRESULT PacketFramer::DeliverWhole(const Deliver& deliver)
{
    // Set before the listener runs, so that a Reset from inside it is not undone afterwards.
    m_lastBody = m_bodyExpected;
    m_largeBodies = m_bodyExpected >= kDirectBody;
    // The listener takes its own reference if it keeps the packet; this one goes here, unless
    // nobody kept it: then it takes the next packet.
    ComPtr<IPacket> complete = std::move(m_packet);
    IRefillablePacket* const refill = m_refill;
    std::uint8_t* const buffer = m_buffer;
    const std::uint32_t capacity = m_capacity;
    const ReadChunk* const borrowedFrom = m_borrowedFrom;
    // The framer is emptied before the call, so a listener may reset it or change its pool. The
    // locals bring the packet back only if Reuse finds no other holder.
    DropPacket();
    IPacketAllocator* const pool = m_pool.Get();
    const HRESULT hr = deliver(complete.Get());
    if (Failed(hr))
        return E_FAIL;
    // Not after a listener reset or re-pooled this framer: the packet belongs to the old pool.
    if (refill && pool && m_pool.Get() == pool && !m_packet && refill->Reuse() == S_OK)
        Refill(std::move(complete), refill, buffer, capacity, borrowedFrom);
    return hr;
}

HRESULT PacketFramer::DeliverInPlace(std::uint8_t* at, int total, const Deliver& deliver)
{
    if (!m_packet) {
        if (!m_pool)
            return E_FAIL;
        // Its own buffer is not asked for: the packet points into the chunk.
        const HRESULT hr = m_pool->GetPacket(m_packet.Out());
        if (Failed(hr))
            return hr;
        ComPtr<IRefillablePacket> refill;
        if (Succeeded(m_packet.QueryTo(RefillablePacketIid, &refill)))
            m_refill = refill.Get();
    }
    // Borrow adds a reference to the chunk, so a listener that keeps the packet keeps its bytes
    // too. A kept packet is simply pointed at the new place.
    if (m_refill && Succeeded(m_refill->Borrow(m_chunk, at, std::uint32_t(total)))) {
        m_borrowedFrom = m_chunk;
        m_buffer = at;
        m_capacity = std::uint32_t(total);
    } else {
        // A packet of another kind: copied into its own buffer after all.
        EnsureOwnBuffer();
        // EnsureOwnBuffer may have dropped the packet, and a packet fresh from the pool has not
        // been asked for its buffer yet.
        if (!m_packet || (!m_buffer && Failed(m_packet->GetReceiveBuffer(&m_buffer, &m_capacity))) ||
            std::uint32_t(total) > m_capacity)
            return E_FAIL;
        CopyBlock(m_buffer, at, size_t(total));
        if (m_refill && Failed(m_refill->Refilled(std::uint32_t(total))))
            return E_FAIL;
    }
    m_headerRead = PacketHeader::kSize;
    m_bodyExpected = m_bodyRead = total - PacketHeader::kSize;
    return DeliverWhole(deliver);
}

HRESULT PacketFramer::PassInPlace(const Reader& read, const Deliver& deliver)
{
    for (;;) {
        while (m_chunkEnd - m_chunkBegin >= PacketHeader::kSize) {
            std::uint8_t* const at = m_chunk->Data() + m_chunkBegin;
            const int total = PacketHeader::TotalLength(at);
            if (!PacketHeader::HasMagic(at) || total > PacketHeader::kMaxReceived || total < PacketHeader::kSize)
                return E_FAIL;
            // An incomplete packet waits in the chunk until it is whole. The chunk must therefore
            // hold at least kMaxReceived bytes, or the room for the next read could shrink to 0.
            if (m_chunkEnd - m_chunkBegin < total)
                break;
            // Cut before it goes: a listener that pauses leaves the rest for the next pass.
            m_chunkBegin += total;
            const HRESULT hr = DeliverInPlace(at, total, deliver);
            if (hr != S_OK)
                return hr;
        }
        // With 700 bytes of a 1000-byte packet left, they now lie at 0 to 700 and the read
        // continues at 700.
        MakeChunkWritable();
        const qint64 room = kReadChunk - m_chunkEnd;
        const qint64 n = read(reinterpret_cast<char*>(m_chunk->Data() + m_chunkEnd), room);
        if (n < 0)
            return E_FAIL;
        if (n == 0)
            return S_FALSE;
        m_chunkEnd += int(std::min(n, room));
    }
}

HRESULT PacketFramer::Pass(const Reader& read, const Deliver& deliver)
{
    // A packet begun in another pass is finished as it was begun, through its own buffer.
    if (m_wholeChunks && (!m_packet || m_headerRead == 0))
        return PassInPlace(read, deliver);
    // A packet kept from an in-place pass still points into a chunk, while everything below writes
    // through m_buffer.
    EnsureOwnBuffer();
    for (;;) {
        while (m_chunkBegin < m_chunkEnd) {
            if (!m_packet) {
                const HRESULT hr = PrepareNext();
                if (Failed(hr))
                    return hr;
            }
            const HRESULT filled = Fill();
            if (Failed(filled))
                return E_FAIL;
            if (filled != S_OK)
                continue;
            const HRESULT hr = DeliverWhole(deliver);
            if (hr != S_OK)
                return hr;
            // The packet begun earlier is finished, so the remaining bytes of the chunk can be cut
            // in place.
            if (m_wholeChunks && (!m_packet || m_headerRead == 0))
                return PassInPlace(read, deliver);
        }
        m_chunkBegin = m_chunkEnd = 0;
        MakeChunkWritable();
        const bool headerDone = m_packet && m_headerRead == PacketHeader::kSize;
        const bool largeBodies = m_largeBodies && !m_wholeChunks;
        // The read asks for no more than this packet's rest, so it cannot swallow the next header.
        // With 4000 bytes expected and 1000 read, 3000 come directly; a rest of 500 goes through
        // the chunk, perhaps with following packets behind it.
        if (headerDone && !m_wholeChunks && m_bodyExpected - m_bodyRead >= kDirectBody) {
            // The rest of a large body, from the socket into the packet without the chunk.
            const qint64 n = read(reinterpret_cast<char*>(m_buffer + PacketHeader::kSize + m_bodyRead),
                                  m_bodyExpected - m_bodyRead);
            if (n < 0)
                return E_FAIL;
            if (n == 0)
                return S_FALSE;
            m_bodyRead += int(std::min<qint64>(n, m_bodyExpected - m_bodyRead));
            if (m_bodyRead < m_bodyExpected)
                continue;
            if (m_refill && Failed(m_refill->Refilled(std::uint32_t(PacketHeader::kSize + m_bodyExpected))))
                return E_FAIL;
            const HRESULT hr = DeliverWhole(deliver);
            if (hr != S_OK)
                return hr;
            continue;
        }
        if (largeBodies && (!m_packet || m_headerRead == 0)) {
            // Most likely as long as the last one: read whole into its packet, header and all.
            if (!m_packet) {
                const HRESULT hr = PrepareNext();
                if (Failed(hr))
                    return hr;
            }
            // After a 3000-byte body this asks for the header plus 3000. An equally long packet
            // then needs a single read and no copy; Place hands on the surplus of a shorter one,
            // and the rest of a longer one is read in later rounds.
            const qint64 want = std::min<qint64>(m_capacity, PacketHeader::kSize + m_lastBody);
            const qint64 n = read(reinterpret_cast<char*>(m_buffer), want);
            if (n < 0)
                return E_FAIL;
            if (n == 0)
                return S_FALSE;
            const HRESULT placed = Place(int(std::min(n, want)));
            if (Failed(placed))
                return E_FAIL;
            if (placed != S_OK)
                continue;
            const HRESULT hr = DeliverWhole(deliver);
            if (hr != S_OK)
                return hr;
            continue;
        }
        // After a large body, only the rest of the next header; else as much as the socket holds.
        qint64 max = kReadChunk;
        // Only a partly read header gets here with largeBodies set, as the branch above took the
        // unbegun case. Stopping at the header's end leaves the body for a direct read.
        if (largeBodies && !headerDone)
            max = PacketHeader::kSize - (m_packet ? m_headerRead : 0);
        const qint64 n = read(reinterpret_cast<char*>(m_chunk->Data()), max);
        if (n < 0)
            return E_FAIL;
        if (n == 0)
            return S_FALSE;
        m_chunkEnd = int(std::min<qint64>(n, max));
    }
}

} // namespace KX
