// A viewer fed by a real call: the far end codes corpus screens into frame-stream packets and
// sends them over loopback; this end queues them to the render thread, which draws into the viewer.
#include "engine/net/comptr.h"
#include "engine/net/inetworkcall.h"
#include "engine/viewer/customframe.h"
#include "engine/viewer/kxviewer.h"
#include "engine/viewer/renderthread.h"
#include "tests/engine-net/callpeer.h"
#include "tests/engine-viewer/framepackets.h"
#include "tests/engine-viewer/viewerfixture.h"
#include "tests/support/screencorpus.h"
#include "tests/support/screenframefeed.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace KX;

namespace {

// Upper limit for one picture to get from the feed through the call and the render thread to the
// viewer. The wait polls and ends as soon as the picture matches, so a passing run takes far less.
constexpr int kFrameWaitMs = 20000;

// Mean absolute difference per colour channel of two same-sized images.
double MeanDifference(const QImage& a, const QImage& b)
{
    // Rows are read as QRgb, so both images must hold 32-bit pixels. The loops run over the size
    // of a, which b must match.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                + std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    // Three channels per pixel keep the result on the 0 to 255 scale: images that differ by 6 in
    // red alone give 6 / 3 = 2. The divisor is the pixel count, so a must not be empty.
    return sum / (3.0 * a.width() * a.height());
}

// Grabs what the widget paints and drops the alpha channel, which gives the 32-bit pixels
// MeanDifference reads. The comparisons count one image pixel per widget unit, so they rely on a
// device pixel ratio of 1.
QImage Shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Does nothing unless KX_SCREENSHOT_DIR is set, so an ordinary run writes no images.
void Screenshot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QDir(dir).filePath(name));
}

} // namespace

// One call, one viewer and one render thread serve all tests. Pan offset, scale mode and the last
// picture therefore carry over, and a test either sets the state it needs or relies on the test
// before it to restore it.
class TestViewerCall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void normalModeShowsTheSentPicture_data();
    void normalModeShowsTheSentPicture();
    void scaledModeMatchesAReferenceScaling();
    void changedTilesOnly();
    void windowScreenshot();

private:
    // A failed check inside returns from SendFrame alone, so callers must look at
    // currentTestFailed() before they go on. For a whole picture the tile list is left out.
    void SendFrame(const QImage& image, const std::vector<std::uint32_t>& tiles = {});

    std::unique_ptr<CallPair> m_pair;
    std::unique_ptr<ViewerFixture> m_view;
    std::unique_ptr<RenderThread> m_render;
    std::unique_ptr<Test::ScreenFrameFeed> m_feed;
    // The feed is given the address of this object, so it has to stay alive for as long as m_feed
    // does.
    FramePackets m_sender;
    ComPtr<IPacketAllocator> m_pool;
};

void TestViewerCall::initTestCase()
{
    m_pair = std::make_unique<CallPair>();
    QVERIFY(m_pair->Stand());
    m_view = std::make_unique<ViewerFixture>(QSize(800, 600));
    QVERIFY(m_view->Exposed());
    m_view->viewer->SetConnected(true);
    m_render = std::make_unique<RenderThread>();
    m_render->SetPresentation(m_view->viewer.get(), nullptr);
    QCOMPARE(m_render->Start(), S_OK);
    connect(m_view->viewer.get(), &KxViewer::SignalRepaintQml, this, [] {});

    // The receiving end hands screen frames to the render thread, as the presentation object does.
    m_pair->b.facade->keepPackets = false;
    // QFAIL leaves just this lambda, but it marks the running test as failed, and the test's next
    // currentTestFailed() check picks that up.
    m_pair->b.facade->onPacket = [this](std::uint16_t, IPacket* packet) {
        if (m_render->QueuePacket(packet) != S_OK)
            QFAIL("a frame packet was refused");
    };
    // The packets come from the allocator of end a, which is also the end whose call sends them.
    m_pair->a.manager->GetNetworkContext()->GetPacketAllocator(m_pool.Out());
    ComPtr<INetworkCallDelivery> delivery;
    m_pair->a.Call().QueryTo(Iid::NetworkCallDelivery, &delivery);
    // The lambda captures its own ComPtr copy, so the delivery interface stays referenced after
    // the local variable goes out of scope.
    m_sender.forward = [delivery](IPacket* packet) { return delivery->Send(1, packet); };
    m_feed = std::make_unique<Test::ScreenFrameFeed>(m_pool.Get(), &m_sender);
}

void TestViewerCall::cleanupTestCase()
{
    // The render thread goes first because it draws into the viewer that m_view owns. The call
    // goes last, after the feed that sends over it.
    m_render.reset();
    m_feed.reset();
    m_view.reset();
    m_pair.reset();
}

void TestViewerCall::SendFrame(const QImage& image, const std::vector<std::uint32_t>& tiles)
{
    QSignalSpy drawn(m_view->viewer.get(), &KxViewer::SignalRepaintQml);
    // A format goes out just when the size differs from the one the viewer has. Pictures of the
    // same size follow on the format already sent.
    if (m_view->viewer->RemoteSize() != image.size())
        QVERIFY(!Failed(m_feed->SendFormat(image)));
    QVERIFY(!Failed(m_feed->SendFrame(image, tiles)));
    // The picture of a frame end is the whole sent screen.
    QTRY_VERIFY_WITH_TIMEOUT(m_view->viewer->ReadyImage() == image, kFrameWaitMs);
    // Delivers events already posted to this thread, such as repaints for the new picture, before
    // the caller grabs the widget.
    QCoreApplication::processEvents();
}

void TestViewerCall::normalModeShowsTheSentPicture_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : Test::ScreenCorpusNames())
        QTest::newRow(qPrintable(name)) << name;
}

// 1:1 and lossless: the top-left of the screen, then, panned to the far corner, the bottom-right.
void TestViewerCall::normalModeShowsTheSentPicture()
{
    QFETCH(QString, name);
    const QImage image = Test::LoadScreenCorpus(name);
    QVERIFY(!image.isNull());
    KxViewer* viewer = m_view->viewer.get();
    // Mode and offset are set again for each row, because the row before leaves the viewer panned
    // to the far corner.
    viewer->SetScaled(false, true);
    viewer->PanTo(QPoint(0, 0));
    SendFrame(image);
    if (QTest::currentTestFailed())
        return;
    const QSize size = viewer->size();
    QVERIFY(Shown(viewer) == image.copy(QRect(QPoint(0, 0), size)));

    QVERIFY(viewer->PanBy(KxViewer::ToEdge | KxViewer::Right | KxViewer::Down));
    // The offset is the picture's top-left corner in widget coordinates, so it is zero or
    // negative. A widget 800 wide and a picture 1920 wide give 800 - 1920 = -1120.
    QCOMPARE(viewer->PanOffset(), QPoint(size.width() - image.width(), size.height() - image.height()));
    QVERIFY(Shown(viewer) == image.copy(QRect(QPoint(image.width() - size.width(), image.height() - size.height()), size)));
    Screenshot(viewer, QStringLiteral("viewer-normal-%1.png").arg(name));
}

void TestViewerCall::scaledModeMatchesAReferenceScaling()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("photo"));
    KxViewer* viewer = m_view->viewer.get();
    SendFrame(image);
    if (QTest::currentTestFailed())
        return;
    // The mode changes after the frame has arrived, so the switch itself must redraw the picture
    // at its new size.
    QCOMPARE(viewer->SetScaled(true, true), S_OK);
    const QImage shown = Shown(viewer);
    // The smaller ratio makes the whole picture fit. For 1920 x 1080 in 800 x 600 that is 800 /
    // 1920 = 0.4166, which gives about 800 x 450 and a zoom of 41, since fractions are cut off.
    const double s = std::min(double(viewer->width()) / image.width(), double(viewer->height()) / image.height());
    const QSize fitted(int(image.width() * s), int(image.height() * s));
    QCOMPARE(viewer->ZoomPercent(), int(s * 100));
    const QImage reference = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = MeanDifference(shown.copy(QRect(QPoint(0, 0), fitted)), reference);
    // Two smoothing filters need not agree pixel by pixel, so a mean difference below 12 of 255
    // levels passes.
    QVERIFY2(difference < 12.0, qPrintable(QString::number(difference)));
    Screenshot(viewer, QStringLiteral("viewer-scaled.png"));
    // Back to 1:1, because changedTilesOnly compares unscaled pixels and does not set the mode
    // itself.
    viewer->SetScaled(false, true);
}

// A frame of ten changed tiles repaints those tiles and leaves the rest as it was.
void TestViewerCall::changedTilesOnly()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("code"));
    KxViewer* viewer = m_view->viewer.get();
    viewer->PanTo(QPoint(0, 0));
    SendFrame(image);
    if (QTest::currentTestFailed())
        return;
    const std::vector<std::uint32_t> tiles{0, 1, 2, 33, 34, 35, 66, 67, 130, 131};
    const QImage changed = Test::ChangeTiles(image, *m_feed, tiles);
    // The log starts after the full picture was sent, so that the repaint of the whole viewer is
    // not counted.
    PaintLog paints(viewer);
    SendFrame(changed, tiles);
    if (QTest::currentTestFailed())
        return;
    QRect expected;
    for (std::uint32_t n : tiles)
        expected |= m_feed->TileRect(n);
    QTRY_VERIFY(!paints.painted.isEmpty());
    // With the offset at (0, 0) tile and widget coordinates are the same. Tiles outside the viewer
    // cannot be painted, so the expected box is cut to its rectangle.
    QCOMPARE(paints.painted.boundingRect(), expected & viewer->rect());
    QVERIFY(viewer->ReadyImage() == changed);
    QVERIFY(Shown(viewer) == changed.copy(viewer->rect()));
}

void TestViewerCall::windowScreenshot()
{
    KxViewer* viewer = m_view->viewer.get();
    SendFrame(Test::LoadScreenCorpus(QStringLiteral("web")));
    if (QTest::currentTestFailed())
        return;
    viewer->SetWindowTitle(QStringLiteral("Weekly review"));
    viewer->SetTitle(QStringLiteral("Anna's screen"));
    viewer->EventRemoteROI(QRect(0, 0, 1920, 1080));
    viewer->SetWasRecorded(true);
    // 3725 seconds are 1 x 3600 + 2 x 60 + 5, the 01:02:05 the label must end with.
    viewer->SetPlayDuration(3725);
    // Calling the slot directly moves the position on by 75 seconds without waiting for them.
    for (int i = 0; i < 75; ++i)
        viewer->SlotPlayTimer();
    // A new region blanks the picture until the next frame.
    SendFrame(Test::LoadScreenCorpus(QStringLiteral("web")));
    if (QTest::currentTestFailed())
        return;
    viewer->SetScaled(true, true);
    QCoreApplication::processEvents();
    QVERIFY(viewer->ScaleButton()->isVisible());
    // The play timer has run since the call came up, so the position is 01:15 or a little more.
    QVERIFY(viewer->TimeLabel()->text().endsWith(QStringLiteral(" - 01:02:05]")));
    Screenshot(viewer->Frame(), QStringLiteral("viewer-window.png"));
}

QTEST_MAIN(TestViewerCall)
#include "tst_viewercall.moc"
