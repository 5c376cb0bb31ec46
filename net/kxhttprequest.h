#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the requests the HTTP exchange writes. Every value that reaches a request line or
// a header is checked here: nothing a caller passes can add a parameter, a header or a request.
class KxHttpRequest
{
public:
    // Request ids of the server command API that change the form of the request.
    static constexpr int kDownloadId = 28;
    static constexpr int kUploadId = 30;
    static constexpr int kJsonPostId = 48;

    struct Head
    {
        int requestId = 0;
        QString uri;         // origin form "/…" or, through a proxy, the absolute form
        QString host;        // the Host header, without a port
        QString userAgent;
        QString proxyUser;   // both empty: no proxy lines
        QString proxyPassword;
        QString email;       // account headers only when both are set
        QString password;
        QByteArray jsonBody; // request id 48
        qint64 uploadSize = 0; // request id 30: the file's size
    };

    // The path as it goes on the wire: trimmed, blanks as "+", characters a request target may
    // not carry percent-encoded. Empty with `ok` false when it holds a control character.
    static QString WirePath(const QString& path, bool* ok);
    // A query value percent-encoded, so it stays one value of one parameter.
    static QString QueryValue(const QString& value);
    // True when the text can stand in a header line.
    static bool IsHeaderSafe(const QString& value);

    static QString OriginUri(const QString& wirePath);
    static QString ProxyUri(const QString& host, quint16 port, const QString& wirePath);

    // Empty when a value cannot stand in a header.
    static QByteArray Build(const Head& head);
    static QByteArray Connect(const QString& host, quint16 port, const QString& proxyUser,
                              const QString& proxyPassword);

    // The multipart body around an uploaded file.
    static QByteArray MultipartOpening();
    static QByteArray MultipartTrailer();
    static qint64 MultipartOverhead();

private:
    static QByteArray ProxyLines(const QString& user, const QString& password);
};
