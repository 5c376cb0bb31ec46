// The call's moderation side: creation when the channel stands, and the operations that reach it.
#include "engine/net/call.h"

namespace KX {

HRESULT Call::CreateModeration()
{
    ReleaseModeration();
    return S_OK;
}

void Call::ReleaseModeration()
{
    m_moderation = nullptr;
}

HRESULT Call::DispatchModeration(int type, IPacket* packet)
{
    Q_UNUSED(type);
    Q_UNUSED(packet);
    return S_FALSE;
}

HRESULT Call::RequestPresentation(bool on)
{
    Q_UNUSED(on);
    return E_UNEXPECTED;
}

HRESULT Call::GrantPresentation(const QUuid& call, bool grant)
{
    Q_UNUSED(call);
    Q_UNUSED(grant);
    return E_UNEXPECTED;
}

HRESULT Call::RequestControl(bool on)
{
    Q_UNUSED(on);
    return E_UNEXPECTED;
}

HRESULT Call::GrantControl(const QUuid& call, bool grant)
{
    Q_UNUSED(call);
    Q_UNUSED(grant);
    return E_UNEXPECTED;
}

HRESULT Call::RequestMedia(std::uint32_t medium, bool on)
{
    Q_UNUSED(medium);
    Q_UNUSED(on);
    return E_UNEXPECTED;
}

HRESULT Call::GrantMedia(const QUuid& call, std::uint32_t medium, bool grant)
{
    Q_UNUSED(call);
    Q_UNUSED(medium);
    Q_UNUSED(grant);
    return E_UNEXPECTED;
}

} // namespace KX
