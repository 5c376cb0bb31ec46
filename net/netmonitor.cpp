/*
 * Runs a network watch on a thread of its own and passes on its findings as a signal, leaving out
 * those that repeat the last one. Start launches run, which creates the watch under m_lock and
 * then blocks in it; Stop sets m_stop under the same lock and wakes whichever wait the thread is
 * in.
 */
#include "net/netmonitor.h"

#include "core/services/settingsstore.h"
#include "platform/networkwatch.h"

using namespace KX;

NetMonitor::NetMonitor(QObject* receiver, QObject* parent) : QThread(parent), RefCountObject(QString())
{
    setObjectName(QStringLiteral("QThread: NetMonitor"));
    if (receiver)
        connect(this, SIGNAL(SignalInternetAvailable(bool)), receiver, SLOT(SlotInternetAvailable(bool)),
                Qt::QueuedConnection);
}

NetMonitor::~NetMonitor()
{
    Stop();
    wait();
}

HRESULT NetMonitor::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return RefCountObject::QueryInterface(iid, out);
}

HRESULT NetMonitor::Start()
{
    if (isRunning())
        return E_FAIL;
    m_stop = false;
    start(QThread::InheritPriority);
    return S_OK;
}

HRESULT NetMonitor::Stop()
{
    if (!isRunning())
        return S_FALSE;
    QMutexLocker lock(&m_lock);
    m_stop = true;
    // Null until run has created the watch; a stop that comes earlier is caught by run's own tests
    // of m_stop.
    if (m_watch)
        m_watch->interrupt();
    m_stopped.wakeAll();
    return S_OK;
}

void NetMonitor::run()
{
    const bool enabled = settingsGetBool(QStringLiteral("custom_netMonitor"), true, false);
    QThread::setTerminationEnabled(false);
    if (!enabled)
        return;
    Platform::NetworkWatch* watch = nullptr;
    {
        QMutexLocker lock(&m_lock);
        m_watch = Platform::NetworkWatch::create(m_netnsPath);
        // Used without the lock from here on, as Stop needs the lock to interrupt a blocked
        // waitForChange.
        watch = m_watch.get();
    }
    if (!watch->open(nullptr)) {
        // Without the system's notices the network is taken as there.
        Report(true);
        WaitForStop();
    } else {
        Report(watch->available());
        while (!m_stop) {
            if (watch->waitForChange(-1) && !m_stop)
                Report(watch->available());
        }
    }
    // Keeps the watch from being destroyed while Stop calls interrupt on it.
    QMutexLocker lock(&m_lock);
    m_watch.reset();
}

void NetMonitor::WaitForStop()
{
    QMutexLocker lock(&m_lock);
    while (!m_stop)
        m_stopped.wait(&m_lock);
}

void NetMonitor::Report(bool available)
{
    if (!m_firstReport && available == m_lastAvailable)
        return;
    m_firstReport = false;
    m_lastAvailable = available;
    emit SignalInternetAvailable(available);
}
