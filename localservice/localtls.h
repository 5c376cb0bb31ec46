#pragma once

#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

// The service's TLS identity for loopback: a certificate authority of its own and a server
// certificate for 127.0.0.1, ::1 and localhost, made with openssl at the first start into
// "<folder>/tls". The authority's key is deleted as soon as it has signed, so the one certificate
// a client's profile is told to trust can vouch for nothing else. Missing, unreadable or
// soon-expiring files are made anew.
class LocalTls
{
public:
    static constexpr int kValidDays = 365;
    static constexpr int kRenewDays = 7;

    // False with `error` set when nothing usable could be made or read.
    bool Prepare(const QString& folder, QString* error);

    // What a client must trust: "<folder>/tls/ca.pem".
    QString CaFile() const { return m_caFile; }
    QSslCertificate CaCertificate() const { return m_ca; }
    QSslConfiguration ServerConfiguration() const;

private:
    bool Load(const QString& dir);
    bool Make(const QString& dir, QString* error);

    QString m_caFile;
    QSslCertificate m_ca;
    QSslCertificate m_server;
    QSslKey m_key;
};
