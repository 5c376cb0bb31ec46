#pragma once

#include "engine/capture/iframesender.h"
#include "engine/net/ipacket.h"

#include <vector>

namespace KX::Test {

// Keeps every packet the frame writer sends, as the call would take it, and gives them back once
// done with.
class KeptFramePackets : public IFrameSender
{
public:
    KeptFramePackets() = default;
    KeptFramePackets(const KeptFramePackets&) = delete;
    KeptFramePackets& operator=(const KeptFramePackets&) = delete;
    ~KeptFramePackets() { Clear(); }

    HRESULT SendFramePacket(IPacket* packet) override
    {
        packet->AddRef();
        packets.push_back(packet);
        return S_OK;
    }
    void Clear()
    {
        for (IPacket* packet : packets)
            packet->Release();
        packets.clear();
    }

    std::vector<IPacket*> packets;
};

} // namespace KX::Test
