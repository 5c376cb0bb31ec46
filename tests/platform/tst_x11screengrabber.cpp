/*
 * Checks the screen grabber against real X servers by comparing its pixels and window rectangles
 * with what the test itself drew or created. The drawing goes over Xlib connections separate from
 * the grabber's, so the two sides meet only in the server. That is why changes are synced before
 * the grabber is asked about them. One test covers grabbing in data-driven rows, one covers window
 * rectangles, and one a display that cannot be opened.
 */
#include "platform/screengrabber.h"
#include "tests/support/ownxserver.h"

#include <QtTest>

#include <X11/Xlib.h>

#include <memory>

namespace {

// Paints straight onto the root window of a server of the test's own.
bool FillRoot(const QByteArray& display, const QRect& rect, unsigned long pixel)
{
    Display* dpy = XOpenDisplay(display.constData());
    if (!dpy)
        return false;
    const Window root = DefaultRootWindow(dpy);
    GC gc = XCreateGC(dpy, root, 0, nullptr);
    XSetForeground(dpy, gc, pixel);
    XFillRectangle(dpy, root, gc, rect.x(), rect.y(), unsigned(rect.width()), unsigned(rect.height()));
    XFreeGC(dpy, gc);
    // XSync returns once the server has handled the fill, so a grab made afterwards over another
    // connection finds these pixels in place.
    XSync(dpy, False);
    XCloseDisplay(dpy);
    return true;
}

// Gives the three colour bytes of one pixel, blue first: pure red reads 0000ff and pure blue
// ff0000. Rows start at multiples of the stride and pixels are four bytes apart; the fourth byte
// stays out of the comparison. The position is not checked, so x and y must lie inside the image.
QByteArray Bgr(const Platform::ScreenImage& image, int x, int y)
{
    return QByteArray(reinterpret_cast<const char*>(image.pixels + y * image.stride + x * 4), 3);
}

} // namespace

class TestX11ScreenGrabber : public QObject
{
    Q_OBJECT

private slots:
    void grabsTheRoot_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<quint32>("red");
        QTest::addColumn<quint32>("blue");
        // The colours are raw pixel values in the root window's own depth, not RGB for every row.
        QTest::newRow("24 bits, shared memory") << QByteArray("320x240x24") << true << 0xFF0000u << 0x0000FFu;
        QTest::newRow("24 bits, plain reads") << QByteArray("320x240x24") << false << 0xFF0000u << 0x0000FFu;
        // At 16 bits red fills the top five bits (0xF800) and blue the low five (0x001F). The
        // checks expect a full byte from them, so the largest five-bit value, 31, has to widen to
        // 255; a mere shift by three would give 248.
        QTest::newRow("16 bits widened") << QByteArray("320x240x16") << true << 0xF800u << 0x001Fu;
    }
    void grabsTheRoot()
    {
        QFETCH(QByteArray, screen);
        QFETCH(bool, shared);
        QFETCH(quint32, red);
        QFETCH(quint32, blue);
        OwnXServer server(screen.constData());
        QVERIFY(server.IsRunning());
        // A black root gives the pixels outside the two rectangles a known value.
        QVERIFY(FillRoot(server.Display(), QRect(0, 0, 320, 240), 0));
        // Covers x 10 to 39 and y 20 to 59, so (39, 59) is the last red pixel and (40, 60) lies
        // just outside its corner.
        QVERIFY(FillRoot(server.Display(), QRect(10, 20, 30, 40), red));
        QVERIFY(FillRoot(server.Display(), QRect(100, 100, 5, 5), blue));

        auto grabber = Platform::ScreenGrabber::create(server.Display(), shared);
        QString error;
        QVERIFY2(grabber->open(&error), qPrintable(error));
        QCOMPARE(grabber->rootGeometry(), QRect(0, 0, 320, 240));
        QCOMPARE(grabber->usesSharedMemory(), shared);
        Platform::ScreenImage image;
        QVERIFY2(grabber->grab(QRect(0, 0, 320, 240), &image, &error), qPrintable(error));
        QCOMPARE(QSize(image.width, image.height), QSize(320, 240));
        QCOMPARE(Bgr(image, 10, 20), QByteArray::fromHex("0000ff"));
        QCOMPARE(Bgr(image, 39, 59), QByteArray::fromHex("0000ff"));
        QCOMPARE(Bgr(image, 40, 60), QByteArray::fromHex("000000"));
        QCOMPARE(Bgr(image, 102, 102), QByteArray::fromHex("ff0000"));

        // Areas past the screen are clipped; a second grab of another size works as well.
        QVERIFY(grabber->grab(QRect(-10, -10, 30, 40), &image, &error));
        // The request spans x -10 to 19 and y -10 to 29; cutting it at the origin leaves 20 by 30.
        // Image position (10, 20) is therefore still root position (10, 20), where the red starts.
        QCOMPARE(QSize(image.width, image.height), QSize(20, 30));
        QCOMPARE(Bgr(image, 10, 20), QByteArray::fromHex("0000ff"));
        // Nothing of this area is left on a screen 320 wide, which counts as a failure with a
        // message, not as an empty image.
        QVERIFY(!grabber->grab(QRect(400, 0, 10, 10), &image, &error));
        QVERIFY(!error.isEmpty());
        grabber->close();
        QVERIFY(!grabber->grab(QRect(0, 0, 10, 10), &image, &error));
    }

    // A window a window manager adopted is covered with its frame; a plain child window only with
    // its own rectangle; unknown and unmapped windows have none and leave the grabber working.
    void windowRect()
    {
        OwnXServer server("320x240x24");
        QVERIFY(server.IsRunning());
        Display* dpy = XOpenDisplay(server.Display().constData());
        QVERIFY(dpy);
        const Window root = DefaultRootWindow(dpy);
        // The 3 pixel border lies outside the 200 by 100 window, so the whole frame measures 206
        // by 106 from (50, 40).
        const Window frame = XCreateSimpleWindow(dpy, root, 50, 40, 200, 100, 3, 0, 0);
        // A child's position counts from inside its parent's border: 50 + 3 + 5 = 58 and 40 + 3 +
        // 20 = 63 on the root.
        const Window client = XCreateSimpleWindow(dpy, frame, 5, 20, 100, 50, 0, 0, 0);
        const Window unmapped = XCreateSimpleWindow(dpy, root, 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(dpy, client);
        XMapWindow(dpy, frame);
        const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
        // Xlib takes format 32 property data as an array of long, even where long has 64 bits.
        const long state[2] = {1, 0};
        XChangeProperty(dpy, client, wmState, wmState, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(state), 2);
        XSync(dpy, False);

        auto grabber = Platform::ScreenGrabber::create(server.Display());
        QVERIFY(grabber->open(nullptr));
        QRect rect;
        QVERIFY(grabber->windowRect(quint32(client), &rect));
        QCOMPARE(rect, QRect(50, 40, 206, 106));
        // Without the property the same window counts as a plain child, and its own rectangle is
        // expected instead of the frame's.
        XDeleteProperty(dpy, client, wmState);
        XSync(dpy, False);
        QVERIFY(grabber->windowRect(quint32(client), &rect));
        QCOMPARE(rect, QRect(58, 63, 100, 50));
        QVERIFY(!grabber->windowRect(quint32(unmapped), &rect));
        // A window that is gone, as a closed menu's is after the capture listed it, looked up
        // before and after every grab as the capture does: each grab still works, the shared
        // memory way it started with.
        const Window gone = XCreateSimpleWindow(dpy, root, 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(dpy, gone);
        XSync(dpy, False);
        XDestroyWindow(dpy, gone);
        XSync(dpy, False);
        // Whichever way the grabber chose is remembered, so the loop also holds on a server
        // without shared memory.
        const bool shared = grabber->usesSharedMemory();
        Platform::ScreenImage image;
        // From the second round on, the failed lookups also come after a grab, not just before
        // one.
        for (int frame = 0; frame < 3; ++frame) {
            QVERIFY(!grabber->windowRect(quint32(gone), &rect));
            QVERIFY(!grabber->windowRect(0x3ffffffu, &rect));
            QString error;
            QVERIFY2(grabber->grab(QRect(0, 0, 10, 10), &image, &error), qPrintable(error));
            QCOMPARE(grabber->usesSharedMemory(), shared);
        }
        grabber->close();
        XCloseDisplay(dpy);
    }

    void unreachableDisplay()
    {
        auto grabber = Platform::ScreenGrabber::create(":65001");
        QString error;
        QVERIFY(!grabber->open(&error));
        QVERIFY2(error.contains(QStringLiteral(":65001")), qPrintable(error));
        QVERIFY(!grabber->isOpen());
    }
};

QTEST_GUILESS_MAIN(TestX11ScreenGrabber)
#include "tst_x11screengrabber.moc"
