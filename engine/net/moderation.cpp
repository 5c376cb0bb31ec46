#include "engine/net/moderation.h"

#include "engine/net/call.h"
#include "engine/net/callmessages.h"
#include "engine/net/packetheader.h"

namespace KX {

Moderation::Moderation(const QString& name, Call* call)
    : DebugObject(name), m_call(call), m_own(call->LocalDescriptor().CallGuid()),
      m_peer(call->RemoteDescriptor().CallGuid())
{
}

Moderation::~Moderation() = default;

HRESULT Moderation::SetPacketAllocator(IPacketAllocator* pool)
{
    m_pool = pool;
    return pool ? S_OK : E_FAIL;
}

HRESULT Moderation::Start()
{
    return m_pool ? S_OK : E_UNEXPECTED;
}

HRESULT Moderation::Stop()
{
    m_pool.Reset();
    return S_OK;
}

HRESULT Moderation::RequestMedia(std::uint32_t medium, bool on)
{
    return SendMediaRequest(QUuid(), medium, on);
}

HRESULT Moderation::OnMediaStatus(const QUuid& call, std::uint32_t medium, std::uint16_t value)
{
    Q_UNUSED(call);
    Q_UNUSED(medium);
    Q_UNUSED(value);
    return S_OK;
}

HRESULT Moderation::OnRequestPacket(IPacket* packet)
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    MediaMessage request;
    hr = CallMessages::ReadMediaRequest(data, length, &request);
    if (Failed(hr))
        return hr;
    const QUuid requester = PacketHeader::GetGuid(data + PacketHeader::kGuidOffset);
    return OnMediaRequest(requester, request.medium, request.value);
}

HRESULT Moderation::OnGrantPacket(IPacket* packet)
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    MediaMessage grant;
    hr = CallMessages::ReadMediaGrant(data, length, &grant);
    if (Failed(hr))
        return hr;
    return OnMediaGrant(grant.call, grant.medium, grant.value);
}

HRESULT Moderation::OnOtherPacket(IPacket* packet)
{
    return packet ? S_FALSE : E_UNEXPECTED;
}

HRESULT Moderation::SetPresenter(const QUuid& presenter)
{
    if (!m_call)
        return E_UNEXPECTED;
    const QUuid old = m_presenter;
    m_presenter = presenter;
    if (!old.isNull()) {
        m_call->FireMediaGranted(old, MediaTag::Presentation, false);
        if (old == m_own)
            SetController(QUuid());
    }
    if (!presenter.isNull()) {
        m_call->FireMediaGranted(presenter, MediaTag::Presentation, true);
        SetController(presenter);
    }
    return S_OK;
}

HRESULT Moderation::SetController(const QUuid& controller)
{
    if (!m_call)
        return E_UNEXPECTED;
    const QUuid old = m_controller;
    m_controller = controller;
    if (!old.isNull())
        m_call->FireMediaGranted(old, MediaTag::RemoteInput, false);
    if (!controller.isNull())
        m_call->FireMediaGranted(controller, MediaTag::RemoteInput, true);
    return S_OK;
}

HRESULT Moderation::SendMediaRequest(const QUuid& target, std::uint32_t medium, bool requested)
{
    if (!m_pool || !m_call)
        return E_UNEXPECTED;
    return SendBuilt([&](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteMediaRequest(buffer, target, medium, requested);
    });
}

HRESULT Moderation::SendMediaGrant(const QUuid& call, std::uint32_t medium, bool revoke, bool directed)
{
    if (!m_pool || !m_call)
        return E_UNEXPECTED;
    if (directed && !revoke && medium == MediaTag::RemoteInput && call == m_own)
        return kNotSent;
    return SendBuilt([&](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteMediaGrant(buffer, call, medium, revoke, directed);
    });
}

HRESULT Moderation::MoveControl(const QUuid& call)
{
    HRESULT hr = S_OK;
    if (!m_controller.isNull())
        hr = SendMediaGrant(m_controller, MediaTag::RemoteInput, kRevoke, kDirected);
    if (Succeeded(hr))
        hr = SendMediaGrant(call, MediaTag::RemoteInput, kGrant, kDirected);
    if (Succeeded(hr))
        SetController(call);
    return hr;
}

HRESULT Moderation::SendToCall(IPacket* packet)
{
    return m_call->Send(0, packet);
}

} // namespace KX
