// Hidden windows painted out of a frame: found by id through the grabber, placed relative to the
// frame's origin, clipped to it; a depth the fill cannot paint clears the whole frame.
#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/hiddenwindowmask.h"
#include "tests/engine-capture/fakegrabber.h"

#include <QtTest>

#include <cstring>
#include <map>

using namespace KX;

namespace {

class WindowsGrabber : public FakeGrabber
{
public:
    WindowsGrabber() : FakeGrabber(std::make_shared<FakeScreen>(QSize(400, 300))) {}
    std::map<quint32, QRect> windows;
    bool windowRect(quint32 window, QRect* out) override
    {
        const auto found = windows.find(window);
        if (found == windows.end())
            return false;
        *out = found->second;
        return true;
    }
};

// A frame of `bpp` bits whose every byte is 0x11.
void MakeFrame(DisplayContext& frame, std::uint32_t bpp)
{
    QCOMPARE(frame.Init(bpp, 100, 80, 0, 0), S_OK);
    QVERIFY(Succeeded(frame.AllocateFrameBuffer()));
    frame.SetBufferSize(frame.OwnedSize());
    std::memset(frame.FrameBuffer(), 0x11, frame.OwnedSize());
}

bool Untouched(const DisplayContext& frame, int x, int y)
{
    const std::uint8_t* pixel = frame.FrameBuffer() + y * frame.RowStride() + x * frame.BitsPerPixel() / 8;
    for (std::uint32_t i = 0; i < frame.BitsPerPixel() / 8; ++i)
        if (pixel[i] != 0x11)
            return false;
    return true;
}

} // namespace

class TestHiddenWindowMask : public QObject
{
    Q_OBJECT

private slots:
    void collectsTheHiddenWindowsOnScreen()
    {
        CaptureConfig config;
        WindowsGrabber grabber;
        grabber.windows = {{7, QRect(10, 10, 20, 20)}, {8, QRect(200, 0, 5, 5)}, {9, QRect(50, 50, 10, 10)}};
        QVERIFY(HiddenWindowMask::Collect(config, grabber).isEmpty());
        config.SetWindowHidden(7, true);
        config.SetWindowUnhidden(8, false);
        config.SetWindowHidden(42, true); // not on the screen
        QCOMPARE(HiddenWindowMask::Collect(config, grabber),
                 QRegion(QRect(10, 10, 20, 20)).united(QRect(200, 0, 5, 5)));
        config.SetWindowUnhidden(7, true);
        QCOMPARE(HiddenWindowMask::Collect(config, grabber), QRegion(QRect(200, 0, 5, 5)));
    }

    void paintsRelativeToTheFrame_data()
    {
        QTest::addColumn<int>("bpp");
        QTest::newRow("24 bits") << 24;
        QTest::newRow("16 bits") << 16;
        QTest::newRow("8 bits") << 8;
    }
    void paintsRelativeToTheFrame()
    {
        QFETCH(int, bpp);
        DisplayContext frame;
        MakeFrame(frame, std::uint32_t(bpp));
        // The frame starts at (1000, 500) of the display; the window reaches past its right edge.
        QCOMPARE(HiddenWindowMask::Apply(QRegion(1090, 510, 30, 20), QPoint(1000, 500), frame), S_OK);
        QVERIFY(!Untouched(frame, 90, 10));
        QVERIFY(!Untouched(frame, 99, 29));
        QVERIFY(Untouched(frame, 89, 10));
        QVERIFY(Untouched(frame, 90, 9));
        QVERIFY(Untouched(frame, 90, 30));
        // Wholly outside the frame, or nothing hidden: the frame stays as grabbed.
        MakeFrame(frame, std::uint32_t(bpp));
        QCOMPARE(HiddenWindowMask::Apply(QRegion(0, 0, 50, 50), QPoint(1000, 500), frame), S_FALSE);
        QCOMPARE(HiddenWindowMask::Apply(QRegion(), QPoint(0, 0), frame), S_FALSE);
        QVERIFY(Untouched(frame, 0, 0));
    }

    void aDepthItCannotPaintClearsTheFrame()
    {
        DisplayContext frame;
        MakeFrame(frame, 32);
        QCOMPARE(HiddenWindowMask::Apply(QRegion(5, 5, 2, 2), QPoint(0, 0), frame), S_OK);
        for (std::uint32_t i = 0; i < frame.OwnedSize(); ++i)
            QCOMPARE(int(frame.FrameBuffer()[i]), 0);
    }
};

QTEST_GUILESS_MAIN(TestHiddenWindowMask)
#include "tst_hiddenwindowmask.moc"
