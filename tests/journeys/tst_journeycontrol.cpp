// Journeys of remote control that ends without a word: the controlling guest's client is killed
// while it holds a mouse button and a key down on the presenter's desktop.
#include "tests/journeys/journeyfixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <csignal>

namespace {

constexpr int kShownMs = 40000;
const QRect kPatternAt(20, 20, 240, 160);
// Where the presenter's desktop takes the controller's click: a line edit of this test's.
const QRect kLineAt(20, 420, 240, 30);
const QPoint kViewerAt(300, 200);
const QSize kViewerSize(960, 800);
const QPoint kOwnRow(50, 103);
const QPoint kSecondRow(50, 117);

// What the X server holds down: Shift_L on the keyboard, button 1 on the pointer.
struct HeldDown
{
    bool shift = false;
    bool button1 = false;
};

HeldDown XServerHolds()
{
    HeldDown held;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return held;
    char keys[32] = {};
    XQueryKeymap(display, keys);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    held.shift = (keys[shift / 8] >> (shift % 8)) & 1;
    Window root = 0;
    Window child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    held.button1 = mask & Button1Mask;
    XCloseDisplay(display);
    return held;
}

} // namespace

class TestJourneyControl : public JourneyFixture
{
    Q_OBJECT

private slots:
    void controllerKilledWhileHolding();
};

// The host presents and gives the guest control; the guest holds the left button and Shift down in
// its viewer, which the host's desktop performs. The guest's client is then killed: the host's X
// server lets go of both, and the host is told that control ended.
void TestJourneyControl::controllerKilledWhileHolding()
{
    QLabel picture;
    picture.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    const QImage image = TestPattern(QColor(30, 160, 90));
    picture.setPixmap(QPixmap::fromImage(image));
    picture.setGeometry(kPatternAt);
    picture.show();
    QLineEdit line;
    line.setGeometry(kLineAt);
    line.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    QVERIFY(QTest::qWaitForWindowExposed(&line));

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    const quint64 guestMain = guest.LargestWindow();
    const auto rowShown = [](const QImage& shown, const QPoint& row) { return ShowsRowName(shown, row); };
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = host.Grab();
                 return rowShown(shown, kOwnRow) && rowShown(shown, kSecondRow);
             }, kShownMs),
             "the host's participant rows did not show");

    // The host presents by its own row's menu (the second entry that can be chosen, below the
    // name that heads it); Shift held as sharing starts keeps its windows.
    QVERIFY2(host.ClickForPopup(kOwnRow, 3, &why), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down")});
    Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    XdotoolKeys({QStringLiteral("Return")});
    const QString settings = QStringLiteral("Share Screen Settings");
    const bool settingsShown = WaitUntil([&] { return host.WindowTitled(settings) != 0; }, kShownMs);
    QTest::qWait(1000);
    Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    QVERIFY2(settingsShown, "the host's share settings did not open");
    const quint64 chooser = host.WindowTitled(settings);
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(chooser)});
    XdotoolKeys({QStringLiteral("alt+h")});
    const QList<quint64> guestWindows = guest.VisibleWindows();
    Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    const bool clicked = host.Click({JourneyClient::WindowRect(chooser).width() - 78, 63}, 1, &why, chooser);
    QTest::qWait(1000);
    Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    QVERIFY2(clicked, qPrintable(why));
    quint64 viewer = 0;
    QVERIFY2(WaitUntil([&] { return (viewer = NewWindow(guest, guestWindows)) != 0; }, kShownMs),
             "the guest's viewer did not open");
    Xdotool({QStringLiteral("windowmove"), QString::number(viewer), QString::number(kViewerAt.x()),
             QString::number(kViewerAt.y())});
    Xdotool({QStringLiteral("windowsize"), QString::number(viewer), QString::number(kViewerSize.width()),
             QString::number(kViewerSize.height())});
    QPoint shown;
    QVERIFY2(WaitUntil([&] {
                 picture.raise();
                 const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                 shown = FindPicture(screen, image, QRect(kViewerAt, kViewerSize));
                 return !shown.isNull();
             }, kShownMs),
             "the guest's view never showed the host's screen");
    const QPoint lineInView = shown - kPatternAt.topLeft() + kLineAt.center();

    // The guest asks by its action bar's Control, the host allows it.
    const QList<QRect> bar = ActionBarButtons(Shown(guestMain));
    QVERIFY(bar.size() >= 2);
    const QList<quint64> hostWindows = host.VisibleWindows();
    QVERIFY2(guest.Click(bar.last().center(), 1, &why, guestMain), qPrintable(why));
    QList<QRect> offered;
    // The presenter is no choice: the guest's own record alone is offered.
    const int first = kFirstControllerChoice;
    QVERIFY2(WaitUntil([&] { return (offered = ActionBarButtons(Shown(guestMain))).size() > first; }, kShownMs),
             "the guest's Control offered nobody");
    QVERIFY2(guest.Click(offered.at(first).center(), 1, &why, guestMain), qPrintable(why));
    Xdotool({QStringLiteral("windowmove"), QString::number(guestMain), QStringLiteral("1270"), QStringLiteral("1014")});
    quint64 asked = 0;
    QTRY_VERIFY_WITH_TIMEOUT((asked = NewWindow(host, hostWindows)) != 0, kShownMs);
    QTest::qWait(500);
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(asked)});
    XdotoolKeys({QStringLiteral("Return")});
    const MeetingRoom::Member gina = Member(QStringLiteral("Gina"));
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->Controller() == gina.callId, kShownMs);
    quint64 note = 0;
    QTRY_VERIFY_WITH_TIMEOUT((note = NewWindow(guest, guestWindows + QList<quint64>{viewer})) != 0, kShownMs);
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(note)});
    XdotoolKeys({QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(!guest.VisibleWindows().contains(note), kShownMs);

    // The button goes down in the guest's viewer only (sent to its window, the X server's own
    // state stays as it is); the host's desktop presses it for real.
    QCOMPARE(XServerHolds().button1, false);
    line.raise();
    Xdotool({QStringLiteral("mousemove"), QString::number(lineInView.x()), QString::number(lineInView.y())});
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("--window"), QString::number(viewer), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(XServerHolds().button1, kShownMs);
    // Shift goes down the same way, sent to the viewer; the X focus stays on this test's line, so
    // the Shift the host's desktop presses does not come back into the viewer.
    QCOMPARE(XServerHolds().shift, false);
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(line.winId())});
    Xdotool({QStringLiteral("keydown"), QStringLiteral("--window"), QString::number(viewer), QStringLiteral("Shift_L")});
    QTRY_VERIFY_WITH_TIMEOUT(XServerHolds().shift, kShownMs);
    host.ScreenshotAsShown(QStringLiteral("control-held"));

    // The guest's client is killed: nothing of it lets go any more.
    QCOMPARE(::kill(pid_t(guest.ClientPid()), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!InRoom().contains(QStringLiteral("Gina")), kShownMs);
    const bool released = WaitUntil([] {
        const HeldDown held = XServerHolds();
        return !held.shift && !held.button1;
    }, kShownMs);
    const HeldDown held = XServerHolds();
    // Whatever the row found, the next one starts with nothing held.
    Xdotool({QStringLiteral("keyup"), QStringLiteral("Shift_L")});
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QVERIFY2(released, qPrintable(QStringLiteral("still held on the host's X server:%1%2")
                                      .arg(held.shift ? " Shift_L" : "", held.button1 ? " button 1" : "")));
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->Controller() != gina.callId, kShownMs);

    // The host is told that control ended, in a notice that leaves its share running.
    QTRY_VERIFY_WITH_TIMEOUT(host.WindowTitled(QStringLiteral("PZ5")) != 0, kShownMs);
    host.ScreenshotAsShown(QStringLiteral("control-ended"));
    // The killed client cannot quit cleanly; only the host's quit is the row's.
    m_clients.erase(m_clients.begin() + 1);
}

QTEST_MAIN(TestJourneyControl)
#include "tst_journeycontrol.moc"
