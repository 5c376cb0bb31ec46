#pragma once

#include "localservice/httprequest.h"

#include <QSslConfiguration>
#include <QTcpServer>

#include <functional>

// How the service answers one request.
struct HttpReply
{
    static constexpr int kNotAllowed = 403;
    static constexpr int kNotFound = 404;

    int status = 200;
    QByteArray reason = "OK";
    QByteArray contentType = "text/xml; charset=utf-8";
    QByteArray body;

    static HttpReply Error(int status, const QByteArray& reason);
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

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void Answer(class QSslSocket* socket, const HttpReply& reply);

    bool m_tls;
    QSslConfiguration m_configuration;
    qint64 m_maxBody;
    Handler m_handler;
    int m_open = 0;
};
