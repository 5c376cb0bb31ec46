#include "engine/net/callmessages.h"

#include "engine/net/packetheader.h"

#include <cstring>

namespace KX {

using H = PacketHeader;

QByteArray CallMessages::Utf8Prefix(const QString& text, int maxBytes)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return utf8;
    int cut = maxBytes;
    // A continuation byte at the cut means the character began before it and would be split.
    while (cut > 0 && (std::uint8_t(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    utf8.truncate(cut);
    return utf8;
}

int CallMessages::WriteConnectRequest(std::uint8_t* buffer, const QUuid& callId, const EndpointDescriptor& local,
                                      bool sslWanted, const QString* password)
{
    const QByteArray name = Utf8Prefix(local.Name(), kMaxNameBytes);
    const QByteArray secret = password ? Utf8Prefix(*password, kMaxPasswordBytes) : QByteArray();
    const int total = kRequestNameOffset + name.size() + secret.size();
    H::Write(buffer, PacketType::ConnectRequest, sslWanted ? H::kFlagSsl : 0, std::uint16_t(total));
    H::PutGuid(buffer + H::kGuidOffset, callId);
    H::PutGuid(buffer + 22, local.ClientGuid());
    H::PutGuid(buffer + 38, local.SessionGuid());
    H::PutU16(buffer + 54, std::uint16_t(local.ClientType()));
    H::PutU16(buffer + 56, std::uint16_t(name.size()));
    std::memcpy(buffer + kRequestNameOffset, name.constData(), size_t(name.size()));
    std::memcpy(buffer + kRequestNameOffset + name.size(), secret.constData(), size_t(secret.size()));
    return total;
}

HRESULT CallMessages::ReadConnectRequest(const std::uint8_t* data, std::uint32_t length, ConnectRequest* out)
{
    if (length < std::uint32_t(kRequestNameOffset) || H::TotalLength(data) != length)
        return E_FAIL;
    const int nameLength = H::GetU16(data + 56);
    if (nameLength > kMaxNameBytes || length < std::uint32_t(kRequestNameOffset + nameLength))
        return E_FAIL;
    const int passwordLength = int(length) - kRequestNameOffset - nameLength;
    out->call = H::GetGuid(data + H::kGuidOffset);
    out->client = H::GetGuid(data + 22);
    out->session = H::GetGuid(data + 38);
    out->terminalType = H::GetU16(data + 54);
    out->name = QString::fromUtf8(reinterpret_cast<const char*>(data + kRequestNameOffset), nameLength);
    out->sslWanted = (data[H::kFlagsOffset] & H::kFlagSsl) != 0;
    out->password = QByteArray(reinterpret_cast<const char*>(data + kRequestNameOffset + nameLength), passwordLength);
    return S_OK;
}

int CallMessages::WriteConnectReply(std::uint8_t* buffer, int status, const EndpointDescriptor& local)
{
    const QByteArray name = Utf8Prefix(local.Name(), kMaxNameBytes);
    const int total = kReplyNameOffset + name.size();
    H::Write(buffer, PacketType::ConnectReply, 0, std::uint16_t(total));
    H::PutGuid(buffer + H::kGuidOffset, local.CallGuid());
    H::PutU16(buffer + 22, std::uint16_t(status));
    H::PutGuid(buffer + 24, local.ClientGuid());
    H::PutGuid(buffer + 40, local.SessionGuid());
    H::PutU16(buffer + 56, std::uint16_t(local.ClientType()));
    H::PutU16(buffer + 58, std::uint16_t(name.size()));
    std::memcpy(buffer + kReplyNameOffset, name.constData(), size_t(name.size()));
    return total;
}

HRESULT CallMessages::ReadConnectReplyStatus(const std::uint8_t* data, std::uint32_t length, int* status)
{
    if (length < std::uint32_t(kReplyNameOffset) || data[H::kTypeOffset] != PacketType::ConnectReply)
        return E_UNEXPECTED;
    *status = H::GetU16(data + 22);
    return S_OK;
}

HRESULT CallMessages::ReadConnectReplyDescriptor(const std::uint8_t* data, std::uint32_t length,
                                                 EndpointDescriptor* out)
{
    if (length < std::uint32_t(kReplyNameOffset))
        return E_FAIL;
    const int nameLength = H::GetU16(data + 58);
    if (nameLength > kMaxNameBytes || length < std::uint32_t(kReplyNameOffset + nameLength))
        return E_FAIL;
    out->SetCallGuid(H::GetGuid(data + H::kGuidOffset));
    out->SetClientGuid(H::GetGuid(data + 24));
    out->SetSessionGuid(H::GetGuid(data + 40));
    out->SetClientType(H::GetU16(data + 56));
    out->SetName(QString::fromUtf8(reinterpret_cast<const char*>(data + kReplyNameOffset), nameLength));
    return S_OK;
}

int CallMessages::WriteChannelRequest(std::uint8_t* buffer, int channel)
{
    H::Write(buffer, PacketType::ChannelRequest, 0, kChannelMessageLength);
    H::PutU16(buffer + 22, std::uint16_t(channel));
    return kChannelMessageLength;
}

int CallMessages::WriteChannelReply(std::uint8_t* buffer, int status)
{
    H::Write(buffer, PacketType::ChannelReply, 0, kChannelMessageLength);
    H::PutU16(buffer + 22, std::uint16_t(status));
    return kChannelMessageLength;
}

HRESULT CallMessages::ReadChannelMessage(const std::uint8_t* data, std::uint32_t length, int expectedType, QUuid* call,
                                         int* value)
{
    if (length != std::uint32_t(kChannelMessageLength) || data[H::kTypeOffset] != expectedType)
        return E_UNEXPECTED;
    if (call)
        *call = H::GetGuid(data + H::kGuidOffset);
    *value = H::GetU16(data + 22);
    return S_OK;
}

int CallMessages::WriteKeepAlive(std::uint8_t* buffer)
{
    H::Write(buffer, PacketType::KeepAlive, H::kFlagSingle, H::kSize);
    return H::kSize;
}

HRESULT CallMessages::ReadRateControl(const std::uint8_t* data, std::uint32_t length, std::uint32_t* value)
{
    const std::uint32_t offset = std::uint32_t(H::PayloadOffset(data[H::kFlagsOffset]));
    if (length < offset + kRateControlBytes)
        return E_FAIL;
    *value = H::GetU32(data + offset);
    return S_OK;
}

int CallMessages::WriteParticipantEnter(std::uint8_t* buffer, const EndpointDescriptor& local)
{
    const QByteArray name = Utf8Prefix(local.Name(), kMaxNameBytes);
    const int total = H::kSize + kParticipantFixedBytes + name.size();
    H::Write(buffer, PacketType::ParticipantEnter, 0, std::uint16_t(total));
    H::PutGuid(buffer + 22, local.ClientGuid());
    H::PutU16(buffer + 38, std::uint16_t(local.ClientType()));
    H::PutU16(buffer + 40, std::uint16_t(name.size()));
    std::memcpy(buffer + 42, name.constData(), size_t(name.size()));
    return total;
}

HRESULT CallMessages::ReadParticipantEnter(const std::uint8_t* data, std::uint32_t length, QUuid* call, QUuid* client,
                                           int* type, QString* name)
{
    const std::uint32_t offset = std::uint32_t(H::PayloadOffset(data[H::kFlagsOffset]));
    if (length < offset + kParticipantFixedBytes)
        return E_FAIL;
    const std::uint32_t nameLength = H::GetU16(data + offset + 18);
    if (length < offset + kParticipantFixedBytes + nameLength)
        return E_FAIL;
    *call = H::GetGuid(data + H::kGuidOffset);
    *client = H::GetGuid(data + offset);
    *type = H::GetU16(data + offset + 16);
    *name = QString::fromUtf8(reinterpret_cast<const char*>(data + offset + kParticipantFixedBytes), int(nameLength));
    return S_OK;
}

namespace {
constexpr std::uint8_t kFlagsDirected = 0x01;
constexpr std::uint8_t kFlagsBroadcast = 0x02;
constexpr int kMediumAndValueBytes = 6;
constexpr int kBroadcastGrantMediumAt = 38;
constexpr int kDirectedGrantMediumAt = 54;
} // namespace

int CallMessages::WriteMediaRequest(std::uint8_t* buffer, const QUuid& target, std::uint32_t medium, bool requested)
{
    const bool withTarget = !target.isNull();
    const int payload = withTarget ? H::kExtendedSize : H::kSize;
    const int total = payload + kMediumAndValueBytes;
    H::Write(buffer, PacketType::MediaRequest, withTarget ? kFlagsDirected : kFlagsBroadcast, std::uint16_t(total));
    if (withTarget)
        H::PutGuid(buffer + H::kSize, target);
    H::PutU32(buffer + payload, medium);
    H::PutU16(buffer + payload + 4, requested ? kMediaOn : kMediaOff);
    return total;
}

int CallMessages::WriteMediaGrant(std::uint8_t* buffer, const QUuid& call, std::uint32_t medium, bool revoke,
                                  bool directed)
{
    const int mediumAt = directed ? kDirectedGrantMediumAt : kBroadcastGrantMediumAt;
    const int total = mediumAt + kMediumAndValueBytes;
    H::Write(buffer, PacketType::MediaGrant, directed ? kFlagsDirected : kFlagsBroadcast, std::uint16_t(total));
    H::PutGuid(buffer + H::kSize, call);
    if (directed)
        H::PutGuid(buffer + H::kExtendedSize, call);
    H::PutU32(buffer + mediumAt, medium);
    H::PutU16(buffer + mediumAt + 4, revoke ? kMediaOff : kMediaOn);
    return total;
}

HRESULT CallMessages::ReadMediaRequest(const std::uint8_t* data, std::uint32_t length, MediaMessage* out)
{
    if (length < std::uint32_t(H::kSize))
        return E_FAIL;
    const bool directed = (data[H::kFlagsOffset] & H::kFlagExtended) != 0;
    const std::uint32_t offset = std::uint32_t(H::PayloadOffset(data[H::kFlagsOffset]));
    if (length < offset + kMediumAndValueBytes)
        return E_FAIL;
    out->call = directed ? H::GetGuid(data + H::kSize) : QUuid();
    out->medium = H::GetU32(data + offset);
    out->value = H::GetU16(data + offset + 4);
    out->directed = directed;
    return S_OK;
}

HRESULT CallMessages::ReadMediaGrant(const std::uint8_t* data, std::uint32_t length, MediaMessage* out)
{
    if (length < std::uint32_t(H::kSize))
        return E_FAIL;
    // Broadcast: the call id at 22, the medium at 38. Directed: the id twice, the medium at 54.
    const bool directed = (data[H::kFlagsOffset] & H::kFlagExtended) != 0;
    const std::uint32_t mediumAt = directed ? kDirectedGrantMediumAt : kBroadcastGrantMediumAt;
    if (length < mediumAt + kMediumAndValueBytes)
        return E_FAIL;
    out->call = H::GetGuid(data + H::kSize);
    out->medium = H::GetU32(data + mediumAt);
    out->value = H::GetU16(data + mediumAt + 4);
    out->directed = directed;
    return S_OK;
}

int CallMessages::CallStateForStatus(int status)
{
    switch (status) {
    case ReplyStatus::Rejected: return CallState::Rejected;
    case ReplyStatus::MeetingFull: return CallState::MeetingFull;
    case ReplyStatus::MeetingLocked: return CallState::MeetingLocked;
    case ReplyStatus::PasswordRequired: return CallState::PasswordRequired;
    case ReplyStatus::InvalidPassword: return CallState::WrongPassword;
    case ReplyStatus::InvalidSession: return CallState::InvalidSession;
    case ReplyStatus::ServerFull: return CallState::ServerFull;
    case ReplyStatus::ProviderUnreachable:
    case ReplyStatus::ProviderUnreachable2: return CallState::ProviderUnreachable;
    default: return CallState::Failed;
    }
}

} // namespace KX
