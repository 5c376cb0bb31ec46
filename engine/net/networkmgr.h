#pragma once

#include "core/eventcontainer.h"
#include "engine/net/comptr.h"
#include "engine/net/ilistener.h"
#include "engine/net/inetworkmgr.h"
#include "engine/net/networkcontext.h"

#include <QHostAddress>
#include <QObject>

namespace KX {

class Listener;

// The engine's one entry to the network: the context, the listener and the current call, whose
// events it passes on to the engine facade.
class NetworkMgr : public QObject,
                   public EventContainer,
                   public INetworkMgr,
                   public IListenerEvents,
                   public INetworkCallNotification,
                   public INetworkModerationNotification
{
    Q_OBJECT
public:
    explicit NetworkMgr(const QString& name);
    ~NetworkMgr() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT Start() override;
    HRESULT Stop() override;
    HRESULT StartListening(quint16 port) override;
    HRESULT StopListening() override;
    HRESULT GetProxy(QNetworkProxy* out) override;
    HRESULT SetProxy(const QNetworkProxy& proxy) override;
    HRESULT Connect(const QString& address, quint16 port, bool ssl, const QString& password) override;
    HRESULT AcceptIncomingCall(bool accept) override;
    HRESULT HangUp() override;
    HRESULT GetCall(INetworkCall** out) override;

    HRESULT OnIncomingCall(const QUuid& call, const QString& name) override;
    HRESULT OnCallState(int state, int code) override;
    HRESULT OnPacket(std::uint16_t channel, IPacket* packet) override;
    HRESULT OnMediaRequested(const QUuid& call, std::uint32_t medium, bool requested) override;
    HRESULT OnMediaGranted(const QUuid& call, std::uint32_t medium, bool granted) override;
    HRESULT OnRateControl(std::uint32_t value) override;
    HRESULT OnParticipantEnter(const QUuid& call, const QUuid& client, std::uint16_t terminalType,
                               const QString& name) override;
    HRESULT OnParticipantLeave(const QUuid& call) override;

    NetworkContext* GetNetworkContext() { return &m_context; }
    // The call password this end presents by default and asks of callers.
    void SetCallPassword(const QString& password);
    void SetListenAddress(const QHostAddress& address);
    quint16 ListeningPort() const;
    // Where the current call stands between set-up steps; tests shorten these.
    void SetSetupTimeout(int milliseconds) { m_setupTimeoutMs = milliseconds; }
    void SetPeerSilenceLimit(int milliseconds) { m_silenceLimitMs = milliseconds; }
    void SetHandshakeTimeout(int milliseconds);

private:
    HRESULT Adopt(INetworkCall* call);
    void ConfigureCall(class Call* call);
    template <typename... Params, typename... Args>
    HRESULT Notify(HRESULT (INetworkNotification::*method)(Params...), Args&&... args);

    NetworkContext m_context;
    ComPtr<Listener> m_listener;
    ComPtr<INetworkCall> m_call;
    unsigned m_listenerCookie = 0;
    unsigned m_callCookie = 0;
    unsigned m_moderationCookie = 0;
    Dispatcher* m_sinks = nullptr;
    QString m_address;
    quint16 m_port = 0;
    bool m_ssl = false;
    QNetworkProxy m_proxy;
    QString m_callPassword;
    QHostAddress m_listenAddress{QHostAddress::AnyIPv4};
    int m_setupTimeoutMs;
    int m_silenceLimitMs;
    int m_handshakeTimeoutMs;
};

} // namespace KX
