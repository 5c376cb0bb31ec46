#include "localservice/httpserver.h"

#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace {
constexpr int kServiceUnavailable = 503;
} // namespace

HttpReply HttpReply::Error(int status, const QByteArray& reason)
{
    HttpReply reply;
    reply.status = status;
    reply.reason = reason;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = "<html><body>" + QByteArray::number(status) + ' ' + reason + "</body></html>";
    return reply;
}

HttpServer::HttpServer(const QSslConfiguration* tls, qint64 maxBody, QObject* parent)
    : QTcpServer(parent), m_tls(tls != nullptr), m_configuration(tls ? *tls : QSslConfiguration()), m_maxBody(maxBody)
{
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); socket->deleteLater(); });
    idle->start(kIdleTimeoutMs);
    if (m_open > kMaxConnections) {
        Answer(socket, HttpReply::Error(kServiceUnavailable, "Busy"));
        return;
    }
    auto request = std::make_shared<HttpRequest>(m_maxBody);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, request, idle] {
        if (request->GetState() != HttpRequest::Incomplete) {
            socket->readAll();
            return;
        }
        idle->start(kIdleTimeoutMs);
        switch (request->Feed(socket->readAll())) {
        case HttpRequest::Incomplete:
            return;
        case HttpRequest::Invalid:
            Answer(socket, HttpReply::Error(request->ErrorStatus(), "Bad Request"));
            return;
        case HttpRequest::Complete:
            Answer(socket, m_handler ? m_handler(*request, socket->isEncrypted()) : HttpReply::Error(404, "Not Found"));
            return;
        }
    });
    if (m_tls) {
        socket->setSslConfiguration(m_configuration);
        socket->startServerEncryption();
    }
}

void HttpServer::Answer(QSslSocket* socket, const HttpReply& reply)
{
    QByteArray text = "HTTP/1.0 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    text += "Content-Type: " + reply.contentType + "\r\n";
    text += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n";
    socket->write(text);
    socket->write(reply.body);
    socket->disconnectFromHost();
}
