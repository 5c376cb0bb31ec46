#include "voip/stackthread.h"

#include <QMetaObject>
#include <QTimer>

class StackThread::Worker : public QObject
{
public:
    QTimer* timer = nullptr;
    std::function<bool()> tick;
    int busyMs = 0;
    int idleMs = 0;

    void Pace(bool busy)
    {
        const int wanted = busy ? busyMs : idleMs;
        if (tick && timer->interval() != wanted)
            timer->setInterval(wanted);
    }
};

StackThread::StackThread(const QString& name)
{
    m_thread.setObjectName(name);
    m_worker = new Worker;
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    Call([this] {
        m_worker->timer = new QTimer(m_worker);
        QObject::connect(m_worker->timer, &QTimer::timeout, m_worker, [this] {
            if (m_worker->tick)
                m_worker->Pace(m_worker->tick());
        });
    });
}

StackThread::~StackThread()
{
    Call([this] {
        m_worker->timer->stop();
        m_worker->tick = nullptr;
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
        if (m_worker)
            m_worker->Pace(true);
    }, Qt::BlockingQueuedConnection);
}

void StackThread::SetTicker(std::function<bool()> tick, int busyMs, int idleMs)
{
    Call([this, tick = std::move(tick), busyMs, idleMs]() mutable {
        m_worker->tick = std::move(tick);
        m_worker->busyMs = busyMs;
        m_worker->idleMs = idleMs;
        if (m_worker->tick)
            m_worker->timer->start(busyMs);
        else
            m_worker->timer->stop();
    });
}
