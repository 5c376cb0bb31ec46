#include "voip/stackthread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <memory>
#include <vector>

class StackThread::Worker : public QObject
{
public:
    QTimer* timer = nullptr;
    std::function<int()> tick;
    int busyMs = 0;
    std::vector<std::unique_ptr<QSocketNotifier>> sockets;
    std::atomic<int> ticks{0};

    void Run()
    {
        if (!tick)
            return;
        ++ticks;
        Pace(tick());
    }
    void Pace(int nextMs)
    {
        if (!tick) {
            timer->stop();
            return;
        }
        if (nextMs == busyMs)
            sinceWork.restart();
        // The library leaves work for later iterates once a call or a request is done (its
        // sessions are released there): for a while after work the thread still comes by.
        if (sinceWork.isValid() && sinceWork.elapsed() < StackThread::kLingerMs
            && (nextMs < 0 || nextMs > StackThread::kSettleMs))
            nextMs = StackThread::kSettleMs;
        if (nextMs < 0)
            timer->stop();
        else
            timer->start(nextMs);
    }
    QElapsedTimer sinceWork;
};

StackThread::StackThread(const QString& name)
{
    m_thread.setObjectName(name);
    m_worker = new Worker;
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    Call([this] {
        m_worker->timer = new QTimer(m_worker);
        m_worker->timer->setSingleShot(true);
        QObject::connect(m_worker->timer, &QTimer::timeout, m_worker, [this] { m_worker->Run(); });
    });
}

StackThread::~StackThread()
{
    Call([this] {
        m_worker->timer->stop();
        m_worker->tick = nullptr;
        m_worker->sockets.clear();
        delete m_worker;
        m_worker = nullptr;
    });
    m_thread.quit();
    m_thread.wait();
}

bool StackThread::IsCurrent() const
{
    return QThread::currentThread() == &m_thread;
}

void StackThread::Call(const std::function<void()>& fn)
{
    if (IsCurrent()) {
        fn();
        return;
    }
    // Work from another thread (a call to make, an account to register) has the library's
    // answers handled at the quick pace.
    QMetaObject::invokeMethod(m_worker, [this, &fn] {
        fn();
        // The teardown's call deletes the worker.
        if (m_worker && m_worker->tick) {
            m_worker->sinceWork.restart();
            m_worker->Pace(m_worker->busyMs);
        }
    }, Qt::BlockingQueuedConnection);
}

void StackThread::SetTicker(std::function<int()> tick, int busyMs)
{
    Call([this, tick = std::move(tick), busyMs]() mutable {
        m_worker->tick = std::move(tick);
        m_worker->busyMs = busyMs;
        if (m_worker->tick) {
            m_worker->sinceWork.restart();
            m_worker->timer->start(busyMs);
        } else {
            m_worker->timer->stop();
            m_worker->sockets.clear();
        }
    });
}

void StackThread::WatchPort(int port)
{
    // Looked for once the start is over (the first window paints meanwhile): until then the
    // thread comes by at the settling pace anyway.
    QMetaObject::invokeMethod(m_worker, [this, port] {
        QTimer::singleShot(kWatchAfterMs, m_worker, [this, port] { Watch(port); });
    }, Qt::QueuedConnection);
}

void StackThread::Watch(int port)
{
    m_worker->sockets.clear();
    if (!m_worker->tick)
        return;
    for (int socket : SocketsOnPort(port)) {
        auto notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        QSocketNotifier* raw = notifier.get();
        QObject::connect(raw, &QSocketNotifier::activated, m_worker, [this, raw] {
            // The library reads it in its iterate; until then the notifier would fire again.
            raw->setEnabled(false);
            m_worker->Run();
            raw->setEnabled(true);
        });
        m_worker->sockets.push_back(std::move(notifier));
    }
}

int StackThread::Ticks() const
{
    return m_worker ? m_worker->ticks.load() : 0;
}

QList<int> SocketsOnPort(int port)
{
    if (port <= 0)
        return {};
    // The kernel's socket tables name each socket's local port (hex) and inode; this process's
    // descriptors link to "socket:[inode]".
    QSet<QByteArray> inodes;
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6", "/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const bool tcp = QByteArray(table).contains("tcp");
        file.readLine();
        for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 10)
                continue;
            const QByteArray local = fields.at(1);
            bool ok = false;
            const int at = local.lastIndexOf(':');
            const int localPort = local.mid(at + 1).toInt(&ok, 16);
            // TCP: the listening socket alone (state 0A); a call's connections come and go.
            if (!ok || localPort != port || (tcp && fields.at(3) != "0A"))
                continue;
            inodes.insert(fields.at(9));
        }
    }
    QList<int> sockets;
    if (inodes.isEmpty())
        return sockets;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::AllEntries)) {
        char buffer[64];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(entry)).constData(), buffer, sizeof buffer);
        const QByteArray link = n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
        if (link.startsWith("socket:[") && inodes.contains(link.mid(8, link.size() - 9)))
            sockets << entry.toInt();
    }
    return sockets;
}
