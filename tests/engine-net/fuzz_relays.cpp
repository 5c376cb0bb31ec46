// Arbitrary packets through the chat and whiteboard relays and the moderation readers, as they
// would arrive on a call: the first byte of each record picks the channel and the reader.
#include "engine/net/call.h"
#include "engine/net/chatmgr.h"
#include "engine/net/moderationmaster.h"
#include "engine/net/moderationslave.h"
#include "engine/net/networkcontext.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetheader.h"
#include "engine/net/whiteboardmgr.h"

#include <algorithm>
#include <cstring>

using namespace KX;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    ComPtr<ChatMgr> chat(new ChatMgr(QStringLiteral("chat")));
    ComPtr<WhiteboardMgr> whiteboard(new WhiteboardMgr(QStringLiteral("whiteboard")));
    ComPtr<Call> call(new Call(QStringLiteral("call")));
    call->SetNetworkContext(&context);
    call->SetLocalDescriptor(EndpointDescriptor());
    ModerationSlave slave(call.Get());
    ModerationMaster master(call.Get());
    slave.SetPacketAllocator(pool.Get());
    master.SetPacketAllocator(pool.Get());

    // Records: one selector byte, a 16-bit length, then that many packet bytes (header included).
    size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t selector = data[at];
        const size_t length = std::min<size_t>((size_t(data[at + 1]) << 8) | data[at + 2], size - at - 3);
        at += 3;
        ComPtr<IPacket> packet;
        if (Failed(pool->GetPacket(packet.Out())))
            break;
        std::uint8_t* buffer = nullptr;
        std::uint32_t capacity = 0;
        packet->GetReceiveBuffer(&buffer, &capacity);
        const size_t n = std::min<size_t>(length, capacity);
        std::memcpy(buffer, data + at, n);
        at += length;
        // The framer never hands on a packet whose length field disagrees with its bytes.
        if (n < size_t(PacketHeader::kSize))
            continue;
        PacketHeader::PutU16(buffer + PacketHeader::kLengthOffset, std::uint16_t(n));
        switch (selector % 5) {
        case 0: chat->OnPacket(packet.Get()); break;
        case 1: whiteboard->OnPacket(selector & 0x80 ? 1 : 0, packet.Get()); break;
        case 2: slave.OnRequestPacket(packet.Get()); slave.OnGrantPacket(packet.Get()); break;
        case 3: master.OnRequestPacket(packet.Get()); master.OnGrantPacket(packet.Get()); break;
        default: call->OnControlPacket(packet.Get()); break;
        }
    }
    slave.Stop();
    master.Stop();
    call->HangUp();
    return 0;
}
