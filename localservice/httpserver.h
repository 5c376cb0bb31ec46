#pragma once

#include "localservice/httprequest.h"

#include <QSslConfiguration>
#include <QTcpServer>

#include <functional>
#include <memory>

// How the service answers one request.
struct HttpReply
{
    static constexpr int kNotAllowed = 403;
    static constexpr int kNotFound = 404;

    int status = 200;
    QByteArray reason = "OK";
    QByteArray contentType = "text/xml; charset=utf-8";
    QByteArray body;
    // Sent in place of `body`, read piece by piece as the peer takes it: a download of any size.
    QString bodyFile;

    static HttpReply Error(int status, const QByteArray& reason);
};

// A request body kept as it arrives (an upload of any size) instead of in memory.
class BodyStream
{
public:
    virtual ~BodyStream() = default;
    // False: the bytes cannot be kept (a full disk); the request fails.
    virtual bool Write(const char* data, qint64 size) = 0;
    // The whole body has arrived.
    virtual HttpReply Finish() = 0;
};

// A small web server for the command API and the file server: plain or TLS, one request per
// connection (the client always closes), answered by the handler. Slow or oversized requests are
// cut off, so one misbehaving peer cannot hold the service.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    using Handler = std::function<HttpReply(const HttpRequest& request, bool encrypted)>;

    static constexpr int kIdleTimeoutMs = 30000;
    static constexpr int kMaxConnections = 64;

    // `tls` null: plain HTTP.
    HttpServer(const QSslConfiguration* tls, qint64 maxBody, QObject* parent = nullptr);

    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    // Looks at a request's head before its body comes: a stream takes the body, up to
    // `maxStreamBody` bytes, and answers it; null leaves the request to the handler, a refusal
    // answers it at once.
    using StreamOpener = std::function<std::unique_ptr<BodyStream>(const HttpRequest& head, HttpReply* refusal,
                                                                   bool* refused)>;
    void SetStreamOpener(StreamOpener opener, qint64 maxStreamBody)
    {
        m_opener = std::move(opener);
        m_maxStreamBody = maxStreamBody;
    }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // `close`: the connection ends once the answer is out; else the caller ends it.
    void Answer(class QSslSocket* socket, const HttpReply& reply, bool close = true);
    // Sends the rest of a file reply as the socket drains.
    static void SendFilePieces(class QSslSocket* socket, class QFile* file, class QTimer* idle);

    bool m_tls;
    QSslConfiguration m_configuration;
    qint64 m_maxBody;
    Handler m_handler;
    StreamOpener m_opener;
    qint64 m_maxStreamBody = 0;
    int m_open = 0;
};
