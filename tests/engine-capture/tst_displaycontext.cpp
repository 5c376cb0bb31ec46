/*
 * Checks DisplayContext: the split of a frame into tiles, the dirty bitmap, buffer ownership,
 * copying tiles in and out, desktop bounds, pixel conversion and region fills. Tests that touch
 * pixels follow one sequence: Init sets the geometry, AllocateFrameBuffer provides memory, and
 * SetBufferSize declares how much of it holds valid data. The desktop functions are static and
 * keep their state between calls, so the steps in desktopBounds depend on the ones before them.
 * Table-driven tests take their rows from the matching _data function.
 */
#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/iscreensource.h"

#include <QtTest>

#include <cstring>
#include <vector>

using namespace KX;

// Lets HRESULT be a test data column in fillRegion_data. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(KX::HRESULT)

namespace {

struct FakeScreen
{
    QRect geometry;
    bool enabled = true;
};

// Screen source backed by a plain vector, so a test can describe any monitor layout. Indexes are
// not checked: a caller must stay within 0 to ScreenCount() - 1.
class FakeScreens : public IScreenSource
{
public:
    std::vector<FakeScreen> screens;
    int primary = 0;
    int ScreenCount() const override { return int(screens.size()); }
    int PrimaryScreen() const override { return primary; }
    QRect ScreenGeometry(int index) const override { return screens[std::size_t(index)].geometry; }
    bool IsScreenEnabled(int index) const override { return screens[std::size_t(index)].enabled; }
};

QByteArray Row(const std::uint8_t* bytes, int count)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), count);
}

} // namespace

class TestDisplayContext : public QObject
{
    Q_OBJECT

private slots:
    void grid_data();
    void grid();
    void dirtyBits();
    void frameBufferAndTiles();
    void scatterDirtyTiles();
    void attachRecords();
    void desktopBounds();
    void convertRows_data();
    void convertRows();
    void nearestColours();
    void fillRegion_data();
    void fillRegion();
    void fillRegionClipsToFrame_data();
    void fillRegionClipsToFrame();

private:
    // A member and not a local, because DisplayContext keeps a static pointer to it until
    // desktopBounds resets the source to null.
    FakeScreens m_screens;
};

// In every row the last column and row absorb what the regular tiles leave over: last = total -
// (count - 1) * tile size.
void TestDisplayContext::grid_data()
{
    QTest::addColumn<int>("bpp");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    QTest::addColumn<QList<int>>("expected"); // tile w, last column, tile h, last row, full tile bytes
    // Zero for both counts selects the standard 32 x 32 grid: 1024 / 32 = 32 and 768 / 32 = 24, so
    // a full tile is 32 * 24 * 4 = 3072 bytes.
    QTest::newRow("1024x768 standard") << 32 << 1024 << 768 << 0 << 0 << QList<int>{32, 32, 24, 24, 3072};
    // 31 columns of 30 pixels cover 930, leaving 70; 31 rows of 23 cover 713, leaving 37. A full
    // tile is 30 * 23 * 3 = 2070 bytes.
    QTest::newRow("1000x750") << 24 << 1000 << 750 << 32 << 32 << QList<int>{30, 70, 23, 37, 2070};
    QTest::newRow("1920x1080") << 24 << 1920 << 1080 << 32 << 32 << QList<int>{60, 60, 33, 57, 5940};
    // Too narrow for 32 columns: regular tiles get width 0 and no bytes, and the last column takes
    // all 50 pixels.
    QTest::newRow("narrow") << 24 << 50 << 768 << 32 << 32 << QList<int>{0, 50, 24, 24, 0};
    // Here the tile size is rounded up and the last tile is the smaller one: 34 + 34 + 32 = 100.
    QTest::newRow("100x100 in 3x3") << 8 << 100 << 100 << 3 << 3 << QList<int>{34, 32, 34, 32, 1156};
    QTest::newRow("90x90 in 4x4") << 8 << 90 << 90 << 4 << 4 << QList<int>{23, 21, 23, 21, 529};
}

void TestDisplayContext::grid()
{
    QFETCH(int, bpp);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(QList<int>, expected);
    DisplayContext context;
    QCOMPARE(context.Init(std::uint32_t(bpp), std::uint32_t(width), std::uint32_t(height), std::uint32_t(across),
                          std::uint32_t(down)),
             S_OK);
    QCOMPARE(int(context.TileWidth()), expected[0]);
    QCOMPARE(int(context.LastColumnWidth()), expected[1]);
    QCOMPARE(int(context.TileHeight()), expected[2]);
    QCOMPARE(int(context.LastRowHeight()), expected[3]);
    QCOMPARE(int(context.FullTileBytes()), expected[4]);
    // Rows are not padded: 90 pixels at 8 bits stay 90 bytes, so the 90 x 90 frame is 8100 bytes.
    QCOMPARE(context.FrameBytes(), std::uint32_t(bpp * width * height / 8));
    // The tiles cover the image exactly.
    const std::uint32_t last = context.TilesAcross() - 1, bottom = context.TilesDown() - 1;
    // GetTileRect takes the column first, then the row. QRect's right and bottom are inclusive,
    // hence the - 1.
    QCOMPARE(context.GetTileRect(last, bottom).right(), width - 1);
    QCOMPARE(context.GetTileRect(last, bottom).bottom(), height - 1);
}

// The bitmap puts the lowest tile number in the highest bit. Tile 9 is byte 9 / 8 = 1, bit 9 % 8 =
// 1 from the top, so 0x80 >> 1 = 0x40.
void TestDisplayContext::dirtyBits()
{
    DisplayContext context;
    context.Init(24, 1024, 768, 0, 0);
    context.SetTileDirty(0, true);
    context.SetTileDirty(9, true);
    QCOMPARE(context.DirtyBitmap()[0], std::uint8_t(0x80));
    QCOMPARE(context.DirtyBitmap()[1], std::uint8_t(0x40));
    QVERIFY(context.IsTileDirty(9) && !context.IsTileDirty(8));
    QCOMPARE(context.CountDirtyTiles(), 2u);
    // Both dirty tiles are full size, so the total is 2 * 32 * 24 * 3 = 4608 bytes.
    QCOMPARE(context.GetDirtyBytes(), 2 * context.FullTileBytes());
    context.SetTileDirty(9, false);
    QCOMPARE(context.CountDirtyTiles(), 1u);
    context.SetTileDirty(5000, true); // outside the bitmap: ignored
    QVERIFY(!context.IsTileDirty(5000));
}

void TestDisplayContext::frameBufferAndTiles()
{
    DisplayContext context;
    // Without Init there is no size to allocate for.
    QCOMPARE(context.AllocateFrameBuffer(), E_FAIL);
    context.Init(24, 1000, 750, 0, 0);
    QCOMPARE(context.AllocateFrameBuffer(), S_OK);
    context.FrameBuffer()[0] = 0x5A;
    // A second call keeps the existing buffer and its contents; the marker byte written above
    // proves it.
    QCOMPARE(context.AllocateFrameBuffer(), S_FALSE);
    QCOMPARE(context.FrameBuffer()[0], std::uint8_t(0x5A));
    // FullTileBytes would be too small here: the bottom right tile needs 7770 bytes against 2070
    // for a regular one.
    std::vector<std::uint8_t> tile(context.LargestTileBytes(), 0);
    QCOMPARE(context.CopyTileOut(tile.data(), 0, 0), 0u); // nothing grabbed yet
    // Allocation alone does not make the buffer readable. CopyTileOut returns 0 until the valid
    // size is set.
    context.SetBufferSize(context.OwnedSize());
    // A pattern that differs from byte to byte, so a copy from the wrong offset shows up.
    for (std::uint32_t i = 0; i < context.FrameBytes(); ++i)
        context.FrameBuffer()[i] = std::uint8_t(i * 31);

    // The last column is 70 wide: its rows come out packed.
    const std::uint32_t bytes = context.CopyTileOut(tile.data(), 31, 31);
    QCOMPARE(bytes, 70u * 37u * 3u);
    const std::uint32_t stride = context.RowStride();
    // Tile (31, 31) starts at x = 31 * 30 = 930 and y = 31 * 23 = 713. With a stride of 3000 that
    // is 713 * 3000 + 930 * 3 = 2141790.
    const std::uint32_t first = 31 * 23 * stride + 31 * 30 * 3;
    // The tile's second row starts right after 70 * 3 = 210 packed bytes, while in the frame it
    // lies a whole stride further on.
    QCOMPARE(tile[70 * 3], context.FrameBuffer()[first + stride]);
    // Columns run from 0 to 31, so 32 is refused with 0 bytes.
    QCOMPARE(context.CopyTileOut(tile.data(), 32, 0), 0u);

    std::fill(tile.begin(), tile.end(), 0xEE);
    QCOMPARE(context.CopyTileIn(tile.data(), 31, 31), S_OK);
    QCOMPARE(context.FrameBuffer()[context.FrameBytes() - 1], std::uint8_t(0xEE));
    // The byte just left of the tile keeps its pattern value, so the copy did not spill into the
    // neighbour.
    QCOMPARE(context.FrameBuffer()[first - 1], std::uint8_t((first - 1) * 31));

    DisplayContext copy;
    // Assign takes over the geometry but not the pixels, so the copy has no buffer of its own.
    // Assigning a context to itself changes nothing and returns S_FALSE.
    QCOMPARE(copy.Assign(context), S_OK);
    QCOMPARE(copy.Assign(copy), S_FALSE);
    QCOMPARE(copy.FrameBuffer(), nullptr);
    QCOMPARE(copy.LastColumnWidth(), 70u);
    QCOMPARE(context.Release(), S_OK);
    // The buffer is already gone, and S_FALSE says there was nothing to free.
    QCOMPARE(context.Release(), S_FALSE);
}

// Tile numbers run along the rows, but the packed source is ordered by column. A 64 x 64 frame at
// 8 bits in a 2 x 2 grid gives tiles of 32 * 32 = 1024 bytes.
void TestDisplayContext::scatterDirtyTiles()
{
    DisplayContext context;
    context.Init(8, 64, 64, 2, 2);
    context.AllocateFrameBuffer();
    context.SetBufferSize(context.OwnedSize());
    std::memset(context.FrameBuffer(), 0, context.FrameBytes());
    context.SetTileDirty(1, true); // column 1, row 0
    context.SetTileDirty(2, true); // column 0, row 1
    std::vector<std::uint8_t> source(context.GetDirtyBytes());
    // Column-major: tile 2 (column 0) comes before tile 1 (column 1).
    std::fill(source.begin(), source.begin() + 1024, 0x22);
    std::fill(source.begin() + 1024, source.end(), 0x11);
    QCOMPARE(context.ScatterDirtyTiles(source.data(), std::uint32_t(source.size())), S_OK);
    // Offset 32 * 64 is row 32, column 0, the first pixel of tile 2. Offset 32 below is the first
    // pixel of tile 1, and offset 0 belongs to tile 0, which was not dirty.
    QCOMPARE(context.FrameBuffer()[32 * 64], std::uint8_t(0x22));
    QCOMPARE(context.FrameBuffer()[32], std::uint8_t(0x11));
    QCOMPARE(context.FrameBuffer()[0], std::uint8_t(0));
    // One byte short of the 2048 that the two dirty tiles need, so the call fails.
    QCOMPARE(context.ScatterDirtyTiles(source.data(), std::uint32_t(source.size() - 1)), E_FAIL);
}

void TestDisplayContext::attachRecords()
{
    DisplayContext context;
    QCOMPARE(context.InitFromFormatRecord(nullptr), E_POINTER);
    // Width and height are stored high byte first: 0x04 0x00 is 4 * 256 = 1024 and 0x03 0x00 is
    // 768.
    const std::uint8_t format[] = {0x01, 24, 0x04, 0x00, 0x03, 0x00};
    QCOMPARE(context.InitFromFormatRecord(format), S_OK);
    QCOMPARE(context.Width(), 1024u);
    QCOMPARE(context.Height(), 768u);
    QCOMPARE(context.BitsPerPixel(), 24u);
    // Five leading bytes come before the pixels and are not counted in BufferSize: the record has
    // 5 + 2304 bytes, the buffer 2304.
    std::vector<std::uint8_t> record(5 + context.FullTileBytes(), 0x33);
    QCOMPARE(context.AttachTileRecord(record.data(), std::uint32_t(record.size())), S_OK);
    // The context points into the caller's record instead of copying it, so the vector must
    // outlive that use.
    QCOMPARE(context.OwnedSize(), 0u);
    QCOMPARE(context.BufferSize(), context.FullTileBytes());
    QCOMPARE(context.Release(), S_FALSE); // borrowed, not freed
    // One leading byte, then a bitmap of 1024 / 8 = 128 bytes, then 16 bytes of data. Index 1 is
    // therefore the first bitmap byte, and 0x80 there marks tile 0.
    std::vector<std::uint8_t> frame(129 + 16, 0);
    frame[1] = 0x80;
    QCOMPARE(context.AttachFrameRecord(frame.data(), std::uint32_t(frame.size())), S_OK);
    QVERIFY(context.IsTileDirty(0));
    // 100 bytes cannot hold even the leading byte and the bitmap, 129 together.
    QCOMPARE(context.AttachFrameRecord(frame.data(), 100), E_INVALIDARG);
}

// UpdateDesktopBounds returns S_OK when the bounds changed and S_FALSE when they stayed the same,
// so each expected result depends on the call before it.
void TestDisplayContext::desktopBounds()
{
    DisplayContext::SetScreenSource(&m_screens);
    m_screens.screens = {{QRect(0, 0, 1920, 1080)}, {QRect(1920, 0, 1280, 1024)}, {QRect(-800, 0, 800, 600), false}};
    QCOMPARE(DisplayContext::UpdateDesktopBounds(0, nullptr), S_OK);
    QCOMPARE(DisplayContext::UpdateDesktopBounds(0, nullptr), S_FALSE);
    QCOMPARE(DisplayContext::DesktopWidth(), 1920);
    // An index past the screens means the primary screen.
    QCOMPARE(DisplayContext::UpdateDesktopBounds(3, nullptr), S_FALSE);
    QCOMPARE(DisplayContext::UpdateDesktopBounds(1, nullptr), S_OK);
    QCOMPARE(DisplayContext::DesktopLeft(), 1920);

    // All screens: the disabled one is left out.
    QCOMPARE(DisplayContext::UpdateDesktopBounds(-1, nullptr), S_OK);
    QRect bounds;
    DisplayContext::GetDesktopBounds(bounds);
    // Width is 1920 + 1280 = 3200 and height the larger of 1080 and 1024. The disabled screen
    // would have moved the left edge to -800.
    QCOMPARE(bounds, QRect(0, 0, 3200, 1080));
    QRegion region;
    DisplayContext::GetDesktopRegion(region);
    // The point is inside the bounding rectangle but below the second screen, which ends at y =
    // 1023. The region keeps such gaps out, the bounds do not.
    QVERIFY(!region.contains(QPoint(2000, 1050)));

    CaptureConfig config;
    // Built from inclusive corner points, so this is 109 - 10 + 1 = 100 pixels wide and 50 high.
    config.AddRegion(QRect(QPoint(10, 20), QPoint(109, 69)));
    QCOMPARE(DisplayContext::UpdateDesktopBounds(0, &config), S_OK);
    DisplayContext::GetDesktopBounds(bounds);
    QCOMPARE(bounds, QRect(QPoint(10, 20), QPoint(109, 69)));

    // Masks only: the bounds shrink when a mask takes a whole edge strip.
    config.ClearRegionsAndMasks();
    // Covers the full width at the top, so the bounds start at y = 100 and keep 1080 - 100 = 980
    // rows. The small mask after it touches no edge and only cuts a hole in the region.
    config.AddMask(QRect(0, 0, 1920, 100));
    config.AddMask(QRect(500, 500, 10, 10));
    QCOMPARE(DisplayContext::UpdateDesktopBounds(0, &config), S_OK);
    DisplayContext::GetDesktopBounds(bounds);
    QCOMPARE(bounds, QRect(0, 100, 1920, 980));
    DisplayContext::GetDesktopRegion(region);
    QVERIFY(!region.contains(QPoint(505, 505)));

    // Forced low quality ignores regions and masks.
    config.SetForcedLow(true);
    QCOMPARE(DisplayContext::UpdateDesktopBounds(0, &config), S_OK);
    DisplayContext::GetDesktopBounds(bounds);
    QCOMPARE(bounds, QRect(0, 0, 1920, 1080));

    DisplayContext::SetScreenSource(nullptr);
    QCOMPARE(DisplayContext::UpdateDesktopBounds(0, nullptr), E_FAIL); // no GUI application here
    // A failed update leaves the previous bounds in place.
    QCOMPARE(DisplayContext::DesktopWidth(), 1920);
}

void TestDisplayContext::convertRows_data()
{
    QTest::addColumn<int>("sourceBits");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("destinationBits");
    QTest::addColumn<QByteArray>("expected");
    // 16 bits are little-endian 0rrrrrgg gggbbbbb words; every depth comes out blue, green, red.
    QTest::newRow("16 red to 32") << 16 << QByteArray::fromHex("007c") << 32 << QByteArray::fromHex("0000f8ff");
    QTest::newRow("16 blue to 24") << 16 << QByteArray::fromHex("1f00") << 24 << QByteArray::fromHex("f80000");
    QTest::newRow("16 green to 24") << 16 << QByteArray::fromHex("e003") << 24 << QByteArray::fromHex("00f800");
    QTest::newRow("8 index 9 to 32") << 8 << QByteArray::fromHex("09") << 32 << QByteArray::fromHex("f0caa6ff");
    QTest::newRow("8 index 9 to 24") << 8 << QByteArray::fromHex("09") << 24 << QByteArray::fromHex("a6caf0");
    QTest::newRow("32 to 24 drops byte 3") << 32 << QByteArray::fromHex("01020304") << 24
                                           << QByteArray::fromHex("010203");
    QTest::newRow("24 to 32") << 24 << QByteArray::fromHex("010203") << 32 << QByteArray::fromHex("010203ff");
    // An empty expected value tells convertRows that the call has to fail.
    QTest::newRow("to 16 unsupported") << 24 << QByteArray::fromHex("010203") << 16 << QByteArray();
    QTest::newRow("from 4 unsupported") << 4 << QByteArray::fromHex("01") << 24 << QByteArray();
}

void TestDisplayContext::convertRows()
{
    QFETCH(int, sourceBits);
    QFETCH(QByteArray, source);
    QFETCH(int, destinationBits);
    QFETCH(QByteArray, expected);
    // Two rows of two pixels, each row padded by one byte.
    const int sourceStride = 2 * qMax(1, sourceBits / 8) + 1;
    // The padding byte 0x77 would appear in the output if the source stride were ignored.
    QByteArray input(2 * sourceStride, '\x77');
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 2; ++x)
            input.replace(row * sourceStride + x * source.size(), source.size(), source);
    const int destinationStride = 2 * destinationBits / 8 + 1;
    std::vector<std::uint8_t> out(std::size_t(2 * destinationStride), 0xAB);
    const HRESULT hr = DisplayContext::ConvertRows(2, 2, reinterpret_cast<const std::uint8_t*>(input.constData()),
                                                   std::uint32_t(sourceBits), std::uint32_t(sourceStride), out.data(),
                                                   std::uint32_t(destinationBits), std::uint32_t(destinationStride));
    if (expected.isEmpty()) {
        QCOMPARE(hr, E_FAIL);
        return;
    }
    QCOMPARE(hr, S_OK);
    // Checks the first pixel of the second row, which depends on both strides, then the second
    // pixel of the first row.
    QCOMPARE(Row(out.data() + destinationStride, expected.size()), expected);
    QCOMPARE(Row(out.data() + expected.size(), expected.size()), expected);
    QCOMPARE(out[std::size_t(destinationStride - 1)], std::uint8_t(0xAB)); // padding untouched
    // A source stride of 1 is shorter than two pixels at any of the supported depths, so the call
    // is refused.
    QCOMPARE(DisplayContext::ConvertRows(2, 2, reinterpret_cast<const std::uint8_t*>(input.constData()),
                                         std::uint32_t(sourceBits), 1, out.data(), std::uint32_t(destinationBits),
                                         std::uint32_t(destinationStride)),
             E_FAIL);
}

void TestDisplayContext::nearestColours()
{
    // 0x81 is not an exact match; the lookup settles on entry 1, the same entry the 8 bit fill
    // below gets for 0x80.
    QCOMPARE(DisplayContext::NearestColour256(0x81, 0, 0), 1);
    QCOMPARE(DisplayContext::NearestColour16(0xC0, 0xC0, 0xC0), 7);
    QCOMPARE(DisplayContext::NearestColour16(0xF0, 0x10, 0x10), 9);
}

void TestDisplayContext::fillRegion_data()
{
    QTest::addColumn<int>("bpp");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QByteArray>("row"); // first 6 bytes of every painted row
    QTest::addColumn<KX::HRESULT>("result");
    QTest::newRow("24 bits") << 24 << QRect(0, 0, 2, 2) << 0x00FF00u << QByteArray::fromHex("ff0000ff0000") << S_OK;
    // The fill colour carries red in its low byte: 0xF8 >> 3 = 31 lands in the red bits as 0x7C00,
    // stored low byte first as 00 7c.
    QTest::newRow("16 bits red") << 16 << QRect(0, 0, 3, 2) << 0x0000F8u << QByteArray::fromHex("007c007c007c")
                                 << S_OK;
    QTest::newRow("8 bits") << 8 << QRect(0, 0, 6, 2) << 0x000080u << QByteArray::fromHex("010101010101") << S_OK;
    // Two pixels share a byte, the left one in the high half. Columns 1 to 4 therefore give 09 99
    // 00 with the last 9 in a high half: 09, 99, 90. Columns 0 and 5 keep their 0.
    QTest::newRow("4 bits columns 1-4") << 4 << QRect(1, 0, 4, 2) << 0x0000FFu << QByteArray::fromHex("0999900000")
                                        << S_OK;
    QTest::newRow("32 bits unsupported") << 32 << QRect(0, 0, 2, 2) << 0u << QByteArray() << E_FAIL;
    QTest::newRow("empty region") << 24 << QRect() << 0u << QByteArray() << E_FAIL;
}

void TestDisplayContext::fillRegion()
{
    QFETCH(int, bpp);
    QFETCH(QRect, rect);
    QFETCH(uint, colour);
    QFETCH(QByteArray, row);
    QFETCH(KX::HRESULT, result);
    DisplayContext context;
    context.Init(std::uint32_t(bpp), 16, 4, 0, 0);
    context.AllocateFrameBuffer();
    context.SetBufferSize(context.OwnedSize());
    std::memset(context.FrameBuffer(), 0, context.FrameBytes());
    QCOMPARE(context.FillRegion(QRegion(rect), colour), result);
    if (result != S_OK) {
        // A refused fill must not have painted anything, so the whole frame is still zero.
        QCOMPARE(QByteArray(reinterpret_cast<char*>(context.FrameBuffer()), int(context.FrameBytes())),
                 QByteArray(int(context.FrameBytes()), '\0'));
        return;
    }
    for (int y = 0; y < 2; ++y)
        QCOMPARE(Row(context.FrameBuffer() + y * context.RowStride(), row.size()), row);
    QCOMPARE(context.FrameBuffer()[2 * context.RowStride()], std::uint8_t(0)); // row 2 untouched
}

void TestDisplayContext::fillRegionClipsToFrame_data()
{
    QTest::addColumn<int>("bpp");
    QTest::newRow("24") << 24;
    QTest::newRow("16") << 16;
    QTest::newRow("8") << 8;
    QTest::newRow("4") << 4;
}

// Shared regions are not clipped to the screens, so a fill may be asked to paint past the frame.
void TestDisplayContext::fillRegionClipsToFrame()
{
    QFETCH(int, bpp);
    DisplayContext context;
    // The odd width puts the last column of a 4 bit row alone in the high half of its byte.
    context.Init(std::uint32_t(bpp), 33, 20, 0, 0);
    context.AllocateFrameBuffer();
    context.SetBufferSize(context.OwnedSize());
    std::memset(context.FrameBuffer(), 0, context.FrameBytes());
    // Covers -10 to 9 on both axes, so 0 to 9 is visible. The next rectangle leaves columns 30 to
    // 32 of rows 15 to 19, and the last one spans all of row 18.
    QRegion region(QRect(-10, -10, 20, 20));
    region += QRect(30, 15, 100, 100);
    region += QRect(-5, 18, 500, 1);
    QCOMPARE(context.FillRegion(region, 0xFFFFFF), S_OK);
    QVERIFY(context.FrameBuffer()[0] != 0);
    // The last byte of the frame belongs to the bottom right pixel, which the second rectangle
    // reaches.
    QVERIFY(context.FrameBuffer()[context.RowStride() * context.Height() - 1] != 0);
    QCOMPARE(context.FrameBuffer()[context.RowStride() * 12], std::uint8_t(0)); // row 12, column 0 not in the region
}

// Runs without an application object; the E_FAIL expected at the end of desktopBounds relies on
// that.
QTEST_APPLESS_MAIN(TestDisplayContext)
#include "tst_displaycontext.moc"
