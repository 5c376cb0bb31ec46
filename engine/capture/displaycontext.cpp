#include "engine/capture/displaycontext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace KX {

namespace {
constexpr std::uint32_t kBitsPerByte = 8;
// The standard grid keeps tile widths even, so 4-bit tiles start on a byte.
constexpr std::uint32_t kEvenMask = 0xFFFE;
} // namespace

DisplayContext::DisplayContext() : DebugObject(QStringLiteral("DisplayContext")) {}

DisplayContext::~DisplayContext()
{
    Release();
}

HRESULT DisplayContext::Assign(const DisplayContext& other)
{
    if (&other == this)
        return S_FALSE;
    Release();
    m_tileCount = other.m_tileCount;
    m_across = other.m_across;
    m_down = other.m_down;
    m_bitsPerPixel = other.m_bitsPerPixel;
    m_width = other.m_width;
    m_height = other.m_height;
    m_tileWidth = other.m_tileWidth;
    m_lastColumnWidth = other.m_lastColumnWidth;
    m_tileHeight = other.m_tileHeight;
    m_lastRowHeight = other.m_lastRowHeight;
    m_frameBytes = other.m_frameBytes;
    m_largestTileBytes = other.m_largestTileBytes;
    m_fullTileBytes = other.m_fullTileBytes;
    m_lastColumnTileBytes = other.m_lastColumnTileBytes;
    m_lastRowTileBytes = other.m_lastRowTileBytes;
    m_cornerTileBytes = other.m_cornerTileBytes;
    ClearDirty();
    return S_OK;
}

HRESULT DisplayContext::Init(std::uint32_t bitsPerPixel, std::uint32_t width, std::uint32_t height,
                             std::uint32_t across, std::uint32_t down)
{
    Release();
    m_across = across ? across : kStandardTiles;
    m_down = down ? down : kStandardTiles;
    m_tileCount = m_across * m_down;
    if (bitsPerPixel)
        m_bitsPerPixel = bitsPerPixel;
    m_width = width ? width : std::uint32_t(DesktopWidth());
    m_height = height ? height : std::uint32_t(DesktopHeight());
    const std::uint64_t frameBytes = std::uint64_t(m_bitsPerPixel) * m_width * m_height / kBitsPerByte;
    m_frameBytes = frameBytes > UINT32_MAX ? 0 : std::uint32_t(frameBytes);

    if (m_across == kStandardTiles && m_down == kStandardTiles) {
        m_tileWidth = (m_width >> 5) & kEvenMask;
        m_tileHeight = m_height / kStandardTiles;
        m_lastColumnWidth = m_width - (kStandardTiles - 1) * m_tileWidth;
        m_lastRowHeight = m_height - (kStandardTiles - 1) * m_tileHeight;
    } else {
        m_tileWidth = (m_across + m_width - 1) / m_across;
        m_tileHeight = (m_down + m_height - 1) / m_down;
        m_lastColumnWidth =
            m_tileWidth * (m_across - 1) < m_width ? m_width - m_tileWidth * (m_across - 1) : m_tileWidth;
        m_lastRowHeight =
            m_tileHeight * (m_down - 1) < m_height ? m_height - m_tileHeight * (m_down - 1) : m_tileHeight;
    }
    const std::uint32_t bpp = m_bitsPerPixel;
    m_largestTileBytes = std::max(m_tileWidth, m_lastColumnWidth) * bpp * std::max(m_tileHeight, m_lastRowHeight)
        / kBitsPerByte;
    m_fullTileBytes = m_tileHeight * m_tileWidth * bpp / kBitsPerByte;
    m_lastColumnTileBytes = m_tileHeight * m_lastColumnWidth * bpp / kBitsPerByte;
    m_lastRowTileBytes = m_lastRowHeight * m_tileWidth * bpp / kBitsPerByte;
    m_cornerTileBytes = m_lastRowHeight * m_lastColumnWidth * bpp / kBitsPerByte;
    ClearDirty();
    return frameBytes > UINT32_MAX ? E_INVALIDARG : S_OK;
}

HRESULT DisplayContext::InitFromFormatRecord(const std::uint8_t* record)
{
    if (!record)
        return E_POINTER;
    const std::uint32_t width = std::uint32_t(record[2]) << 8 | record[3];
    const std::uint32_t height = std::uint32_t(record[4]) << 8 | record[5];
    return Init(record[1], width, height, kStandardTiles, kStandardTiles);
}

bool DisplayContext::IsTileDirty(std::uint32_t tile) const
{
    return tile < kMaxTiles && (m_dirty[tile / 8] & (0x80u >> (tile % 8))) != 0;
}

void DisplayContext::SetTileDirty(std::uint32_t tile, bool dirty)
{
    if (tile >= kMaxTiles)
        return;
    const auto bit = std::uint8_t(0x80u >> (tile % 8));
    if (dirty)
        m_dirty[tile / 8] |= bit;
    else
        m_dirty[tile / 8] &= std::uint8_t(~bit);
}

void DisplayContext::GetTileSize(std::uint32_t column, std::uint32_t row, std::uint32_t& width,
                                 std::uint32_t& height) const
{
    width = column + 1 == m_across ? m_lastColumnWidth : m_tileWidth;
    height = row + 1 == m_down ? m_lastRowHeight : m_tileHeight;
}

QRect DisplayContext::GetTileRect(std::uint32_t column, std::uint32_t row) const
{
    std::uint32_t width = 0, height = 0;
    GetTileSize(column, row, width, height);
    return QRect(int(column * m_tileWidth), int(row * m_tileHeight), int(width), int(height));
}

std::uint32_t DisplayContext::GetTileBytes(std::uint32_t column, std::uint32_t row) const
{
    std::uint32_t width = 0, height = 0;
    GetTileSize(column, row, width, height);
    return width * height * m_bitsPerPixel / kBitsPerByte;
}

std::uint32_t DisplayContext::CountDirtyTiles() const
{
    std::uint32_t count = 0;
    for (std::uint32_t tile = 0; tile < m_tileCount && tile < kMaxTiles; ++tile)
        count += IsTileDirty(tile) ? 1 : 0;
    return count;
}

std::uint32_t DisplayContext::GetDirtyBytes() const
{
    std::uint32_t bytes = 0;
    for (std::uint32_t column = 0; column < m_across; ++column) {
        for (std::uint32_t row = 0; row < m_down; ++row) {
            if (IsTileDirty(row * m_across + column))
                bytes += GetTileBytes(column, row);
        }
    }
    return bytes;
}

HRESULT DisplayContext::AllocateFrameBuffer()
{
    const std::uint32_t size = m_frameBytes;
    if (size == 0)
        return E_FAIL;
    if (size == m_ownedSize)
        return S_FALSE;
    Release();
    m_buffer = static_cast<std::uint8_t*>(std::malloc(size));
    if (!m_buffer)
        return E_FAIL;
    m_ownedSize = size;
    return S_OK;
}

HRESULT DisplayContext::Release()
{
    const bool freed = m_ownedSize != 0;
    if (freed)
        std::free(m_buffer);
    m_buffer = nullptr;
    m_bufferSize = 0;
    m_ownedSize = 0;
    return freed ? S_OK : S_FALSE;
}

HRESULT DisplayContext::AttachTileRecord(const std::uint8_t* record, std::uint32_t recordLength)
{
    if (!record)
        return E_POINTER;
    Release();
    if (recordLength < kTileRecordHeader)
        return E_INVALIDARG;
    m_buffer = const_cast<std::uint8_t*>(record + kTileRecordHeader);
    m_bufferSize = recordLength - kTileRecordHeader;
    return S_OK;
}

HRESULT DisplayContext::AttachFrameRecord(const std::uint8_t* record, std::uint32_t recordLength)
{
    if (!record)
        return E_POINTER;
    Release();
    if (recordLength < kFrameRecordHeader)
        return E_INVALIDARG;
    std::memcpy(m_dirty.data(), record + 1, kBitmapBytes);
    m_buffer = const_cast<std::uint8_t*>(record + kFrameRecordHeader);
    m_bufferSize = recordLength - kFrameRecordHeader;
    return S_OK;
}

bool DisplayContext::TileSpan(std::uint32_t column, std::uint32_t row, std::uint64_t& offset,
                              std::uint32_t& rowBytes, std::uint32_t& rows) const
{
    if (!m_buffer || m_bufferSize == 0 || column >= m_across || row >= m_down)
        return false;
    std::uint32_t width = 0;
    GetTileSize(column, row, width, rows);
    rowBytes = width * m_bitsPerPixel / kBitsPerByte;
    const std::uint64_t stride = RowStride();
    offset = std::uint64_t(row) * stride * m_tileHeight + std::uint64_t(column) * m_bitsPerPixel * m_tileWidth / 8;
    const std::uint64_t end = rows ? offset + (rows - 1) * stride + rowBytes : offset;
    return end <= m_bufferSize;
}

std::uint32_t DisplayContext::CopyTileOut(std::uint8_t* destination, std::uint32_t column, std::uint32_t row) const
{
    std::uint64_t offset = 0;
    std::uint32_t rowBytes = 0, rows = 0;
    if (!destination || !TileSpan(column, row, offset, rowBytes, rows))
        return 0;
    const std::uint8_t* source = m_buffer + offset;
    for (std::uint32_t y = 0; y < rows; ++y, source += RowStride(), destination += rowBytes)
        std::memcpy(destination, source, rowBytes);
    return rowBytes * rows;
}

HRESULT DisplayContext::CopyTileIn(const std::uint8_t* source, std::uint32_t column, std::uint32_t row)
{
    std::uint64_t offset = 0;
    std::uint32_t rowBytes = 0, rows = 0;
    if (!source || !TileSpan(column, row, offset, rowBytes, rows))
        return E_FAIL;
    std::uint8_t* target = m_buffer + offset;
    for (std::uint32_t y = 0; y < rows; ++y, target += RowStride(), source += rowBytes)
        std::memcpy(target, source, rowBytes);
    return S_OK;
}

HRESULT DisplayContext::ScatterDirtyTiles(const std::uint8_t* source, std::uint32_t sourceLength)
{
    if (!source)
        return E_POINTER;
    std::uint32_t used = 0;
    for (std::uint32_t column = 0; column < m_across; ++column) {
        for (std::uint32_t row = 0; row < m_down; ++row) {
            if (!IsTileDirty(row * m_across + column))
                continue;
            const std::uint32_t bytes = GetTileBytes(column, row);
            if (bytes > sourceLength - used)
                return E_FAIL;
            if (Failed(CopyTileIn(source + used, column, row)))
                return E_FAIL;
            used += bytes;
        }
    }
    return S_OK;
}

} // namespace KX
