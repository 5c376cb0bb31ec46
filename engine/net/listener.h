#pragma once

#include "core/eventcontainer.h"
#include "engine/net/comptr.h"
#include "engine/net/endpointdescriptor.h"
#include "engine/net/iconnector.h"
#include "engine/net/ilistener.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QObject>
#include <QTimer>

namespace KX {

class Acceptor;
class Call;
class IConnection;
class ListenerConnectionWatch;
class NetworkContext;
class ServerConnection;
struct ConnectRequest;

// The callee's side of the set-up: one incoming connection at a time, checked (TLS on request,
// the call password) before the host is asked, then the call and its data channel.
class Listener : public QObject, public EventContainer, public IListener, public IConnectorEvents
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 443;
    // A caller has this long from its connect to a request the host may be asked about.
    static constexpr int kDefaultHandshakeTimeoutMs = 10000;

    explicit Listener(const QString& name);
    ~Listener() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT StartListening(quint16 port) override;
    HRESULT StopListening() override;
    HRESULT AcceptIncomingCall(INetworkCall** out) override;
    HRESULT RefuseIncomingCall() override;

    HRESULT OnConnectorState(int state, int code) override;

    HRESULT SetNetworkContext(NetworkContext* context);
    void SetProxy(const QNetworkProxy& proxy) { m_proxy = proxy; }
    // What callers must present; empty asks for none.
    void SetPassword(const QString& password) { m_password = password; }
    void SetListenAddress(const QHostAddress& address) { m_listenAddress = address; }
    void SetHandshakeTimeout(int milliseconds) { m_handshakeTimeoutMs = milliseconds; }
    quint16 ListeningPort() const;

    // From the watch on the pending connection.
    HRESULT OnWatchedRequest(ServerConnection* from, const ConnectRequest& request);
    HRESULT OnWatchedChannel(ServerConnection* from, const QUuid& call, int channel);
    HRESULT OnWatchedState(ServerConnection* from, int state, int code);

private:
    template <typename Build>
    HRESULT SendReply(IConnection* connection, Build build);
    HRESULT SendConnectReply(int status, const EndpointDescriptor& identity);
    HRESULT SendChannelReply(IConnection* connection, int status);
    bool PasswordMatches(const QByteArray& offered) const;
    void ForgetPending();
    HRESULT DropPending();
    void DropCall();

    NetworkContext* m_context = nullptr;
    ComPtr<Acceptor> m_acceptor;
    QNetworkProxy m_proxy;
    quint16 m_port = kDefaultPort;
    QHostAddress m_listenAddress{QHostAddress::AnyIPv4};
    unsigned m_acceptorCookie = 0;
    ComPtr<ServerConnection> m_pending;
    ComPtr<ListenerConnectionWatch> m_watch;
    ComPtr<Call> m_call;
    bool m_callControlEncrypted = false;
    EndpointDescriptor m_caller;
    bool m_callerAnnounced = false;
    bool m_passwordAsked = false;
    QString m_password;
    int m_handshakeTimeoutMs = kDefaultHandshakeTimeoutMs;
    QTimer m_handshakeTimer;
    Dispatcher* m_sinks = nullptr;
};

} // namespace KX
