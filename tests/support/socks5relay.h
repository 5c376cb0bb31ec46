#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>

// A SOCKS5 proxy on 127.0.0.1 for the tests (RFC 1928, with RFC 1929 user name and password):
// it records where each client asked to go and relays the bytes both ways.
class Socks5Relay : public QTcpServer
{
    Q_OBJECT

public:
    // Empty user name: no authentication asked.
    bool Start(const QString& userName = QString(), const QString& password = QString());

    QStringList Targets() const { return m_targets; }
    QStringList Logins() const { return m_logins; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QString m_userName;
    QString m_password;
    QStringList m_targets;
    QStringList m_logins;
};
