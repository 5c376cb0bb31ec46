// Journey of a recording: the host shares a picture, records it by the action bar's button, stops,
// plays it into the meeting a guest joined and stops it there (both stay in), then leaves and
// plays it back by its number; its viewer shows the recorded picture pixel for pixel, steered by
// the playback controls.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/meetingsteps.h"

#include "localservice/instructionsrecording.h"
#include "localservice/recordingplayer.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>


using namespace playback;

namespace {

constexpr int kShownMs = 40000;
const QRect kPatternAt(20, 20, 240, 160);
// The host's own row in its participant list, in its window.
const QPoint kOwnRow(50, 103);
// While the host shares, the action bar reads Leave, Resume, Stop, Presenter, Whiteboard, Annotate, Record.
constexpr int kStopShareButton = 2;
constexpr int kRecordButton = 6;

// The guest's chat, where the recording's start and stop are told in red lines.
const QRect kChatBox(10, 432, 236, 240);

// How many lines of red text `shown` holds in `area`: the runs of rows with red in them.
int RedLines(const QImage& shown, const QRect& area)
{
    int lines = 0;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool red = false;
        for (int x = area.left(); x <= area.right() && !red; ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            red = pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90;
        }
        lines += red && !inLine;
        inLine = red;
    }
    return lines;
}

// The face of a button that is on but not the user's to press, as the action bar draws one: its
// lit colour at the opacity of an unavailable button over the bar's ground.
bool LitButUnavailable(const QImage& shown, const QRect& button)
{
    const QColor lit(0x5b, 0x9b, 0xd5), ground(0x2b, 0x3a, 0x4a);
    constexpr double kOpacity = 0.45;
    const auto mix = [&](int on, int under) { return int(on * kOpacity + under * (1 - kOpacity) + 0.5); };
    const QColor face(mix(lit.red(), ground.red()), mix(lit.green(), ground.green()), mix(lit.blue(), ground.blue()));
    const QRect area = button & shown.rect();
    int near = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            near += qAbs(pixel.red() - face.red()) <= 3 && qAbs(pixel.green() - face.green()) <= 3
                    && qAbs(pixel.blue() - face.blue()) <= 3;
        }
    }
    return near > area.width() * area.height() / 2;
}

} // namespace

class TestJourneyRecording : public MeetingSteps
{
    Q_OBJECT

private slots:
    void recordAndPlayBack();
    void guestJoinsWhileRecording();
    void instructionsRecordingPlays_data();
    void instructionsRecordingPlays();

private:
    const ServiceStore::Recording* Recording() const;
    const MeetingRoom* Room() const;
    // The player of the playback session the host looked up; null when there is none.
    const RecordingPlayer* Player() const;
    // Clicks the action bar's Record button where it is while the host shares, raising nothing,
    // so the picture stays above the main window.
    bool ClickRecord() const { return ClickAt(m_bar.value(kRecordButton).center()); }
    static bool ClickAt(const QPoint& at);
    // The action bar's buttons of `window` on the screen, read with `aside` hidden a moment.
    static QList<QRect> BarOnScreen(quint64 window, const QList<QWidget*>& aside);

    QList<QRect> m_bar;
};

const MeetingRoom* TestJourneyRecording::Room() const
{
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    return meeting ? m_service->Data().Room(QUuid::fromString(meeting->sessionGuid)) : nullptr;
}

const RecordingPlayer* TestJourneyRecording::Player() const
{
    for (const QUuid& session : m_service->Data().PlaybackSessions()) {
        const MeetingRoom* room = m_service->Data().Room(session);
        if (room && room->Player())
            return room->Player();
    }
    return nullptr;
}

QList<QRect> TestJourneyRecording::BarOnScreen(quint64 window, const QList<QWidget*>& aside)
{
    for (QWidget* each : aside)
        each->hide();
    QList<QRect> bar;
    (void)WaitUntil([&] { return (bar = ActionBarButtons(Shown(window))).size() > kRecordButton; }, kShownMs);
    const QPoint origin = JourneyClient::WindowRect(window).topLeft();
    for (QRect& button : bar)
        button.translate(origin);
    for (QWidget* each : aside) {
        each->show();
        each->raise();
    }
    return bar;
}

bool TestJourneyRecording::ClickAt(const QPoint& at)
{
    if (at.isNull())
        return false;
    return Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())})
           && Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

const ServiceStore::Recording* TestJourneyRecording::Recording() const
{
    const QList<ServiceStore::Recording> all = m_service->Store().RecordingsOf(m_welcome.user, m_welcome.accessCode);
    return all.isEmpty() ? nullptr : m_service->Store().EditRecording(all.constFirst().key);
}

void TestJourneyRecording::recordAndPlayBack()
{
    QLabel picture;
    picture.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    const QImage image = TestPattern(QColor(140, 40, 160), QStringLiteral("Recorded"));
    picture.setPixmap(QPixmap::fromImage(image));
    picture.setGeometry(kPatternAt);
    picture.show();
    // Beside the picture, so the recording's playback position has room to advance.
    BlinkingField ticker(QRect(kPatternAt.left(), kPatternAt.bottom() + 10, 40, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&picture));

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    // The side bar settles as the window learns it is in the meeting: the own row is clicked once
    // it shows its name (a participant not on voice has no status mark).
    const auto rowShown = [&host] { return ShowsRowName(host.Grab(), kOwnRow); };
    QVERIFY2(WaitUntil(rowShown, kShownMs), "the host's participant row did not show");
    const quint64 hostMain = host.LargestWindow();

    // The host makes itself presenter by its own row's menu (the second entry that can be chosen,
    // below the name that heads it); the share settings open. Shift held then keeps the main
    // window, whose Record button is pressed next, instead of the mini toolbar.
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
    Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    const bool clicked = host.Click({JourneyClient::WindowRect(chooser).width() - 78, 63}, 1, &why, chooser);
    QTest::qWait(1000);
    Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    QVERIFY2(clicked, qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && !Room()->Presenter().isNull(); }, kShownMs),
             "the host never presented");
    m_bar = BarOnScreen(hostMain, {&picture, &ticker});
    QVERIFY2(m_bar.size() > kRecordButton, "the host's action bar shows too few buttons");

    // Record, then Save in the recording's details: the service's recorder joins the meeting.
    QVERIFY2(ClickRecord(), "the Record button is not where it should be");
    QVERIFY(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Recording Info")) != 0; }, kShownMs));
    QVERIFY2(host.PressKeysIn(QStringLiteral("Recording Info"), {QStringLiteral("Return")}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Recording(); }, kShownMs), "the recorder never joined");
    const QString number = Recording() ? Recording()->key : QString();
    QVERIFY(!number.isEmpty());
    picture.raise();
    ticker.raise();
    QTest::qWait(8000);
    SaveScreen(QStringLiteral("6-recording-host"), Screen());

    // Stop Rec (the same button): the recording is kept and listed with its length.
    QVERIFY2(ClickRecord(), "the Record button is not where it should be");
    QVERIFY2(WaitUntil([&] { return Recording() && Recording()->durationSecs >= 0; }, kShownMs),
             "the recording never stopped");
    QVERIFY(!Room()->Recording());
    QCOMPARE(m_service->Store().RecordingsOf(m_welcome.user, QString()).size(), 1);
    picture.hide();
    ticker.hide();
    // The action bar's Stop ends the share, and with it the outline that is the largest window.
    QVERIFY(ClickAt(m_bar.value(kStopShareButton).center()));
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("PZ5")) == 0; }, kShownMs),
             "the share did not stop");

    // A guest comes in, and the host plays the recording into the meeting from its Recordings tab:
    // both watch it; its Stop ends the playback, and nobody's call with it.
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    const QStringList both{QStringLiteral("Gina"), QStringLiteral("Host")};
    QVERIFY2(WaitInRoom(both, kJoinMs), qPrintable(InRoom().join(',')));
    PlayIntoMeetingAndStop(host, guest, both);
    if (QTest::currentTestFailed())
        return;

    // File > Leave Meeting, "Leave" (one before the default "Don't Leave").
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                             QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QVERIFY(WaitUntil([&] { return host.WindowTitles().contains(QStringLiteral("PZ5")); }, kShownMs));
    QVERIFY2(host.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("shift+Tab"), QStringLiteral("space")}, &why),
             qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));

    // File > Play Recording... asks for the 8-digit number the recording was given.
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Return")}, &why),
             qPrintable(why));
    const QString ask = QStringLiteral("Playback Recording");
    QVERIFY(WaitUntil([&] { return host.WindowTitled(ask) != 0; }, kShownMs));
    QStringList digits;
    for (const QChar digit : number)
        digits << QString(digit);
    digits << QStringLiteral("Return");
    QVERIFY2(host.PressKeysIn(ask, digits, &why), qPrintable(why));

    // The client joins a playback session of its own and starts the player from the beginning;
    // its presentation area shows the recorded screen, picture and all, pixel for pixel.
    const auto playing = [this] { return Player() && Player()->Running(); };
    QVERIFY2(WaitUntil(playing, kJoinMs), "the client never started the player");
    QImage screen;
    const bool shown = WaitUntil([&] {
        screen = Screen();
        return !FindPicture(screen, image, kPresentationArea).isNull();
    }, kShownMs);
    QVERIFY2(shown, "the recorded picture never showed");

    // The main window's playback bar shows with the recording's times; from the beginning the
    // position advances.
    PlaybackBar bar;
    QVERIFY2(WaitUntil([&] {
        const QImage main = host.Grab();
        bar = FindPlaybackBar(main);
        return bar.buttons.size() == 5 && HasText(main, bar.times);
    }, kShownMs), "the playback bar never showed its times");
    QVERIFY2(host.Click(bar.buttons.at(0).center(), 1, &why), qPrintable(why));
    const auto times = [&] { return host.Grab().copy(bar.times); };
    QTest::qWait(1500);
    const QImage early = times();
    QVERIFY2(WaitUntil([&] { return times() != early; }, 5000), "the playback position did not advance");
    SaveScreen(QStringLiteral("6-playback-host"), Screen());

    // Pause: the service's player holds, and so does the position; play goes on.
    QVERIFY2(host.Click(bar.buttons.at(2).center(), 1, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Player() && Player()->Paused(); }, kShownMs), "the player did not pause");
    const QImage held = times();
    QTest::qWait(2500);
    QVERIFY2(times() == held, "the position moved while paused");
    SaveScreen(QStringLiteral("6-playback-paused-host"), Screen());
    QVERIFY2(host.Click(bar.buttons.at(2).center(), 1, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Player() && !Player()->Paused(); }, kShownMs), "the player did not go on");

    // Stop: the player stops and the bar goes back to its stopped state, without times.
    QVERIFY2(host.Click(bar.buttons.at(3).center(), 1, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !Player() || !Player()->Running(); }, kShownMs), "the player did not stop");
    QVERIFY2(WaitUntil([&] { return !HasText(host.Grab(), bar.times); }, kShownMs),
             "the playback bar still shows times");
    SaveScreen(QStringLiteral("6-playback-stopped-host"), Screen());
    // The player left, and with it the client: the playback session is over.
    QVERIFY2(WaitUntil([&] { return m_service->Data().PlaybackSessions().isEmpty(); }, kShownMs),
             "the client stayed in the playback session");
}

// A guest who comes in while the meeting is recorded sees it recorded, as those who saw the
// recording begin do: its action bar's Record button is on (the guest may not stop it) and its
// chat says so; the stop is told there too.
void TestJourneyRecording::guestJoinsWhileRecording()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    QVERIFY(meeting);
    const QUuid session = QUuid::fromString(meeting->sessionGuid);
    const QTemporaryDir folder;
    QVERIFY(m_service->Data().StartRecording(session, folder.filePath(QStringLiteral("late.rec"))));
    QTest::qWait(3000);

    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    const auto recordingShown = [&] {
        const QImage shown = guest.Grab();
        for (const QRect& button : ActionBarButtons(shown)) {
            if (LitButUnavailable(shown, button))
                return true;
        }
        return false;
    };
    const bool shown = WaitUntil(recordingShown, kShownMs);
    guest.Screenshot(QStringLiteral("6-late-recording"));
    QVERIFY2(shown, "the guest's Record button does not show the meeting recorded");
    QVERIFY2(WaitUntil([&] { return RedLines(guest.Grab(), kChatBox) == 1; }, kShownMs),
             "the guest's chat does not tell that the meeting is recorded");
    QVERIFY(m_service->Data().StopRecording(session) >= 0);
    QVERIFY2(WaitUntil([&] { return !recordingShown(); }, kShownMs), "the guest's Record button stayed on");
    QVERIFY2(WaitUntil([&] { return RedLines(guest.Grab(), kChatBox) == 2; }, kShownMs),
             "the guest's chat does not tell that the recording stopped");
    guest.Screenshot(QStringLiteral("6-late-recording-stopped"));
}

void TestJourneyRecording::instructionsRecordingPlays_data()
{
    QTest::addColumn<bool>("fromStartWindow");
    QTest::newRow("test-my-setup") << true;
    QTest::newRow("file-play-recording") << false;
}

// A guest in the meeting plays the instructions recording, from its start window (File > Go
// Online, Test My Setup, Play Instructions Recording) or by its number (File > Play Recording...):
// asked whether to leave the meeting for it, Yes leaves the meeting and plays it, page after
// page, in the guest's window.
void TestJourneyRecording::instructionsRecordingPlays()
{
    QFETCH(bool, fromStartWindow);
    const QVector<QImage> pages = InstructionsRecording::Pages();
    QCOMPARE(pages.size(), 2);
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(WaitUntil([&] { return ActionBarButtons(guest.Grab()).size() > 2; }, kShownMs),
             "the guest's meeting window did not show its bar");

    QList<quint64> before = guest.VisibleWindows();
    if (fromStartWindow) {
        // On the start window the Test My Setup tab and its first button.
        const quint64 start = GoOnline(guest, &why);
        QVERIFY2(start != 0, qPrintable(why));
        QVERIFY2(guest.Click(QPoint(60, 185), 1, &why, start), qPrintable(why));
        QTest::qWait(500);
        before = guest.VisibleWindows();
        QVERIFY2(guest.Click(QPoint(315, 70), 1, &why, start), qPrintable(why));
    } else {
        // File > Play Recording..., the menu's first entry, asks for the number.
        QVERIFY2(guest.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Return")}, &why),
                 qPrintable(why));
        const QString ask = QStringLiteral("Playback Recording");
        QVERIFY2(WaitUntil([&] { return guest.WindowTitled(ask) != 0; }, kShownMs),
                 qPrintable(guest.WindowTitles().join('|')));
        QStringList digits;
        for (const QChar digit : InstructionsRecording::kAccessCode)
            digits << QString(digit);
        digits << QStringLiteral("Return");
        // The question follows the number at once: the windows before it are those of the meeting.
        QVERIFY2(guest.PressKeysIn(ask, digits, &why), qPrintable(why));
        QVERIFY(WaitUntil([&] { return guest.WindowTitled(ask) == 0; }, kShownMs));
    }
    // "Disconnect and dial the selected room?": No is the default, Yes stands before it.
    quint64 question = 0;
    QVERIFY2(WaitUntil([&] { return (question = NewWindow(guest, before)) != 0; }, kShownMs),
             qPrintable(QStringLiteral("nothing asked; the guest shows ") + guest.WindowTitles().join('|')));
    guest.ScreenshotAsShown(QStringLiteral("instructions-asked"));
    QVERIFY2(guest.PressKeysInto(question, {QStringLiteral("shift+Tab"), QStringLiteral("space")}, &why), qPrintable(why));

    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    JOURNEY_VERIFY2(WaitUntil([this] { return Player() && Player()->Running(); }, kJoinMs),
                    qPrintable(QStringLiteral("the recording never played; the guest shows ")
                               + guest.WindowTitles().join('|') + QLatin1Char('\n') + guest.LogText().right(3000)));
    // Each page in turn, pixel for pixel, in the guest's window.
    for (int page = 0; page < pages.size(); ++page) {
        QImage shown;
        const bool found = WaitUntil([&] {
            shown = guest.Grab();
            return !FindPicture(shown, pages.at(page), shown.rect()).isNull();
        }, kShownMs);
        SaveScreen(QStringLiteral("instructions-page-%1-%2").arg(page + 1).arg(QLatin1String(QTest::currentDataTag())),
                   shown);
        QVERIFY2(found, qPrintable(QStringLiteral("the guest never showed page %1; it shows ").arg(page + 1)
                                   + guest.WindowTitles().join('|')));
    }
    QVERIFY2(!guest.WindowTitles().contains(QStringLiteral("PZ5")), qPrintable(guest.WindowTitles().join('|')));
}

QTEST_MAIN(TestJourneyRecording)
#include "tst_journeyrecording.moc"
