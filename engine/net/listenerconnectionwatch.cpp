#include "engine/net/listenerconnectionwatch.h"

#include "engine/net/callmessages.h"
#include "engine/net/listener.h"
#include "engine/net/serverconnection.h"

namespace KX {

ListenerConnectionWatch::ListenerConnectionWatch(Listener* listener, ServerConnection* connection)
    : RefCountObject(QStringLiteral("ListenerConnectionWatch")), m_listener(listener), m_connection(connection)
{
}

ListenerConnectionWatch::~ListenerConnectionWatch()
{
    Unwatch();
}

HRESULT ListenerConnectionWatch::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::ConnectionEvents)
        return AnswerInterface(static_cast<IConnectionEvents*>(this), out);
    if (iid == Iid::ServerConnectionNotification)
        return AnswerInterface(static_cast<IServerConnectionNotification*>(this), out);
    return BaseQueryInterface(iid, out);
}

HRESULT ListenerConnectionWatch::Watch()
{
    IBaseObject* target = m_connection->BaseObject();
    HRESULT hr = AdviseTo(target, static_cast<IServerConnectionNotification*>(this), Iid::ServerConnectionNotification,
                          &m_requestCookie);
    if (Succeeded(hr))
        hr = AdviseTo(target, static_cast<IConnectionEvents*>(this), Iid::ConnectionEvents, &m_stateCookie);
    return hr;
}

void ListenerConnectionWatch::Unwatch()
{
    if (!m_connection)
        return;
    UnadviseFrom(m_connection->BaseObject(), Iid::ServerConnectionNotification, &m_requestCookie);
    UnadviseFrom(m_connection->BaseObject(), Iid::ConnectionEvents, &m_stateCookie);
    m_listener = nullptr;
}

HRESULT ListenerConnectionWatch::OnConnectionState(int state, int code)
{
    ComPtr<ListenerConnectionWatch> self(this);
    return m_listener ? m_listener->OnWatchedState(m_connection.Get(), state, code) : S_FALSE;
}

HRESULT ListenerConnectionWatch::OnConnectionPacket(IPacket* packet)
{
    Q_UNUSED(packet);
    return S_OK;
}

HRESULT ListenerConnectionWatch::OnConnectRequest(const QUuid& call, const QUuid& client, const QUuid& session,
                                                  int type, const QString& name, bool sslWanted,
                                                  const QByteArray& password)
{
    ComPtr<ListenerConnectionWatch> self(this);
    if (!m_listener)
        return S_FALSE;
    ConnectRequest request;
    request.call = call;
    request.client = client;
    request.session = session;
    request.terminalType = type;
    request.name = name;
    request.sslWanted = sslWanted;
    request.password = password;
    return m_listener->OnWatchedRequest(m_connection.Get(), request);
}

HRESULT ListenerConnectionWatch::OnChannelOpen(const QUuid& call, int channel)
{
    ComPtr<ListenerConnectionWatch> self(this);
    return m_listener ? m_listener->OnWatchedChannel(m_connection.Get(), call, channel) : S_FALSE;
}

} // namespace KX
