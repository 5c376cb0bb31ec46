// Arbitrary bytes as the screen frame packets a presenter sends the data server, back to back as
// they come on its stream; then the picture the room would give a newcomer is packed.
#include "localservice/sharepicture.h"

#include "engine/net/packetheader.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using KX::PacketHeader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    SharePicture picture;
    size_t at = 0;
    while (size - at >= size_t(PacketHeader::kSize)) {
        const size_t length = PacketHeader::TotalLength(data + at);
        if (length < size_t(PacketHeader::kSize) || length > size - at)
            break;
        // A copy of exactly the packet, so a read past it is caught.
        std::vector<std::uint8_t> packet(data + at, data + at + length);
        picture.Take(packet.data(), std::uint32_t(packet.size()));
        at += length;
    }
    for (const auto& [number, tile] : picture.Tiles()) {
        if (number > 1023 || tile.data.size() > 65535)
            std::abort();
    }
    return 0;
}
