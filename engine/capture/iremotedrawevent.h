#pragma once

#include "core/result.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace KX {

// Receives what the frame decoder rebuilds of the remote screen.
class IRemoteDrawEvent
{
public:
    virtual HRESULT OnDisplayFormat(const QSize& frame, int bitsPerPixel, int tilesAcross, int tilesDown,
                                    int tileWidth, int tileHeight, int lastColumnWidth, int lastRowHeight) = 0;
    // Inclusive edges.
    virtual HRESULT OnRegionOfInterest(const QRect& rect) = 0;
    virtual HRESULT OnEndOfPresentation() = 0;
    virtual HRESULT OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t codedSize) = 0;

protected:
    ~IRemoteDrawEvent() = default;
};

} // namespace KX
