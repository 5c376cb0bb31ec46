/*
 * Drives KxViewer through its calls, slots and Qt events and checks return codes, pictures, window
 * sizes, log lines and the commands that reach the host. Picture cases announce a display format,
 * then send a region or tiles and compare pixels. Tiles are drawn into the remote image at once
 * and reach the ready image with the last tile of their frame. Playback cases call the timer and
 * button slots directly, so they need not wait for real seconds to pass.
 */
#include "engine/viewer/customframe.h"
#include "engine/viewer/kxscaler.h"
#include "engine/viewer/kxviewer.h"
#include "engine/viewer/titlebar.h"
#include "tests/engine-viewer/viewerfixture.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

using namespace KX;

class TestKxViewer : public QObject
{
    Q_OBJECT
private slots:
    void scaler_data();
    void scaler();
    void displayFormatOnlyOnChange();
    void regionWidthDecidesScaleButtons_data();
    void regionWidthDecidesScaleButtons();
    void tilesRepaintOnlyTheDirtyAreaAtFrameEnd();
    void desktopLargerThanTheOldLimitIsNotCut();
    void oversizedFormatIsRefused_data();
    void oversizedFormatIsRefused();
    void disconnectBlackensUnlessForced();
    void scaledPaintFitsTheRegion();
    void cursorPaintsOnlyWithAValidIndex_data();
    void cursorPaintsOnlyWithAValidIndex();
    void cursorStaysOnThePicture();
    void scaledRefitIsStable();
    void eachShareOpensFitted();
    void visibilityEvents();
    void settersWithoutSink();
    void menuEntries();
    void barFollowsTheLanguage();
    void timeText_data();
    void timeText();
    void playTimerWithDuration();
    void playTimerWithoutDuration();
    void stepsAndSlider();
    void pausedLabel();
    void recordingShowsThePlaybackBar();
};

// The scale is the smaller of the width and height ratios, and a scaled tile size is cut down to
// whole pixels. Where the result cannot be used, the scaler reports itself invalid and leaves the
// tile size as it was given.
void TestKxViewer::scaler_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("destination");
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("scaledTile");
    // The width decides: 300 / 601 is about 0.499, below the height's 300 / 300. A tile of 60
    // becomes 29.95, cut to 29.
    QTest::newRow("region 601 into 300") << QSize(601, 300) << QSize(300, 300) << 60 << true << true << 300.0 / 601 << 29;
    // The width would allow 0.8 and the height 0.5, so 0.5 wins and a tile of 32 becomes 16.
    QTest::newRow("height decides") << QSize(1000, 1000) << QSize(800, 500) << 32 << true << true << 0.5 << 16;
    QTest::newRow("normal mode") << QSize(601, 300) << QSize(300, 300) << 60 << false << false << 1.0 << 60;
    // Without a tile size there is nothing to scale, so the scale stays 1 even though scaling is
    // asked for.
    QTest::newRow("no tile values yet") << QSize(601, 300) << QSize(300, 300) << 0 << true << false << 1.0 << 0;
    // 1 / 2000 is 0.0005. The scale is still reported, but the scaler is invalid and the tile
    // stays 60.
    QTest::newRow("scale too small") << QSize(2000, 2000) << QSize(1, 1) << 60 << true << false << 0.0005 << 60;
    // 10 / 1000 is 0.01, which would make a tile of 32 only 0.32 pixels wide. Here the scale goes
    // back to 1 as well.
    QTest::newRow("tiles below a pixel") << QSize(1000, 1000) << QSize(10, 10) << 32 << true << false << 1.0 << 32;
}

void TestKxViewer::scaler()
{
    QFETCH(QSize, source);
    QFETCH(QSize, destination);
    QFETCH(int, tile);
    QFETCH(bool, scaled);
    QFETCH(bool, valid);
    QFETCH(double, scale);
    QFETCH(int, scaledTile);
    const KxScaler s(source.width(), source.height(), destination.width(), destination.height(),
                     {tile, tile, tile, tile}, QRect(), scaled);
    QCOMPARE(s.IsValid(), valid);
    // 300 / 601 has no exact double value, so the scale is compared within a tolerance.
    QVERIFY(qAbs(s.Scale() - scale) < 1e-9);
    QCOMPARE(s.Tiles()[0], scaledTile);
}

void TestKxViewer::displayFormatOnlyOnChange()
{
    ViewerFixture f;
    QSignalSpy resized(f.viewer.get(), &KxViewer::SignalRemoteResize);
    // The first announcement differs from the size the viewer starts with, so it counts as a
    // change and emits the signal once.
    QCOMPARE(f.Announce(QSize(1920, 1080)), S_OK);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(f.viewer->RemoteSize(), QSize(1920, 1080));
    // The pictures follow the announced format instead of a fixed maximum.
    QCOMPARE(f.viewer->RemoteImage().size(), QSize(1920, 1080));
    QCOMPARE(f.viewer->ReadyImage().size(), QSize(1920, 1080));
    // A repeated format gives an error code, unlike a repeated region, which gives S_FALSE. No
    // second resize signal follows.
    QCOMPARE(f.Announce(QSize(1920, 1080)), E_UNEXPECTED);
    QCOMPARE(resized.count(), 1);
    // A different format is taken again, and the picture is replaced by one of the new size, here
    // a narrower one.
    QCOMPARE(f.Announce(QSize(1280, 1024)), S_OK);
    QCOMPARE(f.viewer->RemoteImage().size(), QSize(1280, 1024));
}

void TestKxViewer::regionWidthDecidesScaleButtons_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shown");
    // The two rows sit on either side of the limit: 600 is still too narrow and 601 is the first
    // width that gets the buttons.
    QTest::newRow("600 wide") << 600 << false;
    QTest::newRow("601 wide") << 601 << true;
}

void TestKxViewer::regionWidthDecidesScaleButtons()
{
    QFETCH(int, width);
    QFETCH(bool, shown);
    ViewerFixture f;
    QVERIFY(f.Exposed());
    QCOMPARE(f.Announce(QSize(1920, 1080)), S_OK);
    // Scaling is switched on before the region comes, so the 600 row also shows that a narrow
    // region switches it off again.
    f.viewer->SetScaled(true, false);
    const QRect region(10, 20, width, 300);
    QCOMPARE(f.viewer->EventRemoteROI(region), S_OK);
    // QRect's right and bottom edges are inclusive. A width of 600 from 10 ends at 609, which is 9
    // + width, and a height of 300 from 20 ends at 319.
    QCOMPARE(f.host.logs.last(),
             QStringLiteral("In KxViewer EventRemoteROI=[10, 20] to [%1, 319]").arg(9 + width));
    QCOMPARE(f.viewer->ScaleButton()->isVisible(), shown);
    QCOMPARE(f.viewer->PanButton()->isVisible(), shown);
    QCOMPARE(f.viewer->IsScaled(), shown);
    // Once a region is set, the remote size is that of the region and no longer the announced 1920
    // x 1080.
    QCOMPARE(f.viewer->RemoteSize(), region.size());
    // The same region again changes nothing and says so with S_FALSE.
    QCOMPARE(f.viewer->EventRemoteROI(region), S_FALSE);
}

// Tiles of a frame change nothing on screen until its last tile; then only their area repaints.
void TestKxViewer::tilesRepaintOnlyTheDirtyAreaAtFrameEnd()
{
    ViewerFixture f;
    QVERIFY(f.Exposed());
    QCOMPARE(f.Announce(QSize(1920, 1080)), S_OK);
    // Lets the paints caused by showing the window and announcing the format finish first.
    // Otherwise the log below would record them as well.
    QCoreApplication::processEvents();
    PaintLog paints(f.viewer.get());
    // The picture is divided into 32 columns and 32 rows, here of 60 x 34 pixels. The first tile
    // is in row 1, column 1, so its index is 1 * 32 + 1 = 33; the second is in row 3, column 5, so
    // 3 * 32 + 5 = 101.
    const QRect first(60, 34, 60, 34), second(300, 102, 60, 34);
    // The false argument says that more tiles of this frame follow, and S_FALSE says that nothing
    // is ready to show yet.
    QCOMPARE(f.viewer->EventRemoteTile(33, first, false, f.Solid(first.size(), qRgb(200, 0, 0)), 100), S_FALSE);
    QCoreApplication::processEvents();
    QVERIFY(paints.painted.isEmpty());
    // The two pictures differ in the middle of a frame: the ready one is still black while the
    // remote one already holds the red tile.
    QCOMPARE(f.viewer->ReadyImage().pixel(first.center()), qRgb(0, 0, 0));
    QCOMPARE(f.viewer->RemoteImage().pixel(first.center()), qRgb(200, 0, 0));

    QCOMPARE(f.viewer->EventRemoteTile(101, second, true, f.Solid(second.size(), qRgb(0, 0, 200)), 100), S_OK);
    // The repaint comes through the event loop, so the test waits for it.
    QTRY_VERIFY(!paints.painted.isEmpty());
    // The bounding rectangle runs from (60, 34) to (359, 135), just around both tiles. It is the
    // same whether they were painted in one piece or in two.
    QCOMPARE(paints.painted.boundingRect(), first | second);
    QCOMPARE(f.viewer->ReadyImage().pixel(first.center()), qRgb(200, 0, 0));
    const QImage shown = f.viewer->grab().toImage();
    QCOMPARE(shown.pixel(first.center()), qRgb(200, 0, 0));
    QCOMPARE(shown.pixel(second.center()), qRgb(0, 0, 200));
}

void TestKxViewer::desktopLargerThanTheOldLimitIsNotCut()
{
    ViewerFixture f;
    // Wider than 8000 and taller than 4000, but kept small in area.
    QCOMPARE(f.Announce(QSize(8100, 300)), S_OK);
    // This tile ends at column 8099 and row 299, the last pixel of the picture, which is the one
    // checked below.
    const QRect right(8050, 250, 50, 50);
    QCOMPARE(f.viewer->EventRemoteTile(1023, right, true, f.Solid(right.size(), qRgb(0, 255, 0)), 10), S_OK);
    QCOMPARE(f.viewer->ReadyImage().pixel(8099, 299), qRgb(0, 255, 0));
    QCOMPARE(f.Announce(QSize(300, 4100)), S_OK);
    const QRect low(250, 4050, 50, 50);
    QCOMPARE(f.viewer->EventRemoteTile(1023, low, true, f.Solid(low.size(), qRgb(0, 0, 255)), 10), S_OK);
    QCOMPARE(f.viewer->ReadyImage().pixel(299, 4099), qRgb(0, 0, 255));
    // A tile reaching past the announced format is cut at its edge; the picture keeps its size.
    const QRect beyond(280, 4080, 40, 40);
    // Of the 40 x 40 tile the corner from (280, 4080) to (299, 4099) lies inside the picture. The
    // pixel at (279, 4079), just outside that corner, must keep the blue of the tile before.
    QCOMPARE(f.viewer->EventRemoteTile(1, beyond, true, f.Solid(beyond.size(), qRgb(1, 2, 3)), 10), S_OK);
    QCOMPARE(f.viewer->RemoteImage().size(), QSize(300, 4100));
    QCOMPARE(f.viewer->ReadyImage().size(), QSize(300, 4100));
    QCOMPARE(f.viewer->ReadyImage().pixel(299, 4099), qRgb(1, 2, 3));
    QCOMPARE(f.viewer->ReadyImage().pixel(279, 4079), qRgb(0, 0, 255));
}

// A format no desktop has commits no memory: the viewer says so instead of showing a picture,
// drops that format's tiles, and shows the next sound format again.
void TestKxViewer::oversizedFormatIsRefused_data()
{
    QTest::addColumn<QSize>("size");
    // This is 268,435,456 pixels, far above what the next row shows to be the limit.
    QTest::newRow("largest a peer can announce") << QSize(16384, 16384);
    // 8192 x 4096 is 33,554,432 pixels; one more column adds 4,096 and is refused.
    QTest::newRow("one column over the budget") << QSize(8193, 4096);
    // Only 600 rows high, but 65535 x 600 is 39,321,000 pixels, so the area decides and not the
    // height.
    QTest::newRow("very wide") << QSize(65535, 600);
}

void TestKxViewer::oversizedFormatIsRefused()
{
    QFETCH(QSize, size);
    ViewerFixture f;
    QVERIFY(f.Exposed());
    // A good format comes first, so the refusal has to drop pictures that already exist.
    QCOMPARE(f.Announce(QSize(800, 600)), S_OK);
    QVERIFY(f.Announce(size) < 0);
    QVERIFY(f.viewer->RemoteImage().isNull());
    QVERIFY(f.viewer->ReadyImage().isNull());
    QCOMPARE(f.viewer->RefusedSize(), size);
    QCOMPARE(f.host.logs.last(), QStringLiteral("In KxViewer refused a %1 x %2 picture").arg(size.width()).arg(size.height()));
    const QRect tile(0, 0, 64, 64);
    // The tile is marked as the last of its frame, yet it is turned away and must not bring a
    // picture back into being.
    QCOMPARE(f.viewer->EventRemoteTile(0, tile, true, f.Solid(tile.size(), qRgb(250, 0, 0)), 1), E_UNEXPECTED);
    QVERIFY(f.viewer->RemoteImage().isNull());
    const QImage shown = f.viewer->grab().toImage();
    // Screenshots are saved when the variable is set, and for one row alone, since the rows would
    // otherwise overwrite the same file.
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR") && size == QSize(16384, 16384))
        f.viewer->Frame()->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + "/viewer-refused-format.png");
    QVERIFY(shown.pixel(32, 32) != qRgb(250, 0, 0));

    QCOMPARE(f.Announce(QSize(1024, 768)), S_OK);
    // An accepted format clears the refusal: the refused size goes back to an invalid QSize.
    QVERIFY(!f.viewer->RefusedSize().isValid());
    QCOMPARE(f.viewer->EventRemoteTile(0, tile, true, f.Solid(tile.size(), qRgb(250, 0, 0)), 1), S_OK);
    QCOMPARE(f.viewer->RemoteImage().size(), QSize(1024, 768));
    QTRY_COMPARE(f.viewer->grab().toImage().pixel(32, 32), qRgb(250, 0, 0));
}

void TestKxViewer::disconnectBlackensUnlessForced()
{
    ViewerFixture f;
    QCOMPARE(f.viewer->SetConnected(true, false), S_OK);
    QCOMPARE(f.viewer->SetConnected(true, false), S_FALSE);
    QCOMPARE(f.Announce(QSize(800, 600)), S_OK);
    // One tile of the 32 x 32 grid: 800 / 32 is 25, and 600 / 32 is 18.75, rounded up to 19.
    const QRect tile(0, 0, 25, 19);
    // A failing QCOMPARE in here leaves the lambda and not the test function, though the test is
    // still recorded as failed.
    auto draw = [&] {
        QCOMPARE(f.viewer->EventRemoteTile(0, tile, true, f.Solid(tile.size(), qRgb(9, 99, 199)), 1), S_OK);
    };
    draw();
    // The second argument forces the disconnect, which leaves the last picture standing.
    QCOMPARE(f.viewer->SetConnected(false, true), S_OK);
    QCOMPARE(f.viewer->ReadyImage().pixel(5, 5), qRgb(9, 99, 199));
    QCOMPARE(f.viewer->SetConnected(true, false), S_OK);
    // Draws the tile again after the reconnect, so the black pixels checked below can only come
    // from the unforced disconnect.
    draw();
    QCOMPARE(f.viewer->SetConnected(false, false), S_OK);
    // Both pictures are blackened, not just the one on screen. Otherwise the next frame could
    // bring old content back.
    QCOMPARE(f.viewer->ReadyImage().pixel(5, 5), qRgb(0, 0, 0));
    QCOMPARE(f.viewer->RemoteImage().pixel(5, 5), qRgb(0, 0, 0));
    // The remote size falls back from the announced 800 x 600 to 600 x 400.
    QCOMPARE(f.viewer->RemoteSize(), QSize(600, 400));
    QVERIFY(f.host.logs.contains(QStringLiteral("In KxViewer SetConnected=0")));
}

void TestKxViewer::scaledPaintFitsTheRegion()
{
    ViewerFixture f(QSize(300, 300));
    QVERIFY(f.Exposed());
    QCOMPARE(f.Announce(QSize(1920, 1080)), S_OK);
    // In a viewer of 300 x 300 a region of 601 x 300 is limited by its width, which gives the
    // scale 300 / 601 checked below.
    QCOMPARE(f.viewer->EventRemoteROI(QRect(0, 0, 601, 300)), S_OK);
    QCOMPARE(f.viewer->SetScaled(true, false), S_OK);
    // There is nothing to pan in scaled mode, so the pan timer is absent; going back to normal
    // size brings it back.
    QVERIFY(!f.viewer->PanTimer());
    // Grabbing paints the widget at once, so the zoom and the scaler are read after a scaled
    // paint.
    f.viewer->grab();
    // 300 / 601 is 49.9 percent, cut to 49 and not rounded up.
    QCOMPARE(f.viewer->ZoomPercent(), 49);
    QVERIFY(f.viewer->Scaler().IsValid());
    QVERIFY(qAbs(f.viewer->Scaler().Scale() - 300.0 / 601) < 1e-9);
    // Scaled mode maps through the scale and ignores the pan offset.
    QCOMPARE(f.viewer->WidgetToRemote(QPoint(150, 100)), QPoint(300, 200));
    QCOMPARE(f.viewer->SetScaled(false, false), S_OK);
    QCOMPARE(f.viewer->ZoomPercent(), 100);
    QVERIFY(f.viewer->PanTimer());
}

void TestKxViewer::cursorPaintsOnlyWithAValidIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("painted");
    // 16 is the last valid index and 17 the first one past it, so these two rows test both sides
    // of the limit.
    QTest::newRow("index 16") << 16 << 100 << true;
    QTest::newRow("index 17") << 17 << 100 << false;
    // Index 0 is valid, so here the left coordinate alone has to keep the cursor from being
    // painted.
    QTest::newRow("left 32767") << 0 << int(KxViewer::kNoCursor) << false;
}

void TestKxViewer::cursorPaintsOnlyWithAValidIndex()
{
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(bool, painted);
    ViewerFixture f;
    QVERIFY(f.Exposed());
    QCOMPARE(f.Announce(QSize(640, 480)), S_OK);
    // One black tile over the whole picture gives a known background to compare with.
    const QRect tile(0, 0, 640, 480);
    QCOMPARE(f.viewer->EventRemoteTile(0, tile, true, f.Solid(tile.size(), qRgb(0, 0, 0)), 1), S_OK);
    // Without the cursor pictures installed, a valid index paints nothing visible either; what is
    // checked is that an invalid one never reaches the picture table.
    f.viewer->SetRemoteCursor(index, QRect(left, 100, 32, 32));
    const QImage shown = f.viewer->grab().toImage();
    // The row with a valid index compares no pixel; it passes when painting completes. For index
    // 17 the point (110, 110) lies inside the cursor rectangle, so anything drawn there could
    // show.
    if (!painted)
        QCOMPARE(shown.pixel(110, 110), qRgb(0, 0, 0));
}

// The presenter's cursor is part of the picture: panned, it moves along with it.
void TestKxViewer::cursorStaysOnThePicture()
{
    ViewerFixture f;
    QVERIFY(f.Exposed());
    QCOMPARE(f.Announce(QSize(1200, 900)), S_OK);
    const QRect whole(0, 0, 1200, 900);
    // The grey fill differs from the arrow's colour, so one pixel tells whether the arrow covers a
    // place.
    QCOMPARE(f.viewer->EventRemoteTile(0, whole, true, f.Solid(whole.size(), qRgb(200, 200, 200)), 1), S_OK);
    // The pointer's position is given in picture coordinates, which equal widget coordinates until
    // the picture is panned.
    QCOMPARE(f.viewer->OnRemotePointer(0, 300, 200), S_OK);
    // Inside the test picture's arrow, a little below and right of its tip.
    const QPoint inArrow(2, 8);
    const QRgb arrow = qRgb(255, 0, 255);
    QTRY_COMPARE(f.viewer->grab().toImage().pixel(QPoint(300, 200) + inArrow), arrow);
    // Panning moves the arrow's tip from (300, 200) to (200, 150).
    QVERIFY(f.viewer->PanTo(QPoint(-100, -50)));
    const QImage panned = f.viewer->grab().toImage();
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        panned.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + "/viewer-cursor-panned.png");
    QCOMPARE(panned.pixel(QPoint(200, 150) + inArrow), arrow);
    // The old place must show the picture again. An arrow fixed to the window would still be here.
    QCOMPARE(panned.pixel(QPoint(300, 200) + inArrow), qRgb(200, 200, 200));
}

// In scaled mode the window is fitted to the picture once; fitting it again changes nothing.
void TestKxViewer::scaledRefitIsStable()
{
    ViewerHost host;
    KxViewer viewer(&host, &host, 0);
    viewer.Frame()->resize(900, 700);
    viewer.Frame()->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer.Frame()));
    // The tile values add up to the display: 31 columns of 43 and a last one of 33 make 1366, and
    // 31 rows of 24 and a last one of 24 make 768.
    QCOMPARE(viewer.EventRemoteDisplay(QSize(1366, 768), 24, 32, 32, 43, 24, 33, 24), S_OK);
    QCOMPARE(viewer.EventRemoteROI(QRect(0, 0, 1366, 768)), S_OK);
    QCOMPARE(viewer.SetScaled(true, false), S_OK);
    // Both sizes are taken after the first fit, and the repeats below are measured against them.
    const QSize fitted = viewer.Frame()->size();
    const QSize picture = viewer.size();
    // The picture keeps the shape of the region, give or take less than one pixel of rounding.
    QVERIFY(qAbs(picture.width() * 768.0 / 1366 - picture.height()) < 1);
    // Several rounds with either argument, so a refit that moved the size by even one pixel each
    // time would add up and show.
    for (int i = 0; i < 5; ++i) {
        viewer.SlotLocalResize(false);
        viewer.SlotLocalResize(true);
        QCoreApplication::processEvents();
    }
    QCOMPARE(viewer.Frame()->size(), fitted);
    QCOMPARE(viewer.size(), picture);
}

// A share that ends and another of another size begins: the window opens fitted to the new
// picture, with the scale buttons its width calls for, as the first share's did; the same share
// shown again after a pause keeps the size the user gave the window.
void TestKxViewer::eachShareOpensFitted()
{
    ViewerHost host;
    KxViewer viewer(&host, &host, 0);
    const auto share = [&viewer](const QSize& display, const QRect& region) {
        // Ending the share before makes what follows a new one, although every call below
        // announces the same 1000 x 700 display.
        viewer.EventRemoteEnd();
        viewer.EventRemoteDisplay(display, 24, 32, 32, 50, 32, display.width() - 31 * 50, display.height() - 31 * 32);
        viewer.EventRemoteROI(region);
    };
    share(QSize(1000, 700), QRect(0, 0, 1000, 700));
    viewer.setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(viewer.Frame()));
    // What the frame adds around the picture, such as the title bar. It is added to the expected
    // picture sizes below.
    const QSize around = viewer.Frame()->size() - viewer.size();
    QCOMPARE(viewer.size(), QSize(1000, 700));
    // The user makes the window smaller; a pause and the same share again keep that.
    viewer.Frame()->resize(800, 600);
    // The window system may apply a resize later, so the size is waited for and not read once.
    QTRY_COMPARE(viewer.Frame()->size(), QSize(800, 600));
    // Hiding and showing stands for the pause: no new share is announced, so the 800 x 600 must
    // survive.
    viewer.setVisible(false);
    viewer.setVisible(true);
    QCOMPARE(viewer.Frame()->size(), QSize(800, 600));

    viewer.setVisible(false);
    share(QSize(1000, 700), QRect(20, 30, 640, 420));
    viewer.setVisible(true);
    // The size chosen by the user belonged to the share before. The new one opens at its region's
    // 640 x 420 plus the frame's extra.
    QTRY_COMPARE(viewer.Frame()->size(), QSize(640, 420) + around);
    QCOMPARE(viewer.size(), QSize(640, 420));
    // 640 is above the limit of 600, so both buttons are shown.
    QVERIFY(viewer.ScaleButton()->isVisible() && viewer.PanButton()->isVisible());
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // Gives the window time to finish drawing before the picture is taken.
        QTest::qWait(200);
        viewer.Frame()->grab().save(folder + QStringLiteral("/viewer-second-share.png"));
    }

    // A small region after the wide ones: the window fits it as a first share of that size does,
    // with no empty strip beside the picture and every window button on the bar. Regions of 600
    // pixels or less have no Normal / View Unlocked buttons.
    viewer.setVisible(false);
    const QRect small(10, 10, 300, 200);
    share(QSize(1000, 700), small);
    viewer.setVisible(true);
    QTRY_COMPARE(viewer.Frame()->size(), small.size() + around);
    QCOMPARE(viewer.size(), small.size());
    // The content area is as large as the picture, so no strip is left beside it.
    QCOMPARE(viewer.Frame()->contentWidget()->size(), small.size());
    QVERIFY(!viewer.ScaleButton()->isVisible() && !viewer.PanButton()->isVisible());
    titlebar* bar = viewer.Frame()->titleBar();
    for (QToolButton* button : {bar->MenuButton(), bar->MinimizeButton(), bar->MaximizeButton(), bar->CloseButton()}) {
        QVERIFY(button->isVisible());
        // A button can be visible and still be cut off by the end of the bar, so its whole
        // rectangle must lie inside.
        QVERIFY2(bar->rect().contains(button->geometry()), qPrintable(button->objectName()));
    }
    // A second viewer whose first share is the small one gives the size to compare with, free of
    // anything the wide shares left behind.
    ViewerHost firstHost;
    KxViewer first(&firstHost, &firstHost, 0);
    first.EventRemoteDisplay(QSize(1000, 700), 24, 32, 32, 50, 32, 1000 - 31 * 50, 700 - 31 * 32);
    first.EventRemoteROI(small);
    first.setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(first.Frame()));
    QCOMPARE(viewer.Frame()->size(), first.Frame()->size());
    if (!folder.isEmpty()) {
        QTest::qWait(200);
        viewer.Frame()->grab().save(folder + QStringLiteral("/viewer-small-after-wide.png"));
        first.Frame()->grab().save(folder + QStringLiteral("/viewer-small-first.png"));
    }

    // On a busy machine the window may be shown before the share says which region it shows: it
    // is fitted once the region comes, and the region after it, within the same share, keeps
    // the size the window has then.
    viewer.setVisible(false);
    viewer.EventRemoteEnd();
    viewer.EventRemoteDisplay(QSize(1000, 700), 24, 32, 32, 50, 32, 1000 - 31 * 50, 700 - 31 * 32);
    // The window is shown with the display known but no region yet, so it cannot have its final
    // size.
    viewer.setVisible(true);
    const QRect late(20, 30, 640, 420);
    viewer.EventRemoteROI(late);
    QTRY_COMPARE(viewer.Frame()->size(), late.size() + around);
    QCOMPARE(viewer.size(), late.size());
    // Another region without an end in between belongs to the same share, so it does not fit the
    // window again.
    viewer.EventRemoteROI(QRect(0, 0, 700, 500));
    // The size is expected not to change, and a retrying compare would pass at once. The pause
    // gives a late resize time to happen.
    QTest::qWait(50);
    QCOMPARE(viewer.Frame()->size(), late.size() + around);
}

void TestKxViewer::visibilityEvents()
{
    ViewerHost host;
    KxViewer viewer(&host, &host, 0);
    viewer.SetEventSink(&host);
    // A hide event for a viewer that was not shown before must not be reported to the host.
    QHideEvent early;
    QCoreApplication::sendEvent(&viewer, &early);
    QVERIFY(host.visibility.isEmpty());
    viewer.Frame()->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer.Frame()));
    // Showing the window is reported exactly once.
    QCOMPARE(host.visibility, QStringList{QStringLiteral("visible")});
    QCOMPARE(viewer.SetViewerVisible(true), S_OK);
    // Hiding the frame directly while the viewer counts as visible is reported as minimized.
    // SetViewerVisible(false) below hides the viewer and its frame.
    viewer.Frame()->hide();
    QCOMPARE(host.visibility.last(), QStringLiteral("visible minimized"));
    QCOMPARE(viewer.SetViewerVisible(false), S_OK);
    QVERIFY(!viewer.isVisible());
    QVERIFY(!viewer.Frame()->isVisible());
    QCOMPARE(viewer.SetViewerVisible(true), S_OK); // the remote size (600 x 400) is positive
    // sendEvent delivers the close event before it returns, so the report and the log entry can be
    // checked right away.
    QCloseEvent close;
    QCoreApplication::sendEvent(&viewer, &close);
    QCOMPARE(host.visibility.last(), QStringLiteral("gone"));
    QVERIFY(host.logs.contains(QStringLiteral("In KxViewer eventFilter=Close")));
}

void TestKxViewer::settersWithoutSink()
{
    // The false argument leaves the event sink unset, so the setters have to work without anyone
    // to report to.
    ViewerFixture f(QSize(640, 480), false);
    QSignalSpy changed(f.viewer.get(), &KxViewer::SignalRemoteControlEnabledChanged);
    QCOMPARE(f.viewer->SetRemoteControlEnabled(true), S_OK);
    QVERIFY(f.viewer->IsRemoteControlEnabled());
    QCOMPARE(changed.count(), 1);
    // Setting the same value again is answered with S_FALSE.
    QCOMPARE(f.viewer->SetRemoteControlEnabled(true), S_FALSE);
    QCOMPARE(f.viewer->SetCursorVisible(true), S_OK);
    QCOMPARE(f.viewer->SetCursorVisible(true), S_FALSE);
    // The changes above were made but logged nowhere, because there was no sink.
    QVERIFY(f.host.logs.isEmpty());
    f.viewer->SetEventSink(&f.host);
    QCOMPARE(f.viewer->SetRemoteControlEnabled(false), S_OK);
    // The list holds this one change: what happened before the sink was set is not made up for.
    QCOMPARE(f.host.logs, QStringList{QStringLiteral("In KxViewer SetRemoteControlEnabled=0")});
}

// The scale and pan buttons, made before a language switch, name their state in the new language.
void TestKxViewer::barFollowsTheLanguage()
{
    class Polish : public QTranslator
    {
    public:
        // A translator without a loaded file calls itself empty, and Qt announces no language
        // change for an empty one. Without this the buttons would not be told.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "KX::titlebar") == 0 && qstrcmp(source, "Minimize") == 0)
                return QStringLiteral("Minimalizuj");
            // An empty result makes Qt go on to the next translator and at last to the source
            // text, so other classes keep their English words.
            if (qstrcmp(context, "KX::KxViewer") != 0)
                return QString();
            const QHash<QString, QString> words{{"Normal", "Normalny"},
                                                {"Scaled", "Skalowany"},
                                                {"View Unlocked", "Widok odblokowany"},
                                                {"View Locked", "Widok zablokowany"}};
            return words.value(QString::fromUtf8(source));
        }
    } polish;
    ViewerFixture f;
    f.viewer->Frame()->show();
    QCOMPARE(f.viewer->ScaleButton()->text(), QStringLiteral("Normal"));
    QCOMPARE(f.viewer->PanButton()->text(), QStringLiteral("View Unlocked"));
    QCoreApplication::installTranslator(&polish);
    // The buttons take their new texts when the language change event reaches them, so the first
    // text is waited for.
    QTRY_COMPARE(f.viewer->ScaleButton()->text(), QStringLiteral("Normalny"));
    QCOMPARE(f.viewer->PanButton()->text(), QStringLiteral("Widok odblokowany"));
    // The title bar's picture buttons are named for a screen reader in it too.
    QStringList named;
    for (const QToolButton* button : f.viewer->Frame()->titleBar()->findChildren<QToolButton*>())
        named << button->accessibleName();
    QVERIFY2(named.contains(QStringLiteral("Minimalizuj")), qPrintable(named.join(QLatin1Char(','))));
    // The state it names stays what it was, and a change of it is told in the language too.
    QVERIFY(!f.viewer->IsScaled());
    // Scaling changes both buttons: the scaled picture fits the window, so the view is named as
    // locked too.
    f.viewer->SetScaled(true, false);
    QCOMPARE(f.viewer->ScaleButton()->text(), QStringLiteral("Skalowany"));
    QCOMPARE(f.viewer->PanButton()->text(), QStringLiteral("Widok zablokowany"));
    // Taking the translator away is a language change as well. The source words return, and they
    // name the scaled state that was set meanwhile.
    QCoreApplication::removeTranslator(&polish);
    QTRY_COMPARE(f.viewer->ScaleButton()->text(), QStringLiteral("Scaled"));
    QCOMPARE(f.viewer->PanButton()->text(), QStringLiteral("View Locked"));
}

void TestKxViewer::menuEntries()
{
    ViewerFixture f;
    titlebar* bar = f.viewer->Frame()->titleBar();
    // Builds a fresh menu each time and returns only the texts, since the menu and its actions are
    // gone when the lambda ends.
    auto entries = [bar] {
        QMenu menu;
        bar->FillMenu(&menu);
        QStringList texts;
        for (QAction* action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    // Without any title set, the menu starts with the scaling entry.
    QCOMPARE(entries(), (QStringList{"Show Scaled", "-", "Minimize", "Maximize", "Close"}));
    f.viewer->SetWindowTitle(QStringLiteral("Weekly review"));
    f.viewer->SetTitle(QStringLiteral("Anna's screen"));
    QCOMPARE(f.viewer->Frame()->windowTitle(), QStringLiteral("Weekly review"));
    QCOMPARE(bar->ToolTipText(), QStringLiteral("Anna's screen"));
    // Each title that is set adds a line at the top, the meeting before the screen, and moves the
    // other entries down.
    QCOMPARE(entries(), (QStringList{"Meeting: 'Weekly review'", "'Anna's screen'", "Show Scaled", "-", "Minimize",
                                     "Maximize", "Close"}));
    QMenu menu;
    bar->FillMenu(&menu);
    // Entry 2 is "Show Scaled", after the two title lines at 0 and 1.
    bar->ExecuteMenuAction(menu.actions().at(2));
    QVERIFY(f.viewer->IsScaled());
}

void TestKxViewer::timeText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // A negative time is shown as zero.
    QTest::newRow("negative") << qint64(-5) << "00:00";
    QTest::newRow("zero") << qint64(0) << "00:00";
    QTest::newRow("59") << qint64(59) << "00:59";
    QTest::newRow("75") << qint64(75) << "01:15";
    QTest::newRow("an hour") << qint64(3600) << "01:00:00";
    // 3725 is 3600 + 2 * 60 + 5. The hours field appears once there is a full hour.
    QTest::newRow("3725") << qint64(3725) << "01:02:05";
    // 90061 is a day of 86400 seconds plus 3661, so one day, one hour, one minute and one second,
    // with the day before a dot.
    QTest::newRow("90061") << qint64(90061) << "1.01:01:01";
    // 86465 is one day and 65 seconds. With zero hours that field is left out, so the minutes
    // follow the day directly.
    QTest::newRow("86465 no hours field") << qint64(86465) << "1.01:05";
    // Two to the power of 32 plus 75 loses its upper half and is shown as 75 seconds.
    QTest::newRow("low 32 bits only") << ((qint64(1) << 32) + 75) << "01:15";
}

void TestKxViewer::timeText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(KxViewer::TimeText(seconds), text);
}

void TestKxViewer::playTimerWithDuration()
{
    ViewerFixture f;
    // A duration of zero changes nothing, because none was known before.
    QCOMPARE(f.viewer->SetPlayDuration(0), S_FALSE);
    QCOMPARE(f.viewer->SetPlayDuration(120), S_OK);
    QCOMPARE(f.viewer->PlaySlider()->maximum(), 120);
    // Each tick stands for one second, so 120 of them bring the position to the end.
    for (int i = 0; i < 120; ++i)
        f.viewer->SlotPlayTimer();
    QCOMPARE(f.viewer->PlayPosition(), qint64(120));
    // The spy is made after the loop, so it counts the signals of the tick past the end alone.
    QSignalSpy positions(f.viewer.get(), &KxViewer::SignalPlayPositionChanged);
    f.viewer->SlotPlayTimer();
    // The tick first moves on to 121 and reports 02:01; then the position is put back to the
    // duration and 02:00 is reported.
    QCOMPARE(positions.count(), 2);
    QCOMPARE(positions.at(0).at(0).toString(), QStringLiteral("02:01"));
    QCOMPARE(positions.at(1).at(0).toString(), QStringLiteral("02:00"));
    QCOMPARE(f.viewer->TimeLabel()->text(), QStringLiteral("[02:00 - 02:00]"));
    QCOMPARE(f.viewer->PlaySlider()->value(), 120);
}

void TestKxViewer::playTimerWithoutDuration()
{
    ViewerFixture f;
    for (int i = 0; i < 40; ++i)
        f.viewer->SlotPlayTimer();
    // Puts the slider's end at the current position of 40, so that the next tick runs past it.
    f.viewer->PlaySlider()->setMaximum(40);
    f.viewer->SlotPlayTimer();
    QCOMPARE(f.viewer->PlayPosition(), qint64(41));
    // With no duration known, the slider grows ahead of the position: 41 passes the old end of 40,
    // and the new end is 20 further on.
    QCOMPARE(f.viewer->PlaySlider()->maximum(), 61);
    // The label has no second time, as there is no duration to show.
    QCOMPARE(f.viewer->TimeLabel()->text(), QStringLiteral("[00:41]"));
}

void TestKxViewer::stepsAndSlider()
{
    ViewerFixture f;
    for (int i = 0; i < 20; ++i)
        f.viewer->SlotPlayTimer();
    QSignalSpy resumed(f.viewer.get(), &KxViewer::SignalPlaybackResume);
    // From 20 seconds one step back reaches the beginning. The host is told to jump and then to go
    // on playing, in that order.
    f.viewer->SlotBtnPlayStepBack();
    QCOMPARE(f.viewer->PlayPosition(), qint64(0));
    QCOMPARE(f.host.commands, (QStringList{"Jump(false)", "Pause(false)"}));
    QCOMPARE(resumed.count(), 1);
    f.viewer->SlotBtnPlayStepForward(); // no duration known
    QCOMPARE(f.viewer->PlayPosition(), qint64(0));
    f.viewer->SetPlayDuration(120);
    for (int i = 0; i < 100; ++i)
        f.viewer->SlotPlayTimer();
    // The end is the known duration, so the position goes from 100 to 120.
    f.viewer->SlotBtnPlayGotoEnd();
    QCOMPARE(f.viewer->PlayPosition(), qint64(120));

    f.host.commands.clear();
    QSlider* slider = f.viewer->PlaySlider();
    // The slider is already at the playing position of 120, so the action below must not send a
    // jump.
    slider->setSliderPosition(120);
    f.viewer->SlotSliderPlayAction(QAbstractSlider::SliderMove);
    QVERIFY(f.host.commands.isEmpty()); // already there
    slider->setSliderPosition(50);
    // The slider now differs from the position, so its value is sent as the new place and the
    // position follows it.
    f.viewer->SlotSliderPlayAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(f.host.commands, QStringList{"JumpTo(50)"});
    QCOMPARE(f.viewer->PlayPosition(), qint64(50));

    f.host.commands.clear();
    f.viewer->SlotBtnPlayStart(); // pause
    slider->setValue(70);
    // Letting go of the slider while paused jumps to its value and then resumes, so a pause does
    // not outlast the move.
    f.viewer->SlotSliderPlayReleased();
    QCOMPARE(f.host.commands, (QStringList{"Pause(true)", "JumpTo(70)", "Pause(false)"}));
    QCOMPARE(slider->toolTip(), QStringLiteral("Playback Position"));
    f.viewer->SlotBtnPlayStop();
    f.viewer->SlotBtnPlayGotoBegin();
    // mid(3) skips the three commands checked above. After a stop has hung up, going to the
    // beginning starts playing anew.
    QCOMPARE(f.host.commands.mid(3), (QStringList{"HangUp", "Play(true)"}));
    QCOMPARE(f.viewer->PlayPosition(), qint64(0));
}

void TestKxViewer::pausedLabel()
{
    ViewerFixture f;
    f.viewer->SetPlayDuration(90);
    for (int i = 0; i < 3; ++i)
        f.viewer->SlotPlayTimer();
    f.viewer->SlotBtnPlayStart();
    QVERIFY(f.viewer->IsPaused());
    // The tooltip names what the next press will do, so while paused it offers to resume.
    QCOMPARE(f.viewer->PlaybackButton(2)->toolTip(), QStringLiteral("Resume Play"));
    // A tick during the pause refreshes the label but does not move the position on.
    f.viewer->SlotPlayTimer();
    QCOMPARE(f.viewer->TimeLabel()->text(), QStringLiteral("Paused [00:03 - 01:30]"));
    f.viewer->SlotPlayTimer();
    QCOMPARE(f.viewer->PlayPosition(), qint64(3));
    f.viewer->SlotPlayGo();
    // The first tick after resuming goes on from 3 to 4, so the ticks during the pause were not
    // saved up.
    f.viewer->SlotPlayTimer();
    QCOMPARE(f.viewer->TimeLabel()->text(), QStringLiteral("[00:04 - 01:30]"));
}

void TestKxViewer::recordingShowsThePlaybackBar()
{
    ViewerFixture f;
    QVERIFY(f.Exposed());
    titlebar* bar = f.viewer->Frame()->titleBar();
    // The stretch is shown in normal use and gives way to the playback controls once the viewer is
    // marked as recorded.
    QVERIFY(bar->StretchShown());
    QVERIFY(!f.viewer->PlaybackButton(0)->isVisible());
    QCOMPARE(f.viewer->SetWasRecorded(true), S_OK);
    // Marking it as recorded again changes nothing.
    QCOMPARE(f.viewer->SetWasRecorded(true), S_FALSE);
    QVERIFY(!bar->StretchShown());
    for (int i = 0; i < 6; ++i)
        QVERIFY(f.viewer->PlaybackButton(i)->isVisible());
    QVERIFY(f.viewer->TimeLabel()->isVisible());
    // Made after the switch to recording, so that the one signal counted comes from connecting,
    // which reports the starting time.
    QSignalSpy positions(f.viewer.get(), &KxViewer::SignalPlayPositionChanged);
    QCOMPARE(f.viewer->SetConnected(true), S_OK);
    QCOMPARE(positions.count(), 1);
    QCOMPARE(positions.at(0).at(0).toString(), QStringLiteral("00:00"));
    QCOMPARE(f.viewer->SetConnected(false), S_OK);
    QVERIFY(!f.viewer->PlaybackButton(0)->isVisible()); // a disconnect ends the recording mode
}

// The viewer is made of widgets, so this test needs the full application object that QTEST_MAIN
// creates.
QTEST_MAIN(TestKxViewer)
#include "tst_kxviewer.moc"
