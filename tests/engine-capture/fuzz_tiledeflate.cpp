// Our own deflater on any pixels: whatever it writes must inflate back to exactly its input, and
// a stream that does not fit the room given is refused, never cut short. Byte 0 holds the pixel
// size (bits 0-1, plus one), the effort (bit 2) and how tight the room is (bits 3-7); bytes 1-2
// the row length in bytes (0: no rows); the pixels follow. What does not make whole rows leads
// them, as a palette tile's header leads its codes.
#include "engine/capture/tiledeflater.h"

#include <zlib.h>

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kHeader = 3;
    constexpr std::size_t kLongestTile = 64 * 1024;
    static KX::TileDeflater deflater;
    if (size <= kHeader || size - kHeader > kLongestTile)
        return 0;
    const std::uint8_t* pixels = data + kHeader;
    const auto length = std::uint32_t(size - kHeader);
    const std::uint32_t pixelBytes = std::uint32_t(data[0] & 3) + 1;
    const std::uint32_t rowBytes = std::uint32_t(data[1]) << 8 | data[2];
    const std::uint32_t header = rowBytes ? length % rowBytes / pixelBytes * pixelBytes : 0;
    const KX::TileDeflater::Layout layout{pixelBytes, rowBytes, header};
    const auto effort = data[0] & 4 ? KX::TileDeflater::Effort::kThorough : KX::TileDeflater::Effort::kFast;
    // Room from a few bytes to more than any stream needs, exactly as large as the vector, so a
    // write past it is caught.
    const std::uint32_t room = std::uint32_t(std::uint64_t(length + length / 8 + 64) * (data[0] >> 3) / 31);
    std::vector<std::uint8_t> out(room);
    const std::uint32_t written = deflater.Compress(pixels, length, layout, effort, out.data(), room);
    if (written > room)
        __builtin_trap();
    if (written == 0) {
        if (data[0] >> 3 == 31)
            __builtin_trap(); // the largest room holds any stream
        return 0;
    }
    std::vector<std::uint8_t> back(length + 1);
    uLongf produced = uLongf(back.size());
    if (uncompress(back.data(), &produced, out.data(), written) != Z_OK || produced != length
        || std::memcmp(back.data(), pixels, length) != 0)
        __builtin_trap();
    return 0;
}
