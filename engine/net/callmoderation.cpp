// The call's moderation side: created when the channel stands, and the operations that reach it.
#include "engine/net/call.h"

#include "engine/net/moderationmaster.h"
#include "engine/net/moderationslave.h"
#include "engine/net/packetheader.h"

namespace KX {

HRESULT Call::CreateModeration()
{
    ReleaseModeration();
    if (m_remote.ClientType() == Moderation::kMasterTerminalType && m_outgoing)
        m_moderation = new ModerationMaster(this);
    else
        m_moderation = new ModerationSlave(this);
    m_moderation->SetPacketAllocator(m_pool.Get());
    return m_moderation->Start();
}

void Call::ReleaseModeration()
{
    if (Moderation* moderation = std::exchange(m_moderation, nullptr)) {
        moderation->Stop();
        moderation->SetPacketAllocator(nullptr);
        delete moderation;
    }
}

HRESULT Call::DispatchModeration(int type, IPacket* packet)
{
    if (!m_moderation)
        return E_UNEXPECTED;
    switch (type) {
    case PacketType::MediaRequest:
        return m_moderation->OnRequestPacket(packet);
    case PacketType::MediaGrant:
        return m_moderation->OnGrantPacket(packet);
    case PacketType::ModerationOther:
        return m_moderation->OnOtherPacket(packet);
    default:
        return S_FALSE;
    }
}

HRESULT Call::RequestPresentation(bool on)
{
    return m_moderation ? m_moderation->RequestPresentation(on) : E_UNEXPECTED;
}

HRESULT Call::GrantPresentation(const QUuid& call, bool grant)
{
    return m_moderation ? m_moderation->GrantPresentation(call, grant) : E_UNEXPECTED;
}

HRESULT Call::RequestControl(bool on)
{
    return m_moderation ? m_moderation->RequestControl(on) : E_UNEXPECTED;
}

HRESULT Call::GrantControl(const QUuid& call, bool grant)
{
    return m_moderation ? m_moderation->GrantControl(call, grant) : E_UNEXPECTED;
}

HRESULT Call::RequestMedia(std::uint32_t medium, bool on)
{
    return m_moderation ? m_moderation->RequestMedia(medium, on) : E_UNEXPECTED;
}

HRESULT Call::GrantMedia(const QUuid& call, std::uint32_t medium, bool grant)
{
    return m_moderation ? m_moderation->GrantMedia(call, medium, grant) : E_UNEXPECTED;
}

} // namespace KX
