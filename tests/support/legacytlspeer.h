#pragma once

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

#include <memory>
#include <vector>

// A TLS server on 127.0.0.1 that speaks nothing newer than TLS 1.1: the old peer a client must
// refuse. Needs an OpenSSL policy that admits 1.1 at all (tests/data/tls/openssl-legacy.cnf).
class LegacyTlsPeer : public QTcpServer
{
public:
    explicit LegacyTlsPeer(const QSslConfiguration& server);

    // How many handshakes completed, and what was negotiated last.
    int encrypted = 0;
    QSsl::SslProtocol protocol = QSsl::UnknownProtocol;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslConfiguration m_config;
    std::vector<std::unique_ptr<QSslSocket>> m_sockets;
};

// True when this process's OpenSSL lets a client with QSsl::SecureProtocols agree to TLS 1.1
// with `peer`; without that the floor tests prove nothing.
bool LegacyTlsIsAdmitted(LegacyTlsPeer* peer, int timeoutMs);
