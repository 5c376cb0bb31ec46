#include "whiteboard/items/boundedimage.h"

#include <QBuffer>
#include <QImageReader>

namespace KX {

namespace {
bool headerFits(QImageReader& reader, qint64 maxPixels)
{
    const QSize size = reader.size();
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

QPixmap BoundedImage::decodePixmap(const QByteArray& bytes, const char* format, qint64 maxPixels)
{
    const QImage image = decode(bytes, format, maxPixels);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace KX
