#include "engine/share/desktopoverlay.h"
#include "tests/engine/sharefixture.h"

#include <QPainter>
#include <QProcess>
#include <QScreen>

using namespace KX;

namespace {

QSet<QString> Texts(std::initializer_list<const char*> texts)
{
    QSet<QString> set;
    for (const char* text : texts)
        set.insert(QLatin1String(text));
    return set;
}

// A window that records the clicks that reach it.
class Target : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 90, 160));
        painter.fillRect(rect().adjusted(60, 60, -60, -60), QColor(230, 200, 60));
    }
};

} // namespace

class TestShareOutline : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void outlinePaths_data();
    void outlinePaths();
    void oneWindowPerScreenEachItsSize();
    void frameWithoutCompositingLeavesSharedAreaAndClicksThrough();
    void screenChangesAreReported();

private:
    std::unique_ptr<ShareTest::TwoScreens> m_screens;
    std::unique_ptr<DesktopOverlay> m_outline;
};

void TestShareOutline::init()
{
    m_screens = std::make_unique<ShareTest::TwoScreens>();
    m_outline = std::make_unique<DesktopOverlay>();
    m_outline->setPrimary(true);
}

void TestShareOutline::cleanup()
{
    m_outline.reset();
    DesktopOverlay::SetScreensChangedHandler(nullptr);
    m_screens.reset();
}

void TestShareOutline::outlinePaths_data()
{
    QTest::addColumn<QSet<QString>>("regions");
    QTest::addColumn<QSet<QString>>("masks");
    QTest::addColumn<QRect>("sharedBounds");
    QTest::addColumn<QRect>("maskedBounds");
    QTest::addColumn<QPoint>("sharedInside");
    QTest::addColumn<QPoint>("notShared");
    // No regions: the whole 1920 x 1080 screen, traced from (1, 1) to (1917, 1077).
    QTest::newRow("whole screen") << QSet<QString>() << QSet<QString>() << QRect(QPoint(1, 1), QPoint(1917, 1077))
                                  << QRect() << QPoint(500, 500) << QPoint(1919, 1079);
    // A mask partly outside: drawn whole in red, only its inside part cut from the green.
    QTest::newRow("mask partly outside") << Texts({"100,100,200,100"}) << Texts({"250,150,100,100"})
                                         << QRect(100, 100, 200, 100) << QRect(250, 150, 100, 100)
                                         << QPoint(150, 150) << QPoint(275, 175);
    QTest::newRow("two regions") << Texts({"0,0,10,10", "20,0,10,10"}) << QSet<QString>() << QRect(0, 0, 30, 10)
                                 << QRect() << QPoint(25, 5) << QPoint(15, 5);
    // Unreadable texts add nothing: three numbers, or four parts that are no numbers (all 0).
    QTest::newRow("unreadable texts") << Texts({"10,10,50,50", "1,2,3"}) << Texts({"a,b,c,d", "5,5,5"})
                                      << QRect(10, 10, 50, 50) << QRect() << QPoint(30, 30) << QPoint(5, 5);
}

void TestShareOutline::outlinePaths()
{
    QFETCH(QSet<QString>, regions);
    QFETCH(QSet<QString>, masks);
    QFETCH(QRect, sharedBounds);
    QFETCH(QRect, maskedBounds);
    QFETCH(QPoint, sharedInside);
    QFETCH(QPoint, notShared);
    if (regions.isEmpty())
        m_outline->SetScreenOutline(0, 0, 1919, 1079, masks);
    else
        m_outline->SetRegionOutline(regions, masks);
    QCOMPARE(m_outline->sharedPath().boundingRect().toRect(), sharedBounds);
    QCOMPARE(m_outline->maskedPath().boundingRect().toRect(), maskedBounds);
    QVERIFY(m_outline->sharedPath().contains(QPointF(sharedInside) + QPointF(0.5, 0.5)));
    QVERIFY(!m_outline->sharedPath().contains(QPointF(notShared) + QPointF(0.5, 0.5)));
}

// Each outline window is exactly its screen: together they cover the desktop and nothing more.
void TestShareOutline::oneWindowPerScreenEachItsSize()
{
    m_outline->SetRegionOutline(Texts({"600,100,100,100"}), QSet<QString>());
    m_outline->show();
    QCOMPARE(m_outline->geometry(), QRect(0, 0, 640, 480));
    QCOMPARE(m_outline->screenOverlays().size(), 1);
    DesktopOverlay* second = m_outline->screenOverlays().first();
    QCOMPARE(second->geometry(), QRect(640, 0, 640, 480));
    QCOMPARE(second->offset(), QPoint(-640, 0));
    QCOMPARE(second->sharedPath(), m_outline->sharedPath());
    QVERIFY(second->isVisible());
    for (DesktopOverlay* window : {m_outline.get(), second}) {
        QVERIFY(window->windowFlags() & Qt::WindowTransparentForInput);
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    QVERIFY(m_outline->isCheckTimerActive());
    m_outline->hide();
    QVERIFY(m_outline->screenOverlays().isEmpty());
    QVERIFY(!m_outline->isCheckTimerActive());

    // Three monitors: two further windows, each at its own monitor.
    m_screens->screens.push_back({QRect(0, 480, 640, 480)});
    m_outline->show();
    QCOMPARE(m_outline->screenOverlays().size(), 2);
    QCOMPARE(m_outline->screenOverlays().at(1)->geometry(), QRect(0, 480, 640, 480));
    m_screens->screens.resize(1);
    m_outline->hide();
    m_outline->show();
    QVERIFY(m_outline->screenOverlays().isEmpty());
}

// Xvfb runs no compositing manager: the outline window is cut to its lines, which lie outside the
// shared area, so the screen there is untouched and clicks reach the window below.
void TestShareOutline::frameWithoutCompositingLeavesSharedAreaAndClicksThrough()
{
    Target below;
    below.setWindowFlags(Qt::FramelessWindowHint);
    below.setGeometry(0, 0, 640, 480);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect shared(100, 80, 300, 200);
    QTest::qWait(100);
    const QImage before = screen->grabWindow(0, shared.x(), shared.y(), shared.width(), shared.height()).toImage();

    m_outline->SetRegionOutline(Texts({"100,80,300,200"}), Texts({"150,100,40,40"}));
    m_outline->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_outline.get()));
    const QRegion frame = m_outline->mask();
    QVERIFY(!frame.isEmpty());
    QVERIFY(frame.contains(QPoint(99, 150)));
    QVERIFY(!frame.intersects(QRect(shared.x(), shared.y(), 150 - 100, shared.height())));
    QVERIFY(!frame.contains(QPoint(300, 200)));
    // The mask's red line runs inside the mask, which is not shared.
    QVERIFY(frame.contains(QPoint(150, 120)));

    // The screen inside the shared area still shows what lies below, pixel for pixel, while the
    // green line runs just outside it.
    QImage after;
    QTRY_VERIFY_WITH_TIMEOUT((after = screen->grabWindow(0, 96, 76, 308, 208).toImage()).pixelColor(3, 100) ==
                                 QColor(Qt::green),
                             3000);
    // The mask (150, 100, 40, 40) is not shared: its red line may run inside it.
    const auto sharedPixels = [](QImage image) {
        image = image.convertToFormat(QImage::Format_RGB32);
        QPainter(&image).fillRect(QRect(50, 20, 40, 40), Qt::black);
        return image;
    };
    QCOMPARE(sharedPixels(after.copy(4, 4, 300, 200)), sharedPixels(before));
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        screen->grabWindow(0, 0, 0, 640, 480).save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + "/shareoutline.png");

    // A real pointer click on the outline's line goes to the window below.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {"mousemove", "99", "150", "click", "1"});
    QVERIFY(xdotool.waitForFinished(5000));
    QCOMPARE(xdotool.exitCode(), 0);
    QTRY_COMPARE(below.presses, 1);
}

void TestShareOutline::screenChangesAreReported()
{
    QList<int> codes;
    DesktopOverlay::SetScreensChangedHandler([&codes](int code) { codes.append(code); });
    QSignalSpy changed(m_outline.get(), &DesktopOverlay::SignalScreenLayoutChanged);
    m_outline->setCheckInterval(50);
    m_outline->SetScreenOutline(0, 0, 639, 479, QSet<QString>());
    m_outline->show();
    QTest::qWait(150);
    QCOMPARE(changed.count(), 0);
    // A monitor unplugged under the shown outline: reported at every check until shown again.
    m_screens->screens.pop_back();
    QTRY_VERIFY(changed.count() >= 2);
    QVERIFY(codes.size() >= 2);
    QCOMPARE(codes.first(), -3);
    // The desktop's own change signals report at once.
    changed.clear();
    m_outline->hide();
    m_outline->SlotScreensChanged(0);
    QCOMPARE(changed.count(), 1);
}

KX_SHARE_TEST_MAIN(TestShareOutline)
#include "tst_shareoutline.moc"
