#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace KX {

class DisplayContext;

// Finds the tiles of a frame that differ from what was last sent of them. Keeps the sent pixels
// and compares whole frame rows first, so an unchanged screen costs about one memcmp of the
// frame; only a row that differs is looked at tile by tile. A checksum would read every byte as
// well and could still miss a change. The tiles are handed out a band at a time, so a changed
// tile is copied out while its rows are still in the cache.
class TileChangeDetector
{
public:
    // Forgets every tile, so each one counts as changed.
    void Invalidate();
    // Called for every tile of a band, in tile order, once the band is compared.
    using Visit = std::function<void(std::uint32_t tile, bool changed)>;

    // Compares the frame with the stored tiles; false when the frame's buffer does not hold it
    // (and nothing is visited).
    bool Scan(const DisplayContext& frame, const Visit& visit = nullptr);
    // After Scan: the tile differs from what was stored of it, or nothing is stored.
    bool Changed(std::uint32_t tile) const { return tile < m_changed.size() && m_changed[tile]; }
    // The tile went out: its pixels become the reference.
    void Store(const DisplayContext& frame, std::uint32_t tile);

private:
    // A frame of another size or depth starts over.
    void Fit(const DisplayContext& frame);
    static bool Holds(const DisplayContext& frame);

    std::vector<std::uint8_t> m_reference;
    std::vector<std::uint8_t> m_valid;
    std::vector<std::uint8_t> m_changed;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::uint32_t m_bitsPerPixel = 0;
    std::uint32_t m_across = 0;
    std::uint32_t m_down = 0;
};

} // namespace KX
