// Journeys of the desktop annotation under a window manager, as on a desktop: the host in a meeting
// draws on its screen, its mini toolbar beside the annotation's tool column and above the canvas
// whatever the tools do; the camera saves a drawing, not a bare desktop; the trash clears and Undo
// brings the drawing back; the undocked panels stay over the canvas as the bar does, and the host's
// Connected notice is not painted into the canvas's picture of the desktop.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/windowclose.h"
#include "tests/qml/openboxdisplay.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kShownMs = 40000;
// The host's action bar: Leave, Present, Presenter, Whiteboard, Annotate, ...
constexpr int kAnnotateButton = 4;
// The annotation toolbar is a fixed-size tool window; its buttons stand in rows of two (the save
// and load buttons' menus open at their lower right corner, so they are pressed left of it).
const QSize kToolbarSize(58, 198);
const QPoint kDrawOnScreen(16, 14);
const QPoint kWhiteBoard(43, 14);
const QPoint kSave(12, 36);
const QPoint kLoad(39, 36);
const QPoint kClearAll(16, 63);
const QPoint kUndo(43, 63);
// The mini toolbar's ground.
const QRgb kMiniToolbarGround = qRgb(0x2b, 0x3a, 0x4a);
// How long the window manager may take to stack what was mapped.
constexpr int kStackedMs = 30000;
// A step's windows are mapped and stacked by then, on a busy machine too.
constexpr int kSettleMs = 2000;
// A stroke across the middle of the screen, clear of the bars; the pen is yellow, 7 wide.
const QPoint kStrokeFrom(400, 400);
const QPoint kStrokeVia(500, 450);
const QPoint kStrokeTo(600, 500);
const QString kSaveTitle = QStringLiteral("Save Annotation");
// The undocked panels' ground, a margin around the widgets they hold.
const QRgb kPanelGround = qRgb(0xf4, 0xf6, 0xf8);

} // namespace

class TestJourneyAnnotationDesk : public JourneyFixture
{
    Q_OBJECT

private slots:
    void miniToolbarStaysOverTheCanvas();
    void cameraSavesOnlyADrawing();
    void trashAndUndo();
    void panelsStayOverTheCanvas();
    void connectedNoticeStaysOutOfTheCapture();

private:
    // The host in its meeting, its action bar read; false with `why` when it did not get there.
    bool HostInMeeting(JourneyClient& host, QList<QRect>* bar, QString* why);
    // Annotate on the action bar `bar`; `toolbar` gets the annotation toolbar once it shows.
    static bool Annotate(const JourneyClient& host, const QList<QRect>& bar, quint64* toolbar, QString* why);
    static bool DrawStroke();
    static bool ShowsStroke(const QImage& screen);
    static quint64 WindowSized(const JourneyClient& client, const QSize& size);
    static quint64 MiniToolbar(const JourneyClient& client);
    // What the screen shows at `area`, whichever window is on top there.
    static QImage Screen(const QRect& area);
    static bool ShowsMiniToolbar(const JourneyClient& client);
    // Whether the screen shows the panel `window` where it stands: its ground's margin around it.
    static bool ShowsPanel(quint64 window);
    void Shot(const QString& row) const;
};

quint64 TestJourneyAnnotationDesk::WindowSized(const JourneyClient& client, const QSize& size)
{
    for (quint64 window : client.VisibleWindows()) {
        if (JourneyClient::WindowRect(window).size() == size)
            return window;
    }
    return 0;
}

quint64 TestJourneyAnnotationDesk::MiniToolbar(const JourneyClient& client)
{
    for (quint64 window : client.VisibleWindows()) {
        const QRect at = JourneyClient::WindowRect(window);
        if (at.height() < 60 && at.width() > 300)
            return window;
    }
    return 0;
}

QImage TestJourneyAnnotationDesk::Screen(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

bool TestJourneyAnnotationDesk::ShowsMiniToolbar(const JourneyClient& client)
{
    const quint64 mini = MiniToolbar(client);
    if (!mini)
        return false;
    // The bar's ground fills most of it between its buttons; a canvas over it shows the desktop
    // as it was captured, without the bar.
    const QImage shown = Screen(JourneyClient::WindowRect(mini));
    int ground = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            ground += (shown.pixel(x, y) & 0xffffff) == (kMiniToolbarGround & 0xffffff);
    }
    return ground * 5 > shown.width() * shown.height();
}

bool TestJourneyAnnotationDesk::ShowsPanel(quint64 window)
{
    const QImage shown = Screen(JourneyClient::WindowRect(window));
    if (shown.isNull())
        return false;
    int ground = 0;
    for (int y = 0; y < shown.height(); ++y)
        ground += (shown.pixel(0, y) & 0xffffff) == (kPanelGround & 0xffffff);
    return ground * 5 > shown.height() * 4;
}

bool TestJourneyAnnotationDesk::Annotate(const JourneyClient& host, const QList<QRect>& bar, quint64* toolbar,
                                         QString* why)
{
    if (!host.Click(bar.at(kAnnotateButton).center(), 1, why))
        return false;
    if (!WaitUntil([&] { return (*toolbar = WindowSized(host, kToolbarSize)) != 0 && MiniToolbar(host) != 0; },
                   kShownMs)) {
        *why = QStringLiteral("no annotation toolbar and mini toolbar; the host shows ") + host.WindowTitles().join('|');
        return false;
    }
    // The canvas is activated once the toolbar shows.
    QTest::qWait(kSettleMs);
    return true;
}

bool TestJourneyAnnotationDesk::DrawStroke()
{
    const auto at = [](const QPoint& point) { return QStringList{QString::number(point.x()), QString::number(point.y())}; };
    const bool drawn = Xdotool(QStringList{QStringLiteral("mousemove")} + at(kStrokeFrom)
                               + QStringList{QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove")}
                               + at(kStrokeVia) + QStringList{QStringLiteral("mousemove")} + at(kStrokeTo)
                               + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(kSettleMs);
    return drawn;
}

bool TestJourneyAnnotationDesk::ShowsStroke(const QImage& screen)
{
    // The pen's yellow where the stroke passes.
    for (int dy = -3; dy <= 3; ++dy) {
        const QPoint at = kStrokeVia + QPoint(0, dy);
        if (screen.valid(at) && (screen.pixel(at) & 0xffffff) == (qRgb(255, 255, 0) & 0xffffff))
            return true;
    }
    return false;
}

void TestJourneyAnnotationDesk::Shot(const QString& row) const
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("%1/journey-%2.png").arg(folder, row));
}

bool TestJourneyAnnotationDesk::HostInMeeting(JourneyClient& host, QList<QRect>* bar, QString* why)
{
    if (!host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, why))
        return false;
    if (!WaitInRoom({QStringLiteral("Host")}, kJoinMs)) {
        *why = QStringLiteral("the host did not get into its meeting: ") + InRoom().join(',');
        return false;
    }
    // Read once the window shows the meeting, its Leave button lit: the bar before it has as many
    // buttons in other places.
    if (!WaitUntil([&] {
            const QImage shown = host.Grab();
            *bar = ActionBarButtons(shown);
            return bar->size() > kAnnotateButton && ButtonLit(shown, bar->first());
        }, kShownMs)) {
        *why = QStringLiteral("the host's action bar did not show the meeting");
        return false;
    }
    return true;
}

void TestJourneyAnnotationDesk::miniToolbarStaysOverTheCanvas()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QList<QRect> bar;
    QVERIFY2(HostInMeeting(host, &bar, &why), qPrintable(why));
    quint64 toolbar = 0;
    QVERIFY2(Annotate(host, bar, &toolbar, &why), qPrintable(why));
    // Each step leaves the bar where the user can reach it, over whatever the canvas shows.
    const auto barShown = [&](const QString& step) {
        const bool shown = WaitUntil([&] { return ShowsMiniToolbar(host); }, kStackedMs);
        Shot(QStringLiteral("desk-") + step);
        return shown;
    };
    QVERIFY2(barShown(QStringLiteral("annotating")), "the canvas covers the mini toolbar");
    QVERIFY(DrawStroke());
    QVERIFY2(barShown(QStringLiteral("drawn")), "the canvas covers the mini toolbar once drawn on");

    QVERIFY2(host.Click(kLoad, 1, &why, toolbar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Load Annotation From File")) != 0; }, kShownMs),
             qPrintable(host.WindowTitles().join('|')));
    Shot(QStringLiteral("desk-load"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("Load Annotation From File"), {QStringLiteral("Escape")}, &why),
             qPrintable(why));
    QVERIFY(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Load Annotation From File")) == 0; }, kShownMs));
    QVERIFY2(barShown(QStringLiteral("load-cancelled")), "the canvas covers the mini toolbar after a cancelled load");

    // The white page, put away and brought back while the bar stays up.
    for (const char* step : {"white-page", "white-page-away", "white-page-again"}) {
        QVERIFY2(host.Click(kWhiteBoard, 1, &why, toolbar), qPrintable(why));
        QTest::qWait(kSettleMs);
        QVERIFY2(barShown(QLatin1String(step)), step);
    }
    // The screen again: the canvas goes, and comes back over a fresh capture.
    for (const char* step : {"screen-away", "screen-again"}) {
        QVERIFY2(host.Click(kDrawOnScreen, 1, &why, toolbar), qPrintable(why));
        QTest::qWait(kSettleMs);
        QVERIFY2(WaitUntil([&] { return WindowSized(host, kToolbarSize) != 0; }, kShownMs), "the toolbar went away");
        toolbar = WindowSized(host, kToolbarSize);
        QVERIFY2(barShown(QLatin1String(step)), step);
    }

    // The overlay ends and begins again: the bar is over the new canvas as over the first.
    QVERIFY(AskWindowToClose(toolbar));
    QVERIFY2(WaitUntil([&] { return WindowSized(host, kToolbarSize) == 0 && MiniToolbar(host) == 0; }, kShownMs),
             qPrintable(host.WindowTitles().join('|')));
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = host.Grab();
                 bar = ActionBarButtons(shown);
                 return bar.size() > kAnnotateButton && ButtonLit(shown, bar.first());
             }, kShownMs),
             "the meeting window did not come back with its action bar");
    QVERIFY2(Annotate(host, bar, &toolbar, &why), qPrintable(why));
    QVERIFY(DrawStroke());
    QVERIFY2(barShown(QStringLiteral("second-overlay")), "the canvas covers the mini toolbar the second time");
}

void TestJourneyAnnotationDesk::cameraSavesOnlyADrawing()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QList<QRect> bar;
    QVERIFY2(HostInMeeting(host, &bar, &why), qPrintable(why));
    quint64 toolbar = 0;
    QVERIFY2(Annotate(host, bar, &toolbar, &why), qPrintable(why));
    const QDir pictures(m_folder->filePath(QStringLiteral("host/documents/pz5")));
    const auto saved = [&] { return pictures.entryList({QStringLiteral("Annotation_*.png")}, QDir::Files); };

    // Nothing drawn: the camera says so, and no picture of the bare desktop lands in the folder.
    QVERIFY2(host.Click(kSave, 1, &why, toolbar), qPrintable(why));
    const bool told = WaitUntil([&] { return host.WindowTitled(kSaveTitle) != 0; }, kShownMs);
    Shot(QStringLiteral("desk-camera-nothing"));
    QVERIFY2(told, qPrintable(QStringLiteral("nothing told; the host shows ") + host.WindowTitles().join('|')));
    QVERIFY2(saved().isEmpty(), qPrintable(saved().join(',')));
    QVERIFY2(host.PressKeysIn(kSaveTitle, {QStringLiteral("Return")}, &why), qPrintable(why));
    QVERIFY(WaitUntil([&] { return host.WindowTitled(kSaveTitle) == 0; }, kShownMs));

    // Drawn on: the picture holds the stroke over the desktop.
    QVERIFY(DrawStroke());
    QVERIFY2(host.Click(kSave, 1, &why, toolbar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return saved().size() == 1; }, kShownMs), "no picture was saved of the drawing");
    const QImage picture(pictures.filePath(saved().first()));
    QCOMPARE(picture.size(), QSize(1280, 1024));
    QVERIFY2(ShowsStroke(picture), "the saved picture lacks the stroke");
    QCOMPARE(host.WindowTitled(kSaveTitle), quint64(0));
}

void TestJourneyAnnotationDesk::trashAndUndo()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QList<QRect> bar;
    QVERIFY2(HostInMeeting(host, &bar, &why), qPrintable(why));
    quint64 toolbar = 0;
    QVERIFY2(Annotate(host, bar, &toolbar, &why), qPrintable(why));
    const auto screen = [] { return Screen(QGuiApplication::primaryScreen()->geometry()); };
    QVERIFY(DrawStroke());
    QVERIFY2(WaitUntil([&] { return ShowsStroke(screen()); }, kShownMs), "the stroke does not show");
    Shot(QStringLiteral("desk-trash-before"));

    // The trash clears at once, asking nothing, as its tool tip says.
    const QList<quint64> windows = host.VisibleWindows();
    QVERIFY2(host.Click(kClearAll, 1, &why, toolbar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !ShowsStroke(screen()); }, kShownMs), "the trash left the stroke");
    Shot(QStringLiteral("desk-trash-cleared"));
    // The button's tool tip may show; a box with a question would be larger.
    for (quint64 window : host.VisibleWindows()) {
        const QRect at = JourneyClient::WindowRect(window);
        QVERIFY2(windows.contains(window) || (at.width() < 150 && at.height() < 40),
                 qPrintable(QStringLiteral("the trash opened ") + host.WindowTitles().join('|')));
    }

    // Undo brings back what the trash took; pressed again, it takes the stroke away as before.
    QVERIFY2(host.Click(kUndo, 1, &why, toolbar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return ShowsStroke(screen()); }, kShownMs), "Undo did not bring the stroke back");
    Shot(QStringLiteral("desk-trash-undone"));
    QVERIFY2(host.Click(kUndo, 1, &why, toolbar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !ShowsStroke(screen()); }, kShownMs), "Undo did not take the stroke away");
    // Nothing more to take or bring back.
    QVERIFY2(host.Click(kUndo, 1, &why, toolbar), qPrintable(why));
    QTest::qWait(kSettleMs);
    QVERIFY(!ShowsStroke(screen()));
}

void TestJourneyAnnotationDesk::panelsStayOverTheCanvas()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QList<QRect> bar;
    QVERIFY2(HostInMeeting(host, &bar, &why), qPrintable(why));
    quint64 toolbar = 0;
    QVERIFY2(Annotate(host, bar, &toolbar, &why), qPrintable(why));
    QVERIFY(WaitUntil([&] { return ShowsMiniToolbar(host); }, kStackedMs));
    // The mini toolbar's last buttons: People, Hands, Chat, Back.
    const quint64 mini = MiniToolbar(host);
    const QRect miniAt = JourneyClient::WindowRect(mini);
    QList<QRect> buttons = ActionBarButtons(Screen(miniAt));
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](const QRect& b) { return b.width() < 20; }),
                  buttons.end());
    QVERIFY2(buttons.size() >= 4, qPrintable(QString::number(buttons.size())));
    const QStringList titles{QStringLiteral("Participants"), QStringLiteral("Raised Hands"), QStringLiteral("Chat")};
    QList<quint64> panels;
    for (int i = 0; i < titles.size(); ++i) {
        QVERIFY2(host.Click(buttons.at(buttons.size() - 4 + i).center(), 1, &why, mini), qPrintable(why));
        quint64 panel = 0;
        QVERIFY2(WaitUntil([&] { return (panel = host.WindowTitled(titles.at(i))) != 0; }, kShownMs),
                 qPrintable(titles.at(i) + QStringLiteral(" did not open: ") + host.WindowTitles().join('|')));
        panels << panel;
    }
    // Each step leaves every panel where the user can read it, over the canvas.
    const auto panelsShown = [&](const QString& step) {
        QStringList covered;
        WaitUntil([&] {
            covered.clear();
            for (int i = 0; i < panels.size(); ++i) {
                if (!ShowsPanel(panels.at(i)))
                    covered << titles.at(i);
            }
            return covered.isEmpty() && ShowsMiniToolbar(host);
        }, kStackedMs);
        Shot(QStringLiteral("desk-panels-") + step);
        return covered.join(',');
    };
    QCOMPARE(panelsShown(QStringLiteral("open")), QString());
    QVERIFY(DrawStroke());
    QCOMPARE(panelsShown(QStringLiteral("drawn")), QString());
    // The screen again: the canvas goes, and comes back over a fresh capture.
    for (const char* step : {"screen-away", "screen-again"}) {
        QVERIFY2(host.Click(kDrawOnScreen, 1, &why, toolbar), qPrintable(why));
        QTest::qWait(kSettleMs);
        QVERIFY2(WaitUntil([&] { return (toolbar = WindowSized(host, kToolbarSize)) != 0; }, kShownMs),
                 "the toolbar went away");
        for (int i = 0; i < panels.size(); ++i)
            QVERIFY2(WaitUntil([&] { return (panels[i] = host.WindowTitled(titles.at(i))) != 0; }, kShownMs),
                     qPrintable(titles.at(i) + QStringLiteral(" went with the capture")));
        QCOMPARE(panelsShown(QLatin1String(step)), QString());
    }
}

void TestJourneyAnnotationDesk::connectedNoticeStaysOutOfTheCapture()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QList<QRect> bar;
    QVERIFY2(HostInMeeting(host, &bar, &why), qPrintable(why));
    // The notice that the data session is up stands in for a balloon for a while.
    quint64 notice = 0;
    QVERIFY2(WaitUntil([&] { return (notice = host.WindowTitled(QStringLiteral("Connected"))) != 0; }, kShownMs),
             qPrintable(host.WindowTitles().join('|')));
    const QRect noticeAt = JourneyClient::WindowRect(notice);
    const QImage noticeShown = Screen(noticeAt);
    Shot(QStringLiteral("desk-notice-before"));
    quint64 toolbar = 0;
    QVERIFY2(Annotate(host, bar, &toolbar, &why), qPrintable(why));
    // Once the notice is gone, the canvas shows the desktop as captured: without the notice.
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Connected")) == 0; }, kShownMs),
             "the Connected notice stayed");
    QTest::qWait(kSettleMs);
    QVERIFY(DrawStroke());
    Shot(QStringLiteral("desk-notice-canvas"));
    const QImage background = Screen(noticeAt);
    int same = 0;
    for (int y = 0; y < background.height(); ++y) {
        for (int x = 0; x < background.width(); ++x)
            same += background.pixel(x, y) == noticeShown.pixel(x, y);
    }
    QVERIFY2(same * 2 < background.width() * background.height(),
             qPrintable(QStringLiteral("the canvas's picture shows the notice: %1 of %2 pixels")
                            .arg(same).arg(background.width() * background.height())));
}

int main(int argc, char** argv)
{
    // Openbox keeps a full-screen window that has the focus above windows that only ask to stay on
    // top, as desktops do, and transient windows above the window they belong to.
    OpenboxDisplay display("1280x1024x24");
    if (!display.IsRunning())
        return 1;
    QApplication app(argc, argv);
    TestJourneyAnnotationDesk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journeyannotationdesk.moc"
