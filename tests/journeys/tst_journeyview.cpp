// Journeys of what the main view shows: a meeting whose host does not let guests see the
// participant list shows the guest no participant list and no hand-raise list, while the host keeps
// the list; the meeting page comes from the service, and its commands reach the client.
#include "tests/journeys/journeyfixture.h"

#include <QFile>
#include <QtTest>

namespace {

// The sidebar's lists, below the action bar and above the chat, in a main window's picture.
const QRect kSidebarLists(12, 70, 228, 190);

// How many pixels of the lists' white ground the sidebar shows: the participant list and the
// hand-raise list are white tables on the sidebar's grey.
int ListPixels(const QImage& shown)
{
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    int white = 0;
    const QRect area = kSidebarLists & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            white += (image.pixel(x, y) & 0xffffff) == 0xffffff;
    return white;
}

// The meeting page's Recordings button has a green of its own; the recordings bar under the page
// the main view's dark blue.
constexpr QRgb kPageButton = qRgb(0x1f, 0x7a, 0x4d);
// Its Meeting Information button a brown of its own.
constexpr QRgb kInfoButton = qRgb(0x7a, 0x4d, 0x1f);
constexpr QRgb kRecordingsBar = qRgb(0x2b, 0x3a, 0x4a);
// Where the Meeting Page tab is, and the page below the tabs.
const QPoint kMeetingPageTab(413, 85);
// A point of each head's fill beside its text, and the current head's colour.
const QPoint kMeetingPageTabFill(365, 77);
const QPoint kRecordingsTabFill(480, 77);
constexpr QRgb kCurrentTab = qRgb(0x30, 0x34, 0x3a);
const QRect kPageArea(260, 100, 750, 600);

// The centre of the pixels of `color` inside `area`; null when there are fewer than `least`.
QPoint Centre(const QImage& shown, QRgb color, const QRect& area, int least)
{
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    qint64 sx = 0;
    qint64 sy = 0;
    int n = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (color & 0xffffff)) {
                sx += x;
                sy += y;
                ++n;
            }
    return n >= least ? QPoint(int(sx / n), int(sy / n)) : QPoint();
}

} // namespace

class TestJourneyView : public JourneyFixture
{
    Q_OBJECT

private slots:
    void guestsSeeNoParticipantList();
    void meetingPageCommandReachesTheClient();
    void meetingPageStaysThroughSigningInAgain();
    void meetingInformationOpensCallInformation();
    void hoveredButtonShowsItsTip();
};

void TestJourneyView::guestsSeeNoParticipantList()
{
    const ServiceStore::Meeting* held = m_service->Store().MeetingByCode(m_welcome.accessCode);
    QVERIFY(held);
    ServiceStore::Meeting* meeting = m_service->Store().EditMeeting(held->id);
    QVERIFY(meeting);
    meeting->guestSeeParticipantList = false;

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    if (!WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs))
        QFAIL(qPrintable(InRoom().join(',') + QLatin1Char('\n') + guest.LogText().right(6000)));

    // The host sees the list with both in it; the guest's sidebar shows none of it.
    constexpr int listArea = 150 * 60;
    const bool hostSees = WaitUntil([&host] { return ListPixels(host.Grab()) > listArea; }, kJoinMs);
    host.Screenshot(QStringLiteral("view-hidden-list"));
    guest.Screenshot(QStringLiteral("view-hidden-list"));
    QVERIFY2(hostSees, "the host's sidebar shows no participant list");
    // The guest joined before the host's list filled: its view has settled on what it shows.
    QCOMPARE(ListPixels(guest.Grab()), 0);
}

// The guest opens the Meeting Page tab: the page comes from the service over its TLS, and its
// Recordings button, through the page's bridge, opens the recordings bar under the page. The web
// engine comes with the first page: until then the client has not even mapped it.
void TestJourneyView::meetingPageCommandReachesTheClient()
{
    QString why;
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    if (!WaitInRoom({QStringLiteral("Gina")}, kJoinMs))
        QFAIL(qPrintable(InRoom().join(',') + QLatin1Char('\n') + guest.LogText().right(6000)));
    QVERIFY2(!guest.Maps("libQt5WebKit"), "the web engine is mapped before any page is shown");

    QVERIFY2(guest.Click(kMeetingPageTab, 1, &why), qPrintable(why));
    QPoint button;
    const bool pageShown = WaitUntil(
        [&] { return !(button = Centre(guest.Grab(), kPageButton, kPageArea, 400)).isNull(); }, kJoinMs);
    guest.Screenshot(QStringLiteral("view-meeting-page"));
    if (!pageShown)
        QFAIL(qPrintable(guest.LogText().right(6000)));
    QVERIFY(guest.Maps("libQt5WebKit"));
    QVERIFY(Centre(guest.Grab(), kRecordingsBar, kPageArea, 2000).isNull());

    QVERIFY2(guest.Click(button, 1, &why), qPrintable(why));
    const bool barShown = WaitUntil(
        [&] { return !Centre(guest.Grab(), kRecordingsBar, kPageArea, 2000).isNull(); }, kJoinMs);
    guest.Screenshot(QStringLiteral("view-meeting-page-recordings"));
    JOURNEY_VERIFY2(barShown, qPrintable(guest.LogText().right(6000)));
    // One tab head is current: the Recordings one, the Meeting Page's no longer.
    const QImage shown = guest.Grab();
    QCOMPARE(QColor(shown.pixel(kRecordingsTabFill)), QColor(kCurrentTab));
    QVERIFY(QColor(shown.pixel(kMeetingPageTabFill)) != QColor(kCurrentTab));
}

// The host looks at the Meeting Page, signs out by its File menu and in again at the start window:
// the tab it left current shows the page again, not an empty white.
void TestJourneyView::meetingPageStaysThroughSigningInAgain()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    const int meetingWidth = JourneyClient::WindowRect(host.LargestWindow()).width();
    const auto pageShown = [&] { return !Centre(host.Grab(), kPageButton, kPageArea, 400).isNull(); };
    QVERIFY2(host.Click(kMeetingPageTab, 1, &why), qPrintable(why));
    const bool first = WaitUntil(pageShown, kJoinMs);
    host.Screenshot(QStringLiteral("view-page-before-signing-out"));
    JOURNEY_VERIFY2(first, qPrintable(host.LogText().right(6000)));

    // File > Logout, above Login... and Exit, the menu's last entries: counted from the end, as the
    // first entry is highlighted when the menu opens from some places of the window and not from others.
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Up"), QStringLiteral("Up"),
                             QStringLiteral("Up"), QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QVERIFY2(WaitInRoom({}, kJoinMs), qPrintable(InRoom().join(',')));
    // The start window (of its form's fixed width) takes the meeting window's place; the notice
    // that the call ended may stand beside it.
    constexpr int kStartWindowWidth = 463;
    quint64 start = 0;
    const auto startShown = [&] {
        start = 0;
        for (quint64 window : host.VisibleWindows()) {
            if (JourneyClient::WindowRect(window).width() == kStartWindowWidth)
                start = window;
        }
        return start != 0 && JourneyClient::WindowRect(host.LargestWindow()).width() < meetingWidth;
    };
    QVERIFY2(WaitUntil(startShown, kJoinMs), qPrintable(host.WindowTitles().join('|')));
    host.ScreenshotAsShown(QStringLiteral("view-page-signed-out"));

    // The start window keeps the user name, with the focus in it; the password goes below.
    QFile secret(m_welcome.passwordFile);
    QVERIFY(secret.open(QIODevice::ReadOnly));
    QVERIFY(Focus(start));
    QVERIFY(XdotoolKeys({QStringLiteral("Tab")}));
    QVERIFY2(host.Type(QString::fromUtf8(secret.readAll()).trimmed(), &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    JOURNEY_VERIFY2(WaitUntil([&] { return JourneyClient::WindowRect(host.LargestWindow()).width() >= meetingWidth; },
                              kJoinMs),
                    qPrintable(host.WindowTitles().join('|') + QLatin1Char('\n') + host.LogText().right(6000)));
    const bool again = WaitUntil(pageShown, kJoinMs);
    host.Screenshot(QStringLiteral("view-page-signed-in-again"));
    JOURNEY_VERIFY2(again, qPrintable(host.LogText().right(6000)));
}

// The page's Meeting Information button opens the client's Call Information window, the one way
// a user of this service reaches it.
void TestJourneyView::meetingInformationOpensCallInformation()
{
    QString why;
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    if (!WaitInRoom({QStringLiteral("Gina")}, kJoinMs))
        QFAIL(qPrintable(InRoom().join(',') + QLatin1Char('\n') + guest.LogText().right(6000)));
    QVERIFY2(!guest.Maps("libQt5WebKit"), "the web engine is mapped before any page is shown");

    QVERIFY2(guest.Click(kMeetingPageTab, 1, &why), qPrintable(why));
    QPoint button;
    const bool pageShown = WaitUntil(
        [&] { return !(button = Centre(guest.Grab(), kInfoButton, kPageArea, 400)).isNull(); }, kJoinMs);
    if (!pageShown)
        QFAIL(qPrintable(guest.LogText().right(6000)));
    QVERIFY(!guest.WindowTitles().contains(QStringLiteral("Call Information")));

    QVERIFY2(guest.Click(button, 1, &why), qPrintable(why));
    const bool opened
        = WaitUntil([&] { return guest.WindowTitles().contains(QStringLiteral("Call Information")); }, kJoinMs);
    guest.ScreenshotAsShown(QStringLiteral("view-call-information"));
    JOURNEY_VERIFY2(opened,
                    qPrintable(guest.WindowTitles().join(',') + QLatin1Char('\n') + guest.LogText().right(6000)));
}

// The pointer rests on the host's Invite button, moved there as a user moves it: its tip shows
// under the button, stays while the pointer does and goes when it leaves the button.
void TestJourneyView::hoveredButtonShowsItsTip()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    // Leave, Present, Presenter, Whiteboard, Annotate, Record, Mute, Raise Hand, Lock, Invite.
    constexpr int kInviteButton = 9;
    QList<QRect> buttons;
    const quint64 window = host.LargestWindow();
    QRect frame;
    QRect invite;
    quint64 tip = 0;
    bool shown = false;
    // A loaded client may still lay its bar out, or take the activation elsewhere for a moment, when
    // the pointer first comes: as a user does, the pointer leaves and comes again, the bar read anew.
    for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
        QVERIFY2(WaitUntil([&] { return (buttons = ActionBarButtons(host.Grab())).size() > kInviteButton; }, kJoinMs),
                 qPrintable(QString::number(buttons.size())));
        frame = JourneyClient::WindowRect(window);
        invite = buttons.at(kInviteButton).translated(frame.topLeft());
        // The tip shows only while the window is the active one.
        QVERIFY(Focus(window));
        const QList<quint64> before = host.VisibleWindows();
        QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(frame.left() + 2),
                         QString::number(frame.bottom() - 2)}));
        QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(invite.center().x()),
                         QString::number(invite.center().y())}));
        shown = WaitUntil([&] { return (tip = NewWindow(host, before)) != 0; }, 8000);
    }
    QTest::qWait(1500);
    host.ScreenshotAsShown(QStringLiteral("view-invite-tip"));
    QVERIFY2(shown, "no tip showed over Invite");
    QVERIFY2(host.VisibleWindows().contains(tip), "the tip went while the pointer stayed on Invite");
    const QRect at = JourneyClient::WindowRect(tip);
    QVERIFY2(at.top() >= invite.top() && at.top() < invite.bottom() + 40 && qAbs(at.left() - invite.left()) < 40,
             qPrintable(QStringLiteral("the tip is at %1,%2, Invite at %3,%4")
                            .arg(at.left()).arg(at.top()).arg(invite.left()).arg(invite.top())));

    // On the bar's ground beside the last button the pointer is still over the view: the tip goes.
    const QPoint ground = QPoint(buttons.constLast().right() + 3, buttons.constLast().center().y()) + frame.topLeft();
    QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(ground.x()), QString::number(ground.y())}));
    QVERIFY2(WaitUntil([&] { return !host.VisibleWindows().contains(tip); }, 5000), "the tip stayed off Invite");
}

QTEST_MAIN(TestJourneyView)
#include "tst_journeyview.moc"
