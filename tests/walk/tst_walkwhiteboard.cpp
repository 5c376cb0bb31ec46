// The whiteboard's walk: the host's board, out of a meeting, as its main view shows it. Every entry
// of the board's menus and every button of its tool bars; closing the workbook comes last.
#include "tests/walk/walkfixture.h"

#include <QtTest>

namespace {

const QString kPrefix = QStringLiteral("Whiteboard ");
const QString kCloseWorkbook = QStringLiteral("Whiteboard File > Close Workbook");

} // namespace

class TestWalkWhiteboard : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();
};

void TestWalkWhiteboard::walk()
{
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker walker(host, QStringLiteral("host"));
    StartWalked(host, JourneyClient::Role::Host, {}, walker);
    if (QTest::currentTestFailed())
        return;
    walker.Begin(QStringLiteral("board"));

    // The board's bar is the main window's second; its tool bars stand beside it in the view.
    Atspi& tree = walker.Tree();
    const QList<Atspi::Node> bars = tree.FindAll(tree.Root(), QStringLiteral("menu bar"), 8);
    QVERIFY2(bars.size() > 1, "the whiteboard shows no menu bar");
    const Atspi::Node board = bars.at(1);
    WalkMenus(walker, board, kPrefix, {kCloseWorkbook});
    for (const Atspi::Node& toolbar : tree.FindAll(tree.Root(), QStringLiteral("tool bar"), 8)) {
        const QString name = tree.Name(toolbar);
        if (tree.Extents(toolbar).isNull())
            continue;
        WalkButtons(walker, walker.Buttons(toolbar, name + QStringLiteral(" tool")),
                    QStringLiteral("Whiteboard tools > %1 > ").arg(name));
    }
    for (const Walker::Entry& entry : walker.MenuEntries(board, kPrefix)) {
        if (entry.path == kCloseWorkbook)
            walker.TryEntry(entry, ListedAs(entry.path));
    }
    Finish(QStringLiteral("whiteboard"), {&walker});
}

WALK_MAIN(TestWalkWhiteboard)
#include "tst_walkwhiteboard.moc"
