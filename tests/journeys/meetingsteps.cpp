#include "tests/journeys/meetingsteps.h"

#include "tests/journeys/windowclose.h"

#include "localservice/recordingplayer.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <QtTest>

namespace {

constexpr int kShownMs = 40000;
constexpr QPoint kFirstRow(50, 103);
constexpr int kRowHeight = 14;
// The host's Moderators box below the lists: its Edit (Done while editing) button, and the second
// row of the list it shows while editing, below the host's own.
const QPoint kModeratorsEdit(112, 276);
const QPoint kModeratorsSecondRow(40, 339);
// While sharing, the presenter's bar: Leave, Pause, Stop, Presenter, Whiteboard, Annotate, ...
constexpr int kAnnotateButton = 5;
// The annotation toolbar is a fixed-size tool window; its Save and Load buttons open their menus
// from the triangle at their lower right.
const QSize kAnnotationToolbar(58, 198);
const QPoint kSaveMenuAt(22, 44);
const QPoint kLoadMenuAt(49, 44);

} // namespace

bool RegionOverlayShown()
{
    // The overlay greys the whole screen, its dark corner too.
    const QImage screen = Screen();
    return screen.pixelColor(screen.width() - 3, screen.height() - 3).lightness() > 100;
}

QPoint ParticipantRow(int index)
{
    return kFirstRow + QPoint(0, index * kRowHeight);
}

bool ListShows(const QImage& shown, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!ShowsRowName(shown, ParticipantRow(i)))
            return false;
    }
    return !ShowsRowName(shown, ParticipantRow(count));
}

bool HostPresents(JourneyClient& host, int rows, bool keepWindows, const QRect& region,
                  const std::function<void()>& atStart, QString* why)
{
    // The side bar settles as the host's window learns it is in the meeting (its planned sessions
    // give way to the participants): the rows are clicked once they show their names (a
    // participant not on voice has no status mark).
    if (!WaitUntil([&] {
            const QImage shown = host.Grab();
            for (int i = 0; i < rows; ++i) {
                if (!ShowsRowName(shown, ParticipantRow(i)))
                    return false;
            }
            return true;
        }, kShownMs)) {
        *why = QStringLiteral("the host's participant rows did not show");
        return false;
    }
    // The host makes itself presenter by its own row's menu (the second entry that can be chosen,
    // below the name that heads the menu); the share settings open.
    if (!host.ClickForPopup(ParticipantRow(0), 3, why))
        return false;
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down")});
    // The client turns to its mini toolbar as the share settings open, unless Shift is held then.
    if (keepWindows)
        Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    XdotoolKeys({QStringLiteral("Return")});
    const QString settings = QStringLiteral("Share Screen Settings");
    const bool settingsShown = WaitUntil([&] { return host.WindowTitled(settings) != 0; }, kShownMs);
    if (keepWindows) {
        QTest::qWait(1000);
        Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    }
    if (!settingsShown) {
        *why = QStringLiteral("the host's share settings did not open");
        return false;
    }
    const quint64 chooser = host.WindowTitled(settings);
    // The highest quality is the lossless one; Start Sharing is the big button at the right.
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(chooser)});
    XdotoolKeys({QStringLiteral("alt+h")});
    if (region.isValid()) {
        // Remove All Regions (below Choose Region), then a drag over the overlay draws the region.
        if (!host.Click({86, 128}, 1, why, chooser))
            return false;
        // On a busy machine it maps seconds after the click, and a drag before then is lost.
        if (!WaitUntil(RegionOverlayShown, kShownMs)) {
            *why = QStringLiteral("the share settings' overlay did not show; the host shows ") + host.WindowTitles().join('|');
            return false;
        }
        QTest::qWait(1000);
        // With no window manager to keep it on top, a main window raised since (by a click of the
        // journey's, or the client's own) stands over it: the overlay is raised for the drag.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        for (quint64 window : host.VisibleWindows()) {
            if (JourneyClient::WindowRect(window).size() == screen)
                Xdotool({QStringLiteral("windowraise"), QString::number(window)});
        }
        QTest::qWait(500);
        Xdotool({QStringLiteral("mousemove"), QString::number(region.left()), QString::number(region.top())});
        Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = region.topLeft() + (region.bottomRight() + QPoint(1, 1) - region.topLeft()) * step / 4;
            Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
            QTest::qWait(100);
        }
        Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTest::qWait(1000);
        // A new region starts at the recommended quality.
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(chooser)});
        XdotoolKeys({QStringLiteral("alt+h")});
    }
    atStart();
    if (keepWindows)
        Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    const bool clicked = host.Click({JourneyClient::WindowRect(chooser).width() - 78, 63}, 1, why, chooser);
    if (keepWindows) {
        QTest::qWait(1000);
        Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    }
    return clicked;
}

OverlayMenu OverlaySaveMenu()
{
    return {QStringLiteral("save-menu"), kSaveMenuAt, {QStringLiteral("Escape")}, false};
}

OverlayMenu OverlaySaveAs()
{
    // Save As, the menu's first entry; the dialog saves under the name it offers.
    return {QStringLiteral("save-as"), kSaveMenuAt, {QStringLiteral("Down"), QStringLiteral("Return")}, true};
}

OverlayMenu OverlayLoadMenu()
{
    return {QStringLiteral("load-menu"), kLoadMenuAt, {QStringLiteral("Escape")}, false};
}

bool ThroughOverlayMenu(const JourneyClient& host, quint64 hostMain, const OverlayMenu& menu, QString* why)
{
    const auto toolbarOf = [&] {
        for (quint64 window : host.VisibleWindows()) {
            if (JourneyClient::WindowRect(window).size() == kAnnotationToolbar)
                return window;
        }
        return quint64(0);
    };
    const auto fail = [&](const QString& what) {
        *why = menu.name + QStringLiteral(": ") + what + QStringLiteral("; the host shows ") + host.WindowTitles().join('|');
        return false;
    };
    QList<QRect> bar;
    if (!WaitUntil([&] { return (bar = ActionBarButtons(Shown(hostMain))).size() > kAnnotateButton; }, kShownMs))
        return fail(QStringLiteral("the host's action bar did not show"));
    if (!host.Click(bar.at(kAnnotateButton).center(), 1, why, hostMain))
        return false;
    quint64 toolbar = 0;
    if (!WaitUntil([&] { return (toolbar = toolbarOf()) != 0; }, kShownMs))
        return fail(QStringLiteral("no annotation toolbar"));
    QTest::qWait(1500);
    SaveScreen(QStringLiteral("overlay-%1-toolbar").arg(menu.name), Screen());
    if (!menu.at.isNull()) {
        if (!host.ClickForPopup(menu.at, 1, why, toolbar)) {
            SaveScreen(QStringLiteral("overlay-%1-failed").arg(menu.name), Screen());
            return false;
        }
        // Each opening under a name of its own: a run may take the same menu more than once.
        static int opened = 0;
        SaveScreen(QStringLiteral("overlay-%1-open-%2").arg(menu.name).arg(++opened), Screen());
        XdotoolKeys(menu.keys);
    }
    if (menu.saveAsDialog) {
        // With nothing drawn, Save As tells so in a box of its own instead of asking for a file
        // (strokes do not reach the canvas on this window-managerless display); either is a
        // dialog of the overlay's over the share, taken by Return.
        quint64 dialog = 0;
        QString title = QStringLiteral("Save Annotation To File");
        const QString nothing = QStringLiteral("Save Annotation");
        if (!WaitUntil([&] {
                if ((dialog = host.WindowTitled(title)) != 0)
                    return true;
                if ((dialog = host.WindowTitled(nothing)) != 0)
                    title = nothing;
                return dialog != 0;
            }, kShownMs))
            return fail(QStringLiteral("no Save As dialog"));
        QTest::qWait(1000);
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(dialog)});
        XdotoolKeys({QStringLiteral("Return")});
        if (!WaitUntil([&] { return host.WindowTitled(title) == 0; }, kShownMs))
            return fail(QStringLiteral("the Save As dialog stayed open"));
    }
    QTest::qWait(1000);
    if (!AskWindowToClose(toolbar))
        return fail(QStringLiteral("the toolbar could not be asked to close"));
    if (!WaitUntil([&] { return toolbarOf() == 0 && host.VisibleWindows().contains(hostMain); }, kShownMs))
        return fail(QStringLiteral("the host's main window did not come back"));
    return true;
}

bool HostTogglesModerator(const JourneyClient& host, const QString& row, QString* why)
{
    // Edit lists everybody with a star, the host's own fixed; a click on the row turns its star,
    // and Done sends the change.
    if (!host.Click(kModeratorsEdit, 1, why))
        return false;
    QTest::qWait(1000);
    if (!host.Click(kModeratorsSecondRow, 1, why))
        return false;
    QTest::qWait(1000);
    host.Screenshot(row);
    return host.Click(kModeratorsEdit, 1, why);
}

namespace board {

QString Where(const QPoint& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

bool Drag(const JourneyClient& client, const QPoint& from, const QPoint& to, QString* why)
{
    const QString id = QString::number(client.LargestWindow());
    const auto move = [&](const QPoint& at) {
        return Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(at.x()),
                        QString::number(at.y())});
    };
    bool ok = move(from) && Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Steps, so the drawing tool sees a drag and not a jump.
    for (int step = 1; ok && step <= 8; ++step) {
        QTest::qWait(30);
        ok = move(from + (to - from) * step / 8);
    }
    ok = ok && Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (!ok)
        *why = QStringLiteral("could not drag from %1 to %2").arg(Where(from), Where(to));
    QTest::qWait(300);
    return ok;
}

QRect Ink(const QImage& image, int lift)
{
    const QRect area = kSlide.translated(0, -lift) & image.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool Sized(const JourneyClient& client, QString* why)
{
    const QString id = QString::number(client.LargestWindow());
    Xdotool({QStringLiteral("windowmove"), id, QStringLiteral("0"), QStringLiteral("0")});
    if (!Xdotool({QStringLiteral("windowsize"), id, QString::number(kWindowSize.width()),
                  QString::number(kWindowSize.height())})) {
        *why = QStringLiteral("could not size the window");
        return false;
    }
    return WaitUntil([&] { return JourneyClient::WindowRect(client.LargestWindow()).size() == kWindowSize; },
                           kShownMs);
}

bool DrawShapes(const JourneyClient& client, const QPoint& origin, const QString& text,
                int lift, QString* why)
{
    const QPoint up(0, -lift);
    if (!client.Click(kRectangleTool + up, 1, why) || !Drag(client, origin, origin + QPoint(150, 90), why))
        return false;
    if (!client.Click(kEllipseTool + up, 1, why)
        || !Drag(client, origin + QPoint(200, 0), origin + QPoint(300, 90), why))
        return false;
    if (!client.Click(kTextTool + up, 1, why) || !client.Click(origin + QPoint(0, 140), 1, why))
        return false;
    QTest::qWait(500);
    if (!client.Type(text, why))
        return false;
    // Back to the pointer, clear of every item: the text is done and nothing is selected.
    return client.Click(kPointerTool + up, 1, why) && client.Click(origin + QPoint(450, 250), 1, why);
}

} // namespace board

BlinkingField::BlinkingField(const QRect& at)
{
    setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    setGeometry(at);
    setAutoFillBackground(true);
    QObject::connect(&m_blink, &QTimer::timeout, this, [this] {
        QPalette shown = palette();
        shown.setColor(QPalette::Window, shown.color(QPalette::Window) == Qt::red ? Qt::green : Qt::red);
        setPalette(shown);
        if (isVisible())
            raise();
    });
    m_blink.start(400);
    show();
}

void SaveScreen(const QString& name, const QImage& image)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QStringLiteral("%1/journey-%2.png").arg(folder, name));
}

QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

namespace playback {

PlaybackBar FindPlaybackBar(const QImage& shown)
{
    const QRgb ground = qRgb(0x2b, 0x3a, 0x4a) & 0xffffff;
    const auto isGround = [&](int x, int y) { return shown.valid(x, y) && (shown.pixel(x, y) & 0xffffff) == ground; };
    constexpr int kHeight = 36;
    const int probe = kPresentationArea.left() + 20;
    // The panel's bottom edge: the lowest row of ground across the presentation's width (the
    // action bar's ground is far above).
    int bottom = -1;
    for (int y = shown.height() - 1; y > kPresentationArea.top() + kHeight && bottom < 0; --y) {
        bool across = true;
        for (int x = probe; x < probe + 400 && across; ++x)
            across = isGround(x, y);
        if (across)
            bottom = y;
    }
    PlaybackBar bar;
    if (bottom < 0)
        return bar;
    int left = probe;
    while (isGround(left - 1, bottom))
        --left;
    int right = probe;
    while (isGround(right + 1, bottom))
        ++right;
    const int middle = bottom - kHeight / 2;
    int start = -1;
    for (int x = left; x <= right && bar.buttons.size() < 5; ++x) {
        const bool onButton = !isGround(x, middle);
        if (onButton && start < 0)
            start = x;
        if (!onButton && start >= 0) {
            bar.buttons << QRect(start, middle - 8, x - start, 16);
            start = -1;
        }
    }
    bar.times = QRect(right - 140, bottom - kHeight + 5, 140, kHeight - 10);
    return bar;
}

bool HasText(const QImage& shown, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shown.valid(x, y) && qGray(shown.pixel(x, y)) > 160)
                return true;
        }
    }
    return false;
}

// Found by their faces, on a line above their labels.
QList<QRect> FindTabs(const QImage& shown)
{
    constexpr int kRow = 77;
    const auto isTab = [&](int x) {
        const QRgb pixel = shown.pixel(x, kRow) & 0xffffff;
        return pixel == (qRgb(0x30, 0x34, 0x3a) & 0xffffff) || pixel == (qRgb(0xc8, 0xcc, 0xd2) & 0xffffff)
               || pixel == (qRgb(0xb4, 0xb9, 0xc0) & 0xffffff);
    };
    QList<QRect> tabs;
    int start = -1;
    for (int x = kPresentationArea.left(); x < shown.width() && kRow < shown.height(); ++x) {
        const bool on = isTab(x);
        if (on && start < 0)
            start = x;
        if (!on && start >= 0) {
            if (x - start > 20)
                tabs << QRect(start, kRow - 8, x - start, 16);
            start = -1;
        }
    }
    return tabs;
}

// Its ground differs from the panel's.
QPoint FindFirstRecordingRow(const QImage& shown)
{
    const QRgb row = qRgb(0x2f, 0x42, 0x54) & 0xffffff;
    const int x = kPresentationArea.left() + 40;
    for (int y = kPresentationArea.top(); y < shown.height(); ++y) {
        if (shown.valid(x, y) && (shown.pixel(x, y) & 0xffffff) == row)
            return QPoint(x, y + 8);
    }
    return QPoint();
}

} // namespace playback

using namespace playback;

void MeetingSteps::PlayIntoMeetingAndStop(const JourneyClient& host, const JourneyClient& guest, const QStringList& inRoom)
{
    QString why;
    // Each main window by its own id: the recording played to everybody brings up a viewer on
    // each side, larger than the window. The guest's stands aside; the host's stays in view.
    const quint64 hostMain = host.LargestWindow();
    const quint64 guestMain = guest.LargestWindow();
    // The lists' headings and the board's foot as each client shows them before the playback:
    // after it, the headings count the same two people and no panel stands under the board.
    const QRect heading(0, 74, 250, 18);
    const QRect boardFoot(300, 600, 600, 60);
    const QImage hostBefore = Shown(hostMain);
    const QImage guestBefore = Shown(guestMain);
    Xdotool({QStringLiteral("windowmove"), QString::number(guestMain), QStringLiteral("1270"), QStringLiteral("1014")});
    QList<QRect> tabs;
    QVERIFY2(WaitUntil([&] { return (tabs = FindTabs(Shown(hostMain))).size() >= 3; }, kShownMs),
             "the host shows no tabs");
    QVERIFY2(host.Click(tabs.at(2).center(), 1, &why, hostMain), qPrintable(why));
    QPoint row;
    QVERIFY2(WaitUntil([&] { return !(row = FindFirstRecordingRow(Shown(hostMain))).isNull(); }, kShownMs),
             "the Recordings tab lists no recording");
    QVERIFY2(host.Click(row, 1, &why, hostMain), qPrintable(why));
    PlaybackBar bar;
    QVERIFY2(WaitUntil([&] { return (bar = FindPlaybackBar(Shown(hostMain))).buttons.size() == 5; }, kShownMs),
             "the recordings panel shows no buttons");
    QVERIFY2(host.Click(bar.buttons.at(2).center(), 1, &why, hostMain), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Player() && Room()->Player()->Running(); }, kJoinMs),
             "the recording never played into the meeting");
    // The panel turns into the player, its times running.
    QVERIFY2(WaitUntil([&] {
        const QImage main = Shown(hostMain);
        bar = FindPlaybackBar(main);
        return bar.buttons.size() == 5 && HasText(main, bar.times);
    }, kShownMs), "the playback bar never showed its times");
    SaveScreen(QStringLiteral("6-played-into-meeting-host"), Screen());

    QVERIFY2(host.Click(bar.buttons.at(3).center(), 1, &why, hostMain), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !Room() || !Room()->Player(); }, kShownMs), "the player did not stop");
    QVERIFY2(WaitUntil([&] { return !HasText(Shown(hostMain), bar.times); }, kShownMs),
             "the playback bar still shows times");
    // A hang-up would come within moments of the stop: both are still in, each window in the
    // meeting (its first button Leave, lit), and the stop started no recording.
    QTest::qWait(3000);
    QStringList everybody = inRoom;
    everybody.sort();
    QCOMPARE(InRoom(), everybody);
    QVERIFY(!Room()->Recording());
    QCOMPARE(m_service->Store().RecordingsOf(m_welcome.user, QString()).size(), 1);
    const QImage hostShown = Shown(hostMain);
    const QList<QRect> hostBar = ActionBarButtons(hostShown);
    QVERIFY2(!hostBar.isEmpty() && ButtonLit(hostShown, hostBar.constFirst()), "the host's window left the meeting");
    Xdotool({QStringLiteral("windowmove"), QString::number(guestMain), QStringLiteral("200"), QStringLiteral("150")});
    QImage guestShown;
    QList<QRect> guestBar;
    QVERIFY2(WaitUntil([&] {
        guestShown = Shown(guestMain);
        guestBar = ActionBarButtons(guestShown);
        return !guestBar.isEmpty() && ButtonLit(guestShown, guestBar.constFirst());
    }, 5000), "the guest's window left the meeting");
    SaveScreen(QStringLiteral("6-stopped-in-meeting-guest"), guestShown);
    SaveScreen(QStringLiteral("6-stopped-in-meeting-host"), Shown(hostMain));
    QVERIFY2(WaitUntil([&] { return Shown(guestMain).copy(heading) == guestBefore.copy(heading); }, kShownMs),
             "the guest's list heading counts others than the people in it after the playback");
    QVERIFY2(WaitUntil([&] { return Shown(hostMain).copy(heading) == hostBefore.copy(heading); }, kShownMs),
             "the host's list heading counts others than the people in it after the playback");
    QVERIFY2(Shown(guestMain).copy(boardFoot) == guestBefore.copy(boardFoot),
             "the recordings panel stays under the guest's board after the playback");
    Xdotool({QStringLiteral("windowmove"), QString::number(guestMain), QStringLiteral("1270"), QStringLiteral("1014")});
}
