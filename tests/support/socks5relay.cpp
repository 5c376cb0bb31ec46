#include "tests/support/socks5relay.h"

#include <QTcpSocket>
#include <QtEndian>

#include <memory>

namespace {

constexpr char kVersion = 5;
constexpr char kNoAuthentication = 0;
constexpr char kUserPassword = 2;
constexpr char kConnect = 1;
constexpr char kIpv4 = 1;
constexpr char kDomain = 3;

struct Session
{
    enum Step { Greeting, Login, Request, Relaying } step = Greeting;
    QByteArray in;
    QTcpSocket* upstream = nullptr;
};

} // namespace

bool Socks5Relay::Start(const QString& userName, const QString& password)
{
    m_userName = userName;
    m_password = password;
    return listen(QHostAddress::LocalHost, 0);
}

void Socks5Relay::incomingConnection(qintptr descriptor)
{
    auto* client = new QTcpSocket(this);
    client->setSocketDescriptor(descriptor);
    auto session = std::make_shared<Session>();
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QTcpSocket::readyRead, this, [this, client, session] {
        session->in += client->readAll();
        QByteArray& in = session->in;
        if (session->step == Session::Greeting && in.size() >= 2 && in.size() >= 2 + uchar(in[1])) {
            const QByteArray methods = in.mid(2, uchar(in[1]));
            in.remove(0, 2 + uchar(in[1]));
            const char method = m_userName.isEmpty() ? kNoAuthentication : kUserPassword;
            if (!methods.contains(method)) {
                client->write(QByteArray("\x05\xff", 2));
                client->disconnectFromHost();
                return;
            }
            client->write(QByteArray(1, kVersion) + QByteArray(1, method));
            session->step = method == kUserPassword ? Session::Login : Session::Request;
        }
        if (session->step == Session::Login && in.size() >= 2) {
            const int userLength = uchar(in[1]);
            if (in.size() < 3 + userLength || in.size() < 3 + userLength + uchar(in[2 + userLength]))
                return;
            const int passwordLength = uchar(in[2 + userLength]);
            const QString user = QString::fromUtf8(in.mid(2, userLength));
            const QString password = QString::fromUtf8(in.mid(3 + userLength, passwordLength));
            in.remove(0, 3 + userLength + passwordLength);
            m_logins << user + QLatin1Char(':') + password;
            const bool ok = user == m_userName && password == m_password;
            client->write(QByteArray("\x01", 1) + QByteArray(1, ok ? 0 : 1));
            if (!ok) {
                client->disconnectFromHost();
                return;
            }
            session->step = Session::Request;
        }
        if (session->step == Session::Request && in.size() >= 5 && in[1] == kConnect) {
            QString host;
            int consumed = 0;
            if (in[3] == kIpv4 && in.size() >= 10) {
                host = QHostAddress(qFromBigEndian<quint32>(in.constData() + 4)).toString();
                consumed = 8;
            } else if (in[3] == kDomain && in.size() >= 7 + uchar(in[4])) {
                host = QString::fromUtf8(in.mid(5, uchar(in[4])));
                consumed = 5 + uchar(in[4]);
            } else {
                return;
            }
            const quint16 port = qFromBigEndian<quint16>(in.constData() + consumed);
            in.remove(0, consumed + 2);
            m_targets << QStringLiteral("%1:%2").arg(host).arg(port);
            session->step = Session::Relaying;
            session->upstream = new QTcpSocket(client);
            QTcpSocket* upstream = session->upstream;
            connect(upstream, &QTcpSocket::connected, client, [client, upstream, session] {
                client->write(QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10));
                upstream->write(session->in);
                session->in.clear();
            });
            connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
            connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
            upstream->connectToHost(host == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : host, port);
        }
        if (session->step == Session::Relaying && !in.isEmpty() && session->upstream->state() == QAbstractSocket::ConnectedState) {
            session->upstream->write(in);
            in.clear();
        }
    });
}
