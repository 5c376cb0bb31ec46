#pragma once

#include "engine/capture/pevcoder.h"
#include "engine/capture/zlibdecoder.h"

namespace KX {

// Rebuilds PEV tiles from a peer. Keeps its palette from tile to tile, so a header that names
// the built-in palette already loaded costs nothing.
class PevDecoder : public PevCoder
{
public:
    HRESULT UnpackTile(const std::uint8_t* data, std::uint32_t dataLength, int bitsPerPixel, int width, int height,
                       int stride, CoderBuffer& output);

private:
    // Reads the next code; false when the inflated bytes end first.
    bool ReadCode(IndexForm form, const std::uint8_t*& cursor, const std::uint8_t* end, unsigned& code);

    ZlibDecoder m_inflater;
};

} // namespace KX
