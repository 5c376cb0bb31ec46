#pragma once

#include "engine/capture/paletteimage.h"

namespace KX {

// One of the built-in palettes, searched for the nearest colour instead of an exact one.
class FixedPalette : public PaletteImage
{
public:
    // Loads built-in palette `id` (0..3); other ids leave the palette empty.
    HRESULT Load(int id);
    const PaletteEntry* FindMatch(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2, int& position) override;
    int TableSize() const { return m_tableSize; }

private:
    int m_tableSize = 0;
    PaletteEntry m_scratch;
};

} // namespace KX
