#include "engine/net/networkmgr.h"

#include "engine/net/call.h"
#include "engine/net/callpassword.h"
#include "engine/net/listener.h"
#include "engine/net/packetallocator.h"

namespace KX {

NetworkMgr::NetworkMgr(const QString& name)
    : EventContainer(name),
      m_context(QStringLiteral("NetworkContext")),
      m_callPassword(CallPassword::Default()),
      m_setupTimeoutMs(Call::kDefaultSetupTimeoutMs),
      m_silenceLimitMs(Call::kSilentKeepAlivePeriods * Call::kKeepAliveIntervalMs),
      m_handshakeTimeoutMs(Listener::kDefaultHandshakeTimeoutMs)
{
    CreateEventSource(Iid::NetworkNotification, &m_sinks, QStringLiteral("NetworkMgr.m_pNetworkMap"));
}

NetworkMgr::~NetworkMgr()
{
    HangUp();
    StopListening();
    m_listener.Reset();
    m_context.SetPacketAllocator(nullptr);
    RemoveEventSource(Iid::NetworkNotification, &m_sinks);
}

HRESULT NetworkMgr::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::NetworkMgr)
        return AnswerInterface(static_cast<INetworkMgr*>(this), out);
    if (iid == Iid::ListenerEvents)
        return AnswerInterface(static_cast<IListenerEvents*>(this), out);
    if (iid == Iid::NetworkCallNotification)
        return AnswerInterface(static_cast<INetworkCallNotification*>(this), out);
    if (iid == Iid::NetworkModerationNotification)
        return AnswerInterface(static_cast<INetworkModerationNotification*>(this), out);
    return ContainerQueryInterface(iid, out);
}

void NetworkMgr::SetCallPassword(const QString& password)
{
    m_callPassword = password;
    if (m_listener)
        m_listener->SetPassword(password);
}

void NetworkMgr::SetListenAddress(const QHostAddress& address)
{
    m_listenAddress = address;
    if (m_listener)
        m_listener->SetListenAddress(address);
}

void NetworkMgr::SetHandshakeTimeout(int milliseconds)
{
    m_handshakeTimeoutMs = milliseconds;
    if (m_listener)
        m_listener->SetHandshakeTimeout(milliseconds);
}

quint16 NetworkMgr::ListeningPort() const
{
    return m_listener ? m_listener->ListeningPort() : 0;
}

HRESULT NetworkMgr::Start()
{
    Stop();
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("PacketAllocator")));
    m_context.SetPacketAllocator(pool.Get());
    if (!m_listener) {
        m_listener = new Listener(QStringLiteral("Listener"));
        m_listener->SetNetworkContext(&m_context);
    }
    m_listener->SetProxy(m_proxy);
    m_listener->SetPassword(m_callPassword);
    m_listener->SetListenAddress(m_listenAddress);
    m_listener->SetHandshakeTimeout(m_handshakeTimeoutMs);
    return S_OK;
}

HRESULT NetworkMgr::Stop()
{
    HangUp();
    m_context.SetPacketAllocator(nullptr);
    return S_OK;
}

HRESULT NetworkMgr::StartListening(quint16 port)
{
    if (!m_listener) {
        StopListening();
        return E_UNEXPECTED;
    }
    if (m_listenerCookie)
        return S_FALSE;
    StopListening();
    HRESULT hr = AdviseTo(m_listener->BaseObject(), static_cast<IListenerEvents*>(this), Iid::ListenerEvents,
                          &m_listenerCookie);
    if (Succeeded(hr))
        hr = m_listener->StartListening(port);
    if (Failed(hr))
        StopListening();
    return hr;
}

HRESULT NetworkMgr::StopListening()
{
    if (!m_listener)
        return S_FALSE;
    m_listener->StopListening();
    return UnadviseFrom(m_listener->BaseObject(), Iid::ListenerEvents, &m_listenerCookie);
}

HRESULT NetworkMgr::GetProxy(QNetworkProxy* out)
{
    *out = m_proxy;
    return S_OK;
}

HRESULT NetworkMgr::SetProxy(const QNetworkProxy& proxy)
{
    m_proxy = proxy;
    return S_OK;
}

void NetworkMgr::ConfigureCall(Call* call)
{
    call->SetSetupTimeout(m_setupTimeoutMs);
    call->SetPeerSilenceLimit(m_silenceLimitMs);
}

HRESULT NetworkMgr::Adopt(INetworkCall* call)
{
    m_call = call;
    HRESULT hr = AdviseTo(call, static_cast<INetworkCallNotification*>(this), Iid::NetworkCallNotification,
                          &m_callCookie);
    if (Succeeded(hr))
        hr = AdviseTo(call, static_cast<INetworkModerationNotification*>(this), Iid::NetworkModerationNotification,
                      &m_moderationCookie);
    return hr;
}

HRESULT NetworkMgr::Connect(const QString& address, quint16 port, bool ssl, const QString& password)
{
    HangUp();
    m_address = address;
    m_port = port;
    m_ssl = ssl;
    ComPtr<Call> call(new Call(QStringLiteral("Call")));
    call->SetNetworkContext(&m_context);
    call->SetAddress(address);
    call->SetPort(port);
    call->SetSslWanted(ssl);
    call->SetPassword(m_callPassword);
    call->SetPassword(password);
    call->SetProxy(m_proxy);
    ConfigureCall(call.Get());
    EndpointDescriptor* own = m_context.GetEndpointDescriptor();
    own->SetCallGuid(QUuid());
    call->SetLocalDescriptor(*own);
    HRESULT hr = Adopt(static_cast<INetworkCall*>(call.Get()));
    if (Succeeded(hr))
        hr = call->Connect();
    if (Failed(hr))
        HangUp();
    return hr;
}

HRESULT NetworkMgr::AcceptIncomingCall(bool accept)
{
    if (!m_listener)
        return E_UNEXPECTED;
    if (!accept)
        return m_listener->RefuseIncomingCall();
    HangUp();
    ComPtr<INetworkCall> call;
    HRESULT hr = m_listener->AcceptIncomingCall(call.Out());
    if (Succeeded(hr) && call) {
        ConfigureCall(static_cast<Call*>(call.Get()));
        hr = Adopt(call.Get());
    }
    if (Failed(hr))
        HangUp();
    return hr;
}

HRESULT NetworkMgr::HangUp()
{
    ComPtr<INetworkCall> call = std::move(m_call);
    if (!call)
        return S_OK;
    // Still advised, so the facade hears the final state 9.
    call->Disconnect();
    UnadviseFrom(call.Get(), Iid::NetworkCallNotification, &m_callCookie);
    UnadviseFrom(call.Get(), Iid::NetworkModerationNotification, &m_moderationCookie);
    return S_OK;
}

HRESULT NetworkMgr::GetCall(INetworkCall** out)
{
    *out = nullptr;
    if (!m_call)
        return E_UNEXPECTED;
    *out = m_call.Get();
    (*out)->AddRef();
    return S_OK;
}

template <typename... Params, typename... Args>
HRESULT NetworkMgr::Notify(HRESULT (INetworkNotification::*method)(Params...), Args&&... args)
{
    // The firing holds this manager itself.
    return Fire(m_sinks, Iid::NetworkNotification, method, std::forward<Args>(args)...);
}

HRESULT NetworkMgr::OnIncomingCall(const QUuid& call, const QString& name)
{
    return Notify(&INetworkNotification::OnIncomingCall, call, name);
}

HRESULT NetworkMgr::OnCallState(int state, int code)
{
    return Notify(&INetworkNotification::OnCallState, state, code);
}

HRESULT NetworkMgr::OnPacket(std::uint16_t channel, IPacket* packet)
{
    // The call's firing holds this manager as its listener.
    return FireHeld(m_sinks, Iid::NetworkNotification, &INetworkNotification::OnPacket, channel, packet);
}

HRESULT NetworkMgr::OnMediaRequested(const QUuid& call, std::uint32_t medium, bool requested)
{
    return Notify(&INetworkNotification::OnMediaRequested, call, medium, requested);
}

HRESULT NetworkMgr::OnMediaGranted(const QUuid& call, std::uint32_t medium, bool granted)
{
    return Notify(&INetworkNotification::OnMediaGranted, call, medium, granted);
}

HRESULT NetworkMgr::OnRateControl(std::uint32_t value)
{
    return Notify(&INetworkNotification::OnRateControl, value);
}

HRESULT NetworkMgr::OnParticipantEnter(const QUuid& call, const QUuid& client, std::uint16_t terminalType,
                                       const QString& name)
{
    return Notify(&INetworkNotification::OnParticipantEnter, call, client, terminalType, name);
}

HRESULT NetworkMgr::OnParticipantLeave(const QUuid& call)
{
    return Notify(&INetworkNotification::OnParticipantLeave, call);
}

} // namespace KX
