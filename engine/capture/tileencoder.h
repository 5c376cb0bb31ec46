#pragma once

#include "engine/capture/captureconfig.h"
#include "engine/capture/coloursample.h"
#include "engine/capture/exactpalette.h"
#include "engine/capture/fixedpalette.h"
#include "engine/capture/histogram.h"
#include "engine/capture/icodertile.h"
#include "engine/capture/jpegencoder.h"
#include "engine/capture/pevencoder.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/zlibencoder.h"

namespace KX {

// The capture engine's coders and the choice between them for one changed tile. Holds several
// palettes: allocate on the heap.
class TileEncoder
{
public:
    // Coder ids as the frame stream carries them.
    enum Coder : std::int32_t { kZlib = 2, kJpeg = 3, kPev = 4 };

    TileEncoder();

    // Largest coded tile that still fits one packet with its headers, and at least 1/8 below raw.
    static std::uint32_t SizeBudget(std::uint32_t largestTileBytes);
    static int StartQuality(std::int32_t effectiveQuality);
    // Grows the output buffers for a frame whose largest raw tile has this many bytes.
    HRESULT PrepareFrame(std::uint32_t largestTileBytes);

    // Palette coding of a tile into the PEV encoder's buffer.
    HRESULT EncodePev(const ICoderTile& tile, const CaptureConfig::Coding& coding);
    // Picks the first coder whose result fits the budget; E_OUTOFMEMORY when none does.
    HRESULT EncodeTile(const ICoderTile& tile, std::uint32_t budget, const CaptureConfig& config, std::int32_t& coder,
                       const std::uint8_t*& bytes, std::uint32_t& length);

    // The lossless tile alone: its exact colours as a palette when it has few, else its pixels
    // deflated; E_OUTOFMEMORY when it does not fit the budget.
    HRESULT EncodeLossless(const ICoderTile& tile, std::uint32_t budget, std::int32_t& coder, std::uint32_t& length);

    PevEncoder& Pev() { return m_pev; }
    JpegEncoder& Jpeg() { return m_jpeg; }
    ZlibEncoder& Zlib() { return m_zlib; }
    Histogram& TileHistogram() { return m_histogram; }

private:
    // How a tile goes with the PEV coder on. The adaptive palette's colours merged show contours
    // on a photograph, so at the two qualities the share chooser offers (all colours, or five bits
    // a colour) the palette coder's data come from the tile's exact colours, beside the JPEG and
    // the deflated pixels, and the merged palette only when nothing else fits; a built-in
    // palette is tried first.
    enum class PevRoute { kNone, kFirst, kFullColours, kColours15 };
    static PevRoute RouteOf(const ICoderTile& tile, const CaptureConfig::Coding& coding);
    // The smaller of the lossless tile and the JPEG at `startQuality` that fits the budget.
    // `colours15`: the lossless tile keeps five bits a colour, from the words in m_words; the
    // JPEG is made from the picture itself.
    bool ChooseLosslessOrJpeg(const ICoderTile& picture, bool colours15, std::uint32_t budget, int startQuality,
                              Coder& chosen);
    const CoderBuffer& Output(Coder coder) const;
    // A 24-bit tile with five bits a colour: its 15-bit words into m_words, and its pixels with
    // the low bits cleared, for the deflater, into m_masked.
    bool Words15(const ICoderTile& tile);
    const ICoderTile* Masked15(const ICoderTile& tile);
    bool TryJpeg(const ICoderTile& tile, std::uint32_t budget, int startQuality);
    // `thorough`: a result just over the budget is searched again thoroughly.
    bool TryZlib(const ICoderTile& tile, std::uint32_t budget, bool thorough);
    // The tile's exact colours as a palette and one code a pixel, when it has few enough.
    bool TryExactPalette(const ICoderTile& tile);
    // Its first half: the palette's inflated form in the scratch, and where the deflater finds
    // its rows.
    bool WriteExactPalette(const ICoderTile& tile, TileDeflater::Layout& layout);
    // Whether the tile last written as an exact palette looks like a photograph.
    bool Photographic() const;
    // Builds the histogram and its index image with each channel masked.
    HRESULT IndexTile(const ICoderTile& tile, std::uint8_t mask);
    // Smallest tolerance, stepping by 4 from `levels`, that brings the histogram to 255 colours.
    int ReduceColours(int levels);

    Histogram m_histogram;
    Palette m_scratch;
    FixedPalette m_fixed;
    PevEncoder m_pev;
    ExactPalette m_exact;
    ColourSample m_sample;
    JpegEncoder m_jpeg;
    ZlibEncoder m_zlib;
    TileBuffer m_words;
    TileBuffer m_masked;
};

} // namespace KX
