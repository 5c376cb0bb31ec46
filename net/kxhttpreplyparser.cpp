#include "net/kxhttpreplyparser.h"

#include <QList>

namespace {

const QByteArray kHeadEnd = QByteArrayLiteral("\r\n\r\n");
const QByteArray kContentLength = QByteArrayLiteral("content-length");
constexpr int kStatusDigits = 3;

// The three digits after the status line's first blank; 0 when they are no number.
int StatusOf(const QByteArray& line)
{
    const int blank = line.indexOf(' ');
    if (blank < 0)
        return 0;
    const QByteArray digits = line.mid(blank + 1, kStatusDigits);
    bool ok = false;
    const int status = digits.toInt(&ok);
    return ok && digits.size() == kStatusDigits && status > 0 ? status : 0;
}

} // namespace

bool KxHttpReplyParser::Feed(const QByteArray& piece, QByteArray* body)
{
    if (m_error != Error::None)
        return false;
    if (m_headParsed)
        return TakeBody(piece, body);
    // Search only where the end of the head can newly appear.
    const int from = qMax(0, m_pending.size() - (kHeadEnd.size() - 1));
    m_pending.append(piece);
    const int end = m_pending.indexOf(kHeadEnd, from);
    if (end < 0) {
        if (m_pending.size() > kMaxHeadBytes) {
            m_error = Error::HeadTooLarge;
            m_pending.clear();
            return false;
        }
        return true;
    }
    if (end > kMaxHeadBytes) {
        m_error = Error::HeadTooLarge;
        m_pending.clear();
        return false;
    }
    const QByteArray rest = m_pending.mid(end + kHeadEnd.size());
    const bool ok = ParseHead(m_pending.left(end));
    m_pending.clear();
    m_headParsed = true;
    if (!ok)
        return false;
    return TakeBody(rest, body);
}

bool KxHttpReplyParser::ParseHead(const QByteArray& head)
{
    for (const QByteArray& raw : head.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (m_status <= 0) {
            m_status = StatusOf(line);
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon).trimmed().toLower() != kContentLength)
            continue;
        const QByteArray value = line.mid(colon + 1).trimmed();
        bool ok = false;
        const qint64 length = value.toLongLong(&ok);
        // Digits only: a sign, a blank or a second value would make the end of the body a guess.
        if (!ok || length < 0 || value.isEmpty() || value.front() == '+') {
            m_error = Error::BadContentLength;
            return false;
        }
        if (m_contentLength >= 0 && m_contentLength != length) {
            m_error = Error::BadContentLength;
            return false;
        }
        m_contentLength = length;
    }
    return true;
}

bool KxHttpReplyParser::TakeBody(const QByteArray& bytes, QByteArray* body)
{
    qint64 take = bytes.size();
    if (m_contentLength >= 0)
        take = qBound<qint64>(0, m_contentLength - m_bodyBytes, take);
    if (take <= 0)
        return true;
    if (m_bodyLimit > 0 && m_bodyBytes + take > m_bodyLimit) {
        m_error = Error::BodyTooLarge;
        return false;
    }
    if (body)
        body->append(bytes.constData(), int(take));
    m_bodyBytes += take;
    return true;
}
