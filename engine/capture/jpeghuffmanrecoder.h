#pragma once

#include "core/result.h"

#include <cstdint>
#include <vector>

namespace KX {

// Re-codes a baseline JPEG stream whose components all use Huffman pair 0 with one pair made for
// the stream's own symbols: the coefficients stay as they are, so the decoded pixels do too. Only
// the symbols a stream uses are listed, each coded as short as its count allows, and the
// quantisation tables share one segment. Much cheaper than letting the library gather the counts
// in a second pass for every tile.
class JpegHuffmanRecoder
{
public:
    // S_OK with `written` bytes in `out`; E_ABORT when the stream does not fit `capacity`; E_FAIL
    // for a stream of another form (not baseline, restart intervals, other tables, broken data).
    HRESULT Recode(const std::uint8_t* in, std::uint32_t length, std::uint8_t* out, std::uint32_t capacity,
                   std::uint32_t& written);

    // One table of a stream: counts per code length and the symbols in code order.
    struct Table
    {
        std::uint8_t bits[17] = {};
        std::uint8_t values[256] = {};
        int count = 0;
    };
    // The table for `frequency` (index 256 unused) as JPEG's Annex K builds it: no code longer
    // than 16 bits, none of all ones.
    static bool BuildOptimal(const std::uint32_t (&frequency)[257], Table& table);

private:
    struct Decoder
    {
        // Lookahead of kFastBits bits: code length << 8 | symbol, 0 when the code is longer.
        static constexpr int kFastBits = 9;
        std::uint16_t fast[1 << kFastBits] = {};
        std::int32_t maxCode[17] = {};
        std::int32_t offset[17] = {};
        std::uint8_t values[256] = {};
        bool Load(const Table& table);
    };
    struct Encoder
    {
        std::uint16_t code[256] = {};
        std::uint8_t size[256] = {};
        bool Load(const Table& table);
    };
    struct Frame
    {
        int width = 0;
        int height = 0;
        int components = 0;
        int id[4] = {};
        int h[4] = {};
        int v[4] = {};
    };

    struct Span
    {
        std::uint32_t at = 0;
        std::uint32_t length = 0;
    };
    // Where the parts of a stream are.
    struct Layout
    {
        static constexpr int kMaxKept = 8;
        Frame frame;
        Span kept[kMaxKept];  // segments copied as they are: the frame header and any others
        int keptCount = 0;
        Span scan;            // the scan's header
        std::uint32_t dataAt = 0;
        int scanComponents = 0;
        int scanIndex[4] = {};  // frame component of each scan component
    };

    bool ReadHeaders(const std::uint8_t* in, std::uint32_t length, Layout& layout);
    bool ReadTables(const std::uint8_t* segment, std::uint32_t length);
    bool DecodeScan(const Frame& frame, int scanComponents, const int* scanIndex);

    std::vector<std::uint8_t> m_data;     // the entropy-coded bytes without their stuffing
    std::vector<std::uint32_t> m_tokens;  // per symbol: AC flag << 24 | symbol << 16 | extra bits
    std::vector<std::uint8_t> m_quantisation;
    std::uint32_t m_frequency[2][257] = {};
    Decoder m_decoder[2];
    bool m_haveTable[2] = {};
};

} // namespace KX
