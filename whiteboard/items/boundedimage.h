#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace KX {

// Decodes picture bytes that came from a peer or a file. The header's size is read first and the
// pixels are decoded only when the picture stays under the pixel limit, so a forged header cannot
// make us allocate gigabytes.
class BoundedImage
{
public:
    // 8192 x 8192: far above any slide picture the client makes, far below what exhausts memory.
    static constexpr qint64 kMaxPixels = qint64(8192) * 8192;
    static constexpr qint64 kBytesPerPixel = 4;
    static constexpr qint64 kMaxBytes = kMaxPixels * kBytesPerPixel;

    // Null on undecodable bytes or on a picture over the limit. `format` may be null (detect).
    static QImage decode(const QByteArray& bytes, const char* format = nullptr, qint64 maxPixels = kMaxPixels);
    static QPixmap decodePixmap(const QByteArray& bytes, const char* format = nullptr, qint64 maxPixels = kMaxPixels);
    // A picture file, read straight from the disk with the same header check.
    static QPixmap decodeFile(const QString& path, qint64 maxPixels = kMaxPixels);
    // True when the header names a size within the limit; false for unreadable headers too.
    static bool sizeAcceptable(const QByteArray& bytes, const char* format = nullptr, qint64 maxPixels = kMaxPixels);
    // Decodes a picture for a slide that has `bytesLeft` of its picture memory free. A picture that
    // would pass the per-picture limit but not the slide's is refused with a logged reason.
    static QPixmap decodeForSlide(const QByteArray& bytes, const char* format, qint64 bytesLeft);
    // Memory a decoded picture takes.
    static qint64 bytesOf(const QPixmap& pixmap);
    static qint64 bytesOf(const QSize& size) { return qint64(size.width()) * size.height() * kBytesPerPixel; }
};

} // namespace KX
