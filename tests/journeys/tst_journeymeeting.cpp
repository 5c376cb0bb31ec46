// Journey of a whole meeting: a host and four guests, who come in and go in bursts (several
// started together, several ended together as a class leaving does); the host shares five times,
// each time another region drawn on the share chooser's overlay, opens the annotation overlay's
// menus while sharing, makes a guest moderator and takes it back; a guest switches its language.
// After each step every client shows what its user should see: each guest's viewer fits the
// shared region and shows it pixel for pixel, each list names the people in the meeting, the
// promoted guest has the Lock a moderator has. Every client quits cleanly at the end.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/meetingsteps.h"

#include <QLabel>
#include <QtTest>

#include <csignal>

namespace {

constexpr int kShownMs = 60000;
// The picture the host's screen shows, inside every region shared.
const QRect kPatternAt(20, 20, 240, 160);
// Where each guest's viewer is put to be looked at, clear of the picture and the regions' corner.
const QPoint kViewerAt(600, 450);
// The viewer's frame around the picture it fits: its title bar, buttons and borders.
const QSize kViewerFrameMost(40, 90);
// While sharing, the presenter's bar: Leave, Pause, Stop, ...
constexpr int kStopShareButton = 2;

void Save(const QImage& image, const QString& name)
{
    SaveScreen(QStringLiteral("meeting-") + name, image);
}

int BarButtons(quint64 main)
{
    return ActionBarButtons(Shown(main)).size();
}

} // namespace

class TestJourneyMeeting : public MeetingSteps
{
    Q_OBJECT

private slots:
    void wholeMeeting();

private:
    // Starts the guests named one after another, none waiting for the one before to join, and
    // waits until everybody is in the meeting.
    void JoinBurst(const QStringList& names);
    // Ends the guests named in the same moment (SIGTERM); each must end cleanly.
    void LeaveBurst(const QStringList& names);
    // Every client's list names the people in the meeting; a screenshot of each after `step`.
    void ListsCount(const QString& step);
    // The host shares `region` showing a picture of its own, with `during` run while it shares;
    // every guest's viewer fits it and shows it; then the host stops and the viewers close.
    void Share(int number, const QRect& region, const std::function<void()>& during);
    // Every guest's viewer fits `region` and shows `image` pixel for pixel.
    void GuestsSee(const QImage& image, const QRect& region, const QString& step);
    JourneyClient& Client(const QString& name);
    // The host presents its whiteboard and draws on it: every guest's shared board shows the
    // drawing; then the host stops presenting it.
    void Board(const QString& step, const QPoint& origin);
    // The host records a while by its action bar's Record and stops (while it shares).
    void Record();

    JourneyClient* m_host = nullptr;
    quint64 m_hostMain = 0;
    QLabel* m_picture = nullptr;
    // The guests in the meeting, in the order they came, and each one's main window.
    QStringList m_present;
    QMap<QString, quint64> m_main;
};

JourneyClient& TestJourneyMeeting::Client(const QString& name)
{
    for (auto& client : m_clients) {
        if (client->Name() == name)
            return *client;
    }
    return AddClient(name);
}

void TestJourneyMeeting::JoinBurst(const QStringList& names)
{
    QString why;
    for (const QString& name : names) {
        JourneyClient& guest = Client(name);
        // One that left comes back in its own profile, as a user starts it again.
        if (m_meetingShown.remove(&guest))
            QVERIFY2(guest.StartAgain({Link()}, &why), qPrintable(why));
        else
            QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    }
    m_present << names;
    QVERIFY2(WaitInRoom(QStringList(m_present) << QStringLiteral("Host"), kJoinMs), qPrintable(InRoom().join(',')));
    for (const QString& name : names)
        m_main[name] = Client(name).LargestWindow();
}

void TestJourneyMeeting::LeaveBurst(const QStringList& names)
{
    for (const QString& name : names)
        Client(name).Terminate();
    for (const QString& name : names)
        m_present.removeAll(name);
    QVERIFY2(WaitInRoom(QStringList(m_present) << QStringLiteral("Host"), kJoinMs), qPrintable(InRoom().join(',')));
    for (const QString& name : names) {
        QString output;
        QVERIFY2(Client(name).Quit(kQuitMs, &output), qPrintable(output.right(4000)));
        m_main.remove(name);
    }
    // The others go on.
    QVERIFY2(::kill(pid_t(m_host->ClientPid()), 0) == 0, "the host ended");
    for (const QString& name : m_present)
        QVERIFY2(::kill(pid_t(Client(name).ClientPid()), 0) == 0, qPrintable(name + QStringLiteral(" ended")));
}

void TestJourneyMeeting::ListsCount(const QString& step)
{
    const int people = m_present.size() + 1;
    // The list has room for five rows: with five in, no row below them to look at.
    const auto counts = [&](quint64 main) {
        const QImage shown = Shown(main);
        if (people < 5)
            return ListShows(shown, people);
        for (int i = 0; i < people; ++i) {
            if (!ShowsRowName(shown, ParticipantRow(i)))
                return false;
        }
        return true;
    };
    QMap<QString, quint64> mains = m_main;
    mains.insert(QStringLiteral("Host"), m_hostMain);
    for (auto it = mains.cbegin(); it != mains.cend(); ++it) {
        const bool shown = WaitUntil([&] { return counts(it.value()); }, kShownMs);
        Save(Shown(it.value()), step + QLatin1Char('-') + it.key());
        QVERIFY2(shown, qPrintable(QStringLiteral("%1: %2's list does not name the %3 in the meeting")
                                       .arg(step, it.key()).arg(people)));
    }
}

void TestJourneyMeeting::GuestsSee(const QImage& image, const QRect& region, const QString& step)
{
    for (const QString& name : m_present) {
        const JourneyClient& guest = Client(name);
        quint64 viewer = 0;
        QVERIFY2(WaitUntil([&] { return (viewer = guest.WindowTitled(m_welcome.title)) != 0; }, kShownMs),
                 qPrintable(QStringLiteral("%1: %2's viewer did not open; it shows %3")
                                .arg(step, name, guest.WindowTitles().join('|'))));
        Xdotool({QStringLiteral("windowmove"), QString::number(viewer), QString::number(kViewerAt.x()),
                 QString::number(kViewerAt.y())});
        // The viewer fits the region: no smaller, and no more around it than its frame.
        const auto fits = [&] {
            const QSize size = JourneyClient::WindowRect(viewer).size();
            return size.width() >= region.width() && size.height() >= region.height()
                   && size.width() <= region.width() + kViewerFrameMost.width()
                   && size.height() <= region.height() + kViewerFrameMost.height();
        };
        QImage screen;
        const bool seen = WaitUntil([&] {
            Xdotool({QStringLiteral("windowraise"), QString::number(viewer)});
            m_picture->raise();
            QTest::qWait(200);
            screen = Screen();
            return !FindPicture(screen, image, JourneyClient::WindowRect(viewer)).isNull();
        }, kShownMs);
        const QRect at = JourneyClient::WindowRect(viewer);
        Save(screen.copy(at), step + QStringLiteral("-viewer-") + name);
        QVERIFY2(seen, qPrintable(QStringLiteral("%1: %2's viewer does not show the shared region").arg(step, name)));
        QVERIFY2(WaitUntil(fits, kShownMs),
                 qPrintable(QStringLiteral("%1: %2's viewer is %3x%4 for a region of %5x%6")
                                .arg(step, name)
                                .arg(at.width())
                                .arg(at.height())
                                .arg(region.width())
                                .arg(region.height())));
    }
}

void TestJourneyMeeting::Share(int number, const QRect& region, const std::function<void()>& during)
{
    const QString step = QStringLiteral("share%1").arg(number);
    const QImage image = TestPattern(QColor::fromHsv(number * 70 % 360, 200, 200), step);
    m_picture->setPixmap(QPixmap::fromImage(image));
    m_picture->raise();
    QString why;
    QVERIFY2(HostPresents(*m_host, m_present.size() + 1, true, region, [] {}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && !Room()->Presenter().isNull(); }, kShownMs), "the host never presented");
    const bool overlayGone = WaitUntil([] { return !RegionOverlayShown(); }, kShownMs);
    Save(Screen(), step + QStringLiteral("-started"));
    QVERIFY2(overlayGone, qPrintable(step + QStringLiteral(": the host's region overlay took no drag; it still shows, its "
                                                           "crosshair where Remove All Regions was clicked")));
    GuestsSee(image, region, step);
    if (QTest::currentTestFailed())
        return;
    during();
    if (QTest::currentTestFailed())
        return;
    Save(Screen(), step + QStringLiteral("-screen"));

    QList<QRect> bar;
    QVERIFY2(WaitUntil([&] { return (bar = ActionBarButtons(Shown(m_hostMain))).size() > kStopShareButton; }, kShownMs),
             "the host's action bar did not show");
    QVERIFY2(m_host->Click(bar.at(kStopShareButton).center(), 1, &why, m_hostMain), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Presenter().isNull(); }, kShownMs), "the share did not stop");
    for (const QString& name : m_present)
        QVERIFY2(WaitUntil([&] { return Client(name).WindowTitled(m_welcome.title) == 0; }, kShownMs),
                 qPrintable(name + QStringLiteral("'s viewer stayed open after the share")));
    ListsCount(step + QStringLiteral("-stopped"));
}

void TestJourneyMeeting::Board(const QString& step, const QPoint& origin)
{
    using namespace board;
    QString why;
    QVERIFY2(Sized(*m_host, &why), qPrintable(why));
    for (const QString& name : m_present)
        QVERIFY2(Sized(Client(name), &why), qPrintable(name + QStringLiteral(": ") + why));
    // The board is on the Presentation tab, the first; a playback stopped from the Recordings tab
    // leaves the host there, as a user who played it finds the list again.
    QList<QRect> tabs;
    QVERIFY2(WaitUntil([&] { return !(tabs = playback::FindTabs(Shown(m_hostMain))).isEmpty(); }, kShownMs),
             "the host shows no tabs");
    QVERIFY2(m_host->Click(tabs.constFirst().center(), 1, &why, m_hostMain), qPrintable(why));
    QTest::qWait(1000);
    Save(Shown(m_hostMain), step + QStringLiteral("-tab-Host"));
    QVERIFY2(m_host->Click(kStartButton, 1, &why, m_hostMain), qPrintable(why));
    const QUuid host = Member(QStringLiteral("Host")).callId;
    QVERIFY2(WaitUntil([&] { return Room() && Room()->BoardPresenter() == host; }, kShownMs),
             "the host's board was never presented");
    QTest::qWait(2000);
    QVERIFY2(DrawShapes(*m_host, origin, step, 0, &why), qPrintable(why));
    QImage hostDrawn;
    QRect hostInk;
    const bool drawn = WaitUntil([&] {
        hostDrawn = m_host->Grab();
        hostInk = Ink(hostDrawn, 0);
        return hostInk.width() > 250 && hostInk.height() > 120;
    }, kShownMs);
    Save(hostDrawn, step + QStringLiteral("-Host"));
    QVERIFY2(drawn, qPrintable(step + QStringLiteral(": the host's board shows no drawing at ") + Where(hostInk.topLeft())));
    // Each guest's shared board shows the same; its tool rows are hidden, so the slide stands higher.
    for (const QString& name : m_present) {
        QImage sees;
        const bool same = WaitUntil([&] {
            sees = Client(name).Grab();
            return Ink(sees, kToolRowsHeight).size() == hostInk.size();
        }, kShownMs);
        Save(sees, step + QLatin1Char('-') + name);
        QVERIFY2(same, qPrintable(QStringLiteral("%1: %2's board does not show the host's drawing").arg(step, name)));
    }
    // Whiteboard > Stop Presenting Board.
    QVERIFY2(m_host->ClickForPopup(kWhiteboardButton, 1, &why, m_hostMain), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY2(WaitUntil([&] { return Room() && Room()->BoardPresenter().isNull(); }, kShownMs),
             "the host's board stayed presented");
    ListsCount(step + QStringLiteral("-stopped"));
}

void TestJourneyMeeting::Record()
{
    // While the host shares, its bar reads Leave, Pause, Stop, Presenter, Whiteboard, Annotate, Record.
    constexpr int record = 6;
    const auto recordings = [this] { return m_service->Store().RecordingsOf(m_welcome.user, m_welcome.accessCode); };
    const auto pressRecord = [&] {
        QList<QRect> bar;
        QString why;
        return WaitUntil([&] { return (bar = ActionBarButtons(Shown(m_hostMain))).size() > record; }, kShownMs)
               && m_host->Click(bar.at(record).center(), 1, &why, m_hostMain);
    };
    BlinkingField ticker(QRect(kPatternAt.left(), kPatternAt.bottom() + 10, 40, 20));
    QString why;
    QVERIFY2(pressRecord(), "the host's Record button is not there");
    QVERIFY(WaitUntil([&] { return m_host->WindowTitled(QStringLiteral("Recording Info")) != 0; }, kShownMs));
    QVERIFY2(m_host->PressKeysIn(QStringLiteral("Recording Info"), {QStringLiteral("Return")}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Recording(); }, kShownMs), "the recorder never joined");
    m_picture->raise();
    QTest::qWait(8000);
    Save(Screen(), QStringLiteral("recording"));
    QVERIFY2(pressRecord(), "the host's Stop Rec button is not there");
    QVERIFY2(WaitUntil([&] { return Room() && !Room()->Recording(); }, kShownMs), "the recording never stopped");
    QCOMPARE(recordings().size(), 1);
}

void TestJourneyMeeting::wholeMeeting()
{
    QLabel picture;
    m_picture = &picture;
    picture.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    picture.setPixmap(QPixmap::fromImage(TestPattern(Qt::gray, QStringLiteral("Meeting"))));
    picture.setGeometry(kPatternAt);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));

    QString why;
    m_host = &AddClient(QStringLiteral("Host"));
    QVERIFY2(m_host->Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    m_hostMain = m_host->LargestWindow();

    // Four guests started together.
    JoinBurst({QStringLiteral("Ann"), QStringLiteral("Bea"), QStringLiteral("Cal"), QStringLiteral("Dan")});
    if (QTest::currentTestFailed())
        return;
    ListsCount(QStringLiteral("1-joined"));
    if (QTest::currentTestFailed())
        return;

    // The first share; the overlay's Save and Load menus while it runs, and the share still
    // reaches everybody after each.
    const auto throughMenus = [&](const QList<OverlayMenu>& menus, const QRect& region) {
        for (const OverlayMenu& menu : menus) {
            QVERIFY2(ThroughOverlayMenu(*m_host, m_hostMain, menu, &why), qPrintable(why));
            const QImage changed = TestPattern(QColor(40, 160, 60), QStringLiteral("after ") + menu.name);
            m_picture->setPixmap(QPixmap::fromImage(changed));
            GuestsSee(changed, region, QStringLiteral("overlay-") + menu.name);
            if (QTest::currentTestFailed())
                return;
        }
    };
    const QRect first(10, 10, 300, 200);
    // Nothing is saved yet: the Load menu opens all the same.
    Share(1, first, [&] { throughMenus({OverlaySaveMenu(), OverlayLoadMenu()}, first); });
    if (QTest::currentTestFailed())
        return;
    Board(QStringLiteral("board1"), QPoint(340, 290));
    if (QTest::currentTestFailed())
        return;

    // The host makes the guest in its Moderators box's second row moderator: that guest's bar
    // gains the Lock.
    QMap<QString, int> asGuest;
    for (const QString& name : m_present)
        asGuest[name] = BarButtons(m_main[name]);
    QVERIFY2(HostTogglesModerator(*m_host, QStringLiteral("meeting-promote-box"), &why), qPrintable(why));
    QString promoted;
    QVERIFY2(WaitUntil([&] {
                 for (const QString& name : m_present) {
                     if (Member(name).moderator)
                         promoted = name;
                 }
                 return !promoted.isEmpty();
             }, kJoinMs),
             "the service made nobody moderator");
    const bool gained = WaitUntil([&] { return BarButtons(m_main[promoted]) > asGuest[promoted]; }, kShownMs);
    Save(Shown(m_main[promoted]), QStringLiteral("2-promoted-") + promoted);
    QVERIFY2(gained, qPrintable(promoted + QStringLiteral(" was made moderator and shows no Lock")));
    for (const QString& name : m_present) {
        if (name != promoted)
            QCOMPARE(BarButtons(m_main[name]), asGuest[name]);
    }

    // The second share, larger; a guest switches its language meanwhile (File > Select Language
    // > Português): its menus read in Portuguese, and its viewer still shows the share.
    const QRect second(5, 5, 640, 420);
    Share(2, second, [&] {
        const QString who = QStringLiteral("Ann");
        const quint64 main = m_main[who];
        const QImage english = MenuBarPicture(Shown(main));
        QVERIFY2(Client(who).PressKeys({QStringLiteral("alt+f"), QStringLiteral("Right"), QStringLiteral("Down"),
                                        QStringLiteral("Return")},
                                       &why),
                 qPrintable(why));
        const bool switched = WaitUntil([&] { return !ShowsMenuBar(Shown(main), english); }, kShownMs);
        Save(Shown(main), QStringLiteral("language-") + who);
        QVERIFY2(switched, "the guest's menus still read in English after the switch");
        const QImage changed = TestPattern(QColor(200, 120, 30), QStringLiteral("Em portugues"));
        m_picture->setPixmap(QPixmap::fromImage(changed));
        GuestsSee(changed, second, QStringLiteral("after-language"));
    });
    if (QTest::currentTestFailed())
        return;

    // The host takes the role back: the guest's Lock goes.
    QVERIFY2(HostTogglesModerator(*m_host, QStringLiteral("meeting-demote-box"), &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !Member(promoted).moderator; }, kJoinMs), "the service kept the moderator");
    const bool lost = WaitUntil([&] { return BarButtons(m_main[promoted]) == asGuest[promoted]; }, kShownMs);
    Save(Shown(m_main[promoted]), QStringLiteral("3-demoted-") + promoted);
    QVERIFY2(lost, qPrintable(promoted + QStringLiteral(" keeps what a moderator has after being demoted")));

    // Two guests end together; the third share reaches the two who stay.
    LeaveBurst({QStringLiteral("Cal"), QStringLiteral("Dan")});
    if (QTest::currentTestFailed())
        return;
    ListsCount(QStringLiteral("4-two-left"));
    if (QTest::currentTestFailed())
        return;
    // The third share is recorded, and the recording played into the meeting and stopped there.
    Share(3, QRect(15, 12, 420, 300), [&] { Record(); });
    if (QTest::currentTestFailed())
        return;
    PlayIntoMeetingAndStop(*m_host, Client(QStringLiteral("Ann")), QStringList(m_present) << QStringLiteral("Host"));
    if (QTest::currentTestFailed())
        return;
    // The playback step leaves the guest's window aside, off the screen: back where it was read.
    Xdotool({QStringLiteral("windowmove"), QString::number(m_main[QStringLiteral("Ann")]), QStringLiteral("0"),
             QStringLiteral("0")});
    ListsCount(QStringLiteral("played"));
    if (QTest::currentTestFailed())
        return;

    // They come back together; the fourth share, with the overlay's Save As and then its Load
    // menu, which lists what was saved.
    JoinBurst({QStringLiteral("Cal"), QStringLiteral("Dan")});
    if (QTest::currentTestFailed())
        return;
    ListsCount(QStringLiteral("5-back"));
    if (QTest::currentTestFailed())
        return;
    const QRect fourth(8, 16, 520, 240);
    Share(4, fourth, [&] { throughMenus({OverlaySaveAs(), OverlayLoadMenu()}, fourth); });
    if (QTest::currentTestFailed())
        return;
    Board(QStringLiteral("board2"), QPoint(360, 300));
    if (QTest::currentTestFailed())
        return;

    // Three end together; the last share, tall and narrow, reaches the one who stays.
    LeaveBurst({QStringLiteral("Bea"), QStringLiteral("Cal"), QStringLiteral("Dan")});
    if (QTest::currentTestFailed())
        return;
    ListsCount(QStringLiteral("6-one-left"));
    if (QTest::currentTestFailed())
        return;
    Share(5, QRect(12, 8, 360, 480), [] {});
}

QTEST_MAIN(TestJourneyMeeting)
#include "tst_journeymeeting.moc"
