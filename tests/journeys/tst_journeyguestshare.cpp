// A guest's share watched by the host: the host, presenting, makes the guest presenter, the guest
// shares its screen from the share settings, the host sees it, the guest stops, and both leave. What
// the guest shares is a picture this test puts on the screen, so the host's view of it can be
// compared pixel for pixel.
#include "tests/journeys/journeyfixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kShownMs = 40000;
// Below the guest's mini toolbar and left of where the host's viewer is moved, so neither covers it.
const QRect kPatternAt(20, 120, 240, 160);
const QPoint kViewerAt(300, 200);
const QSize kViewerSize(960, 800);
// The host's participant list, row by row, in its main window.
const QPoint kOwnRow(50, 103);
const QPoint kSecondRow(50, 117);

void SaveScreen(const QString& name, const QImage& screen)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    screen.save(QStringLiteral("%1/journey-%2.png").arg(folder, name));
}

} // namespace

class TestJourneyGuestShare : public JourneyFixture
{
    Q_OBJECT

private slots:
    void hostWatchesTheGuestsShare();

private:
    // The guest's mini toolbar `toolbar` while it presents: each button pressed where it shows does
    // what its label says, the share's Stop and the way Back aside (the row's end uses them).
    void PressEachMiniToolbarButton(JourneyClient& guest, quint64 toolbar);
};

namespace {

// The mini toolbar's buttons while its user presents, left to right.
enum MiniButton { Pause, Stop, Presenter, Board, Voice, Mic, Speaker, Hand, People, Hands, Chat, Back, kMiniButtons };

QImage ScreenPart(const QRect& part)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(part);
}

// The bar's buttons as the screen shows them; the pixel column its window has beyond the bar's
// own width is none.
QList<QRect> MiniButtons(const QRect& bar)
{
    QList<QRect> buttons = ActionBarButtons(ScreenPart(bar));
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](const QRect& b) { return b.width() < 20; }),
                  buttons.end());
    return buttons;
}

} // namespace

void TestJourneyGuestShare::PressEachMiniToolbarButton(JourneyClient& guest, quint64 toolbar)
{
    QString why;
    const QRect bar = JourneyClient::WindowRect(toolbar);
    Xdotool({QStringLiteral("windowraise"), QString::number(toolbar)});
    QList<QRect> buttons;
    // Back whole, with the bar's margin after it: a bar cut short shows a sliver of it.
    QVERIFY2(WaitUntil([&] {
                 buttons = MiniButtons(bar);
                 return buttons.size() == kMiniButtons && buttons.last().width() >= 30 && buttons.last().right() < bar.width() - 3;
             }, kShownMs),
             qPrintable(QStringLiteral("the guest's mini toolbar shows %1 buttons, not all %2 up to Back whole")
                            .arg(buttons.size()).arg(int(kMiniButtons))));
    SaveScreen(QStringLiteral("guestshare-minitoolbar"), ScreenPart(bar));
    const auto press = [&](MiniButton button) {
        return guest.Click(buttons.at(button).center(), 1, &why, toolbar);
    };
    const auto face = [&](MiniButton button) { return ScreenPart(bar).copy(buttons.at(button)); };

    // Pause pauses the share (the button no longer lit, reading Resume), and pressed again resumes it.
    QVERIFY(ButtonLit(ScreenPart(bar), buttons.at(Pause)));
    QVERIFY2(press(Pause), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !ButtonLit(ScreenPart(bar), buttons.at(Pause)); }, kShownMs), "Pause did not pause");
    QVERIFY2(press(Pause), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return ButtonLit(ScreenPart(bar), buttons.at(Pause)); }, kShownMs), "Resume did not resume");

    // People, Hands and Chat each open their own panel, and close it again.
    const QList<QPair<MiniButton, QString>> panels{
        {People, QStringLiteral("Participants")}, {Hands, QStringLiteral("Raised Hands")}, {Chat, QStringLiteral("Chat")}};
    for (const auto& panel : panels) {
        const MiniButton button = panel.first;
        const QString& title = panel.second;
        QVERIFY2(press(button), qPrintable(why));
        QVERIFY2(WaitUntil([&] { return guest.WindowTitled(title) != 0; }, kShownMs),
                 qPrintable(title + QStringLiteral(" did not open from its button: ") + guest.WindowTitles().join('|')));
        QVERIFY2(press(button), qPrintable(why));
        QVERIFY2(WaitUntil([&] { return guest.WindowTitled(title) == 0; }, kShownMs),
                 qPrintable(title + QStringLiteral(" stayed after its button was pressed again")));
    }

    // Presenter, Board, Mic and Speaker each open their menu at their own place.
    for (MiniButton button : {Presenter, Board, Mic, Speaker}) {
        const QList<quint64> before = guest.VisibleWindows();
        QVERIFY2(guest.ClickForPopup(buttons.at(button).center(), 1, &why, toolbar), qPrintable(why));
        const quint64 opened = NewWindow(guest, before);
        const QRect menu = JourneyClient::WindowRect(opened);
        const int under = bar.left() + buttons.at(button).left();
        QVERIFY2(qAbs(menu.left() - under) < buttons.at(button).width(),
                 qPrintable(QStringLiteral("the menu of button %1 opened at x %2, not under it at %3")
                                .arg(int(button)).arg(menu.left()).arg(under)));
        XdotoolKeys({QStringLiteral("Escape")});
        // The menu closes; the sharing notice beside the bar may show again meanwhile.
        QVERIFY(WaitUntil([&] { return !guest.VisibleWindows().contains(opened); }, kShownMs));
    }

    // Unmute without a voice connection says there is no microphone to unmute (with one it would
    // turn to Mute); Raise Hand raises the hand the host sees.
    const QImage voice = face(Voice);
    const QList<quint64> beforeVoice = guest.VisibleWindows();
    QVERIFY2(press(Voice), qPrintable(why));
    quint64 notice = 0;
    QVERIFY2(WaitUntil([&] { return (notice = NewWindow(guest, beforeVoice)) != 0 || face(Voice) != voice; }, kShownMs),
             "Unmute did nothing");
    if (notice) {
        guest.ScreenshotAsShown(QStringLiteral("guestshare-unmute"));
        QVERIFY(Focus(notice));
        XdotoolKeys({QStringLiteral("Return")});
        QVERIFY2(WaitUntil([&] { return !guest.VisibleWindows().contains(notice); }, kShownMs),
                 "the notice of Unmute stayed after Return");
    } else {
        QVERIFY2(press(Voice), qPrintable(why));
        QVERIFY2(WaitUntil([&] { return face(Voice) == voice; }, kShownMs), "Mute did not turn back to Unmute");
    }
    const QUuid gina = Member(QStringLiteral("Gina")).callId;
    QVERIFY2(press(Hand), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && Room()->RaisedHands().contains(gina); }, kShownMs),
             "Raise Hand raised no hand");
    QVERIFY(WaitUntil([&] { return ButtonLit(ScreenPart(bar), buttons.at(Hand)); }, kShownMs));
    QVERIFY2(press(Hand), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && !Room()->RaisedHands().contains(gina); }, kShownMs),
             "Lower Hand left the hand raised");
}

// The host's viewer of the guest's share opens, shows the guest's screen and closes again once the
// guest stops; both clients then quit clean, without a sanitizer report.
void TestJourneyGuestShare::hostWatchesTheGuestsShare()
{
    QLabel picture;
    picture.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    const QImage image = TestPattern(QColor(160, 40, 170), QStringLiteral("Gina's"));
    picture.setPixmap(QPixmap::fromImage(image));
    picture.setGeometry(kPatternAt);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    // The guest comes once the host is in: the host's list then holds its own row first.
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = host.Grab();
                 return ShowsRowName(shown, kOwnRow) && ShowsRowName(shown, kSecondRow);
             }, kShownMs),
             "the host's participant rows did not show");
    // The guest's sidebar between its participant list and its chat: the hand-raise section where
    // the guest's rights show it, and the moderators. Back from the mini toolbar shows it as it was.
    const QRect sidebarMiddle(0, 176, 250, 200);
    const QImage middleBefore = guest.Grab().copy(sidebarMiddle);

    // The host presents first, by its own row's menu (Make Presenter, the second entry that can be
    // chosen), and starts sharing; Shift held as its share settings open and as it starts keeps its
    // main window instead of the mini toolbar. While it shares, the outline over the screen is its
    // largest window.
    const quint64 hostMain = host.LargestWindow();
    QVERIFY2(host.ClickForPopup(kOwnRow, 3, &why), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down")});
    const QString settings = QStringLiteral("Share Screen Settings");
    const auto withShift = [](const std::function<bool()>& step) {
        Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
        const bool done = step();
        QTest::qWait(1000);
        Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
        return done;
    };
    QVERIFY2(withShift([&] {
                 XdotoolKeys({QStringLiteral("Return")});
                 return WaitUntil([&] { return host.WindowTitled(settings) != 0; }, kShownMs);
             }),
             "the host's share settings did not open");
    const quint64 hostChooser = host.WindowTitled(settings);
    const QList<quint64> guestWindows = guest.VisibleWindows();
    QVERIFY2(withShift([&] { return host.Click({JourneyClient::WindowRect(hostChooser).width() - 78, 63}, 1, &why, hostChooser); }),
             qPrintable(why));
    QVERIFY2(WaitUntil([&] { return NewWindow(guest, guestWindows) != 0; }, kShownMs), "the guest's viewer did not open");

    // The host makes the guest presenter by the guest's row: below the name that heads the menu,
    // its information, Grant Control (the host presents), then Make Presenter. The guest's share
    // settings open.
    QVERIFY2(host.ClickForPopup(kSecondRow, 3, &why, hostMain), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const QUuid gina = Member(QStringLiteral("Gina")).callId;
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Presenter() == gina; }, kShownMs),
             "the host did not make the guest presenter");
    QVERIFY2(WaitUntil([&] { return guest.WindowTitled(settings) != 0; }, kShownMs),
             qPrintable(QStringLiteral("the guest's share settings did not open: ") + guest.WindowTitles().join('|')));
    const quint64 chooser = guest.WindowTitled(settings);
    // The highest quality is the lossless one; Start Sharing is the big button at the right.
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(chooser)});
    XdotoolKeys({QStringLiteral("alt+h")});
    const QList<quint64> hostWindows = host.VisibleWindows();
    QVERIFY2(guest.Click({JourneyClient::WindowRect(chooser).width() - 78, 63}, 1, &why, chooser), qPrintable(why));

    // The host's viewer opens and shows the guest's screen, the picture on it pixel for pixel.
    quint64 viewer = 0;
    QVERIFY2(WaitUntil([&] { return (viewer = NewWindow(host, hostWindows)) != 0; }, kShownMs),
             "the host's viewer of the guest's share did not open");
    Xdotool({QStringLiteral("windowmove"), QString::number(viewer), QString::number(kViewerAt.x()),
             QString::number(kViewerAt.y())});
    Xdotool({QStringLiteral("windowsize"), QString::number(viewer), QString::number(kViewerSize.width()),
             QString::number(kViewerSize.height())});
    QImage screen;
    const bool shown = WaitUntil([&] {
        picture.raise();
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return !FindPicture(screen, image, QRect(kViewerAt, kViewerSize)).isNull();
    }, kShownMs);
    SaveScreen(QStringLiteral("guestshare-1-watching"), screen);
    QVERIFY2(shown, "the host's viewer never showed the guest's screen");

    // The guest stops by its mini toolbar (a bar as low as the action bar, its second button after
    // Pause); the host's viewer closes.
    quint64 toolbar = 0;
    for (quint64 window : guest.VisibleWindows()) {
        const QRect at = JourneyClient::WindowRect(window);
        if (at.height() < 60 && at.width() > 300)
            toolbar = window;
    }
    QVERIFY2(toolbar, qPrintable(QStringLiteral("the guest shows no mini toolbar: ") + guest.WindowTitles().join('|')));
    PressEachMiniToolbarButton(guest, toolbar);
    if (QTest::currentTestFailed())
        return;
    const QRect bar = JourneyClient::WindowRect(toolbar);
    Xdotool({QStringLiteral("windowraise"), QString::number(toolbar)});
    const QList<QRect> buttons = MiniButtons(bar);
    QCOMPARE(buttons.size(), int(kMiniButtons));
    QVERIFY2(guest.Click(buttons.at(Stop).center(), 1, &why, toolbar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !host.VisibleWindows().contains(viewer); }, kShownMs),
             "the host's viewer stayed after the guest stopped sharing");
    SaveScreen(QStringLiteral("guestshare-2-stopped"), QGuiApplication::primaryScreen()->grabWindow(0).toImage());

    // Back takes the guest to its main window, which stands in for the bar again.
    QVERIFY2(guest.Click(buttons.at(Back).center(), 1, &why, toolbar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !guest.VisibleWindows().contains(toolbar) && guest.LargestWindow()
                                 && JourneyClient::WindowRect(guest.LargestWindow()).height() > 300; },
                       kShownMs),
             qPrintable(QStringLiteral("Back did not bring the guest's main window: ") + guest.WindowTitles().join('|')));
    guest.Screenshot(QStringLiteral("guestshare-3-back"));
    QVERIFY2(WaitUntil([&] { return guest.Grab().copy(sidebarMiddle) == middleBefore; }, kShownMs),
             "the guest's sidebar lost or gained a section after Back");

    // The guest leaves first, as at a logout, and the host, alone in the meeting, after it (the
    // fixture's end): each ends clean.
    QString said;
    const bool clean = guest.Quit(kQuitMs, &said);
    if (!clean)
        qInfo("%s", qPrintable(said));
    QVERIFY2(clean, "the guest did not end clean (what it said is above)");
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
}

QTEST_MAIN(TestJourneyGuestShare)
#include "tst_journeyguestshare.moc"
