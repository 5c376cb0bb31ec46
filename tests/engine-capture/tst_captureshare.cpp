// The whole presenter's road on a real X server of the test's own: a window is drawn, grabbed,
// coded, packed and sent through a real call over loopback, and rebuilt by the receiver's decoder.
#include "engine/capture/captureclock.h"
#include "engine/capture/capturethread.h"
#include "engine/capture/capturex11.h"
#include "engine/capture/fullframezipdecoder.h"
#include "platform/screengrabber.h"
#include "tests/engine-capture/capturesinkrecorder.h"
#include "tests/engine-capture/remotescreen.h"
#include "tests/engine-net/callpeer.h"
#include "tests/support/ownxserver.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>
#include <QWidget>

#include <set>

using namespace KX;

namespace {

// The limit for a single wait; a test with several waits can take longer.
constexpr int kWaitMs = 15000;
// 640 x 480 gives tiles of 20 x 15 pixels.
constexpr int kTileWidth = 20;
constexpr int kTileHeight = 15;

// A window of solid blocks and one-pixel lines: few colours a tile, so the palette coder is exact.
class Pattern : public QWidget
{
public:
    explicit Pattern(QColor base) : m_base(base)
    {
        // Without frame and window manager the window stands exactly where setGeometry puts it,
        // and the tests compare screen coordinates to the pixel.
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        // paintEvent covers the whole widget, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_base);
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, QColor(30, 140, 200)};
        // In a window 300 wide the blocks are 60 each. The leftmost one is red, and ShowAt and the
        // tests look for it to know that the window is drawn.
        for (int i = 0; i < 5; ++i)
            p.fillRect(QRect(i * width() / 5, height() / 2, width() / 5, height() / 2), colours[i]);
        p.setPen(Qt::black);
        for (int x = 0; x < width(); x += 7)
            p.drawLine(x, 0, x, height() / 2 - 1);
    }

public:
    void SetBase(QColor base)
    {
        // The base shows in the upper half between the lines. update() just schedules the repaint,
        // so a test has to wait until the new colour is on the screen.
        m_base = base;
        update();
    }

private:
    QColor m_base;
};

// Reads the X server with a grabber of its own, past the capture thread, so it gives an
// independent picture to compare with. A failure returns a null image.
QImage GrabDirect(const QRect& area)
{
    auto grabber = Platform::ScreenGrabber::create();
    Platform::ScreenImage image;
    if (!grabber->open(nullptr) || !grabber->grab(area, &image, nullptr))
        return QImage();
    // The QImage made from image.pixels does not own them. copy() takes the pixels along before
    // the grabber and its buffer go out of scope.
    return QImage(image.pixels, image.width, image.height, image.stride, QImage::Format_RGB32).copy();
}

// The tiles a rectangle touches. QRect's bottom and right are the last pixels inside, hence <=.
// For 400, 300, 40 x 30 these are columns 20 and 21 in rows 20 and 21: tiles 660, 661, 692 and
// 693.
std::set<int> TilesOf(const QRect& rect)
{
    std::set<int> tiles;
    for (int y = rect.top() / kTileHeight; y <= rect.bottom() / kTileHeight; ++y)
        for (int x = rect.left() / kTileWidth; x <= rect.right() / kTileWidth; ++x)
            tiles.insert(y * 32 + x);
    return tiles;
}

// The tiles in which two pictures differ in at least one pixel. Pixel 447, 309 is in column 22 and
// row 20, so it adds 20 * 32 + 22 = 662. The loops follow the size of a, so b must not be smaller.
std::set<int> DifferingTiles(const QImage& a, const QImage& b)
{
    std::set<int> tiles;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                tiles.insert(y / kTileHeight * 32 + x / kTileWidth);
    return tiles;
}

// Both ends of a share in one process. The capture thread sends on side a of the pair; packets
// arriving at side b go through the decoder, which builds the picture in remote. The packet
// handler keeps a pointer to the rig, so the rig must not be copied or moved.
struct ShareRig
{
    CallPair pair;
    RemoteScreen remote;
    // The decoder gets pointers to remote, so it is declared after it and is destroyed before it.
    FullFrameZipDecoder decoder{&remote, &remote, QStringLiteral("FullFrameZipDecoder")};
    CaptureSinkRecorder facade;
    CaptureThread* thread = new CaptureThread;

    ShareRig()
    {
        decoder.Initialize();
        pair.b.facade->onPacket = [this](int, IPacket* packet) { decoder.DecodePacket(packet); };
        thread->AddRef();
        // 100 ms between ticks keeps the tests short; some of them wait for three or more grabs.
        thread->SetPacingInterval(100);
        thread->SetCaptureRestartDelay(0);
        thread->SetShareDesktop(true);
    }
    ~ShareRig()
    {
        // The thread is ended first, while the call it sends on and the facade it reports to still
        // exist. The decoder follows, once the sender is gone.
        thread->Uninitialize();
        thread->Release();
        decoder.Shutdown();
    }
    // Options such as quality, depth or regions are set on the thread before this call;
    // UpdateCodingParameters then works them into the coding. The result is false if the call does
    // not stand or the capture does not start.
    bool Start()
    {
        if (!pair.Stand())
            return false;
        thread->UpdateCodingParameters();
        thread->Initialize(&facade);
        // The network context and the call are there once Stand has succeeded, which is why it
        // runs first.
        thread->SetNetwork(pair.a.manager->GetNetworkContext());
        thread->SetCall(pair.a.Call().Get());
        return thread->StartCapture() == S_OK;
    }
};

bool ShowAt(QWidget& window, const QRect& geometry)
{
    window.setGeometry(geometry);
    window.show();
    // Exposed means that the window is mapped, not that its content has reached the screen. The
    // loop below therefore looks at the screen itself.
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // Drawn once the screen shows the window's lower left block.
    const QPoint probe = geometry.topLeft() + QPoint(2, geometry.height() - 2);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kWaitMs) {
        // The window is painted by this same thread, so without handling events the probe would
        // never turn red.
        QCoreApplication::processEvents();
        const QImage pixel = GrabDirect(QRect(probe, QSize(1, 1)));
        if (!pixel.isNull() && pixel.pixel(0, 0) == QColor(Qt::red).rgb())
            return true;
        QTest::qWait(20);
    }
    return false;
}

} // namespace

class TestCaptureShare : public QObject
{
    Q_OBJECT

private slots:
    // None of these tests uses fake screens: they share what the X server really shows.
    void init() { DisplayContext::SetScreenSource(nullptr); }

    void sharedAreaArrivesIntact_data()
    {
        QTest::addColumn<bool>("pev");
        QTest::addColumn<int>("screenDepth");
        QTest::addColumn<bool>("regions");
        QTest::addColumn<int>("worstChannel");
        QTest::addColumn<double>("minimumPsnr");
        // Both limits ask for an exact picture: no channel may differ at all.
        QTest::newRow("palette coder, exact") << true << 24 << false << 0 << 99.0;
        // Five bits a channel drop the lowest three, so a value can be off by up to 7. The PSNR
        // limit of 0 leaves the judgement to that.
        QTest::newRow("zlib at 16 bits") << false << 16 << false << 7 << 0.0;
        // JPEG may miss single pixels by any amount, so 255 switches the channel limit off and the
        // PSNR decides.
        QTest::newRow("jpeg") << false << 24 << false << 255 << 30.0;
        // Palette coding is exact, so the gap and the mask can be compared to the pixel too.
        QTest::newRow("regions, grey gap and mask") << true << 24 << true << 0 << 99.0;
    }
    void sharedAreaArrivesIntact()
    {
        QFETCH(bool, pev);
        QFETCH(int, screenDepth);
        QFETCH(bool, regions);
        QFETCH(int, worstChannel);
        QFETCH(double, minimumPsnr);
        Pattern window(QColor(240, 240, 230));
        QVERIFY(ShowAt(window, QRect(40, 30, 300, 200)));

        ShareRig rig;
        rig.thread->SetUsePev(pev);
        rig.thread->SetScreenDepth(std::uint32_t(screenDepth));
        rig.thread->SetQuality(pev ? CaptureConfig::kQualityHigh
                                   : screenDepth == 16 ? CaptureConfig::kQualityGood : CaptureConfig::kQualityHigh);
        const QRect mask(20, 20, 40, 40);
        QRect shared(0, 0, 640, 480);
        if (regions) {
            rig.thread->AddRegion(QRect(0, 0, 200, 150));
            rig.thread->AddRegion(QRect(300, 0, 100, 150));
            rig.thread->AddMask(mask);
            // The box around both regions: x 0 to 399, with the gap from 200 to 299 that is
            // painted grey below.
            shared = QRect(0, 0, 400, 150);
        }
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(rig.remote.frames >= 1, kWaitMs);
        QCOMPARE(rig.remote.errors, 0);
        QCOMPARE(rig.remote.picture.size(), shared.size());
        QCOMPARE(rig.remote.regions.value(0), QRect(QPoint(0, 0), shared.size()));
        QCOMPARE(rig.remote.depth, rig.thread->GetColorDepth());

        // The window does not change after ShowAt, so a grab made after the frame arrived shows
        // the same content.
        QImage expected = GrabDirect(shared);
        const QImage& got = rig.remote.picture;
        if (regions) {
            QPainter(&expected).fillRect(QRect(200, 0, 100, 150), QColor(0x80, 0x80, 0x80));
            // The mask is one solid colour, not what lies under it.
            const QRgb masked = got.pixel(mask.topLeft());
            // The mask covers x and y from 20 to 59, and the window begins at 40, 30. Different
            // content lies beneath, so a mask that was not painted would fail the test for one
            // colour.
            for (int y = mask.top(); y <= mask.bottom(); ++y)
                for (int x = mask.left(); x <= mask.right(); ++x)
                    QCOMPARE(got.pixel(x, y), masked);
            // The expected colour was taken from the received picture itself. This makes sure that
            // it is not simply what the screen shows at that point.
            QVERIFY(masked != expected.pixel(mask.topLeft()));
            QPainter(&expected).fillRect(mask, QColor(masked));
        }
        if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR")) {
            const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
            got.save(dir + QStringLiteral("/captureshare-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
        }
        QVERIFY2(MaxChannelDifference(got, expected) <= worstChannel,
                 qPrintable(QString::number(MaxChannelDifference(got, expected))));
        QVERIFY(Psnr(got, expected) >= minimumPsnr);
    }

    void grabScreen()
    {
        Pattern window(QColor(240, 240, 230));
        QVERIFY(ShowAt(window, QRect(40, 30, 300, 200)));
        QPixmap picture;
        QCOMPARE(CaptureX11::GrabScreen(7, &picture), S_OK); // no screen 7: the primary one
        QCOMPARE(picture.size(), QSize(640, 480));
        // The window starts at 40, 30 and is 200 high, so 42, 228 lies two pixels in from its
        // lower left corner, in the red block.
        QCOMPARE(picture.toImage().pixel(42, 228), QColor(Qt::red).rgb());
        // A missing place for the result is an error of its own, not a crash.
        QCOMPARE(CaptureX11::GrabScreen(0, nullptr), E_POINTER);
    }

    void movingWindowSendsOnlyItsTiles()
    {
        Pattern big(QColor(250, 250, 250));
        QVERIFY(ShowAt(big, QRect(40, 30, 300, 200)));
        Pattern small(QColor(90, 20, 120));
        const QRect from(400, 300, 40, 30);
        QVERIFY(ShowAt(small, from));

        ShareRig rig;
        rig.thread->SetUsePev(true);
        rig.thread->SetQuality(CaptureConfig::kQualityHigh);
        QVERIFY(rig.Start());
        const QRect screen(0, 0, 640, 480);
        // Waits for the exact picture and not just for a first frame, so that nothing of the start
        // is still on its way when the tiles are counted.
        QTRY_VERIFY_WITH_TIMEOUT(rig.remote.frames >= 1 && rig.remote.picture == GrabDirect(screen), kWaitMs);
        const QImage before = GrabDirect(screen);

        // An idle screen: frames are grabbed, no tile goes out.
        rig.remote.tiles.clear();
        ComPtr<CaptureEngine> engine = rig.thread->Engine();
        QVERIFY(engine);
        const std::uint32_t grabbed = engine->FramesGrabbed();
        // Counting grabs shows that the engine went on looking at the screen. After a plain pause
        // an empty list could also mean that it stood still.
        QTRY_VERIFY_WITH_TIMEOUT(engine->FramesGrabbed() >= grabbed + 3, kWaitMs);
        QVERIFY(rig.remote.tiles.isEmpty());

        // The step is no multiple of the 20 x 15 tile, so the window now straddles tile borders:
        // from 447, 309 it touches columns 22 to 24 in rows 20 to 22, nine tiles instead of four.
        const QRect to = from.translated(47, 9);
        small.move(to.topLeft());
        // Waits until the X server shows the red block at the new place, so that the grab below is
        // the final state.
        QTRY_VERIFY_WITH_TIMEOUT(GrabDirect(to.adjusted(2, 0, 0, 0)).pixel(0, to.height() - 2)
                                     == QColor(Qt::red).rgb(),
                                 kWaitMs);
        const QImage after = GrabDirect(screen);
        QTRY_COMPARE_WITH_TIMEOUT(rig.remote.picture, after, kWaitMs);
        const std::set<int> sent(rig.remote.tiles.begin(), rig.remote.tiles.end());
        std::set<int> touched = TilesOf(from);
        for (int tile : TilesOf(to))
            touched.insert(tile);
        // Sets the lower bound: each tile that looks different after the move must have been sent.
        // The loop over sent sets the upper one: nothing may go out that lies outside both the old
        // and the new place.
        const std::set<int> differing = DifferingTiles(before, after);
        QVERIFY(!differing.empty());
        for (int tile : differing)
            QVERIFY2(sent.count(tile), qPrintable(QString::number(tile)));
        for (int tile : sent)
            QVERIFY2(touched.count(tile), qPrintable(QString::number(tile)));
        QCOMPARE(rig.remote.errors, 0);
    }

    // A viewer whose picture was ended while the presenter's process stood still has nothing of the
    // screen: once the presenter finds its own pacing tick far behind (or is asked for the whole
    // picture), its next frame carries the format, the shared area and every tile, so a decoder
    // that starts then rebuilds the whole screen. Until then it gets nothing. (A newcomer gets the
    // picture from the data server alone.)
    void newcomerGetsTheWholePicture_data()
    {
        QTest::addColumn<bool>("heldUp");
        QTest::newRow("the whole picture is asked for") << false;
        QTest::newRow("the presenter was held up") << true;
    }
    void newcomerGetsTheWholePicture()
    {
        QFETCH(bool, heldUp);
        Pattern window(QColor(230, 240, 250));
        QVERIFY(ShowAt(window, QRect(60, 40, 300, 200)));
        ShareRig rig;
        qint64 skipped = 0;
        // Real time plus an offset. Raising the offset looks to the thread as if its process had
        // stood still, and the test need not wait.
        rig.thread->SetClock([&skipped] { return CaptureMonotonicMs() + skipped; });
        rig.thread->SetUsePev(true);
        rig.thread->SetQuality(CaptureConfig::kQualityHigh);
        QVERIFY(rig.Start());
        const QRect screen(0, 0, 640, 480);
        QTRY_VERIFY_WITH_TIMEOUT(rig.remote.frames >= 1 && rig.remote.picture == GrabDirect(screen), kWaitMs);

        RemoteScreen late;
        FullFrameZipDecoder decoder(&late, &late, QStringLiteral("FullFrameZipDecoder"));
        decoder.Initialize();
        // From here on the packets go to the late viewer, and the rig's own decoder gets nothing
        // more.
        rig.pair.b.facade->onPacket = [&](int, IPacket* packet) { decoder.DecodePacket(packet); };
        ComPtr<CaptureEngine> engine = rig.thread->Engine();
        QVERIFY(engine);
        const std::uint32_t grabbed = engine->FramesGrabbed();
        QTRY_VERIFY_WITH_TIMEOUT(engine->FramesGrabbed() >= grabbed + 3, kWaitMs);
        // Three idle frames were grabbed since the late viewer joined, and neither a format nor a
        // tile has reached it.
        QCOMPARE(late.formats, 0);
        QVERIFY(late.tiles.isEmpty());

        // The jump is one second more than kHeldUpMs, so the next tick must find itself late. The
        // other row asks for the whole picture outright, and from here on both expect the same.
        if (heldUp)
            skipped += CaptureThread::kHeldUpMs + 1000;
        else
            QCOMPARE(rig.thread->SendWholePictureNext(), S_OK);
        QTRY_VERIFY_WITH_TIMEOUT(late.frames >= 1, kWaitMs);
        QCOMPARE(late.formats, 1);
        QCOMPARE(late.regions.value(0), screen);
        // All tiles of the 32 by 32 grid come, though the screen has not changed.
        QCOMPARE(late.tiles.size(), 32 * 32);
        QCOMPARE(late.picture, GrabDirect(screen));
        QCOMPARE(late.errors, 0);
        // The handler above refers to the local decoder. It is replaced before that decoder is
        // shut down and goes out of scope.
        rig.pair.b.facade->onPacket = [&](int, IPacket* packet) { rig.decoder.DecodePacket(packet); };
        decoder.Shutdown();

        // Not capturing: nothing to send.
        rig.thread->Pause();
        QCOMPARE(rig.thread->SendWholePictureNext(), S_FALSE);
    }

    // A held share grabs and sends nothing: the viewer keeps the last picture, whatever the shared
    // area shows meanwhile, and the share still counts as running. Taken up again, the whole
    // picture comes as it is now.
    void heldShareKeepsTheLastPicture()
    {
        Pattern board(QColor(250, 250, 240));
        QVERIFY(ShowAt(board, QRect(40, 30, 300, 200)));
        ShareRig rig;
        rig.thread->SetUsePev(true);
        rig.thread->SetQuality(CaptureConfig::kQualityHigh);
        const QRect area(40, 30, 300, 200);
        // The region is just the window's area, so a window laid over it later changes everything
        // that is shared.
        rig.thread->AddRegion(area);
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(rig.remote.frames >= 1 && rig.remote.picture == GrabDirect(area), kWaitMs);
        const QImage before = rig.remote.picture;

        QCOMPARE(rig.thread->Hold(), S_OK);
        QVERIFY(rig.thread->IsCapturing());
        // The count so far is kept, since a new format during the hold would also be something
        // sent.
        const int formats = rig.remote.formats;
        rig.remote.tiles.clear();
        Pattern behind(QColor(200, 0, 200));
        // ShowAt returns true once the new window is on the screen, so there is a change that the
        // held share must keep back.
        QVERIFY(ShowAt(behind, area));
        QTest::qWait(1500); // fifteen pacing periods
        QVERIFY(rig.remote.tiles.isEmpty());
        QCOMPARE(rig.remote.formats, formats);
        QCOMPARE(rig.remote.picture, before);

        QCOMPARE(rig.thread->Restart(), S_OK);
        // GrabDirect runs again on each try, so the picture is compared with the screen as it is
        // at that moment.
        QTRY_COMPARE_WITH_TIMEOUT(rig.remote.picture, GrabDirect(area), kWaitMs);
        QVERIFY(rig.remote.picture != before);
        QCOMPARE(rig.remote.errors, 0);
        rig.thread->Pause();
        // A paused share is not running, so there is nothing to hold.
        QCOMPARE(rig.thread->Hold(), S_FALSE);
    }

    // A window on the hidden list reaches the viewer as one grey area that follows the window and
    // never changes with what the window shows; taken off the list, it is sent as it is.
    void hiddenWindowNeverReachesTheViewer()
    {
        Pattern back(QColor(250, 250, 250));
        QVERIFY(ShowAt(back, QRect(40, 30, 300, 200)));
        Pattern secret(QColor(200, 0, 200));
        // Not const: it follows the window when the test moves it.
        QRect at(300, 200, 100, 60);
        QVERIFY(ShowAt(secret, at));

        ShareRig rig;
        rig.thread->SetUsePev(true);
        rig.thread->SetQuality(CaptureConfig::kQualityHigh);
        // On this platform winId is the window's X11 id, the number by which the capture side is
        // told which window to hide.
        const auto id = std::uint32_t(secret.winId());
        // Set before the start, so that even the first frame has the window covered.
        QCOMPARE(rig.thread->SetWindowHidden(id, true), S_OK);
        QVERIFY(rig.Start());
        const QRect screen(0, 0, 640, 480);
        // Builds what the viewer should see from a fresh grab: the real screen with a flat grey
        // rectangle where the window stands.
        const auto maskedScreen = [&](const QRect& hidden) {
            QImage expected = GrabDirect(screen);
            QPainter(&expected).fillRect(hidden, QColor(0x80, 0x80, 0x80));
            return expected;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rig.remote.frames >= 1 && rig.remote.picture == maskedScreen(at), kWaitMs);
        if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
            rig.remote.picture.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/captureshare-hidden.png"));

        // What the window shows changes: nothing goes out.
        rig.remote.tiles.clear();
        ComPtr<CaptureEngine> engine = rig.thread->Engine();
        QVERIFY(engine);
        secret.SetBase(QColor(0, 200, 200));
        // The probe is at x 97, y 2 in the window, in the upper half where the base colour shows.
        // The black lines are at multiples of 7, the nearest at 98, so it does not hit one.
        QTRY_VERIFY_WITH_TIMEOUT(GrabDirect(at).pixel(at.width() - 3, 2) == QColor(0, 200, 200).rgb(), kWaitMs);
        // Read after the new colour has been seen on the screen, so the frames counted from here
        // were grabbed with the change in view.
        const std::uint32_t grabbed = engine->FramesGrabbed();
        QTRY_VERIFY_WITH_TIMEOUT(engine->FramesGrabbed() >= grabbed + 3, kWaitMs);
        QVERIFY(rig.remote.tiles.isEmpty());

        // The mask follows the window.
        at.translate(-130, 50);
        secret.move(at.topLeft());
        QTRY_VERIFY_WITH_TIMEOUT(GrabDirect(at).pixel(2, at.height() - 2) == QColor(Qt::red).rgb(), kWaitMs);
        // The viewer must get both changes: what the window uncovered at its old place, and grey
        // at the new one.
        QTRY_COMPARE_WITH_TIMEOUT(rig.remote.picture, maskedScreen(at), kWaitMs);

        QCOMPARE(rig.thread->SetWindowUnhidden(id, true), S_OK);
        // The window has not changed since the move. Taking it off the list is enough to make its
        // tiles go out.
        QTRY_COMPARE_WITH_TIMEOUT(rig.remote.picture, GrabDirect(screen), kWaitMs);
        QCOMPARE(rig.remote.errors, 0);
    }
};

int main(int argc, char** argv)
{
    // The server is started before QApplication, which connects to a display when it is built.
    // Being declared first it also ends last, after the application has closed its connection.
    OwnXServer server("640x480x24");
    if (!server.IsRunning()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    // Qt reads this while QApplication is built, so it is set before. It replaces a platform
    // chosen outside, such as offscreen, under which no window would reach the X server.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestCaptureShare test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_captureshare.moc"
