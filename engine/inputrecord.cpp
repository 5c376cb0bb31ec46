#include "engine/inputrecord.h"

#include "engine/net/packetheader.h"

namespace KX {

namespace {

constexpr std::uint8_t kBroadcastFlags = PacketHeader::kFlagSingle;
constexpr std::uint8_t kAddressedFlags = PacketHeader::kFlagSingle | PacketHeader::kFlagExtended;
constexpr int kTagSize = 4;

std::uint8_t* Begin(std::uint8_t* buffer, std::uint8_t flags, std::uint16_t length, const QUuid& own,
                    const QUuid* to)
{
    PacketHeader::Write(buffer, PacketType::MediaData, flags, length);
    PacketHeader::PutGuid(buffer + PacketHeader::kGuidOffset, own);
    std::uint8_t* at = buffer + PacketHeader::kSize;
    if (to) {
        PacketHeader::PutGuid(at, *to);
        at += PacketHeader::kGuidSize;
    }
    PacketHeader::PutU32(at, MediaTag::RemoteInput);
    return at + kTagSize;
}

} // namespace

bool ReadInputRecord(const std::uint8_t* data, std::uint32_t length, InputRecord* out)
{
    if (!data || !out || length < std::uint32_t(PacketHeader::kSize) || data[PacketHeader::kTypeOffset] != PacketType::MediaData)
        return false;
    InputRecord r;
    r.sender = PacketHeader::GetGuid(data + PacketHeader::kGuidOffset);
    std::uint32_t at = PacketHeader::kSize;
    if ((data[PacketHeader::kFlagsOffset] & PacketHeader::kFlagExtended) && length - at >= std::uint32_t(PacketHeader::kGuidSize)) {
        r.addressed = true;
        r.destination = PacketHeader::GetGuid(data + at);
        at += PacketHeader::kGuidSize;
    }
    if (length - at < std::uint32_t(kTagSize + 1) || PacketHeader::GetU32(data + at) != MediaTag::RemoteInput)
        return false;
    at += kTagSize;
    const std::uint32_t body = length - at;  // kind byte included
    const std::uint8_t* p = data + at;
    r.kind = p[0];
    switch (r.kind) {
    case InputRecord::Pointer:
        if (body < 6)
            return false;
        r.code = p[1];
        r.x = std::int16_t(PacketHeader::GetU16(p + 2));
        r.y = std::int16_t(PacketHeader::GetU16(p + 4));
        break;
    case InputRecord::Clipboard: {
        if (body < 7)
            return false;
        r.format = PacketHeader::GetU32(p + 1);
        const std::uint32_t n = PacketHeader::GetU16(p + 5);
        if (n + 7 != body || n > std::uint32_t(InputRecord::kMaxClipboardBytes))
            return false;
        r.text = QByteArray(reinterpret_cast<const char*>(p + 7), int(n));
        break;
    }
    case InputRecord::Mouse:
        if (body < 10)
            return false;
        r.code = p[1];
        r.x = PacketHeader::GetU16(p + 2);
        r.y = PacketHeader::GetU16(p + 4);
        r.extra = std::int32_t(PacketHeader::GetU32(p + 6));
        break;
    case InputRecord::Key:
        if (body < 6)
            return false;
        r.code = p[1];
        r.character = p[2];
        r.keyFlags = PacketHeader::GetU16(p + 3);
        r.keyCode = p[5];
        break;
    default:
        return false;
    }
    *out = r;
    return true;
}

std::uint32_t WritePointerRecord(std::uint8_t* buffer, std::uint32_t room, const QUuid& own, int code, int x, int y)
{
    if (!buffer || room < std::uint32_t(InputRecord::kPointerSize))
        return 0;
    std::uint8_t* p = Begin(buffer, kBroadcastFlags, InputRecord::kPointerSize, own, nullptr);
    p[0] = InputRecord::Pointer;
    p[1] = std::uint8_t(code);
    PacketHeader::PutU16(p + 2, std::uint16_t(x));
    PacketHeader::PutU16(p + 4, std::uint16_t(y));
    return InputRecord::kPointerSize;
}

std::uint32_t WriteMouseRecord(std::uint8_t* buffer, std::uint32_t room, const QUuid& own, const QUuid& to, int event,
                               int x, int y, int extra)
{
    if (!buffer || room < std::uint32_t(InputRecord::kMouseSize))
        return 0;
    std::uint8_t* p = Begin(buffer, kAddressedFlags, InputRecord::kMouseSize, own, &to);
    p[0] = InputRecord::Mouse;
    p[1] = std::uint8_t(event);
    PacketHeader::PutU16(p + 2, std::uint16_t(x));
    PacketHeader::PutU16(p + 4, std::uint16_t(y));
    PacketHeader::PutU32(p + 6, std::uint32_t(extra));
    return InputRecord::kMouseSize;
}

std::uint32_t WriteKeyRecord(std::uint8_t* buffer, std::uint32_t room, const QUuid& own, const QUuid& to, int action,
                             int character, int flags, int keyCode)
{
    if (!buffer || room < std::uint32_t(InputRecord::kKeySize))
        return 0;
    std::uint8_t* p = Begin(buffer, kAddressedFlags, InputRecord::kKeySize, own, &to);
    p[0] = InputRecord::Key;
    p[1] = std::uint8_t(action);
    p[2] = std::uint8_t(character);
    PacketHeader::PutU16(p + 3, std::uint16_t(flags));
    p[5] = std::uint8_t(keyCode);
    return InputRecord::kKeySize;
}

std::uint32_t WriteClipboardRecord(std::uint8_t* buffer, std::uint32_t room, const QUuid& own, const QUuid& to,
                                   const QByteArray& utf8)
{
    const std::uint32_t size = std::uint32_t(InputRecord::kClipboardHeader) + std::uint32_t(utf8.size());
    if (!buffer || utf8.size() > InputRecord::kMaxClipboardBytes || room < size)
        return 0;
    std::uint8_t* p = Begin(buffer, kAddressedFlags, std::uint16_t(size), own, &to);
    p[0] = InputRecord::Clipboard;
    PacketHeader::PutU32(p + 1, InputRecord::kTextFormat);
    PacketHeader::PutU16(p + 5, std::uint16_t(utf8.size()));
    std::copy(utf8.cbegin(), utf8.cend(), reinterpret_cast<char*>(p + 7));
    return size;
}

} // namespace KX
