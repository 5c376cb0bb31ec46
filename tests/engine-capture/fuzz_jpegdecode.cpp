// JPEG tile data from a peer: the decoder must refuse it or fill exactly the tile.
#include "engine/capture/jpegdecoder.h"

namespace {
constexpr int kDepths[] = {16, 24, 32, 24};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static KX::JpegDecoder decoder;
    static KX::CoderBuffer output;
    if (size < 3)
        return 0;
    const int bitsPerPixel = kDepths[data[0] & 3];
    const int width = 1 + data[1] % 96;
    const int height = 1 + data[2] % 96;
    decoder.DecompressTile(data + 3, std::uint32_t(size - 3), bitsPerPixel, width, height, width * bitsPerPixel / 8,
                           output);
    return 0;
}
