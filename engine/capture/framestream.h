#pragma once

#include "engine/net/packetheader.h"

#include <cstdint>

namespace KX {

// The screen frame stream: records behind the media tag "KMRP" in packets of type 0x10.
namespace FrameStream {

enum FrameRecordKind : std::uint8_t {
    FullFrame = 0,
    ZlibTile = 2,
    JpegTile = 3,
    PevTile = 4,
    DisplayFormat = 10,
    RegionOfInterest = 11,
    EndMarker = 12,
};

constexpr std::uint8_t FlagRecordStart = PacketHeader::kFlagFirst;
constexpr std::uint8_t FlagRecordEnd = PacketHeader::kFlagLast;

constexpr std::uint32_t kTagSize = 4;
constexpr std::uint32_t kRecordsOffset = PacketHeader::kSize + kTagSize; // 26
constexpr std::uint32_t kMaxPacket = PacketHeader::kMaxBuilt;             // 4096
constexpr std::uint32_t kTileHeaderSize = 5;
constexpr std::uint16_t kLastTileBit = 0x8000;
constexpr std::uint16_t kTileNumberMask = 0x7FFF;
constexpr std::uint32_t kMaxTileNumber = 1023;
constexpr std::uint32_t kMaxTileData = 65535;
constexpr std::uint32_t kDisplayFormatLong = 16;
constexpr std::uint32_t kDisplayFormatShort = 6;
constexpr std::uint32_t kRegionOfInterestSize = 9;
constexpr std::uint32_t kEndMarkerSize = 1;
constexpr std::uint32_t kFullFrameHeader = 129;

} // namespace FrameStream
} // namespace KX
