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

#include <memory>
#include <vector>

namespace KX {

class Acceptor;
class Call;
class IConnection;
class ListenerConnectionWatch;
class NetworkContext;
class ServerConnection;
struct ConnectRequest;

// The callee's side of the set-up. A few incoming connections may open at once, each with its own
// time-out, so a silent or invalid opener cannot lock real callers out; their requests are checked
// (TLS on request, the call password) and put to the host one at a time, in order of arrival. When
// every place is taken, a host that holds more than its share gives its oldest place up to the
// newcomer, so no single address can keep the others out. An accepted call is held until its data
// channel opens or its control link goes.
class Listener : public QObject, public EventContainer, public IListener, public IConnectorEvents
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 443;
    // A caller has this long from its connect to a request the host may be asked about.
    static constexpr int kDefaultHandshakeTimeoutMs = 10000;
    // Connections that may be opening or waiting for the host at once; more are turned away.
    static constexpr int kMaxOpenings = 16;
    // Places one remote address keeps once the listener is full and others want in.
    static constexpr int kAddressShare = 4;

    explicit Listener(const QString& name);
    ~Listener() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT StartListening(quint16 port) override;
    HRESULT StopListening() override;
    HRESULT AcceptIncomingCall(INetworkCall** out) override;
    HRESULT RefuseIncomingCall() override;
    // What the caller now put to the host asked for, so a host can decide on more than its name.
    HRESULT GetAnnouncedRequest(ConnectRequest* out) const;
    // Refuses the announced caller with a reply status of the host's choosing (a relay turns away
    // callers to a locked or full meeting so).
    HRESULT RefuseWithStatus(int status);

    HRESULT OnConnectorState(int state, int code) override;

    HRESULT SetNetworkContext(NetworkContext* context);
    void SetProxy(const QNetworkProxy& proxy) { m_proxy = proxy; }
    // What callers must present; empty asks for none.
    void SetPassword(const QString& password) { m_password = password; }
    void SetListenAddress(const QHostAddress& address) { m_listenAddress = address; }
    void SetHandshakeTimeout(int milliseconds) { m_handshakeTimeoutMs = milliseconds; }
    quint16 ListeningPort() const;
    // Links the listener holds: opening, waiting for the host, or an accepted call's control link.
    int LinkCount() const { return int(m_links.size()); }

    // From the watch on each link.
    HRESULT OnWatchedRequest(ServerConnection* from, const ConnectRequest& request);
    HRESULT OnWatchedChannel(ServerConnection* from, const QUuid& call, int channel);
    HRESULT OnWatchedState(ServerConnection* from, int state, int code);

private:
    struct Link;

    template <typename Build>
    HRESULT SendReply(IConnection* connection, Build build);
    HRESULT SendConnectReply(IConnection* connection, int status, const EndpointDescriptor& identity);
    HRESULT SendChannelReply(IConnection* connection, int status);
    bool PasswordMatches(const QByteArray& offered) const;
    Link* Find(ServerConnection* connection) const;
    Link* FindPhase(int phase) const;
    Link* FindAcceptedCall(const QUuid& call) const;
    int Undecided() const;
    int UndecidedFrom(const QHostAddress& peer) const;
    // Frees a place for a newcomer from `peer` at the cost of the address holding the most, when
    // that is another one and it holds more than its share; true when a place was freed.
    bool MakeRoomFor(const QHostAddress& peer);
    void AnnounceNext();
    void AnnounceLater();
    // Forget a link: its watch goes; `close` also closes its connection.
    void DropLink(Link* link, bool close);
    HRESULT DropAll();

    NetworkContext* m_context = nullptr;
    ComPtr<Acceptor> m_acceptor;
    QNetworkProxy m_proxy;
    quint16 m_port = kDefaultPort;
    QHostAddress m_listenAddress{QHostAddress::AnyIPv4};
    unsigned m_acceptorCookie = 0;
    std::vector<std::unique_ptr<Link>> m_links;
    bool m_announceQueued = false;
    QString m_password;
    int m_handshakeTimeoutMs = kDefaultHandshakeTimeoutMs;
    Dispatcher* m_sinks = nullptr;
};

} // namespace KX
