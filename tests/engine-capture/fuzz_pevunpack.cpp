// PEV tile data from a peer: any bytes, any tile shape up to a large screen tile.
#include "engine/capture/pevdecoder.h"

#include <memory>

namespace {
constexpr int kDepths[] = {16, 24, 32, 8};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto decoder = std::make_unique<KX::PevDecoder>(); // keeps its palette between tiles, as in a session
    static KX::CoderBuffer output;
    if (size < 3)
        return 0;
    const int bitsPerPixel = kDepths[data[0] & 3];
    const int width = 1 + data[1] % 128;
    const int height = 1 + data[2] % 128;
    decoder->UnpackTile(data + 3, std::uint32_t(size - 3), bitsPerPixel, width, height, width * bitsPerPixel / 8,
                        output);
    return 0;
}
