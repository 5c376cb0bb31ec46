// PEV tile data from a peer: any bytes, any tile shape up to a large screen tile. With bit 7 of
// the first byte set, the target deflates the bytes itself first, so the fuzzer works on the
// palette header and the codes behind inflate instead of on the deflate stream.
#include "engine/capture/pevdecoder.h"

#include <zlib.h>

#include <memory>
#include <vector>

namespace {
constexpr int kDepths[] = {16, 24, 32, 8};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto decoder = std::make_unique<KX::PevDecoder>(); // keeps its palette between tiles, as in a session
    static KX::CoderBuffer output;
    static std::vector<std::uint8_t> deflated;
    if (size < 3)
        return 0;
    const int bitsPerPixel = kDepths[data[0] & 3];
    const int width = 1 + data[1] % 128;
    const int height = 1 + data[2] % 128;
    const std::uint8_t* payload = data + 3;
    std::uint32_t length = std::uint32_t(size - 3);
    if (data[0] & 0x80) {
        uLongf bound = compressBound(uLong(length));
        deflated.resize(bound);
        if (compress2(deflated.data(), &bound, payload, uLong(length), 6) != Z_OK)
            return 0;
        payload = deflated.data();
        length = std::uint32_t(bound);
    }
    decoder->UnpackTile(payload, length, bitsPerPixel, width, height, width * bitsPerPixel / 8, output);
    return 0;
}
