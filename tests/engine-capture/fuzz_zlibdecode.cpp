// zlib tile data from a peer, inflated into a tile-sized buffer. The first two bytes give the tile
// size; bit 0 of the third says the target deflates the rest itself first (at the level in bits
// 1-4), so the fuzzer can shape what inflates instead of fighting the stream's checks.
#include "engine/capture/zlibdecoder.h"

#include <zlib.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static KX::ZlibDecoder decoder;
    static std::vector<std::uint8_t> deflated;
    if (size < 3)
        return 0;
    const std::uint32_t tileBytes = 1 + (std::uint32_t(data[0]) << 6 | data[1]);
    const std::uint8_t* payload = data + 3;
    std::uint32_t length = std::uint32_t(size - 3);
    if (data[2] & 1) {
        uLongf bound = compressBound(uLong(length));
        deflated.resize(bound);
        if (compress2(deflated.data(), &bound, payload, uLong(length), 1 + (data[2] >> 1) % 9) != Z_OK)
            return 0;
        payload = deflated.data();
        length = std::uint32_t(bound);
    }
    decoder.Reserve(tileBytes);
    decoder.Reset();
    decoder.DecodeBuffer(payload, length);
    if (decoder.GetLength() > decoder.GetCapacity())
        __builtin_trap();
    return 0;
}
