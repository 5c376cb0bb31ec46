/*
 * Holds one socket and the state around it, tells listeners of each state change, and gives the
 * socket away to a Streamer on request. Derived classes fill m_socket and drive SetState;
 * CreateStream works only once they have reached Connected.
 */
#include "engine/net/connectioninitiator.h"

#include "engine/net/streamer.h"

namespace KX {

ConnectionInitiator::ConnectionInitiator(const QString& name) : EventContainer(name)
{
    CreateEventSource(Iid::ConnectorEvents, &m_sinks, QStringLiteral("ConnectionInitiator.m_pNetworkInitiatorMap"));
}

ConnectionInitiator::~ConnectionInitiator()
{
    m_destroying = true;
    delete std::exchange(m_socket, nullptr);
    RemoveEventSource(Iid::ConnectorEvents, &m_sinks);
}

HRESULT ConnectionInitiator::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::Connector)
        return AnswerInterface(static_cast<IConnector*>(this), out);
    return ContainerQueryInterface(iid, out);
}

HRESULT ConnectionInitiator::SetContext(NetworkContext* context)
{
    // The context is a plain pointer that is not owned here; null leaves the earlier one in place.
    if (!context || context == m_context)
        return S_FALSE;
    m_context = context;
    return S_OK;
}

HRESULT ConnectionInitiator::GetState(int* state, int* code)
{
    *state = m_state;
    *code = m_code;
    return S_OK;
}

HRESULT ConnectionInitiator::SetState(int state, int code)
{
    // Only the state is compared, so a repeated Failed keeps the first code and raises no event.
    if (state == m_state)
        return S_FALSE;
    m_state = state;
    m_code = code;
    // A listener may drop the last outside reference during the event; this one keeps the object
    // alive until Fire returns.
    ComPtr<IConnector> self(this);
    return Fire(m_sinks, Iid::ConnectorEvents, &IConnectorEvents::OnConnectorState, state, code);
}

HRESULT ConnectionInitiator::Stop()
{
    HRESULT hr = S_FALSE;
    if (QSslSocket* socket = std::exchange(m_socket, nullptr)) {
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        delete socket;
        hr = S_OK;
    }
    if (!m_destroying)
        SetState(ConnectorState::Stopped);
    return hr;
}

HRESULT ConnectionInitiator::CreateStream(INetworkStream** out, bool control)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // The socket can be given away once: a second call still finds Connected but no socket, and
    // fails.
    if (m_state != ConnectorState::Connected || !m_socket)
        return E_UNEXPECTED;
    auto* streamer = new Streamer(QStringLiteral("Streamer"));
    streamer->AddRef();
    streamer->SetContext(m_context);
    QSslSocket* socket = std::exchange(m_socket, nullptr);
    // From here the socket's signals concern the stream alone, so they are cut before SetSocket.
    disconnect(socket, nullptr, this, nullptr);
    streamer->SetSocket(socket, control);
    *out = streamer;
    OnStreamCreated();
    return S_OK;
}

} // namespace KX
