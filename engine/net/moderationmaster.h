#pragma once

#include "engine/net/moderation.h"

namespace KX {

// The authority of a call this end placed to a peer of terminal type 1: it starts as presenter
// and controller and grants or revokes the media. It takes no grant of presentation from its peer.
class ModerationMaster final : public Moderation
{
public:
    explicit ModerationMaster(Call* call);

    HRESULT Start() override;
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
    HRESULT SendParticipantEnter();
    bool IsPartOfCall(const QUuid& call) const { return call == m_own || call == m_peer; }

    bool m_presentationRequested = false;
    bool m_controlRequested = false;
};

} // namespace KX
