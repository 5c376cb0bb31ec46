#pragma once

#include "core/result.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/tilebuffer.h"

#include <QImage>

#include <memory>
#include <vector>

namespace KX {
class IFrameSender;
class IPacketAllocator;
class TileEncoder;
} // namespace KX

namespace KX::Test {

// The presenting end of a screen frame stream for tests: codes images (24 bits, zlib, lossless)
// tile by tile on the standard 32 x 32 grid and packs them as the capture engine does.
class ScreenFrameFeed
{
public:
    ScreenFrameFeed(IPacketAllocator* packets, IFrameSender* sender);
    ~ScreenFrameFeed();

    // Takes the image as the current screen and announces its format.
    HRESULT SendFormat(const QImage& image);
    // Sends the given tiles of `image` (every tile when empty); the last one ends the frame.
    HRESULT SendFrame(const QImage& image, const std::vector<std::uint32_t>& tiles = {});
    HRESULT SendRegion(const QRect& rect) { return m_writer.WriteRegionOfInterest(rect); }
    HRESULT SendEnd() { return m_writer.WriteEndMarker(); }

    std::uint32_t TileCount() const { return m_frame.TileCount(); }
    QRect TileRect(std::uint32_t tile) const { return m_frame.GetTileRect(tile % 32, tile / 32); }

private:
    void Load(const QImage& image);

    DisplayContext m_frame;
    std::unique_ptr<TileEncoder> m_encoder;
    FrameStreamWriter m_writer;
    TileBuffer m_tile;
};

// `image` with the given tiles painted over in a colour of their own, so each of them changed.
QImage ChangeTiles(const QImage& image, const ScreenFrameFeed& grid, const std::vector<std::uint32_t>& tiles);

} // namespace KX::Test
