/*
 * Keeps uploaded pictures in memory under random ids, each first reserved as an empty slot and
 * later filled by a form post. NewSlot reserves the id and gives out both addresses, Answer stores
 * and serves the bytes, and IsStored tells a filled slot from a reserved one. They share one hash
 * keyed by lowercase UUID text without braces, so ids from outside are brought to that form before
 * a lookup.
 */
#include "localservice/imagestorage.h"

#include <QBuffer>
#include <QImage>
#include <QUuid>

namespace {

constexpr int kTestImageSide = 64;
// The cloud access test's picture keeps its address across restarts of the service.
const char kTestImageId[] = "5f2b9c1e-8d7a-4e3f-9b6c-0a1d2e3f4a5b";

QString NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The "file" part of a multipart form body; empty when there is none.
QByteArray FormFile(const QByteArray& contentType, const QByteArray& body)
{
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return QByteArray();
    QByteArray boundary = contentType.mid(at + 9).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    int start = body.indexOf(delimiter);
    while (start >= 0) {
        // Skips the delimiter and the line break after it: with a 10-byte delimiter at 0, the
        // part's headers start at 12. After the closing delimiter no other one follows, so the
        // search ends there with an empty result.
        const int headStart = start + delimiter.size() + 2;
        const int headEnd = body.indexOf("\r\n\r\n", headStart);
        const int next = body.indexOf("\r\n" + delimiter, headStart);
        if (headEnd < 0 || next < 0 || headEnd > next)
            return QByteArray();
        if (body.mid(headStart, headEnd - headStart).contains("name=\"file\""))
            return body.mid(headEnd + 4, next - headEnd - 4);
        // Steps over the line break only, which puts start on the next delimiter itself.
        start = next + 2;
    }
    return QByteArray();
}

} // namespace

ImageStorage::ImageStorage(const QString& base) : m_base(base), m_testId(QString::fromLatin1(kTestImageId))
{
    QImage image(kTestImageSide, kTestImageSide, QImage::Format_RGB32);
    // The largest channel value is 63 * 4 = 252, which still fits a byte.
    for (int y = 0; y < kTestImageSide; ++y)
        for (int x = 0; x < kTestImageSide; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, 160));
    QBuffer buffer(&m_testImage);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
}

bool ImageStorage::NewSlot(const QString& guid, Slot* out)
{
    const QUuid asked(guid);
    QString id = !asked.isNull() ? asked.toString(QUuid::WithoutBraces) : QString();
    // An unknown id is not adopted but replaced by a fresh one. The limit applies to new slots
    // only, so a known slot can be renewed even when 4096 are taken; its old picture stays until
    // the next upload.
    if (id.isEmpty() || !m_pictures.contains(id)) {
        if (m_pictures.size() >= kMaxSlots)
            return false;
        id = NewId();
        m_pictures.insert(id, QByteArray());
    }
    out->uploadUrl = QStringLiteral("%1/upload/%2").arg(m_base, id);
    out->imageUrl = QStringLiteral("%1/asset/%2/").arg(m_base, id);
    out->expire = QDateTime::currentDateTime().addSecs(kLinkHours * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return true;
}

bool ImageStorage::IsStored(const QString& guid) const
{
    const QUuid id(guid);
    return !id.isNull() && !m_pictures.value(id.toString(QUuid::WithoutBraces)).isEmpty();
}

QString ImageStorage::TestImageUrl() const
{
    return QStringLiteral("%1/asset/%2/").arg(m_base, m_testId);
}

QString ImageStorage::IdAfter(const QByteArray& path, const QByteArray& prefix)
{
    if (!path.startsWith(prefix))
        return QString();
    QByteArray rest = path.mid(prefix.size());
    if (rest.endsWith('/'))
        rest.chop(1);
    const QUuid id(QString::fromLatin1(rest));
    // Only the 36-character form passes; QUuid would also take the 38 characters with braces.
    // Uppercase digits come out lowercase, as the hash keys are.
    return id.isNull() || rest.size() != 36 ? QString() : id.toString(QUuid::WithoutBraces);
}

HttpReply ImageStorage::Answer(const HttpRequest& request)
{
    const QByteArray path = request.Path();
    if (request.Method() == "POST") {
        const QString id = IdAfter(path, "/upload/");
        if (id.isEmpty() || !m_pictures.contains(id))
            return HttpReply::Error(HttpReply::kNotFound, "Not Found");
        const QByteArray picture = FormFile(request.Header("content-type"), request.Body());
        if (picture.isEmpty())
            return HttpReply::Error(400, "No Picture");
        // The replaced picture's size leaves the total before the new one is added: 10 MB held,
        // with 3 MB replaced by 5 MB, gives 12 MB. Nothing changes until both limits pass, so a
        // refused upload leaves the old picture in place.
        const qint64 total = m_total - m_pictures.value(id).size() + picture.size();
        if (picture.size() > kMaxPictureBytes || total > kMaxTotalBytes)
            return HttpReply::Error(413, "Too Large");
        m_pictures.insert(id, picture);
        m_total = total;
        HttpReply reply;
        reply.contentType = "text/plain";
        return reply;
    }
    if (request.Method() == "GET") {
        const QString id = IdAfter(path, "/asset/");
        const QByteArray picture = id == m_testId ? m_testImage : m_pictures.value(id);
        if (picture.isEmpty())
            return HttpReply::Error(HttpReply::kNotFound, "Not Found");
        HttpReply reply;
        reply.contentType = "image/png";
        reply.body = picture;
        return reply;
    }
    return HttpReply::Error(HttpReply::kNotFound, "Not Found");
}
