// Panning by keys, by dragging and by resting the pointer near an edge. Takes the keyboard focus:
// runs alone.
#include "engine/viewer/customframe.h"
#include "engine/viewer/kxviewer.h"
#include "tests/engine-viewer/viewerfixture.h"

#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using namespace KX;

namespace {

// A 1920 x 1080 remote desktop in a 640 x 480 viewer, in normal mode.
struct PanFixture : ViewerFixture
{
    // The viewer's clock in milliseconds. Tick alone moves it on, so the dwell tests take no real
    // time and can hit a limit to the millisecond.
    qint64 now = 0;

    PanFixture()
    {
        // The clock reads the member through this, so a PanFixture must stay at the address where
        // it was built.
        viewer->SetClock([this] { return now; });
        Announce(QSize(1920, 1080));
    }
    // sendEvent delivers before it returns, so the effect can be checked on the next line. A drag
    // needs the held button passed in; without it the move is a plain hover.
    void Move(const QPoint& pos, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent event(QEvent::MouseMove, pos, viewer->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewer.get(), &event);
    }
    void Button(QEvent::Type type, const QPoint& pos)
    {
        // As Qt defines it, the button state is the one after the event: a press includes the left
        // button, a release no longer does.
        QMouseEvent event(type, pos, viewer->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewer.get(), &event);
    }
    // One pan tick, `ms` after the last.
    void Tick(qint64 ms = KxViewer::kPanTickMs)
    {
        // The clock moves first, so that the slot already sees the new time.
        now += ms;
        viewer->SlotPanTimeOut();
    }
};

} // namespace

// Each test builds its own PanFixture, so no offset, mode or held key passes from one to the next.
class TestViewerPanning : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void heldKeyPansEveryTick();
    void keysGoToTheInputWhileInControl();
    void dragPansThePicture();
    void dragMovesTheWindowWhenLocked();
    void edgeDirections_data();
    void edgeDirections();
    void edgePanAfterRestingASecond_data();
    void edgePanAfterRestingASecond();
    void edgePanBesideThePictureSendsNothing();
    void panByToTheEdge();
    void oneTimerInNormalMode();
};

// Offsets are the picture's top-left corner in the widget, so going down or right makes them
// smaller. For 1920 x 1080 in 640 x 480, x runs from -1280 to 0 and y from -600 to 0. Arrow keys
// step by 5, the paging keys by 20, and Shift with a paging key goes to the edge.
void TestViewerPanning::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("down 5") << int(Qt::Key_Down) << 0 << QPoint(0, 0) << QPoint(0, -5);
    QTest::newRow("right 5") << int(Qt::Key_Right) << 0 << QPoint(0, 0) << QPoint(-5, 0);
    QTest::newRow("up 5") << int(Qt::Key_Up) << 0 << QPoint(-30, -30) << QPoint(-30, -25);
    // -3 + 5 would be 2, which is cut to 0.
    QTest::newRow("left stops at 0") << int(Qt::Key_Left) << 0 << QPoint(-3, 0) << QPoint(0, 0);
    QTest::newRow("page down 20") << int(Qt::Key_PageDown) << 0 << QPoint(0, 0) << QPoint(0, -20);
    QTest::newRow("page up 20") << int(Qt::Key_PageUp) << 0 << QPoint(0, -100) << QPoint(0, -80);
    QTest::newRow("end 20") << int(Qt::Key_End) << 0 << QPoint(0, 0) << QPoint(-20, 0);
    QTest::newRow("home 20") << int(Qt::Key_Home) << 0 << QPoint(-100, 0) << QPoint(-80, 0);
    QTest::newRow("shift page down to the bottom") << int(Qt::Key_PageDown) << int(Qt::ShiftModifier) << QPoint(0, 0)
                                                   << QPoint(0, 480 - 1080);
    // The start at y = -7 shows that a jump to a side leaves the other axis alone.
    QTest::newRow("shift end to the right") << int(Qt::Key_End) << int(Qt::ShiftModifier) << QPoint(0, -7)
                                            << QPoint(640 - 1920, -7);
    QTest::newRow("shift home to the left") << int(Qt::Key_Home) << int(Qt::ShiftModifier) << QPoint(-500, -7)
                                            << QPoint(0, -7);
    // -598 - 5 would be -603, which is cut to the lower limit 480 - 1080 = -600.
    QTest::newRow("down at the bottom") << int(Qt::Key_Down) << 0 << QPoint(0, -598) << QPoint(0, -600);
}

void TestViewerPanning::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, start);
    QFETCH(QPoint, offset);
    PanFixture f;
    f.viewer->Frame()->activateWindow();
    // A widget has keyboard focus only while its window is active, so the window must be active
    // before the focus check can succeed.
    QVERIFY(QTest::qWaitForWindowActive(f.viewer->Frame()));
    f.viewer->setFocus();
    QTRY_VERIFY(f.viewer->hasFocus());
    f.viewer->PanTo(start);
    // Makes sure the start was taken as given, so that a clipped start is not mistaken for a wrong
    // key step.
    QCOMPARE(f.viewer->PanOffset(), start);
    QTest::keyClick(f.viewer.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.viewer->PanOffset(), offset);
    f.Tick(); // released: nothing more
    QCOMPARE(f.viewer->PanOffset(), offset);
}

void TestViewerPanning::heldKeyPansEveryTick()
{
    PanFixture f;
    QTest::keyPress(f.viewer.get(), Qt::Key_Down);
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, -5));
    // The press has moved the picture by 5 at once; two ticks with the key still down add 5 each,
    // which makes -15.
    f.Tick();
    f.Tick();
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, -15));
    QTest::keyPress(f.viewer.get(), Qt::Key_End); // a step at once, then each tick moves by both
    QCOMPARE(f.viewer->PanOffset(), QPoint(-20, -15));
    // Both keys are held now, so one tick moves x from -20 to -40 and y from -15 to -20.
    f.Tick();
    QCOMPARE(f.viewer->PanOffset(), QPoint(-40, -20));
    QTest::keyRelease(f.viewer.get(), Qt::Key_Down);
    QTest::keyRelease(f.viewer.get(), Qt::Key_End);
    f.Tick();
    QCOMPARE(f.viewer->PanOffset(), QPoint(-40, -20));
}

void TestViewerPanning::keysGoToTheInputWhileInControl()
{
    PanFixture f;
    f.viewer->SetRemoteControlEnabled(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The call goes through QObject, where eventFilter is public. A true result means that the
    // event was consumed.
    QVERIFY(static_cast<QObject*>(f.viewer.get())->eventFilter(f.viewer.get(), &press));
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, 0));
    // The key has reached the host's list while the offset stayed put, so it was sent on instead
    // of panning.
    QCOMPARE(f.host.keys, QStringList{"1 0 0x0005 40"});  // down, the grey arrow
    f.viewer->SetRemoteControlEnabled(false);
    // The filter returns true in both modes, so the result alone does not tell who got the key.
    QVERIFY(static_cast<QObject*>(f.viewer.get())->eventFilter(f.viewer.get(), &press)); // every key is taken locally
}

void TestViewerPanning::dragPansThePicture()
{
    PanFixture f;
    QVERIFY(f.Exposed());
    f.Button(QEvent::MouseButtonPress, QPoint(300, 300));
    QCOMPARE(f.viewer->cursor().shape(), Qt::ClosedHandCursor);
    // The pointer goes 50 left and 100 up from the press, and the picture moves with it by the
    // same amount.
    f.Move(QPoint(250, 200), Qt::LeftButton);
    QCOMPARE(f.viewer->PanOffset(), QPoint(-50, -100));
    f.Move(QPoint(400, 150), Qt::LeftButton); // right beyond the left edge stops at 0
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, -150));
    f.Button(QEvent::MouseButtonRelease, QPoint(400, 150));
    QCOMPARE(f.viewer->cursor().shape(), Qt::ArrowCursor);
    // With the button released, a move is a hover and must leave the offset alone.
    f.Move(QPoint(10, 10));
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, -150));
    // Mapping between the widget and the remote desktop follows the offset.
    QCOMPARE(f.viewer->WidgetToRemote(QPoint(10, 10)), QPoint(10, 160));
    // Widget to remote subtracts the offset, 10 - (-150) = 160, and remote to widget adds it, 160
    // - 150 = 10.
    QCOMPARE(f.viewer->RemoteToWidget(QPoint(10, 160)), QPoint(10, 10));
}

void TestViewerPanning::dragMovesTheWindowWhenLocked()
{
    PanFixture f;
    QVERIFY(f.Exposed());
    // With panning switched off, a drag of the picture moves the window instead.
    f.viewer->SetPanEnabled(false, false);
    QWidget* window = f.viewer->window();
    const QScreen* screen = window->screen();
    const QRect available = screen->availableGeometry();
    f.Button(QEvent::MouseButtonPress, QPoint(100, 100));
    // Built by hand because the local position stays at the grip while the global one moves. The
    // window aims for global minus grip: x is 500 - 100 = 400, and y would lie above the screen,
    // so it stops at the top of the available area.
    QMouseEvent up(QEvent::MouseMove, QPoint(100, 100), QPoint(500, available.top() - 300), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.viewer.get(), &up);
    QCOMPARE(window->pos(), QPoint(400, available.top()));
    QMouseEvent down(QEvent::MouseMove, QPoint(100, 100), QPoint(500, available.bottom() + 300), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.viewer.get(), &down);
    // Downwards the limit is 20 above the last available row, so a strip of the window stays in
    // reach.
    QCOMPARE(window->pos(), QPoint(400, available.bottom() - 20));
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, 0));
    f.Button(QEvent::MouseButtonRelease, QPoint(100, 100));
}

// The low bits name the edges: 0x01 top, 0x02 right, 0x04 bottom, 0x08 left. 0x40 is added when
// the pointer is close to an edge, as at 40, but not at 80, and at 101 the zone has ended.
void TestViewerPanning::edgeDirections_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("flags");
    QTest::newRow("middle") << QPoint(320, 240) << 0;
    QTest::newRow("40 below the top") << QPoint(320, 40) << 0x41;
    QTest::newRow("80 below the top") << QPoint(320, 80) << 0x01;
    QTest::newRow("101 below the top") << QPoint(320, 101) << 0;
    QTest::newRow("bottom") << QPoint(320, 479) << 0x44;
    QTest::newRow("top right corner") << QPoint(639, 0) << 0x43;
    // 10 from the top is close, while 640 - 560 = 80 from the right is not; one close edge is
    // enough to set 0x40 for the whole value.
    QTest::newRow("near top, outer right") << QPoint(560, 10) << (0x41 | 0x02);
    QTest::newRow("left") << QPoint(0, 240) << 0x48;
    QTest::newRow("bottom left outer") << QPoint(90, 400) << (0x04 | 0x08);
}

void TestViewerPanning::edgeDirections()
{
    QFETCH(QPoint, pos);
    QFETCH(int, flags);
    PanFixture f;
    QCOMPARE(f.viewer->EdgeDirections(pos), flags);
}

void TestViewerPanning::edgePanAfterRestingASecond_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("step");
    QTest::newRow("40 below the top: large steps") << 40 << 20;
    QTest::newRow("80 below the top: small steps") << 80 << 5;
}

void TestViewerPanning::edgePanAfterRestingASecond()
{
    QFETCH(int, distance);
    QFETCH(int, step);
    PanFixture f;
    f.viewer->PanTo(QPoint(0, -50));
    f.viewer->SetRemoteControlEnabled(true);
    QSignalSpy cursors(f.viewer.get(), &KxViewer::SignalSetCursor);
    f.Move(QPoint(320, distance));
    // The host gets remote coordinates: at offset -50, widget row 40 is remote row 90.
    QCOMPARE(f.host.mouse, QStringList{QStringLiteral("1 320,%1 0").arg(distance + 50)});  // the move itself
    f.host.mouse.clear();
    f.Tick(); // the dwell starts
    // The dwell has to be exceeded, not just reached, so a tick at exactly kEdgeDwellMs still does
    // nothing.
    f.Tick(KxViewer::kEdgeDwellMs); // one second: not yet
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, -50));
    QVERIFY(f.host.mouse.isEmpty());
    f.Tick(1);
    // Panning up raises y. At distance 40 the offset becomes -50 + 20 = -30, and the resting
    // pointer then lies over remote row 40 + 30 = 70.
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, -50 + step));
    // The presenter's pointer follows the content under the resting pointer.
    QCOMPARE(f.host.mouse.last(), QStringLiteral("1 320,%1 0").arg(distance + 50 - step));
    QVERIFY(!cursors.isEmpty());
    // More ticks than either row needs: at steps of 5, the remaining 45 take nine. The surplus
    // shows that the offset stops at 0.
    for (int i = 0; i < 20; ++i)
        f.Tick();
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, 0));
    // Leaving the zone ends it; coming back waits a second again.
    f.viewer->PanTo(QPoint(0, -50));
    f.Move(QPoint(320, 240));
    f.Tick();
    f.Move(QPoint(320, distance));
    f.Tick();
    // The first tick back in the zone starts a new dwell, and this one adds a single tick
    // interval, so the picture must not have moved yet.
    f.Tick();
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, -50));
}

// A desktop narrower than the viewer: the pointer rests beside the picture near the top edge.
// The picture pans, and no input reaches the presenter from where its desktop is not.
void TestViewerPanning::edgePanBesideThePictureSendsNothing()
{
    PanFixture f;
    f.Announce(QSize(400, 1080));
    f.viewer->PanTo(QPoint(0, -80));
    f.viewer->SetRemoteControlEnabled(true);
    // Column 600 lies beyond the 400 columns of the desktop but still near the viewer's top edge,
    // so the picture may pan while no position on the desktop matches the pointer.
    f.Move(QPoint(600, 5));
    f.Tick();
    f.Tick(KxViewer::kEdgeDwellMs + 1);
    for (int i = 0; i < 5; ++i)
        f.Tick();
    QVERIFY(f.viewer->PanOffset().y() > -80);
    QCOMPARE(f.host.mouse, QStringList());
}

void TestViewerPanning::panByToTheEdge()
{
    PanFixture f;
    // 0x80 means all the way to the edge and 0x04 down. 0x41 below is one large step of 20 up.
    QVERIFY(f.viewer->PanBy(0x84));
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, 480 - 1080));
    QVERIFY(f.viewer->PanBy(0x41));
    QCOMPARE(f.viewer->PanOffset(), QPoint(0, 480 - 1080 + 20));
    // The result tells whether the picture moved: the first call goes from -580 to 0, the second
    // finds nothing left to do.
    QVERIFY(f.viewer->PanBy(0x81));
    QVERIFY(!f.viewer->PanBy(0x81)); // already there
    f.viewer->SetPanEnabled(false, false);
    QVERIFY(!f.viewer->PanBy(0x84));
    // Panning is allowed again first, so that the refusal below comes from scaled mode alone.
    f.viewer->SetPanEnabled(true, false);
    f.viewer->SetScaled(true, false);
    QVERIFY(!f.viewer->PanBy(0x84));
}

void TestViewerPanning::oneTimerInNormalMode()
{
    PanFixture f;
    f.viewer->SetScaled(false, true);
    QTimer* timer = f.viewer->PanTimer();
    QVERIFY(timer && timer->isActive());
    // Setting the same mode again must keep the timer. A second one would pan twice per interval.
    f.viewer->SetScaled(false, true);
    QCOMPARE(f.viewer->PanTimer(), timer);
    // A hidden viewer (a meeting's before anyone shares) does not tick; shown again, it does.
    f.viewer->Frame()->hide();
    QVERIFY(!timer->isActive());
    f.viewer->Frame()->show();
    QVERIFY(timer->isActive());
    f.viewer->Frame()->hide();
    // Leaving normal mode drops the timer, so the old pointer is not used from here on. The one
    // made on return must stay stopped, as the viewer is still hidden.
    f.viewer->SetScaled(true, false);
    f.viewer->SetScaled(false, false);
    QVERIFY(f.viewer->PanTimer() && !f.viewer->PanTimer()->isActive());
    f.viewer->SetScaled(true, false);
    QVERIFY(!f.viewer->PanTimer());
}

QTEST_MAIN(TestViewerPanning)
#include "tst_viewerpanning.moc"
