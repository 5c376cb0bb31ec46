#include "core/services/settingsstore.h"
#include "engine/capture/captureconfig.h"
#include "engine/panoptixlib.h"
#include "engine/presentation.h"
#include "engine/share/appchooser.h"
#include "engine/share/desktopoverlay.h"
#include "engine/share/resizerhandle.h"
#include "engine/share/screenregionwidget.h"
#include "engine/share/sharescreens.h"
#include "engine/vieweradapter.h"
#include "engine/viewer/kxviewer.h"
#include "tests/engine/engineend.h"
#include "tests/engine/sharefixture.h"
#include "tests/support/testca.h"

#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

using namespace KX;
using EngineTest::End;
using EngineTest::MaxChannelDifference;

namespace {

constexpr int kTimeoutMs = 20000;

// Something to share: bands of colour and a grid, so a shifted or scaled picture shows.
class Pattern : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int x = 0; x < width(); x += 40)
            painter.fillRect(x, 0, 40, height(), QColor::fromHsv((x * 3) % 360, 200, 230));
        painter.setPen(Qt::black);
        for (int y = 0; y < height(); y += 25)
            painter.drawLine(0, y, width(), y);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("shared area"));
    }
};

} // namespace

class TestSharePresentation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chosenRegionReachesTheViewer();
    void automaticShareAndOneChooser();
    void whiteboardShareOutlinesItsArea();
    void wholeScreenShareKeepsTheChosenRegion();

private:
    // B calls A; A is handed the presentation right.
    bool ConnectAndPresent(End& a, End& b);

    std::unique_ptr<TestCa> m_ca;
    std::unique_ptr<ShareTest::TwoScreens> m_screens;
};

void TestSharePresentation::initTestCase()
{
    settingsOpen();
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
    QSslConfiguration::setDefaultConfiguration(m_ca->ServerConfiguration());
    m_screens = std::make_unique<ShareTest::TwoScreens>();
}

bool TestSharePresentation::ConnectAndPresent(End& a, End& b)
{
    const quint16 port = a.ListenOnFreePort();
    if (!port)
        return false;
    b.engine->SetHost("127.0.0.1");
    b.engine->SetPort(port);
    b.engine->SetUseSsl(true);
    b.engine->Connect();
    if (!QTest::qWaitFor([&] { return a.sink.Count("Incoming") == 1; }, kTimeoutMs))
        return false;
    a.engine->AcceptIncoming(true);
    if (!QTest::qWaitFor([&] { return a.sink.Count("Connected") && b.sink.Count("Connected"); }, kTimeoutMs))
        return false;
    const QUuid own = a.Own();
    a.sink.name = [own](const QUuid& id) { return id == own ? QStringLiteral("own") : QStringLiteral("other"); };
    b.engine->GrantPresentation(own, true);
    const bool granted = QTest::qWaitFor([&] { return a.sink.lines.contains("PresentationGranted own 1"); }, kTimeoutMs);
    a.sink.Take();
    return granted;
}

// The presenter picks a region with the mouse, resizes it by a handle and starts sharing: the live
// configuration holds that region and the far end's decoder draws exactly those pixels.
void TestSharePresentation::chosenRegionReachesTheViewer()
{
    Pattern pattern;
    pattern.setWindowFlags(Qt::FramelessWindowHint);
    pattern.setGeometry(0, 0, 640, 480);
    pattern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pattern));
    QTest::qWait(100);

    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage before = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);

    End a;
    End b;
    QVERIFY(ConnectAndPresent(a, b));
    QCOMPARE(a.engine->SetUsePev(true), S_OK);
    a.engine->SetQuality(CaptureConfig::kQualityHigh);

    a.engine->ShowShareDialog(false);
    CAppChooser* chooser = a.Presentation()->ShareChooser();
    ScreenRegionWidget* overlay = a.Presentation()->RegionOverlay();
    QVERIFY(chooser && overlay);
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    QCOMPARE(chooser->regionMenu()->actions().value(0)->text(), QStringLiteral("Monitor #1"));
    QCOMPARE(chooser->regionMenu()->actions().value(1)->text(), QStringLiteral("Monitor #2"));

    // "Custom Region", then a region drawn and its bottom-right corner dragged 40 right, 20 down.
    chooser->customRegionAction()->trigger();
    QVERIFY(overlay->regions.isEmpty());
    ShareTest::drag(overlay, QPoint(100, 80), QPoint(339, 259));
    ResizeRHandle* corner = overlay->handle(ResizeRHandle::kBottomRight);
    QTest::mousePress(corner, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    ShareTest::move(corner, QPoint(52, 32));
    QTest::mouseRelease(corner, Qt::LeftButton, Qt::NoModifier, QPoint(52, 32));
    const QRect region(QPoint(100, 80), QPoint(367, 267));
    QCOMPARE(overlay->regions.value(0).rect, region);
    QVERIFY(chooser->isVisible());

    QTest::mouseClick(chooser->startButton(), Qt::LeftButton);
    CaptureConfig::KeySet regions;
    a.Presentation()->LiveConfig().GetRegions(regions);
    QCOMPARE(regions, CaptureConfig::KeySet({QStringLiteral("100,80,268,188")}));
    QVERIFY(a.sink.lines.contains("PresentationGranted own 1"));
    QVERIFY(a.sink.lines.contains("SharingSettingsClosed"));
    QVERIFY(a.sink.lines.contains("MyStatusPresenter 1 1 1"));
    QVERIFY(!overlay->isVisible());
    QVERIFY(a.Presentation()->Outline()->isVisible());
    a.sink.Take();

    const QImage expected = before.copy(region);
    auto* adapter = dynamic_cast<ViewerAdapter*>(b.Presentation()->Viewer());
    QVERIFY(adapter);
    KxViewer* viewer = adapter->Viewer();
    QImage got;
    // The comparisons below say what differs when the picture never arrives.
    (void)QTest::qWaitFor(
        [&] { return MaxChannelDifference(got = viewer->RemoteImage().convertToFormat(QImage::Format_RGB32), expected) == 0; },
        kTimeoutMs);
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR")) {
        got.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/sharepresentation-viewer.png"));
        screen->grabWindow(0).save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/sharepresentation-presenter.png"));
    }
    QCOMPARE(got.size(), region.size());
    QCOMPARE(MaxChannelDifference(got, expected), 0);

    // Opening the chooser again stops the share; declining it then ends the presentation.
    a.engine->ShowShareDialog(false);
    QCOMPARE(a.sink.Take(), QStringList({"MyStatusPresenter 1 0 0"}));
    QVERIFY(!a.Presentation()->Outline()->isVisible());
    QTest::keyClick(chooser, Qt::Key_Escape);
    QCOMPARE(a.sink.Take(), QStringList({"MyStatusPresenter 1 0 0", "SharingSettingsClosed", "StopPresentation"}));
}

void TestSharePresentation::automaticShareAndOneChooser()
{
    End a;
    End b;
    QVERIFY(ConnectAndPresent(a, b));
    a.engine->ShowShareDialog(false);
    CAppChooser* chooser = a.Presentation()->ShareChooser();
    ScreenRegionWidget* overlay = a.Presentation()->RegionOverlay();
    QVERIFY(chooser && chooser->isVisible());
    a.engine->ShowShareDialog(false);
    QCOMPARE(a.Presentation()->ShareChooser(), chooser);
    QCOMPARE(a.Presentation()->RegionOverlay(), overlay);
    chooser->hide();
    a.sink.Take();

    // Automatic: the current choice (the first monitor, whole) is confirmed a moment later
    // without showing the chooser.
    a.engine->ShowShareDialog(true);
    QVERIFY(!chooser->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.lines.contains("SharingSettingsClosed"), kTimeoutMs);
    QVERIFY(a.sink.lines.contains("PresentationGranted own 1"));
    bool sharing = false;
    QCOMPARE(a.engine->IsSharing(&sharing), S_OK);
    QVERIFY(sharing);
    QVERIFY(a.Presentation()->Outline()->isVisible());
    QCOMPARE(a.Presentation()->Outline()->sharedPath().boundingRect().toRect(), QRect(QPoint(1, 1), QPoint(637, 477)));
}

// The board shared as a region is outlined. Once the board is out of sight (the mini toolbar
// shares it with an empty area) the share holds: no outline, and the viewer keeps the board's last
// picture rather than what now lies in its area. The board's area again, and it runs again.
// Shared with an empty area from the start, there is nothing to outline and no outline window maps.
void TestSharePresentation::whiteboardShareOutlinesItsArea()
{
    End a;
    End b;
    QVERIFY(ConnectAndPresent(a, b));
    DesktopOverlay* outline = a.Presentation()->Outline();
    auto* viewer = dynamic_cast<ViewerAdapter*>(b.Presentation()->Viewer());
    QVERIFY(viewer);
    const QRect board(40, 30, 300, 200);
    a.engine->ShareWhiteboardRegion(board);
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.lines.contains("SharingSettingsClosed"), kTimeoutMs);
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->sharedPath().boundingRect().toRect(), board);
    QTRY_COMPARE_WITH_TIMEOUT(viewer->Viewer()->RemoteImage().size(), board.size(), kTimeoutMs);
    a.sink.Take();
    b.sink.Take();

    a.engine->ShareWhiteboardRegion(QRect());
    QVERIFY(!outline->isVisible());
    bool sharing = false;
    QCOMPARE(a.engine->IsSharing(&sharing), S_OK);
    QVERIFY(sharing);
    QTest::qWait(1500); // several frames' time
    // An empty picture is what tells the viewer's client that the share paused.
    QVERIFY2(!b.sink.lines.join('\n').contains(QLatin1String("DisplayChanged")), qPrintable(b.sink.lines.join(", ")));
    QCOMPARE(viewer->Viewer()->RemoteImage().size(), board.size());
    QVERIFY(!a.sink.lines.contains("SharingSettingsClosed"));

    const QRect moved = board.translated(20, 10);
    a.engine->ShareWhiteboardRegion(moved);
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.lines.contains("SharingSettingsClosed"), kTimeoutMs);
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->sharedPath().boundingRect().toRect(), moved);
    a.sink.Take();

    QCOMPARE(a.engine->StopSharing(), S_OK);
    a.engine->ShareWhiteboardRegion(QRect());
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.lines.contains("SharingSettingsClosed"), kTimeoutMs);
    QVERIFY(outline->sharedPath().isEmpty());
    QVERIFY(!outline->isVisible());
}

// A share of the whole screen (a supporter's) goes out whole although the user chose a region for
// an earlier share, and the region is the user's choice again once that share stops.
void TestSharePresentation::wholeScreenShareKeepsTheChosenRegion()
{
    End a;
    End b;
    QVERIFY(ConnectAndPresent(a, b));
    CaptureConfig& live = a.Presentation()->LiveConfig();
    live.ClearRegionsAndMasks();
    live.AddRegion(QRect(100, 80, 268, 188));
    CaptureConfig::KeySet chosen;
    live.GetRegions(chosen);

    QCOMPARE(a.engine->ShareWholeScreen(), S_OK);
    QVERIFY(Succeeded(a.engine->StartPresentation(true)));
    const QRect screen = ShareScreens::Geometry(ShareScreens::Primary());
    QCOMPARE(a.Presentation()->Outline()->sharedPath().boundingRect().toRect(),
             screen.adjusted(1, 1, -2, -2));
    auto* adapter = dynamic_cast<ViewerAdapter*>(b.Presentation()->Viewer());
    QVERIFY(adapter);
    QTRY_COMPARE_WITH_TIMEOUT(adapter->Viewer()->RemoteImage().size(), screen.size(), kTimeoutMs);

    QCOMPARE(a.engine->StopSharing(), S_OK);
    CaptureConfig::KeySet regions;
    live.GetRegions(regions);
    QCOMPARE(regions, chosen);
}

KX_SHARE_TEST_MAIN(TestSharePresentation)
#include "tst_sharepresentation.moc"
