#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>

// One HTTP/1.x request, read from bytes that arrive in pieces. The head and the body are bounded,
// so a peer cannot make the service hold more than it allows.
class HttpRequest
{
public:
    static constexpr int kMaxHeadBytes = 16 * 1024;
    static constexpr int kMaxHeaderLines = 64;

    // HeadReady comes once, when the head is in and before any body byte is taken: the owner may
    // then have the body streamed (StreamBody) and feeds on.
    enum State { Incomplete, HeadReady, Complete, Invalid };
    // Takes body bytes as they come; false: they cannot be kept, the request fails.
    using BodySink = std::function<bool(const char* data, qint64 size)>;

    // `maxBody`: the largest body this request may carry.
    explicit HttpRequest(qint64 maxBody) : m_maxBody(maxBody) {}

    // Takes the next bytes of the connection; once Complete or Invalid, further bytes are ignored.
    State Feed(const QByteArray& bytes);
    State GetState() const { return m_state; }
    // While HeadReady: the body goes to `sink` instead of memory, up to `maxBody` bytes.
    void StreamBody(BodySink sink, qint64 maxBody);
    qint64 BodyLength() const { return m_bodyLength; }
    // Why the request is Invalid, with the HTTP status that says so.
    int ErrorStatus() const { return m_errorStatus; }
    // Of a request refused after its head: the body bytes it had got by then.
    qint64 RefusedBodyBytes() const { return m_refusedBodyBytes; }

    QByteArray Method() const { return m_method; }
    // The target's path, still percent-encoded; an absolute target (through a plain proxy) is cut
    // to its path.
    QByteArray Path() const { return m_path; }
    QByteArray RawQuery() const { return m_query; }
    // Header value by name in any letter case; empty when absent.
    QByteArray Header(const QByteArray& name) const { return m_headers.value(name.toLower()); }
    QByteArray Body() const { return m_body; }

    // The query's parameters in order, names and values decoded ("+" is a blank).
    QList<QPair<QString, QString>> Query() const;
    QString Value(const QString& name) const;

    static QString Decode(const QByteArray& encoded);

private:
    State Fail(int status);
    bool ParseHead(const QByteArray& head);

    qint64 m_maxBody;
    State m_state = Incomplete;
    int m_errorStatus = 0;
    QByteArray m_pending;
    bool m_headDone = false;
    qint64 m_bodyLength = 0;
    QByteArray m_method;
    QByteArray m_path;
    QByteArray m_query;
    QMap<QByteArray, QByteArray> m_headers;
    QByteArray m_body;
    BodySink m_sink;
    qint64 m_streamed = 0;
    qint64 m_refusedBodyBytes = 0;
};
