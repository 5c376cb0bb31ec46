#include "engine/capture/tilechangedetector.h"

#include "engine/capture/displaycontext.h"

#include <algorithm>
#include <cstring>

namespace KX {

void TileChangeDetector::Invalidate()
{
    std::fill(m_valid.begin(), m_valid.end(), 0);
}

void TileChangeDetector::Fit(const DisplayContext& frame)
{
    if (frame.Width() == m_width && frame.Height() == m_height && frame.BitsPerPixel() == m_bitsPerPixel
        && frame.TilesAcross() == m_across && frame.TilesDown() == m_down && !m_valid.empty())
        return;
    m_width = frame.Width();
    m_height = frame.Height();
    m_bitsPerPixel = frame.BitsPerPixel();
    m_across = frame.TilesAcross();
    m_down = frame.TilesDown();
    m_reference.assign(std::size_t(frame.RowStride()) * m_height, 0);
    m_valid.assign(DisplayContext::kMaxTiles, 0);
    m_changed.assign(DisplayContext::kMaxTiles, 0);
}

bool TileChangeDetector::Holds(const DisplayContext& frame)
{
    return frame.FrameBuffer() && frame.TilesAcross() && frame.TilesDown()
        && frame.TilesAcross() * frame.TilesDown() <= DisplayContext::kMaxTiles
        && std::uint64_t(frame.RowStride()) * frame.Height() <= frame.BufferSize();
}

bool TileChangeDetector::Scan(const DisplayContext& frame, const Visit& visit)
{
    Fit(frame);
    std::copy(m_valid.begin(), m_valid.end(), m_changed.begin());
    for (std::uint8_t& c : m_changed)
        c = !c;
    if (!Holds(frame))
        return false;
    const std::uint32_t stride = frame.RowStride();
    const std::uint32_t bpp = m_bitsPerPixel;
    for (std::uint32_t band = 0; band < m_down; ++band) {
        std::uint32_t width = 0, rows = 0;
        frame.GetTileSize(0, band, width, rows);
        const std::uint32_t top = band * frame.TileHeight();
        std::uint8_t* changed = m_changed.data() + band * m_across;
        for (std::uint32_t y = top; y < top + rows; ++y) {
            const std::uint8_t* now = frame.FrameBuffer() + std::size_t(y) * stride;
            const std::uint8_t* sent = m_reference.data() + std::size_t(y) * stride;
            if (std::memcmp(now, sent, stride) == 0)
                continue;
            bool all = true;
            for (std::uint32_t column = 0; column < m_across; ++column) {
                if (changed[column])
                    continue;
                frame.GetTileSize(column, band, width, rows);
                const std::size_t offset = std::size_t(column) * frame.TileWidth() * bpp / 8;
                changed[column] = std::memcmp(now + offset, sent + offset, width * bpp / 8) != 0;
                all = all && changed[column];
            }
            if (all)
                break;
        }
        if (visit) {
            for (std::uint32_t column = 0; column < m_across; ++column)
                visit(band * m_across + column, changed[column] != 0);
        }
    }
    return true;
}

void TileChangeDetector::Store(const DisplayContext& frame, std::uint32_t tile)
{
    Fit(frame);
    std::uint64_t offset = 0;
    std::uint32_t rowBytes = 0, rows = 0;
    if (!m_across || tile >= m_across * m_down || !Holds(frame)
        || !frame.TileSpan(tile % m_across, tile / m_across, offset, rowBytes, rows))
        return;
    const std::uint32_t stride = frame.RowStride();
    const std::uint8_t* from = frame.FrameBuffer() + offset;
    std::uint8_t* to = m_reference.data() + offset;
    for (std::uint32_t y = 0; y < rows; ++y, from += stride, to += stride)
        std::memcpy(to, from, rowBytes);
    m_valid[tile] = 1;
}

} // namespace KX
