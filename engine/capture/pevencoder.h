#pragma once

#include "engine/capture/icodertile.h"
#include "engine/capture/paletteimage.h"
#include "engine/capture/pevcoder.h"
#include "engine/capture/zlibencoder.h"

namespace KX {

// Codes a tile as a palette header and one code per pixel, deflated as one zlib stream.
class PevEncoder : public PevCoder
{
public:
    HRESULT Reset() override;
    // The histogram holds the tile's colours and its index image; tolerance 0 sends them as they are.
    // `indexForm` (kNibbles or kBytes, 0 for the short codes) is added to the flags of a
    // palette sent as a list; the receiver reads each form by the flags alone.
    HRESULT PackTile(const ICoderTile* tile, int tolerance, int paletteBits, PaletteImage& histogram,
                     std::uint8_t indexForm = 0);
    // Writes the code of one pixel; returns the bytes written (0, 1 or 2).
    int WriteIndex(std::uint8_t* cursor, int position, PaletteImage& histogram);

    CoderBuffer& Scratch() { return m_scratch; }
    // Deflates an inflated tile (palette header and codes) already in the scratch into the own
    // buffer; the codes after the layout's header run in its rows (pixels of one byte).
    HRESULT DeflateScratch(const TileDeflater::Layout& layout);

private:
    CoderBuffer m_scratch;
    ZlibEncoder m_deflater;
};

} // namespace KX
