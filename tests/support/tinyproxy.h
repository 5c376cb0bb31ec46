#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A private tinyproxy on 127.0.0.1 that allows CONNECT to one port, stopped with the fixture.
// With a user name it asks every client for these Basic credentials.
class TinyProxy
{
public:
    TinyProxy() = default;
    ~TinyProxy();
    TinyProxy(const TinyProxy&) = delete;
    TinyProxy& operator=(const TinyProxy&) = delete;

    bool Start(quint16 connectPort, const QString& userName = QString(), const QString& password = QString());
    quint16 Port() const { return m_port; }
    QString Error() const { return m_error; }

private:
    bool StartOn(quint16 port, const QString& program, quint16 connectPort, const QString& userName,
                 const QString& password);
    void Stop();

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
