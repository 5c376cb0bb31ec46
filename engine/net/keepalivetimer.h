#pragma once

#include "core/result.h"
#include "engine/net/comptr.h"
#include "engine/net/inetworkmgr.h"

#include <QObject>
#include <QTimer>

namespace KX {

// Sends a keep-alive on the network manager's standing call at a fixed interval, so an idle call
// is not taken for dead by a peer that watches for silence. The owner (the engine facade) starts
// it with its manager and stops it before the manager goes.
class KeepAliveTimer : public QObject
{
    Q_OBJECT
public:
    // Peers give up after three silent periods of this length.
    static constexpr int kDefaultIntervalMs = 30000;

    explicit KeepAliveTimer(QObject* parent = nullptr);
    ~KeepAliveTimer() override;

    // Starts (or restarts) the timer for `manager`, which is held until Stop. Null manager or an
    // interval below 1 ms → E_INVALIDARG.
    HRESULT Start(INetworkMgr* manager, int intervalMs = kDefaultIntervalMs);
    void Stop();
    bool IsActive() const { return m_timer.isActive(); }
    int Interval() const { return m_timer.interval(); }

    // One round now: S_OK when a keep-alive went out, S_FALSE when no call stands, else the
    // failure of sending.
    HRESULT SendKeepAlives();

private:
    ComPtr<INetworkMgr> m_manager;
    QTimer m_timer;
};

} // namespace KX
