#pragma once

#include "core/result.h"

#include <cstdint>

namespace KX {

class DisplayContext;

// Writes grabbed pixels (blue, green, red, unused) into a frame at the frame's own depth, so every
// colour depth the configuration can ask for gets frames: 32 and 24 bits as blue, green, red;
// 16 bits as little-endian 0rrrrrgg gggbbbbb words; 8 and 4 bits as the nearest entries of the
// palettes the receiver expands them with.
class GrabConverter
{
public:
    // The grabbed rectangle lands at (x, y) of the frame; rows and columns past the frame are left out.
    static HRESULT Convert(const std::uint8_t* pixels, int stride, int width, int height, DisplayContext& frame,
                           int x, int y);
};

} // namespace KX
