// Journeys of leaving and coming back: closing the window to quit, closing the start window, signing
// out and in again, a meeting locked and unlocked while a guest waits to come in, and a guest's
// meeting window that stays through its Preferences.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/windowclose.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kClosePrompt = QStringLiteral("PZ5 is still running...");
// The product's own boxes (questions, notices) carry its name alone.
const QString kBox = QStringLiteral("PZ5");
// The start window's fixed width.
constexpr int kStartWindowWidth = 463;
constexpr int kBoxPresses = 3;
constexpr int kBoxAnswerMs = 15000;
// A link that arrives while a call is up is dialled a few seconds later: what it brings comes
// within this.
constexpr int kLinkSettleMs = 8000;

} // namespace

class TestJourneyLeaving : public JourneyFixture
{
    Q_OBJECT

private slots:
    void exitFromTheClosePrompt();
    void closingTheStartWindowQuits();
    void signOutAndInAgain();
    void lockKeepsAGuestOutUntilUnlocked();
    void guestKeepsItsMeetingThroughPreferences();
    void linkToTheMeetingOneIsIn();

private:
    void StartHostAndGuest(JourneyClient& host, JourneyClient& guest);
    // The process of the client is gone (or only waits to be reaped).
    static bool Ended(const JourneyClient& client);
    // Most of the face of the action bar's button `index` (counted from the end when negative) is
    // lit, as a button that is on shows; false without such a button.
    static bool Lit(const JourneyClient& client, int index);
    bool WaitForBox(const JourneyClient& client, const QString& title) const;
    // Presses `key` in the box titled `title` until the box is gone, a few times at most: on a busy
    // machine a window shown again behind a modal box can take the focus back before the key
    // comes, and the key is then lost.
    bool AnswerBox(const JourneyClient& client, const QString& title, const QString& key, QString* why) const;
    // The client's visible windows hold `meeting` and no start window.
    static bool ShowsMeetingNotStart(const JourneyClient& client, quint64 meeting);
};

void TestJourneyLeaving::StartHostAndGuest(JourneyClient& host, JourneyClient& guest)
{
    QString why;
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    if (!WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs)) {
        const JourneyClient& missing = InRoom().contains(QStringLiteral("Host")) ? guest : host;
        QFAIL(qPrintable(InRoom().join(',') + QStringLiteral("\nwindows: ") + missing.WindowTitles().join('|')
                         + QLatin1Char('\n') + missing.LogText().right(6000)));
    }
    QVERIFY2(WaitUntil([&] { return Lit(host, 0) && Lit(guest, 0); }, kJoinMs),
             "a client that joined does not show the lit Leave button");
}

bool TestJourneyLeaving::Ended(const JourneyClient& client)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(client.ClientPid()));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // "pid (name) state ...": a zombie has ended.
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

bool TestJourneyLeaving::Lit(const JourneyClient& client, int index)
{
    const QImage shown = client.Grab().convertToFormat(QImage::Format_RGB32);
    const QList<QRect> bar = ActionBarButtons(shown);
    const int at = index < 0 ? bar.size() + index : index;
    if (at < 0 || at >= bar.size())
        return false;
    return ButtonLit(shown, bar.at(at));
}

bool TestJourneyLeaving::WaitForBox(const JourneyClient& client, const QString& title) const
{
    return WaitUntil([&] { return client.WindowTitles().contains(title); }, kJoinMs);
}

bool TestJourneyLeaving::AnswerBox(const JourneyClient& client, const QString& title, const QString& key,
                                   QString* why) const
{
    for (int press = 0; press < kBoxPresses; ++press) {
        if (!client.PressKeysIn(title, {key}, why))
            return false;
        if (WaitUntil([&] { return !client.WindowTitles().contains(title); }, kBoxAnswerMs))
            return true;
    }
    *why = client.Name() + QStringLiteral("'s box ") + title + QStringLiteral(" stayed after ") + key;
    return false;
}

bool TestJourneyLeaving::ShowsMeetingNotStart(const JourneyClient& client, quint64 meeting)
{
    const QList<quint64> shown = client.VisibleWindows();
    for (quint64 window : shown) {
        if (JourneyClient::WindowRect(window).width() == kStartWindowWidth)
            return false;
    }
    return shown.contains(meeting);
}

// The host closes its meeting window and picks "Exit Application": it is asked whether to leave
// the call, and on Yes the client ends; the guest stays in the meeting and sees the host go.
void TestJourneyLeaving::exitFromTheClosePrompt()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    StartHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(AskWindowToClose(host.LargestWindow()));
    if (!WaitForBox(host, kClosePrompt))
        QFAIL(qPrintable(host.WindowTitles().join('|') + QLatin1Char('\n') + host.LogText().right(4000)));
    host.ScreenshotAsShown(QStringLiteral("exit-prompt"));
    // "Exit Application" is the prompt's default button.
    QVERIFY2(AnswerBox(host, kClosePrompt, QStringLiteral("Return"), &why), qPrintable(why));
    QVERIFY2(WaitForBox(host, kBox), qPrintable(host.WindowTitles().join('|')));
    host.ScreenshotAsShown(QStringLiteral("exit-asked"));
    QVERIFY2(AnswerBox(host, kBox, QStringLiteral("y"), &why), qPrintable(why));

    QVERIFY2(WaitUntil([&] { return Ended(host); }, kJoinMs),
             qPrintable(QStringLiteral("the host still runs, showing ") + host.WindowTitles().join('|')));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    // The guest's participant list loses the host; its meeting goes on.
    QVERIFY(WaitUntil([&] { return Lit(guest, 0); }, kJoinMs));
    guest.Screenshot(QStringLiteral("exit-host-gone"));
}

// A guest at its start window closes it without joining or signing in: the close prompt asks, and
// "Hide Application" without a status area to come back from ends the client as Exit does.
void TestJourneyLeaving::closingTheStartWindowQuits()
{
    QString why;
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {}, &why), qPrintable(why));
    // The start window stands over the main window, which waits behind it for a meeting.
    quint64 start = 0;
    const auto startShown = [&] {
        for (quint64 window : guest.VisibleWindows()) {
            if (JourneyClient::WindowRect(window).width() == kStartWindowWidth)
                start = window;
        }
        return start != 0;
    };
    QVERIFY2(WaitUntil(startShown, kJoinMs), qPrintable(guest.WindowTitles().join('|')));
    guest.ScreenshotAsShown(QStringLiteral("start-window"));

    QVERIFY(AskWindowToClose(start));
    if (!WaitForBox(guest, kClosePrompt))
        QFAIL(qPrintable(guest.WindowTitles().join('|') + QLatin1Char('\n') + guest.LogText().right(4000)));
    guest.ScreenshotAsShown(QStringLiteral("start-window-prompt"));
    // "Hide Application" by its mnemonic, not the default "Exit Application".
    QVERIFY2(AnswerBox(guest, kClosePrompt, QStringLiteral("alt+h"), &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Ended(guest); }, kJoinMs),
             qPrintable(QStringLiteral("the guest still runs, showing ") + guest.WindowTitles().join('|')));
}

// The host signs out by its File menu and, at the start window it gets, signs in again with its
// password: back in its meeting by the link, the service seats it as the host once more.
void TestJourneyLeaving::signOutAndInAgain()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    const QRect meetingWindow = JourneyClient::WindowRect(host.LargestWindow());
    QVERIFY(WaitUntil([&] { return Lit(host, 0); }, kJoinMs));
    const QImage menuBar = MenuBarPicture(host.Grab());

    // File > Logout, below the language, the recording and the leave entries.
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                             QStringLiteral("Down"), QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QVERIFY2(WaitInRoom({}, kJoinMs), qPrintable(InRoom().join(',')));
    // WaitUntil, not QTRY: every look at the windows runs xdotool, which QTRY's count of tries ignores.
    // The meeting window may still be the one shown while the start window is on its way.
    QVERIFY2(WaitUntil(
                 [&] {
                     return host.VisibleWindows().size() == 1
                         && JourneyClient::WindowRect(host.LargestWindow()).width() < meetingWindow.width();
                 },
                 kJoinMs),
             qPrintable(host.WindowTitles().join('|')));
    host.Screenshot(QStringLiteral("signed-out"));

    // The login page keeps the user name, with the focus in it; the password goes below.
    QFile secret(m_welcome.passwordFile);
    QVERIFY(secret.open(QIODevice::ReadOnly));
    const QString password = QString::fromUtf8(secret.readAll()).trimmed();
    QVERIFY2(host.PressKeys({QStringLiteral("Tab")}, &why), qPrintable(why));
    QVERIFY2(host.Type(password, &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    const bool signedIn = WaitUntil(
        [&] {
            return host.VisibleWindows().size() == 1
                   && JourneyClient::WindowRect(host.LargestWindow()).width() >= meetingWindow.width();
        },
        kJoinMs);
    host.Screenshot(QStringLiteral("signed-in-again"));
    if (!signedIn)
        QFAIL(qPrintable(host.WindowTitles().join('|') + QLatin1Char('\n') + host.LogText().right(6000)));

    // Its menu bar is there again, where it was in the meeting, and its menus open from it.
    QVERIFY2(WaitUntil([&] { return ShowsMenuBar(host.Grab(), menuBar); }, kBoxAnswerMs),
             "the main window shows no menu bar after signing in again");
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f")}, &why), qPrintable(why));
    host.ScreenshotAsShown(QStringLiteral("signed-in-again-menu"));
    QVERIFY(XdotoolKeys({QStringLiteral("Escape")}));

    QVERIFY2(host.HandOver({Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY(Member(QStringLiteral("Host")).host);
    // In the meeting again, too.
    QVERIFY2(WaitUntil([&] { return Lit(host, 0) && ShowsMenuBar(host.Grab(), menuBar); }, kJoinMs),
             "the main window shows no menu bar in the meeting after signing in again");
    host.Screenshot(QStringLiteral("signed-in-again-meeting"));
}

// The host locks the meeting from its action bar: the button shows the lock, a guest who comes
// then is turned away; unlocked with the same button, that guest comes in from its start window
// with the code it kept.
void TestJourneyLeaving::lockKeepsAGuestOutUntilUnlocked()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    StartHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    // Nobody presents: the bar ends with Lock, Invite, Phone and Mini.
    constexpr int kLock = -4;
    QVERIFY(!Lit(host, kLock));
    const QList<QRect> bar = ActionBarButtons(host.Grab());
    QVERIFY(bar.size() >= 3);
    const QPoint lock = bar.at(bar.size() + kLock).center();
    QVERIFY2(host.Click(lock, 1, &why), qPrintable(why));
    QVERIFY2(WaitForBox(host, kBox), qPrintable(host.WindowTitles().join('|')));
    host.ScreenshotAsShown(QStringLiteral("lock-asked"));
    QVERIFY2(host.PressKeysIn(kBox, {QStringLiteral("y")}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Locked() && Lit(host, kLock); }, kJoinMs),
             "the meeting does not show as locked");
    host.Screenshot(QStringLiteral("locked"));

    // A guest who comes now by a link is told the meeting is locked; its start window keeps the
    // code it tried, to join with later.
    JourneyClient& late = AddClient(QStringLiteral("Gus"));
    QVERIFY2(late.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitForBox(late, kBox), qPrintable(late.WindowTitles().join('|')));
    late.ScreenshotAsShown(QStringLiteral("locked-out"));
    QCOMPARE(InRoom(), (QStringList{QStringLiteral("Gina"), QStringLiteral("Host")}));
    QVERIFY2(AnswerBox(late, kBox, QStringLiteral("Escape"), &why), qPrintable(why));
    QCOMPARE(StartWindowCode(late), m_welcome.accessCode);
    late.ScreenshotAsShown(QStringLiteral("locked-out-start-window"));

    // Pressed again, the button unlocks without a question.
    QVERIFY2(host.Click(lock, 1, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && !Room()->Locked() && !Lit(host, kLock); }, kJoinMs),
             "the meeting does not show as unlocked");
    QVERIFY(!host.WindowTitles().contains(kBox));
    // Return in the start window's field joins with the code it kept.
    QVERIFY2(late.PressKeys({QStringLiteral("Return")}, &why), qPrintable(why));
    JOURNEY_VERIFY2(WaitInRoom({QStringLiteral("Gina"), QStringLiteral("Gus"), QStringLiteral("Host")}, kJoinMs),
                    qPrintable(InRoom().join(',') + QLatin1Char('\n') + late.LogText().right(4000)));
    host.Screenshot(QStringLiteral("unlocked"));
}

// A guest, who has no account, opens Tools > Preferences in its meeting and cancels it: its meeting
// window stays up all along, painted, and the start window never takes its place.
void TestJourneyLeaving::guestKeepsItsMeetingThroughPreferences()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    StartHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const quint64 meeting = guest.LargestWindow();
    const QString kPreferences = QStringLiteral("Preferences");

    QVERIFY2(guest.PressKeys({QStringLiteral("alt+t"), QStringLiteral("p")}, &why), qPrintable(why));
    QVERIFY2(WaitForBox(guest, kPreferences), qPrintable(guest.WindowTitles().join('|')));
    guest.ScreenshotAsShown(QStringLiteral("guest-preferences"));
    QVERIFY2(ShowsMeetingNotStart(guest, meeting), qPrintable(guest.WindowTitles().join('|')));

    QVERIFY2(guest.PressKeysIn(kPreferences, {QStringLiteral("Escape")}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !guest.WindowTitles().contains(kPreferences); }, kJoinMs),
             qPrintable(guest.WindowTitles().join('|')));
    guest.ScreenshotAsShown(QStringLiteral("guest-preferences-closed"));
    QVERIFY2(ShowsMeetingNotStart(guest, meeting), qPrintable(guest.WindowTitles().join('|')));
    QCOMPARE(guest.LargestWindow(), meeting);
    // Painted as the meeting it is: the Leave button is lit.
    QVERIFY(WaitUntil([&] { return Lit(guest, 0); }, kJoinMs));
    QCOMPARE(InRoom(), (QStringList{QStringLiteral("Gina"), QStringLiteral("Host")}));
}

// A link to the meeting a client is in already, handed over as a desktop's link handler does, for
// the host and for a guest: the meeting's window stays, and nothing new opens (no empty start
// window, no box). The guest's start window, opened in the meeting by File > Go Online, closes
// without offering to end the client, and the meeting goes on.
void TestJourneyLeaving::linkToTheMeetingOneIsIn()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    StartHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const QStringList both{QStringLiteral("Gina"), QStringLiteral("Host")};
    for (JourneyClient* client : {&host, &guest}) {
        const quint64 meeting = client->LargestWindow();
        const QList<quint64> before = client->VisibleWindows();
        QVERIFY2(client->HandOver({Link()}, &why), qPrintable(why));
        (void)WaitUntil([&] { return NewWindow(*client, before) != 0; }, kLinkSettleMs);
        client->ScreenshotAsShown(QStringLiteral("link-to-own-meeting-") + client->Name().toLower());
        QVERIFY2(NewWindow(*client, before) == 0 && ShowsMeetingNotStart(*client, meeting),
                 qPrintable(client->Name() + QStringLiteral(" shows ") + client->WindowTitles().join('|')));
        QVERIFY2(Lit(*client, 0), qPrintable(client->Name() + QStringLiteral("'s meeting window left the meeting")));
    }
    QCOMPARE(InRoom(), both);

    const quint64 start = GoOnline(guest, &why);
    QVERIFY2(start != 0, qPrintable(why));
    QVERIFY(AskWindowToClose(start));
    (void)WaitUntil([&] { return guest.WindowTitles().contains(kClosePrompt); }, kLinkSettleMs);
    guest.ScreenshotAsShown(QStringLiteral("start-window-closed-in-meeting"));
    QVERIFY2(!guest.WindowTitles().contains(kClosePrompt) && !guest.VisibleWindows().contains(start),
             qPrintable(guest.WindowTitles().join('|')));
    QVERIFY(!Ended(guest));
    QVERIFY2(Lit(guest, 0), "the guest's meeting window left the meeting");
    QCOMPARE(InRoom(), both);
}

QTEST_MAIN(TestJourneyLeaving)
#include "tst_journeyleaving.moc"
