// Where the clients' windows stand, under a window manager (openbox on an X server of the
// program's own), as a user sees them: the main window keeps its place and size through
// Preferences, a change of language, signing out and in again and the mini toolbar's way there and
// back, and the phone window opens again where it was.
#include "tests/journeys/journeyfixture.h"

#include "tests/qml/openboxdisplay.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kShownMs = 40000;
// A window has settled once it stood still for this many looks this far apart (6 s): a loaded
// client may pause a few seconds between the layouts of one step.
constexpr int kSteadyLooks = 30;
constexpr int kLookMs = 200;
constexpr int kSettleMs = 30000;
// The start window's fixed width.
constexpr int kStartWindowWidth = 463;
// Where the start window's password field is.
const QPoint kPasswordField(313, 78);
// The File menu on the main window's menu bar.
const QPoint kFileMenu(20, 10);
// A place the window manager would not choose for a new window.
const QPoint kMovedTo(237, 181);

QString Text(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class TestJourneyWindows : public JourneyFixture
{
    Q_OBJECT

private slots:
    void mainWindowKeepsItsPlaceAndSize();
    void phoneOpensAgainWhereItWas();

private:
    // `window`, once it has settled, stands at `rect`; false with `why` otherwise.
    // Where the window stands once it has stood still for a while.
    static QRect Settled(quint64 window);
    static bool Stays(quint64 window, const QRect& rect, const QString& after, QString* why);
    // The client's main window, the largest it shows once the meeting's window is up.
    static quint64 MeetingWindow(const JourneyClient& client);
    // Signs the host out by its File menu and in again at the start window it gets.
    bool SignOutAndIn(JourneyClient& host, QString* why);
    // The mini toolbar's Back, from the action bar's Mini.
    static bool MiniAndBack(JourneyClient& client, QString* why);
};

QRect TestJourneyWindows::Settled(quint64 window)
{
    // A layout run again grows the window by a pixel and back at once (the window manager shows
    // that for a moment), and the drifts came within a second of the step.
    QRect now = JourneyClient::WindowRect(window);
    int steady = 0;
    WaitUntil([&] {
        const QRect seen = JourneyClient::WindowRect(window);
        steady = seen == now ? steady + 1 : 0;
        now = seen;
        return steady >= kSteadyLooks;
    }, kSettleMs, kLookMs);
    return now;
}

bool TestJourneyWindows::Stays(quint64 window, const QRect& rect, const QString& after, QString* why)
{
    const QRect now = Settled(window);
    if (now != rect) {
        *why = QStringLiteral("after %1 the window stands at %2, not at %3").arg(after, Text(now), Text(rect));
        return false;
    }
    return true;
}

quint64 TestJourneyWindows::MeetingWindow(const JourneyClient& client)
{
    quint64 window = 0;
    WaitUntil([&] {
        window = client.LargestWindow();
        return window && JourneyClient::WindowRect(window).width() > kStartWindowWidth;
    }, kShownMs);
    return window;
}

bool TestJourneyWindows::SignOutAndIn(JourneyClient& host, QString* why)
{
    // File > Logout, below the language, the recording and the leave entries.
    if (!host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                         QStringLiteral("Down"), QStringLiteral("Return")},
                        why))
        return false;
    if (!WaitUntil([&] { return !InRoom().contains(host.Name()); }, kJoinMs)) {
        *why = QStringLiteral("the host stayed in the meeting after Logout");
        return false;
    }
    quint64 start = 0;
    const auto startShown = [&] {
        start = 0;
        for (quint64 window : host.VisibleWindows()) {
            if (JourneyClient::WindowRect(window).width() == kStartWindowWidth)
                start = window;
        }
        return start != 0;
    };
    if (!WaitUntil(startShown, kJoinMs)) {
        *why = QStringLiteral("no start window after Logout: ") + host.WindowTitles().join('|');
        return false;
    }
    // The call's end may be told in a box over it.
    for (const QString& box : {QStringLiteral("Disconnected"), QStringLiteral("PZ5")}) {
        if (host.WindowTitled(box)) {
            host.PressKeysIn(box, {QStringLiteral("Return")}, why);
            WaitUntil([&] { return !host.WindowTitled(box); }, kShownMs);
        }
    }
    QFile secret(m_welcome.passwordFile);
    if (!secret.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("no password file");
        return false;
    }
    if (!host.Click(kPasswordField, 1, why, start) || !host.Type(QString::fromUtf8(secret.readAll()).trimmed(), why)
        || !XdotoolKeys({QStringLiteral("Return")}))
        return false;
    if (!WaitUntil([&] { return MeetingWindow(host) != 0; }, kJoinMs)) {
        *why = QStringLiteral("the host's main window did not come back after signing in: ")
               + host.WindowTitles().join('|');
        return false;
    }
    // The start window goes a moment later.
    WaitUntil([&] { return !startShown(); }, kShownMs);
    return true;
}

bool TestJourneyWindows::MiniAndBack(JourneyClient& client, QString* why)
{
    const quint64 main = client.LargestWindow();
    // The bar as it stands, read alike twice in a row: one read while a busy client lays the bar
    // out anew ends the row early, and its last button is then another than Mini.
    QImage shown = client.Grab();
    QList<QRect> bar = ActionBarButtons(shown);
    const bool steady = WaitUntil([&] {
        shown = client.Grab();
        const QList<QRect> again = ActionBarButtons(shown);
        const bool same = !again.isEmpty() && again == bar;
        bar = again;
        return same;
    }, kShownMs, kLookMs);
    if (bar.isEmpty()) {
        *why = client.Name() + QStringLiteral(" shows no action bar");
        return false;
    }
    // What the click below went by, should it open something else than the mini toolbar.
    const QString read = QStringLiteral("%1 buttons read%2, the last at x %3-%4 of a %5 x %6 picture")
                             .arg(bar.size())
                             .arg(steady ? QString() : QStringLiteral(" (never twice alike)"))
                             .arg(bar.last().left())
                             .arg(bar.last().right())
                             .arg(shown.width())
                             .arg(shown.height());
    // Mini ends the bar.
    if (!client.Click(bar.last().center(), 1, why, main))
        return false;
    quint64 toolbar = 0;
    const auto toolbarShown = [&] {
        toolbar = 0;
        for (quint64 window : client.VisibleWindows()) {
            const QRect at = JourneyClient::WindowRect(window);
            if (at.height() < 60 && at.width() > 300)
                toolbar = window;
        }
        return toolbar != 0 && !client.VisibleWindows().contains(main);
    };
    if (!WaitUntil(toolbarShown, kShownMs)) {
        *why = client.Name() + QStringLiteral(" shows no mini toolbar for Mini (%1): ").arg(read)
               + client.WindowTitles().join('|');
        return false;
    }
    // Back ends the mini toolbar; the pixel column its window has beyond the bar is none.
    const QRect at = JourneyClient::WindowRect(toolbar);
    Xdotool({QStringLiteral("windowraise"), QString::number(toolbar)});
    QList<QRect> buttons;
    WaitUntil([&] {
        buttons = ActionBarButtons(QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(at));
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](const QRect& b) { return b.width() < 20; }),
                      buttons.end());
        return buttons.size() > 3;
    }, kShownMs);
    if (buttons.isEmpty() || !client.Click(buttons.last().center(), 1, why, toolbar))
        return false;
    if (!WaitUntil([&] { return client.VisibleWindows().contains(main) && !client.VisibleWindows().contains(toolbar); },
                   kShownMs)) {
        *why = QStringLiteral("Back did not bring %1's main window: ").arg(client.Name()) + client.WindowTitles().join('|');
        return false;
    }
    return true;
}

// The host opens and closes Preferences, changes the language and back, and signs out and in; the
// guest, whose window the user moved, goes to the mini toolbar and back. Each window stays where
// it stood, as large as it was.
void TestJourneyWindows::mainWindowKeepsItsPlaceAndSize()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina"), QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    const quint64 guestMain = MeetingWindow(guest);
    QVERIFY(MeetingWindow(host) && guestMain);
    QVERIFY(WaitUntil([&] { return ActionBarButtons(host.Grab()).size() > 8 && ActionBarButtons(guest.Grab()).size() > 8; },
                      kJoinMs));
    host.Screenshot(QStringLiteral("windows-start"));

    // Each step is measured against where the window stood before it; every step that moved or
    // resized it is told at the end.
    QStringList drifts;
    quint64 hostMain = 0;
    QRect hostAt;
    const auto before = [&] {
        hostMain = MeetingWindow(host);
        hostAt = JourneyClient::WindowRect(hostMain);
    };
    const auto after = [&](const QString& step) {
        if (!Stays(MeetingWindow(host), hostAt, step, &why))
            drifts << why;
    };

    // The first sign-in of a profile places the window as its start does (nothing is remembered
    // yet); each later one keeps it.
    // Each step starts from where the step before left the window standing still (every later
    // step's check waits for that): measured in the middle of this sign-in's layout, the window
    // was a pixel off what it settled at.
    QVERIFY2(SignOutAndIn(host, &why), qPrintable(why));
    Settled(MeetingWindow(host));
    for (int time = 1; time <= 2; ++time) {
        before();
        QVERIFY2(SignOutAndIn(host, &why), qPrintable(why));
        after(QStringLiteral("signing in again"));
    }
    host.Screenshot(QStringLiteral("windows-signed-in"));

    // Tools > Preferences, opened and closed, twice.
    const QString preferences = QStringLiteral("Preferences");
    for (int time = 1; time <= 2; ++time) {
        before();
        QVERIFY2(host.PressKeys({QStringLiteral("alt+t"), QStringLiteral("p")}, &why), qPrintable(why));
        QVERIFY2(WaitUntil([&] { return host.WindowTitled(preferences) != 0; }, kShownMs),
                 qPrintable(host.WindowTitles().join('|')));
        after(QStringLiteral("Preferences opened"));
        before();
        QVERIFY2(host.PressKeysIn(preferences, {QStringLiteral("Escape")}, &why), qPrintable(why));
        QVERIFY2(WaitUntil([&] { return host.WindowTitled(preferences) == 0; }, kShownMs),
                 qPrintable(host.WindowTitles().join('|')));
        after(QStringLiteral("Preferences closed"));
    }

    // File > Select Language > Polish (its third entry), and back to English (the first).
    before();
    const QImage english = MenuBarPicture(host.Grab());
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Return"), QStringLiteral("Down"),
                             QStringLiteral("Down"), QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !ShowsMenuBar(host.Grab(), english); }, kShownMs), "the language did not change");
    host.Screenshot(QStringLiteral("windows-polish"));
    after(QStringLiteral("a change of language"));
    before();
    // "Plik", the Polish File menu, by a click: the board's own menu bar in the view has a "Plik"
    // too, and Alt+P is then nobody's.
    QVERIFY2(host.ClickForPopup(kFileMenu, 1, &why, hostMain), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Return"), QStringLiteral("Return")}));
    QVERIFY2(WaitUntil([&] { return ShowsMenuBar(host.Grab(), english); }, kShownMs), "English did not come back");
    after(QStringLiteral("the change back to English"));

    // The guest's user moves its window, then goes to the mini toolbar and back, twice.
    Xdotool({QStringLiteral("windowmove"), QString::number(guestMain), QString::number(kMovedTo.x()),
             QString::number(kMovedTo.y())});
    QRect guestAt;
    QVERIFY(WaitUntil([&] { return (guestAt = JourneyClient::WindowRect(guestMain)).topLeft() == kMovedTo; }, kShownMs));
    for (int time = 1; time <= 2; ++time) {
        QVERIFY2(MiniAndBack(guest, &why), qPrintable(why));
        if (!Stays(guestMain, guestAt, QStringLiteral("the guest's mini toolbar and Back"), &why))
            drifts << why;
        guestAt = JourneyClient::WindowRect(guestMain);
    }
    guest.ScreenshotAsShown(QStringLiteral("windows-guest-back"));
    QVERIFY2(drifts.isEmpty(), qPrintable(drifts.join(QLatin1Char('\n'))));
}

// The phone window opens from the action bar's Phone beside or over the main window; closed and
// opened again it stands where it was, also after the user moved it.
void TestJourneyWindows::phoneOpensAgainWhereItWas()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    const quint64 main = MeetingWindow(host);
    QVERIFY(main);
    QList<QRect> bar;
    QVERIFY(WaitUntil([&] { return (bar = ActionBarButtons(host.Grab())).size() > 8; }, kJoinMs));
    // Nobody presents: the bar ends with Lock, Invite, Phone and Mini.
    const QPoint phoneButton = bar.at(bar.size() - 2).center();
    const QString title = QStringLiteral("PzPhone");
    const auto toggle = [&](bool shown) {
        return host.Click(phoneButton, 1, &why, main)
               && WaitUntil([&] { return (host.WindowTitled(title) != 0) == shown; }, kShownMs);
    };
    QVERIFY2(toggle(true), qPrintable(why + host.WindowTitles().join('|')));
    const quint64 phone = host.WindowTitled(title);
    const QRect placed = JourneyClient::WindowRect(phone);
    host.ScreenshotAsShown(QStringLiteral("windows-phone"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(screen.contains(placed) && placed.intersects(JourneyClient::WindowRect(main).adjusted(-placed.width(), 0, placed.width(), 0)),
             qPrintable(QStringLiteral("the phone opened at ") + Text(placed)));

    QVERIFY2(toggle(false), qPrintable(why));
    QVERIFY2(toggle(true), qPrintable(why + host.WindowTitles().join('|')));
    QVERIFY2(Stays(host.WindowTitled(title), placed, QStringLiteral("opening the phone again"), &why), qPrintable(why));

    Xdotool({QStringLiteral("windowmove"), QString::number(host.WindowTitled(title)), QString::number(kMovedTo.x()),
             QString::number(kMovedTo.y())});
    QRect moved;
    QVERIFY(WaitUntil([&] { return (moved = JourneyClient::WindowRect(host.WindowTitled(title))).topLeft() == kMovedTo; },
                      kShownMs));
    QVERIFY2(toggle(false), qPrintable(why));
    QVERIFY2(toggle(true), qPrintable(why + host.WindowTitles().join('|')));
    QVERIFY2(Stays(host.WindowTitled(title), moved, QStringLiteral("opening the moved phone again"), &why), qPrintable(why));
    host.ScreenshotAsShown(QStringLiteral("windows-phone-again"));
}

int main(int argc, char** argv)
{
    OpenboxDisplay display("1280x1024x24");
    if (!display.IsRunning())
        return 1;
    QApplication app(argc, argv);
    TestJourneyWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journeywindows.moc"
