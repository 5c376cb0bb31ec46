/*
 * Works out one factor that fits the source into the destination with its proportions kept, and
 * the four tile sizes at that factor. The constructor does all of it; a size below one, scaling
 * switched off or a factor too small leaves the result invalid with the tiles as given.
 */
#include "engine/viewer/kxscaler.h"

#include <algorithm>
#include <cmath>

namespace KX {

KxScaler::KxScaler(int sourceWidth, int sourceHeight, int destinationWidth, int destinationHeight,
                   const std::array<int, 4>& tiles, const QRect&, bool scaled)
    : m_sourceWidth(sourceWidth), m_sourceHeight(sourceHeight), m_destinationWidth(destinationWidth),
      m_destinationHeight(destinationHeight), m_tiles(tiles)
{
    if (!AllPositive() || !scaled)
        return;
    // The tighter side decides: 1920 x 1080 into 960 x 600 gives the smaller of 0.5 and 0.555, and
    // a tile of 256 becomes 128.
    const double scale = std::min(double(destinationWidth) / sourceWidth, double(destinationHeight) / sourceHeight);
    m_scale = scale;
    if (scale <= kMinimumScale)
        return;
    std::array<int, 4> scaledTiles{};
    for (std::size_t i = 0; i < tiles.size(); ++i)
        scaledTiles[i] = int(tiles[i] * scale);
    // Truncation can bring a tile to 0, as 1 at 0.5 does; the scale then goes back to 1.0.
    if (std::all_of(scaledTiles.begin(), scaledTiles.end(), [](int v) { return v >= 1; })) {
        m_tiles = scaledTiles;
        m_valid = true;
    } else {
        m_scale = 1.0;
    }
}

bool KxScaler::AllPositive() const
{
    return m_sourceWidth >= 1 && m_sourceHeight >= 1 && m_destinationWidth >= 1 && m_destinationHeight >= 1
        && std::all_of(m_tiles.begin(), m_tiles.end(), [](int v) { return v >= 1; });
}

bool KxScaler::DiffersFrom(const KxScaler& other) const
{
    return m_sourceWidth != other.m_sourceWidth || m_sourceHeight != other.m_sourceHeight
        || m_destinationWidth != other.m_destinationWidth || m_destinationHeight != other.m_destinationHeight
        || m_tiles != other.m_tiles || m_valid != other.m_valid || std::abs(m_scale - other.m_scale) >= kMinimumScale;
}

} // namespace KX
