#include "engine/net/clientconnection.h"

#include "engine/net/connector.h"

namespace KX {

ClientConnection::ClientConnection(const QString& name) : BaseConnection(name)
{
    AddDebugSuffix(QStringLiteral("ClientConnection"));
}

ClientConnection::~ClientConnection()
{
    ReleaseConnector();
}

HRESULT ClientConnection::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::ConnectorEvents)
        return AnswerInterface(static_cast<IConnectorEvents*>(this), out);
    return BaseConnection::QueryInterface(iid, out);
}

HRESULT ClientConnection::SetAddress(INetworkAddress* address)
{
    if (address == m_address.Get())
        return S_FALSE;
    m_address = address;
    return address ? S_OK : S_FALSE;
}

HRESULT ClientConnection::SetPort(quint16 port)
{
    if (port == m_port)
        return S_FALSE;
    m_port = port;
    return S_OK;
}

HRESULT ClientConnection::SetType(bool control)
{
    BaseConnection::SetType(control);
    if (m_state != ConnectionState::New)
        return S_FALSE;
    const HRESULT hr = Connect();
    if (Failed(hr))
        Close();
    return hr;
}

HRESULT ClientConnection::Connect()
{
    ReleaseConnector();
    if (!m_address)
        return E_UNEXPECTED;
    auto* connector = new Connector(QStringLiteral("Connector"));
    m_initiator = static_cast<IConnector*>(connector);
    connector->SetContext(m_context);
    connector->SetAddress(m_address.Get());
    connector->SetPort(m_port);
    connector->SetProxy(m_proxy);
    HRESULT hr = AdviseTo(connector->BaseObject(), static_cast<IConnectorEvents*>(this), Iid::ConnectorEvents,
                          &m_connectorCookie);
    if (Succeeded(hr))
        hr = connector->Start();
    if (Failed(hr))
        ReleaseConnector();
    return hr;
}

void ClientConnection::ReleaseConnector()
{
    ComPtr<IConnector> connector = std::move(m_initiator);
    if (!connector)
        return;
    UnadviseFrom(connector.Get(), Iid::ConnectorEvents, &m_connectorCookie);
    connector->Close();
}

HRESULT ClientConnection::Close()
{
    const HRESULT hr = BaseConnection::Close();
    ReleaseConnector();
    return hr;
}

HRESULT ClientConnection::OnConnectorState(int state, int code)
{
    ComPtr<IConnection> self(this);
    switch (state) {
    case ConnectorState::Resolving:
        return SetState(ConnectionState::Resolving, code);
    case ConnectorState::Resolved:
        return SetState(ConnectionState::Resolved);
    case ConnectorState::Connecting:
        return SetState(ConnectionState::Connecting);
    case ConnectorState::Connected: {
        const HRESULT hr = OpenStream();
        ReleaseConnector();
        if (Succeeded(hr))
            SetState(ConnectionState::Connected, code);
        return hr;
    }
    case ConnectorState::Failed:
        ReleaseConnector();
        return SetState(ConnectionState::Failed, code);
    default:
        if (state == ConnectorState::Disconnected || state > ConnectorState::Failed)
            ReleaseConnector();
        return S_FALSE;
    }
}

} // namespace KX
