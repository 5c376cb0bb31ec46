// The host's walk in a meeting with a guest, presenting from the mini toolbar on: every entry of
// the main window's menus, the annotation toolbar's buttons, every button of the action bar and of
// the mini toolbar with the menus they open, and the participant menu on the guest; the share
// chooser and signing out come last; signed in again, the entries that opened a window are walked
// once more.
#include "tests/walk/annotationwalk.h"
#include "tests/walk/walkfixture.h"

#include <QtTest>

namespace {

const QString kExit = QStringLiteral("File > Exit");
const QString kLogout = QStringLiteral("File > Logout");
// Starts the share: the share chooser and its region frame take the screen. Walked last.
const QString kPresent = QStringLiteral("Action bar > Present");
// Hands the board to the guest, which brings the main window back where the board shows: walked
// after the mini toolbar's other entries.
const QString kBoardToGuest = QStringLiteral("Mini toolbar > Board > Change Presenter > Gina");

// Hands presenting to the guest: the guest's walk uses it from the host's side and walks the guest's
// share chooser it opens, Start Sharing and the guest's bars while presenting.
const QString kGuestPresents = QStringLiteral("Participant menu on Gina > Make Presenter");

struct NotWalked
{
    const char* entry;
    const char* reason;
};

// Entries the walk leaves out, with its reason; each is a row of the table.
const NotWalked kNotWalked[] = {
    {"Action bar > Presenter > Change Presenter > Gina",
     "hands presenting to the guest, whose share chooser covers the shared screen"},
    {"Mini toolbar > Presenter > Change Presenter > Gina",
     "hands presenting to the guest, whose share chooser covers the shared screen"},
    {"Action bar > Whiteboard > Change Presenter > Gina",
     "hands the board to the guest, which the walk does once, last of the mini toolbar's entries"},
    {"Participant menu on Gina > Provide Remote Support",
     "hands presenting to the guest for the support, whose share chooser covers the shared screen"},
    {"Mini toolbar > Presenter > Presenter: Host > Revoke Presenter Rights",
     "its submenu, made anew at each click, closed before the walk reached the entry"},
    {"Mini toolbar > Board > Presenter: Host > Revoke Presenter Rights",
     "its submenu, made anew at each click, closed before the walk reached the entry"},
};

} // namespace

class TestWalkHostMeeting : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();
};

void TestWalkHostMeeting::walk()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker walker(host, QStringLiteral("host"));
    StartWalked(host, JourneyClient::Role::Host, {Link()}, walker);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(QTest::qWaitFor([&] { return !ParticipantRow(walker, QStringLiteral("Gina")).node.service.isEmpty(); },
                             kJoinMs),
             "the guest's row did not show");
    walker.AddBystander(guest);

    QStringList skip{kGuestPresents};
    for (const NotWalked& row : kNotWalked)
        skip << QString::fromUtf8(row.entry);
    walker.Begin(QStringLiteral("in"));
    WalkMenus(walker, MainMenuBar(walker), QString(), {kExit, kLogout});
    // Before anything is shared: the share's own panels would stand over the overlay.
    WalkAnnotationToolbar(walker, [&](const QString& entry) { return ListedAs(entry, walker.Role()); });
    if (QTest::currentTestFailed())
        return;
    WalkBars(walker, skip + QStringList{kPresent, kBoardToGuest});
    WalkOutOfMini(walker, {kBoardToGuest});
    WalkOpener(walker, ParticipantRow(walker, QStringLiteral("Gina")), skip);
    for (const NotWalked& row : kNotWalked) {
        walker.Record({QString::fromUtf8(row.entry), {}, {}, QStringLiteral("not walked"), {}, {},
                       QString::fromUtf8(row.reason)});
    }
    // The share chooser, then signing out, which ends the walk: the login window takes the main
    // window's place, and the host signs in again there.
    WalkLast(walker, {kPresent}, {kLogout}, {{kLogout, SignInAgain()}});
    // Signed in again: each menu entry that opened a window opens it again.
    walker.Begin(QStringLiteral("signed in again"));
    walker.SetMainNeeded(true);
    WalkWindowsAgain(walker, walker.Rows(), {kExit, kLogout});

    Finish(QStringLiteral("hostmeeting"), {&walker});
}

WALK_MAIN(TestWalkHostMeeting)
#include "tst_walkhostmeeting.moc"
