// zlib tile data from a peer, inflated into a tile-sized buffer.
#include "engine/capture/zlibdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static KX::ZlibDecoder decoder;
    if (size < 2)
        return 0;
    const std::uint32_t tileBytes = 1 + (std::uint32_t(data[0]) << 6 | data[1]);
    decoder.Reserve(tileBytes);
    decoder.Reset();
    decoder.DecodeBuffer(data + 2, std::uint32_t(size - 2));
    if (decoder.GetLength() > decoder.GetCapacity())
        __builtin_trap();
    return 0;
}
