// The guest's walk: in the host's meeting. Every entry of the main window's menus, every button of
// the action bar and of the mini toolbar and the participant menu on the host; the entries that
// take the guest's window away or the guest out of the meeting come last, and the last is
// File > Exit, which ends the guest.
#include "tests/walk/walkfixture.h"

#include <QtTest>

#include <csignal>

namespace {

// A guest leaves without a question: these end the meeting for it and are walked last.
const QString kExit = QStringLiteral("File > Exit");
const QString kLogout = QStringLiteral("File > Logout");
const QString kLeaveMeeting = QStringLiteral("File > Leave Meeting");
const QString kLeave = QStringLiteral("Action bar > Leave");
// Shows the start window's Login page over the meeting: walked last.
const QString kLogin = QStringLiteral("File > Login...");
// The guest's main window goes while it shows: walked last.
const QString kPreferences = QStringLiteral("Tools > Preferences");
// Starts the share: the share chooser and its region frame take the screen.
const QString kPresent = QStringLiteral("Action bar > Present");

} // namespace

class TestWalkGuest : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();

private:
    void WalkState(Walker& walker, const QString& state);

};

void TestWalkGuest::WalkState(Walker& walker, const QString& state)
{
    walker.Begin(state);
    WalkMenus(walker, MainMenuBar(walker), QString(), {kExit, kLogout, kLeaveMeeting, kLogin, kPreferences});
    WalkBars(walker, {kLeave, kPresent});
    WalkOpener(walker, ParticipantRow(walker, QStringLiteral("Host")));
}

void TestWalkGuest::walk()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    Walker walker(guest, QStringLiteral("guest"));
    StartWalked(guest, JourneyClient::Role::Guest, {Link()}, walker);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    // The room seats the guest before its window hears the call is up and puts the start window away.
    QVERIFY2(QTest::qWaitFor([&] { return walker.Windows().size() == 1; }, kJoinMs), "the guest's start window stayed");
    QVERIFY2(QTest::qWaitFor([&] { return !ParticipantRow(walker, QStringLiteral("Host")).node.service.isEmpty(); },
                             kJoinMs),
             "the host's row did not show");
    walker.AddBystander(host);
    WalkState(walker, QStringLiteral("in"));

    // What takes the guest's main window away, then out of the meeting, then ends it: menu entries
    // are pressed as a screen reader presses them, which needs no window shown. The start window
    // that Login... and Leave Meeting show is the one the guest needs then: closed, with its
    // question declined, while the meeting goes on; kept once out of the meeting, for Exit.
    WalkLast(walker, {kPresent}, {kPreferences, kLogin, kLeaveMeeting, kExit},
             {{kLogin, StayInMeeting()}, {kLeaveMeeting, AtStart()}});
    // Exit asks whether to exit or hide the application (and, in a call, whether to disconnect
    // and close): the user's answers are Exit Application and Yes, and the guest ends.
    const qint64 pid = guest.ClientPid();
    const auto ended = [pid] { return ::kill(pid_t(pid), 0) != 0; };
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     QString why;
                     if (!ended() && !walker.PressButton(QStringLiteral("Exit Application")))
                         guest.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("y")}, &why);
                     return QTest::qWaitFor(ended, 1000);
                 },
                 kQuitMs),
             qPrintable(QStringLiteral("the guest did not end after Exit: ") + guest.WindowTitles().join('|')
                        + QLatin1Char('\n') + guest.LogText().right(3000)));
    walker.Record({kLeave, {}, {}, QStringLiteral("not walked"), {}, {},
                   QStringLiteral("leaves as File > Leave Meeting does, walked instead")});
    Finish(QStringLiteral("guest"), {&walker});
}

WALK_MAIN(TestWalkGuest)
#include "tst_walkguest.moc"
