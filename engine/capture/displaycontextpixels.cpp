// Pixel rows, nearest colours and region fill of DisplayContext.
#include "engine/capture/builtinpalettes.h"
#include "engine/capture/displaycontext.h"

#include <cstdlib>
#include <cstring>

namespace KX {

namespace {

constexpr int kStandardPalette = 2;
constexpr int kTablePalette = 1;
constexpr std::uint8_t kOpaque = 0xFF;

// 16-bit pixels are little-endian 0rrrrrgg gggbbbbb words; out gets blue, green, red like the
// 24- and 32-bit pixels the rest of the engine uses.
inline void Expand16(const std::uint8_t* in, std::uint8_t* out)
{
    const std::uint8_t low = in[0];
    const std::uint8_t high = in[1];
    out[0] = std::uint8_t((low & 0x1F) << 3);
    out[1] = std::uint8_t(((high & 0x03) << 6) | ((low & 0xE0) >> 2));
    out[2] = std::uint8_t((high & 0x7C) << 1);
}

template <int SourceBytes, int DestinationBytes, typename Pixel>
void ConvertLoop(std::uint32_t width, std::uint32_t rows, const std::uint8_t* source, std::uint32_t sourceStride,
                 std::uint8_t* destination, std::uint32_t destinationStride, Pixel pixel)
{
    for (std::uint32_t y = 0; y < rows; ++y, source += sourceStride, destination += destinationStride) {
        const std::uint8_t* in = source;
        std::uint8_t* out = destination;
        for (std::uint32_t x = 0; x < width; ++x, in += SourceBytes, out += DestinationBytes) {
            pixel(in, out);
            if constexpr (DestinationBytes == 4)
                out[3] = kOpaque;
        }
    }
}

template <int DestinationBytes>
HRESULT ConvertTo(std::uint32_t width, std::uint32_t rows, const std::uint8_t* source, std::uint32_t sourceBits,
                  std::uint32_t sourceStride, std::uint8_t* destination, std::uint32_t destinationStride)
{
    const BuiltinPalettes::Table table = BuiltinPalettes::Get(kTablePalette);
    switch (sourceBits) {
    case 32:
        ConvertLoop<4, DestinationBytes>(width, rows, source, sourceStride, destination, destinationStride,
                                         [](const std::uint8_t* in, std::uint8_t* out) { std::memcpy(out, in, 3); });
        return S_OK;
    case 24:
        ConvertLoop<3, DestinationBytes>(width, rows, source, sourceStride, destination, destinationStride,
                                         [](const std::uint8_t* in, std::uint8_t* out) { std::memcpy(out, in, 3); });
        return S_OK;
    case 16:
        ConvertLoop<2, DestinationBytes>(width, rows, source, sourceStride, destination, destinationStride, Expand16);
        return S_OK;
    case 8:
        ConvertLoop<1, DestinationBytes>(width, rows, source, sourceStride, destination, destinationStride,
                                         [&table](const std::uint8_t* in, std::uint8_t* out) {
                                             const std::uint8_t* e = table.colours + 3 * in[0];
                                             if constexpr (DestinationBytes == 4) {
                                                 out[0] = e[2];
                                                 out[1] = e[1];
                                                 out[2] = e[0];
                                             } else {
                                                 std::memcpy(out, e, 3);
                                             }
                                         });
        return S_OK;
    default:
        return E_FAIL;
    }
}

int Nearest(const BuiltinPalettes::Table& table, int c0, int c1, int c2)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < table.rows; ++i) {
        const std::uint8_t* e = table.colours + 3 * i;
        const int distance = (std::abs(c0 - e[0]) + std::abs(c1 - e[1]) + std::abs(c2 - e[2])) / 3;
        if (distance == 0)
            return i;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace

HRESULT DisplayContext::ConvertRows(std::uint32_t width, std::uint32_t rows, const std::uint8_t* source,
                                    std::uint32_t sourceBits, std::uint32_t sourceStride, std::uint8_t* destination,
                                    std::uint32_t destinationBits, std::uint32_t destinationStride)
{
    if (!source || !destination || !width || !rows || !sourceStride || !destinationStride)
        return E_FAIL;
    // Rows that overlap each other would read or write past what the caller sized.
    if (std::uint64_t(width) * sourceBits / 8 > sourceStride
        || std::uint64_t(width) * destinationBits / 8 > destinationStride)
        return E_FAIL;
    if (destinationBits == 32)
        return ConvertTo<4>(width, rows, source, sourceBits, sourceStride, destination, destinationStride);
    if (destinationBits == 24)
        return ConvertTo<3>(width, rows, source, sourceBits, sourceStride, destination, destinationStride);
    return E_FAIL;
}

int DisplayContext::NearestColour16(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2)
{
    return Nearest(BuiltinPalettes::Get(kStandardPalette), c0, c1, c2);
}

int DisplayContext::NearestColour256(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2)
{
    return Nearest(BuiltinPalettes::Get(kTablePalette), c0, c1, c2);
}

HRESULT DisplayContext::FillRegion(const QRegion& region, std::uint32_t colour)
{
    if (region.isEmpty())
        return E_FAIL;
    const std::uint32_t bpp = m_bitsPerPixel;
    if (bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24)
        return E_FAIL;
    if (!m_buffer || std::uint64_t(RowStride()) * m_height > m_bufferSize)
        return E_FAIL;
    // The shared area may reach past this image (regions are not clipped to the screens).
    // A 4-bit row holds width / 2 whole bytes: an odd last column has no byte of its own.
    const std::uint32_t paintable = bpp == 4 ? m_width & ~1u : m_width;
    const QRegion inside = region.intersected(QRect(0, 0, int(paintable), int(m_height)));
    for (const QRect& rect : inside)
        FillRect(rect, colour);
    return S_OK;
}

void DisplayContext::FillRect(const QRect& rect, std::uint32_t colour)
{
    const auto c0 = std::uint8_t(colour);
    const auto c1 = std::uint8_t(colour >> 8);
    const auto c2 = std::uint8_t(colour >> 16);
    const std::uint32_t stride = RowStride();
    const auto left = std::uint32_t(rect.left());
    const auto right = std::uint32_t(rect.right());
    const std::uint32_t count = right - left + 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::uint8_t* row = m_buffer + std::size_t(y) * stride;
        switch (m_bitsPerPixel) {
        case 24: {
            std::uint8_t* p = row + left * 3;
            for (std::uint32_t x = 0; x < count; ++x, p += 3) {
                p[0] = c1;
                p[1] = c2;
                p[2] = c0;
            }
            break;
        }
        case 16: {
            const std::uint8_t high = std::uint8_t(((c0 >> 3) << 2) | (c1 >> 6));
            const std::uint8_t low = std::uint8_t((((c1 >> 3) & 7) << 5) | (c2 >> 3));
            std::uint8_t* p = row + left * 2;
            for (std::uint32_t x = 0; x < count; ++x, p += 2) {
                p[0] = low;
                p[1] = high;
            }
            break;
        }
        case 8:
            std::memset(row + left, NearestColour256(c0, c1, c2), count);
            break;
        case 4: {
            const auto index = std::uint8_t(NearestColour16(c0, c1, c2));
            std::uint32_t l = left, r = right;
            if (l & 1) {
                row[l / 2] = std::uint8_t((row[l / 2] & 0xF0) | index);
                ++l;
            }
            if (!(r & 1) && r >= l) {
                row[r / 2] = std::uint8_t((row[r / 2] & 0x0F) | index << 4);
                if (r == 0)
                    break;
                --r;
            }
            if (l < r)
                std::memset(row + l / 2, index * 17, (r - l + 1) / 2);
            break;
        }
        }
    }
}

} // namespace KX
