// The host's walk of the status-area icon: every entry of the icon's menu in a meeting and out of
// one, the icon's click, and the close prompt's Hide, which hides into the status area, whose Show
// brings the window back. The walk's screen has a status area of the test's own for it.
#include "tests/walk/walkfixture.h"

#include "tests/journeys/windowclose.h"
#include "tests/support/statusarea.h"
#include "tests/walk/xwindows.h"

#include <QtTest>

namespace {

const QString kPrefix = QStringLiteral("Tray > ");
const QString kHide = QStringLiteral("Tray > Hide");
const QString kShow = QStringLiteral("Tray > Show");
const QString kQuit = QStringLiteral("Tray > Quit");
const QString kDisconnectSelf = QStringLiteral("Tray > Disconnect Myself");
const QString kDisconnectAll = QStringLiteral("Tray > Disconnect All");
const QString kHostMenu = QStringLiteral("Tray > Host...");

} // namespace

class TestWalkTray : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();

private:
    // Clicks the client's icon in the status area with the pointer `button`.
    static bool ClickIcon(int button);
    // The entries the icon's menu shows now, each named "Tray > <entry>"; the menu closed again.
    static QList<Walker::Entry> TrayEntries(Walker& walker);
    // Every enabled entry of the icon's menu but those in `skip`, the menu opened anew for each.
    static void WalkTrayMenu(Walker& walker, const QStringList& skip);
    // The entry at `path`, picked from the icon's menu; with `confirm`, the question it asks is
    // answered Yes.
    static WalkRow TryTray(Walker& walker, const QString& path, bool confirm = false);
    static constexpr int kMenuMs = 5000;
    // Hides the main window by `hide`, then brings it back by the menu's Show.
    static void HideAndShow(Walker& walker, const QString& entry, const std::function<bool()>& hide);
    // A plain click on the icon raises the main window above another program's window.
    static void ClickRaises(Walker& walker);
};

bool TestWalkTray::ClickIcon(int button)
{
    const QPoint icon = Tray()->IconCenter();
    return Xdotool({QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y())})
           && Xdotool({QStringLiteral("click"), QString::number(button)});
}

QList<Walker::Entry> TestWalkTray::TrayEntries(Walker& walker)
{
    const QList<quint64> before = walker.Windows();
    if (!ClickIcon(3) || !QTest::qWaitFor([&] { return walker.NewWindow(before) != 0; }, kQuitMs))
        return {};
    const QList<Walker::Entry> entries = walker.PopupEntries(kPrefix);
    Walker::Save(Walker::ScreenShot(), QStringLiteral("tray-menu-") + walker.State());
    walker.CloseExtraWindows();
    return entries;
}

WalkRow TestWalkTray::TryTray(Walker& walker, const QString& path, bool confirm)
{
    return walker.Try(path,
                      [&] {
                          if (!walker.UsePopupEntry([] { return ClickIcon(3); }, path.mid(kPrefix.size())))
                              return false;
                          // Leaving and quitting ask first; the walk says yes, as the user who chose them.
                          if (confirm)
                              (void)QTest::qWaitFor([&] { return walker.PressButton(QStringLiteral("Yes")); }, kMenuMs);
                          return true;
                      },
                      ListedAs(path, walker.Role()));
}

void TestWalkTray::WalkTrayMenu(Walker& walker, const QStringList& skip)
{
    const QList<Walker::Entry> entries = TrayEntries(walker);
    QVERIFY2(!entries.isEmpty(), "the status-area icon's menu did not open on a right-click");
    for (const Walker::Entry& entry : entries) {
        if (skip.contains(entry.path) || skip.contains(entry.path.section(QStringLiteral(" > "), 0, 1)))
            continue;
        if (!entry.enabled) {
            walker.Record({entry.path, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            continue;
        }
        TryTray(walker, entry.path);
    }
}

void TestWalkTray::HideAndShow(Walker& walker, const QString& entry, const std::function<bool()>& hide)
{
    const quint64 main = walker.MainWindow();
    walker.SetMainNeeded(false);
    const WalkRow hidden = walker.Try(entry, hide, ListedAs(entry, walker.Role()), true);
    walker.SetMainNeeded(true);
    QVERIFY2(QTest::qWaitFor([&] { return !walker.Windows().contains(main); }, kQuitMs),
             qPrintable(entry + QStringLiteral(": the main window stayed")));
    QVERIFY2(hidden.fault.isEmpty(), qPrintable(entry + QStringLiteral(": ") + hidden.fault));
    // Hidden, the menu offers the window back instead of hiding it.
    QStringList shown;
    for (const Walker::Entry& offered : TrayEntries(walker))
        shown << offered.path;
    QVERIFY2(shown.contains(kShow) && !shown.contains(kHide), qPrintable(shown.join(QStringLiteral(", "))));
    const WalkRow back = TryTray(walker, kShow);
    QVERIFY2(walker.WaitMainWindow(kQuitMs), qPrintable(entry + QStringLiteral(": Show did not bring the window back")));
    QVERIFY2(back.fault.isEmpty(), qPrintable(kShow + QStringLiteral(": ") + back.fault));
}

void TestWalkTray::ClickRaises(Walker& walker)
{
    // Another program's window over the main window first: the click's raise then shows.
    QWidget cover(nullptr, Qt::FramelessWindowHint);
    cover.setAttribute(Qt::WA_ShowWithoutActivating);
    cover.setStyleSheet(QStringLiteral("background: #336699"));
    cover.setGeometry(XWindows::Geometry(walker.MainWindow()));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    const WalkRow row = walker.Try(QStringLiteral("Tray icon > Click"), [] { return ClickIcon(1); });
    QVERIFY2(row.fault.isEmpty(), qPrintable(row.fault));
}

void TestWalkTray::walk()
{
    QVERIFY2(Tray(), "the walk's screen has no status area");
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker walker(host, QStringLiteral("host"));
    StartWalked(host, JourneyClient::Role::Host, {Link()}, walker);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(QTest::qWaitFor([] { return Tray()->Docked() > 0; }, kJoinMs), "the client's icon did not dock");
    Walker::Save(Walker::ScreenShot(), QStringLiteral("tray-docked"));

    // In the meeting; ending it for everybody comes last and leaves the host out of it.
    walker.Begin(QStringLiteral("in"));
    WalkTrayMenu(walker, {kHide, kShow, kQuit, kDisconnectSelf, kDisconnectAll});
    ClickRaises(walker);
    HideAndShow(walker, kHide, [&] { return walker.UsePopupEntry([] { return ClickIcon(3); }, QStringLiteral("Hide")); });
    HideAndShow(walker, QStringLiteral("Close prompt > Hide Application"), [&] {
        return AskWindowToClose(walker.MainWindow())
               && QTest::qWaitFor([&] { return walker.PressButton(QStringLiteral(" Hide Application")); }, kQuitMs);
    });
    TryTray(walker, kDisconnectAll, true);

    // Out of it; hosting a planned meeting from the menu takes the host back in.
    walker.Begin(QStringLiteral("out"));
    QVERIFY2(QTest::qWaitFor([&] { return InRoom().isEmpty(); }, kJoinMs), qPrintable(InRoom().join(',')));
    WalkTrayMenu(walker, {kHide, kShow, kQuit, kHostMenu});
    bool hosted = false;
    for (const Walker::Entry& entry : TrayEntries(walker)) {
        if (entry.path.startsWith(kHostMenu + QStringLiteral(" > ")) && entry.enabled) {
            hosted = TryTray(walker, entry.path).fault.isEmpty();
            break;
        }
    }
    if (hosted && WaitInRoom({QStringLiteral("Host")}, kJoinMs)) {
        walker.Begin(QStringLiteral("in again"));
        TryTray(walker, kDisconnectSelf, true);
        QVERIFY2(QTest::qWaitFor([&] { return InRoom().isEmpty(); }, kJoinMs), qPrintable(InRoom().join(',')));
    }

    walker.Begin(QStringLiteral("out, last"));
    walker.SetMainNeeded(false);
    TryTray(walker, kQuit, true);

    Finish(QStringLiteral("tray"), {&walker});
}

WALK_MAIN_WITH_STATUS_AREA(TestWalkTray)
#include "tst_walktray.moc"
