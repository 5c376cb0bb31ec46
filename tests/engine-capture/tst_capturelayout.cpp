/*
 * Checks how a frame is finished between grabbing and coding: the layout manager paints over what
 * is not shared, and the converter brings grabbed pixels to the frame's depth. Frames are first
 * filled with one known byte, so a pixel that nobody wrote can be told from a painted one. The
 * layout tests set up the configuration, update the desktop bounds from it, and then call Refresh,
 * PrepareFrame and ApplyFrame in that order. QtTest runs init and cleanup around each data row, so
 * no row inherits the screen source of another.
 */
#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/grabconverter.h"
#include "engine/capture/layoutmgr.h"
#include "tests/engine-capture/fakescreens.h"

#include <QtTest>

#include <cstring>

using namespace KX;

namespace {

// This byte occurs in neither the grey nor the mask colour below, so an untouched pixel cannot be
// mistaken for a painted one.
constexpr std::uint8_t kUntouched = 0x11;
// The length is given with the bytes because kMask contains zeros, and a plain C string would end
// at the first one.
const QByteArray kGrey("\x80\x80\x80", 3);
// What the 24-bit fill makes of the mask colour 0x00FF00.
const QByteArray kMask("\xFF\x00\x00", 3);

QByteArray Pixel24(const DisplayContext& frame, int x, int y)
{
    // Rows are found by the stride, which may be larger than width * 3. The function fits 24-bit
    // frames, with three bytes a pixel.
    return QByteArray(reinterpret_cast<const char*>(frame.FrameBuffer() + y * frame.RowStride() + x * 3), 3);
}

} // namespace

class TestCaptureLayout : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_screens.screens = {{QRect(0, 0, 400, 200)}};
        DisplayContext::SetScreenSource(&m_screens);
    }
    // The source is a member of the test object, so the process-wide pointer to it is taken back
    // after each row.
    void cleanup() { DisplayContext::SetScreenSource(nullptr); }

    void paintsWhatIsNotShared_data()
    {
        QTest::addColumn<bool>("shareDesktop");
        QTest::addColumn<QVector<QRect>>("regions");
        QTest::addColumn<QVector<QRect>>("masks");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRegion>("grey");
        QTest::addColumn<QRegion>("masked");
        QTest::addColumn<QRect>("changed");
        using R = QVector<QRect>;
        QTest::newRow("whole desktop") << true << R{} << R{} << QSize(400, 200) << QRegion() << QRegion()
                                       << QRect(0, 0, 400, 200);
        // Only the origin pixel counts as shared; the changed area stays the desktop.
        QTest::newRow("nothing shared") << false << R{} << R{} << QSize(400, 200) << QRegion() << QRegion()
                                        << QRect(0, 0, 400, 200);
        // The shared area is the box around both regions, x 0 to 299. The gap from 100 to 199
        // belongs to neither and is painted grey.
        QTest::newRow("two regions") << false << R{QRect(0, 0, 100, 100), QRect(200, 0, 100, 100)} << R{}
                                     << QSize(300, 100) << QRegion(100, 0, 100, 100) << QRegion()
                                     << QRect(0, 0, 300, 100);
        // The mask reaches to 149 but the frame ends at 119, so 120 - 50 = 70 pixels of it are
        // left each way.
        QTest::newRow("mask in a region") << false << R{QRect(0, 0, 120, 120)} << R{QRect(50, 50, 100, 100)}
                                          << QSize(120, 120) << QRegion() << QRegion(50, 50, 70, 70)
                                          << QRect(0, 0, 120, 120);
        // The mask starts at 350, 150 and the desktop ends at 400, 200, so a corner of 50 x 50 is
        // painted.
        QTest::newRow("mask without region") << true << R{} << R{QRect(350, 150, 100, 100)} << QSize(400, 200)
                                             << QRegion() << QRegion(350, 150, 50, 50) << QRect(0, 0, 400, 200);
        // A one-screen frame is smaller than the shared area: the fills stop at its edge.
        QTest::newRow("frame smaller than the area")
            << false << R{QRect(0, 0, 100, 100), QRect(300, 0, 100, 100)} << R{QRect(150, 20, 100, 10)}
            << QSize(160, 100) << QRegion(100, 0, 60, 100).subtracted(QRegion(150, 20, 10, 10))
            << QRegion(150, 20, 10, 10) << QRect(0, 0, 400, 100);
    }
    void paintsWhatIsNotShared()
    {
        QFETCH(bool, shareDesktop);
        QFETCH(QVector<QRect>, regions);
        QFETCH(QVector<QRect>, masks);
        QFETCH(QSize, frame);
        QFETCH(QRegion, grey);
        QFETCH(QRegion, masked);
        QFETCH(QRect, changed);
        CaptureConfig config;
        config.SetShareDesktop(shareDesktop);
        for (const QRect& r : regions)
            config.AddRegion(r);
        for (const QRect& m : masks)
            config.AddMask(m);
        // Set to something other than 0, 0, so that the check further down can tell that the
        // origin was really put back.
        config.SetCapturedOrigin(QPoint(5, 5));
        DisplayContext::UpdateDesktopBounds(-1, &config);
        DisplayContext context;
        // In the last data row the frame is 160 wide and the shared area 400. Grey covers x 100 to
        // 159 except where the mask lies at 150 to 159, yet the reported change keeps the full
        // 400.
        context.Init(24, std::uint32_t(frame.width()), std::uint32_t(frame.height()), 0, 0);
        QVERIFY(Succeeded(context.AllocateFrameBuffer()));
        context.SetBufferSize(context.OwnedSize());
        std::memset(context.FrameBuffer(), kUntouched, context.OwnedSize());

        LayoutMgr layout(&config);
        layout.Refresh();
        QCOMPARE(layout.PrepareFrame(), S_OK);
        QRect got;
        QCOMPARE(layout.ApplyFrame(&context, &got), S_OK);
        QCOMPARE(got, changed);
        if (regions.isEmpty() && masks.isEmpty())
            QCOMPARE(config.GetCapturedOrigin(), QPoint(0, 0));
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // The mask is asked first because it wins where both could apply.
                const QByteArray expected = masked.contains(QPoint(x, y)) ? kMask
                    : grey.contains(QPoint(x, y))                         ? kGrey
                                                                          : QByteArray(3, char(kUntouched));
                QVERIFY2(Pixel24(context, x, y) == expected, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    // What either read of the configuration shares or masks counts for the frame.
    void changeDuringGrab()
    {
        CaptureConfig config;
        config.AddRegion(QRect(0, 0, 100, 100));
        config.AddRegion(QRect(200, 0, 100, 100));
        config.AddMask(QRect(0, 0, 10, 10));
        DisplayContext::UpdateDesktopBounds(-1, &config);
        DisplayContext context;
        context.Init(24, 300, 100, 0, 0);
        context.AllocateFrameBuffer();
        context.SetBufferSize(context.OwnedSize());
        std::memset(context.FrameBuffer(), kUntouched, context.OwnedSize());
        LayoutMgr layout(&config);
        layout.Refresh();
        layout.PrepareFrame();
        // The configuration changes after PrepareFrame has read it and before ApplyFrame reads it
        // again, as it could while a grab is under way.
        config.RemoveMask(QRect(0, 0, 10, 10));
        config.AddRegion(QRect(100, 0, 50, 100));
        layout.ApplyFrame(&context, nullptr);
        // Pixel 5, 5 was masked in the first read, so it stays covered although the mask is gone
        // by now.
        QCOMPARE(Pixel24(context, 5, 5), kMask);
        // x 120 lies in the region added in between (100 to 149), so it counts as shared and is
        // not painted.
        QCOMPARE(Pixel24(context, 120, 50), QByteArray(3, char(kUntouched)));
        // x 160 is in no region of either read, so it turns grey.
        QCOMPARE(Pixel24(context, 160, 50), kGrey);
    }

    void convertsToTheFrameDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QByteArray>("row");
        const auto i256 = [](int b, int g, int r) { return char(DisplayContext::NearestColour256(b, g, r)); };
        const auto i16 = [](int b, int g, int r) { return DisplayContext::NearestColour16(b, g, r); };
        // Grabbed pixels: blue, red, white (blue, green, red, unused in memory); the frame is 3 wide
        // and the grab lands at x 1, so its last pixel is cut off and column 0 keeps its bytes.
        QTest::newRow("24") << 24 << QByteArray::fromHex("111111ff0000");
        QTest::newRow("32") << 32 << QByteArray::fromHex("11111111ff00000000");
        // Two bytes a pixel, low byte first: blue is 0x001F and red 0x7C00, five bits a channel
        // with red on top.
        QTest::newRow("16") << 16 << QByteArray::fromHex("11111f00007c");
        QTest::newRow("8") << 8 << (QByteArray(1, char(kUntouched)) + i256(255, 0, 0) + i256(0, 0, 255));
        // Two pixels share a byte. The high half is column 0 and keeps its old bits, the low half
        // takes the blue; red would fall into the next byte, which is not compared.
        QTest::newRow("4") << 4 << QByteArray(1, char((kUntouched & 0xF0) | i16(255, 0, 0)));
    }
    void convertsToTheFrameDepth()
    {
        QFETCH(int, depth);
        QFETCH(QByteArray, row);
        DisplayContext frame;
        frame.Init(std::uint32_t(depth), 3, 1, 0, 0);
        QVERIFY(Succeeded(frame.AllocateFrameBuffer()));
        std::memset(frame.FrameBuffer(), kUntouched, frame.OwnedSize());
        const std::uint8_t grabbed[] = {0xFF, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0};
        // The grabbed row is 3 pixels of 4 bytes, hence the stride of 12. Placed at x 1 in a frame
        // 3 wide, two of them fit.
        QCOMPARE(GrabConverter::Convert(grabbed, 12, 3, 1, frame, 1, 0), S_OK);
        // Compares as many bytes as the row expects, so padding at the end of the frame's row does
        // not matter.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(frame.FrameBuffer()), row.size()), row);
    }

private:
    FakeScreens m_screens;
};

QTEST_GUILESS_MAIN(TestCaptureLayout)
#include "tst_capturelayout.moc"
