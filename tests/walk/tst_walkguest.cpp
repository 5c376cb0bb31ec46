// The guest's walk: in the host's meeting. Every entry of the main window's menus, every button of
// the action bar and of the mini toolbar and the participant menu on the host; then what changes
// while the guest watches the host's share (the bars' share entries and the viewer's own controls),
// and the share chooser and the bars while the host has made the guest presenter; then the host's
// menus after it supported the guest.
// The entries that take the guest's window away or the guest out of the meeting come last, and
// the last is File > Exit, which ends the guest.
#include "tests/walk/sharewalk.h"
#include "tests/walk/walkfixture.h"
#include "tests/walk/xwindows.h"

#include <QtTest>

#include <algorithm>
#include <csignal>

namespace {

// A guest leaves without a question: these end the meeting for it and are walked last.
const QString kExit = QStringLiteral("File > Exit");
const QString kLogout = QStringLiteral("File > Logout");
const QString kLeaveMeeting = QStringLiteral("File > Leave Meeting");
const QString kLeave = QStringLiteral("Action bar > Leave");
// Shows the start window's Login page over the meeting: walked last.
const QString kLogin = QStringLiteral("File > Login...");
// A guest is signed in to no account: going online signs in from the start window, over the
// meeting, as Login... does. Walked last.
const QString kGoOnline = QStringLiteral("File > Go Online");
// The guest's main window goes while it shows: walked last.
const QString kPreferences = QStringLiteral("Tools > Preferences");
// Starts the share: the share chooser and its region frame take the screen.
const QString kPresent = QStringLiteral("Action bar > Present");
const QString kMiniPrefix = QStringLiteral("Mini toolbar > ");
const QString kBack = QStringLiteral("Back");
const QString kStop = QStringLiteral("Stop");
const QString kResume = QStringLiteral("Resume");
// Ends the guest's share as the mini toolbar's Stop does, which is walked instead.
const QString kStopPresenting = QStringLiteral("Mini toolbar > Presenter > Stop Presenting");

} // namespace

class TestWalkGuest : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();

private:
    void WalkState(Walker& walker, const QString& state);
    // The bars' buttons that change with a share (ChangesWithShare) and those that show only with one.
    void WalkShareBars(Walker& walker);
    // The bar entries walked in the meeting already whose buttons do not change with a share.
    QStringList Unchanged() const;
    // The mini toolbar's buttons that change with a share while the guest presents, then Resume
    // (its Pause turned into it) and Stop, which ends the share, and Back to the main window.
    void WalkPresentingBars(Walker& walker);
    // The host, as its user, through its own tree: its window raised, the participant row `name`
    // right-clicked and its entry `entry` picked; a failure is the walk's.
    void HostUses(const QString& name, const QString& entry, const QString& state);
    // The host supports the guest, who allows it and stops it by its own window; then the host's
    // menus are clicked open where their titles show, as its user finds them after a support.
    void WalkAfterSupport(Walker& walker);

    Walker* m_hostSide = nullptr;
    JourneyClient* m_host = nullptr;
    quint64 m_hostMain = 0;
    // What the bars showed in the meeting before any share, walked already.
    QStringList m_walkedIn;
};

void TestWalkGuest::WalkState(Walker& walker, const QString& state)
{
    walker.Begin(state);
    WalkMenus(walker, MainMenuBar(walker), QString(), {kExit, kLogout, kLeaveMeeting, kLogin, kGoOnline, kPreferences});
    WalkBars(walker, {kLeave, kPresent});
    WalkOpener(walker, ParticipantRow(walker, QStringLiteral("Host")));
}

void TestWalkGuest::HostUses(const QString& name, const QString& entry, const QString& state)
{
    // A host that shares stands in its mini toolbar: its Back brings the main window back.
    for (const Walker::Entry& button : m_hostSide->ViewButtons(QStringLiteral("Back"))) {
        if (button.path == QLatin1String("Back") && !XWindows::VisibleOf(m_host->ClientPid()).contains(m_hostMain))
            m_hostSide->Tree().DoAction(button.node);
    }
    QVERIFY2(RaiseWindow(*m_host, m_hostMain), "the host's window did not come back");
    m_hostSide->Begin(state);
    QVERIFY2(QTest::qWaitFor([&] { return !ParticipantRow(*m_hostSide, name).node.service.isEmpty(); }, kJoinMs),
             qPrintable(QStringLiteral("the host's list shows no row ") + name));
    // A row of the host's own table: what the entry showed the host. What it opens is the share's.
    const QString path = QStringLiteral("Participant menu on %1 > %2").arg(name, entry);
    const WalkRow row = m_hostSide->Try(
        path, [&] { return m_hostSide->UsePopupEntry(ParticipantRow(*m_hostSide, name), entry); },
        ListedAs(path, m_hostSide->Role()), true);
    QVERIFY2(row.outcome != QLatin1String("nothing"), qPrintable(path + QStringLiteral(": ") + row.fault));
}

QStringList TestWalkGuest::Unchanged() const
{
    // Every bar button but those that change with a share and those not walked before is left
    // out: the entries of their menus go with them; the rest are as walked in the meeting already.
    QStringList skip;
    for (const QString& entry : m_walkedIn) {
        const QString button = entry.section(QStringLiteral(" > "), 1, 1);
        if (!ChangesWithShare(button))
            skip << entry.section(QStringLiteral(" > "), 0, 1);
    }
    // A button left out is left out under each label it reads: the hand raised or lowered, the
    // count of raised hands.
    for (const QString& entry : QStringList(skip)) {
        const QString bar = entry.section(QStringLiteral(" > "), 0, 0) + QStringLiteral(" > ");
        const QString button = entry.section(QStringLiteral(" > "), 1, 1);
        if (button == QLatin1String("Raise Hand") || button == QLatin1String("Lower Hand"))
            skip << bar + QStringLiteral("Raise Hand") << bar + QStringLiteral("Lower Hand");
        if (button.startsWith(QLatin1String("Hands"))) {
            skip << bar + QStringLiteral("Hands");
            for (int count = 0; count <= 2; ++count)
                skip << bar + QStringLiteral("Hands (%1)").arg(count);
        }
    }
    skip.removeDuplicates();
    return skip;
}

void TestWalkGuest::WalkShareBars(Walker& walker)
{
    WalkBars(walker, Unchanged() + QStringList{kLeave});
}

void TestWalkGuest::WalkPresentingBars(Walker& walker)
{
    const quint64 main = walker.MainWindow();
    quint64 toolbar = 0;
    QVERIFY2(QTest::qWaitFor([&] { return (toolbar = WindowOfNode(walker, walker.ViewHolding(kBack))) != 0; }, kJoinMs),
             "the guest's mini toolbar did not show while it presents");
    // The outline of what is shared stays with the share.
    QList<quint64> beside = walker.Windows();
    beside.removeAll(toolbar);
    walker.SetCompanions(beside);
    walker.SetMainWindow(toolbar);
    walker.WaitStill(toolbar);
    walker.Begin(QStringLiteral("presenting"), false);
    const QStringList skip = Unchanged() + QStringList{kMiniPrefix + kBack, kMiniPrefix + kStop, kStopPresenting};
    WalkButtons(walker, walker.ViewButtons(kBack), kMiniPrefix, skip);
    // Stop ends the share; Back then takes the guest to its main window.
    const auto press = [&](const QString& name) {
        for (Walker::Entry button : walker.ViewButtons(kBack)) {
            if (button.path != name)
                continue;
            button.path = kMiniPrefix + name;
            walker.TryClick(button, ListedAs(button.path, walker.Role()));
            return true;
        }
        return false;
    };
    // Pause, walked above, turned into Resume, which takes the share up again before it ends.
    QVERIFY2(press(kResume), "the guest's mini toolbar shows no Resume after its Pause");
    QVERIFY2(press(kStop), "the guest's mini toolbar shows no Stop while it presents");
    walker.Record({kStopPresenting, {}, {}, QStringLiteral("not walked"), {}, {},
                   QStringLiteral("ends the share as Mini toolbar > Stop does, walked instead")});
    walker.SetCompanions({});
    walker.SetMainWindow(main);
    if (!walker.Windows().contains(main))
        press(kBack);
    QVERIFY2(walker.WaitMainWindow(kJoinMs), "the guest's main window did not come back from the mini toolbar");
}

void TestWalkGuest::WalkAfterSupport(Walker& walker)
{
    QVERIFY2(RaiseWindow(*m_host, m_hostMain), "the host's window did not come back");
    QVERIFY2(m_hostSide->UsePopupEntry(ParticipantRow(*m_hostSide, QStringLiteral("Gina")),
                                       QStringLiteral("Provide Remote Support")),
             "the host's participant menu offers no Provide Remote Support on the guest");
    QVERIFY2(QTest::qWaitFor([&] { return walker.PressButton(QStringLiteral("Yes")); }, kJoinMs),
             "the guest was not asked to allow the support");
    QVERIFY2(QTest::qWaitFor([&] { return walker.PressButton(QStringLiteral("Stop Remote Support")); }, kJoinMs),
             "the guest shows no Stop Remote Support");
    QVERIFY2(walker.WaitMainWindow(kJoinMs), "the guest's main window did not come back after the support");
    // The host's viewer and its notice of the support go with it.
    (void)QTest::qWaitFor([&] { return m_hostSide->CloseExtraWindows().isEmpty(); }, kJoinMs);
    QVERIFY2(RaiseWindow(*m_host, m_hostMain), "the host's window did not come back after the support");
    m_hostSide->Begin(QStringLiteral("after support"));
    const Atspi::Node bar = MainMenuBar(*m_hostSide);
    QVERIFY2(!bar.service.isEmpty(), "the host's window has no menu bar after the support");
    for (const Atspi::Node& title : m_hostSide->Tree().Children(bar)) {
        if (!m_hostSide->Tree().Visible(title))
            continue;
        const Walker::Entry menu{QStringLiteral("Menu bar > ") + m_hostSide->Tree().Name(title), title, true};
        const WalkRow row = m_hostSide->TryClick(menu);
        if (row.outcome != QLatin1String("window"))
            m_hostSide->FaultLast(QStringLiteral("the menu did not open where its title shows"));
    }
}

void TestWalkGuest::walk()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    // The host's side of the shares, used through its own tree as its user would.
    Walker hostSide(host, QStringLiteral("host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    Walker walker(guest, QStringLiteral("guest"));
    StartHostThenGuest(host, guest, walker);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(QTest::qWaitFor([&] { return !ParticipantRow(walker, QStringLiteral("Host")).node.service.isEmpty(); },
                             kJoinMs),
             "the host's row did not show");
    QVERIFY2(hostSide.Attach(&why), qPrintable(why));
    m_host = &host;
    m_hostSide = &hostSide;
    m_hostMain = hostSide.MainWindow();
    walker.AddBystander(host);
    WalkState(walker, QStringLiteral("in"));
    for (const WalkRow& row : walker.Rows())
        m_walkedIn << row.entry;

    // The host presents the board first, then shares its screen, as a host goes on from the board.
    QVERIFY2(RaiseWindow(host, m_hostMain), "the host's window did not come back");
    Walker::Entry board;
    for (const Walker::Entry& button : hostSide.ViewButtons(QStringLiteral("Whiteboard"))) {
        if (button.path == QLatin1String("Whiteboard"))
            board = button;
    }
    QVERIFY2(hostSide.UsePopupEntry(board, QStringLiteral("Change Presenter > Host")),
             "the host could not present the board");
    quint64 viewer = 0;

    // The host shares its screen: made presenter by its own row's menu, it starts sharing from its
    // share settings; the guest's viewer stays beside its main window while it walks.
    const QList<quint64> beforeShare = walker.Windows();
    HostUses(QStringLiteral("Host"), QStringLiteral("Make Presenter"), QStringLiteral("sharing"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(StartSharingFromChooser(hostSide, host, &why), qPrintable(why));
    // The viewer opens beside the main window; it is put where it covers nothing of it.
    QVERIFY2(QTest::qWaitFor([&] { return (viewer = walker.NewWindow(beforeShare)) != 0; }, kJoinMs),
             "the guest's viewer did not open");
    PlaceBeside(viewer, walker.MainWindow());
    walker.SetCompanions({viewer});
    walker.Begin(QStringLiteral("watching"));
    WalkShareBars(walker);
    WalkViewer(walker, viewer, [&](const QString& entry) { return ListedAs(entry, walker.Role()); });
    walker.SetCompanions({});
    if (QTest::currentTestFailed())
        return;

    // The host makes the guest presenter: the guest's share chooser opens over its region frame,
    // with the mini toolbar standing in for the main window; the chooser is walked, its Start
    // Sharing starts the guest's share, which the host's viewer shows, and the bars are walked
    // while the guest presents.
    HostUses(QStringLiteral("Gina"), QStringLiteral("Make Presenter"), QStringLiteral("sharing"));
    if (QTest::currentTestFailed())
        return;
    const quint64 chooser = WaitWindowTitled(guest, QStringLiteral("Share Screen Settings"), kJoinMs);
    QVERIFY2(chooser, qPrintable(QStringLiteral("the guest's share chooser did not show: ")
                                 + guest.WindowTitles().join('|')));
    const QList<quint64> hostBefore = XWindows::VisibleOf(host.ClientPid());
    WalkShareChooser(walker, chooser, [&](const QString& entry) { return ListedAs(entry, walker.Role()); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QList<quint64> now = XWindows::VisibleOf(host.ClientPid());
                     return std::any_of(now.cbegin(), now.cend(), [&](quint64 w) { return !hostBefore.contains(w); });
                 },
                 kJoinMs),
             "the host's viewer of the guest's share did not open");
    WalkPresentingBars(walker);
    if (QTest::currentTestFailed())
        return;
    WalkAfterSupport(walker);
    if (QTest::currentTestFailed())
        return;

    // What takes the guest's main window away, then out of the meeting, then ends it: menu entries
    // are pressed as a screen reader presses them, which needs no window shown. The start window
    // that Go Online, Login... and Leave Meeting show is the one the guest needs then: closed, which
    // asks nothing, while the meeting goes on; kept once out of the meeting, for Exit.
    WalkLast(walker, {kPresent}, {kPreferences, kGoOnline, kLogin, kLeaveMeeting, kExit},
             {{kGoOnline, StayInMeeting()}, {kLogin, StayInMeeting()}, {kLeaveMeeting, AtStart()}});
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
    Finish(QStringLiteral("guest"), {&walker, &hostSide});
}

WALK_MAIN(TestWalkGuest)
#include "tst_walkguest.moc"
