#include "sipppeer.h"

#include <QDir>
#include <QFile>
#include <QUdpSocket>

SippPeer::SippPeer(const QString& host)
    : m_host(host)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

SippPeer::~SippPeer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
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
    return Start(QStringList{QStringLiteral("-sf"), scenario} + extra);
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
    return Start(QStringList{QStringLiteral("-sf"), scenario} + extra + QStringList{target});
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
