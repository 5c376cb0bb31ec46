#include "engine/capture/paletteimage.h"

#include <cstring>

namespace KX {

HRESULT PaletteImage::Clear()
{
    CoderBuffer::Reset();
    return Palette::Clear();
}

template <typename ReadColour>
HRESULT PaletteImage::IndexPixels(const std::uint8_t* pixels, int width, int rows, int stride, int bytesPerPixel,
                                  std::uint8_t mask, ReadColour readColour)
{
    if (!pixels || !GetBuffer())
        return E_INVALIDARG;
    const std::uint64_t values = width > 0 && rows > 0 ? std::uint64_t(width) * std::uint64_t(rows) : 0;
    if (values * 2 > GetCapacity() || (values && stride < width * bytesPerPixel))
        return E_INVALIDARG;
    std::uint16_t* out = reinterpret_cast<std::uint16_t*>(GetBuffer());
    for (int r = 0; r < rows && width > 0; ++r) {
        const std::uint8_t* p = pixels + std::size_t(r) * std::size_t(stride);
        for (int x = 0; x < width; ++x, p += bytesPerPixel) {
            std::uint8_t c[3];
            readColour(p, c);
            *out++ = AddColour(c[0] & mask, c[1] & mask, c[2] & mask);
        }
    }
    SetLength(std::uint32_t(values * 2));
    return S_OK;
}

HRESULT PaletteImage::IndexPixels16(const std::uint8_t* pixels, int width, int rows, int stride, std::uint8_t mask)
{
    return IndexPixels(pixels, width, rows, stride, 2, mask, [](const std::uint8_t* p, std::uint8_t* c) {
        const unsigned w = unsigned(p[0]) | unsigned(p[1]) << 8;
        c[0] = std::uint8_t(((w >> 10) & 31) << 3);
        c[1] = std::uint8_t(((w >> 5) & 31) << 3);
        c[2] = std::uint8_t((w & 31) << 3);
    });
}

HRESULT PaletteImage::IndexPixels24(const std::uint8_t* pixels, int width, int rows, int stride, std::uint8_t mask)
{
    return IndexPixels(pixels, width, rows, stride, 3, mask, [](const std::uint8_t* p, std::uint8_t* c) {
        std::memcpy(c, p, 3);
    });
}

HRESULT PaletteImage::IndexPixels32(const std::uint8_t* pixels, int width, int rows, int stride, std::uint8_t mask)
{
    return IndexPixels(pixels, width, rows, stride, 4, mask, [](const std::uint8_t* p, std::uint8_t* c) {
        std::memcpy(c, p, 3);
    });
}

} // namespace KX
