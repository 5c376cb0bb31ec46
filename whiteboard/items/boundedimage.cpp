/*
 * Decodes pictures only after their header has passed a size check. The byte, file and slide
 * variants all go through headerFits() before any pixels are read, and a refusal comes back as a
 * null image or pixmap.
 */
#include "whiteboard/items/boundedimage.h"

#include "core/services/logwindow.h"

#include <QBuffer>
#include <QImageReader>

namespace KX {

namespace {
bool headerFits(QImageReader& reader, qint64 maxPixels)
{
    const QSize size = reader.size();
    // Widening to qint64 before multiplying matters: 65536 x 65536 would overflow an int. A
    // picture exactly at the limit passes.
    return size.isValid() && !size.isEmpty() && qint64(size.width()) * size.height() <= maxPixels;
}
} // namespace

bool BoundedImage::sizeAcceptable(const QByteArray& bytes, const char* format, qint64 maxPixels)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return headerFits(reader, maxPixels);
}

QImage BoundedImage::decode(const QByteArray& bytes, const char* format, qint64 maxPixels)
{
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    if (!headerFits(reader, maxPixels))
        return QImage();
    return reader.read();
}

QPixmap BoundedImage::decodeForSlide(const QByteArray& bytes, const char* format, qint64 bytesLeft)
{
    // Bytes become pixels here: 1,000,000 bytes left allow 250,000 pixels, so 500 x 500 just fits.
    // A negative remainder counts as zero, which refuses every picture.
    const qint64 maxPixels = qMin(kMaxPixels, qMax<qint64>(0, bytesLeft) / kBytesPerPixel);
    const QPixmap pixmap = decodePixmap(bytes, format, maxPixels);
    if (pixmap.isNull() && maxPixels < kMaxPixels && sizeAcceptable(bytes, format, kMaxPixels)) {
        LogWindow::Log(QStringLiteral("WB: picture not shown: the slide has %1 KB of picture memory left")
                           .arg(qMax<qint64>(0, bytesLeft) / 1024),
                       3);
    }
    return pixmap;
}

qint64 BoundedImage::bytesOf(const QPixmap& pixmap)
{
    // Uses the pixmap's real depth: 100 x 50 at 32 bits is 20,000 bytes.
    return pixmap.isNull() ? 0 : qint64(pixmap.width()) * pixmap.height() * qMax(1, pixmap.depth()) / 8;
}

QPixmap BoundedImage::decodeFile(const QString& path, qint64 maxPixels)
{
    QImageReader reader(path);
    if (!headerFits(reader, maxPixels))
        return QPixmap();
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap BoundedImage::decodePixmap(const QByteArray& bytes, const char* format, qint64 maxPixels)
{
    const QImage image = decode(bytes, format, maxPixels);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace KX
