#include "localservice/sharepicture.h"

#include "engine/capture/framestream.h"
#include "engine/net/packetheader.h"

#include <algorithm>

using KX::PacketHeader;
using namespace KX::FrameStream;

namespace {

bool IsTile(std::uint8_t kind)
{
    return kind == ZlibTile || kind == JpegTile || kind == PevTile;
}

} // namespace

void SharePicture::Clear()
{
    m_format.clear();
    m_region.clear();
    m_tiles.clear();
    m_bytes = 0;
    m_ended = false;
    m_frameTiles = 0;
    DropTile();
    ++m_version;
}

void SharePicture::Take(const std::uint8_t* packet, std::uint32_t length)
{
    if (!packet || length <= kRecordsOffset || length > std::uint32_t(PacketHeader::kMaxReceived)
        || PacketHeader::TotalLength(packet) != length
        || PacketHeader::GetU32(packet + PacketHeader::kSize) != KX::MediaTag::Presentation)
        return;
    const std::uint8_t flags = packet[PacketHeader::kFlagsOffset];
    // Frame packets never carry the second GUID; a viewer would not read one either.
    if (flags & PacketHeader::kFlagExtended)
        return;
    const std::uint8_t* records = packet + kRecordsOffset;
    const std::uint32_t left = length - kRecordsOffset;
    if (flags & FlagRecordStart) {
        // A packet that starts with a record abandons the tile the last ones left unfinished,
        // as the viewers' decoder does.
        DropTile();
        const std::uint8_t kind = records[0];
        if (kind == DisplayFormat || kind == RegionOfInterest || kind == EndMarker) {
            TakeControl(records, left);
            return;
        }
    } else if (!m_inTile) {
        return;
    }
    TakeRecords(records, left);
}

void SharePicture::TakeControl(const std::uint8_t* record, std::uint32_t length)
{
    switch (record[0]) {
    case DisplayFormat: {
        if (length != kDisplayFormatLong && length != kDisplayFormatShort)
            return;
        const QByteArray format(reinterpret_cast<const char*>(record), int(length));
        // Another size or depth: the tiles kept belong to a grid that is gone.
        if (format != m_format) {
            m_tiles.clear();
            m_bytes = 0;
        }
        m_format = format;
        break;
    }
    case RegionOfInterest:
        if (length != kRegionOfInterestSize)
            return;
        m_region = QByteArray(reinterpret_cast<const char*>(record), int(length));
        break;
    default:
        // Paused or stopped: a newcomer gets no picture of it; its next frame goes on from here.
        m_ended = true;
        break;
    }
    ++m_version;
}

std::uint32_t SharePicture::TakeTileData(const std::uint8_t* at, std::uint32_t left)
{
    const std::uint32_t piece = std::min(left, m_tileLength - std::uint32_t(m_tileData.size()));
    m_tileData.append(reinterpret_cast<const char*>(at), int(piece));
    if (std::uint32_t(m_tileData.size()) == m_tileLength) {
        Tile& tile = m_tiles[m_tileNumber];
        m_bytes += m_tileData.size() - tile.data.size();
        tile.coder = m_tileCoder;
        tile.data = m_tileData;
        m_ended = false;
        ++m_version;
        ++m_frameTiles;
        if (m_tileLast) {
            if (m_frameTiles >= int(kMaxTileNumber) + 1)
                ++m_wholeFrames;
            m_frameTiles = 0;
        }
        DropTile();
    }
    return piece;
}

void SharePicture::TakeRecords(const std::uint8_t* at, std::uint32_t left)
{
    while (left > 0) {
        if (m_inTile) {
            const std::uint32_t taken = TakeTileData(at, left);
            at += taken;
            left -= taken;
            continue;
        }
        // Behind a tile only another tile can be found again; anything else ends the packet.
        if (!IsTile(at[0]) || left < kTileHeaderSize)
            return;
        const std::uint16_t word = PacketHeader::GetU16(at + 1);
        const std::uint32_t number = word & kTileNumberMask;
        if (number > kMaxTileNumber)
            return;
        m_inTile = true;
        m_tileCoder = at[0];
        m_tileNumber = std::uint16_t(number);
        m_tileLast = (word & kLastTileBit) != 0;
        m_tileLength = PacketHeader::GetU16(at + 3);
        m_tileData.clear();
        at += kTileHeaderSize;
        left -= kTileHeaderSize;
        if (m_tileLength == 0)
            TakeTileData(at, 0);
    }
}
