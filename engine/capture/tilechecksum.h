#pragma once

#include <cstdint>

namespace KX {

class DisplayContext;

// Checksum of one tile's pixels for change detection. It never leaves the process, so a fast
// one will do: XXH3 over the tile's rows, read straight from the frame (no copy for a tile that
// did not change), each row seeded with the hash so far. False when the tile lies outside the
// frame's buffer.
bool TileChecksum(const DisplayContext& frame, std::uint32_t column, std::uint32_t row, std::uint64_t& checksum);

} // namespace KX
