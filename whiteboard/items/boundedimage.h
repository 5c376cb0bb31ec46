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

    // Null on undecodable bytes or on a picture over the limit. `format` may be null (detect).
    static QImage decode(const QByteArray& bytes, const char* format = nullptr, qint64 maxPixels = kMaxPixels);
    static QPixmap decodePixmap(const QByteArray& bytes, const char* format = nullptr, qint64 maxPixels = kMaxPixels);
    // True when the header names a size within the limit; false for unreadable headers too.
    static bool sizeAcceptable(const QByteArray& bytes, const char* format = nullptr, qint64 maxPixels = kMaxPixels);
};

} // namespace KX
