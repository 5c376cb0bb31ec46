#pragma once

#include <cstdint>

namespace KX {

// The four palettes both ends know by id: 0 the 216-colour cube, 1 a 256-colour table,
// 2 sixteen standard colours, 3 sixteen greys.
namespace BuiltinPalettes {

constexpr int kCount = 4;

struct Table
{
    const std::uint8_t* colours; // rows of c0, c1, c2
    int rows;
};

// An empty table for ids outside 0..3.
Table Get(int id);
// The palette flags the encoder sends with the table: 1 (bytes per pixel) or 9 (nibbles).
std::uint8_t Flags(int id);

} // namespace BuiltinPalettes
} // namespace KX
