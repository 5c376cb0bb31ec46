#pragma once

#include "engine/net/comptr.h"
#include "engine/net/ipacket.h"

#include <functional>

namespace KX {

// Cuts a byte stream into whole packets, reading straight into pooled buffers. The reader reads
// at most n bytes and answers the count, 0 when nothing is there now, or a negative value on error.
class PacketFramer
{
public:
    using Reader = std::function<qint64(char* into, qint64 max)>;
    // Answers a failure to stop the pass.
    using Deliver = std::function<HRESULT(IPacket* packet)>;

    void SetPool(IPacketAllocator* pool);
    // Drops the packet being received and the counters.
    void Reset();

    // Reads until the reader runs dry. S_FALSE: waiting for more bytes; E_FAIL: a framing or read
    // error (the stream cannot find the next packet boundary after one); a pool failure as it is.
    HRESULT Pass(const Reader& read, const Deliver& deliver);

private:
    HRESULT PrepareNext();

    ComPtr<IPacketAllocator> m_pool;
    ComPtr<IPacket> m_packet;
    std::uint8_t* m_buffer = nullptr;
    std::uint32_t m_capacity = 0;
    int m_headerRead = 0;
    int m_bodyExpected = 0;
    int m_bodyRead = 0;
};

} // namespace KX
