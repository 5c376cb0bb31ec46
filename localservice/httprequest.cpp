/*
 * Parses one request step by step as bytes arrive. Feed gathers bytes until the blank line, has
 * ParseHead fill in method, target, headers and length, and stops once at HeadReady so the owner
 * can choose a sink. The next Feed checks the length against the limit and then fills the sink or
 * the memory body. Failures go through Fail, which makes the state Invalid for good.
 */
#include "localservice/httprequest.h"

namespace {

const QByteArray kHeadEnd = QByteArrayLiteral("\r\n\r\n");
constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kNotImplemented = 501;
constexpr int kInsufficientStorage = 507;

bool IsToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        // Bytes above 0x7f are refused whether char is signed or not: as negative values they fall
        // under the first test, otherwise under the second.
        if (c <= ' ' || c >= 0x7f || c == ':')
            return false;
    }
    return true;
}

} // namespace

HttpRequest::State HttpRequest::Fail(int status)
{
    m_state = Invalid;
    m_errorStatus = status;
    // Counted before the clear below; HttpServer subtracts it from the announced length to learn
    // how much of a refused body is still to come.
    m_refusedBodyBytes = m_headDone ? m_pending.size() : 0;
    m_pending.clear();
    return m_state;
}

void HttpRequest::StreamBody(BodySink sink, qint64 maxBody)
{
    if (m_state != HeadReady)
        return;
    m_sink = std::move(sink);
    m_maxBody = maxBody;
}

HttpRequest::State HttpRequest::Feed(const QByteArray& bytes)
{
    // The limit is tested here rather than in ParseHead because StreamBody may have replaced it
    // meanwhile. Body bytes that came with the head wait in m_pending, so the owner must feed
    // again, if only with an empty array, or a request that came whole would never complete.
    if (m_state == HeadReady) {
        m_state = Incomplete;
        if (m_bodyLength > m_maxBody)
            return Fail(kTooLarge);
    }
    if (m_state != Incomplete)
        return m_state;
    m_pending += bytes;
    if (!m_headDone) {
        const int end = m_pending.indexOf(kHeadEnd);
        if (end < 0)
            return m_pending.size() > kMaxHeadBytes ? Fail(kHeadTooLarge) : m_state;
        // Needed besides the test above: an overlong head can arrive in one piece together with
        // its end.
        if (end > kMaxHeadBytes)
            return Fail(kHeadTooLarge);
        // ParseHead has already called Fail, so m_state is Invalid here.
        if (!ParseHead(m_pending.left(end)))
            return m_state;
        m_headDone = true;
        m_pending.remove(0, end + kHeadEnd.size());
        m_state = HeadReady;
        return m_state;
    }
    if (m_sink) {
        // Nothing past the announced length is taken: one request per connection.
        const qint64 take = qMin<qint64>(m_pending.size(), m_bodyLength - m_streamed);
        // With 10 bytes announced, 7 streamed and 5 pending, 3 are taken and 2 dropped. For an
        // empty body the sink is not called and the request completes at once.
        if (take > 0 && !m_sink(m_pending.constData(), take))
            return Fail(kInsufficientStorage);
        m_streamed += take;
        m_pending.clear();
        if (m_streamed < m_bodyLength)
            return m_state;
        m_state = Complete;
        return m_state;
    }
    if (m_pending.size() < m_bodyLength)
        return m_state;
    // One request per connection; the client's JSON posts end in a blank line past their length.
    m_body = m_pending.left(int(m_bodyLength));
    m_pending.clear();
    m_state = Complete;
    return m_state;
}

bool HttpRequest::ParseHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    // The request line plus 64 header lines pass, 65 in all; the '\r' left by the split goes with
    // trimmed().
    if (lines.size() > kMaxHeaderLines + 1) {
        Fail(kHeadTooLarge);
        return false;
    }
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() != 3 || !IsToken(first.at(0)) || !first.at(2).startsWith("HTTP/1.")) {
        Fail(kBadRequest);
        return false;
    }
    m_method = first.at(0);
    QByteArray target = first.at(1);
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const int slash = target.indexOf('/', target.indexOf("//") + 2);
        target = slash < 0 ? QByteArray("/") : target.mid(slash);
    }
    if (!target.startsWith('/')) {
        Fail(kBadRequest);
        return false;
    }
    const int question = target.indexOf('?');
    m_path = question < 0 ? target : target.left(question);
    m_query = question < 0 ? QByteArray() : target.mid(question + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(':');
        if (colon <= 0 || !IsToken(line.left(colon))) {
            Fail(kBadRequest);
            return false;
        }
        // Lower case is what Header looks up by; a repeated name keeps its last value.
        m_headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    if (m_headers.contains("transfer-encoding")) {
        Fail(kNotImplemented); // the client always announces a length
        return false;
    }
    bool ok = true;
    const QByteArray length = m_headers.value("content-length", "0");
    const qint64 announced = length.toLongLong(&ok);
    if (!ok || announced < 0) {
        Fail(kBadRequest);
        return false;
    }
    m_bodyLength = announced;
    return true;
}

QString HttpRequest::Decode(const QByteArray& encoded)
{
    QByteArray text = encoded;
    // Must precede the percent decoding, or an encoded plus would turn into a blank: "a+b%2Bc"
    // gives "a b+c".
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QList<QPair<QString, QString>> HttpRequest::Query() const
{
    QList<QPair<QString, QString>> items;
    if (m_query.isEmpty())
        return items;
    for (const QByteArray& pair : m_query.split('&')) {
        // Only the first '=' separates: "a&b=1=2" gives "a" with an empty value and "b" with
        // "1=2".
        const int equals = pair.indexOf('=');
        items.append({Decode(equals < 0 ? pair : pair.left(equals)), Decode(equals < 0 ? QByteArray() : pair.mid(equals + 1))});
    }
    return items;
}

QString HttpRequest::Value(const QString& name) const
{
    // The first match wins; an absent name and one without a value both come back empty.
    for (const auto& item : Query()) {
        if (item.first == name)
            return item.second;
    }
    return QString();
}
