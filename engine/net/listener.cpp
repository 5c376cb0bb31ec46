#include "engine/net/listener.h"

#include "engine/net/acceptor.h"
#include "engine/net/call.h"
#include "engine/net/callmessages.h"
#include "engine/net/listenerconnectionwatch.h"
#include "engine/net/networkcontext.h"
#include "engine/net/pooledpacket.h"
#include "engine/net/serverconnection.h"

namespace KX {

Listener::Listener(const QString& name) : EventContainer(name)
{
    CreateEventSource(Iid::ListenerEvents, &m_sinks, QStringLiteral("Listener.m_pListenerMap"));
    m_handshakeTimer.setSingleShot(true);
    connect(&m_handshakeTimer, &QTimer::timeout, this, [this] { DropPending(); });
}

Listener::~Listener()
{
    StopListening();
    DropPending();
    DropCall();
    RemoveEventSource(Iid::ListenerEvents, &m_sinks);
}

HRESULT Listener::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::Listener)
        return AnswerInterface(static_cast<IListener*>(this), out);
    if (iid == Iid::ConnectorEvents)
        return AnswerInterface(static_cast<IConnectorEvents*>(this), out);
    return ContainerQueryInterface(iid, out);
}

HRESULT Listener::SetNetworkContext(NetworkContext* context)
{
    if (!context || m_context)
        return E_FAIL;
    m_context = context;
    return S_OK;
}

quint16 Listener::ListeningPort() const
{
    return m_acceptor ? m_acceptor->ListeningPort() : 0;
}

HRESULT Listener::StartListening(quint16 port)
{
    StopListening();
    m_port = port;
    m_acceptor = new Acceptor(QStringLiteral("Acceptor"));
    m_acceptor->SetContext(m_context);
    m_acceptor->SetPort(port);
    m_acceptor->SetListenAddress(m_listenAddress);
    const HRESULT hr = AdviseTo(m_acceptor->BaseObject(), static_cast<IConnectorEvents*>(this), Iid::ConnectorEvents,
                                &m_acceptorCookie);
    if (Failed(hr))
        return hr;
    return m_acceptor->Start();
}

HRESULT Listener::StopListening()
{
    if (!m_acceptor)
        return S_FALSE;
    ComPtr<Acceptor> acceptor = std::move(m_acceptor);
    UnadviseFrom(acceptor->BaseObject(), Iid::ConnectorEvents, &m_acceptorCookie);
    acceptor->Stop();
    DropCall();
    return DropPending();
}

HRESULT Listener::OnConnectorState(int state, int code)
{
    Q_UNUSED(code);
    if (state != ConnectorState::Connected || !m_acceptor)
        return S_FALSE;
    if (m_pending) {
        m_acceptor->Reject();
        return E_FAIL;
    }
    ComPtr<ServerConnection> connection(new ServerConnection(QStringLiteral("ServerConnection")));
    connection->SetContext(m_context);
    connection->SetHandshakeTimeout(m_handshakeTimeoutMs);
    m_pending = connection;
    m_watch = new ListenerConnectionWatch(this, connection.Get());
    HRESULT hr = m_watch->Watch();
    if (Succeeded(hr))
        hr = connection->SetInitiator(static_cast<IConnector*>(m_acceptor.Get()));
    if (Succeeded(hr))
        hr = connection->SetType(true);
    if (Failed(hr)) {
        m_acceptor->Reject();
        DropPending();
        return hr;
    }
    m_handshakeTimer.start(m_handshakeTimeoutMs);
    return S_OK;
}

bool Listener::PasswordMatches(const QByteArray& offered) const
{
    const QByteArray expected = CallMessages::Utf8Prefix(m_password, CallMessages::kMaxPasswordBytes);
    if (offered.size() != expected.size())
        return false;
    // Compared in full whatever the first difference, so timing tells nothing.
    int difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= offered[i] ^ expected[i];
    return difference == 0;
}

HRESULT Listener::OnWatchedRequest(ServerConnection* from, const ConnectRequest& request)
{
    if (from != m_pending.Get() || m_callerAnnounced)
        return S_FALSE;
    ComPtr<ServerConnection> pending = m_pending;
    const EndpointDescriptor nobody;
    if (request.sslWanted && !pending->IsEncrypted() && m_context && m_context->CanServeTls()) {
        pending->ExpectHandshake();
        const HRESULT hr = SendConnectReply(ReplyStatus::StartEncryption, nobody);
        return Succeeded(hr) ? pending->StartServerEncryption() : hr;
    }
    if (!m_password.isEmpty()) {
        if (request.password.isEmpty() && !m_passwordAsked) {
            m_passwordAsked = true;
            pending->ExpectHandshake();
            return SendConnectReply(ReplyStatus::PasswordRequired, nobody);
        }
        if (!PasswordMatches(request.password)) {
            const HRESULT hr = SendConnectReply(ReplyStatus::InvalidPassword, nobody);
            DropPending();
            return hr;
        }
    }
    m_caller.SetCallGuid(request.call);
    m_caller.SetClientGuid(request.client);
    m_caller.SetSessionGuid(request.session);
    m_caller.SetClientType(request.terminalType);
    m_caller.SetName(request.name);
    m_callerAnnounced = true;
    m_handshakeTimer.stop();
    ComPtr<Listener> self(this);
    Fire(m_sinks, Iid::ListenerEvents, &IListenerEvents::OnIncomingCall, request.call, request.name);
    return S_OK;
}

HRESULT Listener::AcceptIncomingCall(INetworkCall** out)
{
    *out = nullptr;
    if (!m_pending || !m_callerAnnounced || !m_context)
        return E_UNEXPECTED;
    DropCall();
    m_call = new Call(QStringLiteral("Call"));
    m_call->SetNetworkContext(m_context);
    m_call->AttachIncomingControl(static_cast<IConnection*>(m_pending.Get()));
    m_call->SetRemoteDescriptor(m_caller);
    m_call->SetProxy(m_proxy);
    m_callControlEncrypted = m_pending->IsEncrypted();

    EndpointDescriptor* own = m_context->GetEndpointDescriptor();
    own->SetSessionGuid(m_caller.SessionGuid());
    // A type 2 end joins the caller's call under the caller's id, so both ends share it.
    if (own->ClientType() == 2)
        own->SetCallGuid(m_caller.CallGuid());
    m_call->SetLocalDescriptor(*own);

    const HRESULT hr = SendConnectReply(ReplyStatus::Accepted, m_call->LocalDescriptor());
    ForgetPending();
    *out = static_cast<INetworkCall*>(m_call.Get());
    (*out)->AddRef();
    return hr;
}

HRESULT Listener::RefuseIncomingCall()
{
    if (!m_pending)
        return E_UNEXPECTED;
    const HRESULT hr = SendConnectReply(ReplyStatus::Rejected, EndpointDescriptor());
    DropPending();
    return hr;
}

HRESULT Listener::OnWatchedChannel(ServerConnection* from, const QUuid& call, int channel)
{
    Q_UNUSED(channel);
    if (from != m_pending.Get())
        return S_FALSE;
    ComPtr<ServerConnection> pending = m_pending;
    int callState = 0;
    int code = 0;
    if (m_call)
        m_call->GetState(&callState, &code);
    const bool ours = m_call && call == m_caller.CallGuid() && callState < CallState::Connected;
    if (!ours) {
        const HRESULT hr = SendChannelReply(pending.Get(), ChannelStatus::Refused);
        DropPending();
        DropCall();
        return hr;
    }
    // The data of an encrypted call is encrypted too.
    if (m_callControlEncrypted && !pending->IsEncrypted() && m_context->CanServeTls()) {
        pending->ExpectHandshake();
        const HRESULT hr = SendChannelReply(pending.Get(), ChannelStatus::StartEncryption);
        return Succeeded(hr) ? pending->StartServerEncryption() : hr;
    }
    ComPtr<Call> accepted = std::move(m_call);
    accepted->AttachIncomingData(static_cast<IConnection*>(pending.Get()));
    const HRESULT hr = SendChannelReply(pending.Get(), ChannelStatus::Accepted);
    ForgetPending();
    m_caller.Clear();
    accepted->EstablishChannel();
    return hr;
}

HRESULT Listener::OnWatchedState(ServerConnection* from, int state, int code)
{
    Q_UNUSED(code);
    if (state <= ConnectionState::Streaming || from != m_pending.Get())
        return S_FALSE;
    return DropPending();
}

template <typename Build>
HRESULT Listener::SendReply(IConnection* connection, Build build)
{
    if (!m_context || !connection)
        return E_UNEXPECTED;
    ComPtr<IPacketAllocator> pool;
    HRESULT hr = m_context->GetPacketAllocator(pool.Out());
    if (Failed(hr))
        return hr;
    return PooledPacket::Send(pool.Get(), build, [connection](IPacket* packet) { return connection->Send(packet); });
}

HRESULT Listener::SendConnectReply(int status, const EndpointDescriptor& identity)
{
    return SendReply(static_cast<IConnection*>(m_pending.Get()), [&](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteConnectReply(buffer, status, identity);
    });
}

HRESULT Listener::SendChannelReply(IConnection* connection, int status)
{
    return SendReply(connection, [status](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteChannelReply(buffer, status);
    });
}

void Listener::ForgetPending()
{
    m_handshakeTimer.stop();
    if (m_watch) {
        m_watch->Unwatch();
        m_watch.Reset();
    }
    m_pending.Reset();
    m_callerAnnounced = false;
    m_passwordAsked = false;
}

HRESULT Listener::DropPending()
{
    ComPtr<ServerConnection> pending = m_pending;
    ForgetPending();
    m_caller.Clear();
    if (!pending)
        return S_FALSE;
    pending->Close();
    return S_OK;
}

void Listener::DropCall()
{
    m_call.Reset();
    m_callControlEncrypted = false;
}

} // namespace KX
