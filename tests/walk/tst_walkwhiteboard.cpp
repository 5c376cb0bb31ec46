// The whiteboard's walk: the host's board, out of a meeting, as its main view shows it. Every entry
// of the board's menus and every button of its tool bars; closing the workbook comes last. Then
// the drawing-tool palette at the default window size: every tool within reach, each tool draws as
// it is used, the history lists the edits, the font panel shows the text defaults, and no window of
// a tool is left on the screen once it is put away.
#include "tests/walk/boardpalette.h"
#include "tests/walk/walkfixture.h"
#include "tests/walk/xwindows.h"

#include <QtTest>

namespace {

const QString kPrefix = QStringLiteral("Whiteboard ");
const QString kCloseWorkbook = QStringLiteral("Whiteboard File > Close Workbook");
const QSize kDefaultWindow(1024, 716);
// Where the slide shows in the default window, inside the workbook tabs.
const QRect kSlideArea(320, 280, 580, 360);

void Save(const QImage& image, const QString& name) { SaveShot(image, QStringLiteral("walk-whiteboard-") + name); }

// The pixels of `area` that differ between two pictures of the window.
int Changed(const QImage& before, const QImage& after, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

bool Mouse(const QString& what, const QPoint& at)
{
    return Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())})
        && Xdotool({what, QStringLiteral("1")});
}

bool Click(const QPoint& at, int times = 1)
{
    bool ok = Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    for (int i = 0; ok && i < times; ++i)
        ok = Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(300);
    return ok;
}

bool Drag(const QPoint& from, const QPoint& to)
{
    bool ok = Mouse(QStringLiteral("mousedown"), from);
    for (int step = 1; ok && step <= 8; ++step) {
        QTest::qWait(30);
        const QPoint at = from + (to - from) * step / 8;
        ok = Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
    ok = ok && Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(300);
    return ok;
}

} // namespace

class TestWalkWhiteboard : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();
    void paletteAndTools();

private:
    // Each tool used as it is drawn with, on the slide of the default window at `origin`.
    static void DrawWithEveryTool(Walker& walker, const JourneyClient& host, const QPoint& origin);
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

// The tool palette at the client's default window size (the same at 200 %: tst_walkboardscale).
void TestWalkWhiteboard::paletteAndTools()
{
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker walker(host, QStringLiteral("host"));
    StartWalked(host, JourneyClient::Role::Host, {}, walker);
    if (QTest::currentTestFailed())
        return;
    walker.Begin(QStringLiteral("palette"));
    const quint64 main = walker.MainWindow();
    Xdotool({QStringLiteral("windowmove"), QString::number(main), QStringLiteral("0"), QStringLiteral("0")});
    QVERIFY(Xdotool({QStringLiteral("windowsize"), QString::number(main), QString::number(kDefaultWindow.width()),
                     QString::number(kDefaultWindow.height())}));
    QVERIFY(QTest::qWaitFor([&] { return XWindows::Geometry(main).size() == kDefaultWindow; }, 20000));
    QTest::qWait(1500);
    const QRect window = XWindows::Geometry(main);
    Save(Walker::ScreenShot().copy(window), QStringLiteral("1024x716-palette"));
    QString why;
    const QStringList reached = ReachablePaletteTools(walker, QStringLiteral("walk-whiteboard-palette"), &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QStringList missing = MissingPaletteTools(reached);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("out of reach: ") + missing.join(", ")
                                            + QStringLiteral("; reached: ") + reached.join(", ")));
    DrawWithEveryTool(walker, host, window.topLeft());
}

void TestWalkWhiteboard::DrawWithEveryTool(Walker& walker, const JourneyClient& host, const QPoint& origin)
{
    Atspi& tree = walker.Tree();
    QMap<QString, QPoint> tools;
    for (const Atspi::Node& toolbar : tree.FindAll(tree.Root(), QStringLiteral("tool bar"), 8))
        if (tree.Name(toolbar) == QLatin1String("Paint"))
            for (const Walker::Entry& button : walker.Buttons(toolbar, QStringLiteral("Paint tool")))
                tools.insert(button.path, tree.Extents(button.node).center());
    const QRect slide = kSlideArea.translated(origin);
    const auto grab = [&] { return Walker::ScreenShot(); };
    // Each tool used in a cell of its own on the slide: the cell shows ink afterwards.
    struct Use {
        QString tool;
        std::function<bool(const QRect& cell)> draw;
    };
    const QString text = QStringLiteral("Walk");
    const QList<Use> uses = {
        {QStringLiteral("Ellipse"), [](const QRect& c) { return Drag(c.topLeft(), c.bottomRight()); }},
        {QStringLiteral("Rectangle"), [](const QRect& c) { return Drag(c.topLeft(), c.bottomRight()); }},
        {QStringLiteral("Regular Polygon"), [](const QRect& c) { return Drag(c.topLeft(), c.bottomRight()); }},
        // Corner by corner, closed by a double click on the last.
        {QStringLiteral("Freehand Polygon"),
         [](const QRect& c) {
             return Click(c.topLeft()) && Click(c.topRight()) && Click(c.bottomRight(), 2);
         }},
        {QStringLiteral("Line"), [](const QRect& c) { return Drag(c.topLeft(), c.bottomRight()); }},
        {QStringLiteral("Brush"), [](const QRect& c) { return Drag(c.bottomLeft(), c.topRight()); }},
        {QStringLiteral("Highlighter"), [](const QRect& c) { return Drag(c.topLeft(), c.bottomRight()); }},
        // A click opens the editor; the text typed there shows once the editor is closed with a
        // click elsewhere on the slide.
        {QStringLiteral("Text"),
         [&](const QRect& c) {
             QString why;
             return Click(c.topLeft()) && (QTest::qWait(800), host.Type(text, &why));
         }},
    };
    constexpr int kCell = 120;
    int edits = 0;
    for (int i = 0; i < uses.size(); ++i) {
        const Use& use = uses.at(i);
        QVERIFY2(tools.contains(use.tool), qPrintable(use.tool + QStringLiteral(" is not on the palette")));
        const QRect cell(slide.left() + (i % 4) * (kCell + 20) + 10, slide.top() + (i / 4) * (kCell + 40) + 10, kCell, kCell);
        QVERIFY(Click(tools.value(use.tool)));
        const QImage before = grab();
        QVERIFY2(use.draw(cell), qPrintable(use.tool));
        // Put away: back to Select, which also ends a text or a polygon in progress.
        QVERIFY(Click(tools.value(QStringLiteral("Select"))));
        QVERIFY(Click(QPoint(slide.right() - 5, slide.bottom() - 5)));
        QTest::qWait(500);
        const QImage after = grab();
        const int ink = Changed(before, after, cell.adjusted(-4, -4, 4, 4));
        Save(after, QStringLiteral("drawn-") + QString(use.tool).remove(' '));
        QVERIFY2(ink > 50, qPrintable(QStringLiteral("%1 drew nothing (%2 pixels changed)").arg(use.tool).arg(ink)));
        ++edits;
        // No window of the tool stays on the screen once it is put away.
        QStringList extra;
        for (quint64 w : walker.Windows()) {
            const QRect place = XWindows::Geometry(w);
            if (w != walker.MainWindow())
                extra << QStringLiteral("%1x%2 at %3,%4").arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y());
        }
        QVERIFY2(extra.isEmpty(), qPrintable(use.tool + QStringLiteral(" left windows: ") + extra.join(" | ")));
    }

    // The history lists the slide's edits: "New Slide" and one row each.
    QVERIFY(XdotoolKeys({QStringLiteral("ctrl+y")}));
    QTest::qWait(1000);
    Save(grab(), QStringLiteral("history"));
    int rows = 0;
    for (const Atspi::Node& list : tree.FindAll(tree.Root(), QStringLiteral("list"), 14))
        if (!tree.Extents(list).isNull())
            rows = qMax(rows, tree.Children(list).size());
    QVERIFY2(rows >= edits + 1, qPrintable(QStringLiteral("the history shows %1 rows after %2 edits").arg(rows).arg(edits)));
    QVERIFY(XdotoolKeys({QStringLiteral("ctrl+y")}));

    // The font panel, with the Text tool: the text defaults (nothing stored: Courier New, 10).
    QVERIFY(Click(tools.value(QStringLiteral("Text"))));
    QTest::qWait(500);
    QStringList shown;
    for (const Atspi::Node& box : tree.FindAll(tree.Root(), QStringLiteral("combo box"), 14))
        if (!tree.Extents(box).isNull())
            shown << tree.Name(box);
    Save(grab(), QStringLiteral("font-panel"));
    QVERIFY2(shown.contains(QLatin1String("Courier New")) && shown.contains(QLatin1String("10")), qPrintable(shown.join(" | ")));
    QVERIFY(Click(tools.value(QStringLiteral("Select"))));
}

WALK_MAIN(TestWalkWhiteboard)
#include "tst_walkwhiteboard.moc"
