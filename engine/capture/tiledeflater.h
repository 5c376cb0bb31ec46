#pragma once

#include "engine/capture/deflateblock.h"

#include <cstdint>
#include <vector>

namespace KX {

// Deflates one screen tile into one complete zlib stream (RFC 1950) that any inflater reads. Made
// for small inputs of pixels: its tables fit a tile and are never cleared between tiles, and the
// pixel to the left and the three above are always looked at, which is where screen content
// repeats most. zlib's and libdeflate's compressors set up tables for 32 KiB windows on every
// call, which costs more than coding a whole tile of text.
class TileDeflater
{
public:
    // How hard matches are looked for: Fast for every tile, Thorough (deeper, and the tile coded
    // both with and without far copies) where the few bytes it saves decide whether a tile fits
    // its budget.
    enum class Effort { kFast, kThorough };
    struct Layout
    {
        std::uint32_t pixelBytes = 1; // 1 to 4
        std::uint32_t rowBytes = 0;   // 0: no rows
        std::uint32_t headerBytes = 0; // bytes before the first row (a palette coder's header)
        // From this many bytes on the header goes in a block of its own (unless the rest goes
        // stored); shorter ones, from 8 bytes, are coded both ways and the shorter kept.
        std::uint32_t ownBlockFrom = 48;
        // Of a palette tile whose rows are its codes; 0 when not known.
        std::uint32_t colours = 0;
    };

    TileDeflater();

    // The stream's size, or 0 when it does not fit `capacity` (nothing useful is in `out` then).
    std::uint32_t Compress(const std::uint8_t* in, std::uint32_t length, const Layout& layout, Effort effort,
                           std::uint8_t* out, std::uint32_t capacity);

private:
    struct Match
    {
        std::uint32_t length = 0;
        std::uint32_t distance = 0;
    };
    struct Search;

    // Hash table entries and chain links are positions counted over every input since the
    // tables were last cleared, so older entries are told apart without clearing them per tile.
    static constexpr int kHashBits = 13;

    // A tile where nearly every pixel repeats a neighbour (photos, gradients) is coded from its
    // neighbours alone: far copies would spread its distance codes and cost more than they save.
    // So is a palette tile of many `colours` whose new pixels are hardly more than its colours.
    static bool ManyNewPixels(const std::uint8_t* in, std::uint32_t length, std::uint32_t pixelBytes,
                              std::uint32_t rowBytes, std::uint32_t colours);
    // Positions `kStep` bytes apart are searched: a pixel, or every byte for pixels of 1 or 3.
    template <std::uint32_t kStep>
    void Parse(const Search& search);
    // Longest copy of the pixel to the left, above, above right or above left; pixels of kPixel
    // bytes, or of the search's size for 0.
    template <std::uint32_t kPixel>
    Match Neighbours(const Search& search, std::uint32_t at) const;
    // A longer copy than `best` from the hash chain.
    Match FarCopy(const Search& search, std::uint32_t at, Match best) const;
    template <std::uint32_t kPixel>
    Match Longest(const Search& search, std::uint32_t at) const;
    // A copy of the neighbours that starts inside the pixel at `at`, `skip` bytes in, and ends on
    // a whole pixel.
    template <std::uint32_t kStep>
    Match Inside(const Search& search, std::uint32_t at, std::uint32_t& skip) const;
    void Insert(const Search& search, std::uint32_t at);
    // Plans the tokens as one block, or the header's literals as a block of their own before the
    // rest, whichever is shorter: a palette's colours are each used once, and among the codes they
    // would lengthen the codes and the table that describes them. True for the two blocks.
    bool PlanBlocks(const std::uint8_t* in, std::uint32_t length, std::uint32_t header, std::uint32_t ownBlockFrom);

    DeflateBlock m_headBlock; // a header's literals, when they go in a block of their own
    DeflateBlock m_block;
    std::uint32_t m_blockBytes = 0; // of the blocks planned
    DeflateBlock::Plan m_wholePlan; // the tokens as one block, while two are weighed
    std::vector<std::uint32_t> m_head;
    std::vector<std::uint32_t> m_chain; // by byte of the current input
    std::uint32_t m_base = 1;           // position of the current input's first byte; 0 is no entry
};

} // namespace KX
