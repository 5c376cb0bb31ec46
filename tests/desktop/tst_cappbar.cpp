#include "core/desktop/cappbar.h"

#include <QtTest>

namespace {

// The dock area of a 1440 x 900 screen below a 22-pixel menu bar.
class TestBar : public CAppBar
{
protected:
    QRect availableArea() const override { return QRect(0, 22, 1440, 878); }
};

struct Fixture {
    QWidget window;
    TestBar bar;
    explicit Fixture(QSize size = QSize(200, 100))
    {
        window.setGeometry(QRect(QPoint(300, 300), size));
        window.winId();
        bar.SetWindow(&window);
    }
};

} // namespace

class TestCAppBar : public QObject
{
    Q_OBJECT

private slots:
    void dock_data();
    void dock();
    void sameEdgeTwice();
    void thicknessKeptAcrossEdges();
    void undockNeverDocked();
    void noWindow();
};

void TestCAppBar::dock_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<QRect>("expected");
    // A bar 200 wide spans exactly 200 pixels; 100 high, exactly 100 rows.
    QTest::newRow("left") << int(CAppBar::EdgeLeft) << QRect(QPoint(0, 22), QPoint(199, 899));
    QTest::newRow("right") << int(CAppBar::EdgeRight) << QRect(QPoint(1240, 22), QPoint(1439, 899));
    QTest::newRow("top") << int(CAppBar::EdgeTop) << QRect(QPoint(0, 22), QPoint(1439, 121));
    QTest::newRow("bottom") << int(CAppBar::EdgeBottom) << QRect(QPoint(0, 800), QPoint(1439, 899));
}

void TestCAppBar::dock()
{
    QFETCH(int, edge);
    QFETCH(QRect, expected);
    Fixture f;
    QRect rect;
    QCOMPARE(f.bar.Dock(edge, &rect), KX::S_OK);
    QCOMPARE(f.window.geometry(), expected);
    QCOMPARE(rect, expected);
    QCOMPARE(f.bar.edge(), edge);
    QVERIFY(f.bar.isRegistered());
}

void TestCAppBar::sameEdgeTwice()
{
    Fixture f;
    QRect rect;
    QCOMPARE(f.bar.Dock(CAppBar::EdgeLeft, &rect), KX::S_OK);
    f.window.move(500, 500);
    QCOMPARE(f.bar.Dock(CAppBar::EdgeLeft, &rect), KX::S_FALSE);
    QCOMPARE(f.window.pos(), QPoint(500, 500));
}

void TestCAppBar::thicknessKeptAcrossEdges()
{
    Fixture f;
    QRect rect;
    f.bar.Dock(CAppBar::EdgeLeft, &rect);
    // As a left bar the window is 878 high; the top bar must still be 100 high.
    QCOMPARE(f.bar.Dock(CAppBar::EdgeTop, &rect), KX::S_OK);
    QCOMPARE(f.window.geometry().height(), 100);
    QCOMPARE(f.window.geometry().width(), 1440);
    QCOMPARE(f.bar.Undock(), KX::S_OK);
    QCOMPARE(f.bar.edge(), int(CAppBar::EdgeUndocked));
    QVERIFY(!f.bar.isRegistered());
}

void TestCAppBar::undockNeverDocked()
{
    Fixture f;
    const QRect before = f.window.geometry();
    QCOMPARE(f.bar.Undock(), KX::S_FALSE);
    QCOMPARE(f.bar.edge(), int(CAppBar::EdgeUndocked));
    QCOMPARE(f.window.geometry(), before);
}

void TestCAppBar::noWindow()
{
    TestBar bar;
    QRect rect;
    QCOMPARE(bar.SetWindow(nullptr), KX::S_FALSE);
    QCOMPARE(bar.Dock(CAppBar::EdgeLeft, &rect), KX::S_FALSE);
    QCOMPARE(bar.Refresh(), KX::E_FAIL);
    QCOMPARE(bar.MoveWindow(QRect(0, 0, 10, 10), false), KX::E_FAIL);
    QCOMPARE(bar.QueryPosition(CAppBar::EdgeNone, &rect), KX::E_FAIL);
    QCOMPARE(bar.GetDockRect(7, &rect), KX::E_FAIL);
}

QTEST_MAIN(TestCAppBar)
#include "tst_cappbar.moc"
