#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reads one HTTP/1.0 reply as it arrives, in pieces of any size. The head is bounded; the body
// is handed back piece by piece, cut at the announced Content-Length.
class KxHttpReplyParser
{
public:
    static constexpr int kMaxHeadBytes = 64 * 1024;

    enum class Error { None, HeadTooLarge, BadContentLength, BodyTooLarge };

    // Body bytes beyond this make the reply malformed; 0: no bound (the caller bounds it).
    void SetBodyLimit(qint64 bytes) { m_bodyLimit = bytes; }

    // Takes the next piece; appends the body bytes it holds (past the head, before the announced
    // end) to `body`. False once the reply is malformed; later pieces are then refused.
    bool Feed(const QByteArray& piece, QByteArray* body);

    bool HeadParsed() const { return m_headParsed; }
    // 0 until a status line was read, or when it holds no number.
    int Status() const { return m_status; }
    // -1 when the reply announced no length.
    qint64 ContentLength() const { return m_contentLength; }
    // Body bytes taken so far.
    qint64 BodyBytes() const { return m_bodyBytes; }
    // The announced length has been received in full.
    bool Complete() const { return m_contentLength >= 0 && m_bodyBytes >= m_contentLength; }
    // The reply announced a length it did not deliver; meaningful once the peer has closed.
    bool Truncated() const { return !m_headParsed || (m_contentLength >= 0 && m_bodyBytes < m_contentLength); }
    Error LastError() const { return m_error; }

private:
    bool ParseHead(const QByteArray& head);
    bool TakeBody(const QByteArray& bytes, QByteArray* body);

    QByteArray m_pending;
    bool m_headParsed = false;
    int m_status = 0;
    qint64 m_contentLength = -1;
    qint64 m_bodyBytes = 0;
    qint64 m_bodyLimit = 0;
    Error m_error = Error::None;
};
