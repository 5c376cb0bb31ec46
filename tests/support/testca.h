#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>

// A throw-away certificate authority and a server certificate for 127.0.0.1, 127.0.0.2 (a second
// host for tests that need one) and localhost,
// made with openssl when the fixture is built; nothing outlives the test.
class TestCa
{
public:
    TestCa();

    bool IsValid() const { return m_valid; }
    QString Error() const { return m_error; }

    QSslCertificate CaCertificate() const { return m_ca; }
    // The identity an accepting end presents.
    QSslConfiguration ServerConfiguration() const;
    // Makes the test CA the only authority every client trusts.
    void TrustOnlyThisCa() const;
    // The directory with ca.pem, server.pem and server.key, for a second process.
    QString Directory() const { return m_dir.path(); }

private:
    bool Run(const QStringList& arguments);

    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_error;
    QSslCertificate m_ca;
    QSslCertificate m_server;
    QSslKey m_key;
};
