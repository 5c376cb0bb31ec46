#pragma once

#include "core/eventcontainer.h"
#include "engine/net/comptr.h"
#include "engine/net/inetworkcall.h"
#include "engine/net/pooledpacket.h"

namespace KX {

class NetworkContext;

// A sender and receiver of one kind of message over the current call: holds the packet pool and the
// call's delivery from Attach to Detach, and the sinks of its events.
class CallPacketMgr : public EventContainer
{
public:
    HRESULT SetContext(NetworkContext* context);
    virtual HRESULT Attach(IBaseObject* call);
    virtual HRESULT Detach();

protected:
    CallPacketMgr(const QString& name, const IID& events, const QString& sinksName);
    ~CallPacketMgr() override;

    bool Attached() const { return m_pool && m_delivery; }
    // Builds one packet from the pool and sends it over the call's channel.
    template <typename Build>
    HRESULT SendBuilt(std::uint16_t channel, Build&& build)
    {
        return PooledPacket::Send(m_pool.Get(), build,
                                  [this, channel](IPacket* packet) { return m_delivery->Send(channel, packet); });
    }

    NetworkContext* m_context = nullptr;
    ComPtr<IPacketAllocator> m_pool;
    ComPtr<INetworkCallDelivery> m_delivery;
    Dispatcher* m_sinks = nullptr;

private:
    const IID m_events;
};

} // namespace KX
