#include "sipppeer.h"

#include "tests/support/loopbackports.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>
#include <QUdpSocket>

#include <unistd.h>

namespace {

constexpr int kBindWaitMs = 10000;

// The socket inodes a process holds, as /proc/net names them.
QSet<QByteArray> SocketInodes(qint64 pid)
{
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray path = fds.filePath(fd).toLocal8Bit();
        const ssize_t n = ::readlink(path.constData(), target, sizeof(target) - 1);
        const QByteArray link(target, n > 0 ? int(n) : 0);
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes.insert(link.mid(8, link.size() - 9));
    }
    return inodes;
}

// True when the process holds an IPv4 socket bound to `port`: listening, for TCP.
bool HoldsPort(qint64 pid, int port, bool tcp)
{
    const QSet<QByteArray> inodes = SocketInodes(pid);
    QFile table(tcp ? QStringLiteral("/proc/net/tcp") : QStringLiteral("/proc/net/udp"));
    if (inodes.isEmpty() || !table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray portSuffix = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    table.readLine();
    while (!table.atEnd()) {
        // sl, local address, remote address, state, queues, timer, retransmits, uid, time-out, inode.
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        if (fields.size() > 9 && fields[1].endsWith(portSuffix) && (!tcp || fields[3] == "0A")
            && inodes.contains(fields[9]))
            return true;
    }
    return false;
}

// Whether sipp's arguments choose TCP ("-t t1", "-t tn") over its default UDP.
bool OverTcp(const QStringList& args)
{
    const int transport = args.indexOf(QStringLiteral("-t"));
    return transport >= 0 && transport + 1 < args.size() && args.at(transport + 1).startsWith(QLatin1Char('t'));
}

} // namespace

SippPeer::SippPeer(const QString& host)
    : m_host(host)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

SippPeer::~SippPeer()
{
    Stop();
}

int SippPeer::FreeUdpPort(const QString& host)
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress(host), 0))
        return -1;
    return socket.localPort();
}

bool SippPeer::Start(const QStringList& args)
{
    if (m_port <= 0)
        m_port = FreeUdpPort(m_host);
    const QString dir = qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/voip/");
    m_errors = QStringLiteral("%1/sipp-%2-errors.log").arg(QDir::tempPath()).arg(m_port);
    QStringList all = args;
    if (QDir::isRelativePath(all[1]))
        all[1] = dir + all[1];
    all << QStringLiteral("-i") << m_host << QStringLiteral("-p") << QString::number(m_port)
        << QStringLiteral("-m") << QString::number(m_calls) << QStringLiteral("-nostdin")
        << QStringLiteral("-timeout") << QStringLiteral("%1s").arg(m_timeoutSeconds) << QStringLiteral("-timeout_error")
        << QStringLiteral("-trace_err") << QStringLiteral("-error_file") << m_errors;
    m_process.start(QStringLiteral("sipp"), all);
    return m_process.waitForStarted(5000);
}

bool SippPeer::StartServer(const QString& scenario, const QStringList& extra)
{
    const bool tcp = OverTcp(extra);
    // A port found free may go to another process before sipp binds it (suites run side by side),
    // and one free for UDP need not be free for TCP: sipp then ends at once, and a caller's client
    // is refused and reports the voice server failing (503). So a server counts as started once
    // sipp holds its port, and another port is tried when it could not bind the one it was given.
    const QStringList args = QStringList{QStringLiteral("-sf"), scenario} + extra;
    const auto startOn = [this, &args, tcp](quint16 port) {
        m_port = port;
        if (Start(args) && WaitHoldingPort(tcp))
            return true;
        Stop();
        return false;
    };
    if (m_port > 0)
        return startOn(quint16(m_port));
    return KxTest::listenOnFreePort(startOn) != 0;
}

bool SippPeer::WaitHoldingPort(bool tcp)
{
    QElapsedTimer waited;
    waited.start();
    while (m_process.state() == QProcess::Running && waited.elapsed() < kBindWaitMs) {
        if (HoldsPort(m_process.processId(), m_port, tcp))
            return true;
        QThread::msleep(10);
    }
    return false;
}

void SippPeer::Stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SippPeer::StartConference(quint16 rtpPort, const QString& messageFile)
{
    UseTimeout(300);
    return StartServer(QStringLiteral("uas_answer_hold.xml"),
                       {QStringLiteral("-t"), QStringLiteral("t1"), QStringLiteral("-set"), QStringLiteral("rtpport"),
                        QString::number(rtpPort), QStringLiteral("-trace_msg"), QStringLiteral("-message_file"),
                        messageFile});
}

bool SippPeer::StartClient(const QString& scenario, const QString& target, const QStringList& extra)
{
    const QStringList args = QStringList{QStringLiteral("-sf"), scenario} + extra + QStringList{target};
    if (m_port > 0)
        return Start(args);
    // A client binds its own port too, and one found free can be taken before sipp binds it (suites
    // run side by side): sipp then ends before its first message, and another port is tried. One
    // that ended for any other reason played its scenario, which is not played twice.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = 0;
        if (!Start(args))
            return false;
        if (WaitHoldingPort(OverTcp(extra)) || m_process.state() == QProcess::Running
            || !m_process.readAll().contains("Unable to bind main socket"))
            return true;
    }
    return false;
}

bool SippPeer::WaitSucceeded(int timeoutMs)
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return false;
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString SippPeer::Output() const
{
    QString out = QStringLiteral("sipp exit %1\n").arg(m_process.exitCode())
        + QString::fromLocal8Bit(const_cast<QProcess&>(m_process).readAll()).right(3000);
    QFile errors(m_errors);
    if (errors.open(QIODevice::ReadOnly))
        out += QString::fromLocal8Bit(errors.readAll().right(4000));
    return out;
}
