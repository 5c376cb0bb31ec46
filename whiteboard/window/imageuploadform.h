#pragma once

#include <QByteArray>
#include <QNetworkRequest>

class QHttpMultiPart;
class QObject;
class QPixmap;
class QRandomGenerator;
class QUrl;

namespace KX {

// The form a slide picture is posted to its storage slot with: an empty "extra" field and the
// picture as a PNG "file" part, under a boundary that does not occur in the picture.
class ImageUploadForm
{
public:
    // What every boundary starts with; three random numbers follow.
    static const char kBoundaryPrefix[];
    // The file name the form gives the picture; no local path leaves the computer.
    static const char kFileName[];

    // The picture as PNG; empty for a null picture.
    static QByteArray png(const QPixmap& pixmap);
    static QByteArray boundaryFor(const QByteArray& data, QRandomGenerator& random);
    static QHttpMultiPart* build(const QByteArray& png, const QByteArray& boundary, QObject* parent);
    // Verified TLS 1.2 or later; the content type and length come with the form.
    static QNetworkRequest request(const QUrl& url);
};

} // namespace KX
