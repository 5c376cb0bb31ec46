#include "engine/net/chatmgr.h"

#include "engine/net/callmessages.h"
#include "engine/net/networkcontext.h"
#include "engine/net/packetheader.h"

#include <cstring>

namespace KX {

namespace {
constexpr std::uint8_t kChatFlags = 0x0E;
constexpr int kTagAndLengthBytes = 6;
} // namespace

ChatMgr::ChatMgr(const QString& name) : EventContainer(name)
{
    CreateEventSource(Iid::ChatEvents, &m_sinks, QStringLiteral("ChatMgr.m_pChatMap"));
}

ChatMgr::~ChatMgr()
{
    Detach();
    RemoveEventSource(Iid::ChatEvents, &m_sinks);
}

HRESULT ChatMgr::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::ChatEvents)
        return AnswerInterface(static_cast<IChatEvents*>(this), out);
    return ContainerQueryInterface(iid, out);
}

HRESULT ChatMgr::SetContext(NetworkContext* context)
{
    if (!context)
        return E_FAIL;
    m_context = context;
    return S_OK;
}

HRESULT ChatMgr::Attach(IBaseObject* call)
{
    Detach();
    if (!m_context || !call)
        return E_FAIL;
    HRESULT hr = m_context->GetPacketAllocator(m_pool.Out());
    if (Succeeded(hr))
        hr = call->QueryInterface(Iid::NetworkCallDelivery, m_delivery.OutVoid());
    if (Failed(hr))
        Detach();
    return hr;
}

HRESULT ChatMgr::Detach()
{
    const bool held = m_pool || m_delivery;
    m_pool.Reset();
    m_delivery.Reset();
    return held ? S_OK : S_FALSE;
}

HRESULT ChatMgr::SendChat(const QUuid& call, const QString& text, bool isPrivate)
{
    if (!m_delivery || !m_pool)
        return E_FAIL;
    const bool directed = isPrivate && !call.isNull();
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > (directed ? kMaxPrivateTextBytes : kMaxPublicTextBytes))
        return E_UNEXPECTED;
    ComPtr<IPacket> packet;
    HRESULT hr = m_pool->GetPacket(packet.Out());
    if (Failed(hr))
        return hr;
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    hr = packet->GetSendBuffer(&buffer, &size);
    if (Failed(hr))
        return hr;
    const int offset = directed ? PacketHeader::kExtendedSize : PacketHeader::kSize;
    const int total = offset + kTagAndLengthBytes + utf8.size();
    PacketHeader::Write(buffer, PacketType::MediaData, kChatFlags | (directed ? PacketHeader::kFlagExtended : 0),
                        std::uint16_t(total));
    if (directed)
        PacketHeader::PutGuid(buffer + PacketHeader::kSize, call);
    PacketHeader::PutU32(buffer + offset, MediaTag::Chat);
    PacketHeader::PutU16(buffer + offset + 4, std::uint16_t(utf8.size()));
    std::memcpy(buffer + offset + kTagAndLengthBytes, utf8.constData(), size_t(utf8.size()));
    return m_delivery->Send(0, packet.Get());
}

HRESULT ChatMgr::OnPacket(IPacket* packet)
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    const HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    if (length < std::uint32_t(PacketHeader::kSize) || data[PacketHeader::kTypeOffset] != PacketType::MediaData)
        return hr;
    const QUuid sender = PacketHeader::GetGuid(data + PacketHeader::kGuidOffset);
    const bool extended = (data[PacketHeader::kFlagsOffset] & PacketHeader::kFlagExtended) != 0
        && length - PacketHeader::kSize >= std::uint32_t(PacketHeader::kGuidSize);
    const std::uint32_t offset = extended ? PacketHeader::kExtendedSize : PacketHeader::kSize;
    if (length < offset + kTagAndLengthBytes)
        return hr;
    const std::uint32_t textLength = PacketHeader::GetU16(data + offset + 4);
    if (length - offset - kTagAndLengthBytes < textLength)
        return hr;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + offset + kTagAndLengthBytes), int(textLength));
    OnChat(sender, text, extended);
    return hr;
}

HRESULT ChatMgr::OnChat(const QUuid& call, const QString& text, bool isPrivate)
{
    ComPtr<ChatMgr> self(this);
    return Fire(m_sinks, Iid::ChatEvents, &IChatEvents::OnChat, call, text, isPrivate);
}

HRESULT ChatMgr::SendControlKeepAlive()
{
    if (!m_delivery || !m_pool)
        return E_FAIL;
    ComPtr<IPacket> packet;
    HRESULT hr = m_pool->GetPacket(packet.Out());
    if (Failed(hr))
        return hr;
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    hr = packet->GetSendBuffer(&buffer, &size);
    if (Failed(hr))
        return hr;
    CallMessages::WriteKeepAlive(buffer);
    return m_delivery->Send(0, packet.Get());
}

} // namespace KX
