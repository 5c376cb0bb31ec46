#pragma once

#include "engine/capture/coderbuffer.h"
#include "engine/capture/palette.h"

namespace KX {

// A palette that turns tile pixels into one 16-bit palette index per pixel (the index image,
// held in the buffer) while it collects the tile's colours.
class PaletteImage : public Palette, public CoderBuffer
{
public:
    HRESULT Clear() override;

    // Pixels of 16 bits are little-endian 0rrrrrgg gggbbbbb words, as the screen holds them;
    // 24- and 32-bit pixels give their first three bytes.
    HRESULT IndexPixels16(const std::uint8_t* pixels, int width, int rows, int stride, std::uint8_t mask);
    HRESULT IndexPixels24(const std::uint8_t* pixels, int width, int rows, int stride, std::uint8_t mask);
    HRESULT IndexPixels32(const std::uint8_t* pixels, int width, int rows, int stride, std::uint8_t mask);

    const std::uint16_t* Indexes() const { return reinterpret_cast<const std::uint16_t*>(GetBuffer()); }

private:
    template <typename ReadColour>
    HRESULT IndexPixels(const std::uint8_t* pixels, int width, int rows, int stride, int bytesPerPixel,
                        std::uint8_t mask, ReadColour readColour);
};

} // namespace KX
