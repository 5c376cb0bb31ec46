#include "engine/net/call.h"

#include "core/coarseclock.h"
#include "engine/net/callconnectionstatesink.h"
#include "engine/net/callmessages.h"
#include "engine/net/clientconnection.h"
#include "engine/net/networkaddress.h"
#include "engine/net/networkcontext.h"
#include "engine/net/packetheader.h"
#include "engine/net/pooledpacket.h"

#include <QAbstractSocket>

#include <cstring>

namespace KX {

namespace {
constexpr int kTimeoutCode = int(QAbstractSocket::SocketTimeoutError);
} // namespace

Call::Call(const QString& name) : EventContainer(name), m_local(QStringLiteral("EndpointDescriptor")), m_remote(QStringLiteral("EndpointDescriptor"))
{
    m_controlSink = new CallConnectionStateSink(QStringLiteral("Control Connections State Sink"), this, true);
    m_dataSink = new CallConnectionStateSink(QStringLiteral("Stream Connections State Sink"), this, false);
    CreateEventSource(Iid::NetworkCallNotification, &m_callSinks, QStringLiteral("Call.m_pNetworkCallMap"));
    CreateEventSource(Iid::NetworkModerationNotification, &m_moderationSinks,
                      QStringLiteral("Call.m_pNetworkModerationMap"));
    m_setupTimer.setSingleShot(true);
    connect(&m_setupTimer, &QTimer::timeout, this, &Call::OnSetupTimeout);
    connect(&m_silenceTimer, &QTimer::timeout, this, &Call::OnSilenceCheck);
}

Call::~Call()
{
    m_controlSink->Detach();
    m_dataSink->Detach();
    CloseConnections();
    ReleaseConnections();
    ReleaseModeration();
    ReleasePending();
    RemoveEventSource(Iid::NetworkCallNotification, &m_callSinks);
    RemoveEventSource(Iid::NetworkModerationNotification, &m_moderationSinks);
}

HRESULT Call::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::NetworkCall)
        return AnswerInterface(static_cast<INetworkCall*>(this), out);
    if (iid == Iid::NetworkCallInternal)
        return AnswerInterface(static_cast<INetworkCallInternal*>(this), out);
    if (iid == Iid::NetworkModeration)
        return AnswerInterface(static_cast<INetworkModeration*>(this), out);
    if (iid == Iid::NetworkCallDelivery)
        return AnswerInterface(static_cast<INetworkCallDelivery*>(this), out);
    if (iid == Iid::NetworkCallStatistics)
        return AnswerInterface(static_cast<INetworkCallStatistics*>(this), out);
    return ContainerQueryInterface(iid, out);
}

// ---- set-up ----

HRESULT Call::SetNetworkContext(NetworkContext* context)
{
    if (!context)
        return E_FAIL;
    m_context = context;
    m_pool.Reset();
    return context->GetPacketAllocator(m_pool.Out());
}

HRESULT Call::SetAddress(const QString& address)
{
    if (address == m_address)
        return S_FALSE;
    m_address = address;
    return S_OK;
}

HRESULT Call::SetPassword(const QString& password)
{
    if (password == m_password)
        return S_FALSE;
    m_password = password;
    return S_OK;
}

HRESULT Call::SetPort(quint16 port)
{
    if (port == m_port)
        return S_FALSE;
    m_port = port;
    return S_OK;
}

HRESULT Call::SetLocalDescriptor(const EndpointDescriptor& descriptor)
{
    m_local.Copy(descriptor);
    if (m_local.CallGuid().isNull())
        m_local.SetCallGuid(QUuid::createUuid());
    PacketHeader::PutGuid(m_stamp, m_local.CallGuid());
    return S_OK;
}

HRESULT Call::SetRemoteDescriptor(const EndpointDescriptor& descriptor)
{
    return m_remote.Copy(descriptor);
}

HRESULT Call::AttachIncomingControl(IConnection* connection)
{
    m_controlSink->Detach();
    m_control = connection;
    PublishLinks();
    m_controlStatistics.Reset();
    if (!connection)
        return E_POINTER;
    HRESULT hr = m_control.QueryTo(Iid::NetworkStreamStatistics, &m_controlStatistics);
    if (Succeeded(hr))
        hr = m_controlSink->Attach(connection);
    m_incoming = true;
    m_controlEncrypted = connection->IsEncrypted();
    m_setupTimer.start(m_setupTimeoutMs);
    return hr;
}

HRESULT Call::AttachIncomingData(IConnection* connection)
{
    m_dataSink->Detach();
    m_data = connection;
    PublishLinks();
    m_dataStatistics.Reset();
    if (!connection)
        return E_POINTER;
    HRESULT hr = m_data.QueryTo(Iid::NetworkStreamStatistics, &m_dataStatistics);
    if (Succeeded(hr))
        hr = m_dataSink->Attach(connection);
    m_dataEncrypted = connection->IsEncrypted();
    return hr;
}

// ---- INetworkCall ----

HRESULT Call::GetName(QString* out)
{
    if (!m_remote.Name().isEmpty()) {
        *out = m_remote.Name();
        return S_OK;
    }
    if (m_networkAddress)
        return m_networkAddress->GetName(out);
    out->clear();
    return S_OK;
}

HRESULT Call::GetNetworkAddress(INetworkAddress** out)
{
    *out = nullptr;
    if (!m_networkAddress)
        return E_FAIL;
    *out = m_networkAddress.Get();
    (*out)->AddRef();
    return S_OK;
}

HRESULT Call::GetState(int* state, int* code)
{
    CAutoLock lock(this);
    *state = m_state;
    *code = m_code;
    return S_OK;
}

HRESULT Call::GetId(QUuid* out)
{
    *out = m_local.CallGuid();
    return S_OK;
}

HRESULT Call::IsPeerType2(bool* out)
{
    *out = m_remote.ClientType() == 2;
    return S_OK;
}

HRESULT Call::Connect()
{
    if (m_state != CallState::Idle)
        return S_OK;
    if (!m_networkAddress)
        m_networkAddress = static_cast<INetworkAddress*>(new NetworkAddress(QStringLiteral("NetworkAddress")));
    m_networkAddress->SetName(m_address);
    m_controlSink->Detach();
    m_dataSink->Detach();
    ReleaseConnections();
    m_controlEncrypted = m_dataEncrypted = false;
    m_controlTlsStarted = m_dataTlsStarted = m_passwordSent = false;

    ComPtr<ClientConnection> links[2];
    for (auto& link : links) {
        link = new ClientConnection(QStringLiteral("ClientConnection"));
        link->SetContext(m_context);
        link->SetAddress(m_networkAddress.Get());
        link->SetPort(m_port);
        link->SetProxy(m_proxy);
    }
    m_control = static_cast<IConnection*>(links[0].Get());
    m_data = static_cast<IConnection*>(links[1].Get());
    PublishLinks();
    HRESULT hr = m_control.QueryTo(Iid::NetworkStreamStatistics, &m_controlStatistics);
    if (Succeeded(hr))
        hr = m_data.QueryTo(Iid::NetworkStreamStatistics, &m_dataStatistics);
    if (Succeeded(hr))
        hr = m_controlSink->Attach(m_control.Get());
    if (Succeeded(hr))
        hr = m_dataSink->Attach(m_data.Get());
    if (Failed(hr))
        return hr;
    m_outgoing = true;
    m_setupTimer.start(m_setupTimeoutMs);
    ComPtr<IConnection> control = m_control;
    return control->SetType(true);
}

HRESULT Call::HangUp()
{
    ComPtr<Call> self(this);
    CAutoLock lock(this);
    SetState(CallState::Disconnected);
    CloseConnections();
    m_controlSink->Detach();
    m_dataSink->Detach();
    {
        ComPtr<IConnection> control = std::move(m_control);
        ComPtr<IConnection> data = std::move(m_data);
    }
    PublishLinks();
    m_networkAddress.Reset();
    ReleaseModeration();
    ReleasePending();
    m_outgoing = false;
    m_controlEncrypted = m_dataEncrypted = false;
    m_setupTimer.stop();
    m_silenceTimer.stop();
    return S_OK;
}

// ---- sending ----

template <typename Build>
HRESULT Call::SendBuilt(std::uint16_t channel, Build build)
{
    return PooledPacket::Send(m_pool.Get(), build, [this, channel](IPacket* packet) { return Send(channel, packet); });
}

HRESULT Call::Send(std::uint16_t channel, IPacket* packet)
{
    return Deliver(channel, packet, true);
}

HRESULT Call::Forward(std::uint16_t channel, IPacket* packet)
{
    return Deliver(channel, packet, false);
}

HRESULT Call::Deliver(std::uint16_t channel, IPacket* packet, bool stamp)
{
    // Sent without the call's lock, as the connection sends: what a TLS flush reads goes up to the
    // call and above on this thread.
    if (channel > 1)
        return E_UNEXPECTED;
    const SendTarget<IConnection>::Use link(channel == 0 ? &m_controlTarget : &m_dataTarget);
    IConnection* const connection = link.Get();
    if (!connection)
        return E_UNEXPECTED;
    if (!packet)
        return E_POINTER;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    const HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    if (length < std::uint32_t(PacketHeader::kSize))
        return E_INVALIDARG;
    if (stamp)
        std::memcpy(data + PacketHeader::kGuidOffset, m_stamp, sizeof m_stamp);
    return connection->Send(packet);
}

HRESULT Call::SendKeepAlive()
{
    return SendBuilt(1, [](std::uint8_t* buffer, std::uint32_t) { CallMessages::WriteKeepAlive(buffer); });
}

HRESULT Call::GetSilence(qint64* ms)
{
    if (!ms)
        return E_POINTER;
    *ms = 0;
    if (!Stands() || m_lastHeardMs < 0)
        return S_FALSE;
    *ms = std::max<qint64>(0, CoarseMonotonicMs() - m_lastHeardMs);
    return S_OK;
}

HRESULT Call::SendConnectRequest(bool withPassword)
{
    return SendBuilt(0, [this, withPassword](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteConnectRequest(buffer, m_local.CallGuid(), m_local, m_sslWanted,
                                          withPassword ? &m_password : nullptr);
    });
}

HRESULT Call::SendChannelRequest()
{
    return SendBuilt(CallMessages::kDataChannel, [](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteChannelRequest(buffer, CallMessages::kDataChannel);
    });
}

// ---- statistics ----

HRESULT Call::GetControlQueue(int* count, int* bytes)
{
    *count = *bytes = 0;
    CAutoLock lock(this);
    if (!m_controlStatistics)
        return E_UNEXPECTED;
    m_controlStatistics->GetQueuedPackets(count);
    return m_controlStatistics->GetPendingBytes(bytes);
}

HRESULT Call::GetDataQueue(int* count, int* bytes)
{
    *count = *bytes = 0;
    CAutoLock lock(this);
    if (!m_dataStatistics)
        return E_UNEXPECTED;
    m_dataStatistics->GetQueuedPackets(count);
    return m_dataStatistics->GetPendingBytes(bytes);
}

// ---- state ----

bool Call::Stands() const
{
    return m_state == CallState::Connected || m_state == CallState::ConnectedEncrypted;
}

HRESULT Call::SetState(int state, int code)
{
    {
        CAutoLock lock(this);
        if (state == m_state)
            return S_FALSE;
        m_state = state;
        m_code = code;
    }
    ComPtr<Call> self(this);
    const HRESULT hr = Fire(m_callSinks, Iid::NetworkCallNotification, &INetworkCallNotification::OnCallState, state,
                            code);
    // A call that failed or ended keeps no link open; nothing it could still receive counts.
    // Its links stop holding it too: the sinks' hold on the call is a cycle through the links,
    // and a host that lets an ended call go without hanging up must free it.
    if (state == CallState::Disconnected || state >= CallState::Rejected) {
        m_setupTimer.stop();
        m_silenceTimer.stop();
        CloseConnections();
        m_controlSink->Detach();
        m_dataSink->Detach();
    }
    return hr;
}

void Call::CloseConnections()
{
    ComPtr<IConnection> control = m_control;
    ComPtr<IConnection> data = m_data;
    if (control)
        control->Close();
    if (data)
        data->Close();
}

void Call::ReleaseConnections()
{
    m_control.Reset();
    m_data.Reset();
    m_controlStatistics.Reset();
    m_dataStatistics.Reset();
    PublishLinks();
}

void Call::PublishLinks()
{
    m_controlTarget.Set(m_control.Get());
    m_dataTarget.Set(m_data.Get());
}

void Call::OnSetupTimeout()
{
    if (!Stands() && m_state != CallState::Disconnected && m_state < CallState::Rejected)
        SetState(CallState::Failed, kTimeoutCode);
}

void Call::OnSilenceCheck()
{
    const qint64 now = CoarseMonotonicMs();
    const bool late = m_lastCheckMs >= 0 && now - m_lastCheckMs > 2 * qint64(m_silenceTimer.interval());
    m_lastCheckMs = now;
    // A check that comes far later than it was due was held up at this end (its process stopped,
    // starved or swapped out): what the peer sent meanwhile still waits unread, and is read before
    // the next check. Put off once only, so an end held up again and again still gives up.
    if (late && !m_checkPutOff) {
        m_checkPutOff = true;
        return;
    }
    m_checkPutOff = false;
    if (Stands() && m_lastHeardMs >= 0 && now - m_lastHeardMs > m_silenceLimitMs)
        SetState(CallState::Failed, kTimeoutCode);
}

HRESULT Call::OnLinkLost(int connectionState, int code)
{
    switch (connectionState) {
    case ConnectionState::Disconnected:
        return SetState(CallState::Disconnected, code);
    case ConnectionState::Failed:
        return SetState(CallState::Failed, code);
    case ConnectionState::NoEncryption:
        return SetState(CallState::TlsUnavailable, code);
    default:
        return S_OK;
    }
}

HRESULT Call::OnControlState(int state, int code)
{
    switch (state) {
    case ConnectionState::Resolving:
    case ConnectionState::Resolved:
    case ConnectionState::Connecting:
        return SetState(state);
    case ConnectionState::Connected:
        SetState(CallState::Handshaking);
        return m_incoming ? S_OK : SendConnectRequest(false);
    case ConnectionState::Encrypted:
        m_controlEncrypted = true;
        return m_incoming ? S_OK : SendConnectRequest(false);
    default:
        return OnLinkLost(state, code);
    }
}

HRESULT Call::OnDataState(int state, int code)
{
    switch (state) {
    case ConnectionState::Connected:
        SetState(CallState::OpeningChannel);
        return m_incoming ? S_OK : SendChannelRequest();
    case ConnectionState::Encrypted:
        m_dataEncrypted = true;
        return m_incoming ? S_OK : SendChannelRequest();
    case ConnectionState::Disconnected:
    case ConnectionState::Failed:
    case ConnectionState::NoEncryption:
        return OnLinkLost(state, code);
    default:
        return S_FALSE;
    }
}

// ---- receiving ----

HRESULT Call::HandleConnectReply(IPacket* packet)
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    int status = 0;
    hr = CallMessages::ReadConnectReplyStatus(data, length, &status);
    if (Failed(hr))
        return hr;
    // With TLS wanted nothing goes on, and no password goes out, over a plain link.
    const bool plainButWanted = m_sslWanted && !m_controlEncrypted;
    switch (status) {
    case ReplyStatus::Accepted: {
        if (plainButWanted)
            return SetState(CallState::TlsUnavailable);
        EndpointDescriptor remote;
        if (Failed(CallMessages::ReadConnectReplyDescriptor(data, length, &remote)))
            return SetState(CallState::Failed);
        m_remote.Copy(remote);
        SetState(CallState::Accepted);
        ComPtr<IConnection> control = m_control;
        ComPtr<IConnection> dataLink = m_data;
        if (control)
            control->SetReadSuspended(true);
        return dataLink ? dataLink->SetType(false) : E_UNEXPECTED;
    }
    case ReplyStatus::PasswordRequired:
        if (m_password.isEmpty())
            return SetState(CallState::PasswordRequired);
        // A second demand after the password went out means the peer did not take it.
        if (m_passwordSent)
            return SetState(CallState::WrongPassword);
        if (plainButWanted)
            return SetState(CallState::TlsUnavailable);
        m_passwordSent = true;
        return SendConnectRequest(true);
    case ReplyStatus::StartEncryption: {
        if (m_controlTlsStarted || m_controlEncrypted)
            return SetState(CallState::Failed);
        m_controlTlsStarted = true;
        ComPtr<IConnection> control = m_control;
        return control ? control->StartEncryption(0) : E_UNEXPECTED;
    }
    default:
        return SetState(CallMessages::CallStateForStatus(status));
    }
}

HRESULT Call::HandleChannelReply(IPacket* packet)
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    int status = 0;
    hr = CallMessages::ReadChannelMessage(data, length, PacketType::ChannelReply, nullptr, &status);
    if (Failed(hr))
        return hr;
    switch (status) {
    case ChannelStatus::Accepted:
        if (m_sslWanted && !m_dataEncrypted)
            return SetState(CallState::TlsUnavailable);
        return EstablishChannel();
    case ChannelStatus::StartEncryption: {
        if (m_dataTlsStarted || m_dataEncrypted)
            return SetState(CallState::Failed);
        m_dataTlsStarted = true;
        ComPtr<IConnection> dataLink = m_data;
        return dataLink ? dataLink->StartEncryption(0) : E_UNEXPECTED;
    }
    default:
        return SetState(CallState::Failed);
    }
}

HRESULT Call::EstablishChannel()
{
    HRESULT hr = CreateModeration();
    if (Failed(hr))
        return hr;
    if (ComPtr<IConnection> control = m_control)
        control->SetReadSuspended(false);
    m_setupTimer.stop();
    m_lastHeardMs = CoarseMonotonicMs();
    m_lastCheckMs = m_lastHeardMs;
    m_checkPutOff = false;
    m_silenceTimer.start(std::max(1, m_silenceLimitMs / kSilentKeepAlivePeriods));
    // Encrypted means both links: chat, moderation and screen data must not travel in the clear
    // while the user is told otherwise.
    hr = SetState(m_controlEncrypted && m_dataEncrypted ? CallState::ConnectedEncrypted : CallState::Connected);
    // What came early is handed on now, not only when something else arrives.
    DeliverPending();
    return hr;
}

HRESULT Call::QueuePending(std::deque<IPacket*>* pending, IPacket* packet)
{
    if (int(pending->size()) >= kMaxPendingPackets)
        return SetState(CallState::Failed);
    packet->AddRef();
    pending->push_back(packet);
    return S_FALSE;
}

void Call::DeliverPending()
{
    while (Stands() && !m_pendingControl.empty()) {
        ComPtr<IPacket> packet = ComPtr<IPacket>::Adopt(m_pendingControl.front());
        m_pendingControl.pop_front();
        if (DispatchControl(packet.Get()) == S_FALSE)
            FirePacket(0, packet.Get());
    }
    while (Stands() && !m_pendingData.empty()) {
        ComPtr<IPacket> packet = ComPtr<IPacket>::Adopt(m_pendingData.front());
        m_pendingData.pop_front();
        FirePacket(1, packet.Get());
    }
}

void Call::ReleasePending()
{
    for (IPacket* packet : m_pendingControl)
        packet->Release();
    for (IPacket* packet : m_pendingData)
        packet->Release();
    m_pendingControl.clear();
    m_pendingData.clear();
}

HRESULT Call::FirePacket(std::uint16_t channel, IPacket* packet)
{
    // Every caller holds this call: the packet handlers hold themselves.
    return FireHeld(m_callSinks, Iid::NetworkCallNotification, &INetworkCallNotification::OnPacket, channel, packet);
}

// A wrong or short reply during set-up ends the call at once instead of at the set-up time-out.
void Call::EndSetupOnFailure(HRESULT hr, int waitingIn)
{
    if (Failed(hr) && m_state == waitingIn)
        SetState(CallState::Failed);
}

// While set-up waits for a reply, any other packet is a protocol error.
HRESULT Call::ExpectType(IPacket* packet, int expected)
{
    int type = 0;
    const HRESULT hr = packet->GetType(&type);
    if (Failed(hr))
        return hr;
    return type == expected ? S_OK : E_UNEXPECTED;
}

HRESULT Call::OnControlPacket(IPacket* packet)
{
    ComPtr<Call> self(this);
    m_lastHeardMs = CoarseMonotonicMs();
    if (m_state == CallState::Handshaking && !m_incoming) {
        HRESULT hr = ExpectType(packet, PacketType::ConnectReply);
        if (Succeeded(hr))
            hr = HandleConnectReply(packet);
        EndSetupOnFailure(hr, CallState::Handshaking);
        return hr;
    }
    if (Stands()) {
        DeliverPending();
        const HRESULT hr = DispatchControl(packet);
        if (hr != S_FALSE)
            return hr;
        FirePacket(0, packet);
        return S_OK;
    }
    return QueuePending(&m_pendingControl, packet);
}

HRESULT Call::OnDataPacket(IPacket* packet)
{
    // Held for the whole read pass when one runs, not packet by packet.
    ComPtr<Call> self;
    if (FiringScope* scope = FiringScope::Current()) {
        scope->Hold(BaseObject());
        m_lastHeardMs = scope->NowMs();
    } else {
        self = this;
        m_lastHeardMs = CoarseMonotonicMs();
    }
    if (m_state == CallState::OpeningChannel && !m_incoming) {
        HRESULT hr = ExpectType(packet, PacketType::ChannelReply);
        if (Succeeded(hr))
            hr = HandleChannelReply(packet);
        EndSetupOnFailure(hr, CallState::OpeningChannel);
        return hr;
    }
    if (Stands()) {
        // Packets held back while the call was being set up go first; mostly there are none.
        if (!m_pendingControl.empty() || !m_pendingData.empty())
            DeliverPending();
        FirePacket(1, packet);
        return S_OK;
    }
    return QueuePending(&m_pendingData, packet);
}

HRESULT Call::DispatchControl(IPacket* packet)
{
    if (!packet || !m_moderation)
        return E_UNEXPECTED;
    int type = 0;
    HRESULT hr = packet->GetType(&type);
    if (Failed(hr))
        return hr;
    if (m_relayEnd)
        return S_FALSE;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    switch (type) {
    case PacketType::RateControl: {
        std::uint32_t value = 0;
        if (Failed(packet->GetData(&data, &length)) || Failed(CallMessages::ReadRateControl(data, length, &value)))
            return E_FAIL;
        ComPtr<Call> self(this);
        Fire(m_moderationSinks, Iid::NetworkModerationNotification, &INetworkModerationNotification::OnRateControl,
             value);
        return S_OK;
    }
    case PacketType::ParticipantEnter: {
        QUuid call;
        QUuid client;
        int terminalType = 0;
        QString name;
        if (Failed(packet->GetData(&data, &length))
            || Failed(CallMessages::ReadParticipantEnter(data, length, &call, &client, &terminalType, &name)))
            return E_FAIL;
        FireParticipantEnter(call, client, terminalType, name);
        return S_OK;
    }
    case PacketType::ParticipantLeave: {
        QUuid call;
        packet->GetGuid(&call);
        ComPtr<Call> self(this);
        Fire(m_moderationSinks, Iid::NetworkModerationNotification,
             &INetworkModerationNotification::OnParticipantLeave, call);
        return S_OK;
    }
    default:
        return DispatchModeration(type, packet);
    }
}

// ---- moderation notifications ----

HRESULT Call::FireMediaRequested(const QUuid& call, std::uint32_t medium, bool requested)
{
    ComPtr<Call> self(this);
    return Fire(m_moderationSinks, Iid::NetworkModerationNotification, &INetworkModerationNotification::OnMediaRequested,
                call, medium, requested);
}

HRESULT Call::FireMediaGranted(const QUuid& call, std::uint32_t medium, bool granted)
{
    ComPtr<Call> self(this);
    return Fire(m_moderationSinks, Iid::NetworkModerationNotification, &INetworkModerationNotification::OnMediaGranted,
                call, medium, granted);
}

HRESULT Call::FireParticipantEnter(const QUuid& call, const QUuid& client, int type, const QString& name)
{
    ComPtr<Call> self(this);
    return Fire(m_moderationSinks, Iid::NetworkModerationNotification,
                &INetworkModerationNotification::OnParticipantEnter, call, client, std::uint16_t(type), name);
}

} // namespace KX
