#pragma once

#include "engine/capture/icodertile.h"
#include "engine/capture/tiledeflater.h"
#include "engine/capture/zlibcoder.h"

namespace KX {

// Deflates one tile into one complete zlib stream. The streams come from our own tile deflater,
// which any inflater reads; the base's zlib stream state stays unused on this side.
class ZlibEncoder : public ZlibCoder
{
public:
    ZlibEncoder();

    HRESULT Encode(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                   std::uint32_t& destinationLength) override;
    // The tile's pixels into the own buffer, matched pixel by pixel and row against row.
    HRESULT EncodeTile(const ICoderTile& tile, TileDeflater::Effort effort);
    // As Encode, for bytes laid out in rows after a header (a palette coder's index image).
    HRESULT EncodeRows(const std::uint8_t* source, std::uint32_t sourceLength, const TileDeflater::Layout& layout,
                       std::uint8_t* destination, std::uint32_t& destinationLength);

private:
    TileDeflater m_deflater;
    TileDeflater::Layout m_layout;
    TileDeflater::Effort m_effort = TileDeflater::Effort::kFast;
};

} // namespace KX
