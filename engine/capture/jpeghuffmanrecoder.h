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

    // The symbols of one scan in coding order, each as AC flag << 24 | symbol << 16 | its extra
    // bits, with their counts per table.
    struct Symbols
    {
        std::vector<std::uint32_t> tokens;
        std::uint32_t count = 0;
        std::uint32_t frequency[2][257] = {};

        // Room for `tokens` symbols; the counts start again.
        void Clear(std::size_t room);
        void Dc(std::uint32_t category, std::uint32_t extra)
        {
            ++frequency[0][category];
            tokens[count++] = category << 16 | extra;
        }
        void Ac(std::uint32_t symbol, std::uint32_t extra)
        {
            ++frequency[1][symbol];
            tokens[count++] = 1u << 24 | symbol << 16 | extra;
        }
    };
    // The symbols that RecodeGathered codes; a coder that makes them while it codes the blocks
    // fills them here, and nothing needs decoding.
    Symbols& Gathered() { return m_symbols; }
    // As Recode for a stream whose scan holds no coded data (its headers, then the end marker)
    // and whose symbols are those gathered. Its Huffman tables are not needed, and its
    // quantisation tables may be left out of it and given instead: the payload of a quantisation
    // segment with each of them.
    HRESULT RecodeGathered(const std::uint8_t* in, std::uint32_t length, const std::vector<std::uint8_t>& quantisation,
                           std::uint8_t* out, std::uint32_t capacity, std::uint32_t& written);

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

    // `decodeScan`: the tables read are made ready for DecodeScan.
    bool ReadHeaders(const std::uint8_t* in, std::uint32_t length, Layout& layout, bool decodeScan);
    // The stream with the tables made for the symbols.
    HRESULT Write(const std::uint8_t* in, const Layout& layout, std::uint8_t* out, std::uint32_t capacity,
                  std::uint32_t& written);
    bool ReadTables(const std::uint8_t* segment, std::uint32_t length, bool decodeScan);
    bool DecodeScan(const Frame& frame, int scanComponents, const int* scanIndex);

    std::vector<std::uint8_t> m_data;     // the entropy-coded bytes without their stuffing
    Symbols m_symbols;
    std::vector<std::uint32_t> m_words;   // the coded data in whole words, before their stuffing
    std::vector<std::uint8_t> m_quantisation;
    Decoder m_decoder[2];
    bool m_haveTable[2] = {};
};

} // namespace KX
