#include "engine/capture/tileencoder.h"

#include <QtEndian>

#include <algorithm>

namespace KX {

namespace {
constexpr std::uint32_t kMaxPacketTileData = 3996; // 4096-byte packet less packet and tile headers
constexpr std::uint32_t kZlibOutput = 32768;
constexpr std::uint32_t kJpegOutput = 32767;
constexpr std::uint32_t kPevOutput = 32767;
constexpr std::uint32_t kPevFrameFactor = 5;
constexpr std::uint32_t kFrameFactor = 2;
constexpr int kMaxPaletteColours = 255;
// The fewest bytes a JPEG tile takes: its markers (37), both quantisation tables (134) and the
// smallest Huffman pair (40).
constexpr std::uint32_t kSmallestJpeg = 211;
// At quality 100 no JPEG tile of the screen corpus that beat its palette tile came below 588
// bytes: a palette tile under this bound is not weighed against one, whose set-up alone costs
// about as much as indexing the tile.
constexpr std::uint32_t kSmallestTopJpeg = 400;
// Nor did one beat a palette tile of under 0.3 bytes a pixel: long copies of the rows above, which
// a JPEG's blocks at that quality never come near.
constexpr std::uint64_t kTopJpegPaletteTenthsPerPixel = 3;
constexpr int kTopQuality = 100;
// Up to this many colours a tile is text or flat areas, never weighed against a JPEG.
constexpr int kFewColours = 16;
// A tile of more colours, none of them on a tenth of its pixels, is a photograph, which at 24
// bits comes out smaller as JPEG than as its palette: on the screen corpus every such tile did,
// and text of as many colours has its background on far more. Its palette is not deflated for
// nothing then when the JPEG comes below this share of the palette's inflated bytes: on the
// corpus those JPEGs took at most 32 %, and the deflated palettes no less than 57 %.
constexpr int kPhotographicColours = 160;
constexpr int kPhotographicShare = 10;
constexpr std::uint64_t kPhotographicJpegShare = 40;
// A palette tile's flags and count, and each colour of a 24-bit list.
constexpr std::uint64_t kPaletteHeaderBytes = 3;
constexpr std::uint64_t kRgbBytes = 3;
constexpr int kMaxTolerance = 127;
constexpr int kToleranceStep = 4;
constexpr int kJpegQualityStep = 10;
constexpr int kLowestJpegQuality = 9;
constexpr int kAdaptivePalette = -1;
// A fast deflate result within 1/8 over the budget is tried again thoroughly; on the screen corpus
// the thorough search saves up to 4 % of a tile.
constexpr std::uint32_t kThoroughMargin = 8;
// A list of 15-bit colours past four goes in a block of its own ahead of the codes without coding
// the tile as one block too: the words' bytes spread over the literals' table. On the screen
// corpus one block won on 1 such tile in 30, by 9 bits on average, and planning it as well cost a
// ninth of a photograph's time.
constexpr std::uint32_t kOwnBlock15From = 3 + 2 * 5;
constexpr std::uint32_t kCacheLine = 64;

// A frame's tiles are far more than the processor's own caches hold, so a tile comes from memory:
// asked for all at once, its lines come in together instead of one miss after another as the
// coders first look at its rows (a photograph at the highest quality about a fifteenth faster).
void PrefetchPixels(const ICoderTile& tile)
{
    const ICoderBuffer* pixels = tile.GetPixels();
    if (!pixels || !pixels->GetBuffer() || tile.GetWidth() <= 0 || tile.GetBitsPerPixel() <= 0 || tile.GetStride() < 0)
        return;
    const std::uint64_t rowBytes = std::uint64_t(tile.GetWidth()) * std::uint64_t(tile.GetBitsPerPixel()) / 8;
    const std::uint8_t* bytes = pixels->GetBuffer();
    for (int y = 0; y < tile.GetHeight(); ++y) {
        const std::uint64_t row = std::uint64_t(y) * std::uint64_t(tile.GetStride());
        if (rowBytes == 0 || row + rowBytes > pixels->GetLength())
            return;
        for (std::uint64_t at = 0; at < rowBytes; at += kCacheLine)
            __builtin_prefetch(bytes + row + at);
        __builtin_prefetch(bytes + row + rowBytes - 1);
    }
}
} // namespace

TileEncoder::TileEncoder()
{
    m_zlib.Reserve(kZlibOutput);
    m_jpeg.Reserve(kJpegOutput);
    m_pev.Reserve(kPevOutput);
    m_pev.Scratch().Reserve(kPevOutput);
}

std::uint32_t TileEncoder::SizeBudget(std::uint32_t largestTileBytes)
{
    return std::min(largestTileBytes - largestTileBytes / 8, kMaxPacketTileData);
}

int TileEncoder::StartQuality(std::int32_t effectiveQuality)
{
    switch (effectiveQuality) {
    case CaptureConfig::kQualityHigh:
        return 100;
    case CaptureConfig::kQualityGood:
        return 75;
    case CaptureConfig::kQualityMedium:
        return 50;
    default:
        return 25;
    }
}

HRESULT TileEncoder::PrepareFrame(std::uint32_t largestTileBytes)
{
    for (HRESULT hr : {m_pev.Reserve(kPevFrameFactor * largestTileBytes),
                       m_zlib.Reserve(kFrameFactor * largestTileBytes),
                       m_jpeg.Reserve(kFrameFactor * largestTileBytes)}) {
        if (Failed(hr))
            return hr;
    }
    return S_OK;
}

int TileEncoder::ReduceColours(int levels)
{
    int t = levels;
    for (;;) {
        m_scratch.Clear();
        m_scratch.SetTolerance(t);
        m_scratch.SetFlags(m_histogram.GetFlags());
        for (int i = 0; i < m_histogram.Count(); ++i) {
            PaletteEntry& e = m_histogram.Entry(i);
            e.index = m_scratch.AddColour(e.c0, e.c1, e.c2);
            // Once past the limit this tolerance is out; the packer reassigns every index anyway.
            if (t > 0 && m_scratch.Count() > kMaxPaletteColours)
                break;
        }
        if (m_scratch.Count() <= kMaxPaletteColours || t + kToleranceStep > kMaxTolerance)
            return t;
        t += kToleranceStep;
    }
}

HRESULT TileEncoder::IndexTile(const ICoderTile& tile, std::uint8_t mask)
{
    const ICoderBuffer* pixels = tile.GetPixels();
    const int width = tile.GetWidth();
    const int height = tile.GetHeight();
    const int stride = tile.GetStride();
    if (!pixels || !pixels->GetBuffer() || width <= 0 || height <= 0 || tile.GetBitsPerPixel() <= 0 || stride <= 0)
        return E_INVALIDARG;
    if (std::uint64_t(stride) * std::uint64_t(height) > pixels->GetLength())
        return E_INVALIDARG;
    m_histogram.Clear();
    if (Failed(m_histogram.Reserve(std::uint32_t(2 * width * height))))
        return E_OUTOFMEMORY;
    HRESULT hr;
    switch (tile.GetBitsPerPixel()) {
    case 16:
        hr = m_histogram.IndexPixels16(pixels->GetBuffer(), width, height, stride, mask);
        break;
    case 24:
        hr = m_histogram.IndexPixels24(pixels->GetBuffer(), width, height, stride, mask);
        break;
    case 32:
        hr = m_histogram.IndexPixels32(pixels->GetBuffer(), width, height, stride, mask);
        break;
    default:
        return E_NOTIMPL;
    }
    return hr;
}

HRESULT TileEncoder::EncodePev(const ICoderTile& tile, const CaptureConfig::Coding& coding)
{
    const std::uint8_t mask = coding.pevChannelBits <= 7 ? std::uint8_t(0xFF << (8 - coding.pevChannelBits)) : 0xFF;
    const HRESULT hr = IndexTile(tile, mask);
    if (Failed(hr))
        return hr;

    if (coding.pevPalette == kAdaptivePalette) {
        int t = coding.pevLevels;
        if (m_histogram.Count() > kMaxPaletteColours && coding.pevLevels <= kMaxTolerance)
            t = ReduceColours(coding.pevLevels);
        return m_pev.PackTile(&tile, t, coding.pevBitsPerPixel, m_histogram);
    }

    if (m_fixed.FixedId() != coding.pevPalette)
        m_fixed.Load(coding.pevPalette);
    for (int i = 0; i < m_histogram.Count(); ++i) {
        PaletteEntry& e = m_histogram.Entry(i);
        int position = 0;
        if (!m_fixed.FindMatch(e.c0, e.c1, e.c2, position)) {
            m_histogram.Clear();
            return E_ABORT;
        }
        e.index = std::uint16_t(position);
    }
    m_histogram.SetFlags(m_fixed.GetFlags());
    m_histogram.SetFixedId(m_fixed.FixedId());
    return m_pev.PackTile(&tile, 0, coding.pevBitsPerPixel, m_histogram);
}

bool TileEncoder::TryJpeg(const ICoderTile& tile, std::uint32_t budget, int startQuality)
{
    for (int quality = startQuality; quality > kLowestJpegQuality; quality -= kJpegQualityStep) {
        if (Succeeded(m_jpeg.CompressTile(&tile, quality)) && m_jpeg.GetLength() < budget)
            return true;
    }
    return false;
}

bool TileEncoder::WriteExactPalette(const ICoderTile& tile, TileDeflater::Layout& layout)
{
    CoderBuffer& scratch = m_pev.Scratch();
    std::uint32_t headerBytes = 0, rowBytes = 0;
    const std::uint32_t written = m_exact.Write(tile, scratch.GetBuffer(), scratch.GetCapacity(), headerBytes, rowBytes);
    if (written == 0)
        return false;
    scratch.SetLength(written);
    layout = TileDeflater::Layout{1, rowBytes, headerBytes};
    layout.colours = std::uint32_t(m_exact.Count());
    if (tile.GetBitsPerPixel() == 16)
        layout.ownBlockFrom = kOwnBlock15From;
    return true;
}

bool TileEncoder::TryExactPalette(const ICoderTile& tile)
{
    TileDeflater::Layout layout;
    return WriteExactPalette(tile, layout) && Succeeded(m_pev.DeflateScratch(layout));
}

bool TileEncoder::Photographic() const
{
    return m_exact.Count() > kPhotographicColours
        && std::int64_t(m_exact.MostUsedPixels()) * kPhotographicShare < m_exact.Pixels();
}

HRESULT TileEncoder::EncodeLossless(const ICoderTile& tile, std::uint32_t budget, std::int32_t& coder,
                                    std::uint32_t& length)
{
    if (TryExactPalette(tile) && m_pev.GetLength() <= budget) {
        coder = kPev;
        length = m_pev.GetLength();
        return S_OK;
    }
    if (TryZlib(tile, budget, true)) {
        coder = kZlib;
        length = m_zlib.GetLength();
        return S_OK;
    }
    return E_OUTOFMEMORY;
}

bool TileEncoder::TryZlib(const ICoderTile& tile, std::uint32_t budget, bool thorough)
{
    m_zlib.Reset();
    const HRESULT hr = m_zlib.EncodeTile(tile, TileDeflater::Effort::kFast);
    if (Succeeded(hr) && m_zlib.GetLength() <= budget)
        return true;
    // Just over the budget: the bytes a thorough search saves may keep the tile lossless.
    if (!thorough || Failed(hr) || m_zlib.GetLength() > budget + budget / kThoroughMargin)
        return false;
    m_zlib.Reset();
    return Succeeded(m_zlib.EncodeTile(tile, TileDeflater::Effort::kThorough)) && m_zlib.GetLength() <= budget;
}

bool TileEncoder::Words15(const ICoderTile& tile)
{
    const int width = tile.GetWidth();
    const int height = tile.GetHeight();
    if (width <= 0 || height <= 0 || Failed(m_words.Reserve(std::uint32_t(2 * width * height))))
        return false;
    std::uint8_t* __restrict out = m_words.GetBuffer();
    const std::uint8_t* rows = tile.GetPixels()->GetBuffer();
    const std::size_t stride = std::size_t(tile.GetStride());
    // The palette coder's 15-bit word: the pixel's first byte in the top five bits, where a
    // 24-bit viewer puts a listed word's colour back. `v` holds the pixel's bytes from its lowest
    // bits up; what lies above them is never looked at.
    const auto word = [](std::uint32_t v) {
        return std::uint64_t((v & 0xF8) << 7 | (v >> 6 & 0x3E0) | (v >> 19 & 0x1F));
    };
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* __restrict p = rows + std::size_t(y) * stride;
        int x = 0;
        // Four pixels are three loads of four bytes and one store of eight: one pixel at a time,
        // with a load and two byte stores each, this took an eighth of a photograph's coding.
        for (; x + 4 <= width; x += 4, p += 12, out += 8) {
            const std::uint32_t a = qFromLittleEndian<quint32>(p);
            const std::uint32_t b = qFromLittleEndian<quint32>(p + 4);
            const std::uint32_t c = qFromLittleEndian<quint32>(p + 8);
            qToLittleEndian<quint64>(word(a) | word(a >> 24 | b << 8) << 16 | word(b >> 16 | c << 16) << 32
                                         | word(c >> 8) << 48,
                                     out);
        }
        for (; x < width; ++x, p += 3, out += 2) {
            const auto w = word(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16);
            out[0] = std::uint8_t(w);
            out[1] = std::uint8_t(w >> 8);
        }
    }
    m_words.SetLength(std::uint32_t(2 * width * height));
    m_words.SetFormat(16, width, height);
    return true;
}

const ICoderTile* TileEncoder::Masked15(const ICoderTile& tile)
{
    const int width = tile.GetWidth();
    const int height = tile.GetHeight();
    const std::uint32_t bytes = std::uint32_t(3 * width * height);
    if (Failed(m_masked.Reserve(bytes)))
        return nullptr;
    std::uint8_t* out = m_masked.GetBuffer();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = tile.GetPixels()->GetBuffer() + std::size_t(y) * std::size_t(tile.GetStride());
        for (int i = 0; i < 3 * width; ++i)
            *out++ = std::uint8_t(p[i] & 0xF8);
    }
    m_masked.SetLength(bytes);
    m_masked.SetFormat(24, width, height);
    return &m_masked;
}

TileEncoder::PevRoute TileEncoder::RouteOf(const ICoderTile& tile, const CaptureConfig::Coding& coding)
{
    if (!coding.usePev || tile.GetBitsPerPixel() < 24)
        return PevRoute::kNone;
    if (coding.pevPalette != kAdaptivePalette || tile.GetBitsPerPixel() != 24)
        return PevRoute::kFirst;
    const ICoderBuffer* pixels = tile.GetPixels();
    if (!pixels || !pixels->GetBuffer() || tile.GetWidth() <= 0 || tile.GetHeight() <= 0
        || tile.GetStride() < 3 * tile.GetWidth()
        || std::uint64_t(tile.GetStride()) * std::uint64_t(tile.GetHeight()) > pixels->GetLength())
        return PevRoute::kFirst;
    if (coding.pevChannelBits >= 8 && coding.pevBitsPerPixel == 24)
        return PevRoute::kFullColours;
    if (coding.pevChannelBits == 5 && coding.pevBitsPerPixel == 16)
        return PevRoute::kColours15;
    return PevRoute::kFirst;
}

HRESULT TileEncoder::EncodeTile(const ICoderTile& tile, std::uint32_t budget, const CaptureConfig& config,
                                std::int32_t& coder, const std::uint8_t*& bytes, std::uint32_t& length)
{
    coder = 0;
    length = 0xFFFFFFFFu;
    bytes = nullptr;
    const CaptureConfig::Coding coding = config.GetCoding();
    const int startQuality = StartQuality(coding.effectiveQuality);
    auto take = [&](Coder id, const CoderBuffer& out) {
        coder = id;
        bytes = out.GetBuffer();
        length = out.GetLength();
        return S_OK;
    };
    PrefetchPixels(tile);
    const PevRoute route = RouteOf(tile, coding);
    // A built-in palette, when the configuration asks for one, comes first as ever.
    if (route == PevRoute::kFirst && Succeeded(EncodePev(tile, coding)) && m_pev.GetLength() <= budget)
        return take(kPev, m_pev);
    // Otherwise the smaller of the lossless tile and the JPEG at the quality asked; at five bits
    // a colour the lossless tile is made from the colours cut to them, exactly as a 15-bit
    // screen's would be.
    const bool colours15 = route == PevRoute::kColours15 && Words15(tile);
    Coder chosen = kZlib;
    if (ChooseLosslessOrJpeg(tile, colours15, budget, startQuality, chosen))
        return take(chosen, Output(chosen));
    // Nothing fits: lower JPEG qualities, and with the adaptive palette at last its colours
    // merged, as the palette coder has always done; a photograph's merged colours show
    // contours, so that comes only after the JPEGs.
    if (TryJpeg(tile, budget, startQuality - kJpegQualityStep))
        return take(kJpeg, m_jpeg);
    if (route != PevRoute::kNone && route != PevRoute::kFirst && Succeeded(EncodePev(tile, coding))
        && m_pev.GetLength() <= budget)
        return take(kPev, m_pev);
    return E_OUTOFMEMORY;
}

const CoderBuffer& TileEncoder::Output(Coder coder) const
{
    return coder == kJpeg ? static_cast<const CoderBuffer&>(m_jpeg)
        : coder == kPev   ? static_cast<const CoderBuffer&>(m_pev)
                          : static_cast<const CoderBuffer&>(m_zlib);
}

bool TileEncoder::ChooseLosslessOrJpeg(const ICoderTile& picture, bool colours15, std::uint32_t budget,
                                       int startQuality, Coder& chosen)
{
    const ICoderTile& tile = colours15 ? static_cast<const ICoderTile&>(m_words) : picture;
    // The smaller of the lossless tile and the JPEG at the quality asked. A JPEG made within the
    // whole budget answers every later question on its own: the stream is the same whatever the
    // limit, which only ends it early.
    bool jpegKnown = false;
    bool jpegFits = false;
    const auto jpegSmaller = [&](std::uint32_t than) {
        const std::uint32_t limit = std::min(than, budget);
        if (jpegKnown)
            return jpegFits && m_jpeg.GetLength() < limit;
        return limit > 0 && Succeeded(m_jpeg.CompressTile(&picture, startQuality, limit - 1))
            && m_jpeg.GetLength() < limit;
    };
    const auto pick = [&](Coder id) {
        chosen = id;
        return true;
    };
    // A photograph, as some of its rows show, is made as JPEG first: when that comes below the
    // share of the smallest palette a photograph's colours could make, it is taken without
    // making the palette at all.
    if (tile.GetBitsPerPixel() == 24 && budget > 0 && m_sample.ManyColours(tile, kPhotographicColours)) {
        jpegKnown = true;
        jpegFits = Succeeded(m_jpeg.CompressTile(&picture, startQuality, budget - 1));
        const std::uint64_t pixels = std::uint64_t(tile.GetWidth()) * std::uint64_t(tile.GetHeight());
        const auto leastPalette = std::uint32_t((kPaletteHeaderBytes + kRgbBytes * (kPhotographicColours + 1) + pixels)
                                                * kPhotographicJpegShare / 100);
        if (jpegSmaller(leastPalette))
            return pick(kJpeg);
    }
    TileDeflater::Layout layout;
    bool jpegTooLarge = false; // at the quality asked, within the budget
    const bool exact = WriteExactPalette(tile, layout);
    if (exact && tile.GetBitsPerPixel() >= 24 && Photographic()) {
        const auto limit = std::uint32_t(std::uint64_t(m_pev.Scratch().GetLength()) * kPhotographicJpegShare / 100);
        if (jpegSmaller(limit))
            return pick(kJpeg);
        jpegTooLarge = limit >= budget;
    }
    if (exact && Succeeded(m_pev.DeflateScratch(layout)) && m_pev.GetLength() <= budget) {
        // Text and flat areas: a JPEG tile never comes below its headers, and a tile of so few
        // colours is sharp-edged, where JPEG is larger anyway. Smooth areas of more colours may
        // be smaller as JPEG at 24 bits; at 15 bits the palette tile of the screen corpus never
        // lost to one.
        const bool top = startQuality >= kTopQuality;
        const std::uint32_t smallest = top ? kSmallestTopJpeg : kSmallestJpeg;
        const bool dense = !top
            || std::uint64_t(m_pev.GetLength()) * 10 >= kTopJpegPaletteTenthsPerPixel * std::uint64_t(m_exact.Pixels());
        if (tile.GetBitsPerPixel() >= 24 && !jpegTooLarge && m_exact.Count() > kFewColours
            && m_pev.GetLength() > smallest && dense && jpegSmaller(m_pev.GetLength()))
            return pick(kJpeg);
        return pick(kPev);
    }
    if (tile.GetBitsPerPixel() < 24) {
        // Many colours at 15 bits: the deflated pixels, or the JPEG when that is smaller.
        const ICoderTile* pixels = colours15 ? Masked15(picture) : &tile;
        const bool zlib = pixels && TryZlib(*pixels, budget, true);
        if (jpegSmaller(zlib ? m_zlib.GetLength() : budget))
            return pick(kJpeg);
        if (zlib)
            return pick(kZlib);
        return false;
    }
    // Many colours at 24 bits are photographs and gradients: their deflated pixels come out
    // several times larger than the JPEG, which is tried first.
    if (!jpegTooLarge && jpegSmaller(budget))
        return pick(kJpeg);
    if (TryZlib(tile, budget, true))
        return pick(kZlib);
    return false;
}

} // namespace KX
