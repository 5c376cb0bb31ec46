/*
 * Gates access to one network manager through m_manager. Init fills that pointer and Exit empties
 * it; before and after, the forwarding calls answer E_FAIL, or null from GetNetworkContext,
 * instead of reaching through an empty pointer.
 */
#include "engine/net/networkthread.h"

namespace KX {

NetworkThread::NetworkThread(const QString& name) : Thread(name) {}

NetworkThread::~NetworkThread()
{
    Exit();
}

HRESULT NetworkThread::Init()
{
    ComPtr<NetworkMgr> manager(new NetworkMgr(QStringLiteral("NetworkMgr")));
    manager->Start();
    // Stored only after Start has returned, so a forwarded call cannot reach a manager that has
    // not been started.
    m_manager = manager;
    return S_OK;
}

HRESULT NetworkThread::Exit()
{
    // Moving the pointer out first closes the forwarding calls before the shutdown begins. A
    // second Exit, such as the destructor's after Stop, finds nothing and still answers S_OK.
    if (ComPtr<NetworkMgr> manager = std::move(m_manager)) {
        manager->StopListening();
        manager->Stop();
    }
    return S_OK;
}

HRESULT NetworkThread::StartListening(quint16 port) { return m_manager ? m_manager->StartListening(port) : E_FAIL; }
HRESULT NetworkThread::StopListening() { return m_manager ? m_manager->StopListening() : E_FAIL; }
HRESULT NetworkThread::GetProxy(QNetworkProxy* out) { return m_manager ? m_manager->GetProxy(out) : E_FAIL; }
HRESULT NetworkThread::SetProxy(const QNetworkProxy& proxy) { return m_manager ? m_manager->SetProxy(proxy) : E_FAIL; }

HRESULT NetworkThread::Connect(const QString& address, quint16 port, bool ssl, const QString& password)
{
    return m_manager ? m_manager->Connect(address, port, ssl, password) : E_FAIL;
}

HRESULT NetworkThread::AcceptIncomingCall(bool accept)
{
    return m_manager ? m_manager->AcceptIncomingCall(accept) : E_FAIL;
}

HRESULT NetworkThread::HangUp() { return m_manager ? m_manager->HangUp() : E_FAIL; }

HRESULT NetworkThread::GetCall(INetworkCall** out)
{
    // Clears the caller's pointer as well as failing, so out must not be null here.
    if (!m_manager) {
        *out = nullptr;
        return E_FAIL;
    }
    return m_manager->GetCall(out);
}

NetworkContext* NetworkThread::GetNetworkContext()
{
    return m_manager ? m_manager->GetNetworkContext() : nullptr;
}

} // namespace KX
