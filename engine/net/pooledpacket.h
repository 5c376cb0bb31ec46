#pragma once

#include "engine/net/comptr.h"
#include "engine/net/ipacket.h"

#include <cstdint>

namespace KX {

// Every message this end writes goes the same way: a packet from the pool, its send buffer filled
// by build(buffer, room), the packet handed to send(packet).
class PooledPacket
{
public:
    template <typename Build, typename Deliver>
    static HRESULT Send(IPacketAllocator* pool, Build&& build, Deliver&& send)
    {
        if (!pool)
            return E_UNEXPECTED;
        ComPtr<IPacket> packet;
        HRESULT hr = pool->GetPacket(packet.Out());
        if (Failed(hr))
            return hr;
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        hr = packet->GetSendBuffer(&buffer, &size);
        if (Failed(hr))
            return hr;
        build(buffer, size);
        return send(packet.Get());
    }
};

} // namespace KX
