#pragma once

#include "core/debugobject.h"
#include "core/result.h"

#include <QRect>
#include <QRegion>

#include <array>
#include <cstdint>

namespace KX {

class CaptureConfig;
class IScreenSource;

// One screen image of the sharing engine: pixel format, size, its grid of tiles, the bitmap of
// changed tiles and the pixel buffer. Also keeps the process-wide shared desktop area.
class DisplayContext : public DebugObject
{
public:
    static constexpr std::uint32_t kStandardTiles = 32;
    static constexpr std::uint32_t kMaxTiles = 1024;
    static constexpr std::uint32_t kBitmapBytes = kMaxTiles / 8;
    static constexpr std::uint32_t kTileRecordHeader = 5;
    static constexpr std::uint32_t kFrameRecordHeader = 1 + kBitmapBytes;

    DisplayContext();
    ~DisplayContext() override;
    DisplayContext(const DisplayContext&) = delete;
    DisplayContext& operator=(const DisplayContext&) = delete;

    HRESULT Assign(const DisplayContext& other);
    HRESULT Init(std::uint32_t bitsPerPixel, std::uint32_t width, std::uint32_t height, std::uint32_t across,
                 std::uint32_t down);
    // Bits per pixel in byte 1, width and height big-endian in bytes 2-5; 32 x 32 tiles.
    HRESULT InitFromFormatRecord(const std::uint8_t* record);

    bool IsTileDirty(std::uint32_t tile) const;
    void SetTileDirty(std::uint32_t tile, bool dirty);
    void ClearDirty() { m_dirty.fill(0); }
    const std::uint8_t* DirtyBitmap() const { return m_dirty.data(); }
    QRect GetTileRect(std::uint32_t column, std::uint32_t row) const;
    void GetTileSize(std::uint32_t column, std::uint32_t row, std::uint32_t& width, std::uint32_t& height) const;
    std::uint32_t GetTileBytes(std::uint32_t column, std::uint32_t row) const;
    std::uint32_t CountDirtyTiles() const;
    std::uint32_t GetDirtyBytes() const;

    HRESULT AllocateFrameBuffer();
    HRESULT Release();
    // Borrow the pixels of a received record (they must outlive their use here); the buffer
    // reaches exactly as far as the record does.
    HRESULT AttachTileRecord(const std::uint8_t* record, std::uint32_t recordLength);
    HRESULT AttachFrameRecord(const std::uint8_t* record, std::uint32_t recordLength);
    // Copies refuse (return 0 / E_FAIL) tiles that lie outside the grid or the buffer.
    std::uint32_t CopyTileOut(std::uint8_t* destination, std::uint32_t column, std::uint32_t row) const;
    HRESULT CopyTileIn(const std::uint8_t* source, std::uint32_t column, std::uint32_t row);
    HRESULT ScatterDirtyTiles(const std::uint8_t* source, std::uint32_t sourceLength);

    // Pixel rows: 8-, 16-, 24- or 32-bit source into 24- or 32-bit destination rows.
    static HRESULT ConvertRows(std::uint32_t width, std::uint32_t rows, const std::uint8_t* source,
                               std::uint32_t sourceBits, std::uint32_t sourceStride, std::uint8_t* destination,
                               std::uint32_t destinationBits, std::uint32_t destinationStride);
    static int NearestColour16(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2);
    static int NearestColour256(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2);
    // Paints the part of the region that lies inside the image.
    HRESULT FillRegion(const QRegion& region, std::uint32_t colour);

    // Process-wide shared desktop area.
    static int DesktopLeft();
    static int DesktopTop();
    static int DesktopWidth();
    static int DesktopHeight();
    static HRESULT GetDesktopBounds(QRect& bounds);
    static HRESULT GetDesktopRegion(QRegion& region);
    static HRESULT GetScreenArea(QRect& rect, QRegion& region, int screen);
    static HRESULT GetAllScreensArea(QRect& rect, QRegion& region, bool includeOthers);
    static HRESULT UpdateDesktopBounds(int screen, CaptureConfig* config);
    // The screens to use; null selects Qt's screens when a GUI application runs. Not owned.
    static void SetScreenSource(IScreenSource* source);
    // The screens in use: the one set, else Qt's; null without a GUI application.
    static IScreenSource* GetScreenSource();

    std::uint32_t TileCount() const { return m_tileCount; }
    std::uint32_t TilesAcross() const { return m_across; }
    std::uint32_t TilesDown() const { return m_down; }
    std::uint32_t BitsPerPixel() const { return m_bitsPerPixel; }
    std::uint32_t Width() const { return m_width; }
    std::uint32_t Height() const { return m_height; }
    std::uint32_t TileWidth() const { return m_tileWidth; }
    std::uint32_t LastColumnWidth() const { return m_lastColumnWidth; }
    std::uint32_t TileHeight() const { return m_tileHeight; }
    std::uint32_t LastRowHeight() const { return m_lastRowHeight; }
    std::uint32_t FrameBytes() const { return m_frameBytes; }
    std::uint32_t LargestTileBytes() const { return m_largestTileBytes; }
    std::uint32_t FullTileBytes() const { return m_fullTileBytes; }
    std::uint32_t RowStride() const { return m_bitsPerPixel * m_width / 8; }
    std::uint8_t* FrameBuffer() const { return m_buffer; }
    std::uint32_t BufferSize() const { return m_bufferSize; }
    std::uint32_t OwnedSize() const { return m_ownedSize; }
    // The capture back-end declares how much of the buffer a grab filled.
    void SetBufferSize(std::uint32_t size) { m_bufferSize = size <= m_ownedSize ? size : m_ownedSize; }

    // Byte offset of a tile in the frame buffer, or false when it does not lie inside the buffer.
    bool TileSpan(std::uint32_t column, std::uint32_t row, std::uint64_t& offset, std::uint32_t& rowBytes,
                  std::uint32_t& rows) const;

private:
    void FillRect(const QRect& rect, std::uint32_t colour);

    std::uint32_t m_tileCount = 0;
    std::uint32_t m_across = 0;
    std::uint32_t m_down = 0;
    std::uint32_t m_bitsPerPixel = 0;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::uint32_t m_tileWidth = 0;
    std::uint32_t m_lastColumnWidth = 0;
    std::uint32_t m_tileHeight = 0;
    std::uint32_t m_lastRowHeight = 0;
    std::uint32_t m_frameBytes = 0;
    std::uint32_t m_largestTileBytes = 0;
    std::uint32_t m_fullTileBytes = 0;
    std::uint32_t m_lastColumnTileBytes = 0;
    std::uint32_t m_lastRowTileBytes = 0;
    std::uint32_t m_cornerTileBytes = 0;
    std::uint8_t* m_buffer = nullptr;
    std::uint32_t m_bufferSize = 0;
    std::uint32_t m_ownedSize = 0;
    std::array<std::uint8_t, kBitmapBytes> m_dirty{};
};

} // namespace KX
