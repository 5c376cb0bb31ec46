// Calls: the local endpoint's identity, connect, listen, incoming calls, hang-up and call state.
#include "engine/presentation.h"

#include "engine/inputmgr.h"
#include "engine/vieweradapter.h"
#include "engine/viewer/kxviewer.h"
#include "engine/iremoteinputhandler.h"
#include "engine/net/call.h"
#include "engine/net/callmessages.h"
#include "engine/net/moderationslave.h"

namespace KX {

namespace {
constexpr int kConnectFailed = 200;
constexpr int kFirstFailureState = 100;

QNetworkProxy::ProxyType ProxyTypeOf(int type)
{
    switch (type) {
    case 0:
        return QNetworkProxy::NoProxy;
    case 1:
        return QNetworkProxy::Socks5Proxy;
    case 2:
        return QNetworkProxy::HttpProxy;
    default:
        return QNetworkProxy::DefaultProxy;
    }
}

int ProxyTypeNumber(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::NoProxy:
        return 0;
    case QNetworkProxy::Socks5Proxy:
        return 1;
    case QNetworkProxy::HttpProxy:
        return 2;
    default:
        return -1;
    }
}
} // namespace

HRESULT CPresentation::GetHost(QString* out) { return out ? (*out = m_host, S_OK) : E_POINTER; }
HRESULT CPresentation::SetHost(const QString& host) { return m_host = host, S_OK; }
HRESULT CPresentation::GetPort(quint16* out) { return out ? (*out = m_port, S_OK) : E_POINTER; }
HRESULT CPresentation::GetUseSsl(bool* out) { return out ? (*out = m_useSsl, S_OK) : E_POINTER; }
HRESULT CPresentation::GetPassword(QString* out) { return out ? (*out = m_password, S_OK) : E_POINTER; }
HRESULT CPresentation::GetSessionId(QUuid* out) { return out ? (*out = m_sessionId, S_OK) : E_POINTER; }
HRESULT CPresentation::GetClientId(QUuid* out) { return out ? (*out = m_clientId, S_OK) : E_POINTER; }

HRESULT CPresentation::SetPort(quint16 port)
{
    if (port == m_port)
        return S_FALSE;
    m_port = port;
    return S_OK;
}

HRESULT CPresentation::SetUseSsl(bool on)
{
    if (on == m_useSsl)
        return S_FALSE;
    m_useSsl = on;
    return S_OK;
}

HRESULT CPresentation::SetPassword(const QString& password)
{
    m_password = password;
    // The listener asks callers for the same password this end presents.
    if (NetworkMgr* manager = m_network->Manager())
        manager->SetCallPassword(password);
    return S_OK;
}

HRESULT CPresentation::SetDisplayName(const QString& name)
{
    m_displayName = name;
    if (!m_context)
        return E_UNEXPECTED;
    return m_context->GetEndpointDescriptor()->SetName(name);
}

HRESULT CPresentation::GetDisplayName(QString* out)
{
    if (!out)
        return E_POINTER;
    if (!m_context)
        return E_UNEXPECTED;
    const HRESULT hr = m_context->GetEndpointDescriptor()->GetName(&m_displayName);
    *out = m_displayName;
    return hr;
}

HRESULT CPresentation::SetClientId(const QUuid& id)
{
    m_clientId = id.isNull() ? QUuid::createUuid() : id;
    if (!m_context)
        return E_UNEXPECTED;
    return m_context->GetEndpointDescriptor()->SetClientGuid(m_clientId);
}

HRESULT CPresentation::SetSessionId(const QUuid& id)
{
    if (id.isNull())
        return E_INVALIDARG;
    m_sessionId = id;
    if (!m_context)
        return E_UNEXPECTED;
    m_context->GetEndpointDescriptor()->SetSessionGuid(id);
    return S_OK;
}

HRESULT CPresentation::SetProxy(int type, const QString& host, quint16 port, const QString& user,
                                const QString& password)
{
    m_proxy = QNetworkProxy(ProxyTypeOf(type), host, port, user, password);
    return m_network->SetProxy(m_proxy);
}

HRESULT CPresentation::GetProxy(int* type, QString* host, quint16* port, QString* user, QString* password)
{
    if (!type || !host || !port || !user || !password)
        return E_POINTER;
    const HRESULT hr = m_network->GetProxy(&m_proxy);
    if (Failed(hr))
        return hr;
    *type = ProxyTypeNumber(m_proxy.type());
    *host = m_proxy.hostName();
    *port = m_proxy.port();
    *user = m_proxy.user();
    *password = m_proxy.password();
    return S_OK;
}

HRESULT CPresentation::Connect()
{
    if (m_inCall) {
        HangUp();
        if (m_inCall)
            return E_FAIL;
    }
    m_inCall = true;
    // Forgotten when a call starts, not when it stands: the moderating end announces its peer
    // before the call reports itself connected.
    m_recorderCall = QUuid();
    LiveConfig().SetShareDesktop(true);
    // No host is refused here: the transport's connector does not survive a lookup that fails
    // before it returns.
    const HRESULT hr =
        m_host.trimmed().isEmpty() ? E_INVALIDARG : m_network->Connect(m_host, m_port, m_useSsl, m_password);
    if (Succeeded(hr))
        return hr;
    Raise(&IPanoptixEvents::ConnectionFailed, kConnectFailed);
    return S_FALSE;
}

HRESULT CPresentation::Listen(bool on)
{
    return on ? m_network->StartListening(m_port) : m_network->StopListening();
}

HRESULT CPresentation::AcceptIncoming(bool accept)
{
    if (m_inCall)
        return E_FAIL;
    // A refused caller never becomes a call here, so no call state would end it: marking it would
    // refuse every later caller.
    if (!accept)
        return m_network->AcceptIncomingCall(false);
    m_inCall = true;
    m_recorderCall = QUuid();
    return m_network->AcceptIncomingCall(true);
}

HRESULT CPresentation::HangUp()
{
    if (!m_inCall)
        return S_FALSE;
    Raise(&IPanoptixEvents::MyStatusPresenter, false, false, false);
    if (m_viewer)
        m_viewer->SetConnected(false);
    m_inCall = false;
    StopSharing();
    m_chat->Detach();
    m_whiteboard->Detach();
    DisableRemoteControl();
    m_inputMgr->ReleaseHeld();
    if (m_viewer)
        m_viewer->Viewer()->SetCursorTracking(false);
    if (m_inputHandler)
        m_inputHandler->Reset();
    m_gate.Reset();
    m_network->HangUp();
    if (m_viewer)
        m_viewer->ShowRemoteCursor(false);
    m_ownCall = QUuid();
    m_recorderCall = QUuid();
    m_presenter = false;
    m_controlGranted = false;
    SetFullScreen(false);
    Raise(&IPanoptixEvents::Disconnected);
    return S_OK;
}

HRESULT CPresentation::OnCallState(int state, int)
{
    switch (state) {
    case CallState::Resolving:
        Raise(&IPanoptixEvents::Resolving);
        break;
    case CallState::Connecting:
        Raise(&IPanoptixEvents::Connecting);
        break;
    case CallState::Connected:
        OnCallConnected(false);
        break;
    case CallState::ConnectedEncrypted:
        OnCallConnected(true);
        break;
    case CallState::Disconnected:
        // HangUp raises the one Disconnected the host hears for this call.
        HangUp();
        break;
    default:
        if (state >= kFirstFailureState && HangUp() == S_OK)
            Raise(&IPanoptixEvents::ConnectionFailed, state);
        break;
    }
    return S_OK;
}

HRESULT CPresentation::OnCallConnected(bool encrypted)
{
    ComPtr<INetworkCall> call;
    HRESULT hr = m_network->GetCall(call.Out());
    if (Failed(hr) || !call)
        return Failed(hr) ? hr : E_FAIL;
    LearnOwnCall();
    if (m_ownCall.isNull())
        return E_UNEXPECTED;
    if (Succeeded(m_chat->Attach(call.Get())))
        m_whiteboard->Attach(call.Get());
    QString name;
    hr = call->GetName(&name);
    if (m_viewer) {
        if (Succeeded(hr)) {
            m_viewer->SetConnected(true);
            m_viewer->SetRemoteName(name);
        }
        m_viewer->ShowRemoteCursor(true);
    }
    if (Failed(hr))
        return hr;
    m_inCall = true;
    m_encrypted = encrypted;
    m_inputMgr->Start(call.Get());
    Raise(&IPanoptixEvents::Connected, m_ownCall, encrypted);
    return S_OK;
}

void CPresentation::LearnOwnCall()
{
    if (!m_ownCall.isNull() || !m_inCall)
        return;
    ComPtr<INetworkCall> call;
    QUuid own;
    if (Failed(m_network->GetCall(call.Out())) || !call || Failed(call->GetId(&own)) || own.isNull())
        return;
    m_ownCall = own;
    m_gate.Reset(own);
}

bool CPresentation::PeerIsServerEnd()
{
    ComPtr<INetworkCall> call;
    if (Failed(m_network->GetCall(call.Out())) || !call)
        return false;
    // Every call the network manager makes is a Call; anything else is trusted with nothing.
    const Call* concrete = dynamic_cast<const Call*>(call.Get());
    return concrete && ModerationSlave::PeerHasAuthority(*concrete);
}

HRESULT CPresentation::GetPeerSilence(qint64* ms)
{
    if (!ms)
        return E_POINTER;
    *ms = 0;
    ComPtr<INetworkCall> call;
    if (!m_inCall || Failed(m_network->GetCall(call.Out())) || !call)
        return S_FALSE;
    ComPtr<INetworkCallInternal> internal;
    if (Failed(call.QueryTo(Iid::NetworkCallInternal, &internal)) || !internal)
        return S_FALSE;
    return internal->GetSilence(ms);
}

HRESULT CPresentation::OnIncomingCall(const QUuid& call, const QString& name)
{
    return Succeeded(Raise(&IPanoptixEvents::Incoming, call, name)) ? S_OK : S_FALSE;
}

HRESULT CPresentation::OnParticipantEnter(const QUuid& call, const QUuid& client, std::uint16_t terminalType,
                                          const QString& name)
{
    LearnOwnCall();
    if (terminalType == kRecorderTerminalType)
        m_recorderCall = call;
    Raise(&IPanoptixEvents::ParticipantEnter, call, client, std::int32_t(terminalType), name);
    return S_OK;
}

HRESULT CPresentation::OnParticipantLeave(const QUuid& call)
{
    if (call == m_recorderCall)
        m_recorderCall = QUuid();
    Raise(&IPanoptixEvents::ParticipantLeave, call);
    // A controller whose call ended sends no more key or button releases: what it held down is let
    // go here and its control ends, whether or not a data server says so.
    if (!call.isNull() && call == m_gate.Controller()) {
        m_gate.OnControlGranted(call, false);
        m_inputMgr->ReleaseHeld();
        Raise(&IPanoptixEvents::ControlGranted, call, false);
    }
    return S_OK;
}

HRESULT CPresentation::OnRateControl(std::uint32_t value)
{
    m_capture->SetMaxTileRequest(std::int32_t(std::min<std::uint32_t>(value, INT32_MAX)));
    Raise(&IPanoptixEvents::RateControl, value);
    return S_OK;
}

} // namespace KX
