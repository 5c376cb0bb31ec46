#include "app/singleinstance.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool g_primary = true;

constexpr char kAck = 'k';
constexpr int kRetryMs = 50;
constexpr mode_t kPrivateFolderMode = 0700;

// Empty when `path` is a real folder (not a link) of this user that no one else may enter.
QString privateFolderProblem(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (st.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user (uid %2)").arg(path).arg(st.st_uid);
    if ((st.st_mode & 0077) != 0)
        return QStringLiteral("%1 is open to other users (mode %2)").arg(path).arg(st.st_mode & 0777, 3, 8, QLatin1Char('0'));
    return QString();
}

// The channel lives only where no other user can reach it: the user's runtime folder, or else a
// folder this user made for it and still owns alone. Never the shared temporary folder itself,
// where anyone can put a lock and a socket first and take the launch texts.
QString channelFolder(QString* problem)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && privateFolderProblem(runtime).isEmpty())
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/panoptix-%1").arg(::geteuid());
    if (::mkdir(QFile::encodeName(own).constData(), kPrivateFolderMode) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("%1: %2").arg(own, QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    *problem = privateFolderProblem(own);
    return problem->isEmpty() ? own : QString();
}

bool socketPathFits(const QString& path)
{
    return QFile::encodeName(path).size() < int(sizeof(sockaddr_un::sun_path));
}

// The user the process at the other end of a local socket runs as; -1 when unknown.
qint64 peerUser(qintptr descriptor)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return -1;
    return credentials.uid;
}

bool peerIsThisUser(qintptr descriptor)
{
    return peerUser(descriptor) == qint64(::geteuid());
}

QString safeName(const QString& id)
{
    QString name = id.toLower();
    for (QChar& c : name) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('-');
    }
    return name;
}

} // namespace

bool DecidePrimaryInstance(bool notDelivered)
{
    g_primary = notDelivered;
    return g_primary;
}

bool IsPrimaryInstance()
{
    return g_primary;
}

SingleInstance::SingleInstance(const QString& id, QObject* parent) : QObject(parent)
{
    const QString folder = channelFolder(&m_problem);
    if (folder.isEmpty()) {
        m_problem = tr("No private folder for the single-instance channel: %1").arg(m_problem);
        return;
    }
    const QString base = folder + QLatin1Char('/') + safeName(id);
    m_socketPath = base + QStringLiteral(".sock");
    if (!socketPathFits(m_socketPath)) {
        m_problem = tr("The single-instance channel's path is too long for a local socket: %1").arg(m_socketPath);
        m_socketPath.clear();
        return;
    }
    m_lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Only a lock whose process is gone counts as stale, never one that is merely old.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_server) {
        m_server->close();
        QLocalServer::removeServer(m_socketPath);
    }
}

bool SingleInstance::IsListening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstance::TakeOver()
{
    if (IsListening())
        return true;
    if (!m_lock || !m_lock->tryLock(0))
        return false;
    QLocalServer::removeServer(m_socketPath); // left by a crashed instance
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    return m_server->listen(m_socketPath);
}

bool SingleInstance::IsRunning()
{
    return HasChannel() && !TakeOver();
}

SingleInstance::Send SingleInstance::SendMessage(const QString& message, int timeoutMs)
{
    if (!HasChannel())
        return Send::NoChannel;
    if (TakeOver())
        return Send::NoInstance;
    // Another live process holds the lock: it is starting or running. Keep trying to reach it.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(int(qMax<qint64>(0, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return Send::NoAnswer;
        QThread::msleep(kRetryMs);
        if (TakeOver()) // it ended meanwhile
            return Send::NoInstance;
    }
    if (!peerIsThisUser(socket.socketDescriptor())) {
        m_problem = tr("The single-instance channel is held by another user: %1").arg(m_socketPath);
        return Send::NoChannel;
    }
    const QByteArray bytes = message.toUtf8().left(kMaxMessageBytes);
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(bytes.size());
    socket.write(frame + bytes);
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return Send::NoAnswer;
    }
    return socket.read(1) == QByteArray(1, kAck) ? Send::Delivered : Send::NoAnswer;
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < 4)
                return;
            QDataStream in(socket->peek(4));
            quint32 size = 0;
            in >> size;
            if (size > quint32(kMaxMessageBytes)) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < 4 + qint64(size))
                return;
            socket->read(4);
            const QString message = QString::fromUtf8(socket->read(size));
            socket->write(QByteArray(1, kAck));
            socket->flush();
            socket->disconnectFromServer();
            emit messageReceived(message);
        });
    }
}

QString NoAnswerText()
{
    return QCoreApplication::translate("SingleInstance",
                                       "The client is already running but does not answer. Close it (or end it if it "
                                       "hangs) and start the client again.");
}

HandOver HandOverLaunchText(SingleInstance& instance, QString* launchText, const QString& options, bool restarted,
                            int timeoutMs)
{
    if (restarted) {
        DecidePrimaryInstance(true);
        instance.IsRunning();
        return HandOver::GoOn;
    }
    QString message = launchText->isEmpty() ? QStringLiteral("kluv") : *launchText;
    if (!launchText->isEmpty() && !options.isEmpty())
        message += QLatin1Char(':') + options;
    const SingleInstance::Send sent = instance.SendMessage(message, timeoutMs);
    if (sent == SingleInstance::Send::NoAnswer)
        LogWindow::Log(QStringLiteral("Start-up: the running instance did not answer; this start ends"), 0);
    if (sent == SingleInstance::Send::NoChannel) {
        // Nothing could be handed over, so this process runs on its own and says why.
        qWarning("%s", qPrintable(instance.Problem()));
        LogWindow::Log(QStringLiteral("Start-up: %1; this instance runs without the channel").arg(instance.Problem()), 0);
        DecidePrimaryInstance(true);
        return HandOver::GoOn;
    }
    if (!DecidePrimaryInstance(sent == SingleInstance::Send::NoInstance)) {
        static const QString testPrefix = QStringLiteral("testpanoptix:\t");
        const bool test = launchText->startsWith(testPrefix, Qt::CaseInsensitive);
        if (!test && settingsGetBool(QStringLiteral("custom_singleInstanceRunning"), true, false)) {
            if (sent != SingleInstance::Send::NoAnswer)
                return HandOver::HandedOver;
            std::fprintf(stderr, "%s\n", qPrintable(NoAnswerText()));
            std::fflush(stderr);
            return HandOver::NotAnswered;
        }
        if (test)
            launchText->remove(0, 4);
    }
    instance.IsRunning();
    return HandOver::GoOn;
}
