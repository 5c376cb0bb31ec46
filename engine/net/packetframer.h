#pragma once

#include "engine/net/comptr.h"
#include "engine/net/ipacket.h"
#include "engine/net/irefillablepacket.h"
#include "engine/net/readchunk.h"

#include <functional>
#include <memory>

namespace KX {

// Cuts a byte stream into whole packets. It reads as much as the reader has in one go (up to
// kReadChunk) and cuts every packet in it, so a read serves many small packets; bytes read but
// not yet cut wait for the next pass. Reading whole chunks, it hands each packet that lies whole
// in the chunk on in place, pointing into the chunk, instead of copying it into its own buffer. The reader reads at most n bytes and answers the count, 0
// when nothing is there now, or a negative value on error.
class PacketFramer
{
public:
    static constexpr int kReadChunk = ReadChunk::kBytes;
    // Bodies at least this long are read into their packet directly.
    static constexpr int kDirectBody = 1024;

    using Reader = std::function<qint64(char* into, qint64 max)>;
    // Answers a failure to stop the pass, S_FALSE to pause it: the packet is taken, and what is
    // read but not cut yet waits for the next pass.
    using Deliver = std::function<HRESULT(IPacket* packet)>;

    PacketFramer();
    ~PacketFramer();
    PacketFramer(const PacketFramer&) = delete;
    PacketFramer& operator=(const PacketFramer&) = delete;

    void SetPool(IPacketAllocator* pool);
    // A reader that goes to the kernel pays a system call a read: then every read fills the chunk,
    // and packets are cut from it in place instead of read into their own buffers one by one.
    void SetWholeChunks(bool whole) { m_wholeChunks = whole; }
    // Drops the packet being received and the bytes read but not cut.
    void Reset();

    // Cuts what was read before, then reads until the reader runs dry. S_FALSE: waiting for more
    // bytes, or paused by the listener; E_FAIL: a framing or read error (the stream cannot find
    // the next packet boundary after one); a pool failure as it is.
    HRESULT Pass(const Reader& read, const Deliver& deliver);

private:
    HRESULT PrepareNext();
    // Cuts the packets in the chunk where they lie, then reads on behind what is left.
    HRESULT PassInPlace(const Reader& read, const Deliver& deliver);
    HRESULT DeliverInPlace(std::uint8_t* at, int total, const Deliver& deliver);
    // Points the packet kept for the next one at its own buffer again.
    void EnsureOwnBuffer();
    // Before a read into the chunk: a chunk nobody else holds, what is left uncut at its start.
    void MakeChunkWritable();
    void DropPacket();
    // Keeps a delivered packet nobody else holds for the next one.
    void Refill(ComPtr<IPacket> packet, IRefillablePacket* refill, std::uint8_t* buffer, std::uint32_t capacity,
                const ReadChunk* borrowedFrom);
    // Moves read bytes into the packet being received; S_OK once it is whole.
    HRESULT Fill();
    // Hands the whole packet on and keeps it for the next one if nobody else did.
    HRESULT DeliverWhole(const Deliver& deliver);
    // Takes the first n bytes of a packet read straight into its buffer; S_OK once it is whole.
    // Bytes past its end move to the chunk.
    HRESULT Place(int n);

    ComPtr<IPacketAllocator> m_pool;
    ComPtr<IPacket> m_packet;
    // The same object as m_packet when it can be refilled; m_packet's reference keeps it.
    IRefillablePacket* m_refill = nullptr;
    std::uint8_t* m_buffer = nullptr;
    std::uint32_t m_capacity = 0;
    int m_headerRead = 0;
    int m_bodyExpected = 0;
    int m_bodyRead = 0;
    // The last packet's body was large: the next header is read alone, so that its body goes
    // from the socket straight into the packet instead of through the chunk.
    bool m_largeBodies = false;
    int m_lastBody = 0;
    bool m_wholeChunks = false;

    // The chunk m_packet points into instead of its own buffer (compared only: the packet holds it).
    const ReadChunk* m_borrowedFrom = nullptr;

    ReadChunk* m_chunk = nullptr; // held
    int m_chunkBegin = 0;
    int m_chunkEnd = 0;
};

} // namespace KX
