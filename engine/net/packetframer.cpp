#include "engine/net/packetframer.h"

#include "engine/net/packetheader.h"

namespace KX {

void PacketFramer::SetPool(IPacketAllocator* pool)
{
    Reset();
    m_pool = pool;
}

void PacketFramer::Reset()
{
    m_packet.Reset();
    m_buffer = nullptr;
    m_capacity = 0;
    m_headerRead = m_bodyExpected = m_bodyRead = 0;
}

HRESULT PacketFramer::PrepareNext()
{
    Reset();
    if (!m_pool)
        return E_FAIL;
    HRESULT hr = m_pool->GetPacket(m_packet.Out());
    if (Failed(hr))
        return hr;
    hr = m_packet->GetReceiveBuffer(&m_buffer, &m_capacity);
    if (Failed(hr))
        Reset();
    return hr;
}

HRESULT PacketFramer::Pass(const Reader& read, const Deliver& deliver)
{
    for (;;) {
        if (!m_packet) {
            const HRESULT hr = PrepareNext();
            if (Failed(hr))
                return hr;
        }
        if (m_headerRead < PacketHeader::kSize) {
            const qint64 n = read(reinterpret_cast<char*>(m_buffer) + m_headerRead, PacketHeader::kSize - m_headerRead);
            if (n < 0)
                return E_FAIL;
            if (n == 0)
                return S_FALSE;
            m_headerRead += int(n);
            if (m_headerRead < PacketHeader::kSize)
                continue;
            const int total = PacketHeader::TotalLength(m_buffer);
            if (!PacketHeader::HasMagic(m_buffer) || total > int(m_capacity) || total < PacketHeader::kSize)
                return E_FAIL;
            m_bodyExpected = total - PacketHeader::kSize;
            m_bodyRead = 0;
        }
        if (m_bodyRead < m_bodyExpected) {
            const qint64 n = read(reinterpret_cast<char*>(m_buffer) + PacketHeader::kSize + m_bodyRead,
                                  m_bodyExpected - m_bodyRead);
            if (n < 0)
                return E_FAIL;
            if (n == 0)
                return S_FALSE;
            m_bodyRead += int(n);
            if (m_bodyRead < m_bodyExpected)
                continue;
        }
        // The listener takes its own reference if it keeps the packet; this one goes with Reset.
        ComPtr<IPacket> complete = m_packet;
        Reset();
        if (Failed(deliver(complete.Get())))
            return E_FAIL;
    }
}

} // namespace KX
