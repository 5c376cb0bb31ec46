#include "tests/support/standinwebserver.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

namespace {

const QByteArray kHeadEnd = QByteArrayLiteral("\r\n\r\n");

// Parses what has arrived; true once the head and the announced body are complete.
bool Complete(RecordedRequest& request)
{
    const int end = request.raw.indexOf(kHeadEnd);
    if (end < 0)
        return false;
    const QList<QByteArray> lines = request.raw.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    request.headers.clear();
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    const qint64 length = request.headers.value("content-length", "0").toLongLong();
    if (request.raw.size() - end - kHeadEnd.size() < length)
        return false;
    request.body = request.raw.mid(end + kHeadEnd.size(), int(length));
    return true;
}

} // namespace

QByteArray StandInReply::Bytes() const
{
    if (!raw.isEmpty())
        return raw;
    QByteArray text = "HTTP/1.0 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    text += "Content-Type: " + contentType + "\r\n";
    if (contentLength)
        text += "Content-Length: " + QByteArray::number(announcedLength >= 0 ? announcedLength : body.size()) + "\r\n";
    for (const QByteArray& header : extraHeaders)
        text += header + "\r\n";
    return text + "\r\n" + body;
}

bool StandInWebServer::Start(const QSslConfiguration* tls, const QHostAddress& address)
{
    m_tls = tls != nullptr;
    if (tls) {
        m_tlsConfiguration = *tls;
        // Qt's TLS 1.3 server drops a reply written just after it sends its session tickets
        // (client Finished and request taken in one read); under load that lost whole replies.
        m_tlsConfiguration.setProtocol(QSsl::TlsV1_2);
    }
    return listen(address, 0);
}

QByteArray StandInWebServer::FixtureBytes(const QString& name)
{
    QFile file(qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/http/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

StandInReply StandInWebServer::Fixture(const QString& name, int status)
{
    StandInReply reply;
    reply.body = FixtureBytes(name);
    reply.status = status;
    if (reply.body.isEmpty()) {
        reply.status = 404;
        reply.reason = "Not Found";
    }
    return reply;
}

void StandInWebServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++m_connections;
    // A request joins the list once complete; bytes after it still join its raw record.
    auto pending = std::make_shared<RecordedRequest>();
    pending->encrypted = m_tls;
    auto index = std::make_shared<int>(-1);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, pending, index] {
        const QByteArray bytes = socket->readAll();
        if (*index >= 0) {
            m_requests[*index].raw += bytes;
            return;
        }
        pending->raw += bytes;
        if (!Complete(*pending))
            return;
        *index = m_requests.size();
        m_requests.append(*pending);
        emit RequestReceived();
        Answer(socket, *index);
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    if (m_tls) {
        socket->setSslConfiguration(m_tlsConfiguration);
        socket->startServerEncryption();
    }
}

void StandInWebServer::Answer(QTcpSocket* socket, int index)
{
    const StandInReply reply = m_handler ? m_handler(m_requests.at(index)) : [&] {
        const QByteArray path = m_requests.at(index).target.split('?').value(0);
        return Fixture(QString::fromUtf8(path.mid(path.lastIndexOf('/') + 1)));
    }();
    if (reply.silent)
        return;
    if (reply.hangUp) {
        socket->disconnectFromHost();
        return;
    }
    const QByteArray bytes = reply.Bytes();
    QList<int> cuts = reply.cuts;
    cuts.append(bytes.size());
    QPointer<QTcpSocket> guard(socket);
    int from = 0;
    int delay = 0;
    for (int cut : cuts) {
        const QByteArray piece = bytes.mid(from, cut - from);
        from = cut;
        QTimer::singleShot(delay, this, [guard, piece] {
            if (guard) {
                guard->write(piece);
                guard->flush();
            }
        });
        delay += reply.pauseMs;
    }
    if (reply.close) {
        QTimer::singleShot(delay, this, [guard] {
            if (guard)
                guard->disconnectFromHost();
        });
    }
}
