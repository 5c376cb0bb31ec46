#include "engine/net/listener.h"

#include "engine/net/acceptor.h"
#include "engine/net/call.h"
#include "engine/net/callmessages.h"
#include "engine/net/listenerconnectionwatch.h"
#include "engine/net/networkcontext.h"
#include "engine/net/pooledpacket.h"
#include "engine/net/serverconnection.h"

#include <algorithm>

namespace KX {

namespace {
enum Phase {
    Opening,   // connected; no request the host may be asked about yet
    Waiting,   // a checked request, queued for the host
    Announced, // the host has been asked
    Accepted,  // the control link of an accepted call whose data channel has not opened
};
} // namespace

struct Listener::Link {
    ComPtr<ServerConnection> connection;
    QHostAddress peer;
    ComPtr<ListenerConnectionWatch> watch;
    QTimer* deadline = nullptr; // owned; deleted later, as it may be the one firing
    int phase = Opening;
    ConnectRequest request;
    bool passwordAsked = false;
    ComPtr<Call> call;
    bool controlEncrypted = false;
};

Listener::Listener(const QString& name) : EventContainer(name)
{
    CreateEventSource(Iid::ListenerEvents, &m_sinks, QStringLiteral("Listener.m_pListenerMap"));
}

Listener::~Listener()
{
    StopListening();
    DropAll();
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
    return DropAll();
}

int Listener::Undecided() const
{
    int n = 0;
    for (const auto& link : m_links)
        n += link->phase != Accepted ? 1 : 0;
    return n;
}

int Listener::UndecidedFrom(const QHostAddress& peer) const
{
    int n = 0;
    for (const auto& link : m_links)
        n += link->phase != Accepted && link->peer.isEqual(peer) ? 1 : 0;
    return n;
}

bool Listener::MakeRoomFor(const QHostAddress& peer)
{
    const Link* greediest = nullptr;
    int most = 0;
    for (const auto& link : m_links) {
        if (link->phase == Accepted)
            continue;
        const int held = UndecidedFrom(link->peer);
        if (held > most) {
            most = held;
            greediest = link.get();
        }
    }
    if (!greediest || most <= kAddressShare || greediest->peer.isEqual(peer))
        return false;
    // The host is not asked about a link it never heard of; the one it is being asked about stays.
    const QHostAddress crowd = greediest->peer;
    for (const auto& link : m_links) {
        if ((link->phase == Opening || link->phase == Waiting) && link->peer.isEqual(crowd)) {
            DropLink(link.get(), true);
            return true;
        }
    }
    return false;
}

HRESULT Listener::OnConnectorState(int state, int code)
{
    Q_UNUSED(code);
    if (state != ConnectorState::Connected || !m_acceptor)
        return S_FALSE;
    const QHostAddress peer = m_acceptor->PendingPeer();
    if (Undecided() >= kMaxOpenings && !MakeRoomFor(peer)) {
        m_acceptor->Reject();
        return E_FAIL;
    }
    ComPtr<ServerConnection> connection(new ServerConnection(QStringLiteral("ServerConnection")));
    connection->SetContext(m_context);
    connection->SetHandshakeTimeout(m_handshakeTimeoutMs);
    auto owned = std::make_unique<Link>();
    Link* link = owned.get();
    link->connection = connection;
    link->peer = peer;
    link->watch = new ListenerConnectionWatch(this, connection.Get());
    link->deadline = new QTimer(this);
    link->deadline->setSingleShot(true);
    connect(link->deadline, &QTimer::timeout, this, [this, connection] {
        if (Link* late = Find(connection.Get()))
            DropLink(late, true);
    });
    m_links.push_back(std::move(owned));
    HRESULT hr = link->watch->Watch();
    if (Succeeded(hr))
        hr = connection->SetInitiator(static_cast<IConnector*>(m_acceptor.Get()));
    if (Succeeded(hr))
        hr = connection->SetType(true);
    if (Failed(hr)) {
        if (m_acceptor)
            m_acceptor->Reject();
        if (Link* failed = Find(connection.Get()))
            DropLink(failed, true);
        return hr;
    }
    if (Link* opened = Find(connection.Get()))
        opened->deadline->start(m_handshakeTimeoutMs);
    return S_OK;
}

Listener::Link* Listener::Find(ServerConnection* connection) const
{
    for (const auto& link : m_links)
        if (link->connection.Get() == connection)
            return link.get();
    return nullptr;
}

Listener::Link* Listener::FindPhase(int phase) const
{
    for (const auto& link : m_links)
        if (link->phase == phase)
            return link.get();
    return nullptr;
}

Listener::Link* Listener::FindAcceptedCall(const QUuid& call) const
{
    for (const auto& link : m_links) {
        if (link->phase != Accepted || !link->call || link->request.call != call)
            continue;
        int state = 0;
        int code = 0;
        link->call->GetState(&state, &code);
        if (state < CallState::Connected)
            return link.get();
    }
    return nullptr;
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
    Link* link = Find(from);
    if (!link || link->phase != Opening)
        return S_FALSE;
    ComPtr<ServerConnection> connection = link->connection;
    IConnection* asConnection = static_cast<IConnection*>(connection.Get());
    const EndpointDescriptor nobody;
    if (request.sslWanted && !connection->IsEncrypted() && m_context && m_context->CanServeTls()) {
        connection->ExpectHandshake();
        const HRESULT hr = SendConnectReply(asConnection, ReplyStatus::StartEncryption, nobody);
        return Succeeded(hr) ? connection->StartServerEncryption() : hr;
    }
    if (!m_password.isEmpty()) {
        if (request.password.isEmpty() && !link->passwordAsked) {
            link->passwordAsked = true;
            connection->ExpectHandshake();
            return SendConnectReply(asConnection, ReplyStatus::PasswordRequired, nobody);
        }
        if (!PasswordMatches(request.password)) {
            const HRESULT hr = SendConnectReply(asConnection, ReplyStatus::InvalidPassword, nobody);
            DropLink(link, true);
            return hr;
        }
    }
    link->request = request;
    link->phase = Waiting;
    link->deadline->stop();
    AnnounceNext();
    return S_OK;
}

void Listener::AnnounceNext()
{
    if (FindPhase(Announced))
        return;
    Link* next = FindPhase(Waiting);
    if (!next)
        return;
    next->phase = Announced;
    const QUuid call = next->request.call;
    const QString name = next->request.name;
    ComPtr<Listener> self(this);
    // The host may decide inside this call; nothing of `next` is used after it.
    Fire(m_sinks, Iid::ListenerEvents, &IListenerEvents::OnIncomingCall, call, name);
}

void Listener::AnnounceLater()
{
    // After a decision the next caller is put to the host from the event loop, not from inside
    // the host's own call.
    if (m_announceQueued)
        return;
    m_announceQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announceQueued = false;
            AnnounceNext();
        },
        Qt::QueuedConnection);
}

HRESULT Listener::AcceptIncomingCall(INetworkCall** out)
{
    *out = nullptr;
    Link* link = FindPhase(Announced);
    if (!link || !m_context)
        return E_UNEXPECTED;
    ComPtr<ServerConnection> connection = link->connection;
    EndpointDescriptor caller;
    caller.SetCallGuid(link->request.call);
    caller.SetClientGuid(link->request.client);
    caller.SetSessionGuid(link->request.session);
    caller.SetClientType(link->request.terminalType);
    caller.SetName(link->request.name);

    ComPtr<Call> call(new Call(QStringLiteral("Call")));
    call->SetNetworkContext(m_context);
    call->AttachIncomingControl(static_cast<IConnection*>(connection.Get()));
    call->SetRemoteDescriptor(caller);
    call->SetProxy(m_proxy);

    EndpointDescriptor* own = m_context->GetEndpointDescriptor();
    own->SetSessionGuid(caller.SessionGuid());
    // A type 2 end joins the caller's call under the caller's id, so both ends share it.
    if (own->ClientType() == 2)
        own->SetCallGuid(caller.CallGuid());
    call->SetLocalDescriptor(*own);

    // Held, and its control link still watched, until the data channel opens: a call whose link
    // closes first is let go at once.
    link->phase = Accepted;
    link->call = call;
    link->controlEncrypted = connection->IsEncrypted();
    const HRESULT hr = SendConnectReply(static_cast<IConnection*>(connection.Get()), ReplyStatus::Accepted,
                                        call->LocalDescriptor());
    *out = static_cast<INetworkCall*>(call.Get());
    (*out)->AddRef();
    AnnounceLater();
    return hr;
}

HRESULT Listener::GetAnnouncedRequest(ConnectRequest* out) const
{
    const Link* link = FindPhase(Announced);
    if (!link || !out)
        return E_UNEXPECTED;
    *out = link->request;
    out->password.clear();
    return S_OK;
}

HRESULT Listener::RefuseIncomingCall()
{
    return RefuseWithStatus(ReplyStatus::Rejected);
}

HRESULT Listener::RefuseWithStatus(int status)
{
    Link* link = FindPhase(Announced);
    if (!link)
        return E_UNEXPECTED;
    const HRESULT hr = SendConnectReply(static_cast<IConnection*>(link->connection.Get()), status, EndpointDescriptor());
    DropLink(link, true);
    AnnounceLater();
    return hr;
}

HRESULT Listener::OnWatchedChannel(ServerConnection* from, const QUuid& call, int channel)
{
    Q_UNUSED(channel);
    Link* link = Find(from);
    if (!link || link->phase != Opening)
        return S_FALSE;
    ComPtr<ServerConnection> connection = link->connection;
    IConnection* asConnection = static_cast<IConnection*>(connection.Get());
    Link* owner = FindAcceptedCall(call);
    if (!owner) {
        const HRESULT hr = SendChannelReply(asConnection, ChannelStatus::Refused);
        DropLink(link, true);
        return hr;
    }
    // The data of an encrypted call is encrypted too.
    if (owner->controlEncrypted && !connection->IsEncrypted() && m_context->CanServeTls()) {
        connection->ExpectHandshake();
        const HRESULT hr = SendChannelReply(asConnection, ChannelStatus::StartEncryption);
        return Succeeded(hr) ? connection->StartServerEncryption() : hr;
    }
    ComPtr<Call> accepted = owner->call;
    accepted->AttachIncomingData(asConnection);
    const HRESULT hr = SendChannelReply(asConnection, ChannelStatus::Accepted);
    // Both links belong to the call now.
    DropLink(owner, false);
    if (Link* data = Find(connection.Get()))
        DropLink(data, false);
    accepted->EstablishChannel();
    return hr;
}

HRESULT Listener::OnWatchedState(ServerConnection* from, int state, int code)
{
    Q_UNUSED(code);
    if (state <= ConnectionState::Streaming)
        return S_FALSE;
    Link* link = Find(from);
    if (!link)
        return S_FALSE;
    const bool wasAnnounced = link->phase == Announced;
    DropLink(link, true);
    if (wasAnnounced)
        AnnounceLater();
    return S_OK;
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

HRESULT Listener::SendConnectReply(IConnection* connection, int status, const EndpointDescriptor& identity)
{
    return SendReply(connection, [&](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteConnectReply(buffer, status, identity);
    });
}

HRESULT Listener::SendChannelReply(IConnection* connection, int status)
{
    return SendReply(connection, [status](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteChannelReply(buffer, status);
    });
}

void Listener::DropLink(Link* link, bool close)
{
    auto it = std::find_if(m_links.begin(), m_links.end(), [link](const auto& held) { return held.get() == link; });
    if (it == m_links.end())
        return;
    std::unique_ptr<Link> owned = std::move(*it);
    m_links.erase(it);
    owned->deadline->stop();
    owned->deadline->deleteLater();
    if (owned->watch)
        owned->watch->Unwatch();
    // An accepted call's link belongs to the call, which closes it itself.
    if (close && owned->phase != Accepted)
        owned->connection->Close();
}

HRESULT Listener::DropAll()
{
    if (m_links.empty())
        return S_FALSE;
    while (!m_links.empty())
        DropLink(m_links.back().get(), true);
    return S_OK;
}

} // namespace KX
