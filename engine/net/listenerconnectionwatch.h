#pragma once

#include "core/refcountobject.h"
#include "engine/net/comptr.h"
#include "engine/net/iconnection.h"

namespace KX {

class Listener;
class ServerConnection;

// The listener's ear on one incoming connection: passes its events on together with which
// connection raised them, so a stale link can never speak for the one being handled.
class ListenerConnectionWatch final : public RefCountObject,
                                      public IConnectionEvents,
                                      public IServerConnectionNotification
{
public:
    ListenerConnectionWatch(Listener* listener, ServerConnection* connection);
    ~ListenerConnectionWatch() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    HRESULT Watch();
    void Unwatch();
    ServerConnection* Connection() const { return m_connection.Get(); }

    HRESULT OnConnectionState(int state, int code) override;
    HRESULT OnConnectionPacket(IPacket* packet) override;
    HRESULT OnConnectRequest(const QUuid& call, const QUuid& client, const QUuid& session, int type,
                             const QString& name, bool sslWanted, const QByteArray& password) override;
    HRESULT OnChannelOpen(const QUuid& call, int channel) override;

private:
    Listener* m_listener;
    ComPtr<ServerConnection> m_connection;
    unsigned m_stateCookie = 0;
    unsigned m_requestCookie = 0;
};

} // namespace KX
