#include "engine/net/moderation.h"

#include "engine/net/call.h"
#include "engine/net/packetheader.h"

namespace KX {

namespace {
constexpr std::uint16_t kValueOn = 0;   // requested / granted
constexpr std::uint16_t kValueOff = 1;  // withdrawn / revoked
constexpr std::uint8_t kFlagsBroadcast = 0x02;
constexpr std::uint8_t kFlagsDirected = 0x01;
constexpr int kMediumAndValueBytes = 6;
} // namespace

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
    const std::uint32_t offset = std::uint32_t(PacketHeader::PayloadOffset(data[PacketHeader::kFlagsOffset]));
    if (length < offset + kMediumAndValueBytes)
        return E_FAIL;
    const QUuid requester = PacketHeader::GetGuid(data + PacketHeader::kGuidOffset);
    return OnMediaRequest(requester, PacketHeader::GetU32(data + offset), PacketHeader::GetU16(data + offset + 4));
}

HRESULT Moderation::OnGrantPacket(IPacket* packet)
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    // Broadcast: call id at 22, medium at 38. Directed: the id twice (the second header GUID first).
    const bool directed = (data[PacketHeader::kFlagsOffset] & PacketHeader::kFlagExtended) != 0;
    const std::uint32_t callAt = PacketHeader::kSize;
    const std::uint32_t mediumAt = directed ? 54 : 38;
    if (length < mediumAt + kMediumAndValueBytes)
        return E_FAIL;
    return OnMediaGrant(PacketHeader::GetGuid(data + callAt), PacketHeader::GetU32(data + mediumAt),
                        PacketHeader::GetU16(data + mediumAt + 4));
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
        const bool withTarget = !target.isNull();
        const int payload = withTarget ? PacketHeader::kExtendedSize : PacketHeader::kSize;
        PacketHeader::Write(buffer, PacketType::MediaRequest, withTarget ? kFlagsDirected : kFlagsBroadcast,
                            std::uint16_t(payload + kMediumAndValueBytes));
        if (withTarget)
            PacketHeader::PutGuid(buffer + PacketHeader::kSize, target);
        PacketHeader::PutU32(buffer + payload, medium);
        PacketHeader::PutU16(buffer + payload + 4, requested ? kValueOn : kValueOff);
    });
}

HRESULT Moderation::SendMediaGrant(const QUuid& call, std::uint32_t medium, bool revoke, bool directed)
{
    if (!m_pool || !m_call)
        return E_UNEXPECTED;
    if (directed && !revoke && medium == MediaTag::RemoteInput && call == m_own)
        return kNotSent;
    return SendBuilt([&](std::uint8_t* buffer, std::uint32_t) {
        const int mediumAt = directed ? 54 : 38;
        PacketHeader::Write(buffer, PacketType::MediaGrant, directed ? kFlagsDirected : kFlagsBroadcast,
                            std::uint16_t(mediumAt + kMediumAndValueBytes));
        PacketHeader::PutGuid(buffer + PacketHeader::kSize, call);
        if (directed)
            PacketHeader::PutGuid(buffer + PacketHeader::kExtendedSize, call);
        PacketHeader::PutU32(buffer + mediumAt, medium);
        PacketHeader::PutU16(buffer + mediumAt + 4, revoke ? kValueOff : kValueOn);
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
