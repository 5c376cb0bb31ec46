// Arbitrary bytes as one packet a participant sends the data server.
#include "localservice/relaypacket.h"

#include "engine/net/packetheader.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size > size_t(KX::PacketHeader::kMaxReceived))
        return 0;
    // A copy of exactly the size, so a read past the packet is caught.
    std::vector<std::uint8_t> packet(data, data + size);
    RelayPacket::Read(packet.data(), std::uint32_t(packet.size()));
    return 0;
}
