#pragma once

#include <cstdint>

namespace KX::Bench {

// What libjpeg itself takes for tiles that each go as a whole baseline stream: one compressor
// kept for every tile, as the tile coder keeps it, setting up each stream and converting,
// transforming and quantising its pixels, while its coded data goes nowhere. No coder of such
// tiles can take less with this library, whatever its tables.
class JpegLibraryShare
{
public:
    JpegLibraryShare();
    ~JpegLibraryShare();
    JpegLibraryShare(const JpegLibraryShare&) = delete;
    JpegLibraryShare& operator=(const JpegLibraryShare&) = delete;

    // One tile's pixels as the capture side holds them (16, 24 or 32 bits); false when the
    // library failed.
    bool Tile(const std::uint8_t* pixels, int bitsPerPixel, int width, int height, int stride, int quality);

private:
    struct State;
    State* m_state;
};

} // namespace KX::Bench
