#pragma once

#include <cstdint>

namespace KX {

// One colour of a palette; index is rewritten by the PEV coder to the colour's position in the
// palette it sends.
struct PaletteEntry
{
    std::uint8_t c0 = 0;
    std::uint8_t c1 = 0;
    std::uint8_t c2 = 0;
    std::uint16_t count = 0;
    std::uint16_t index = 0;
};

} // namespace KX
