// The presenter's picture in the main window: a viewer fed over a loopback call is handed to the
// window the way the session client hands over the engine's viewer, and the main view shows it.
#include "mainwindow/pz4.h"

#include "app/pzapp.h"
#include "engine/net/comptr.h"
#include "engine/net/inetworkcall.h"
#include "engine/viewer/kxviewer.h"
#include "engine/viewer/renderthread.h"
#include "platform/audiodevicewatch.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxsharedscreen.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"

#include "core/services/settingsstore.h"

#include "tests/engine-net/callpeer.h"
#include "tests/engine-viewer/framepackets.h"
#include "tests/engine-viewer/viewerhost.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/screencorpus.h"
#include "tests/support/screenframefeed.h"
#include "tests/mainwindow/pz4suite.h"

#include <QQuickItem>
#include <QtTest>

using namespace KX;

namespace {

constexpr int kFrameWaitMs = 20000;

} // namespace

class TestPz4SharedScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsThePresentersPicture();
    void cleanupTestCase();

private:
    std::unique_ptr<CallPair> m_pair;
    ViewerHost m_engine;
    std::unique_ptr<KxViewer> m_viewer;
    std::unique_ptr<RenderThread> m_render;
    std::unique_ptr<Test::ScreenFrameFeed> m_feed;
    FramePackets m_sender;
    ComPtr<IPacketAllocator> m_pool;
};

void TestPz4SharedScreen::initTestCase()
{
    KxStateEngine::SetInstance(new KxStateEngine);
    new Xps;
    settingsSetValue(QStringLiteral("custom_netMonitor"), false);

    m_pair = std::make_unique<CallPair>();
    QVERIFY(m_pair->Stand());
    m_viewer = std::make_unique<KxViewer>(&m_engine, &m_engine, 0);
    m_viewer->SetEventSink(&m_engine);
    m_viewer->SetConnected(true);
    m_render = std::make_unique<RenderThread>();
    m_render->SetPresentation(m_viewer.get(), nullptr);
    QCOMPARE(m_render->Start(), S_OK);
    m_pair->b.facade->keepPackets = false;
    m_pair->b.facade->onPacket = [this](std::uint16_t, IPacket* packet) {
        if (m_render->QueuePacket(packet) != S_OK)
            QFAIL("a frame packet was refused");
    };
    m_pair->a.manager->GetNetworkContext()->GetPacketAllocator(m_pool.Out());
    ComPtr<INetworkCallDelivery> delivery;
    m_pair->a.Call().QueryTo(Iid::NetworkCallDelivery, &delivery);
    m_sender.forward = [delivery](IPacket* packet) { return delivery->Send(1, packet); };
    m_feed = std::make_unique<Test::ScreenFrameFeed>(m_pool.Get(), &m_sender);
}

void TestPz4SharedScreen::showsThePresentersPicture()
{
    auto window = std::make_unique<pz4>(KxTest::pz4App());
    window->Initialize(QString(), QStringList(), false);
    window->resize(1280, 900);
    // Up as in a meeting: the start shows the login window only.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* screen = window->QmlView()->rootObject()->findChild<KxSharedScreen*>(QStringLiteral("sharedScreen"));
    QVERIFY(screen);
    QVERIFY(!screen->viewer());

    // The session client's hand-over of the engine's viewer.
    emit PanoptixClient::Instance()->SignalViewerInit(m_viewer.get());
    QCOMPARE(screen->viewer(), m_viewer.get());
    QCOMPARE(m_viewer->parentWidget(), window->QmlView());
    // The view shows the viewer over its whiteboard once somebody presents.
    QVERIFY(QMetaObject::invokeMethod(screen, "SlotPresentationGrantedChanged", Q_ARG(bool, true)));
    QTRY_VERIFY(m_viewer->isVisible());

    const QImage image = Test::LoadScreenCorpus(QStringLiteral("web"));
    QVERIFY(!image.isNull());
    QVERIFY(!Failed(m_feed->SendFormat(image)));
    QVERIFY(!Failed(m_feed->SendFrame(image)));
    QTRY_VERIFY_WITH_TIMEOUT(m_viewer->ReadyImage() == image, kFrameWaitMs);
    screen->disableScaling();
    m_viewer->PanTo(QPoint(0, 0));
    QCoreApplication::processEvents();

    // The area shows the sent picture, not a black widget.
    const QRect area = m_viewer->geometry();
    const QImage shown = window->QmlView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize part = area.size().boundedTo(image.size());
    QCOMPARE(shown.copy(QRect(area.topLeft(), part)), image.copy(QRect(QPoint(0, 0), part)));
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        QVERIFY(window->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/mainwindow-shared-screen.png")));

    // The window gives the viewer back when it goes; the engine keeps owning it.
    QPointer<KxViewer> kept = m_viewer.get();
    window.reset();
    QVERIFY(kept);

}

void TestPz4SharedScreen::cleanupTestCase()
{
    m_render.reset();
    m_feed.reset();
    m_viewer.reset();
    m_pair.reset();
    KxTest::stopPz4Services();
}

int main(int argc, char** argv)
{
    return KxTest::runPz4Suite<TestPz4SharedScreen>(argc, argv);
}

#include "tst_pz4sharedscreen.moc"
