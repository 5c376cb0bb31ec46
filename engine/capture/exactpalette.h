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
    // Pixels of the tile last written, and how many of them have its most used colour.
    int Pixels() const { return m_pixels; }
    int MostUsedPixels() const;

private:
    bool Index15(const std::uint8_t* pixels, int width, int height, int stride);
    bool Index24(const std::uint8_t* pixels, int width, int height, int stride);
    // The code of a 24-bit colour that is not in its own slot, listing it when new; -1 when the
    // list is full.
    int Find24(std::uint32_t key, std::uint32_t slot);
    // Whether the colours listed and the pixels from row `y` on surely hold more than
    // kMaxColours: their colours hashed into a set of bits, where a collision only counts one
    // colour too few, so a tile it finds too full is, and one it does not goes on exactly.
    bool SurelyTooMany(const std::uint8_t* pixels, int width, int height, int stride, int y);
    // One row of Index24, `above` the one before it (none for the first); `changes` counts its
    // pixels that differ from the one before.
    template <bool kEveryPixel>
    bool Row24(const std::uint8_t* p, const std::uint8_t* above, int width, std::uint8_t*& code, std::uint32_t& last,
               std::uint8_t& lastIndex, int& changes);

    // 15-bit colours: each has an entry of its own, the tile it was seen in << 8 | its code, so
    // the table is cleared only once every 255 tiles; two bytes an entry keep it to 64 KiB.
    std::vector<std::uint16_t> m_seen15;
    std::uint32_t m_tile = 0;
    // 24-bit colours: an open-addressed table small enough for the first level cache, cleared for
    // each tile; a slot holds colour | 1 << 24, or 0 when free.
    static constexpr int kSlotBits24 = 10;
    std::array<std::uint32_t, 1 << kSlotBits24> m_keys24{};
    std::array<std::uint8_t, 1 << kSlotBits24> m_index24{};
    static constexpr int kCountBits = 14;
    std::array<std::uint64_t, (1 << kCountBits) / 64> m_colourBits{};
    // Orders the colours by how many pixels have each, the most used first, and answers the
    // colours' order: a block's codes then grow longer with the code itself, and the code lengths
    // its header lists run in long stretches of one length.
    const std::uint8_t* SortByUse();
    // How many pixels have each colour.
    const std::array<std::uint32_t, kMaxColours>& CountUses() const;

    std::vector<std::uint8_t> m_codes; // in order of first appearance
    std::array<std::uint32_t, kMaxColours> m_colours{};
    int m_count = 0;
    int m_pixels = 0;
    std::array<std::uint8_t, kMaxColours> m_order{};    // colour by code sent
    std::array<std::uint8_t, kMaxColours> m_position{}; // code sent by colour
    mutable std::array<std::uint32_t, kMaxColours> m_uses{};
    bool m_inOrder = true;
    mutable int m_mostUsed = 0; // 0: not counted yet
};

} // namespace KX
