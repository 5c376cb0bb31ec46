// The shared-screen item around a real viewer fed over loopback: the picture it shows is the one
// sent; zoom steps; the automatic choice of fit or 1:1; cursors; the sharing state after a call.
#include "engine/net/comptr.h"
#include "engine/net/inetworkcall.h"
#include "engine/viewer/kxviewer.h"
#include "core/services/settingsstore.h"
#include "engine/viewer/renderthread.h"
#include "prefs/setup.h"
#include "qml/kxsharedscreen.h"
#include "tests/engine-net/callpeer.h"
#include "tests/engine-viewer/framepackets.h"
#include "tests/engine-viewer/viewerhost.h"
#include "tests/qml/qmlfixture.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/screencorpus.h"
#include "tests/support/screenframefeed.h"

using namespace KX;
using namespace QmlTest;

namespace {

// Only a failing run waits this long: the check in SendFrame polls and goes on as soon as the
// picture matches.
constexpr int kFrameWaitMs = 20000;

// The main window around the viewer: it passes the scaling choice to the viewer as the engine does.
class ScreenHost : public TestHost
{
public:
    // Turns null by itself when the viewer is destroyed, which cleanupTestCase does before it
    // drops the host.
    QPointer<KxViewer> viewer;
    bool presentationGranted = false;
    bool playingRecording = false;
    int qmlUpdates = 0;

    KxViewer* SharedScreenViewer() override { return viewer; }
    bool IsPresentationGranted() override { return presentationGranted; }
    bool IsRecordingPlaying() override { return playingRecording; }
    void UpdateQmlView() override { ++qmlUpdates; }
    void SetSharedScreenScaling(bool scaled) override
    {
        // Null until withoutViewer hands the viewer over; a scaling choice made before that is
        // dropped.
        if (viewer)
            viewer->SetScaled(scaled, true);
    }
};

} // namespace

// All tests share one view, host and viewer, and Qt Test runs the slots in the order declared
// here. withoutViewer must stay first: it checks the item with no viewer and then hands the viewer
// over, which every later test needs. showsTheSentPicture then gives the viewer the remote picture
// that zoomFromTheFittedView fits.
class TestSharedScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void withoutViewer();
    void showsTheSentPicture();
    void zoomTable_data();
    void zoomTable();
    void zoomFromTheFittedView();
    void fitOrOneToOne_data();
    void fitOrOneToOne();
    void cursorRules();
    void sharingEndsWithTheCall();

private:
    void SendFrame(const QImage& image);
    KxSharedScreen* Screen() { return Item<KxSharedScreen>(m_view.get(), QStringLiteral("sharedScreen")); }

    std::unique_ptr<CallPair> m_pair;
    // Serves the viewer as both constructor arguments and as its event sink. As a plain member it
    // outlives the viewer, which cleanupTestCase destroys.
    ViewerHost m_engine;
    std::unique_ptr<ScreenHost> m_host;
    std::unique_ptr<KxViewer> m_viewer;
    std::unique_ptr<RenderThread> m_render;
    std::unique_ptr<Test::ScreenFrameFeed> m_feed;
    FramePackets m_sender;
    ComPtr<IPacketAllocator> m_pool;
    std::unique_ptr<QQuickWidget> m_view;
};

void TestSharedScreen::initTestCase()
{
    // The settings open first, under a name of the test's own, and cleanupTestCase closes them
    // last.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSharedScreen")), S_OK);
    // The QML engine must know the types before LoadView reads a file that uses them.
    RegisterProxyWidgetTypes();
    m_host = std::make_unique<ScreenHost>();
    m_view = LoadView(QStringLiteral("SharedScreenView.qml"), QSize(1100, 900));
    QVERIFY(m_view);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    m_pair = std::make_unique<CallPair>();
    QVERIFY(m_pair->Stand());
    m_viewer = std::make_unique<KxViewer>(&m_engine, &m_engine, 0);
    m_viewer->SetEventSink(&m_engine);
    m_viewer->SetConnected(true);
    m_render = std::make_unique<RenderThread>();
    m_render->SetPresentation(m_viewer.get(), nullptr);
    QCOMPARE(m_render->Start(), S_OK);
    m_pair->b.facade->keepPackets = false;
    // Side b receives: each packet goes from its facade to the render thread, which draws for the
    // viewer. QFAIL marks the test as failed but leaves only this lambda.
    m_pair->b.facade->onPacket = [this](std::uint16_t, IPacket* packet) {
        if (m_render->QueuePacket(packet) != S_OK)
            QFAIL("a frame packet was refused");
    };
    m_pair->a.manager->GetNetworkContext()->GetPacketAllocator(m_pool.Out());
    ComPtr<INetworkCallDelivery> delivery;
    m_pair->a.Call().QueryTo(Iid::NetworkCallDelivery, &delivery);
    // Side a sends. The lambda copies the smart pointer, so the delivery interface lives on after
    // this function's local one is gone.
    m_sender.forward = [delivery](IPacket* packet) { return delivery->Send(1, packet); };
    m_feed = std::make_unique<Test::ScreenFrameFeed>(m_pool.Get(), &m_sender);
}

void TestSharedScreen::cleanupTestCase()
{
    // The render thread goes first, since it was given a bare pointer to the viewer.
    m_render.reset();
    m_feed.reset();
    m_view.reset();
    m_viewer.reset();
    m_pair.reset();
    m_host.reset();
    settingsClose();
}

// Sends one picture through the loopback call and returns once the viewer holds exactly the same
// pixels. A failed check here returns only from this helper, so the caller has to ask
// QTest::currentTestFailed() before it goes on.
void TestSharedScreen::SendFrame(const QImage& image)
{
    // The format goes out only when the size changes, and must precede the first frame of that
    // size.
    if (m_viewer->RemoteSize() != image.size())
        QVERIFY(!Failed(m_feed->SendFormat(image)));
    QVERIFY(!Failed(m_feed->SendFrame(image)));
    QTRY_VERIFY_WITH_TIMEOUT(m_viewer->ReadyImage() == image, kFrameWaitMs);
    QCoreApplication::processEvents();
}

// Before the main window hands the viewer over, the item answers neutral values.
void TestSharedScreen::withoutViewer()
{
    KxSharedScreen* screen = Screen();
    QCOMPARE(screen->getZoom(), 100);
    QVERIFY(!screen->isScaled());
    QCOMPARE(screen->widthROI(), 0);
    QCOMPARE(screen->heightROI(), 0);
    // With no viewer a zoom step does nothing: the answer stays 100.
    screen->zoomIn();
    QCOMPARE(screen->getZoom(), 100);

    // The pointer is set before the signal, so that the host can already answer with the viewer
    // when the item hears that the view is loaded.
    m_host->viewer = m_viewer.get();
    emit m_host->SignalQmlViewFinishedLoaded();
    QCOMPARE(screen->viewer(), m_viewer.get());
    // The viewer becomes a child of the quick widget, placed over the item's area.
    // showsTheSentPicture cuts the same rectangle out of its grab.
    QCOMPARE(m_viewer->parentWidget(), m_view.get());
    QCOMPARE(m_viewer->geometry(), QRect(20, 30, 640, 480));
    QVERIFY(m_viewer->isVisible());
    QVERIFY(!screen->isScaled());
}

void TestSharedScreen::showsTheSentPicture()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("web"));
    QVERIFY(!image.isNull());
    SendFrame(image);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Screen()->widthROI(), image.width());
    QCOMPARE(Screen()->heightROI(), image.height());
    // Panned to the top left corner, the 640 x 480 viewer shows the picture's first 640 x 480
    // pixels, which the comparison below takes.
    m_viewer->PanTo(QPoint(0, 0));
    QCoreApplication::processEvents();
    // QImage treats pictures of different formats as unequal, so the grab is converted before it
    // is compared.
    const QImage shown = m_view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown.copy(QRect(20, 30, 640, 480)) == image.copy(QRect(0, 0, 640, 480)));
    Screenshot(m_view.get(), QStringLiteral("qml-shared-screen.png"));
}

// A negative step count zooms out. A step is 25 points and the range is 25 to 525: five steps from
// 100 give 100 + 5 * 25 = 225, and a step at either end changes nothing.
void TestSharedScreen::zoomTable_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("end");
    QTest::newRow("in five times from 100") << 100 << 5 << 225;
    QTest::newRow("in from 500") << 500 << 1 << 525;
    QTest::newRow("in from 525 stays") << 525 << 1 << 525;
    QTest::newRow("out three times from 100") << 100 << -3 << 25;
    QTest::newRow("out from 25 stays") << 25 << -1 << 25;
    QTest::newRow("out from 50") << 50 << -1 << 25;
}

void TestSharedScreen::zoomTable()
{
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(int, end);
    KxSharedScreen* screen = Screen();
    // Each row starts from the unfitted view, whatever the row or test before it left.
    screen->disableScaling();
    m_viewer->SetZoomPercent(start);
    for (int i = 0; i < qAbs(steps); ++i)
        steps > 0 ? screen->zoomIn() : screen->zoomOut();
    QCOMPARE(screen->getZoom(), end);
    QVERIFY(m_viewer->IsPanEnabled());
}

void TestSharedScreen::zoomFromTheFittedView()
{
    KxSharedScreen* screen = Screen();
    screen->enableScaling();
    QVERIFY(Setup::GetScale());
    QVERIFY(screen->isScaled());
    // Paints at once instead of waiting for the event loop, so the zoom is read after a paint of
    // the fitted view.
    m_viewer->repaint();
    const int fitted = screen->getZoom();
    QVERIFY(fitted < 100);
    screen->zoomIn();
    QVERIFY(!Setup::GetScale());
    QVERIFY(!screen->isScaled());
    // The step starts from the fitted percentage, not from 100: a view fitted at 60 would go to 60
    // plus one step.
    QCOMPARE(screen->getZoom(), fitted + KxSharedScreen::kZoomStep);
}

void TestSharedScreen::fitOrOneToOne_data()
{
    QTest::addColumn<QSize>("share");
    QTest::addColumn<bool>("control");
    QTest::addColumn<bool>("scaled");
    // A 1000 x 800 viewer: 1200 x 900 gives 0.83 and 0.89, both above 0.8.
    QTest::newRow("1200x900 one to one") << QSize(1200, 900) << false << false;
    // The width alone decides: 1000 / 1400 is 0.71, though 800 / 900 is 0.89.
    QTest::newRow("1400x900 fitted") << QSize(1400, 900) << false << true;
    // Here the height decides: 800 / 1000 is exactly 0.8, which already counts as too large, while
    // the width fits at 1.0.
    QTest::newRow("1000x1000 fitted") << QSize(1000, 1000) << false << true;
    QTest::newRow("1250x1000 at 0.8 fitted") << QSize(1250, 1000) << false << true;
    // At 0.42 and 0.44 this share would be fitted, but remote control takes precedence and keeps
    // it 1:1.
    QTest::newRow("2400x1800 under control one to one") << QSize(2400, 1800) << true << false;
}

void TestSharedScreen::fitOrOneToOne()
{
    QFETCH(QSize, share);
    QFETCH(bool, control);
    QFETCH(bool, scaled);
    KxSharedScreen* screen = Screen();
    screen->setSize(QSizeF(1000, 800));
    QCOMPARE(m_viewer->size(), QSize(1000, 800));
    // Sets the share's size directly; no frame of that size has to be sent.
    m_viewer->EventRemoteROI(QRect(QPoint(0, 0), share));
    m_viewer->SetRemoteControlEnabled(control);
    QSignalSpy tip(screen, &KxSharedScreen::showHideToolbarsToolTip);
    screen->enableScalingIfRemoteShareTooLarge();
    QCOMPARE(screen->isScaled(), scaled);
    QCOMPARE(Setup::GetScale(), scaled);
    // wait() counts only a signal that comes after it starts, so the tip has to arrive later from
    // the event loop, not within the call above.
    if (scaled)
        QVERIFY(tip.wait());
    // Control and size go back to what cursorRules expects of the shared viewer.
    m_viewer->SetRemoteControlEnabled(false);
    screen->setSize(QSizeF(640, 480));
}

void TestSharedScreen::cursorRules()
{
    KxSharedScreen* screen = Screen();
    screen->disableScaling();
    QTest::mousePress(m_viewer.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(screen->screenCursor().shape(), Qt::ClosedHandCursor);
    QCOMPARE(m_viewer->cursor().shape(), Qt::ClosedHandCursor);
    // While the button is held for panning, a cursor from the remote side must not replace the
    // closed hand. The item lives in this thread, so the slot has run when the call returns.
    QMetaObject::invokeMethod(screen, "SlotSetCursor", Q_ARG(QCursor, QCursor(Qt::ArrowCursor)));
    QCOMPARE(screen->screenCursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(m_viewer.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(screen->screenCursor().shape(), Qt::OpenHandCursor);
    QMetaObject::invokeMethod(screen, "SlotSetCursor", Q_ARG(QCursor, QCursor(Qt::IBeamCursor)));
    QCOMPARE(screen->screenCursor().shape(), Qt::IBeamCursor);

    // Fitted, the remote arrow changes nothing.
    screen->enableScaling();
    QMetaObject::invokeMethod(screen, "SlotSetCursor", Q_ARG(QCursor, QCursor(Qt::ArrowCursor)));
    QCOMPARE(screen->screenCursor().shape(), Qt::IBeamCursor);

    // Taking control: the arrow, 1:1, and the views hear of it.
    QSignalSpy control(screen, &KxSharedScreen::controlChanged);
    // The view is fitted and shows the I-beam at this point, so the checks below see both change.
    m_viewer->SetRemoteControlEnabled(true);
    QCOMPARE(control.count(), 1);
    QVERIFY(screen->isControlling());
    QVERIFY(!screen->isScaled());
    QCOMPARE(screen->screenCursor().shape(), Qt::ArrowCursor);
    // Under control a press belongs to the remote side: no panning hand appears.
    QTest::mousePress(m_viewer.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(screen->screenCursor().shape(), Qt::ArrowCursor);
    QTest::mouseRelease(m_viewer.get(), Qt::LeftButton, {}, QPoint(50, 50));
    m_viewer->SetRemoteControlEnabled(false);
    QVERIFY(!screen->isControlling());
}

void TestSharedScreen::sharingEndsWithTheCall()
{
    KxSharedScreen* screen = Screen();
    QSignalSpy sharing(screen, &KxSharedScreen::sharingChanged);
    QSignalSpy presenter(screen, &KxSharedScreen::presenterChanged);
    // The flag is set before the signal, so a listener that asks the host gets the new state.
    m_host->presentationGranted = true;
    emit m_host->SignalPresentationGranted(true);
    QVERIFY(screen->isSharingScreen());
    QVERIFY(screen->hasPresenter());
    QCOMPARE(presenter.count(), 1);
    emit m_host->SignalConnectedCall(true);
    QVERIFY(screen->isSharingScreen());
    // No signal withdraws the grant here: the end of the call alone has to clear sharing and
    // presenter.
    m_host->presentationGranted = false;
    emit m_host->SignalConnectedCall(false);
    QVERIFY(!screen->isSharingScreen());
    QVERIFY(!screen->hasPresenter());
    // One change for the grant and one for the call's end; the connect in between, with the grant
    // still held, reports none.
    QCOMPARE(sharing.count(), 2);
    QCOMPARE(presenter.count(), 2);
}

KX_TEST_MAIN_ISOLATED(TestSharedScreen)
#include "tst_sharedscreen.moc"
