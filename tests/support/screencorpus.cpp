#include "tests/support/screencorpus.h"

#include "engine/capture/displaycontext.h"
#include "engine/capture/tilebuffer.h"

#include <QDir>

#include <cmath>
#include <cstring>
#include <limits>

namespace KX::Test {

QStringList ScreenCorpusNames()
{
    return {QStringLiteral("code"), QStringLiteral("web"), QStringLiteral("photo"), QStringLiteral("gradient")};
}

QImage LoadScreenCorpus(const QString& name, const QString& folder)
{
    const QString dir = folder.isEmpty() ? qEnvironmentVariable("KX_TEST_DATA") : folder;
    QImage image(QDir(dir).filePath(QStringLiteral("screen-corpus-%1.png").arg(name)));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

std::vector<std::uint8_t> ScreenPixels(const QImage& image, int bitsPerPixel)
{
    const int bytes = bitsPerPixel / 8;
    std::vector<std::uint8_t> out(std::size_t(image.width()) * image.height() * bytes);
    std::uint8_t* p = out.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, p += bytes) {
            const QRgb c = line[x];
            if (bitsPerPixel == 16) {
                const unsigned w = unsigned(qRed(c) >> 3) << 10 | unsigned(qGreen(c) >> 3) << 5 | unsigned(qBlue(c) >> 3);
                p[0] = std::uint8_t(w);
                p[1] = std::uint8_t(w >> 8);
            } else {
                p[0] = std::uint8_t(qBlue(c));
                p[1] = std::uint8_t(qGreen(c));
                p[2] = std::uint8_t(qRed(c));
                if (bitsPerPixel == 32)
                    p[3] = 0xFF;
            }
        }
    }
    return out;
}

void LoadFrame(DisplayContext& frame, const std::vector<std::uint8_t>& pixels, int bitsPerPixel, int width,
               int height)
{
    frame.Init(std::uint32_t(bitsPerPixel), std::uint32_t(width), std::uint32_t(height), 0, 0);
    frame.AllocateFrameBuffer();
    std::memcpy(frame.FrameBuffer(), pixels.data(), std::min<std::size_t>(pixels.size(), frame.OwnedSize()));
    frame.SetBufferSize(frame.OwnedSize());
}

bool LoadTile(const DisplayContext& frame, std::uint32_t column, std::uint32_t row, TileBuffer& tile)
{
    std::uint32_t width = 0, height = 0;
    frame.GetTileSize(column, row, width, height);
    tile.Reserve(frame.LargestTileBytes());
    const std::uint32_t bytes = frame.CopyTileOut(tile.GetBuffer(), column, row);
    if (bytes == 0)
        return false;
    tile.SetLength(bytes);
    tile.SetFormat(std::int32_t(frame.BitsPerPixel()), std::int32_t(width), std::int32_t(height));
    tile.ComputeCrc();
    return true;
}

double Psnr(const std::uint8_t* a, const std::uint8_t* b, std::size_t length)
{
    double sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    if (sum == 0 || length == 0)
        return std::numeric_limits<double>::infinity();
    return 10 * std::log10(255.0 * 255.0 / (sum / double(length)));
}

} // namespace KX::Test
