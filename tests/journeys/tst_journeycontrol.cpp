// Journeys of remote control that ends without a word: the controlling guest's client is killed
// while it holds a mouse button and a key down on the presenter's desktop.
#include "tests/journeys/journeyfixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <algorithm>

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

// Whether `area` of `screen` shows `picture`'s flat fields, each within a lossy share's error of
// its colour: the support's share goes out at the quality the engine picks.
bool ShowsAsShared(const QImage& screen, const QImage& picture, const QRect& area)
{
    const QImage hay = screen.convertToFormat(QImage::Format_RGB32);
    const QList<QPoint> samples{{10, 10}, {60, 40}, {110, 70}, {130, 10}, {230, 70}, {10, 90}, {130, 90}, {230, 100}, {180, 150}};
    const auto near = [](QRgb a, QRgb b) {
        constexpr int kError = 40;
        return qAbs(qRed(a) - qRed(b)) <= kError && qAbs(qGreen(a) - qGreen(b)) <= kError
               && qAbs(qBlue(a) - qBlue(b)) <= kError;
    };
    const QRect within = area & hay.rect();
    for (int y = within.top(); y + picture.height() <= within.bottom() + 1; ++y) {
        for (int x = within.left(); x + picture.width() <= within.right() + 1; ++x) {
            if (std::all_of(samples.cbegin(), samples.cend(), [&](const QPoint& at) {
                    return near(hay.pixel(x + at.x(), y + at.y()), picture.pixel(at));
                }))
                return true;
        }
    }
    return false;
}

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
    void remoteSupportSharesTheWholeScreen();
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

// The guest shares a region it draws, and stops; the host then provides remote support and the
// guest allows it: the guest's whole screen goes out (a picture far from that region shows in the
// host's viewer), and once the guest stops the support the host's window still has its menu bar.
void TestJourneyControl::remoteSupportSharesTheWholeScreen()
{
    QLabel picture;
    picture.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    const QImage image = TestPattern(QColor(170, 90, 30), QStringLiteral("Gina's"));
    picture.setPixmap(QPixmap::fromImage(image));
    // Left of the region the guest draws, where the host's viewer shows the guest's screen.
    picture.setGeometry(QRect(20, 480, 240, 160));
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = host.Grab();
                 return ShowsRowName(shown, kOwnRow) && ShowsRowName(shown, kSecondRow);
             }, kShownMs),
             "the host's participant rows did not show");
    const quint64 hostMain = host.LargestWindow();
    const QImage menuBar = MenuBarPicture(host.Grab());
    const QUuid gina = Member(QStringLiteral("Gina")).callId;

    // Made presenter by the host (below the guest's name and information, Make Presenter), the
    // guest removes the whole-screen region, draws one of its own and shares it, then stops.
    QVERIFY2(host.ClickForPopup(kSecondRow, 3, &why, hostMain), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const QString settings = QStringLiteral("Share Screen Settings");
    QVERIFY2(WaitUntil([&] { return guest.WindowTitled(settings) != 0; }, kShownMs),
             qPrintable(QStringLiteral("the guest's share settings did not open: ") + guest.WindowTitles().join('|')));
    const quint64 chooser = guest.WindowTitled(settings);
    const int width = JourneyClient::WindowRect(chooser).width();
    // Remove All Regions, under Choose Region at the chooser's left.
    QVERIFY2(guest.Click({width - 600, 137}, 1, &why, chooser), qPrintable(why));
    QTest::qWait(500);
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("100")});
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("200")});
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("1100"), QStringLiteral("400")});
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("support-region"));
    const QList<quint64> hostWindows = host.VisibleWindows();
    QVERIFY2(guest.Click({width - 78, 63}, 1, &why, chooser), qPrintable(why));
    quint64 viewer = 0;
    QVERIFY2(WaitUntil([&] { return (viewer = NewWindow(host, hostWindows)) != 0; }, kShownMs),
             "the host's viewer of the guest's region did not open");
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Presenter() == gina; }, kShownMs), "the guest does not present");
    // The guest's Stop, the second button of its mini toolbar.
    quint64 toolbar = 0;
    for (quint64 window : guest.VisibleWindows()) {
        const QRect at = JourneyClient::WindowRect(window);
        if (at.height() < 60 && at.width() > 300)
            toolbar = window;
    }
    QVERIFY2(toolbar, qPrintable(QStringLiteral("the guest shows no mini toolbar: ") + guest.WindowTitles().join('|')));
    QList<QRect> buttons;
    QVERIFY(WaitUntil([&] { return (buttons = ActionBarButtons(Shown(toolbar))).size() >= 2; }, kShownMs));
    QVERIFY2(guest.Click(buttons.at(1).center(), 1, &why, toolbar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !host.VisibleWindows().contains(viewer); }, kShownMs),
             "the host's viewer stayed after the guest stopped");

    // The host provides remote support (the entry below Make Presenter); the guest allows it.
    const QList<quint64> guestWindows = guest.VisibleWindows();
    QVERIFY2(host.ClickForPopup(kSecondRow, 3, &why, hostMain), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    quint64 asked = 0;
    QVERIFY2(WaitUntil([&] { return (asked = NewWindow(guest, guestWindows)) != 0; }, kShownMs),
             "the guest was not asked to allow the support");
    const QList<quint64> hostBefore = host.VisibleWindows();
    guest.ScreenshotAsShown(QStringLiteral("support-asked"));
    QVERIFY(Focus(asked));
    XdotoolKeys({QStringLiteral("y")});
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Controller() == Member(QStringLiteral("Host")).callId; }, kShownMs),
             "the host did not get control of the guest's screen");

    // The host's notice that it controls goes; its viewer shows the picture far from the region.
    QList<quint64> seen = hostBefore;
    const QRect viewerAt(300, 200, 960, 800);
    QImage screen;
    const bool whole = WaitUntil([&] {
        for (quint64 window : host.VisibleWindows()) {
            if (seen.contains(window))
                continue;
            if (JourneyClient::WindowRect(window).height() < 200) {
                Focus(window);
                XdotoolKeys({QStringLiteral("Return")});
                seen << window;
                continue;
            }
            viewer = window;
            seen << window;
            Xdotool({QStringLiteral("windowmove"), QString::number(viewer), QString::number(viewerAt.x()),
                     QString::number(viewerAt.y())});
            Xdotool({QStringLiteral("windowsize"), QString::number(viewer), QString::number(viewerAt.width()),
                     QString::number(viewerAt.height())});
        }
        if (viewer)
            Xdotool({QStringLiteral("windowraise"), QString::number(viewer)});
        picture.raise();
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return viewer && ShowsAsShared(screen, image, viewerAt);
    }, kShownMs);
    if (!qEnvironmentVariableIsEmpty("KX_SCREENSHOT_DIR"))
        screen.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/journey-support-watching.png"));
    QVERIFY2(whole, "the host's viewer never showed the guest's whole screen");

    // The guest stops the support by the small window at its screen's top left; the host's window
    // keeps its menu bar.
    quint64 stop = 0;
    for (quint64 window : guest.VisibleWindows()) {
        if (JourneyClient::WindowRect(window).size() == QSize(190, 56))
            stop = window;
    }
    QVERIFY2(stop, qPrintable(QStringLiteral("the guest shows no Stop Remote Support: ") + guest.WindowTitles().join('|')));
    QVERIFY2(guest.Click({95, 28}, 1, &why, stop), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Controller() != Member(QStringLiteral("Host")).callId
                                 && !host.VisibleWindows().contains(viewer); }, kShownMs),
             "the support did not stop");
    QVERIFY2(WaitUntil([&] { return ShowsMenuBar(host.Grab(), menuBar); }, kShownMs),
             "the host's window shows no menu bar after the support");
    host.Screenshot(QStringLiteral("support-stopped"));
}

QTEST_MAIN(TestJourneyControl)
#include "tst_journeycontrol.moc"
