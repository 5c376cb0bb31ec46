#include "engine/capture/framestreamwriter.h"

#include "core/blockcopy.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/iframesender.h"
#include "engine/net/ipacket.h"
#include "engine/net/irefillablepacket.h"

#include <algorithm>
#include <cstring>

namespace KX {

using namespace FrameStream;

FrameStreamWriter::FrameStreamWriter(IPacketAllocator* packets, IFrameSender* sender)
    : m_packets(packets), m_sender(sender)
{
    void* fill = nullptr;
    if (m_packets && Succeeded(m_packets->QueryInterface(PacketFillSourceIid, &fill)))
        m_fillSource = static_cast<IPacketFillSource*>(fill);
}

FrameStreamWriter::~FrameStreamWriter()
{
    Abandon();
    if (m_fillSource)
        m_fillSource->Release();
}

void FrameStreamWriter::Abandon()
{
    if (m_current)
        m_current->Release();
    m_current = nullptr;
    m_buffer = nullptr;
    m_fill = 0;
}

HRESULT FrameStreamWriter::TakePacket(std::uint32_t minimum, bool whole, IPacket** packet, std::uint8_t** buffer,
                                      std::uint32_t* size)
{
    if (!m_packets || !m_sender)
        return E_POINTER;
    HRESULT hr = S_OK;
    if (whole && m_fillSource) {
        hr = m_fillSource->GetPacketToFill(packet, buffer, size);
        if (Failed(hr) || !*packet)
            return Failed(hr) ? hr : E_OUTOFMEMORY;
    } else {
        hr = m_packets->GetPacket(packet);
        if (Failed(hr) || !*packet)
            return Failed(hr) ? hr : E_OUTOFMEMORY;
        hr = (*packet)->GetSendBuffer(buffer, size);
    }
    if (Failed(hr) || *size < minimum) {
        (*packet)->Release();
        *packet = nullptr;
        return Failed(hr) ? hr : E_FAIL;
    }
    return S_OK;
}

HRESULT FrameStreamWriter::StartPacket()
{
    IPacket* packet = nullptr;
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    const HRESULT hr = TakePacket(kRecordsOffset + kTileHeaderSize + 1, true, &packet, &buffer, &size);
    if (Failed(hr))
        return hr;
    m_current = packet;
    m_buffer = buffer;
    m_limit = std::min(size, kMaxPacket);
    m_flags = 0;
    PacketHeader::Write(m_buffer, PacketType::MediaData, 0, 0);
    std::memset(m_buffer + PacketHeader::kGuidOffset, 0, PacketHeader::kGuidSize);
    PacketHeader::PutU32(m_buffer + PacketHeader::kSize, MediaTag::Presentation);
    m_fill = kRecordsOffset;
    return S_OK;
}

HRESULT FrameStreamWriter::FinishPacket(bool recordEnded, bool flush)
{
    if (recordEnded)
        m_flags |= FlagRecordEnd;
    PacketHeader::Write(m_buffer, PacketType::MediaData, m_flags, std::uint16_t(m_fill));
    IPacket* packet = m_current;
    m_current = nullptr;
    m_buffer = nullptr;
    m_fill = 0;
    packet->SetFlush(flush ? 1 : 0);
    const HRESULT hr = m_sender->SendFramePacket(packet);
    packet->Release();
    return hr;
}

HRESULT FrameStreamWriter::WriteTile(std::uint32_t number, std::uint8_t coder, const std::uint8_t* data,
                                     std::uint32_t length, bool last)
{
    if (number > kMaxTileNumber || length > kMaxTileData || (!data && length))
        return E_INVALIDARG;
    m_framePacked = false;
    HRESULT hr;
    if (!m_current && Failed(hr = StartPacket()))
        return hr;
    if (m_fill == kRecordsOffset) {
        m_flags |= FlagRecordStart;
    } else if (m_limit - m_fill < length + kTileHeaderSize) {
        if (Failed(hr = FinishPacket(true, false)) || Failed(hr = StartPacket()))
            return hr;
        m_flags |= FlagRecordStart;
    }
    std::uint8_t* header = m_buffer + m_fill;
    header[0] = coder;
    PacketHeader::PutU16(header + 1, std::uint16_t((last ? kLastTileBit : 0) | (number & kTileNumberMask)));
    PacketHeader::PutU16(header + 3, std::uint16_t(length));
    m_fill += kTileHeaderSize;

    std::uint32_t left = length;
    for (;;) {
        const std::uint32_t piece = std::min(left, m_limit - m_fill);
        if (piece)
            CopyBlock(m_buffer + m_fill, data + (length - left), piece);
        m_fill += piece;
        left -= piece;
        const bool full = m_fill == m_limit;
        if (!full && !(last && left == 0))
            break;
        const bool ended = left == 0;
        if (Failed(hr = FinishPacket(ended, last && ended)))
            return hr;
        if (ended)
            break;
        if (Failed(hr = StartPacket())) // the rest of the tile continues, flags 0
            return hr;
    }
    if (last)
        m_framePacked = true;
    return S_OK;
}

HRESULT FrameStreamWriter::WriteControl(const std::uint8_t* record, std::uint32_t length, bool flush)
{
    IPacket* packet = nullptr;
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    HRESULT hr = TakePacket(kRecordsOffset + length, false, &packet, &buffer, &size);
    if (Failed(hr))
        return hr;
    PacketHeader::Write(buffer, PacketType::MediaData, FlagRecordStart | FlagRecordEnd,
                        std::uint16_t(kRecordsOffset + length));
    PacketHeader::PutU32(buffer + PacketHeader::kSize, MediaTag::Presentation);
    std::memcpy(buffer + kRecordsOffset, record, length);
    if (flush)
        packet->SetFlush(1);
    hr = m_sender->SendFramePacket(packet);
    packet->Release();
    return hr;
}

HRESULT FrameStreamWriter::WriteDisplayFormat(const DisplayContext& grid)
{
    std::uint8_t record[kDisplayFormatLong];
    record[0] = DisplayFormat;
    record[1] = std::uint8_t(grid.BitsPerPixel());
    PacketHeader::PutU16(record + 2, std::uint16_t(grid.Width()));
    PacketHeader::PutU16(record + 4, std::uint16_t(grid.Height()));
    record[6] = std::uint8_t(grid.TilesAcross());
    record[7] = std::uint8_t(grid.TilesDown());
    PacketHeader::PutU16(record + 8, std::uint16_t(grid.TileWidth()));
    PacketHeader::PutU16(record + 10, std::uint16_t(grid.LastColumnWidth()));
    PacketHeader::PutU16(record + 12, std::uint16_t(grid.TileHeight()));
    PacketHeader::PutU16(record + 14, std::uint16_t(grid.LastRowHeight()));
    return WriteControl(record, sizeof record, true);
}

HRESULT FrameStreamWriter::WriteRegionOfInterest(const QRect& rect)
{
    std::uint8_t record[kRegionOfInterestSize];
    record[0] = RegionOfInterest;
    PacketHeader::PutU16(record + 1, std::uint16_t(rect.left()));
    PacketHeader::PutU16(record + 3, std::uint16_t(rect.top()));
    PacketHeader::PutU16(record + 5, std::uint16_t(rect.right() + 1));
    PacketHeader::PutU16(record + 7, std::uint16_t(rect.bottom() + 1));
    return WriteControl(record, sizeof record, true);
}

HRESULT FrameStreamWriter::WriteEndMarker()
{
    const std::uint8_t record[kEndMarkerSize] = {EndMarker};
    return WriteControl(record, sizeof record, false);
}

HRESULT FrameStreamWriter::WriteControlRecord(const std::uint8_t* record, std::uint32_t length)
{
    if (!record || length == 0)
        return E_INVALIDARG;
    switch (record[0]) {
    case DisplayFormat:
        if (length != kDisplayFormatLong && length != kDisplayFormatShort)
            return E_INVALIDARG;
        return WriteControl(record, length, true);
    case RegionOfInterest:
        return length == kRegionOfInterestSize ? WriteControl(record, length, true) : E_INVALIDARG;
    case EndMarker:
        return length == kEndMarkerSize ? WriteControl(record, length, false) : E_INVALIDARG;
    default:
        return E_INVALIDARG;
    }
}

} // namespace KX
