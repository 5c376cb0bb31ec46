/*
 * Drives a frame window and its title bar with hand-made mouse events and checks the resulting
 * geometry, cursors, menu entries, button layout and colours; two further tests cover the overlay,
 * which needs no frame. Every test starts from a fresh frame of 400 x 300 at (100, 100), made in
 * init and deleted in cleanup. Events are sent synchronously, so results can be checked on the
 * next line. A gesture has to be sent in its real order, press, moves, release, because the
 * widgets carry its state from one event to the next.
 */
#include "engine/viewer/customframe.h"
#include "engine/viewer/overlay.h"
#include "engine/viewer/titlebar.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace KX;

namespace {

// For a move, button means the one held during it: the default is a drag with the left button, and
// Qt::NoButton makes a hover.
void Mouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the buttons down after the event: the given one for a press, double click or
    // drag, none for a release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
        ? Qt::MouseButtons(type == QEvent::MouseMove ? button : Qt::NoButton)
        : Qt::MouseButtons(button);
    // A move has no button of its own, so Qt expects NoButton here and the held ones in the next
    // argument.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Moves to a global position: the event's local position follows the widget where it is now.
void MouseToGlobal(QWidget* widget, const QPoint& global)
{
    QMouseEvent event(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestWindowFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void edgeCursors_data();
    void edgeCursors();
    void resizeByAnEdgeStaysInBounds();
    void dragStaysInBounds_data();
    void dragStaysInBounds();
    void maximizeAndRestore();
    void menuEntries();
    void stretchBeforeMinimize();
    void activationColours();
    void overlayOutlinesItsArea();
    void overlayMovesToScreens();

private:
    std::unique_ptr<customframe> m_frame;
};

void TestWindowFrame::init()
{
    m_frame = std::make_unique<customframe>(50, 34);
    m_frame->setGeometry(100, 100, 400, 300);
    m_frame->show();
    // The tests compare exact positions and sizes, so they wait until the window is really on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void TestWindowFrame::cleanup()
{
    m_frame.reset();
}

// The grip zone reaches 10 pixels in from an edge: 10 still counts, 11 does not. Where two zones
// meet, the cursor is diagonal, with opposite corners sharing a shape.
void TestWindowFrame::edgeCursors_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("shape");
    QTest::newRow("10 from the left") << QPoint(10, 150) << int(Qt::SizeHorCursor);
    QTest::newRow("11 from the left") << QPoint(11, 150) << int(Qt::ArrowCursor);
    QTest::newRow("right edge") << QPoint(399, 150) << int(Qt::SizeHorCursor);
    QTest::newRow("bottom") << QPoint(200, 295) << int(Qt::SizeVerCursor);
    QTest::newRow("top left") << QPoint(2, 2) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom right") << QPoint(395, 295) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top right") << QPoint(395, 2) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom left") << QPoint(2, 295) << int(Qt::SizeBDiagCursor);
}

void TestWindowFrame::edgeCursors()
{
    QFETCH(QPoint, pos);
    QFETCH(int, shape);
    Mouse(m_frame.get(), QEvent::MouseMove, pos, Qt::NoButton);
    QCOMPARE(int(m_frame->cursor().shape()), shape);
}

void TestWindowFrame::resizeByAnEdgeStaysInBounds()
{
    QSignalSpy resized(m_frame.get(), &customframe::SignalResized);
    // A QRect made from two points includes both, so right() is 600 and bottom() is 500.
    m_frame->SetBounds(QRect(QPoint(50, 50), QPoint(600, 500)));
    Mouse(m_frame.get(), QEvent::MouseMove, QPoint(398, 150), Qt::NoButton);
    Mouse(m_frame.get(), QEvent::MouseButtonPress, QPoint(398, 150));
    QCOMPARE(int(m_frame->cursor().shape()), int(Qt::ClosedHandCursor));
    // The pointer goes from 398 to 448, so the right edge follows by 50 and the width becomes 450.
    Mouse(m_frame.get(), QEvent::MouseMove, QPoint(448, 150));
    QCOMPARE(m_frame->geometry(), QRect(100, 100, 450, 300));
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0).at(0).toSize(), QSize(400, 300)); // the old size comes first
    QCOMPARE(resized.at(0).at(1).toSize(), QSize(450, 300));
    Mouse(m_frame.get(), QEvent::MouseMove, QPoint(900, 150));
    // The pointer asks for far more, but the edge stops at the bound. With the left side still at
    // 100, the frame is now 501 wide.
    QCOMPARE(m_frame->geometry().right(), 600);
    Mouse(m_frame.get(), QEvent::MouseButtonRelease, QPoint(900, 150));
    QCOMPARE(int(m_frame->cursor().shape()), int(Qt::ArrowCursor));

    // The left edge: the frame's own coordinates move with it.
    Mouse(m_frame.get(), QEvent::MouseMove, QPoint(1, 150), Qt::NoButton);
    Mouse(m_frame.get(), QEvent::MouseButtonPress, QPoint(1, 150));
    // From 1 to -80 is 81 to the left, which would put the edge at 100 - 81 = 19; the bound holds
    // it at 50. The right edge must not move meanwhile.
    Mouse(m_frame.get(), QEvent::MouseMove, QPoint(-80, 150));
    QCOMPARE(m_frame->geometry().left(), 50);
    QCOMPARE(m_frame->geometry().right(), 600);
}

// With the bounds (0, 22) to (1439, 899), the top-left corner stops at the left and top bounds
// themselves, but 20 short of the other two: 1439 - 20 = 1419 and 899 - 20 = 879.
void TestWindowFrame::dragStaysInBounds_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("far right") << QPoint(5000, 300) << QPoint(1419, 300);
    QTest::newRow("above the top") << QPoint(300, -200) << QPoint(300, 22);
    QTest::newRow("far down left") << QPoint(-300, 5000) << QPoint(0, 879);
}

void TestWindowFrame::dragStaysInBounds()
{
    QFETCH(QPoint, to);
    QFETCH(QPoint, topLeft);
    m_frame->SetBounds(QRect(QPoint(0, 22), QPoint(1439, 899)));
    titlebar* bar = m_frame->titleBar();
    const QPoint grip(10, 10);
    Mouse(bar, QEvent::MouseButtonPress, grip);
    // The grip in frame coordinates. Added to the target, it gives the pointer position that would
    // put the frame's corner exactly there if no bounds applied.
    const QPoint press = bar->mapTo(m_frame.get(), grip);
    MouseToGlobal(bar, to + press);
    QCOMPARE(m_frame->pos(), topLeft);
    // The bar has moved with the frame, so the local position of the release is worked out anew.
    Mouse(bar, QEvent::MouseButtonRelease, bar->mapFromGlobal(to + press));
}

void TestWindowFrame::maximizeAndRestore()
{
    m_frame->SetBounds(QRect(0, 0, 1000, 700));
    titlebar* bar = m_frame->titleBar();
    bar->MaximizeButton()->click();
    QVERIFY(bar->IsMaximized());
    QCOMPARE(m_frame->size(), QSize(1000, 700));
    // The same button toggles, and the size from before maximizing comes back.
    bar->MaximizeButton()->click();
    QVERIFY(!bar->IsMaximized());
    QCOMPARE(m_frame->size(), QSize(400, 300));

    // An edge resize below the maximum ends the maximized state.
    bar->MaximizeButton()->click();
    // 900 is less than the maximized width of 1000, so the frame no longer counts as maximized.
    m_frame->resize(900, 700);
    QVERIFY(!bar->IsMaximized());

    // Dragging a maximized frame first only leaves that state.
    Mouse(bar, QEvent::MouseButtonDblClick, QPoint(10, 10));
    // A double click on the bar maximizes just as the button does.
    QVERIFY(bar->IsMaximized());
    const QPoint before = m_frame->pos();
    Mouse(bar, QEvent::MouseButtonPress, QPoint(10, 10));
    // The first move of the drag restores the frame and is used up by that, so the position stays
    // as it was.
    Mouse(bar, QEvent::MouseMove, QPoint(60, 60));
    QVERIFY(!bar->IsMaximized());
    QCOMPARE(m_frame->pos(), before);
}

void TestWindowFrame::menuEntries()
{
    titlebar* bar = m_frame->titleBar();
    // Fills a new menu on every call, so the list shows the state at that moment. Separators have
    // no text and are written as "-".
    auto entries = [bar] {
        QMenu menu;
        bar->FillMenu(&menu);
        QStringList texts;
        for (QAction* action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    // Without a title and a tooltip their lines are left out, and so is the separator.
    QCOMPARE(entries(), (QStringList{"Minimize", "Maximize", "Close"}));
    m_frame->SetTitle(QStringLiteral("Review"));
    m_frame->SetToolTipText(QStringLiteral("Anna"));
    QCOMPARE(entries(), (QStringList{"Review", "Anna", "-", "Minimize", "Maximize", "Close"}));
    // The slot toggles: the frame was not maximized, so it is now, and the entry at index 4, after
    // title, tooltip, separator and Minimize, reads Restore.
    bar->SlotBtnRestore();
    QCOMPARE(entries().at(4), QStringLiteral("Restore"));

    // Entries of the owner come back through the signal; the window entries act themselves.
    QSignalSpy executed(bar, &titlebar::SignalExecuteMenuAction);
    connect(bar, &titlebar::SignalAddMenuAction, this, [](QMenu* menu) { menu->addAction(QStringLiteral("Own")); });
    QMenu menu;
    bar->FillMenu(&menu);
    QCOMPARE(menu.actions().first()->text(), QStringLiteral("Own"));
    // An entry added by the owner has no action inside the title bar, so executing it emits the
    // signal.
    bar->ExecuteMenuAction(menu.actions().first());
    QCOMPARE(executed.count(), 1);
    bar->ExecuteMenuAction(menu.actions().at(2)); // "Restore"
    QVERIFY(!bar->IsMaximized());
    // The count is still 1: Restore was carried out by the bar and not reported to the owner.
    QCOMPARE(executed.count(), 1);
}

void TestWindowFrame::stretchBeforeMinimize()
{
    titlebar* bar = m_frame->titleBar();
    // Receives the layout index of the first window button, which is 1 here.
    int first = 0;
    QHBoxLayout* layout = bar->GetButtonLayout(&first);
    QCOMPARE(first, 1);
    const int count = layout->count();
    bar->SetStretchBeforeMinimize(true);
    // Repeated on purpose: a second call must not add another stretch, so the count grows by one
    // in all.
    bar->SetStretchBeforeMinimize(true);
    QCOMPARE(layout->count(), count + 1);
    // The stretch takes index 1 and pushes the minimize button to 2.
    QCOMPARE(layout->indexOf(bar->MinimizeButton()), 2);
    QVERIFY(layout->itemAt(1)->spacerItem());
    bar->SetStretchBeforeMinimize(false);
    QCOMPARE(layout->count(), count);
    QCOMPARE(bar->height(), 38);
}

void TestWindowFrame::activationColours()
{
    titlebar* bar = m_frame->titleBar();
    QEvent activate(QEvent::WindowActivate);
    // Activation is sent by hand, so the result does not depend on the window manager. It goes to
    // the frame and is checked on the bar, which shows that the frame passes it on.
    QCoreApplication::sendEvent(m_frame.get(), &activate);
    QVERIFY(bar->IsActive());
    QCOMPARE(bar->backgroundRole(), QPalette::Highlight);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(m_frame.get(), &deactivate);
    QCOMPARE(bar->backgroundRole(), QPalette::Dark);
}

void TestWindowFrame::overlayOutlinesItsArea()
{
    Overlay overlay;
    QVERIFY(overlay.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(overlay.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(overlay.focusPolicy(), Qt::NoFocus);
    overlay.resize(100, 100);
    // Starts fully transparent, so a pixel the overlay does not paint keeps alpha 0.
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Renders without showing the overlay. The empty flags matter: by default render also draws
    // the window background, which could fill the middle.
    overlay.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // A 10-pixel pen centred on (0,0)-(98,98): blue from the edge to 4 inside, see-through within.
    QCOMPARE(image.pixel(0, 50), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(4, 50), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(98, 50), qRgb(0, 0, 255));
    // The pen reaches 5 to each side of its line, so column 4 is still blue and 6 is clear; 5, at
    // the limit, is not sampled.
    QCOMPARE(qAlpha(image.pixel(6, 50)), 0);
    QCOMPARE(qAlpha(image.pixel(50, 50)), 0);
    if (!qEnvironmentVariableIsEmpty("KX_SCREENSHOT_DIR")) {
        overlay.resize(400, 300);
        QImage shot(400, 300, QImage::Format_ARGB32_Premultiplied);
        // A grey ground makes the see-through middle visible in the saved picture.
        shot.fill(Qt::lightGray);
        overlay.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
        shot.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/highlight-overlay.png"));
    }
}

void TestWindowFrame::overlayMovesToScreens()
{
    Overlay overlay;
    const QRect first = QGuiApplication::screens().first()->geometry();
    // An index past the last screen falls back to screen 0, and the return value names the screen
    // used. This takes for granted that fewer than eleven screens are connected.
    QCOMPARE(Overlay::MoveToScreen(&overlay, 10), 0);
    QCOMPARE(overlay.geometry(), first);
    // Moved away first, so the next check cannot pass on the geometry left by the call before.
    overlay.setGeometry(1, 1, 5, 5);
    Overlay::MoveToScreen(&overlay, 0);
    QCOMPARE(overlay.geometry(), first);
    overlay.setGeometry(1, 1, 5, 5);
    Overlay::MoveToScreen(&overlay, -1);
    // A negative index means the screen the overlay is on already.
    QCOMPARE(overlay.geometry(), overlay.screen()->geometry());
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));
    overlay.hide();
}

QTEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
