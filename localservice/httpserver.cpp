#include "localservice/httpserver.h"

#include <QFile>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace {
constexpr int kServiceUnavailable = 503;
// A file reply goes out in pieces of this size, the next once the socket holds less than one.
constexpr qint64 kFilePieceBytes = 256 * 1024;
constexpr int kPayloadTooLarge = 413;
// A refused body up to this size is read to its end (and dropped) so its sender gets the answer.
constexpr qint64 kMaxDrainedBytes = 256 * 1024 * 1024;

// What a refused request is told, by the status the parser gave it.
QByteArray ReasonFor(int status)
{
    switch (status) {
    case kPayloadTooLarge:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case 507:
        return "Insufficient Storage";
    default:
        return "Bad Request";
    }
}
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
    auto stream = std::make_shared<std::unique_ptr<BodyStream>>();
    // Of a body refused as too large: the bytes still to come, read and dropped before the
    // connection ends. A client still sending when it ends sees only the broken connection, never
    // the answer that says why.
    auto draining = std::make_shared<qint64>(-1);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, request, stream, idle, draining] {
        if (request->GetState() != HttpRequest::Incomplete) {
            const qint64 dropped = socket->readAll().size();
            if (*draining >= 0) {
                idle->start(kIdleTimeoutMs);
                *draining -= dropped;
                if (*draining <= 0) {
                    *draining = -1;
                    socket->disconnectFromHost();
                }
            }
            return;
        }
        idle->start(kIdleTimeoutMs);
        HttpRequest::State state = request->Feed(socket->readAll());
        if (state == HttpRequest::HeadReady) {
            HttpReply refusal;
            bool refused = false;
            if (m_opener)
                *stream = m_opener(*request, &refusal, &refused);
            if (refused) {
                socket->readAll();
                Answer(socket, refusal);
                return;
            }
            if (*stream) {
                BodyStream* to = stream->get();
                request->StreamBody([to](const char* data, qint64 size) { return to->Write(data, size); },
                                    m_maxStreamBody);
            }
            state = request->Feed(QByteArray());
        }
        switch (state) {
        case HttpRequest::Incomplete:
        case HttpRequest::HeadReady:
            return;
        case HttpRequest::Invalid: {
            // A stream that was not finished keeps nothing: it goes with its connection.
            stream->reset();
            const int status = request->ErrorStatus();
            const qint64 left = request->BodyLength() - request->RefusedBodyBytes();
            const bool drain = status == kPayloadTooLarge && left > 0 && left <= kMaxDrainedBytes;
            Answer(socket, HttpReply::Error(status, ReasonFor(status)), !drain);
            if (drain)
                *draining = left;
            return;
        }
        case HttpRequest::Complete:
            if (*stream) {
                const HttpReply reply = (*stream)->Finish();
                stream->reset();
                Answer(socket, reply);
                return;
            }
            Answer(socket, m_handler ? m_handler(*request, socket->isEncrypted()) : HttpReply::Error(404, "Not Found"));
            return;
        }
    });
    // A peer gone mid-upload: the stream's destructor drops what it kept.
    connect(socket, &QObject::destroyed, this, [stream] { stream->reset(); });
    if (m_tls) {
        socket->setSslConfiguration(m_configuration);
        socket->startServerEncryption();
    }
}

void HttpServer::Answer(QSslSocket* socket, const HttpReply& reply, bool close)
{
    auto* file = reply.bodyFile.isEmpty() ? nullptr : new QFile(reply.bodyFile, socket);
    if (file && !file->open(QIODevice::ReadOnly)) {
        delete file;
        Answer(socket, HttpReply::Error(HttpReply::kNotFound, "Not Found"));
        return;
    }
    const qint64 length = file ? file->size() : reply.body.size();
    QByteArray text = "HTTP/1.0 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    text += "Content-Type: " + reply.contentType + "\r\n";
    text += "Content-Length: " + QByteArray::number(length) + "\r\n";
    text += "Connection: close\r\n\r\n";
    socket->write(text);
    if (!file) {
        socket->write(reply.body);
        if (close)
            socket->disconnectFromHost();
        return;
    }
    auto* idle = socket->findChild<QTimer*>();
    connect(socket, &QSslSocket::bytesWritten, file, [socket, file, idle] { SendFilePieces(socket, file, idle); });
    SendFilePieces(socket, file, idle);
}

void HttpServer::SendFilePieces(QSslSocket* socket, QFile* file, QTimer* idle)
{
    if (!file->isOpen())
        return;
    if (idle)
        idle->start(kIdleTimeoutMs);
    // Never more than about two pieces wait in memory, however large the file.
    while (socket->bytesToWrite() < kFilePieceBytes && !file->atEnd()) {
        const QByteArray piece = file->read(kFilePieceBytes);
        if (piece.isEmpty())
            break;
        socket->write(piece);
    }
    if (file->atEnd() || file->error() != QFileDevice::NoError) {
        const bool whole = file->atEnd() && file->error() == QFileDevice::NoError;
        file->close();
        if (whole)
            socket->disconnectFromHost();
        else
            socket->abort(); // short of its length: the peer must not take it for the file
    }
}
