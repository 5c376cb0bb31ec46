#pragma once

#include <QRect>

#include <array>

namespace KX {

// The geometry of scaled mode: the factor from the shown content to the widget, and the tile
// sizes at that factor. Valid only when every size is at least one pixel.
class KxScaler
{
public:
    // Below this the picture would vanish: such a scale is not used.
    static constexpr double kMinimumScale = 0.001;

    KxScaler() = default;
    KxScaler(int sourceWidth, int sourceHeight, int destinationWidth, int destinationHeight,
             const std::array<int, 4>& tiles, const QRect& region, bool scaled);
    virtual ~KxScaler() = default;

    bool IsValid() const { return m_valid; }
    double Scale() const { return m_scale; }
    int SourceWidth() const { return m_sourceWidth; }
    int SourceHeight() const { return m_sourceHeight; }
    int DestinationWidth() const { return m_destinationWidth; }
    int DestinationHeight() const { return m_destinationHeight; }
    const std::array<int, 4>& Tiles() const { return m_tiles; }

    // All eight sizes at least one pixel.
    bool AllPositive() const;
    // Differs in any size, the valid flag, or the scale by kMinimumScale or more.
    bool DiffersFrom(const KxScaler& other) const;

private:
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    int m_destinationWidth = 0;
    int m_destinationHeight = 0;
    std::array<int, 4> m_tiles{};
    bool m_valid = false;
    double m_scale = 1.0;
};

} // namespace KX
