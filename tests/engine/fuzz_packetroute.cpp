// Received packets through the demultiplexer's rule: any bytes, any length.
#include "engine/packetroute.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    KX::PacketRoute route = KX::PacketRoute::None;
    KX::ClassifyPacket(data, std::uint32_t(size), &route);
    return 0;
}
