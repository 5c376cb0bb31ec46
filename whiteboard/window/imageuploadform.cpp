/*
 * Turns a slide picture into a multipart HTTP upload. png encodes the pixmap, boundaryFor picks a
 * separator for those bytes, build wraps both into a form, and request supplies the TLS settings
 * to post it with. No state is kept between the calls, so build must get the same bytes the
 * boundary was checked against.
 */
#include "whiteboard/window/imageuploadform.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QUrl>

namespace KX {

const char ImageUploadForm::kBoundaryPrefix[] = "---------------------------";
const char ImageUploadForm::kFileName[] = "uploadimage.png";

QByteArray ImageUploadForm::png(const QPixmap& pixmap)
{
    QByteArray bytes;
    if (pixmap.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return bytes;
}

QByteArray ImageUploadForm::boundaryFor(const QByteArray& data, QRandomGenerator& random)
{
    QByteArray boundary;
    // A boundary that also occurs in the data would end the file part early, so new numbers are
    // drawn until it does not; empty data passes at once.
    do {
        boundary = kBoundaryPrefix;
        for (int i = 0; i < 3; ++i)
            boundary += QByteArray::number(random.generate());
    } while (data.contains(boundary));
    return boundary;
}

QHttpMultiPart* ImageUploadForm::build(const QByteArray& png, const QByteArray& boundary, QObject* parent)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType, parent);
    form->setBoundary(boundary);
    QHttpPart extra;
    extra.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArray("form-data; name=\"extra\""));
    extra.setBody(QByteArray());
    form->append(extra);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArray("form-data; name=\"file\"; filename=\"") + kFileName + '"');
    file.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("image/png"));
    file.setRawHeader("Content-Transfer-Encoding", "binary");
    file.setBody(png);
    form->append(file);
    return form;
}

QNetworkRequest ImageUploadForm::request(const QUrl& url)
{
    QNetworkRequest request(url);
    // A copy of the default configuration, so the stricter settings apply to this request alone.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    return request;
}

} // namespace KX
