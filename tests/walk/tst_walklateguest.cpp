// The walk of a guest that comes into the meeting while the host already shares its screen: its
// viewer opens by itself, titled as the meeting; then what the guest has of the share, as
// tst_walkguest walks it while watching: the presenter's row in its list, the bars' entries that
// change with a share and the viewer's own controls. The rest of the main window is as a guest
// that was in before has it, and is walked there.
#include "tests/walk/sharewalk.h"
#include "tests/walk/walkfixture.h"
#include "tests/walk/xwindows.h"

#include <QtTest>

#include <algorithm>

namespace {

const QString kHost = QStringLiteral("Host");
const QString kLeave = QStringLiteral("Action bar > Leave");

} // namespace

class TestWalkLateGuest : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();
};

void TestWalkLateGuest::walk()
{
    QString why;
    JourneyClient& host = AddClient(kHost);
    // The host's side of the share, used through its own tree as its user would.
    Walker hostSide(host, QStringLiteral("host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({kHost}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(hostSide.Attach(&why), qPrintable(why));

    // The host makes itself presenter by its own row's menu and starts sharing from its share
    // settings, before anybody else is in.
    hostSide.Begin(QStringLiteral("sharing"));
    QVERIFY2(QTest::qWaitFor([&] { return !ParticipantRow(hostSide, kHost).node.service.isEmpty(); }, kJoinMs),
             "the host's list shows no row of its own");
    const QString makePresenter = QStringLiteral("Participant menu on Host > Make Presenter");
    const WalkRow made = hostSide.Try(
        makePresenter, [&] { return hostSide.UsePopupEntry(ParticipantRow(hostSide, kHost), QStringLiteral("Make Presenter")); },
        ListedAs(makePresenter, hostSide.Role()), true);
    QVERIFY2(made.outcome != QLatin1String("nothing"), qPrintable(makePresenter + QStringLiteral(": ") + made.fault));
    QVERIFY2(StartSharingFromChooser(hostSide, host, &why), qPrintable(why));
    const QUuid presenter = Member(kHost).callId;
    QVERIFY2(QTest::qWaitFor([&] { return Room() && Room()->Presenter() == presenter; }, kJoinMs),
             "the host's share did not start");

    // Only now the guest comes in.
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    Walker walker(guest, QStringLiteral("guest"));
    StartWalked(guest, JourneyClient::Role::Guest, {Link()}, walker);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WaitInRoom({kHost, guest.Name()}, kJoinMs), qPrintable(InRoom().join(',')));
    walker.AddBystander(host);

    // The viewer opens by itself, titled as the meeting, beside the main window (the one with the
    // menu bar), once the start window is gone.
    const quint64 viewer = WaitWindowTitled(guest, m_welcome.title, kJoinMs);
    QVERIFY2(viewer, qPrintable(QStringLiteral("the late guest's viewer did not open: ") + guest.WindowTitles().join('|')));
    QVERIFY2(QTest::qWaitFor([&] { return walker.StartWindow() == 0; }, kJoinMs), "the guest's start window stayed");
    QVERIFY2(walker.MainWindow() && walker.MainWindow() != viewer,
             "the window titled as the meeting is the guest's main window, not a viewer");
    QString title;
    Xdotool({QStringLiteral("getwindowname"), QString::number(viewer)}, &title);
    QVERIFY2(title.trimmed().endsWith(m_welcome.title), qPrintable(QStringLiteral("the viewer is titled ") + title));
    PlaceBeside(viewer, walker.MainWindow());
    walker.SetCompanions({viewer});
    walker.Begin(QStringLiteral("watching"));
    Walker::Save(Walker::ScreenShot(), QStringLiteral("lateguest-joined"));

    // The presenter's row and its menu, then the bars' buttons that change with the share (Leave,
    // which takes the guest out, not among them).
    QVERIFY2(QTest::qWaitFor([&] { return !ParticipantRow(walker, kHost).node.service.isEmpty(); }, kJoinMs),
             "the late guest's list shows no row of the presenter");
    WalkOpener(walker, ParticipantRow(walker, kHost));
    // Its menu knows it presents, as it does for a guest that saw the share begin.
    const QString stopPresenting = QStringLiteral("Participant menu on Host > Stop Presenting");
    QVERIFY2(std::any_of(walker.Rows().cbegin(), walker.Rows().cend(),
                         [&](const WalkRow& row) { return row.entry == stopPresenting; }),
             "the presenter's row in the late guest's list does not offer Stop Presenting");
    WalkBars(walker, {kLeave}, ChangesWithShare);
    WalkViewer(walker, viewer, [&](const QString& entry) { return ListedAs(entry, walker.Role()); });
    walker.SetCompanions({});
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(InRoom() == QStringList({QStringLiteral("Gina"), kHost}), qPrintable(InRoom().join(',')));
    Finish(QStringLiteral("lateguest"), {&walker, &hostSide});
}

WALK_MAIN(TestWalkLateGuest)
#include "tst_walklateguest.moc"
