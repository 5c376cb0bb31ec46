#include "voip/stackthread.h"

#include <QMetaObject>
#include <QTimer>

class StackThread::Worker : public QObject
{
public:
    QTimer* timer = nullptr;
    std::function<void()> tick;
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
                m_worker->tick();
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
    QMetaObject::invokeMethod(m_worker, fn, Qt::BlockingQueuedConnection);
}

void StackThread::SetTicker(std::function<void()> tick, int intervalMs)
{
    Call([this, tick = std::move(tick), intervalMs]() mutable {
        m_worker->tick = std::move(tick);
        if (m_worker->tick)
            m_worker->timer->start(intervalMs);
        else
            m_worker->timer->stop();
    });
}
