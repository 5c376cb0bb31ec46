#include "engine/capture/grabconverter.h"

#include "engine/capture/displaycontext.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace KX {

namespace {

// Nearest palette entries for every 15-bit colour, built once: searching the palette per pixel
// would cost a full-screen frame a quarter of a second.
template <bool Sixteen>
const std::array<std::uint8_t, 32768>& NearestTable()
{
    static const std::array<std::uint8_t, 32768> table = [] {
        std::array<std::uint8_t, 32768> t{};
        for (int i = 0; i < 32768; ++i) {
            const auto b = std::uint8_t((i & 0x1F) << 3 | (i & 0x1F) >> 2);
            const auto g = std::uint8_t((i >> 5 & 0x1F) << 3 | (i >> 5 & 0x1F) >> 2);
            const auto r = std::uint8_t((i >> 10 & 0x1F) << 3 | (i >> 10 & 0x1F) >> 2);
            // The receiver expands palette pixels to entry bytes 0, 1, 2 in blue, green, red order.
            t[std::size_t(i)] = std::uint8_t(Sixteen ? DisplayContext::NearestColour16(b, g, r)
                                                     : DisplayContext::NearestColour256(b, g, r));
        }
        return t;
    }();
    return table;
}

inline int Key15(const std::uint8_t* p)
{
    return (p[2] >> 3) << 10 | (p[1] >> 3) << 5 | p[0] >> 3;
}

} // namespace

HRESULT GrabConverter::Convert(const std::uint8_t* pixels, int stride, int width, int height, DisplayContext& frame,
                               int x, int y)
{
    std::uint8_t* buffer = frame.FrameBuffer();
    if (!pixels || !buffer || x < 0 || y < 0)
        return E_INVALIDARG;
    const std::uint32_t bpp = frame.BitsPerPixel();
    const std::uint32_t frameStride = frame.RowStride();
    if (std::uint64_t(frameStride) * frame.Height() > frame.OwnedSize())
        return E_FAIL;
    const int w = std::min(width, int(frame.Width()) - x);
    const int h = std::min(height, int(frame.Height()) - y);
    if (w <= 0 || h <= 0)
        return S_FALSE;
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* in = pixels + std::size_t(row) * std::size_t(stride);
        std::uint8_t* out = buffer + std::size_t(y + row) * frameStride;
        switch (bpp) {
        case 32:
            std::memcpy(out + std::size_t(x) * 4, in, std::size_t(w) * 4);
            break;
        case 24:
            out += std::size_t(x) * 3;
            for (int i = 0; i < w; ++i, in += 4, out += 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
            break;
        case 16:
            out += std::size_t(x) * 2;
            for (int i = 0; i < w; ++i, in += 4, out += 2) {
                const int word = Key15(in);
                out[0] = std::uint8_t(word);
                out[1] = std::uint8_t(word >> 8);
            }
            break;
        case 8: {
            const auto& table = NearestTable<false>();
            out += x;
            for (int i = 0; i < w; ++i, in += 4)
                *out++ = table[std::size_t(Key15(in))];
            break;
        }
        case 4: {
            const auto& table = NearestTable<true>();
            // Even columns in the high nibble; an odd last column has no byte of its own.
            for (int i = 0; i < w; ++i, in += 4) {
                const int column = x + i;
                if (std::uint32_t(column) >= (frame.Width() & ~1u))
                    break;
                std::uint8_t& byte = out[column / 2];
                const std::uint8_t index = table[std::size_t(Key15(in))];
                byte = column & 1 ? std::uint8_t((byte & 0xF0) | index) : std::uint8_t((byte & 0x0F) | index << 4);
            }
            break;
        }
        default:
            return E_NOTIMPL;
        }
    }
    return S_OK;
}

} // namespace KX
