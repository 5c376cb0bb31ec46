/*
 * Test helpers for frame packets: a sender that stores what it is given or passes it to a
 * callback, and a function that builds a packet by hand from a header, a four-byte tag and raw
 * record bytes.
 */
#pragma once

#include "core/result.h"
#include "engine/capture/iframesender.h"
#include "engine/net/ipacket.h"
#include "engine/net/packetheader.h"

#include <QByteArray>

#include <cstring>

#include <functional>
#include <vector>

// Keeps the frame-stream packets a writer sends, or hands each one on at once.
class FramePackets : public KX::IFrameSender
{
public:
    ~FramePackets() { Clear(); }
    KX::HRESULT SendFramePacket(KX::IPacket* packet) override
    {
        // With a callback set nothing is stored, and its result goes back to the writer.
        if (forward)
            return forward(packet);
        // The list holds its own reference to each stored packet, which Clear releases.
        packet->AddRef();
        packets.push_back(packet);
        return KX::S_OK;
    }
    void Clear()
    {
        for (KX::IPacket* p : packets)
            p->Release();
        packets.clear();
    }
    std::vector<KX::IPacket*> packets;
    std::function<KX::HRESULT(KX::IPacket*)> forward;
};

// A packet with any header and payload, for what a writer would never send.
inline KX::HRESULT MakePacket(KX::IPacketAllocator* pool, std::uint8_t type, std::uint8_t flags, std::uint32_t tag,
                              const QByteArray& records, KX::IPacket** out)
{
    KX::HRESULT hr = pool->GetPacket(out);
    if (KX::Failed(hr))
        return hr;
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    (*out)->GetSendBuffer(&buffer, &size);
    // The length in the header counts the header itself, the tag and the records: 10 record bytes
    // give kSize + 14.
    const int total = KX::PacketHeader::kSize + 4 + records.size();
    KX::PacketHeader::Write(buffer, type, flags, std::uint16_t(total));
    KX::PacketHeader::PutU32(buffer + KX::PacketHeader::kSize, tag);
    std::memcpy(buffer + KX::PacketHeader::kSize + 4, records.constData(), std::size_t(records.size()));
    return KX::S_OK;
}
