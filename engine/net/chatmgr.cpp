#include "engine/net/chatmgr.h"

#include "engine/net/callmessages.h"
#include "engine/net/packetheader.h"

#include <cstring>

namespace KX {

namespace {
constexpr std::uint8_t kChatFlags = 0x0E;
constexpr int kTagAndLengthBytes = 6;
} // namespace

ChatMgr::ChatMgr(const QString& name)
    : CallPacketMgr(name, Iid::ChatEvents, QStringLiteral("ChatMgr.m_pChatMap"))
{
}

ChatMgr::~ChatMgr()
{
    Detach();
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

HRESULT ChatMgr::SendChat(const QUuid& call, const QString& text, bool isPrivate)
{
    if (!Attached())
        return E_FAIL;
    const bool directed = isPrivate && !call.isNull();
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > (directed ? kMaxPrivateTextBytes : kMaxPublicTextBytes))
        return E_UNEXPECTED;
    return SendBuilt(0, [&](std::uint8_t* buffer, std::uint32_t) {
        const int offset = directed ? PacketHeader::kExtendedSize : PacketHeader::kSize;
        const int total = offset + kTagAndLengthBytes + utf8.size();
        PacketHeader::Write(buffer, PacketType::MediaData,
                            kChatFlags | (directed ? PacketHeader::kFlagExtended : 0), std::uint16_t(total));
        if (directed)
            PacketHeader::PutGuid(buffer + PacketHeader::kSize, call);
        PacketHeader::PutU32(buffer + offset, MediaTag::Chat);
        PacketHeader::PutU16(buffer + offset + 4, std::uint16_t(utf8.size()));
        std::memcpy(buffer + offset + kTagAndLengthBytes, utf8.constData(), size_t(utf8.size()));
    });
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
    if (!Attached())
        return E_FAIL;
    return SendBuilt(0, [](std::uint8_t* buffer, std::uint32_t) { CallMessages::WriteKeepAlive(buffer); });
}

} // namespace KX
