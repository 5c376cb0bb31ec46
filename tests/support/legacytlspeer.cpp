/*
 * Runs the server half of a TLS 1.1 handshake for each incoming connection, and probes with a
 * client socket whether such a handshake can complete. Both ends advance through Qt's event loop,
 * so the probe has to keep that loop turning while it waits.
 */
#include "tests/support/legacytlspeer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

LegacyTlsPeer::LegacyTlsPeer(const QSslConfiguration& server) : m_config(server)
{
    m_config.setProtocol(QSsl::TlsV1_1);
    listen(QHostAddress::LocalHost, 0);
}

void LegacyTlsPeer::incomingConnection(qintptr descriptor)
{
    auto socket = std::make_unique<QSslSocket>();
    socket->setSocketDescriptor(descriptor);
    socket->setSslConfiguration(m_config);
    QSslSocket* raw = socket.get();
    QObject::connect(raw, &QSslSocket::encrypted, raw, [this, raw] {
        ++encrypted;
        protocol = raw->sessionProtocol();
    });
    raw->startServerEncryption();
    m_sockets.push_back(std::move(socket));
}

bool LegacyTlsIsAdmitted(LegacyTlsPeer* peer, int timeoutMs)
{
    QSslSocket client;
    QSslConfiguration config = client.sslConfiguration();
    config.setProtocol(QSsl::SecureProtocols); // what the sockets used before they had a floor
    client.setSslConfiguration(config);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), peer->serverPort());
    QElapsedTimer waited;
    waited.start();
    // Short nested loops let a peer in this same thread answer, which a blocking wait on the
    // client would prevent. A failed connection ends the wait early.
    while (!client.isEncrypted() && client.state() != QAbstractSocket::UnconnectedState
           && waited.elapsed() < timeoutMs) {
        QEventLoop pause;
        QTimer::singleShot(10, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return client.isEncrypted() && client.sessionProtocol() == QSsl::TlsV1_1;
}
