#include "engine/capture/tilechecksum.h"

#include "engine/capture/displaycontext.h"

#include <xxhash.h>

namespace KX {

bool TileChecksum(const DisplayContext& frame, std::uint32_t column, std::uint32_t row, std::uint64_t& checksum)
{
    std::uint64_t offset = 0;
    std::uint32_t rowBytes = 0, rows = 0;
    if (!frame.TileSpan(column, row, offset, rowBytes, rows) || !rowBytes || !rows)
        return false;
    const std::uint8_t* p = frame.FrameBuffer() + offset;
    const std::uint32_t stride = frame.RowStride();
    std::uint64_t hash = 0;
    for (std::uint32_t y = 0; y < rows; ++y, p += stride)
        hash = XXH3_64bits_withSeed(p, rowBytes, hash);
    checksum = hash;
    return true;
}

} // namespace KX
