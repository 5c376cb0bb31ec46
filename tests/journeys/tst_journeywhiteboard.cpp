// Journey of the whiteboard: the host presents its board and draws, the guest watches; the host
// hands the board over, the guest draws and the host watches; the host's workbook saved as a file
// and opened again shows what was drawn. A third participant who does not present sends slide
// content, which nobody applies.
#include "tests/engine/hostprocess.h"
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/meetingsteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace board;

namespace {

constexpr int kShownMs = 40000;
// The palette's More Tools button at its foot; the board's New button (a slide more).
const QPoint kMoreTools(275, 706);
const QPoint kNewSlideButton(271, 137);

void Save(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QStringLiteral("%1/journey-5-%2.png").arg(folder, name));
}

} // namespace

class TestJourneyWhiteboard : public JourneyFixture
{
    Q_OBJECT

private slots:
    void drawAndHandOver();
    void guestJoinsLate();
    void screenshareBoardKeepsTheWindow();
    void onePickOpensOneDialog();

private:
    // Pat, the engine's test host, enters the meeting with a participant's ticket.
    bool JoinPat(HostProcess& pat, QString* why);
    // Presses `keys` in the client's main window and answers the file dialog they open with `path`.
    bool InFileDialog(const JourneyClient& client, const QString& keys, const QString& path, QString* why);
};

bool TestJourneyWhiteboard::JoinPat(HostProcess& pat, QString* why)
{
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    if (!meeting || !pat.Start(QStringLiteral(PANOPTIX_HOST_PATH), {QFileInfo(m_service->CaFile()).absolutePath()})) {
        *why = QStringLiteral("the engine's test host did not start");
        return false;
    }
    const QUuid session = QUuid::fromString(meeting->sessionGuid);
    for (const QString& command :
         {QStringLiteral("name Pat"), QStringLiteral("host 127.0.0.1"),
          QStringLiteral("port %1").arg(m_service->DataPort()), QStringLiteral("ssl 1"),
          QStringLiteral("session ") + session.toString(),
          QStringLiteral("client ") + m_service->Data().IssueTicket(session, false, false).toString(),
          QStringLiteral("connect")}) {
        if (pat.Run(command) < 0) {
            *why = QStringLiteral("Pat could not run ") + command;
            return false;
        }
    }
    if (!WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina"), QStringLiteral("Pat")}, kJoinMs)) {
        *why = QStringLiteral("Pat did not enter: ") + InRoom().join(QLatin1Char(','));
        return false;
    }
    return true;
}

bool TestJourneyWhiteboard::InFileDialog(const JourneyClient& client, const QString& keys, const QString& path,
                                         QString* why)
{
    const QList<quint64> before = client.VisibleWindows();
    if (!client.PressKeys({keys}, why))
        return false;
    const auto dialogShown = [&] {
        for (quint64 window : client.VisibleWindows()) {
            if (!before.contains(window))
                return true;
        }
        return false;
    };
    if (!WaitUntil(dialogShown, kShownMs)) {
        *why = keys + QStringLiteral(" opened no file dialog");
        return false;
    }
    QTest::qWait(1000);
    return client.Type(path, why) && XdotoolKeys({QStringLiteral("Return")});
}

void TestJourneyWhiteboard::drawAndHandOver()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    if (!WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs)) {
        // The box that stopped the host, raised over the guest's window.
        if (const quint64 box = host.WindowTitled(QStringLiteral("PZ5"))) {
            Xdotool({QStringLiteral("windowraise"), QString::number(box)});
            QTest::qWait(500);
            Save(QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(JourneyClient::WindowRect(box)),
                 QStringLiteral("notjoined-box"));
        }
        QFAIL(qPrintable(InRoom().join(',') + QStringLiteral("\nhost's windows: ") + host.WindowTitles().join('|')
                         + QStringLiteral("\n") + host.LogText().right(8000)));
    }
    QVERIFY2(Sized(host, &why), qPrintable(why));
    QVERIFY2(Sized(guest, &why), qPrintable(why));
    QTest::qWait(1000);
    Save(host.Grab(), QStringLiteral("start-host"));
    Save(guest.Grab(), QStringLiteral("start-gina"));
    // Pat hears the host's slide content from the start and keeps it.
    HostProcess pat;
    QVERIFY2(JoinPat(pat, &why), qPrintable(why));

    // The host presents its board and draws on its slide.
    QVERIFY2(host.Click(kStartButton, 1, &why), qPrintable(why));
    QTest::qWait(3000);
    Save(host.Grab(), QStringLiteral("presenting-host"));
    QVERIFY2(DrawShapes(host, QPoint(340, 290), QStringLiteral("Hello board"), 0, &why), qPrintable(why));
    QTest::qWait(2000);
    const QImage hostDrawn = host.Grab();
    const QRect hostInk = Ink(hostDrawn, 0);
    Save(hostDrawn, QStringLiteral("host"));
    QVERIFY2(hostInk.width() > 250 && hostInk.height() > 120, qPrintable(Where(hostInk.topLeft())));

    // The guest's shared board shows the same: its tool rows are hidden, so the slide stands higher.
    QImage guestSees;
    QVERIFY2(WaitUntil(
                 [&] {
                     guestSees = guest.Grab();
                     return Ink(guestSees, kToolRowsHeight).size() == hostInk.size();
                 },
                 kShownMs),
             qPrintable(QStringLiteral("%1x%2").arg(Ink(guestSees, kToolRowsHeight).width()).arg(Ink(guestSees, kToolRowsHeight).height())));
    Save(guestSees, QStringLiteral("gina"));
    const auto heard = [&pat] {
        return int(std::count_if(pat.Events().begin(), pat.Events().end(), [](const QString& event) {
            return event.startsWith(QLatin1String("WhiteboardDataReceived"));
        }));
    };
    // The blocks of the host's drawing, all that Pat will send again.
    const int hostBlocks = heard();
    QVERIFY(hostBlocks > 0);

    // The guest goes to a workbook of its own; the host hands the board over (Whiteboard >
    // Change Presenter > Gina); the guest draws, and the host's shared board shows it.
    QVERIFY2(guest.Click(kFirstWorkbookTab - QPoint(0, kToolRowsHeight), 1, &why), qPrintable(why));
    QTest::qWait(1000);
    QVERIFY2(host.ClickForPopup(kWhiteboardButton, 1, &why), qPrintable(why));
    Save(host.Grab(), QStringLiteral("menu-host"));
    // Show Board, Stop Presenting Board, Presenter: Host, Change Presenter; in it the participants
    // as listed: Host, Gina.
    QVERIFY(XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                         QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Return")}));
    QTest::qWait(3000);
    Save(guest.Grab(), QStringLiteral("given-gina"));
    QVERIFY2(DrawShapes(guest, QPoint(420, 330), QStringLiteral("Gina was here"), 0, &why), qPrintable(why));
    QTest::qWait(2000);
    const QImage guestDrawn = guest.Grab();
    const QRect guestInk = Ink(guestDrawn, 0);
    Save(guestDrawn, QStringLiteral("drawn-gina"));
    QVERIFY2(guestInk.width() > 250 && guestInk.height() > 120, qPrintable(Where(guestInk.topLeft())));
    QImage hostSees;
    QVERIFY2(WaitUntil(
                 [&] {
                     hostSees = host.Grab();
                     return Ink(hostSees, kToolRowsHeight).size() == guestInk.size();
                 },
                 kShownMs),
             qPrintable(QStringLiteral("%1x%2").arg(Ink(hostSees, kToolRowsHeight).width()).arg(Ink(hostSees, kToolRowsHeight).height())));
    Save(hostSees, QStringLiteral("sees-host"));

    // Pat, who does not present, sends the host's drawing again as its own: the host's shared board
    // keeps showing the presenter's slide, and the host's client says it ignored the content.
    const QRect presented = Ink(hostSees, kToolRowsHeight);
    QVERIFY(pat.Run(QStringLiteral("wbreplay all %1").arg(hostBlocks)) >= 0);
    QTest::qWait(5000);
    const QImage afterReplay = host.Grab();
    Save(afterReplay, QStringLiteral("replayed-host"));
    Save(guest.Grab(), QStringLiteral("replayed-gina"));
    QCOMPARE(Ink(afterReplay, kToolRowsHeight), presented);

    // The host saves its own workbook as a file; opened again (by the guest's client), it shows
    // what the host drew.
    const QString file = m_folder->filePath(QStringLiteral("drawn.kxd"));
    QVERIFY2(host.Click(kFirstWorkbookTab - QPoint(0, kToolRowsHeight), 1, &why), qPrintable(why));
    QTest::qWait(1000);
    QVERIFY2(InFileDialog(host, QStringLiteral("ctrl+s"), file, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return QFileInfo(file).size() > 0; }, kShownMs), qPrintable(file));
    QVERIFY2(InFileDialog(guest, QStringLiteral("ctrl+o"), file, &why), qPrintable(why));
    QImage reopened;
    QVERIFY2(WaitUntil(
                 [&] {
                     reopened = guest.Grab();
                     return Ink(reopened, 0) == hostInk;
                 },
                 kShownMs),
             qPrintable(QStringLiteral("%1x%2").arg(Ink(reopened, 0).width()).arg(Ink(reopened, 0).height())));
    Save(reopened, QStringLiteral("reopened-gina"));

    QVERIFY2(host.LogText().contains(QLatin1String("slide content from a participant who does not present ignored")),
             "the host's client did not say it ignored Pat's slide content");
    QVERIFY(pat.Run(QStringLiteral("quit")) >= 0);
    QCOMPARE(pat.Finish(), 0);
}

// The host presents its board and draws before the guest comes in: the guest's shared board
// shows the slide as it is, without the host doing anything more. When the host stops presenting,
// the guest's own board comes back with its palette whole, as the host's.
void TestJourneyWhiteboard::guestJoinsLate()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(Sized(host, &why), qPrintable(why));
    QTest::qWait(1000);
    QVERIFY2(host.Click(kStartButton, 1, &why), qPrintable(why));
    QTest::qWait(3000);
    QVERIFY2(DrawShapes(host, QPoint(340, 290), QStringLiteral("Before you came"), 0, &why), qPrintable(why));
    QTest::qWait(2000);
    const QRect hostInk = Ink(host.Grab(), 0);
    QVERIFY2(hostInk.width() > 250 && hostInk.height() > 120, qPrintable(Where(hostInk.topLeft())));
    // The room knows who presents the board, as it tells whoever comes in.
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->BoardPresenter() == Member(QStringLiteral("Host")).callId, kShownMs);

    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(Sized(guest, &why), qPrintable(why));
    QImage guestSees;
    const bool shown = WaitUntil(
        [&] {
            guestSees = guest.Grab();
            return Ink(guestSees, kToolRowsHeight).size() == hostInk.size();
        },
        kShownMs);
    Save(guestSees, QStringLiteral("late-gina"));
    if (!shown)
        qInfo("%s\n----\n%s", qPrintable(guest.LogText().right(6000)), qPrintable(host.LogText().right(4000)));
    QVERIFY2(shown, qPrintable(QStringLiteral("%1x%2").arg(Ink(guestSees, kToolRowsHeight).width()).arg(Ink(guestSees, kToolRowsHeight).height())));

    // The host stops presenting (Whiteboard > Stop Presenting Board): the guest's board is its own
    // again, its tool rows back, and its palette shows from its first tool on, as the host's does.
    QVERIFY2(host.ClickForPopup(kWhiteboardButton, 1, &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->BoardPresenter().isNull(), kShownMs);
    QTest::qWait(3000);
    const QImage guestAfter = guest.Grab();
    const QImage hostAfter = host.Grab();
    Save(guestAfter, QStringLiteral("stopped-gina"));
    Save(hostAfter, QStringLiteral("stopped-host"));
    // Both windows have one size: the palettes stand alike, Select checked at the top of each.
    const QRect palette(kPointerTool.x() - 17, kPointerTool.y() - 14, 32, 360);
    int differing = 0;
    for (int y = palette.top(); y <= palette.bottom(); ++y)
        for (int x = palette.left(); x <= palette.right(); ++x)
            differing += guestAfter.pixel(x, y) != hostAfter.pixel(x, y);
    QVERIFY2(differing < palette.width() * palette.height() / 50,
             qPrintable(QStringLiteral("%1 of the palette's pixels differ from the host's").arg(differing)));
}

// The host shares its board's area from its Presenter menu (Screenshare Whiteboard, its last
// entry) with the window at the top of the screen: the window keeps its size, and the sharing
// notice covers nothing of it.
void TestJourneyWhiteboard::screenshareBoardKeepsTheWindow()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QList<QRect> bar;
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = host.Grab();
                 bar = ActionBarButtons(shown);
                 return bar.size() > 2 && ButtonLit(shown, bar.first());
             }, kShownMs),
             "the host's action bar did not show the meeting");
    const quint64 main = host.LargestWindow();
    // Over the top edge's middle, where the notice hangs, room left beside it.
    Xdotool({QStringLiteral("windowsize"), QString::number(main), QStringLiteral("980"), QStringLiteral("716")});
    Xdotool({QStringLiteral("windowmove"), QString::number(main), QStringLiteral("290"), QStringLiteral("0")});
    QTest::qWait(1000);
    const QRect before = JourneyClient::WindowRect(main);
    const QList<quint64> windows = host.VisibleWindows();
    QVERIFY2(host.ClickForPopup(bar.at(2).center(), 1, &why), qPrintable(why));
    XdotoolKeys({QStringLiteral("Up"), QStringLiteral("Return")});
    quint64 notice = 0;
    QVERIFY2(WaitUntil([&] {
                 for (quint64 window : host.VisibleWindows()) {
                     if (!windows.contains(window) && JourneyClient::WindowRect(window).height() < 60)
                         notice = window;
                 }
                 return notice != 0;
             }, kShownMs),
             qPrintable(QStringLiteral("no sharing notice: ") + host.WindowTitles().join('|')));
    QTest::qWait(3000);
    Save(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), QStringLiteral("board-shared"));
    QCOMPARE(JourneyClient::WindowRect(main).size(), before.size());
    QVERIFY2(!JourneyClient::WindowRect(notice).intersects(JourneyClient::WindowRect(main)),
             "the sharing notice covers the host's window");
}

// With four slides open, More Tools > Image asks for one picture: one Add Image dialog, and none
// after it is cancelled (each open slide used to open its own, one after the other).
void TestJourneyWhiteboard::onePickOpensOneDialog()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(Sized(host, &why), qPrintable(why));
    QTest::qWait(1000);
    // The board's New button adds a slide to the workbook each time.
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(host.Click(kNewSlideButton, 1, &why), qPrintable(why));
        QTest::qWait(700);
    }
    Save(host.Grab(), QStringLiteral("four-slides-host"));
    // More Tools at the palette's foot: Screen Capture, Image, Image URL.
    QVERIFY2(host.ClickForPopup(kMoreTools, 1, &why), qPrintable(why));
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("whiteboard-more-tools"));
    QVERIFY(XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Add Image")) != 0; }, kShownMs),
             qPrintable(host.WindowTitles().join(QStringLiteral(" | "))));
    const quint64 first = host.WindowTitled(QStringLiteral("Add Image"));
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("whiteboard-add-image"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("Add Image"), {QStringLiteral("Escape")}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !host.VisibleWindows().contains(first); }, kShownMs), "the Add Image dialog stayed");
    // Another slide's dialog would come now; none does.
    QTest::qWait(4000);
    QVERIFY2(host.WindowTitled(QStringLiteral("Add Image")) == 0,
             qPrintable(QStringLiteral("a second Add Image dialog: ") + host.WindowTitles().join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestJourneyWhiteboard)
#include "tst_journeywhiteboard.moc"
