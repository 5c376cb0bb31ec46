// The guest's whiteboard walk, in the host's meeting: the board as the guest's main view shows it
// while nobody presents, then while the host presents its board and the guest watches the shared
// slide. The entries a guest may not use are checked to be greyed.
#include "tests/walk/sharewalk.h"
#include "tests/walk/walkfixture.h"

#include <QtTest>

namespace {

const QString kPrefix = QStringLiteral("Whiteboard ");
const QString kSharing = QStringLiteral("Whiteboard Sharing > ");
const QString kSession = QStringLiteral("Session");
const QString kNewWorkbook = QStringLiteral("Whiteboard File > New Workbook");
const QString kCloseWorkbook = QStringLiteral("Whiteboard File > Close Workbook");

// While nobody presents, the guest's board is its own workbook, the board the host's walk walks out
// of a meeting (tst_walkwhiteboard), but for what the call state sets: the Sharing menu and the
// Session tool bar. Only those are walked in "in"; the rest is as walked there.
// What a guest may not use, and says so by its grey:
// - the start button, "enabled only for a moderator" while nobody presents, and Stop Sharing
//   Board, disabled then (the call state's "Connected and nobody presents");
// - Pointer, enabled "when moderator is true and the window presents, and otherwise exactly when
//   the pointer-on flag is set": the guest's pointer starts off.
const QStringList kGreyedIn = {QStringLiteral("Whiteboard Sharing > Start Sharing Whiteboard"),
                               QStringLiteral("Whiteboard Sharing > Stop Sharing Board"),
                               QStringLiteral("Whiteboard Sharing > Pointer"),
                               QStringLiteral("Whiteboard tools > Session > Start Sharing Whiteboard"),
                               QStringLiteral("Whiteboard tools > Session > Stop Sharing Board"),
                               QStringLiteral("Whiteboard tools > Session > Pointer")};
// The shared slide is the presenter's, in a read-only workbook: "The workbook's editability (not
// read-only) enables or disables: the tool palette, shapeToolbar, actionNew, actionClose,
// actionSave, actionSaveAs, editToolbar, ..., menuDocument, menuObjects, actionShow_History_Panel,
// ..., actionSnapToGrid and menuPresenting". The tool bars above the slide are hidden then, the
// tool palette's buttons greyed.
const QStringList kGreyedWatching = {QStringLiteral("Whiteboard File > New Slide"),
                                     QStringLiteral("Whiteboard File > Save Workbook"),
                                     QStringLiteral("Whiteboard File > Save Workbook As..."),
                                     QStringLiteral("Whiteboard Edit > Clear Slide"),
                                     QStringLiteral("Whiteboard Edit > Duplicate Slide"),
                                     QStringLiteral("Whiteboard Objects > Canvas Size..."),
                                     QStringLiteral("Whiteboard Settings > Show History"),
                                     QStringLiteral("Whiteboard View > Snap to Grid"),
                                     QStringLiteral("Whiteboard Sharing > Start Sharing Whiteboard"),
                                     QStringLiteral("Whiteboard Sharing > Pointer"),
                                     QStringLiteral("Whiteboard tools > Session > Start Sharing Whiteboard")};

} // namespace

class TestWalkGuestBoard : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();

private:
    // The board's menu bar: the main window's second.
    static Atspi::Node BoardBar(Walker& walker);
    // The buttons of the board's tool bars whose name `only` accepts.
    static void WalkToolBars(Walker& walker, const std::function<bool(const QString&)>& only);
    // Fails on each entry of `greyed` the walk of the state did not find greyed.
    static void CheckGreyed(const Walker& walker, const QStringList& greyed);
};

Atspi::Node TestWalkGuestBoard::BoardBar(Walker& walker)
{
    Atspi& tree = walker.Tree();
    const QList<Atspi::Node> bars = tree.FindAll(tree.Root(), QStringLiteral("menu bar"), 8);
    return bars.size() > 1 ? bars.at(1) : Atspi::Node();
}

void TestWalkGuestBoard::WalkToolBars(Walker& walker, const std::function<bool(const QString&)>& only)
{
    Atspi& tree = walker.Tree();
    for (const Atspi::Node& toolbar : tree.FindAll(tree.Root(), QStringLiteral("tool bar"), 8)) {
        const QString name = tree.Name(toolbar);
        if (!only(name) || tree.Extents(toolbar).isNull())
            continue;
        WalkButtons(walker, walker.Buttons(toolbar, name + QStringLiteral(" tool")),
                    QStringLiteral("Whiteboard tools > %1 > ").arg(name));
    }
}

void TestWalkGuestBoard::CheckGreyed(const Walker& walker, const QStringList& greyed)
{
    for (const QString& entry : greyed) {
        const auto row = std::find_if(walker.Rows().cbegin(), walker.Rows().cend(), [&](const WalkRow& walked) {
            return walked.entry == entry && walked.state == walker.State();
        });
        QVERIFY2(row != walker.Rows().cend(), qPrintable(entry + QStringLiteral(": not shown to the guest")));
        QVERIFY2(row->outcome == QLatin1String("disabled"),
                 qPrintable(QStringLiteral("%1 (%2): a guest may use it: %3").arg(entry, walker.State(), row->outcome)));
    }
}

void TestWalkGuestBoard::walk()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker hostSide(host, QStringLiteral("host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    Walker walker(guest, QStringLiteral("guest"));
    StartHostThenGuest(host, guest, walker);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(hostSide.Attach(&why), qPrintable(why));
    const quint64 hostMain = hostSide.MainWindow();
    walker.AddBystander(host);

    walker.Begin(QStringLiteral("in"));
    QVERIFY2(!BoardBar(walker).service.isEmpty(), "the guest's whiteboard shows no menu bar");
    for (const Walker::Entry& entry : walker.MenuEntries(BoardBar(walker), kPrefix)) {
        if (!entry.path.startsWith(kSharing))
            continue;
        if (entry.enabled)
            walker.TryEntry(entry, ListedAs(entry.path, walker.Role()));
        else
            walker.Record({entry.path, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
    }
    WalkToolBars(walker, [](const QString& name) { return name == kSession; });
    CheckGreyed(walker, kGreyedIn);

    // The host presents its board, as a host goes on in a meeting: the guest's view shows the
    // shared slide.
    QVERIFY2(RaiseWindow(host, hostMain), "the host's window did not come back");
    Walker::Entry board;
    for (const Walker::Entry& button : hostSide.ViewButtons(QStringLiteral("Whiteboard"))) {
        if (button.path == QLatin1String("Whiteboard"))
            board = button;
    }
    QVERIFY2(hostSide.UsePopupEntry(board, QStringLiteral("Change Presenter > Host")),
             "the host could not present the board");
    // The shared slide is the current one once the board's Sharing menu, which the guest may not
    // use on it, is greyed.
    Atspi::Node sharing;
    for (const Atspi::Node& title : walker.Tree().Children(BoardBar(walker))) {
        if (walker.Tree().Name(title) == kSharing.section(QStringLiteral(" > "), 0, 0).mid(kPrefix.size()))
            sharing = title;
    }
    QVERIFY2(QTest::qWaitFor([&] { return !walker.Tree().Enabled(sharing); }, kJoinMs),
             "the guest's board shows no shared slide");

    // Every entry and button on the shared slide; a new workbook of the guest's own, which then
    // stands in front of the shared one, comes last, and closing that one after it.
    walker.Begin(QStringLiteral("watching"));
    WalkMenus(walker, BoardBar(walker), kPrefix, {kNewWorkbook, kCloseWorkbook});
    WalkToolBars(walker, [](const QString&) { return true; });
    CheckGreyed(walker, kGreyedWatching);
    for (const Walker::Entry& entry : walker.MenuEntries(BoardBar(walker), kPrefix)) {
        if (entry.path == kNewWorkbook)
            walker.TryEntry(entry, ListedAs(entry.path, walker.Role()));
    }
    for (const Walker::Entry& entry : walker.MenuEntries(BoardBar(walker), kPrefix)) {
        if (entry.path == kCloseWorkbook)
            walker.TryEntry(entry, ListedAs(entry.path, walker.Role()));
    }
    // Closing it brings the shared slide to the front again, as read-only as before.
    for (const Walker::Entry& entry : walker.MenuEntries(BoardBar(walker), kPrefix)) {
        if (kGreyedWatching.contains(entry.path))
            QVERIFY2(!entry.enabled, qPrintable(entry.path + QStringLiteral(": the guest may use it on the shared slide again")));
    }

    // Nothing the guest did on its board may have cost anybody the meeting.
    QVERIFY2(InRoom() == QStringList({QStringLiteral("Gina"), QStringLiteral("Host")}), qPrintable(InRoom().join(',')));
    Finish(QStringLiteral("guestboard"), {&walker});
}

WALK_MAIN(TestWalkGuestBoard)
#include "tst_walkguestboard.moc"
