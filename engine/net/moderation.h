#pragma once

#include "core/debugobject.h"
#include "engine/net/comptr.h"
#include "engine/net/ipacket.h"
#include "engine/net/pooledpacket.h"

#include <QUuid>

namespace KX {

class Call;

// Who presents (holds "KMRP") and who controls the presenter's screen ("KMOI") within one call,
// and the request and grant messages that move them.
class Moderation : public DebugObject
{
public:
    // A directed grant of "KMOI" to this end's own id is never sent.
    static constexpr HRESULT kNotSent = 2;
    // The client type of an end that may be a master of the ends that call it.
    static constexpr int kMasterTerminalType = 1;

    Moderation(const QString& name, Call* call);
    ~Moderation() override;

    HRESULT SetPacketAllocator(IPacketAllocator* pool);
    virtual HRESULT Start();
    virtual HRESULT Stop();
    HRESULT OnRequestPacket(IPacket* packet);
    HRESULT OnGrantPacket(IPacket* packet);
    HRESULT OnOtherPacket(IPacket* packet);

    virtual HRESULT RequestPresentation(bool on) = 0;
    virtual HRESULT GrantPresentation(const QUuid& call, bool grant) = 0;
    virtual HRESULT RequestControl(bool on) = 0;
    virtual HRESULT GrantControl(const QUuid& call, bool grant) = 0;
    virtual HRESULT RequestMedia(std::uint32_t medium, bool on);
    virtual HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) = 0;
    virtual HRESULT OnMediaRequest(const QUuid& call, std::uint32_t medium, std::uint16_t value) = 0;
    virtual HRESULT OnMediaGrant(const QUuid& call, std::uint32_t medium, std::uint16_t value) = 0;
    virtual HRESULT OnMediaStatus(const QUuid& call, std::uint32_t medium, std::uint16_t value);

    bool IsPresenter(const QUuid& call) const { return call == m_presenter; }
    bool IsController(const QUuid& call) const { return call == m_controller; }
    const QUuid& Presenter() const { return m_presenter; }
    const QUuid& Controller() const { return m_controller; }

protected:
    // Readable names for the flags of SendMediaGrant.
    static constexpr bool kRevoke = true;
    static constexpr bool kGrant = false;
    static constexpr bool kDirected = true;
    static constexpr bool kBroadcast = false;

    HRESULT SetPresenter(const QUuid& presenter);
    HRESULT SetController(const QUuid& controller);
    HRESULT SendMediaRequest(const QUuid& target, std::uint32_t medium, bool requested);
    HRESULT SendMediaGrant(const QUuid& call, std::uint32_t medium, bool revoke, bool directed);
    // Revokes control from whoever holds it and grants it to call.
    HRESULT MoveControl(const QUuid& call);
    // Builds one packet from the pool and sends it over the call's control channel.
    template <typename Build>
    HRESULT SendBuilt(Build&& build)
    {
        return PooledPacket::Send(m_pool.Get(), build, [this](IPacket* packet) { return SendToCall(packet); });
    }
    Call* const m_call;
    ComPtr<IPacketAllocator> m_pool;
    QUuid m_presenter;
    QUuid m_controller;
    const QUuid m_own;
    // The other end of the call, as the handshake fixed it.
    const QUuid m_peer;

private:
    HRESULT SendToCall(IPacket* packet);
};

} // namespace KX
