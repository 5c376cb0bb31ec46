#pragma once

#include "engine/capture/icodertile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace KX {

// A tile of few colours written as the palette coder's inflated form with its exact colours: the
// list of colours (15-bit words for 16-bit tiles, three bytes otherwise) and one code a pixel,
// two a byte for very few colours. The lossless choice tries it on every tile, so a tile of many
// colours is given up at its 256th colour, mostly within its first rows.
class ExactPalette
{
public:
    static constexpr int kMaxColours = 255;

    ExactPalette();

    // Bytes written to `out`, or 0 when the tile has more colours, a depth other than 16 or 24
    // bits, a 16-bit pixel with its top bit set (the palette keeps 15 bits), or needs more than
    // `capacity`. `headerBytes` and `rowBytes` tell the deflater where the rows of codes are.
    std::uint32_t Write(const ICoderTile& tile, std::uint8_t* out, std::uint32_t capacity, std::uint32_t& headerBytes,
                        std::uint32_t& rowBytes);
    // Colours of the tile last written.
    int Count() const { return m_count; }

private:
    template <int kBytes>
    bool Index(const std::uint8_t* pixels, int width, int height, int stride);
    int Slot(std::uint32_t key);
    template <int kBytes>
    int SlotOf(std::uint32_t key);

    static constexpr int kSlotBits = 15; // every 15-bit colour has a slot of its own
    std::vector<std::uint32_t> m_keys;  // colour | 1 << 24 in a slot of the current tile
    std::vector<std::uint32_t> m_stamp; // the tile a slot was filled for
    std::vector<std::uint8_t> m_index;
    std::uint32_t m_tile = 0;
    std::vector<std::uint8_t> m_codes;
    std::array<std::uint32_t, kMaxColours> m_colours{};
    int m_count = 0;
};

} // namespace KX
