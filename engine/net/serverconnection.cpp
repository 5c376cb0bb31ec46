#include "engine/net/serverconnection.h"

#include "engine/net/callmessages.h"
#include "engine/net/packetheader.h"

#include <QAbstractSocket>

namespace KX {

ServerConnection::ServerConnection(const QString& name) : BaseConnection(name)
{
    AddDebugSuffix(QStringLiteral("ServerConnection"));
    m_handshakeTimer.setSingleShot(true);
    QObject::connect(&m_handshakeTimer, &QTimer::timeout, &m_handshakeTimer, [this] { OnHandshakeTimeout(); });
}

ServerConnection::~ServerConnection() = default;

HRESULT ServerConnection::SetInitiator(IConnector* acceptor)
{
    m_initiator.Reset();
    if (!acceptor)
        return E_POINTER;
    m_initiator = acceptor;
    return SetState(ConnectionState::Connecting);
}

HRESULT ServerConnection::SetType(bool control)
{
    BaseConnection::SetType(control);
    if (m_state != ConnectionState::Connecting)
        return S_FALSE;
    const HRESULT hr = OpenStream();
    if (Failed(hr)) {
        Close();
        return hr;
    }
    m_handshakeTimer.start(m_handshakeTimeoutMs);
    return hr;
}

HRESULT ServerConnection::Close()
{
    m_handshakeTimer.stop();
    return BaseConnection::Close();
}

HRESULT ServerConnection::ExpectHandshake()
{
    m_rehandshake = true;
    return m_state > ConnectionState::HandshakeReceived ? SetState(ConnectionState::HandshakeReceived) : S_FALSE;
}

void ServerConnection::OnHandshakeTimeout()
{
    ComPtr<IConnection> self(this);
    Close();
    SetState(ConnectionState::Failed, int(QAbstractSocket::SocketTimeoutError));
}

HRESULT ServerConnection::OnStreamPacket(IPacket* packet)
{
    if (m_state > ConnectionState::HandshakeReceived)
        return FirePacket(packet);
    ComPtr<IConnection> self(this);
    const HRESULT hr = OnHandshakePacket(packet);
    if (Failed(hr)) {
        // The stream ends at once on a refused opening; waiting for the time-out gains nothing.
        m_handshakeTimer.stop();
        return hr;
    }
    m_handshakeTimer.stop();
    if (m_rehandshake)
        m_rehandshake = false;
    else
        SetState(ConnectionState::Streaming);
    return hr;
}

HRESULT ServerConnection::OnHandshakePacket(IPacket* packet)
{
    int type = 0;
    HRESULT hr = packet->GetType(&type);
    if (Failed(hr))
        return hr;
    if (type != PacketType::ConnectRequest && type != PacketType::ChannelRequest)
        return E_UNEXPECTED;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    if (type == PacketType::ConnectRequest) {
        ConnectRequest request;
        hr = CallMessages::ReadConnectRequest(data, length, &request);
        if (Failed(hr))
            return hr;
        SetState(ConnectionState::HandshakeReceived);
        // The first sink that refuses the caller ends the exchange; the link is not "streaming".
        return FireUntilFailure(m_serverSinks, Iid::ServerConnectionNotification,
                                &IServerConnectionNotification::OnConnectRequest, request.call, request.client,
                                request.session, request.terminalType, request.name, request.sslWanted,
                                request.password);
    }
    QUuid call;
    int channel = 0;
    hr = CallMessages::ReadChannelMessage(data, length, PacketType::ChannelRequest, &call, &channel);
    if (Failed(hr))
        return E_FAIL;
    SetState(ConnectionState::HandshakeReceived);
    return FireUntilFailure(m_serverSinks, Iid::ServerConnectionNotification,
                            &IServerConnectionNotification::OnChannelOpen, call, channel);
}

} // namespace KX
