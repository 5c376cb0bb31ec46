#include "engine/capture/fullframezipdecoder.h"

#include "core/blockcopy.h"
#include "engine/capture/framestream.h"
#include "engine/capture/iremotedrawevent.h"
#include "engine/net/ipacket.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace KX {

using namespace FrameStream;

namespace {
// Deflate cannot shrink data by more than about 1032 to 1: a full frame needing more than that
// from the bytes of one packet cannot be in it, so nothing is allocated for it.
constexpr std::uint64_t kMaxInflateRatio = 1032;
constexpr std::uint64_t kInflateSlack = 1024;
constexpr std::uint8_t kFirstTileKind = ZlibTile;
constexpr std::uint8_t kLastTileKind = PevTile;

bool IsTileKind(std::uint8_t kind)
{
    return kind >= kFirstTileKind && kind <= kLastTileKind;
}

bool IsFrameDepth(std::uint32_t bitsPerPixel)
{
    return bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

const QString kInvalidTileNumber = QStringLiteral("Invalid tile number");
const QString kInflateError = QStringLiteral("Error while inflating ZIP stream");
} // namespace

FullFrameZipDecoder::FullFrameZipDecoder(IRemoteDrawEvent* draw, IDecoderError* errors, const QString& name)
    : DebugObject(name), m_draw(draw), m_errors(errors), m_pev(std::make_unique<PevDecoder>())
{
    m_tileData.resize(kTileDataBytes);
    m_inflaterReady = inflateInit2(&m_inflater, MAX_WBITS) == Z_OK;
}

FullFrameZipDecoder::~FullFrameZipDecoder()
{
    if (m_inflaterReady)
        inflateEnd(&m_inflater);
}

HRESULT FullFrameZipDecoder::Initialize()
{
    Shutdown();
    try {
        m_tileData.resize(kTileDataBytes);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT FullFrameZipDecoder::Shutdown()
{
    std::vector<std::uint8_t>().swap(m_tileData);
    m_pixels.Free();
    m_formatKnown = false;
    m_expected = 0;
    m_received = 0;
    m_state = State::Idle;
    return S_FALSE;
}

HRESULT FullFrameZipDecoder::OnDecoderError()
{
    if (!m_errors || m_errorReported)
        return E_FAIL;
    m_errorReported = true;
    return m_errors->OnDecoderError();
}

HRESULT FullFrameZipDecoder::OnDecoderErrorText(const QString& text)
{
    if (!m_errors || m_errorTextReported)
        return E_FAIL;
    m_errorTextReported = true;
    return m_errors->OnDecoderErrorText(text);
}

HRESULT FullFrameZipDecoder::DecodePacket(IPacket* packet)
{
    if (!packet)
        return E_POINTER;
    std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;
    if (Failed(packet->GetData(&bytes, &length)) || !bytes || length < kRecordsOffset
        || bytes[PacketHeader::kTypeOffset] != PacketType::MediaData
        || PacketHeader::GetU32(bytes + PacketHeader::kSize) != MediaTag::Presentation)
        return E_INVALIDARG;
    return Decode(bytes + kRecordsOffset, length - kRecordsOffset, bytes[PacketHeader::kFlagsOffset]);
}

void FullFrameZipDecoder::ResetTile()
{
    m_state = State::Idle;
    m_last = false;
    m_coder = ZlibTile;
    m_received = 0;
    m_expected = 0;
}

HRESULT FullFrameZipDecoder::Decode(const std::uint8_t* data, std::uint32_t length, std::uint8_t flags)
{
    if (!data && length)
        return E_POINTER;
    if (flags & FlagRecordStart) {
        if (length == 0)
            return E_FAIL;
        const std::uint8_t kind = data[0];
        switch (kind) {
        case DisplayFormat:
            return TakeDisplayFormat(data, length);
        case RegionOfInterest:
            return TakeRegionOfInterest(data, length);
        case EndMarker:
            return m_draw ? m_draw->OnEndOfPresentation() : S_FALSE;
        case FullFrame:
        case 1:
            // A new record abandons whatever the last packets left unfinished.
            ResetTile();
            if (m_inflaterReady)
                inflateReset(&m_inflater);
            break;
        default:
            if (!IsTileKind(kind)) {
                OnDecoderError();
                return E_FAIL;
            }
            ResetTile();
            break;
        }
    } else if (length == 0) {
        return E_FAIL;
    }
    Cursor in{data, length};
    return RecordLoop(in);
}

HRESULT FullFrameZipDecoder::RecordLoop(Cursor& in)
{
    while (in.left) {
        HRESULT hr = S_OK;
        switch (m_state) {
        case State::TileData:
            hr = TakeTileData(in);
            break;
        case State::FullFrame:
            return InflateFullFrame(in);
        case State::Idle: {
            const std::uint8_t kind = in.data[0];
            if (kind == FullFrame) {
                hr = TakeFullFrameHeader(in);
            } else if (IsTileKind(kind)) {
                hr = TakeTileHeader(in);
            } else {
                // Nothing after an unknown record can be found again: the rest of the packet goes.
                OnDecoderError();
                return E_FAIL;
            }
            break;
        }
        }
        if (hr != S_OK)
            return hr;
    }
    return S_OK;
}

HRESULT FullFrameZipDecoder::TakeTileHeader(Cursor& in)
{
    if (in.left < kTileHeaderSize) {
        OnDecoderErrorText(kInvalidTileNumber);
        in.left = 0;
        return S_FALSE;
    }
    const std::uint8_t coder = in.data[0];
    const std::uint16_t word = PacketHeader::GetU16(in.data + 1);
    m_expected = PacketHeader::GetU16(in.data + 3);
    m_received = 0;
    in.data += kTileHeaderSize;
    in.left -= kTileHeaderSize;
    m_coder = coder;
    m_last = (word & kLastTileBit) != 0;
    m_number = word & kTileNumberMask;
    m_state = State::TileData;

    // A tile that cannot be placed is skipped to its end, so the stream stays in step even when
    // its data continues in later packets.
    HRESULT hr = S_OK;
    if (!m_formatKnown) {
        hr = E_FAIL;
    } else if (m_number > kMaxTileNumber) {
        OnDecoderErrorText(kInvalidTileNumber);
        hr = E_FAIL;
    }
    if (Failed(hr)) {
        m_coder = 0; // marks the tile as skipped
        return S_OK;
    }
    m_column = m_number % m_grid.TilesAcross();
    m_row = m_number / m_grid.TilesAcross();
    m_grid.GetTileSize(m_column, m_row, m_width, m_height);
    m_rowBytes = m_width * m_grid.BitsPerPixel() / 8;
    if (!GrowPixels(std::uint64_t(m_rowBytes) * m_height))
        m_pixels.Free();
    if (m_expected == 0) {
        Cursor none{in.data, 0};
        return TakeTileData(none);
    }
    return S_OK;
}

HRESULT FullFrameZipDecoder::TakeTileData(Cursor& in)
{
    const std::uint32_t piece = std::min(in.left, m_expected - m_received);
    const bool keep = m_coder != 0 && m_tileData.size() >= m_expected;
    if (keep && piece)
        CopyBlock(m_tileData.data() + m_received, in.data, piece);
    in.data += piece;
    in.left -= piece;
    m_received += piece;
    if (m_received < m_expected)
        return S_OK;
    m_state = State::Idle;
    if (keep)
        DecodeTile();
    m_received = 0;
    m_last = false;
    // Whatever became of the tile (drawn, or failed and reported), the stream goes on with the
    // next record.
    return S_OK;
}

bool FullFrameZipDecoder::GrowPixels(std::uint64_t bytes)
{
    if (bytes == 0 || bytes > UINT32_MAX / 2)
        return false;
    return Succeeded(m_pixels.Reserve(std::uint32_t(bytes)));
}

HRESULT FullFrameZipDecoder::InflateTile()
{
    const std::uint32_t size = m_rowBytes * m_height;
    if (!m_inflaterReady || !m_pixels.GetBuffer() || m_pixels.GetCapacity() < size || size == 0 || m_received == 0)
        return E_INVALIDARG;
    inflateReset(&m_inflater);
    m_inflater.next_in = m_tileData.data();
    m_inflater.avail_in = m_received;
    m_inflater.next_out = m_pixels.GetBuffer();
    m_inflater.avail_out = size;
    // The tile must fill its own size exactly: a stream that wants to write more is refused.
    if (inflate(&m_inflater, Z_NO_FLUSH) != Z_STREAM_END || m_inflater.avail_out != 0)
        return E_ABORT;
    return m_pixels.SetLength(size);
}

HRESULT FullFrameZipDecoder::DecodeTile()
{
    const int bpp = int(m_grid.BitsPerPixel());
    // A display format that arrived while the tile's data was still coming changed the grid: the
    // tile no longer fits its place, so it is dropped instead of drawn at the wrong size.
    if (m_rowBytes != m_width * std::uint32_t(bpp) / 8
        || m_grid.GetTileRect(m_column, m_row).size() != QSize(int(m_width), int(m_height))) {
        OnDecoderErrorText(QString());
        return E_FAIL;
    }
    HRESULT hr;
    switch (m_coder) {
    case ZlibTile:
        hr = InflateTile();
        break;
    case JpegTile:
        hr = m_jpeg.DecompressTile(m_tileData.data(), m_received, bpp, int(m_width), int(m_height), int(m_rowBytes),
                                   m_pixels);
        break;
    default:
        hr = m_pev->UnpackTile(m_tileData.data(), m_received, bpp, int(m_width), int(m_height), int(m_rowBytes),
                               m_pixels);
        break;
    }
    if (Failed(hr)) {
        if (hr == E_NOTIMPL)
            OnDecoderError();
        else
            OnDecoderErrorText(QString());
        return hr;
    }
    return DeliverTile();
}

HRESULT FullFrameZipDecoder::DeliverTile()
{
    if (m_pixels.GetLength() < m_rowBytes * m_height)
        return E_FAIL;
    QImage image(int(m_width), int(m_height), QImage::Format_RGB32);
    if (image.isNull())
        return E_FAIL;
    if (Failed(DisplayContext::ConvertRows(m_width, m_height, m_pixels.GetBuffer(), m_grid.BitsPerPixel(), m_rowBytes,
                                           image.bits(), 32, std::uint32_t(image.bytesPerLine()))))
        return E_FAIL;
    if (!m_draw)
        return S_FALSE;
    return m_draw->OnTile(int(m_number), m_grid.GetTileRect(m_column, m_row), m_last, image, m_received);
}

HRESULT FullFrameZipDecoder::TakeFullFrameHeader(Cursor& in)
{
    if (in.left < kFullFrameHeader)
        return E_FAIL;
    std::memcpy(m_fullFrameMap.data(), in.data + 1, m_fullFrameMap.size());
    in.data += kFullFrameHeader;
    in.left -= kFullFrameHeader;
    if (!m_formatKnown) {
        in.left = 0;
        return E_FAIL;
    }
    m_state = State::FullFrame;
    return S_OK;
}

HRESULT FullFrameZipDecoder::InflateFullFrame(Cursor& in)
{
    m_state = State::Idle;
    std::uint64_t size = 0;
    for (std::uint32_t tile = 0; tile < m_grid.TileCount() && tile <= kMaxTileNumber; ++tile) {
        if (m_fullFrameMap[tile / 8] & (0x80u >> (tile % 8)))
            size += m_grid.GetTileBytes(tile % m_grid.TilesAcross(), tile / m_grid.TilesAcross());
    }
    const std::uint32_t available = in.left;
    in.left = 0;
    HRESULT hr = E_INVALIDARG;
    if (m_inflaterReady && size && size <= available * kMaxInflateRatio + kInflateSlack && GrowPixels(size)) {
        inflateReset(&m_inflater);
        m_inflater.next_in = const_cast<Bytef*>(in.data);
        m_inflater.avail_in = available;
        m_inflater.next_out = m_pixels.GetBuffer();
        m_inflater.avail_out = std::uint32_t(size);
        hr = inflate(&m_inflater, Z_NO_FLUSH) == Z_STREAM_END ? S_OK : E_ABORT;
    }
    if (Failed(hr)) {
        OnDecoderErrorText(kInflateError);
        return hr;
    }
    m_last = true;
    return S_OK;
}

HRESULT FullFrameZipDecoder::TakeDisplayFormat(const std::uint8_t* data, std::uint32_t length)
{
    const bool shortForm = length <= kDisplayFormatShort;
    if (length < (shortForm ? kDisplayFormatShort : kDisplayFormatLong))
        return E_FAIL;
    const std::uint32_t bitsPerPixel = data[1];
    const std::uint32_t width = PacketHeader::GetU16(data + 2);
    const std::uint32_t height = PacketHeader::GetU16(data + 4);
    if (!IsFrameDepth(bitsPerPixel) || width > kMaxFrameSide || height > kMaxFrameSide) {
        // A format no screen has: tiles are dropped until a sound one arrives.
        m_formatKnown = false;
        OnDecoderError();
        return E_FAIL;
    }
    m_grid.InitFromFormatRecord(data);
    m_formatKnown = std::uint64_t(width) * height * bitsPerPixel >= 8;
    if (!m_draw)
        return S_FALSE;
    return m_draw->OnDisplayFormat(QSize(int(width), int(height)), int(bitsPerPixel), int(m_grid.TilesAcross()),
                                   int(m_grid.TilesDown()), int(m_grid.TileWidth()), int(m_grid.TileHeight()),
                                   int(m_grid.LastColumnWidth()), int(m_grid.LastRowHeight()));
}

HRESULT FullFrameZipDecoder::TakeRegionOfInterest(const std::uint8_t* data, std::uint32_t length)
{
    if (length < kRegionOfInterestSize)
        return E_FAIL;
    const int left = PacketHeader::GetU16(data + 1);
    const int top = PacketHeader::GetU16(data + 3);
    const int right = int(PacketHeader::GetU16(data + 5)) - 1;
    const int bottom = int(PacketHeader::GetU16(data + 7)) - 1;
    if (!m_draw)
        return S_FALSE;
    return m_draw->OnRegionOfInterest(QRect(QPoint(left, top), QPoint(right, bottom)));
}

} // namespace KX
