#pragma once

#include "tests/session/scriptedpanoptixbase.h"

#include "engine/ipanoptixevents.h"

#include <QReadWriteLock>

#include <functional>

// A scripted engine for the cases a real one cannot show on demand: events raised from any
// thread, in bursts, and answers to the driver questions. Like the real engine, clearing the sink
// waits for the events in flight, and none reaches a sink after it was cleared.
class ScriptedEngine : public ScriptedPanoptixBase
{
public:
    bool canPresent = false;
    bool driverPermitted = true;
    bool driverAvailable = true;

    // Calls `raise` with the sink while it is installed; false when there is none.
    bool Raise(const std::function<void(IPanoptixEvents*)>& raise)
    {
        QReadLocker lock(&m_sinkLock);
        if (!m_sink)
            return false;
        raise(m_sink);
        return true;
    }

    HRESULT SetEventSink(IPanoptixEvents* sink) override
    {
        Called("SetEventSink");
        QWriteLocker lock(&m_sinkLock);
        m_sink = sink;
        return KX::S_OK;
    }
    HRESULT Start() override { return Called("Start"), KX::S_OK; }
    HRESULT Stop() override { return Called("Stop"), KX::S_OK; }
    HRESULT CanPresent(bool* out) override { return Called("CanPresent"), *out = canPresent, KX::S_OK; }
    HRESULT IsDriverPermitted(bool* out) override
    {
        return Called("IsDriverPermitted"), *out = driverPermitted, KX::S_OK;
    }
    HRESULT IsDriverAvailable(bool* out) override
    {
        return Called("IsDriverAvailable"), *out = driverAvailable, KX::S_OK;
    }
    HRESULT IsSharing(bool* out) override { return Called("IsSharing"), *out = false, KX::S_OK; }
    HRESULT ResizeViewer(int, int) override { return Called("ResizeViewer"), KX::S_OK; }
    HRESULT GrantPresentation(const QUuid& call, bool grant) override
    {
        Called(grant ? "GrantPresentation 1" : "GrantPresentation 0");
        lastGrant = call;
        return KX::S_OK;
    }

    QUuid lastGrant;
    // How long the far end has been silent; negative: no call stands.
    qint64 silence = -1;
    HRESULT GetPeerSilence(qint64* ms) override
    {
        *ms = silence < 0 ? 0 : silence;
        return silence < 0 ? KX::S_FALSE : KX::S_OK;
    }

private:
    QReadWriteLock m_sinkLock;
    IPanoptixEvents* m_sink = nullptr;
};
