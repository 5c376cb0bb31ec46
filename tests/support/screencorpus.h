#pragma once

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace KX {
class DisplayContext;
class TileBuffer;
} // namespace KX

namespace KX::Test {

// The full-screen images of tests/data: code, web page, photo, gradient (1920 x 1080).
QStringList ScreenCorpusNames();
// Loads one from `folder` (default: $KX_TEST_DATA); a null image when it is missing.
QImage LoadScreenCorpus(const QString& name, const QString& folder = QString());

// Pixels as the capture side holds them: 32 bits B G R x, 24 bits B G R, 16 bits little-endian
// 0rrrrrgg gggbbbbb words; rows packed.
std::vector<std::uint8_t> ScreenPixels(const QImage& image, int bitsPerPixel);
// A frame context over a copy of `pixels` with the standard 32 x 32 grid.
void LoadFrame(DisplayContext& frame, const std::vector<std::uint8_t>& pixels, int bitsPerPixel, int width,
               int height);
// Copies tile (column, row) of the frame into the tile buffer and sets its format and CRC.
bool LoadTile(const DisplayContext& frame, std::uint32_t column, std::uint32_t row, TileBuffer& tile);

// Peak signal-to-noise ratio in dB over equal byte ranges; infinity when identical.
double Psnr(const std::uint8_t* a, const std::uint8_t* b, std::size_t length);

} // namespace KX::Test
