#pragma once

#include "core/thread.h"
#include "engine/net/comptr.h"
#include "engine/net/networkmgr.h"

namespace KX {

// How the engine facade creates, starts, stops and calls the network manager. It runs no thread
// of its own: the manager lives on the thread that starts it.
class NetworkThread : public Thread
{
public:
    explicit NetworkThread(const QString& name = QStringLiteral("KX PXNetwork Thread"));
    ~NetworkThread() override;

    HRESULT Start() override { return Init(); }
    HRESULT Stop() override { return Exit(); }
    HRESULT Init() override;
    HRESULT Exit() override;

    HRESULT StartListening(quint16 port);
    HRESULT StopListening();
    HRESULT GetProxy(QNetworkProxy* out);
    HRESULT SetProxy(const QNetworkProxy& proxy);
    HRESULT Connect(const QString& address, quint16 port, bool ssl, const QString& password);
    HRESULT AcceptIncomingCall(bool accept);
    HRESULT HangUp();
    HRESULT GetCall(INetworkCall** out);
    NetworkContext* GetNetworkContext();
    NetworkMgr* Manager() const { return m_manager.Get(); }

private:
    ComPtr<NetworkMgr> m_manager;
};

} // namespace KX
