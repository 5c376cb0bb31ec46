#pragma once

#include "core/eventcontainer.h"
#include "engine/net/comptr.h"
#include "engine/net/iconnection.h"
#include "engine/net/iconnector.h"
#include "engine/net/inetworkstream.h"
#include "engine/net/sendtarget.h"

namespace KX {

class NetworkContext;

// One TCP link as the call sees it: owns the stream once the link is up, forwards packets both
// ways and turns initiator and stream events into one connection state.
class BaseConnection : public EventContainer,
                       public INetworkStreamNotification,
                       public INetworkStreamStatistics,
                       public IConnection
{
public:
    explicit BaseConnection(const QString& name);
    ~BaseConnection() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT GetAddress(INetworkAddress** out) override;
    HRESULT GetState(int* state, int* code) override;
    HRESULT SetType(bool control) override;
    HRESULT Close() override;
    HRESULT SetReadSuspended(bool suspended) override;
    HRESULT Send(IPacket* packet) override;
    HRESULT StartEncryption(int version) override;
    HRESULT StartServerEncryption() override;
    bool IsEncrypted() override;

    HRESULT GetQueuedPackets(int* out) override;
    HRESULT GetPendingBytes(int* out) override;
    HRESULT GetSendRate(int* out) override;
    HRESULT GetReceiveRate(int* out) override;

    HRESULT OnStreamState(int state) override;
    HRESULT OnStreamPacket(IPacket* packet) override;

    HRESULT SetContext(NetworkContext* context);

protected:
    HRESULT SetState(int state, int code = -2);
    HRESULT OpenStream();
    void CloseStream();
    // The caller holds this connection for the firing, as the stream's firing of a packet does.
    HRESULT FirePacket(IPacket* packet);
    template <typename F>
    HRESULT WithStatistics(int* out, F query);

    NetworkContext* m_context = nullptr;
    ComPtr<INetworkStream> m_stream;
    // m_stream as the sends read it, without this connection's lock.
    SendTarget<INetworkStream> m_sendStream;
    ComPtr<INetworkStreamStatistics> m_statistics;
    ComPtr<IConnector> m_initiator;
    ComPtr<INetworkAddress> m_address;
    unsigned m_streamCookie = 0;
    int m_state = ConnectionState::New;
    int m_code = -2;
    bool m_control = false;
    bool m_encrypted = false;
    Dispatcher* m_connectionSinks = nullptr;
    Dispatcher* m_serverSinks = nullptr;
};

} // namespace KX
