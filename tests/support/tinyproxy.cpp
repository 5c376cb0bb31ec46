/*
 * Runs the tinyproxy program as a child process on a free loopback port. Each port tried gets a
 * freshly written configuration and a new process, which counts as started once the port accepts a
 * connection and the process is still alive. A failed try leaves its reason in the error text, and
 * the destructor stops a proxy still running.
 */
#include "tests/support/tinyproxy.h"

#include "tests/support/loopbackports.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>

namespace {
// Bounds the wait for the start, for listening and, in Stop(), for a polite exit.
constexpr int kStartTimeoutMs = 10000;
constexpr int kPollMs = 20;
} // namespace

TinyProxy::~TinyProxy()
{
    Stop();
}

// Asks first and kills only after the timeout. The last wait collects the killed process, so
// m_process can be started again for the next port.
void TinyProxy::Stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(kStartTimeoutMs))
            m_process.kill();
        m_process.waitForFinished();
    }
}

bool TinyProxy::Start(quint16 connectPort, const QString& userName, const QString& password)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("tinyproxy is not installed");
        return false;
    }
    // Port 0 stands for failure; StartOn() has then set the reason.
    m_port = KxTest::listenOnFreePort(
        [&](quint16 port) { return StartOn(port, program, connectPort, userName, password); });
    return m_port != 0;
}

// Starts tinyproxy on `port` and waits until it listens there; false when it could not (the port
// may have gone to another process meanwhile), with nothing left running.
bool TinyProxy::StartOn(quint16 port, const QString& program, quint16 connectPort, const QString& userName,
                        const QString& password)
{
    // The same file serves each try, as opening it for writing empties it.
    const QString config = m_dir.path() + QStringLiteral("/tinyproxy.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the tinyproxy configuration");
        return false;
    }
    file.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 16\nAllow 127.0.0.1\n"
                              "ConnectPort %2\nLogLevel Critical\n")
                   .arg(port)
                   .arg(connectPort)
                   .toUtf8());
    // Without a user name the proxy asks for no login, and the password is ignored.
    if (!userName.isEmpty())
        file.write(QStringLiteral("BasicAuth %1 %2\n").arg(userName, password).toUtf8());
    file.close();
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -d keeps tinyproxy in the foreground. As a daemon it would detach, and m_process would no
    // longer follow the process that listens.
    m_process.start(program, {QStringLiteral("-d"), QStringLiteral("-c"), config});
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("tinyproxy did not start");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // Ends early when the process exits, so a taken port does not cost the full ten seconds.
    while (waited.elapsed() < kStartTimeoutMs && m_process.state() != QProcess::NotRunning) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        // Whoever answered, tinyproxy is the one listening only if it is still running: it ends
        // at once when its port is taken.
        if (probe.waitForConnected(kPollMs * 10) && !m_process.waitForFinished(kPollMs * 5))
            return true;
        QThread::msleep(kPollMs);
    }
    m_error = QStringLiteral("tinyproxy is not listening on port %1").arg(port);
    Stop();
    return false;
}
