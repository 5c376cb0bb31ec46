#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A sipp process playing one scenario from tests/data/voip on 127.0.0.1 (or another loopback
// address), on a port picked at run time.
class SippPeer
{
public:
    explicit SippPeer(const QString& host = QStringLiteral("127.0.0.1"));
    ~SippPeer();

    // A UDP port that was free a moment ago on the host.
    static int FreeUdpPort(const QString& host = QStringLiteral("127.0.0.1"));
    // The port the next Start uses instead of a free one of its own choosing.
    void UsePort(int port) { m_port = port; }
    // How long sipp waits for its scenario before it gives up (a sanitized client starts slowly).
    void UseTimeout(int seconds) { m_timeoutSeconds = seconds; }
    // How many calls the scenario plays before sipp ends (one by default).
    void UseCalls(int calls) { m_calls = calls; }

    // Server side: sipp waits for calls on Port(); true once it holds that port.
    bool StartServer(const QString& scenario, const QStringList& extra = {});
    // The voice server of a meeting, for the clients' journeys: answers each call over TCP (the
    // client's default) with media at `rtpPort`, holds it until the caller hangs up, and logs
    // every message to `messageFile`. sipp waits for the whole row: a sanitized client's start
    // comes before its first message.
    bool StartConference(quint16 rtpPort, const QString& messageFile);
    // Client side: sipp calls target (host:port) once.
    bool StartClient(const QString& scenario, const QString& target, const QStringList& extra = {});
    // True when the scenario ran to its end without a failed call.
    bool WaitSucceeded(int timeoutMs = 15000);

    int Port() const { return m_port; }
    QString Host() const { return m_host; }
    QString Address() const { return QStringLiteral("%1:%2").arg(m_host).arg(m_port); }
    QString Output() const;

private:
    bool Start(const QStringList& args);
    // Until sipp holds Port() (false when it ended first or did not within ten seconds).
    bool WaitHoldingPort(bool tcp);
    void Stop();

    QString m_host;
    int m_port = 0;
    int m_timeoutSeconds = 20;
    int m_calls = 1;
    QProcess m_process;
    QString m_errors;
};
