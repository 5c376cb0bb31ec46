#pragma once

#include "engine/capture/coderbuffer.h"
#include "engine/capture/icodertile.h"

namespace KX {

// The capture engine's current tile: its pixels and how to read them.
class TileBuffer : public CoderBuffer, public ICoderTile
{
public:
    // Sets the geometry; the stride follows from width and depth, the CRC from the pixels.
    void SetFormat(std::int32_t bitsPerPixel, std::int32_t width, std::int32_t height);
    void SetCrc(std::uint32_t crc) { m_crc = crc; }
    // CRC-32 (zlib polynomial, started from 0) of the filled bytes, stored as the tile's CRC.
    std::uint32_t ComputeCrc();

    std::int32_t GetBitsPerPixel() const override { return m_bitsPerPixel; }
    std::int32_t GetWidth() const override { return m_width; }
    std::int32_t GetHeight() const override { return m_height; }
    std::int32_t GetStride() const override { return m_stride; }
    std::uint32_t GetCrc() const override { return m_crc; }
    const ICoderBuffer* GetPixels() const override { return this; }

private:
    std::int32_t m_bitsPerPixel = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::int32_t m_stride = 0;
    std::uint32_t m_crc = 0;
};

} // namespace KX
