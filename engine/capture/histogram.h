#pragma once

#include "engine/capture/paletteimage.h"

namespace KX {

// The colours of one tile and its index image, rebuilt by the capture engine for every tile.
class Histogram : public PaletteImage
{
};

} // namespace KX
