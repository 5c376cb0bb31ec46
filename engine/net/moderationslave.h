#pragma once

#include "core/simplelock.h"
#include "engine/net/moderation.h"

#include <deque>

namespace KX {

// Every end that is not the master: follows the grants of the end that holds authority over it
// and asks for the media.
class ModerationSlave final : public Moderation
{
public:
    // Which end may grant presentation to this one is fixed at the handshake: the caller of a
    // terminal type 1 end is its master; an end that placed the call defers to the end it called.
    static bool PeerHasAuthority(const Call& call);

    explicit ModerationSlave(Call* call);

    HRESULT Stop() override;
    HRESULT RequestPresentation(bool on) override;
    HRESULT GrantPresentation(const QUuid& call, bool grant) override;
    HRESULT RequestControl(bool on) override;
    HRESULT GrantControl(const QUuid& call, bool grant) override;
    HRESULT RequestMedia(std::uint32_t medium, bool on) override;
    HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) override;
    HRESULT OnMediaRequest(const QUuid& call, std::uint32_t medium, std::uint16_t value) override;
    HRESULT OnMediaGrant(const QUuid& call, std::uint32_t medium, std::uint16_t value) override;

private:
    bool Dequeue(const QUuid& call);
    void ClearQueue();

    const bool m_peerHasAuthority;
    SimpleLock m_queueLock;
    std::deque<QUuid> m_requests;
};

} // namespace KX
