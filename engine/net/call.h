#pragma once

#include "core/eventcontainer.h"
#include "engine/net/comptr.h"
#include "engine/net/endpointdescriptor.h"
#include "engine/net/iconnection.h"
#include "engine/net/inetworkcall.h"
#include "engine/net/inetworkstream.h"
#include "engine/net/sendtarget.h"

#include <QNetworkProxy>
#include <QObject>
#include <QTimer>

#include <deque>

namespace KX {

class Moderation;
class NetworkContext;

// One call with a peer: its control and data connections, the caller's side of the handshake,
// the call state, and the sorting of what arrives.
class Call : public QObject,
             public EventContainer,
             public INetworkCall,
             public INetworkCallInternal,
             public INetworkModeration,
             public INetworkCallDelivery,
             public INetworkCallStatistics
{
    Q_OBJECT
public:
    class CallConnectionStateSink;

    static constexpr quint16 kDefaultPort = 443;
    // A server that goes quiet during set-up must not leave the call waiting for ever.
    static constexpr int kDefaultSetupTimeoutMs = 30000;
    static constexpr int kKeepAliveIntervalMs = 30000;
    // A peer silent for this many keep-alive periods is taken for gone.
    static constexpr int kSilentKeepAlivePeriods = 3;
    // Packets that arrive before the call stands are few; more than this is a misbehaving peer.
    static constexpr int kMaxPendingPackets = 64;

    explicit Call(const QString& name);
    ~Call() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    // INetworkCall
    HRESULT GetName(QString* out) override;
    HRESULT GetNetworkAddress(INetworkAddress** out) override;
    HRESULT GetState(int* state, int* code) override;
    HRESULT Connect() override;
    HRESULT HangUp() override;
    HRESULT Disconnect() override { return HangUp(); }
    HRESULT GetId(QUuid* out) override;
    HRESULT IsPeerType2(bool* out) override;

    // INetworkCallInternal
    HRESULT SendKeepAlive() override;
    HRESULT GetSilence(qint64* ms) override;

    // INetworkModeration
    HRESULT RequestPresentation(bool on) override;
    HRESULT GrantPresentation(const QUuid& call, bool grant) override;
    HRESULT RequestControl(bool on) override;
    HRESULT GrantControl(const QUuid& call, bool grant) override;
    HRESULT RequestMedia(std::uint32_t medium, bool on) override;
    HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) override;

    // INetworkCallDelivery
    HRESULT Send(std::uint16_t channel, IPacket* packet) override;

    // INetworkCallStatistics
    HRESULT GetControlQueue(int* count, int* bytes) override;
    HRESULT GetDataQueue(int* count, int* bytes) override;

    // Set-up by the creator.
    HRESULT SetNetworkContext(NetworkContext* context);
    HRESULT SetAddress(const QString& address);
    HRESULT SetPassword(const QString& password);
    HRESULT SetPort(quint16 port);
    void SetSslWanted(bool wanted) { m_sslWanted = wanted; }
    void SetProxy(const QNetworkProxy& proxy) { m_proxy = proxy; }
    HRESULT SetLocalDescriptor(const EndpointDescriptor& descriptor);
    HRESULT SetRemoteDescriptor(const EndpointDescriptor& descriptor);
    HRESULT AttachIncomingControl(IConnection* connection);
    HRESULT AttachIncomingData(IConnection* connection);
    void SetSetupTimeout(int milliseconds) { m_setupTimeoutMs = milliseconds; }
    // A call held by a relay (the local stand-in of the data server): every in-call control
    // message reaches the notification sinks as a packet instead of this end's moderation, and
    // Forward sends a packet under the call id it already carries, so that what the relay passes on
    // names the participant it came from.
    void SetRelayEnd(bool relay) { m_relayEnd = relay; }
    HRESULT Forward(std::uint16_t channel, IPacket* packet);
    void SetPeerSilenceLimit(int milliseconds) { m_silenceLimitMs = milliseconds; }

    // The channel stands: moderation starts and the call reports 7 or 8.
    HRESULT EstablishChannel();

    const EndpointDescriptor& LocalDescriptor() const { return m_local; }
    const EndpointDescriptor& RemoteDescriptor() const { return m_remote; }
    bool IsOutgoing() const { return m_outgoing; }
    IPacketAllocator* PacketPool() const { return m_pool.Get(); }

    // Raised on behalf of the moderation side.
    HRESULT FireMediaRequested(const QUuid& call, std::uint32_t medium, bool requested);
    HRESULT FireMediaGranted(const QUuid& call, std::uint32_t medium, bool granted);
    HRESULT FireParticipantEnter(const QUuid& call, const QUuid& client, int type, const QString& name);

    // From the two connection sinks.
    HRESULT OnControlState(int state, int code);
    HRESULT OnDataState(int state, int code);
    HRESULT OnControlPacket(IPacket* packet);
    HRESULT OnDataPacket(IPacket* packet);
    static HRESULT ExpectType(IPacket* packet, int expected);

private:
    HRESULT SetState(int state, int code = -2);
    void EndSetupOnFailure(HRESULT hr, int waitingIn);
    HRESULT OnLinkLost(int connectionState, int code);
    HRESULT SendConnectRequest(bool withPassword);
    HRESULT SendChannelRequest();
    HRESULT HandleConnectReply(IPacket* packet);
    HRESULT HandleChannelReply(IPacket* packet);
    HRESULT DispatchControl(IPacket* packet);
    HRESULT DispatchModeration(int type, IPacket* packet);
    // The caller holds this call for the firing.
    HRESULT FirePacket(std::uint16_t channel, IPacket* packet);
    HRESULT QueuePending(std::deque<IPacket*>* pending, IPacket* packet);
    HRESULT Deliver(std::uint16_t channel, IPacket* packet, bool stamp);
    void DeliverPending();
    void ReleasePending();
    HRESULT CreateModeration();
    void ReleaseModeration();
    void CloseConnections();
    void ReleaseConnections();
    // Points the sends at the links held now; after every change of m_control or m_data.
    void PublishLinks();
    void OnSetupTimeout();
    void OnSilenceCheck();
    bool Stands() const;
    template <typename Build>
    HRESULT SendBuilt(std::uint16_t channel, Build build);

    NetworkContext* m_context = nullptr;
    Moderation* m_moderation = nullptr;
    QString m_password;
    QString m_address;
    quint16 m_port = kDefaultPort;
    bool m_sslWanted = false;
    bool m_controlEncrypted = false;
    bool m_dataEncrypted = false;
    bool m_controlTlsStarted = false;
    bool m_dataTlsStarted = false;
    bool m_passwordSent = false;
    bool m_relayEnd = false;
    int m_state = 0;
    int m_code = -2;
    bool m_incoming = false;
    bool m_outgoing = false;
    QNetworkProxy m_proxy;
    EndpointDescriptor m_local;
    // m_local's call id as every sent packet carries it, made once instead of once a packet.
    std::uint8_t m_stamp[16] = {};
    EndpointDescriptor m_remote;
    ComPtr<IPacketAllocator> m_pool;
    ComPtr<INetworkAddress> m_networkAddress;
    ComPtr<IConnection> m_control;
    ComPtr<IConnection> m_data;
    // The same links as the sends read them, without the call's lock.
    SendTarget<IConnection> m_controlTarget;
    SendTarget<IConnection> m_dataTarget;
    ComPtr<INetworkStreamStatistics> m_controlStatistics;
    ComPtr<INetworkStreamStatistics> m_dataStatistics;
    ComPtr<CallConnectionStateSink> m_controlSink;
    ComPtr<CallConnectionStateSink> m_dataSink;
    Dispatcher* m_callSinks = nullptr;
    Dispatcher* m_moderationSinks = nullptr;
    std::deque<IPacket*> m_pendingControl;
    std::deque<IPacket*> m_pendingData;

    int m_setupTimeoutMs = kDefaultSetupTimeoutMs;
    int m_silenceLimitMs = kSilentKeepAlivePeriods * kKeepAliveIntervalMs;
    QTimer m_setupTimer;
    QTimer m_silenceTimer;
    // When the peer was last heard (CoarseMonotonicMs), or -1 before the call stands.
    qint64 m_lastHeardMs = -1;
    // When the silence was last checked, and whether that check was put off as late.
    qint64 m_lastCheckMs = -1;
    bool m_checkPutOff = false;
};

} // namespace KX
