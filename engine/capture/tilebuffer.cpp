#include "engine/capture/tilebuffer.h"

#include <zlib.h>

namespace KX {

void TileBuffer::SetFormat(std::int32_t bitsPerPixel, std::int32_t width, std::int32_t height)
{
    m_bitsPerPixel = bitsPerPixel;
    m_width = width;
    m_height = height;
    m_stride = width * bitsPerPixel / 8;
}

std::uint32_t TileBuffer::ComputeCrc()
{
    m_crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), GetBuffer(), GetLength()));
    return m_crc;
}

} // namespace KX
