#include "app/singleinstance.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

bool g_primary = true;

constexpr char kAck = 'k';
constexpr int kRetryMs = 50;

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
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
    const QString base = runtimeFolder() + QLatin1Char('/') + safeName(id);
    m_socketPath = base + QStringLiteral(".sock");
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
    if (!m_lock->tryLock(0))
        return false;
    QLocalServer::removeServer(m_socketPath); // left by a crashed instance
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    return m_server->listen(m_socketPath);
}

bool SingleInstance::IsRunning()
{
    return !TakeOver();
}

SingleInstance::Send SingleInstance::SendMessage(const QString& message, int timeoutMs)
{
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

bool HandOverLaunchText(SingleInstance& instance, QString* launchText, const QString& options, bool restarted,
                        int timeoutMs)
{
    if (restarted) {
        DecidePrimaryInstance(true);
        instance.IsRunning();
        return true;
    }
    QString message = launchText->isEmpty() ? QStringLiteral("kluv") : *launchText;
    if (!launchText->isEmpty() && !options.isEmpty())
        message += QLatin1Char(':') + options;
    const SingleInstance::Send sent = instance.SendMessage(message, timeoutMs);
    if (sent == SingleInstance::Send::NoAnswer)
        LogWindow::Log(QStringLiteral("Start-up: the running instance did not answer; this start ends"), 0);
    if (!DecidePrimaryInstance(sent == SingleInstance::Send::NoInstance)) {
        static const QString testPrefix = QStringLiteral("testpanoptix:\t");
        const bool test = launchText->startsWith(testPrefix, Qt::CaseInsensitive);
        if (!test && settingsGetBool(QStringLiteral("custom_singleInstanceRunning"), true, false))
            return false;
        if (test)
            launchText->remove(0, 4);
    }
    instance.IsRunning();
    return true;
}
