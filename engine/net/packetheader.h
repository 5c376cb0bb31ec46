#pragma once

#include <QUuid>

#include <cstdint>

namespace KX {

// Packet types of the engine protocol.
namespace PacketType {
constexpr std::uint8_t ConnectRequest = 0x01;
constexpr std::uint8_t ConnectReply = 0x02;
constexpr std::uint8_t ChannelRequest = 0x03;
constexpr std::uint8_t ChannelReply = 0x04;
constexpr std::uint8_t RateControl = 0x05;
constexpr std::uint8_t ParticipantEnter = 0x06;
constexpr std::uint8_t ParticipantLeave = 0x07;
constexpr std::uint8_t MediaData = 0x10;
constexpr std::uint8_t KeepAlive = 0x11;
constexpr std::uint8_t WhiteboardLong = 0x12;
constexpr std::uint8_t WhiteboardMarked = 0x13;
constexpr std::uint8_t MediaRequest = 0x20;
constexpr std::uint8_t MediaGrant = 0x23;
constexpr std::uint8_t ModerationStatus = 0x24;
constexpr std::uint8_t ModerationOther = 0x25;
} // namespace PacketType

// The 22-byte frame header every engine packet starts with, and the byte-order helpers of the
// wire format: integers are big-endian except the magic, GUIDs are written field by field.
struct PacketHeader
{
    static constexpr int kSize = 22;
    static constexpr int kExtendedSize = 38;   // header plus the second GUID
    static constexpr int kMaxReceived = 5120;  // largest packet a peer may send
    static constexpr int kMaxBuilt = 4096;     // largest packet this program builds
    static constexpr int kGuidSize = 16;

    static constexpr std::uint8_t kMagic0 = 0x58;
    static constexpr std::uint8_t kMagic1 = 0x4B;

    static constexpr std::uint8_t kFlagExtended = 0x01;
    static constexpr std::uint8_t kFlagFirst = 0x04;
    static constexpr std::uint8_t kFlagLast = 0x08;
    static constexpr std::uint8_t kFlagSingle = kFlagFirst | kFlagLast;
    static constexpr std::uint8_t kFlagSsl = 0x20;

    static constexpr int kTypeOffset = 2;
    static constexpr int kFlagsOffset = 3;
    static constexpr int kLengthOffset = 4;
    static constexpr int kGuidOffset = 6;

    // Writes magic, type, flags and total length; the GUID is left as it is.
    static void Write(std::uint8_t* buffer, std::uint8_t type, std::uint8_t flags, std::uint16_t totalLength);
    static bool HasMagic(const std::uint8_t* buffer) { return buffer[0] == kMagic0 && buffer[1] == kMagic1; }
    static std::uint16_t TotalLength(const std::uint8_t* buffer) { return GetU16(buffer + kLengthOffset); }
    static int PayloadOffset(std::uint8_t flags) { return (flags & kFlagExtended) ? kExtendedSize : kSize; }

    static void PutU16(std::uint8_t* at, std::uint16_t value);
    static void PutU32(std::uint8_t* at, std::uint32_t value);
    static std::uint16_t GetU16(const std::uint8_t* at);
    static std::uint32_t GetU32(const std::uint8_t* at);
    static void PutGuid(std::uint8_t* at, const QUuid& guid);
    static QUuid GetGuid(const std::uint8_t* at);
};

// Media tags: four ASCII letters read as a big-endian 32-bit value.
namespace MediaTag {
constexpr std::uint32_t Make(char a, char b, char c, char d)
{
    return (std::uint32_t(std::uint8_t(a)) << 24) | (std::uint32_t(std::uint8_t(b)) << 16)
        | (std::uint32_t(std::uint8_t(c)) << 8) | std::uint32_t(std::uint8_t(d));
}
constexpr std::uint32_t Presentation = Make('K', 'M', 'R', 'P');
constexpr std::uint32_t RemoteInput = Make('K', 'M', 'O', 'I');
constexpr std::uint32_t Chat = Make('T', 'A', 'H', 'C');
constexpr std::uint32_t Whiteboard = Make('K', 'X', 'W', 'B');
} // namespace MediaTag

} // namespace KX
