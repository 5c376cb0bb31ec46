// The whiteboard's drawing-tool palette at 200 % (QT_SCALE_FACTOR=2), on a screen large enough for
// the client's default window at that scale: every tool is within reach, on the palette or behind
// its More Tools button.
#include "tests/walk/boardpalette.h"
#include "tests/walk/walkfixture.h"
#include "tests/walk/xwindows.h"

#include <QtTest>

class TestWalkBoardScale : public WalkFixture
{
    Q_OBJECT

private slots:
    void paletteAtTwiceTheScale();
};

void TestWalkBoardScale::paletteAtTwiceTheScale()
{
    qputenv("QT_SCALE_FACTOR", "2");
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker walker(host, QStringLiteral("host"));
    walker.Tree().SetScale(2);
    StartWalked(host, JourneyClient::Role::Host, {}, walker);
    qunsetenv("QT_SCALE_FACTOR");
    if (QTest::currentTestFailed())
        return;
    walker.Begin(QStringLiteral("palette at 200 %"));
    QTest::qWait(1500);
    SaveShot(Walker::ScreenShot().copy(XWindows::Geometry(walker.MainWindow())), QStringLiteral("walk-board-200-palette"));
    QString why;
    const QStringList reached = ReachablePaletteTools(walker, QStringLiteral("walk-board-200"), &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QStringList missing = MissingPaletteTools(reached);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("out of reach: ") + missing.join(", ")
                                            + QStringLiteral("; reached: ") + reached.join(", ")));
}

// 200 % of the default 1024 x 716 window, with room for the window's frame.
WALK_MAIN_ON_SCREEN(TestWalkBoardScale, "2400x1600x24")
#include "tst_walkboardscale.moc"
