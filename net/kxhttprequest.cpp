#include "net/kxhttprequest.h"

#include <QUrl>

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kBoundary = QByteArrayLiteral("__--__7d7fab2e00de__--__");
const QByteArray kPartHeader = QByteArrayLiteral(
    "Content-Disposition: form-data; name=\"FILE1\"; filename=\"upload.bin\"\r\n"
    "Content-Type: application/octet-stream\r\n"
    "\r\n");
// "--", CR LF before the part and "\r\n--", "--\r\n" around the closing boundary.
constexpr int kMultipartFraming = 12;

// Characters a request target carries as they are: RFC 3986 unreserved, sub-delims, ":", "@",
// "/", "?" and "%" (values arrive already encoded).
bool IsTargetChar(ushort c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayLiteral("-._~!$&'()*+,;=:@/?%").contains(char(c));
}

QByteArray Line(const QString& text)
{
    return text.toUtf8() + kCrLf;
}

} // namespace

QString KxHttpRequest::WirePath(const QString& path, bool* ok)
{
    const QString trimmed = path.trimmed();
    QString wire;
    wire.reserve(trimmed.size());
    for (int i = 0; i < trimmed.size(); ++i) {
        const ushort c = trimmed.at(i).unicode();
        if (c < 0x20 || c == 0x7f) {
            if (ok)
                *ok = false;
            return QString();
        }
        if (c == ' ') {
            wire.append(QLatin1Char('+'));
        } else if (c < 0x80 && IsTargetChar(c)) {
            wire.append(trimmed.at(i));
        } else {
            const bool pair = trimmed.at(i).isHighSurrogate() && i + 1 < trimmed.size()
                && trimmed.at(i + 1).isLowSurrogate();
            wire.append(QString::fromLatin1(trimmed.mid(i, pair ? 2 : 1).toUtf8().toPercentEncoding()));
            i += pair ? 1 : 0;
        }
    }
    if (ok)
        *ok = true;
    return wire;
}

QString KxHttpRequest::QueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool KxHttpRequest::IsHeaderSafe(const QString& value)
{
    for (const QChar ch : value) {
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar(0))
            return false;
    }
    return true;
}

QString KxHttpRequest::OriginUri(const QString& wirePath)
{
    return QLatin1Char('/') + (wirePath.startsWith(QLatin1Char('/')) ? wirePath.mid(1) : wirePath);
}

QString KxHttpRequest::ProxyUri(const QString& host, quint16 port, const QString& wirePath)
{
    return QStringLiteral("http://%1:%2%3").arg(host).arg(port).arg(OriginUri(wirePath));
}

QByteArray KxHttpRequest::ProxyLines(const QString& user, const QString& password)
{
    if (user.isEmpty())
        return QByteArray();
    const QByteArray token = (user + QLatin1Char(':') + password).toUtf8().toBase64();
    return QByteArrayLiteral("Proxy-Connection: Keep-Alive\r\nProxy-Authorization: Basic ") + token + kCrLf;
}

QByteArray KxHttpRequest::Build(const Head& head)
{
    for (const QString* value : {&head.uri, &head.host, &head.userAgent, &head.proxyUser, &head.proxyPassword,
                                 &head.email, &head.password}) {
        if (!IsHeaderSafe(*value))
            return QByteArray();
    }
    QByteArray text;
    const bool json = head.requestId == kJsonPostId;
    const bool upload = head.requestId == kUploadId;
    text += Line(QStringLiteral("%1 %2 HTTP/1.0").arg(json || upload ? QStringLiteral("POST") : QStringLiteral("GET"),
                                                      head.uri));
    text += Line(QStringLiteral("Accept: */*"));
    if (json) {
        text += Line(QStringLiteral("Content-Length: %1").arg(head.jsonBody.size()));
        text += Line(QStringLiteral("Content-Type: application/json; charset=utf-8"));
    } else if (upload) {
        text += Line(QStringLiteral("Content-Length: %1").arg(head.uploadSize + MultipartOverhead()));
        text += Line(QStringLiteral("Content-Type: multipart/form-data; boundary=") + QString::fromLatin1(kBoundary));
    }
    text += Line(QStringLiteral("Connection: Close"));
    text += Line(QStringLiteral("Host: ") + head.host);
    text += Line(QStringLiteral("User-Agent: ") + head.userAgent);
    text += ProxyLines(head.proxyUser, head.proxyPassword);
    if (!head.email.isEmpty() && !head.password.isEmpty()) {
        text += Line(QStringLiteral("X-Kestrix-eMail: ") + head.email);
        text += Line(QStringLiteral("X-Kestrix-pAssword: ") + head.password);
    }
    text += kCrLf;
    if (json)
        text += head.jsonBody + kCrLf + kCrLf;
    else if (upload)
        text += MultipartOpening();
    return text;
}

QByteArray KxHttpRequest::Connect(const QString& host, quint16 port, const QString& proxyUser,
                                  const QString& proxyPassword)
{
    if (!IsHeaderSafe(host) || !IsHeaderSafe(proxyUser) || !IsHeaderSafe(proxyPassword))
        return QByteArray();
    const QString target = QStringLiteral("%1:%2").arg(host).arg(port);
    return Line(QStringLiteral("CONNECT %1 HTTP/1.0").arg(target)) + Line(QStringLiteral("Host: ") + target)
        + ProxyLines(proxyUser, proxyPassword) + kCrLf;
}

QByteArray KxHttpRequest::MultipartOpening()
{
    return QByteArrayLiteral("--") + kBoundary + kCrLf + kPartHeader;
}

QByteArray KxHttpRequest::MultipartTrailer()
{
    return kCrLf + QByteArrayLiteral("--") + kBoundary + QByteArrayLiteral("--") + kCrLf;
}

qint64 KxHttpRequest::MultipartOverhead()
{
    return kPartHeader.size() + 2 * kBoundary.size() + kMultipartFraming;
}
