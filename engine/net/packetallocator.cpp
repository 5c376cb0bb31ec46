#include "engine/net/packetallocator.h"

#include "engine/net/packet.h"
#include "engine/net/packetheader.h"

#include <cstdlib>

namespace KX {

PacketAllocator::PacketAllocator(const QString& name) : RefCountObject(name)
{
    Grow(kBatch);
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
    return BaseQueryInterface(iid, out);
}

HRESULT PacketAllocator::Grow(int count)
{
    CAutoLock lock(this);
    if (m_created >= kMaximum)
        return E_OUTOFMEMORY;
    for (int i = 0; i < count && m_created < kMaximum; ++i) {
        m_free.push_back(new Packet(this));
        ++m_created;
    }
    return S_OK;
}

HRESULT PacketAllocator::FreeIdlePackets()
{
    CAutoLock lock(this);
    while (!m_free.empty()) {
        delete m_free.front();
        m_free.pop_front();
        --m_created;
    }
    return S_OK;
}

HRESULT PacketAllocator::GetPacket(IPacket** out)
{
    if (!out)
        return E_POINTER;
    CAutoLock lock(this);
    *out = nullptr;
    if (m_free.empty()) {
        const HRESULT hr = Grow(kBatch);
        if (Failed(hr))
            return hr;
    }
    Packet* packet = m_free.front();
    m_free.pop_front();
    packet->AddRef();
    *out = packet;
    return S_OK;
}

HRESULT PacketAllocator::GetAvailability(std::uint8_t* out)
{
    CAutoLock lock(this);
    const int idle = int(m_free.size());
    *out = std::uint8_t((idle - m_created + kMaximum) / 5);
    return S_OK;
}

int PacketAllocator::Created()
{
    CAutoLock lock(this);
    return m_created;
}

std::uint8_t* PacketAllocator::AllocateBuffer()
{
    CAutoLock lock(this);
    return static_cast<std::uint8_t*>(std::calloc(PacketHeader::kMaxReceived, 1));
}

void PacketAllocator::FreeBuffer(std::uint8_t* buffer)
{
    CAutoLock lock(this);
    std::free(buffer);
}

void PacketAllocator::ReturnPacket(Packet* packet)
{
    CAutoLock lock(this);
    m_free.push_back(packet);
}

} // namespace KX
