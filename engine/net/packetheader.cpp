#include "engine/net/packetheader.h"

namespace KX {

void PacketHeader::Write(std::uint8_t* buffer, std::uint8_t type, std::uint8_t flags, std::uint16_t totalLength)
{
    buffer[0] = kMagic0;
    buffer[1] = kMagic1;
    buffer[kTypeOffset] = type;
    buffer[kFlagsOffset] = flags;
    PutU16(buffer + kLengthOffset, totalLength);
}

void PacketHeader::PutU16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = std::uint8_t(value >> 8);
    at[1] = std::uint8_t(value);
}

void PacketHeader::PutU32(std::uint8_t* at, std::uint32_t value)
{
    at[0] = std::uint8_t(value >> 24);
    at[1] = std::uint8_t(value >> 16);
    at[2] = std::uint8_t(value >> 8);
    at[3] = std::uint8_t(value);
}

std::uint16_t PacketHeader::GetU16(const std::uint8_t* at)
{
    return std::uint16_t((at[0] << 8) | at[1]);
}

std::uint32_t PacketHeader::GetU32(const std::uint8_t* at)
{
    return (std::uint32_t(at[0]) << 24) | (std::uint32_t(at[1]) << 16) | (std::uint32_t(at[2]) << 8) | at[3];
}

void PacketHeader::PutGuid(std::uint8_t* at, const QUuid& guid)
{
    PutU32(at, guid.data1);
    PutU16(at + 4, guid.data2);
    PutU16(at + 6, guid.data3);
    for (int i = 0; i < 8; ++i)
        at[8 + i] = guid.data4[i];
}

QUuid PacketHeader::GetGuid(const std::uint8_t* at)
{
    return QUuid(GetU32(at), GetU16(at + 4), GetU16(at + 6), at[8], at[9], at[10], at[11], at[12], at[13], at[14],
                 at[15]);
}

} // namespace KX
