#include "engine/capture/jpegencoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>

#include <jpegint.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace KX {

namespace {
// Room in the scratch stream beyond twice the destination: tables and headers of a tiny tile.
constexpr std::uint32_t kScratchSlack = 4096;
constexpr std::uint64_t kLeastRecodedPercent = 55;
constexpr int kBlockCoefficients = DCTSIZE2;
constexpr std::size_t kMostSymbolsPerBlock = 64; // its DC and at most 63 AC coefficients
constexpr std::uint32_t kEndOfBlock = 0x00;
constexpr std::uint32_t kSixteenZeros = 0xF0;
constexpr int kLongestRun = 15;
constexpr int kEndMarkerBytes = 2;

// Where each coefficient of the zigzag order sits in a block.
constexpr std::uint8_t kNaturalOrder[kBlockCoefficients] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// For each row of a block, the zigzag positions of its coefficients: a mask of a row's
// coefficients in their natural order, looked up, gives their bits in zigzag order.
constexpr int kRows = 8;
struct ZigzagBits
{
    std::uint64_t bits[kRows][256];
};
constexpr ZigzagBits MakeZigzagBits()
{
    ZigzagBits table{};
    int zigzagOf[kBlockCoefficients] = {};
    for (int k = 0; k < kBlockCoefficients; ++k)
        zigzagOf[kNaturalOrder[k]] = k;
    for (int row = 0; row < kRows; ++row) {
        for (int byte = 0; byte < 256; ++byte) {
            std::uint64_t mask = 0;
            for (int bit = 0; bit < kRows; ++bit) {
                if (byte >> bit & 1)
                    mask |= std::uint64_t(1) << zigzagOf[kRows * row + bit];
            }
            table.bits[row][byte] = mask;
        }
    }
    return table;
}
constexpr ZigzagBits kZigzagBits = MakeZigzagBits();

// Bits of a coefficient's magnitude and those bits as the scan carries them (ones' complement
// for negative values).
inline std::uint32_t Category(int value)
{
    const auto magnitude = std::uint32_t(std::abs(value));
    return magnitude ? std::uint32_t(32 - __builtin_clz(magnitude)) : 0;
}
inline std::uint32_t ExtraBits(int value, std::uint32_t category)
{
    return std::uint32_t(value < 0 ? value - 1 : value) & ((1u << category) - 1);
}

// A coefficient's category and extra bits from one table, category << 12 | extra bits, for every
// value an 8-bit sample's block and the difference of two DC values take; one load in place of
// the sums, shifts and compares for each of a photograph's many coefficients.
constexpr int kCodedRange = 2048;
struct CodedValues
{
    std::uint16_t of[2 * kCodedRange];
};
CodedValues MakeCodedValues()
{
    CodedValues table{};
    for (int value = -kCodedRange; value < kCodedRange; ++value) {
        const std::uint32_t category = Category(value);
        table.of[value + kCodedRange] = std::uint16_t(category << 12 | ExtraBits(value, category));
    }
    return table;
}
const CodedValues kCodedValues = MakeCodedValues();
struct Coded
{
    std::uint32_t category;
    std::uint32_t extraBits;
};
// Values past the table are worked out: their extra bits would not fit its twelve.
inline Coded CodedValue(int value)
{
    if (value >= -kCodedRange && value < kCodedRange) [[likely]] {
        const std::uint32_t entry = kCodedValues.of[value + kCodedRange];
        return {entry >> 12, entry & 0xFFF};
    }
    const std::uint32_t category = Category(value);
    return {category, ExtraBits(value, category)};
}

// Bit n set where coefficient n (in natural order) is not zero.
inline std::uint64_t NonZero(const JCOEF* coefficients)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t mask = 0;
    for (int i = 0; i < kBlockCoefficients / 16; ++i) {
        const auto* at = reinterpret_cast<const __m128i*>(coefficients + 16 * i);
        const __m128i zeros = _mm_packs_epi16(_mm_cmpeq_epi16(_mm_loadu_si128(at), zero),
                                              _mm_cmpeq_epi16(_mm_loadu_si128(at + 1), zero));
        mask |= std::uint64_t(~unsigned(_mm_movemask_epi8(zeros)) & 0xFFFFu) << (16 * i);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (int k = 0; k < kBlockCoefficients; ++k)
        mask |= std::uint64_t(coefficients[k] != 0) << k;
    return mask;
#endif
}

void NoStart(j_compress_ptr, boolean) {}
void NoFinish(j_compress_ptr) {}
} // namespace

JpegEncoder::JpegEncoder()
{
    m_compressor.err = &m_errors.library;
    if (setjmp(m_errors.escape) == 0) {
        jpeg_create_compress(&m_compressor);
        m_compressor.client_data = this;
        m_destination.library.init_destination = &JpegEncoder::StartDestination;
        m_destination.library.empty_output_buffer = &JpegEncoder::DestinationFull;
        m_destination.library.term_destination = &JpegEncoder::EndDestination;
        m_destination.encoder = this;
        m_compressor.dest = &m_destination.library;
        m_initialised = true;
    }
}

JpegEncoder::~JpegEncoder()
{
    if (m_initialised)
        jpeg_destroy_compress(&m_compressor);
}

HRESULT JpegEncoder::Reset()
{
    m_outputLength = 0;
    m_row.Reset();
    return JpegCoder::Reset();
}

HRESULT JpegEncoder::CompressTile(const ICoderTile* tile, int quality)
{
    return CompressTile(tile, quality, GetCapacity());
}

HRESULT JpegEncoder::CompressTile(const ICoderTile* tile, int quality, std::uint32_t limit)
{
    if (!tile || !GetBuffer() || GetCapacity() == 0)
        return E_INVALIDARG;
    const ICoderBuffer* pixels = tile->GetPixels();
    if (!pixels)
        return E_INVALIDARG;
    const std::int64_t needed = std::int64_t(tile->GetStride()) * (tile->GetHeight() - 1)
        + std::int64_t(tile->GetWidth()) * tile->GetBitsPerPixel() / 8;
    if (tile->GetHeight() > 0 && needed > pixels->GetLength())
        return E_INVALIDARG;
    std::uint32_t produced = std::min(limit, GetCapacity());
    if (produced == 0)
        return E_ABORT;
    // The tables made for a tile's own symbols took no stream below 62 % of the library's standard
    // pair on the screen corpus (73 % at the median): a tile whose stream under the standard pair
    // would pass the limit over 55 % is given up as soon as it grows past that.
    m_libraryLimit = limit < GetCapacity() ? std::uint32_t(std::uint64_t(limit) * 100 / kLeastRecodedPercent + 1) : 0;
    const HRESULT hr = CompressPixels(pixels->GetBuffer(), tile->GetBitsPerPixel(), tile->GetWidth(),
                                      tile->GetHeight(), tile->GetStride(), GetBuffer(), produced, quality);
    m_libraryLimit = 0;
    if (Succeeded(hr))
        SetLength(produced);
    return hr;
}

HRESULT JpegEncoder::CompressPixels(const std::uint8_t* pixels, int bitsPerPixel, int width, int height, int stride,
                                    std::uint8_t* destination, std::uint32_t& destinationLength, int quality)
{
    Reset();
    if (!pixels || bitsPerPixel == 0 || width <= 0 || height <= 0 || stride <= 0 || !destination
        || destinationLength == 0)
        return E_INVALIDARG;
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return E_NOTIMPL;
    if (!m_initialised || stride < width * bitsPerPixel / 8)
        return E_INVALIDARG;
    if (Failed(m_row.Reserve(std::uint32_t(width) * kRgbBytes)))
        return E_OUTOFMEMORY;
    // The library writes the stream's headers into a scratch stream and hands its blocks to
    // GatherBlocks; the recoder then codes them with a pair made for their symbols.
    const std::uint64_t scratch = std::min<std::uint64_t>(std::uint64_t(destinationLength) * 2 + kScratchSlack,
                                                          UINT32_MAX);
    if (m_scratch.GetCapacity() < scratch && Failed(m_scratch.Reserve(std::uint32_t(scratch))))
        return E_OUTOFMEMORY;
    m_target = m_scratch.GetBuffer();
    // GatherBlocks stops as soon as the stream under the standard pair passes what could still
    // come out small enough.
    m_targetCapacity = std::uint32_t(std::min<std::uint64_t>(m_scratch.GetCapacity(), scratch));
    if (m_libraryLimit)
        m_targetCapacity = std::min(m_targetCapacity, m_libraryLimit);
    const HRESULT hr = RunCompression(pixels, bitsPerPixel, width, height, stride, quality);
    if (Failed(hr))
        return hr;
    std::uint32_t written = 0;
    const HRESULT recoded =
        m_recoder.RecodeGathered(m_target, m_outputLength, m_quantisation, destination, destinationLength, written);
    if (Failed(recoded))
        return recoded;
    destinationLength = written;
    return S_OK;
}

HRESULT JpegEncoder::RunCompression(const std::uint8_t* pixels, int bitsPerPixel, int width, int height, int stride,
                                    int quality)
{
    if (setjmp(m_errors.escape) != 0) {
        // The compressor stays usable for the next tile once the failed one is aborted.
        jpeg_abort_compress(&m_compressor);
        return m_status < 0 ? m_status : E_ABORT;
    }
    // 24- and 32-bit screen pixels are blue, green, red in memory: the library reads them as they
    // are; only 16-bit words need a converted row.
    const bool direct = bitsPerPixel != 16;
    m_compressor.image_width = JDIMENSION(width);
    m_compressor.image_height = JDIMENSION(height);
    const int components = direct ? bitsPerPixel / 8 : kRgbBytes;
    const J_COLOR_SPACE space = !direct ? JCS_RGB : bitsPerPixel == 24 ? JCS_EXT_BGR : JCS_EXT_BGRX;
    // The settings stay with the compressor from tile to tile; they are made again only when the
    // quality or the pixels' form changes.
    if (quality != m_settingsQuality || components != m_compressor.input_components
        || space != m_compressor.in_color_space) {
        m_settingsQuality = 0;
        m_compressor.input_components = components;
        m_compressor.in_color_space = space;
        jpeg_set_defaults(&m_compressor);
        jpeg_set_quality(&m_compressor, quality, TRUE);
        // Every tile is a complete baseline stream that any decoder reads alone, so its Huffman
        // tables travel with it and would be most of a small tile's bytes. The three components
        // share one pair, which the recoder replaces with one made for the tile's own symbols. A
        // tile has no use for the JFIF marker.
        for (int c = 0; c < m_compressor.num_components; ++c) {
            m_compressor.comp_info[c].dc_tbl_no = 0;
            m_compressor.comp_info[c].ac_tbl_no = 0;
        }
        m_compressor.write_JFIF_header = FALSE;
        if (!m_haveStandardSizes)
            LoadStandardSizes();
        // The library never codes the scan with that pair (GatherBlocks does): a pair of one
        // code each costs it the least to set up for every tile.
        for (JHUFF_TBL* table : {m_compressor.dc_huff_tbl_ptrs[0], m_compressor.ac_huff_tbl_ptrs[0]}) {
            std::fill(std::begin(table->bits), std::end(table->bits), std::uint8_t(0));
            table->bits[1] = 1;
            table->huffval[0] = 0;
        }
        // Nor does it write any table into the stream: the recoder writes its own pair, and the
        // quantisation tables, made here once, as the library would have written them.
        KeepQuantisation();
        jpeg_suppress_tables(&m_compressor, TRUE);
        m_settingsQuality = quality;
    }
    // The library's blocks come to GatherBlocks: its coder of the scan is swapped out as soon as
    // it is made (see StartDestination), before it would derive its tables for nothing.
    jpeg_start_compress(&m_compressor, FALSE);
    m_compressor.entropy = Gatherer(); // already, unless a library wrote its first byte earlier
    std::fill(std::begin(m_lastDc), std::end(m_lastDc), 0);
    m_standardBits = 0;
    m_recoder.Gathered().Clear(kMostSymbolsPerBlock * std::size_t(m_compressor.blocks_in_MCU)
                               * m_compressor.MCUs_per_row * m_compressor.MCU_rows_in_scan);
    if (direct) {
        JSAMPROW rows[kRowBatch];
        for (int y = 0; y < height && m_status >= 0;) {
            const int count = height - y < kRowBatch ? height - y : kRowBatch;
            for (int i = 0; i < count; ++i)
                rows[i] = const_cast<JSAMPROW>(pixels + std::size_t(y + i) * std::size_t(stride));
            y += int(jpeg_write_scanlines(&m_compressor, rows, JDIMENSION(count)));
        }
    } else {
        JSAMPROW row = m_row.GetBuffer();
        for (int y = 0; y < height && m_status >= 0; ++y) {
            ConvertRow(pixels + std::size_t(y) * std::size_t(stride), bitsPerPixel, width);
            jpeg_write_scanlines(&m_compressor, &row, 1);
        }
    }
    jpeg_finish_compress(&m_compressor);
    return m_status < 0 ? m_status : S_OK;
}

void JpegEncoder::KeepQuantisation()
{
    // Each table the components use, once, in their order, each value in zigzag order: one byte
    // each, or two, high first, when one of them needs it.
    m_quantisation.clear();
    bool written[NUM_QUANT_TBLS] = {};
    for (int c = 0; c < m_compressor.num_components; ++c) {
        const int index = m_compressor.comp_info[c].quant_tbl_no;
        const JQUANT_TBL* table = m_compressor.quant_tbl_ptrs[index];
        if (written[index] || !table)
            continue;
        written[index] = true;
        const bool wide = std::any_of(std::begin(table->quantval), std::end(table->quantval),
                                      [](UINT16 value) { return value > 255; });
        m_quantisation.push_back(std::uint8_t(index | (wide ? 0x10 : 0)));
        for (int k = 0; k < kBlockCoefficients; ++k) {
            const unsigned value = table->quantval[kNaturalOrder[k]];
            if (wide)
                m_quantisation.push_back(std::uint8_t(value >> 8));
            m_quantisation.push_back(std::uint8_t(value));
        }
    }
}

jpeg_entropy_encoder* JpegEncoder::Gatherer()
{
    static jpeg_entropy_encoder gatherer = {&NoStart, &JpegEncoder::GatherBlocks, &NoFinish};
    return &gatherer;
}

void JpegEncoder::LoadStandardSizes()
{
    const JHUFF_TBL* tables[2] = {m_compressor.dc_huff_tbl_ptrs[0], m_compressor.ac_huff_tbl_ptrs[0]};
    for (int kind = 0; kind < 2; ++kind) {
        if (!tables[kind])
            return;
        int index = 0;
        for (int length = 1; length <= 16; ++length) {
            for (int i = 0; i < tables[kind]->bits[length] && index < 256; ++i, ++index) {
                // With the symbol's extra bits.
                const int symbol = tables[kind]->huffval[index];
                m_standardSize[kind][symbol] = std::uint8_t(length + (kind == 0 ? symbol : symbol & 15));
            }
        }
    }
    m_haveStandardSizes = true;
}

boolean JpegEncoder::GatherBlocks(j_compress_ptr info, JBLOCKROW* blocks)
{
    auto* self = static_cast<JpegEncoder*>(info->client_data);
    JpegHuffmanRecoder::Symbols& symbols = self->m_recoder.Gathered();
    std::uint64_t bits = 0;
    for (int b = 0; b < info->blocks_in_MCU; ++b) {
        const JCOEF* block = blocks[b][0];
        int& lastDc = self->m_lastDc[info->MCU_membership[b]];
        const int difference = block[0] - lastDc;
        lastDc = block[0];
        const std::uint32_t dc = Category(difference);
        symbols.Dc(dc, ExtraBits(difference, dc));
        bits += self->m_standardSize[0][dc];
        // Which coefficients are not zero, in zigzag order: only those are read in that order.
        const std::uint64_t natural = NonZero(block);
        std::uint64_t used = 0;
        for (int row = 0; row < kRows; ++row)
            used |= kZigzagBits.bits[row][(natural >> (kRows * row)) & 0xFF];
        used &= ~std::uint64_t(1);
        int previous = 0;
        for (std::uint64_t rest = used; rest;) {
            const int k = __builtin_ctzll(rest);
            rest &= rest - 1;
            int run = k - previous - 1;
            previous = k;
            for (; run > kLongestRun; run -= kLongestRun + 1) {
                symbols.Ac(kSixteenZeros, 0);
                bits += self->m_standardSize[1][kSixteenZeros];
            }
            const Coded coded = CodedValue(block[kNaturalOrder[k]]);
            const std::uint32_t symbol = std::uint32_t(run) << 4 | coded.category;
            symbols.Ac(symbol, coded.extraBits);
            bits += self->m_standardSize[1][symbol];
        }
        if (previous != kBlockCoefficients - 1) {
            symbols.Ac(kEndOfBlock, 0);
            bits += self->m_standardSize[1][kEndOfBlock];
        }
    }
    // What the library's own stream would have taken so far, headers and all: past the limit the
    // tile is given up, as when that stream filled its room.
    self->m_standardBits += bits;
    const std::uint64_t headers = self->m_targetCapacity - std::uint32_t(info->dest->free_in_buffer);
    if (headers + (self->m_standardBits + 7) / 8 + kEndMarkerBytes > self->m_targetCapacity)
        Abort(reinterpret_cast<j_common_ptr>(info), E_ABORT);
    return TRUE;
}

void JpegEncoder::ConvertRow(const std::uint8_t* source, int, int width)
{
    // Screen pixels of 16 bits are little-endian 0rrrrrgg gggbbbbb words.
    std::uint8_t* out = m_row.GetBuffer();
    for (int x = 0; x < width; ++x, source += 2, out += 3) {
        const unsigned w = unsigned(source[0]) | unsigned(source[1]) << 8;
        out[0] = std::uint8_t(((w >> 10) & 31) << 3);
        out[1] = std::uint8_t(((w >> 5) & 31) << 3);
        out[2] = std::uint8_t((w & 31) << 3);
    }
}

void JpegEncoder::StartDestination(j_compress_ptr info)
{
    auto* self = reinterpret_cast<Destination*>(info->dest)->encoder;
    self->m_status = S_OK;
    if (self->m_targetCapacity < 2)
        Abort(reinterpret_cast<j_common_ptr>(info), E_ABORT);
    // Room for one byte only: the stream's first byte, which the library writes once all its
    // parts are made and before any of them starts, calls DestinationFull with the room left.
    info->dest->next_output_byte = self->m_target;
    info->dest->free_in_buffer = 1;
    self->m_startingStream = true;
}

boolean JpegEncoder::DestinationFull(j_compress_ptr info)
{
    auto* self = reinterpret_cast<Destination*>(info->dest)->encoder;
    if (self->m_startingStream) {
        self->m_startingStream = false;
        info->entropy = Gatherer();
        info->dest->next_output_byte = self->m_target + 1;
        info->dest->free_in_buffer = self->m_targetCapacity - 1;
        return TRUE;
    }
    // The tile no longer fits its budget: stop now instead of compressing the rest for nothing.
    Abort(reinterpret_cast<j_common_ptr>(info), E_ABORT);
}

void JpegEncoder::EndDestination(j_compress_ptr info)
{
    auto* self = reinterpret_cast<Destination*>(info->dest)->encoder;
    self->m_outputLength = self->m_targetCapacity - std::uint32_t(info->dest->free_in_buffer);
}

} // namespace KX
