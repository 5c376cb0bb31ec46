// The undocked panel view (dragging by the content, attaching, staying on the desktop, no maximise
// button), the safe capture names, and the floating tool tip's placement and dismissal.
#include "qml/kxdeclarativeview.h"
#include "qml/kxfloatingtooltip.h"
#include "qml/safefilename.h"
#include "tests/qml/qmlfixture.h"
#include "tests/support/isolatedhome.h"

#include <QMouseEvent>
#include <QScreen>
#include <QtMath>

// For the spies on the views' move signal.
Q_DECLARE_METATYPE(QMoveEvent*)

using namespace KX;
using namespace QmlTest;

namespace {

// Returns the view unshown, so a test can still set dragging, dock targets or keepZoom before its
// window appears. The root object takes the window's size, so the geometry given here also sizes
// the content.
std::unique_ptr<KxDeclarativeView> Panel(const QRect& geometry)
{
    auto view = std::make_unique<KxDeclarativeView>();
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->setSource(QUrl::fromLocalFile(ViewPath(QStringLiteral("Plain.qml"))));
    view->setGeometry(geometry);
    return view;
}

// Hands the event straight to the widget and returns once it is handled. The global position is
// worked out at the time of the call, so after the window has moved the same local point stands
// for another place on the screen.
void Send(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    // Qt reports no button as the cause of a move; the buttons held meanwhile are in `buttons`.
    // That is the state after the event, which is why a release is sent with Qt::NoButton there.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestQmlWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dragTable_data();
    void dragTable();
    void attachAboveAndBelow();
    void snapTable_data();
    void snapTable();
    void dragSnapsToADockTarget();
    void followsItsAnchor();
    void staysOnTheDesktop();
    void noMaximiseButton();
    void fileNames_data();
    void fileNames();
    void pathNames_data();
    void pathNames();
    void toolTipPlacement();
    void toolTipDismissal();
};

void TestQmlWindows::initTestCase()
{
    RegisterProxyWidgetTypes();
    // QSignalSpy keeps each argument as a QVariant, so the pointer type has to be registered
    // before the spy on SignalMoved is made.
    qRegisterMetaType<QMoveEvent*>();
}

// The threshold is 4 px on either axis, not the sum of both: (-3, -3) adds up to 6 and still
// stays. Once it is passed the view moves by the whole drag, the first pixels included, so (1, -4)
// moves it by (1, -4).
void TestQmlWindows::dragTable_data()
{
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<bool>("draggable");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("3 px right stays") << QPoint(3, 0) << true << QPoint(0, 0);
    QTest::newRow("3 px up and left stays") << QPoint(-3, -3) << true << QPoint(0, 0);
    QTest::newRow("4 px right moves") << QPoint(4, 0) << true << QPoint(4, 0);
    QTest::newRow("4 px up moves") << QPoint(1, -4) << true << QPoint(1, -4);
    QTest::newRow("not draggable stays") << QPoint(30, 30) << false << QPoint(0, 0);
}

void TestQmlWindows::dragTable()
{
    QFETCH(QPoint, drag);
    QFETCH(bool, draggable);
    QFETCH(QPoint, moved);
    auto view = Panel(QRect(300, 300, 240, 120));
    // This also shows the window: no show() comes before the wait below.
    view->showDraggable(draggable);
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Read after the window is exposed and used as the base of the comparisons, so the test
    // doesn't depend on the window landing exactly at the geometry asked for.
    const QPoint start = view->pos();
    const QPoint press(50, 40);
    Send(view.get(), QEvent::MouseButtonPress, press, Qt::LeftButton);
    Send(view.get(), QEvent::MouseMove, press + drag, Qt::LeftButton);
    QTRY_COMPARE(view->pos(), start + moved);
    Send(view.get(), QEvent::MouseButtonRelease, press + drag, Qt::NoButton);
    // A move without a held button never drags.
    Send(view.get(), QEvent::MouseMove, press + QPoint(40, 40), Qt::NoButton);
    // The last move is 40 px on both axes, far past the threshold, so only the missing button
    // keeps the view where it is.
    QCOMPARE(view->pos(), start + moved);
}

// The last argument of attachToView picks the side: true puts the panel below the anchor, false
// above it. The positions compared are those of the frames, so a title bar on either window is
// counted in.
void TestQmlWindows::attachAboveAndBelow()
{
    auto anchor = Panel(QRect(100, 200, 300, 50));
    anchor->show();
    QVERIFY(QTest::qWaitForWindowExposed(anchor.get()));
    // The expected positions below are built on this point, so the anchor has to be in place
    // first.
    QTRY_COMPARE(anchor->pos(), QPoint(100, 200));
    const int anchorFrame = anchor->frameGeometry().height();
    auto panel = Panel(QRect(500, 500, 200, 80));
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

    panel->attachToView(anchor.get(), true, true, true);
    // With no window decoration the anchor's frame is 50 high and the panel lands at (100, 250).
    // It also takes the anchor's width, 300 instead of its own 200, and keeps its height of 80.
    QTRY_COMPARE(panel->pos(), QPoint(100, 200 + anchorFrame));
    QVERIFY(panel->isBelow() && !panel->isAbove());
    QCOMPARE(panel->width(), 300);
    QCOMPARE(panel->height(), 80);

    panel->attachToView(anchor.get(), true, false, false);
    // Above the anchor it is the panel's own frame height that counts: undecorated, 200 - 80 puts
    // it at y 120.
    QTRY_COMPARE(panel->pos(), QPoint(100, 200 - panel->frameGeometry().height()));
    QVERIFY(panel->isAbove() && !panel->isBelow());

    // A null anchor detaches the panel, even with the flags of a full attachment set.
    panel->attachToView(nullptr, true, true, true);
    QCOMPARE(panel->anchorView(), nullptr);
}

// QRect's right() and bottom() are the last pixels inside, so a frame that touches the target
// starts at x 300 or y 200. The limit itself still snaps: y 212 is 12 px from 200 and goes there,
// while x 313 is 13 px from 300 and stays.
void TestQmlWindows::snapTable_data()
{
    // One target at (100,100) 200×100: its frame ends at x 299 and y 199.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("snapped");
    QTest::newRow("right of it, 10 px away") << QRect(310, 120, 50, 50) << QPoint(300, 120);
    QTest::newRow("right of it, 13 px away") << QRect(313, 120, 50, 50) << QPoint(313, 120);
    // An overlap counts as a distance too: the frame covers x 55 to 104 and so reaches 5 px into
    // the target, and it is pushed back to 50, where its last pixel is 99.
    QTest::newRow("left of it, overlapping 5 px") << QRect(55, 150, 50, 50) << QPoint(50, 150);
    QTest::newRow("below it, 12 px away") << QRect(120, 212, 50, 50) << QPoint(120, 200);
    QTest::newRow("above it, touching") << QRect(120, 50, 50, 50) << QPoint(120, 50);
    // Each axis snaps by itself, here by 5 px in x and 5 px in y.
    QTest::newRow("near its corner on both axes") << QRect(305, 205, 50, 50) << QPoint(300, 200);
    // The x distance is only 5 px, but the frame starts 200 px below the target. An edge attracts
    // only frames that are also near the target on the other axis.
    QTest::newRow("level with its right edge but far below") << QRect(305, 400, 50, 50) << QPoint(305, 400);
}

void TestQmlWindows::snapTable()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, snapped);
    const QRect result = KxDeclarativeView::snapFrame(frame, {QRect(100, 100, 200, 100)}, KxDeclarativeView::kSnapDistancePx);
    QCOMPARE(result.topLeft(), snapped);
    QCOMPARE(result.size(), frame.size());
    // The nearer of two targets wins.
    QCOMPARE(KxDeclarativeView::snapFrame(QRect(310, 0, 50, 50), {QRect(0, 0, 300, 50), QRect(0, 0, 305, 50)}, 12)
                 .topLeft(),
             QPoint(305, 0));
}

void TestQmlWindows::dragSnapsToADockTarget()
{
    auto target = Panel(QRect(100, 300, 200, 100));
    target->show();
    QVERIFY(QTest::qWaitForWindowExposed(target.get()));
    auto panel = Panel(QRect(400, 300, 150, 100));
    // The list holds the panel itself and a null entry; setDockTargets leaves both out, so a
    // caller may pass one common list of windows.
    panel->setDockTargets({target.get(), panel.get(), nullptr});
    QCOMPARE(panel->dockTargets(), QList<QWidget*>{target.get()});
    panel->showDraggable(true);
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QTRY_COMPARE(target->pos(), QPoint(100, 300));
    QTRY_COMPARE(panel->pos(), QPoint(400, 300));

    // Dragged to 8 px right of the target's frame: it comes to touch it.
    const QPoint press(40, 40);
    // With undecorated windows this is 400 - 300 = 100. The mouse then goes 92 px to the left,
    // which would leave 8 px between the frames, within the snap distance.
    const int gap = panel->frameGeometry().left() - (target->frameGeometry().right() + 1);
    Send(panel.get(), QEvent::MouseButtonPress, press, Qt::LeftButton);
    Send(panel.get(), QEvent::MouseMove, press - QPoint(gap - 8, 0), Qt::LeftButton);
    Send(panel.get(), QEvent::MouseButtonRelease, press - QPoint(gap - 8, 0), Qt::NoButton);
    QTRY_COMPARE(panel->frameGeometry().left(), target->frameGeometry().right() + 1);

    // A hidden target is passed over.
    target->hide();
    Send(panel.get(), QEvent::MouseButtonPress, press, Qt::LeftButton);
    Send(panel.get(), QEvent::MouseMove, press + QPoint(6, 0), Qt::LeftButton);
    // The 6 px drag passes the 4 px threshold yet ends within the snap distance of the target's
    // old edge. A target that still counted would pull the panel back to touch it.
    QTRY_COMPARE(panel->frameGeometry().left(), target->frameGeometry().right() + 1 + 6);
    Send(panel.get(), QEvent::MouseButtonRelease, press + QPoint(6, 0), Qt::NoButton);
}

void TestQmlWindows::followsItsAnchor()
{
    auto anchor = Panel(QRect(100, 400, 300, 60));
    anchor->show();
    auto panel = Panel(QRect(600, 600, 200, 80));
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    panel->attachToView(anchor.get(), true, false, true);
    // Only the anchor is moved; the panel has to follow without another attachToView. With an
    // undecorated anchor 60 px high it goes from (100, 460) to (150, 480).
    anchor->move(150, 420);
    QTRY_COMPARE(panel->pos(), QPoint(150, 420 + anchor->frameGeometry().height()));
}

void TestQmlWindows::staysOnTheDesktop()
{
    auto view = Panel(QRect(300, 300, 240, 120));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QSignalSpy moves(view.get(), &KxDeclarativeView::SignalMoved);
    view->move(-400, -300);
    // The available area leaves out task bars and the like, so its origin need not be (0, 0).
    const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    // A view pushed off the top left comes back to the left edge, one view height below the top:
    // (0, 120) for a desktop that starts at (0, 0).
    QTRY_COMPARE(view->pos(), origin + QPoint(0, view->height()));
    // Bringing the view back is a move as well, so the exact number of signals is left open.
    QVERIFY(moves.count() >= 1);
    // Its edge still counts as the desktop.
    view->move(origin);
    QTRY_COMPARE(view->pos(), origin);
}

void TestQmlWindows::noMaximiseButton()
{
    auto kept = Panel(QRect(300, 300, 240, 120));
    kept->show();
    QCOMPARE(kept->windowFlags() & Qt::CustomizeWindowHint, Qt::WindowFlags());
    auto mini = Panel(QRect(300, 300, 240, 120));
    // Set before show(), so that the window appears with its final buttons.
    mini->keepZoom = false;
    mini->show();
    // Qt hides a widget whose window flags are changed with setWindowFlags, so it is worth
    // checking that the view is really visible after show().
    QVERIFY(mini->isVisible());
    // Qt::CustomizeWindowHint turns off the default title bar hints, so the close button has to be
    // asked for by name or it would go along with the maximise button.
    QVERIFY(mini->windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(!(mini->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(mini->windowFlags() & Qt::WindowCloseButtonHint);
    QSignalSpy closed(mini.get(), &KxDeclarativeView::SignalClosed);
    mini->close();
    QCOMPARE(closed.count(), 1);
}

// Characters that are not allowed are removed, not replaced, so two different names can give the
// same result and a name made only of them comes out empty. Callers have to cope with an empty
// result.
void TestQmlWindows::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    QTest::newRow("reserved characters") << QStringLiteral("Q3: plan <new>?") << QStringLiteral("Q3 plan new");
    QTest::newRow("separators") << QStringLiteral("a/b\\c|d*e\"f") << QStringLiteral("abcdef");
    QTest::newRow("dot dot") << QStringLiteral("..") << QString();
    QTest::newRow("dot") << QStringLiteral(".") << QString();
    // Without its separators the name reads "....etcpasswd", and then the dots at the start go.
    // Stripping the dots first would leave "..etcpasswd".
    QTest::newRow("climbing") << QStringLiteral("../../etc/passwd") << QStringLiteral("etcpasswd");
    QTest::newRow("leading dots") << QStringLiteral("...hidden") << QStringLiteral("hidden");
    QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x1b") << QStringLiteral("abc");
    QTest::newRow("letters of any script") << QStringLiteral("Réunion Łódź 会议") << QStringLiteral("Réunion Łódź 会议");
    // Only dots at the start are dropped; the one inside "1.2" stays.
    QTest::newRow("kept punctuation") << QStringLiteral("Team (A) - 1.2, #3 & co!") << QStringLiteral("Team (A) - 1.2, #3 & co!");
    QTest::newRow("capped") << QString(300, QLatin1Char('x')) << QString(kMaxFileNameLength, QLatin1Char('x'));
}

void TestQmlWindows::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(StripFileNameChars(name), safe);
}

void TestQmlWindows::pathNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("safe");
    QTest::newRow("keeps separators and colons") << QStringLiteral("a/b:c|d") << QStringLiteral("a/b:cd");
    QTest::newRow("absolute") << QStringLiteral("/home/anna/Documents/pz5/Q3 plan") << QStringLiteral("/home/anna/Documents/pz5/Q3 plan");
    // Dot parts are dropped, not resolved: the result is "/docs/pz5/etc", where resolving them
    // would climb to "/etc". Nothing already in the path is taken away by a later part.
    QTest::newRow("climbing parts dropped") << QStringLiteral("/docs/pz5/../../etc") << QStringLiteral("/docs/pz5/etc");
    // The empty part between two slashes goes as well, and a relative path stays relative.
    QTest::newRow("dot parts dropped") << QStringLiteral("./a/./b//c") << QStringLiteral("a/b/c");
    QTest::newRow("reserved") << QStringLiteral("/d/<x>?*") << QStringLiteral("/d/x");
}

void TestQmlWindows::pathNames()
{
    QFETCH(QString, path);
    QFETCH(QString, safe);
    QCOMPARE(StripPathChars(path), safe);
}

void TestQmlWindows::toolTipPlacement()
{
    TestHost host;
    QWidget main;
    main.setGeometry(200, 150, 600, 400);
    host.mainWidget = &main;
    KxFloatingToolTip tip;
    // The tip has no view until the host reports its QML views loaded. Text set before that is not
    // kept for later.
    tip.setText(QStringLiteral("lost"));
    QCOMPARE(tip.text(), QString());
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    emit host.SignalQmlViewFinishedLoaded();
    QVERIFY(tip.view());
    QCOMPARE(tip.view()->status(), QQuickWidget::Ready);
    tip.setText(QStringLiteral("Shared screen toolbars"));
    QCOMPARE(tip.text(), QStringLiteral("Shared screen toolbars"));
    QCOMPARE(tip.view()->rootObject()->property("floatingText").toString(), QStringLiteral("Shared screen toolbars"));
    QVERIFY(!tip.view()->isVisible());
    // The window fits the longer text.
    QCOMPARE(tip.view()->width(), qCeil(tip.view()->rootObject()->width()));

    const QPoint origin = main.mapToGlobal(QPoint(KxFloatingToolTip::kOriginX, KxFloatingToolTip::kOriginY));
    tip.showFloatingToolTip(10, 20);
    QVERIFY(tip.view()->isVisible());
    QTRY_COMPARE(tip.view()->pos(), origin + QPoint(10, 20));
    // With true as the third argument the position is taken as global, so the origin inside the
    // main window is not added.
    tip.showFloatingToolTip(300, 40, true);
    QTRY_COMPARE(tip.view()->pos(), QPoint(300, 40));

    // Next to an item of a view filling the main window.
    auto view = std::make_unique<QQuickWidget>(&main);
    view->setSource(QUrl::fromLocalFile(ViewPath(QStringLiteral("Plain.qml"))));
    auto* item = new QQuickItem(view->rootObject());
    item->setPosition(QPointF(40.7, 60.2));
    tip.showFloatingToolTip(5, 6, item);
    // The item's position is added to the offset and the fraction is cut off, not rounded: 40.7 +
    // 5 gives 45 and 60.2 + 6 gives 66.
    QTRY_COMPARE(tip.view()->pos(), origin + QPoint(45, 66));
    Screenshot(tip.view(), QStringLiteral("qml-floating-tooltip.png"));

    // The same with the main window inactive shows nothing and leaves it inactive.
    tip.hide();
    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    other.show();
    other.activateWindow();
    // Activation goes through the window system and takes effect only later. Asked too early, the
    // tip would still find the main window active and show itself.
    QTRY_VERIFY(!main.isActiveWindow());
    tip.showFloatingToolTip(0, 0, item);
    QVERIFY(!tip.view()->isVisible());
    QVERIFY(!main.isActiveWindow());

    // A second loaded signal leaves the view and its text alone.
    QQuickWidget* first = tip.view();
    emit host.SignalQmlViewFinishedLoaded();
    QCOMPARE(tip.view(), first);
    QCOMPARE(tip.text(), QStringLiteral("Shared screen toolbars"));
}

void TestQmlWindows::toolTipDismissal()
{
    TestHost host;
    QWidget main;
    main.setGeometry(200, 150, 600, 400);
    host.mainWidget = &main;
    main.show();
    KxFloatingToolTip tip;
    emit host.SignalQmlViewFinishedLoaded();
    tip.showFloatingToolTip(10, 20);
    QVERIFY(QTest::qWaitForWindowExposed(tip.view()));
    QSignalSpy clicked(&tip, &KxFloatingToolTip::clicked);
    // One click does two things: it emits clicked once and hides the tip.
    QTest::mouseClick(tip.view(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!tip.view()->isVisible());

    tip.showFloatingToolTip(10, 20);
    emit host.SignalIsMinimized(false);
    QVERIFY(tip.view()->isVisible());
    emit host.SignalIsMinimized(true);
    QVERIFY(!tip.view()->isVisible());
    // Restoring the window doesn't bring the tip back; it takes another showFloatingToolTip.
    emit host.SignalIsMinimized(false);
    QVERIFY(!tip.view()->isVisible());
    tip.showFloatingToolTip(10, 20);
    emit host.SignalWindowDeactivated();
    QVERIFY(!tip.view()->isVisible());
}

KX_TEST_MAIN_ISOLATED(TestQmlWindows)
#include "tst_qmlwindows.moc"
