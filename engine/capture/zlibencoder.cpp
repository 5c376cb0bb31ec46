#include "engine/capture/zlibencoder.h"

#include <algorithm>

namespace KX {

ZlibEncoder::ZlibEncoder()
{
    SetInitResult(Z_OK);
}

HRESULT ZlibEncoder::Encode(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                            std::uint32_t& destinationLength)
{
    if (!source || sourceLength == 0 || !destination || destinationLength == 0)
        return E_INVALIDARG;
    const std::uint32_t produced =
        m_deflater.Compress(source, sourceLength, m_layout, m_effort, destination, destinationLength);
    destinationLength = produced;
    return produced ? S_OK : E_ABORT;
}

HRESULT ZlibEncoder::EncodeTile(const ICoderTile& tile, TileDeflater::Effort effort)
{
    const int bytesPerPixel = tile.GetBitsPerPixel() / 8;
    m_layout = TileDeflater::Layout{std::uint32_t(std::max(bytesPerPixel, 1)), std::uint32_t(std::max(tile.GetStride(), 0))};
    m_effort = effort;
    const HRESULT hr = EncodeFrom(tile.GetPixels());
    m_layout = TileDeflater::Layout();
    m_effort = TileDeflater::Effort::kFast;
    return hr;
}

HRESULT ZlibEncoder::EncodeRows(const std::uint8_t* source, std::uint32_t sourceLength,
                                const TileDeflater::Layout& layout, std::uint8_t* destination,
                                std::uint32_t& destinationLength)
{
    m_layout = layout;
    const HRESULT hr = Encode(source, sourceLength, destination, destinationLength);
    m_layout = TileDeflater::Layout();
    return hr;
}

} // namespace KX
