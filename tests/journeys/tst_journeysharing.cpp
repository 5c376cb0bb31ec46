// Journeys of a shared screen: the host presents, the guest watches, is given control and loses it.
// What the host shares is a picture this test puts on the screen, so the guest's view of it can be
// compared pixel for pixel.
#include "localservice/recordingplayer.h"
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/meetingsteps.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <csignal>
#include <utility>


namespace {

constexpr int kShownMs = 40000;
constexpr int kFrameMs = 2000;
// How often a wait for the guest's view looks. Each look grabs and searches the whole screen (a
// fresh 5 MB picture each time, which the sanitizer's allocator maps anew): every 20 ms, the looks
// kept this process and the X server busy for as long as the view took.
constexpr int kLookMs = 50;
// What a guest who comes in during a share waits for the presenter's picture at most: the frame
// after its entry brings the whole picture, where a still screen would otherwise send nothing
// until it changed. Generous for a loaded machine; how fast is the benchmarks' to say.
constexpr int kLateFrameMs = 10000;
const QRect kPatternAt(20, 20, 240, 160);
// A line edit on the host's screen, below the host's participant list, that the guest types into.
const QRect kLineAt(20, 420, 240, 30);
// Where the guest's viewer is moved, clear of the picture so it never shows a view of itself there.
const QPoint kViewerAt(300, 200);
const QSize kViewerSize(960, 800);
// The host's participant list, row by row, in its main window.
const QPoint kOwnRow(50, 103);
const QPoint kSecondRow(50, 117);
// The guest's chat view in its main window, and the rows of pixels one line of a notice inks there:
// "[Presenter]" is one line, the notice that the presenter is not answering three more.
const QRect kChatView(10, 432, 236, 244);
constexpr int kNoticeLineRows = 9;

// The screen as the host shares it, and the guest's viewer cut from it, as the row's screenshots.
void SaveSides(const QString& row, const QImage& screen, const QRect& viewer)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    screen.save(QStringLiteral("%1/journey-%2-host.png").arg(folder, row));
    screen.copy(viewer).save(QStringLiteral("%1/journey-%2-gina.png").arg(folder, row));
}

// The dark pixels of a participant row's name at `row` of `shown` (the rows stand 14 pixels apart).
int RowInk(const QImage& shown, const QPoint& row)
{
    int ink = 0;
    for (int y = row.y() - 7; y <= row.y() + 5; ++y) {
        for (int x = row.x() - 40; x <= row.x() + 80; ++x) {
            if (shown.valid(x, y) && shown.pixelColor(x, y).value() < 80)
                ++ink;
        }
    }
    return ink;
}

// Whether the row at `row` of `shown` writes `name` in bold, as the list marks the presenter: its
// ink is nearer that of the name set in the list's face in bold than in its regular weight.
bool RowInBold(const QImage& shown, const QPoint& row, const QString& name)
{
    const auto set = [&](QFont::Weight weight) {
        QImage image(160, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(QStringLiteral("Lucida Grande"), 11, weight));
        painter.setPen(Qt::black);
        painter.drawText(QPoint(40, 19), name);
        painter.end();
        return RowInk(image, QPoint(40, 15));
    };
    const int ink = RowInk(shown, row);
    const int regular = set(QFont::Normal), bold = set(QFont::Bold);
    qInfo("row ink %d, regular %d, bold %d", ink, regular, bold);
    return qAbs(ink - bold) < qAbs(ink - regular);
}

} // namespace

class TestJourneySharing : public JourneyFixture
{
    Q_OBJECT

private slots:
    void shareScreen();
    void shareRegion();
    void giveControl();
    void guestJoinsLate();
    void presenterStopsAnswering();
    void shareOutlivesOverlayMenus();
    void guestRejoinsFromStartWindow();
    void secondShareOpensFitted();

private:
    // Host and guest in the meeting, the host presenting with the lossless setting and the guest's
    // viewer moved clear of the picture; false with `why` when a step failed.
    // With `keepWindows` the host holds Shift as sharing starts, which keeps its main window shown.
    // With a `region`, the host draws it on the share settings' overlay and shares only it.
    bool StartSharing(QString* why, bool keepWindows = false, const QRect& region = QRect());
    // The steps of StartSharing: the host comes in; the guest comes in; the host presents (with
    // `atStart` run just before Start Sharing is pressed); the guest's viewer opens and is moved.
    bool HostJoins(QString* why);
    bool GuestJoins(QString* why);
    bool HostPresents(QString* why, bool keepWindows, const QRect& region, const std::function<void()>& atStart);
    bool ViewerOpened(const QList<quint64>& before, QString* why);
    // A guest comes into the meeting while the host presents `image`: its viewer opens by itself
    // and shows it. How long that took from the guest's entry goes to `took`.
    bool LateGuestSees(const QImage& image, const QString& row, qint64* took, QString* why);
    // Waits until the guest's viewer shows `image`; the screen point it shows at, null if never.
    // `grabbedAt` gets when the screen that showed it was taken, from the start of the wait.
    QPoint WaitShown(const QImage& image, int timeoutMs, qint64* grabbedAt = nullptr);
    // The guest asks the presenter for control by its action bar: Control, then its own name among
    // the participants the bar offers.
    bool AskForControl(QString* why);
    // Puts `image` on the screen at kPatternAt in `picture`, above every window, as what the host
    // shares; false when it never showed.
    bool ShowPicture(QLabel& picture, const QImage& image);

    QLabel* m_picture = nullptr;
    JourneyClient* m_host = nullptr;
    JourneyClient* m_guest = nullptr;
    // The guest's main window, which the viewer opens beside.
    quint64 m_guestMain = 0;
    // The host's main window: while it shares, the sharing frame is its largest window.
    quint64 m_hostMain = 0;
    QRect m_viewer;
    quint64 m_viewerWindow = 0;
    // The screen when the guest's view last matched.
    QImage m_screen;
};

bool TestJourneySharing::StartSharing(QString* why, bool keepWindows, const QRect& region)
{
    if (!HostJoins(why) || !GuestJoins(why))
        return false;
    QList<quint64> guestWindows;
    if (!HostPresents(why, keepWindows, region, [&] { guestWindows = m_guest->VisibleWindows(); }))
        return false;
    return ViewerOpened(guestWindows, why);
}

bool TestJourneySharing::HostJoins(QString* why)
{
    // The clients of the row before are gone.
    m_guest = nullptr;
    m_host = &AddClient(QStringLiteral("Host"));
    if (!m_host->Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, why))
        return false;
    // The guest comes once the host is in: the host's list then holds its own row first.
    if (!WaitInRoom({QStringLiteral("Host")}, kJoinMs)) {
        *why = QStringLiteral("the host did not join; in the room: ") + InRoom().join(',');
        return false;
    }
    return true;
}

bool TestJourneySharing::GuestJoins(QString* why)
{
    m_guest = &AddClient(QStringLiteral("Gina"));
    if (!m_guest->Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, why))
        return false;
    if (!WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs)) {
        *why = QStringLiteral("in the room: ") + InRoom().join(',');
        return false;
    }
    m_guestMain = m_guest->LargestWindow();
    return true;
}

bool TestJourneySharing::HostPresents(QString* why, bool keepWindows, const QRect& region,
                                      const std::function<void()>& atStart)
{
    // While it shares, the sharing frame is the host's largest window.
    m_hostMain = m_host->LargestWindow();
    return ::HostPresents(*m_host, m_guest ? 2 : 1, keepWindows, region, atStart, why);
}

bool TestJourneySharing::ViewerOpened(const QList<quint64>& guestWindows, QString* why)
{
    quint64 opened = 0;
    if (!WaitUntil([&] { return (opened = NewWindow(*m_guest, guestWindows)) != 0; }, kShownMs)) {
        *why = QStringLiteral("the guest's viewer did not open");
        return false;
    }
    const QString viewer = QString::number(opened);
    Xdotool({QStringLiteral("windowmove"), viewer, QString::number(kViewerAt.x()), QString::number(kViewerAt.y())});
    Xdotool({QStringLiteral("windowsize"), viewer, QString::number(kViewerSize.width()),
             QString::number(kViewerSize.height())});
    m_viewer = QRect(kViewerAt, kViewerSize);
    m_viewerWindow = opened;
    return true;
}

bool TestJourneySharing::ShowPicture(QLabel& picture, const QImage& image)
{
    m_picture = &picture;
    picture.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    picture.setPixmap(QPixmap::fromImage(image));
    picture.setGeometry(kPatternAt);
    picture.show();
    return QTest::qWaitForWindowExposed(&picture);
}

bool TestJourneySharing::AskForControl(QString* why)
{
    const QList<QRect> bar = ActionBarButtons(Shown(m_guestMain));
    if (bar.size() < 2) {
        *why = QStringLiteral("the guest's action bar shows no buttons");
        return false;
    }
    // Control is the last button while its choices are closed.
    if (!m_guest->Click(bar.last().center(), 1, why, m_guestMain))
        return false;
    QList<QRect> offered;
    // The presenter is no choice: the guest's own record alone is offered.
    const int first = kFirstControllerChoice;
    if (!WaitUntil([&] { return (offered = ActionBarButtons(Shown(m_guestMain))).size() > first; }, kShownMs)) {
        *why = QStringLiteral("the guest's Control offered nobody");
        return false;
    }
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        Shown(m_guestMain).save(QStringLiteral("%1/journey-3-ask-gina.png").arg(folder));
    // The participants as the guest's list holds them, the presenter left out: its own record.
    if (!m_guest->Click(offered.at(first).center(), 1, why, m_guestMain))
        return false;
    // Out of the way, clear of the host's windows and the shared picture it stood over.
    Xdotool({QStringLiteral("windowmove"), QString::number(m_guestMain), QStringLiteral("1270"),
             QStringLiteral("1014")});
    return true;
}

QPoint TestJourneySharing::WaitShown(const QImage& image, int timeoutMs, qint64* grabbedAt)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QElapsedTimer clock;
    clock.start();
    do {
        m_picture->raise();
        // The screen as it was when the grab began: what the search below takes is not the view's.
        const qint64 grabbed = clock.elapsed();
        m_screen = screen->grabWindow(0).toImage();
        const QPoint found = FindPicture(m_screen, image, m_viewer);
        if (!found.isNull()) {
            if (grabbedAt)
                *grabbedAt = grabbed;
            return found;
        }
        QTest::qWait(kLookMs);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

// The host shares its whole screen with the lossless setting: the guest sees the picture on it
// pixel for pixel, and a change to it. How long the change took is reported, not judged: the
// clients run under the sanitizers beside other suites.
void TestJourneySharing::shareScreen()
{
    QLabel picture;
    const QImage first = TestPattern(QColor(200, 30, 40), QStringLiteral("Lossless"));
    QVERIFY(ShowPicture(picture, first));

    QString why;
    QVERIFY2(StartSharing(&why), qPrintable(why));
    QVERIFY2(!WaitShown(first, kShownMs).isNull(), "the guest's view never showed the host's screen");

    const QImage second = TestPattern(QColor(230, 160, 20), QStringLiteral("Changed"));
    picture.setPixmap(QPixmap::fromImage(second));
    qint64 took = 0;
    const QPoint shown = WaitShown(second, kShownMs, &took);
    qInfo("the change showed on the guest after %lld ms", took);
    QVERIFY2(!shown.isNull(), "the guest's view never showed the change");
    SaveSides(QStringLiteral("2"), m_screen, m_viewer);
}

// The host shares only a region drawn around the picture: the guest sees it pixel for pixel.
void TestJourneySharing::shareRegion()
{
    QLabel picture;
    const QImage image = TestPattern(QColor(40, 160, 60), QStringLiteral("Region"));
    QVERIFY(ShowPicture(picture, image));

    QString why;
    QVERIFY2(StartSharing(&why, false, kPatternAt), qPrintable(why));
    QVERIFY2(!WaitShown(image, kShownMs).isNull(), "the guest's view never showed the region");
    SaveSides(QStringLiteral("2-region"), m_screen, m_viewer);
}

// The guest asks the presenter for control and the host allows it: the guest's click and typing
// in its viewer land in a line edit on the host's screen. The host takes control back by the
// guest's row in its participant list, and what the guest types then goes nowhere.
void TestJourneySharing::giveControl()
{
    QLabel picture;
    const QImage image = TestPattern(QColor(200, 30, 40), QStringLiteral("Control"));
    QVERIFY(ShowPicture(picture, image));
    QLineEdit line;
    line.setGeometry(kLineAt);
    line.show();
    QVERIFY(QTest::qWaitForWindowExposed(&line));

    QString why;
    QVERIFY2(StartSharing(&why, true), qPrintable(why));
    const QPoint shown = WaitShown(image, kShownMs);
    QVERIFY2(!shown.isNull(), "the guest's view never showed the host's screen");
    // The viewer shows the host's screen at one to one: its origin is where the picture shows,
    // less where the picture is.
    const QPoint lineInView = shown - kPatternAt.topLeft() + kLineAt.center();
    const QString viewer = QString::number(m_guest->LargestWindow());
    const auto guestClicks = [&] {
        line.raise();
        QTest::qWait(200);
        Xdotool({QStringLiteral("mousemove"), QString::number(lineInView.x()), QString::number(lineInView.y())});
        Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    };
    // Sent to the viewer itself: the keyboard focus is with the line edit, where the host's
    // injected click put it.
    const auto guestTypes = [&](const QString& text) {
        Xdotool({QStringLiteral("type"), QStringLiteral("--window"), viewer, QStringLiteral("--delay"),
                 QStringLiteral("50"), text});
    };

    // The guest asks; the host is asked whether to allow it, and says Yes.
    const QList<quint64> guestWindows = m_guest->VisibleWindows();
    const QList<quint64> hostWindows = m_host->VisibleWindows();
    QVERIFY2(AskForControl(&why), qPrintable(why));
    quint64 asked = 0;
    QTRY_VERIFY_WITH_TIMEOUT((asked = NewWindow(*m_host, hostWindows)) != 0, kShownMs);
    QTest::qWait(500);
    m_host->ScreenshotAsShown(QStringLiteral("3-asked"));
    // Yes is the box's default button.
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(asked)});
    XdotoolKeys({QStringLiteral("Return")});
    const MeetingRoom::Member gina = Member(QStringLiteral("Gina"));
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->Controller() == gina.callId, kShownMs);
    // The guest is told it now has control, and closes the note.
    quint64 note = 0;
    QTRY_VERIFY_WITH_TIMEOUT((note = NewWindow(*m_guest, guestWindows)) != 0, kShownMs);
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(note)});
    XdotoolKeys({QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(!m_guest->VisibleWindows().contains(note), kShownMs);

    guestClicks();
    QTRY_VERIFY_WITH_TIMEOUT(line.hasFocus(), kShownMs);
    guestTypes(QStringLiteral("typed by Gina"));
    QTRY_COMPARE_WITH_TIMEOUT(line.text(), QStringLiteral("typed by Gina"), kShownMs);
    // The screenshot shows the typed text on both sides.
    QTest::qWait(kFrameMs);
    QVERIFY(WaitShown(image, kShownMs) != QPoint());
    SaveSides(QStringLiteral("3"), m_screen, m_viewer);

    // The same entry now revokes it (below the name that heads the menu: information, then
    // Revoke Control); the room hands control back to the presenter.
    QVERIFY2(m_host->ClickForPopup(kSecondRow, 3, &why, m_hostMain), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->Controller() != gina.callId, kShownMs);
    line.clear();
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), viewer});
    QTRY_VERIFY_WITH_TIMEOUT(!line.hasFocus(), kShownMs);
    guestClicks();
    QTest::qWait(3000);
    QVERIFY2(!line.hasFocus(), "the guest's click still reached the host's screen");
    // Keys the guest's viewer still sent would land in the line edit, which has the focus now.
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(line.winId())});
    QTRY_VERIFY_WITH_TIMEOUT(line.hasFocus(), kShownMs);
    guestTypes(QStringLiteral("refused"));
    QTest::qWait(3000);
    QCOMPARE(line.text(), QString());
}

bool TestJourneySharing::LateGuestSees(const QImage& image, const QString& row, qint64* took, QString* why)
{
    m_guest = &AddClient(QStringLiteral("Gina"));
    if (!m_guest->Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, why))
        return false;
    if (!WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs)) {
        *why = QStringLiteral("in the room: ") + InRoom().join(',');
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // The viewer is titled as the meeting (it may open before the main window is looked at, and be
    // the larger); the main window is the largest of the others.
    quint64 opened = 0;
    if (!WaitUntil([&] { return (opened = m_guest->WindowTitled(m_welcome.title)) != 0; }, kShownMs)) {
        *why = QStringLiteral("the guest's viewer did not open; it shows: ") + m_guest->WindowTitles().join('|');
        return false;
    }
    const qint64 viewerAfter = clock.elapsed();
    m_guestMain = 0;
    int largest = 0;
    for (quint64 window : m_guest->VisibleWindows()) {
        const QSize size = JourneyClient::WindowRect(window).size();
        if (window != opened && size.width() * size.height() > largest) {
            m_guestMain = window;
            largest = size.width() * size.height();
        }
    }
    const QString viewer = QString::number(opened);
    Xdotool({QStringLiteral("windowmove"), viewer, QString::number(kViewerAt.x()), QString::number(kViewerAt.y())});
    Xdotool({QStringLiteral("windowsize"), viewer, QString::number(kViewerSize.width()),
             QString::number(kViewerSize.height())});
    m_viewer = QRect(kViewerAt, kViewerSize);
    if (WaitShown(image, kShownMs).isNull()) {
        *why = QStringLiteral("the guest's view never showed the host's screen");
        return false;
    }
    *took = clock.elapsed();
    qInfo("%s: the viewer opened %lld ms and showed the picture %lld ms after the guest came in", qPrintable(row),
          viewerAfter, *took);
    SaveSides(row, m_screen, m_viewer);
    // The presenter's row is in bold, as those who saw the share begin have it. The guest's own
    // row may come first or second: the list is not in the order people came in.
    const QImage main = Shown(m_guestMain);
    if (!RowInBold(main, kOwnRow, QStringLiteral("Host")) && !RowInBold(main, kSecondRow, QStringLiteral("Host"))) {
        if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
            main.save(QStringLiteral("%1/journey-%2-list-gina.png").arg(qEnvironmentVariable("KX_SCREENSHOT_DIR"), row));
        *why = QStringLiteral("the guest's list does not show the presenter in bold");
        return false;
    }
    return true;
}

// The host presents a picture that does not change; a guest comes in five seconds later, and its
// viewer opens and shows the picture without the host doing anything. The guest's client is then
// killed and comes back while the picture has changed: it shows the picture as it is now.
void TestJourneySharing::guestJoinsLate()
{
    QLabel picture;
    const QImage first = TestPattern(QColor(60, 90, 200), QStringLiteral("Late"));
    QVERIFY(ShowPicture(picture, first));

    QString why;
    QVERIFY2(HostJoins(&why), qPrintable(why));
    QVERIFY2(HostPresents(&why, false, QRect(), [] {}), qPrintable(why));
    const QUuid host = Member(QStringLiteral("Host")).callId;
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->Presenter() == host, kShownMs);
    QTest::qWait(5000);
    qint64 took = 0;
    QVERIFY2(LateGuestSees(first, QStringLiteral("late"), &took, &why), qPrintable(why));
    QVERIFY2(took <= kLateFrameMs, qPrintable(QStringLiteral("the picture took %1 ms").arg(took)));

    // The guest's client is killed; the picture changes while it is gone.
    QCOMPARE(::kill(pid_t(m_guest->ClientPid()), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!InRoom().contains(QStringLiteral("Gina")), kShownMs);
    // The killed client cannot quit cleanly; the one that comes back must.
    m_clients.erase(m_clients.begin() + 1);
    const QImage second = TestPattern(QColor(200, 120, 30), QStringLiteral("Back"));
    picture.setPixmap(QPixmap::fromImage(second));
    QTest::qWait(3000);
    QVERIFY2(LateGuestSees(second, QStringLiteral("rejoined"), &took, &why), qPrintable(why));
    QVERIFY2(took <= kLateFrameMs, qPrintable(QStringLiteral("the picture took %1 ms").arg(took)));
}

// The host's client stops answering while it presents: the guest's picture would stand still with
// no word. Once the service has heard nothing from the presenter for longer than it allows (cut
// short here), the guest's viewer closes as it does for a pause; when the host's client runs again
// the viewer comes back with the picture as it is now.
void TestJourneySharing::presenterStopsAnswering()
{
    QLabel picture;
    const QImage first = TestPattern(QColor(40, 160, 90), QStringLiteral("Frozen"));
    QVERIFY(ShowPicture(picture, first));
    QString why;
    QVERIFY2(StartSharing(&why), qPrintable(why));
    QVERIFY2(!WaitShown(first, kShownMs).isNull(), "the guest's view never showed the host's screen");
    const quint64 viewer = NewWindow(*m_guest, {m_guestMain});

    const struct Allowance
    {
        DataServer& data;
        ~Allowance() { data.SetPresenterSilenceAllowance(DataServer::kPresenterSilenceMs); }
    } allowance{m_service->Data()};
    m_service->Data().SetPresenterSilenceAllowance(2000);
    const pid_t host = pid_t(m_host->ClientPid());
    QElapsedTimer stopped;
    stopped.start();
    QCOMPARE(::kill(host, SIGSTOP), 0);
    const bool closed = WaitUntil([&] { return !m_guest->VisibleWindows().contains(viewer); }, kShownMs);
    const qint64 closedAfter = stopped.elapsed();
    const QImage second = TestPattern(QColor(120, 40, 170), QStringLiteral("Thawed"));
    picture.setPixmap(QPixmap::fromImage(second));
    // Long enough for the host to find itself held up once it runs.
    QTest::qWait(int(qMax<qint64>(0, 7000 - stopped.elapsed())));
    const QList<quint64> windows = m_guest->VisibleWindows();
    QCOMPARE(::kill(host, SIGCONT), 0);
    QVERIFY2(closed, "the guest's viewer stayed open on a picture that no longer changed");
    qInfo("the guest's viewer closed %lld ms after the host stopped", closedAfter);
    QVERIFY2(ViewerOpened(windows, &why), qPrintable(why));
    QVERIFY2(!WaitShown(second, kShownMs).isNull(), "the guest's view never showed the host's screen again");
    SaveSides(QStringLiteral("thawed"), m_screen, m_viewer);
    // The guest was told why the picture went: its chat holds, in the notices' red, the lines that
    // say the presenter was not answering, below the one that named the presenter.
    const QImage main = Shown(m_guestMain);
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        main.save(QStringLiteral("%1/journey-presenter-silent-gina.png").arg(folder));
    int redRows = 0;
    for (int y = kChatView.top(); y <= kChatView.bottom(); ++y) {
        bool red = false;
        for (int x = kChatView.left(); x <= kChatView.right() && !red; ++x) {
            const QColor c = main.valid(x, y) ? main.pixelColor(x, y) : QColor();
            red = c.red() > 180 && c.green() < 100 && c.blue() < 100;
        }
        redRows += red ? 1 : 0;
    }
    qInfo("the guest's chat shows red text on %d rows", redRows);
    QVERIFY2(redRows >= 3 * kNoticeLineRows, "the guest was not told that the presenter is not answering");
}

// The presenter annotates while sharing and opens the overlay's menus and its file dialog: the
// Save button's menu, Save As with its dialog, the Load button's menu. Once the overlay is off
// again, each change of the presenter's screen still reaches the guest; at last the mini toolbar's
// Back brings the presenter's main window back.
void TestJourneySharing::shareOutlivesOverlayMenus()
{
    QLabel picture;
    QVERIFY(ShowPicture(picture, TestPattern(QColor(200, 30, 40), QStringLiteral("Before"))));
    QString why;
    QVERIFY2(StartSharing(&why, true), qPrintable(why));
    QVERIFY2(!WaitShown(TestPattern(QColor(200, 30, 40), QStringLiteral("Before")), kShownMs).isNull(),
             "the guest's view never showed the host's screen");

    const struct
    {
        OverlayMenu menu;
        QColor field;
    } ways[] = {
        {{QStringLiteral("plain"), QPoint(), {}, false}, QColor(120, 40, 170)},
        {OverlaySaveMenu(), QColor(40, 160, 60)},
        {OverlaySaveAs(), QColor(60, 90, 200)},
        {OverlayLoadMenu(), QColor(230, 160, 20)},
    };
    for (const auto& way : ways) {
        const QString& name = way.menu.name;
        QVERIFY2(ThroughOverlayMenu(*m_host, m_hostMain, way.menu, &why), qPrintable(why));
        // What the presenter's screen shows next reaches the guest, whose viewer the host's main
        // window (raised as it comes back) must not cover.
        const QImage changed = TestPattern(way.field, name);
        picture.setPixmap(QPixmap::fromImage(changed));
        const bool reached = WaitUntil([&] {
            Xdotool({QStringLiteral("windowraise"), QString::number(m_viewerWindow)});
            return !WaitShown(changed, 1000).isNull();
        }, kShownMs);
        if (!reached) {
            SaveSides(QStringLiteral("overlay-failed-") + name, m_screen, m_viewer);
            QFAIL(qPrintable(QStringLiteral("after the overlay's %1 the guest's view stood still").arg(name)));
        }
        SaveSides(QStringLiteral("overlay-") + name, m_screen, m_viewer);
    }

    // The bar's Mini (before Control, its last button): the mini toolbar stands in for the main
    // window. Its Back, the bar's right-most button, brings the main window again, and the bar goes.
    // The presenter's bar: Leave, Pause, Stop, Presenter, Whiteboard, Annotate, ..., Mini, Control.
    const QList<QRect> bar = ActionBarButtons(Shown(m_hostMain));
    QVERIFY2(bar.size() > 7, "the host's action bar did not show");
    QVERIFY2(m_host->Click(bar.at(bar.size() - 2).center(), 1, &why, m_hostMain), qPrintable(why));
    const auto miniOf = [&] {
        for (quint64 window : m_host->VisibleWindows()) {
            const QRect at = JourneyClient::WindowRect(window);
            if (at.height() < 60 && at.width() > 300)
                return window;
        }
        return quint64(0);
    };
    quint64 mini = 0;
    QVERIFY2(WaitUntil([&] { return (mini = miniOf()) != 0 && !m_host->VisibleWindows().contains(m_hostMain); },
                       kShownMs),
             qPrintable(QStringLiteral("no mini toolbar; the host shows ") + m_host->WindowTitles().join('|')));
    QPoint back;
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = Shown(mini);
                 const QRgb ground = qRgb(0x2b, 0x3a, 0x4a) & 0xffffff;
                 for (int x = shown.width() - 1; x >= 0 && back.isNull(); --x) {
                     if (shown.valid(x, 22) && (shown.pixel(x, 22) & 0xffffff) != ground)
                         back = QPoint(x - 10, 22);
                 }
                 return !back.isNull();
             }, kShownMs),
             "the mini toolbar showed no buttons");
    QVERIFY2(m_host->Click(back, 1, &why, mini), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return m_host->VisibleWindows().contains(m_hostMain) && miniOf() == 0; }, kShownMs),
             qPrintable(QStringLiteral("Back left the host with ") + m_host->WindowTitles().join('|')));
    QVERIFY2(WaitUntil([&] { return ActionBarButtons(Shown(m_hostMain)).size() == bar.size(); }, kShownMs),
             "the main window came back without its action bar");
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        Shown(m_hostMain).save(QStringLiteral("%1/journey-overlay-back-host.png").arg(folder));
}

// A guest in the meeting leaves it for the instructions recording from its start window (File >
// Go Online, Test My Setup, Play Instructions Recording, Yes), ends the playback by Leave, opens
// the audio tuning wizard at its start window and leaves it open; the host starts sharing, and the
// guest joins again by the access code on its start window: it has its meeting window again, which
// shows the host's screen.
void TestJourneySharing::guestRejoinsFromStartWindow()
{
    QLabel picture;
    const QImage image = TestPattern(QColor(90, 40, 160), QStringLiteral("Again"));
    QVERIFY(ShowPicture(picture, image));
    QString why;
    QVERIFY2(HostJoins(&why), qPrintable(why));
    QVERIFY2(GuestJoins(&why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return ActionBarButtons(Shown(m_guestMain)).size() > 2; }, kShownMs),
             "the guest's meeting window did not show its bar");

    // The start window is the only one of the client this wide; on it the Test My Setup tab,
    // its two buttons, the Join tab, the access code field and the Join button.
    constexpr int startWidth = 463;
    const QPoint testTab(60, 185), playInstructions(315, 70), tuningWizard(315, 120), joinTab(60, 119),
        accessCode(315, 48), joinButton(315, 175);
    const auto startWindow = [&] {
        for (quint64 window : m_guest->VisibleWindows()) {
            if (JourneyClient::WindowRect(window).width() == startWidth)
                return window;
        }
        return quint64(0);
    };
    // File > Go Online, the third entry from the menu's end (above Login... and Exit).
    QVERIFY2(m_guest->PressKeys({QStringLiteral("alt+f"), QStringLiteral("Up"), QStringLiteral("Up"),
                                 QStringLiteral("Up"), QStringLiteral("Return")},
                                &why),
             qPrintable(why));
    quint64 start = 0;
    QVERIFY2(WaitUntil([&] { return (start = startWindow()) != 0; }, kShownMs),
             qPrintable(QStringLiteral("no start window; the guest shows ") + m_guest->WindowTitles().join('|')));
    QVERIFY2(m_guest->Click(testTab, 1, &why, start), qPrintable(why));
    QTest::qWait(500);
    // Asked whether to leave the meeting for the recording: No is the default, so Return would
    // keep the meeting; Yes stands before it.
    const QString box = QStringLiteral("PZ5");
    QList<quint64> before = m_guest->VisibleWindows();
    QVERIFY2(m_guest->Click(playInstructions, 1, &why, start), qPrintable(why));
    quint64 question = 0;
    QVERIFY2(WaitUntil([&] { return (question = NewWindow(*m_guest, before)) != 0; }, kShownMs),
             qPrintable(QStringLiteral("nothing asked; the guest shows ") + m_guest->WindowTitles().join('|')));
    m_guest->ScreenshotAsShown(QStringLiteral("rejoin-asked"));
    QVERIFY2(m_guest->PressKeysInto(question, {QStringLiteral("shift+Tab"), QStringLiteral("space")}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    // The recording plays; Leave, the bar's first button, asks whether to end the playback: No is
    // the default, Yes stands before it.
    const auto playing = [this] {
        for (const QUuid& session : m_service->Data().PlaybackSessions()) {
            const MeetingRoom* room = m_service->Data().Room(session);
            if (room && room->Player() && room->Player()->Running())
                return true;
        }
        return false;
    };
    QVERIFY2(WaitUntil(playing, kJoinMs), "the instructions recording never played");
    QList<QRect> playbackBar;
    QVERIFY2(WaitUntil([&] { return !(playbackBar = ActionBarButtons(m_guest->Grab())).isEmpty(); }, kShownMs),
             "the guest's playback window shows no bar");
    before = m_guest->VisibleWindows();
    QVERIFY2(m_guest->Click(playbackBar.constFirst().center(), 1, &why), qPrintable(why));
    quint64 endPlayback = 0;
    QVERIFY2(WaitUntil([&] { return (endPlayback = NewWindow(*m_guest, before)) != 0; }, kShownMs),
             qPrintable(QStringLiteral("Leave asked nothing; the guest shows ") + m_guest->WindowTitles().join('|')));
    QVERIFY2(m_guest->PressKeysInto(endPlayback, {QStringLiteral("shift+Tab"), QStringLiteral("space")}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return m_service->Data().PlaybackSessions().isEmpty(); }, kJoinMs),
             "the guest stayed in the playback");
    // Whatever the end brings is answered.
    QTest::qWait(3000);
    while (quint64 notice = m_guest->WindowTitled(box)) {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(notice)});
        XdotoolKeys({QStringLiteral("Return")});
        QVERIFY(WaitUntil([&] { return !m_guest->VisibleWindows().contains(notice); }, kShownMs));
    }

    m_guest->ScreenshotAsShown(QStringLiteral("rejoin-after-call"));
    // The wizard opens from the start window and stays open.
    QVERIFY2(WaitUntil([&] { return (start = startWindow()) != 0; }, kShownMs),
             qPrintable(QStringLiteral("no start window after the call; the guest shows ")
                        + m_guest->WindowTitles().join('|')));
    before = m_guest->VisibleWindows();
    QVERIFY2(m_guest->Click(tuningWizard, 1, &why, start), qPrintable(why));
    quint64 wizard = 0;
    QVERIFY2(WaitUntil([&] { return (wizard = NewWindow(*m_guest, before)) != 0; }, kShownMs),
             qPrintable(QStringLiteral("no wizard; the guest shows ") + m_guest->WindowTitles().join('|')));
    m_guest->ScreenshotAsShown(QStringLiteral("rejoin-wizard"));

    // The host shares; the guest joins again by the access code its start window holds.
    // The host's list holds its own row alone meanwhile.
    JourneyClient* guest = std::exchange(m_guest, nullptr);
    const bool presenting = HostPresents(&why, false, QRect(), [] {});
    m_guest = guest;
    QVERIFY2(presenting, qPrintable(why));
    const QUuid host = Member(QStringLiteral("Host")).callId;
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->Presenter() == host, kShownMs);
    QVERIFY2(WaitUntil([&] { return (start = startWindow()) != 0; }, kShownMs),
             qPrintable(QStringLiteral("no start window to join from; the guest shows ")
                        + m_guest->WindowTitles().join('|')));
    QVERIFY2(m_guest->Click(joinTab, 1, &why, start), qPrintable(why));
    QTest::qWait(500);
    const auto saveStart = [&](const char* row) {
        const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            Shown(start).save(QStringLiteral("%1/journey-%2-gina.png").arg(folder, QLatin1String(row)));
    };
    // The access code typed into its field.
    QVERIFY2(m_guest->Click(accessCode, 1, &why, start), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    QVERIFY2(m_guest->Type(m_welcome.accessCode, &why), qPrintable(why));
    saveStart("rejoin-join-page");
    QVERIFY2(m_guest->Click(joinButton, 1, &why, start), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));

    // In the meeting again: the meeting window is up, with its bar, and the wizard is gone.
    QVERIFY2(WaitUntil([&] {
                 for (quint64 window : m_guest->VisibleWindows()) {
                     if (ActionBarButtons(Shown(window)).size() > 2)
                         return true;
                 }
                 return false;
             }, kShownMs),
             qPrintable(QStringLiteral("no meeting window; the guest shows ") + m_guest->WindowTitles().join('|')));
    QVERIFY2(!m_guest->VisibleWindows().contains(wizard), "the tuning wizard stayed over the meeting");
    // Its Presentation tab, right of the side bar and below the bars, shows the host's screen
    // (where the picture itself stands, at the window's top left, is not looked at).
    m_guestMain = m_guest->LargestWindow();
    m_viewer = JourneyClient::WindowRect(m_guestMain).adjusted(256, 110, 0, 0);
    QVERIFY2(WaitUntil([&] {
                 Xdotool({QStringLiteral("windowraise"), QString::number(m_guestMain)});
                 return !WaitShown(image, 1000).isNull();
             }, kShownMs),
             "the guest's meeting window never showed the host's screen");
    SaveSides(QStringLiteral("rejoined-from-start"), m_screen, m_viewer);
}

// The host shares its whole screen, stops, and shares a region of another size: the guest's
// viewer opens fitted to the region, as it does for a first share, and shows it.
void TestJourneySharing::secondShareOpensFitted()
{
    QLabel picture;
    const QImage first = TestPattern(QColor(200, 30, 40), QStringLiteral("Whole"));
    QVERIFY(ShowPicture(picture, first));
    QString why;
    QVERIFY2(HostJoins(&why), qPrintable(why));
    QVERIFY2(GuestJoins(&why), qPrintable(why));
    const auto viewerOf = [&] { return m_guest->WindowTitled(m_welcome.title); };
    // Each viewer as it opens: moved clear of the picture, never sized.
    quint64 viewer = 0;
    const auto opened = [&](const QString& row, const QImage& image) {
        if (!WaitUntil([&] { return (viewer = viewerOf()) != 0; }, kShownMs))
            return false;
        Xdotool({QStringLiteral("windowmove"), QString::number(viewer), QString::number(kViewerAt.x()),
                 QString::number(kViewerAt.y())});
        WaitUntil([&] { return JourneyClient::WindowRect(viewer).topLeft() == kViewerAt; }, kFrameMs);
        m_viewer = JourneyClient::WindowRect(viewer);
        // With no window manager a viewer mapped again keeps its place in the stack, under the
        // host's main window: raised before each look.
        const bool shown = WaitUntil([&] {
            Xdotool({QStringLiteral("windowraise"), QString::number(viewer)});
            return !WaitShown(image, kFrameMs).isNull();
        }, kShownMs);
        SaveSides(row, m_screen, m_viewer);
        return shown;
    };
    QVERIFY2(HostPresents(&why, true, QRect(), [] {}), qPrintable(why));
    QVERIFY2(opened(QStringLiteral("second-share-whole"), first),
             qPrintable(QStringLiteral("the guest's viewer did not show the whole screen; it shows ")
                        + m_guest->WindowTitles().join('|')));
    const QSize whole = JourneyClient::WindowRect(viewer).size();

    // The presenter's bar: Leave, Pause, Stop, ...
    const QList<QRect> bar = ActionBarButtons(Shown(m_hostMain));
    QVERIFY2(bar.size() > 2, "the host's action bar did not show");
    QVERIFY2(m_host->Click(bar.at(2).center(), 1, &why, m_hostMain), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return viewerOf() == 0; }, kShownMs), "the guest's viewer stayed open after the share");

    // Regions smaller than the screen on both sides, around the picture; then one narrower than
    // the bar with Normal and View Unlocked (shown only above 600 pixels), after one that had them.
    const auto region = [&](const QRect& shared, const QString& name, const QColor& colour) {
        const QImage image = TestPattern(colour, name);
        picture.setPixmap(QPixmap::fromImage(image));
        QString reason;
        QVERIFY2(HostPresents(&reason, true, shared, [] {}), qPrintable(reason));
        const QString row = QStringLiteral("second-share-%1x%2").arg(shared.width()).arg(shared.height());
        QVERIFY2(opened(row, image), qPrintable(QStringLiteral("the guest's viewer did not show the region ") + row));
        // No smaller than the region, and no more around it than the viewer's frame (title bar,
        // buttons and borders); the whole screen's viewer was far larger.
        QSize fitted;
        const bool fits = WaitUntil([&] {
            fitted = JourneyClient::WindowRect(viewer).size();
            return fitted.width() >= shared.width() && fitted.height() >= shared.height()
                   && fitted.width() <= shared.width() + 40 && fitted.height() <= shared.height() + 90;
        }, kShownMs);
        qInfo("the viewer was %dx%d for the whole screen, %dx%d for the %dx%d region", whole.width(),
              whole.height(), fitted.width(), fitted.height(), shared.width(), shared.height());
        QVERIFY2(fits, qPrintable(QStringLiteral("the viewer is %1x%2 for a region of %3x%4")
                                      .arg(fitted.width()).arg(fitted.height()).arg(shared.width()).arg(shared.height())));
    };
    region(QRect(10, 10, 640, 420), QStringLiteral("Region"), QColor(40, 160, 60));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_host->Click(bar.at(2).center(), 1, &why, m_hostMain), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return viewerOf() == 0; }, kShownMs), "the guest's viewer stayed open after the region");
    region(QRect(10, 10, 300, 200), QStringLiteral("Small"), QColor(30, 60, 200));
}

QTEST_MAIN(TestJourneySharing)
#include "tst_journeysharing.moc"
