#pragma once

#include "core/refcountobject.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace Platform {
class NetworkWatch;
}

// Tells the receiver (the main window) whether the internet can be reached: once shortly after
// the start, then at every change the system's network configuration reports. Runs on a thread
// of its own; the setting "custom_netMonitor" (default true) switches it off.
class NetMonitor : public QThread, public KX::RefCountObject
{
    Q_OBJECT

public:
    explicit NetMonitor(QObject* receiver, QObject* parent = nullptr);
    ~NetMonitor() override;

    // The owner deletes the monitor; it is not reference counted.
    std::int32_t AddRef() override { return 1; }
    std::int32_t Release() override { return 0; }
    KX::HRESULT QueryInterface(const KX::IID& iid, void** out) override;

    KX::HRESULT Start();
    KX::HRESULT Stop();

    // Watches this network namespace instead of the process's own (tests).
    void SetNetworkNamespace(const QString& path) { m_netnsPath = path; }

signals:
    void SignalInternetAvailable(bool available);

protected:
    void run() override;

private:
    void Report(bool available);
    void WaitForStop();

    bool m_firstReport = true;
    bool m_lastAvailable = false;
    QString m_netnsPath;
    std::atomic<bool> m_stop{false};
    QMutex m_lock;
    QWaitCondition m_stopped;
    std::unique_ptr<Platform::NetworkWatch> m_watch; // guarded by m_lock
};
