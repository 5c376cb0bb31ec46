#include "tests/walk/annotationwalk.h"

#include "tests/walk/xwindows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

const QString kPrefix = QStringLiteral("Annotation toolbar > ");
// The overlay paints its canvases after the main window captured the screens.
constexpr int kShowMs = 20000;
constexpr int kMenuMs = 5000;
// Right of the annotation toolbar, which stands at the screen's left edge.
constexpr int kBeside = 90;

// The tools that draw, in the toolbar's order: each is chosen and dragged across a part of the
// canvas of its own, so what changed is the stroke it left.
const char* const kDrawingTools[] = {"Draw Freehand",   "Draw Straight Lines", "Draw Pointing Arrow",
                                     "Highlight",       "Draw Ellipse/Circle", "Draw Rectangle/Square"};

struct Listed
{
    const char* entry;
    const char* reason;
};

// What shows nothing on the screen by design, with the reason.
const Listed kQuiet[] = {
    {"Annotation toolbar > Save Annotation",
     "writes the annotated screens to a file of the working folder, which the load menu lists next"},
};

QString Quiet(const QString& entry)
{
    for (const Listed& row : kQuiet) {
        if (entry == QString::fromUtf8(row.entry))
            return QStringLiteral("without effect: ") + QString::fromUtf8(row.reason);
    }
    return {};
}

bool MoveTo(const QPoint& at)
{
    return Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

bool ClickAt(const QPoint& at)
{
    return MoveTo(at) && Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// A press, a few moves and a release, as a hand draws.
bool Drag(const QRect& across)
{
    if (!MoveTo(across.topLeft()) || !Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    const QPoint step = (across.bottomRight() - across.topLeft()) / 4;
    for (int i = 1; i <= 4; ++i)
        MoveTo(across.topLeft() + step * i + QPoint(0, i % 2 ? 10 : -10));
    return Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// The toolbar's controls by the names a screen reader reads of them.
struct Toolbar
{
    Atspi::Node node;
    QMap<QString, Atspi::Node> controls;
};

Toolbar FindToolbar(Atspi& tree)
{
    for (const Atspi::Node& top : tree.Children(tree.Root())) {
        Toolbar toolbar{top, {}};
        for (const Atspi::Node& button : tree.FindAll(top, QStringLiteral("push button"), 4))
            toolbar.controls.insert(tree.Name(button), button);
        if (!toolbar.controls.contains(QStringLiteral("Draw On Screen")))
            continue;
        const Atspi::Node width = tree.Find(top, QStringLiteral("combo box"), QString(), 4);
        if (!width.service.isEmpty())
            toolbar.controls.insert(QStringLiteral("Pen Width"), width);
        return toolbar;
    }
    return {};
}

} // namespace

void WalkAnnotationToolbar(Walker& walker, const std::function<QString(const QString&)>& listedAs)
{
    Atspi& tree = walker.Tree();
    const auto listed = [&](const QString& entry) {
        const QString quiet = Quiet(entry);
        return quiet.isEmpty() ? listedAs(entry) : quiet;
    };
    Walker::Entry annotate;
    for (const Walker::Entry& button : walker.ViewButtons(QStringLiteral("Whiteboard"))) {
        if (button.path == QLatin1String("Annotate"))
            annotate = button;
    }
    QVERIFY2(annotate.enabled, "the action bar shows no Annotate button that can be pressed");

    // The overlay: a canvas over the whole screen and the toolbar beside it.
    const quint64 main = walker.MainWindow();
    const QList<quint64> before = walker.Windows();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY(tree.DoAction(annotate.node));
    Toolbar toolbar;
    quint64 canvas = 0;
    quint64 toolbarWindow = 0;
    const bool shown = QTest::qWaitFor(
        [&] {
            toolbar = FindToolbar(tree);
            const QRect place = tree.Extents(toolbar.node);
            canvas = toolbarWindow = 0;
            for (quint64 window : walker.Windows()) {
                if (before.contains(window))
                    continue;
                const QSize size = XWindows::Geometry(window).size();
                if (size == screen)
                    canvas = window;
                else if (!place.isNull() && size == place.size())
                    toolbarWindow = window;
            }
            return canvas && toolbarWindow;
        },
        kShowMs);
    QVERIFY2(shown, "Annotate showed no canvas and toolbar");
    // While the overlay shows, the mini toolbar stands in for the main window; it goes beside the
    // annotation toolbar, which it would cover in part, as a user drags it away.
    (void)QTest::qWaitFor([&] { return !walker.Windows().contains(main); }, kShowMs);
    QList<quint64> companions{toolbarWindow};
    for (quint64 window : walker.Windows()) {
        if (before.contains(window) || window == canvas || window == toolbarWindow)
            continue;
        companions << window;
        Xdotool({QStringLiteral("windowmove"), QString::number(window), QString::number(kBeside),
                 QString::number(XWindows::Geometry(window).y())});
    }

    walker.SetMainWindow(canvas);
    walker.SetCompanions(companions);
    // Found again at each use: the pen colour's dialog builds a new pen-width selector.
    const auto control = [&](const QString& name) { return tree.Extents(FindToolbar(tree).controls.value(name)); };
    const auto press = [&](const QString& name) {
        const QRect place = control(name);
        return !place.isNull() && ClickAt(place.center());
    };
    // The save and load buttons open their menus at the triangle in their lower right corner.
    const auto triangle = [&](const QString& name) {
        const QRect place = control(name);
        return !place.isNull() && ClickAt(place.topLeft() + QPoint(21, 20));
    };
    // Opens the menu of `button` and picks `entry` in it ("" for its first).
    const auto useMenu = [&](const QString& button, const QString& entry) {
        const QList<quint64> open = walker.Windows();
        quint64 menu = 0;
        if (!triangle(button) || !QTest::qWaitFor([&] { return (menu = walker.NewWindow(open)) != 0; }, kMenuMs))
            return false;
        for (const Walker::Entry& item : walker.PopupEntries(QString(), 0)) {
            if (!entry.isEmpty() && item.path != entry)
                continue;
            const QRect place = tree.Extents(item.node);
            return !place.isNull() && ClickAt(place.center())
                   && QTest::qWaitFor([&] { return !walker.Windows().contains(menu); }, kMenuMs);
        }
        XdotoolKeys({QStringLiteral("Escape")});
        return false;
    };
    const auto row = [&](const QString& name, const std::function<bool()>& use) {
        walker.Try(kPrefix + name, use, listed(kPrefix + name));
    };

    // Each tool leaves its stroke in a column of its own, clear of the toolbar.
    int column = 0;
    for (const char* tool : kDrawingTools) {
        const QString name = QString::fromUtf8(tool);
        const QRect across(200 + column++ * 160, 300, 120, 160);
        row(name, [&] { return press(name) && Drag(across); });
    }
    // The last stroke goes; then a text is begun where the user clicks.
    row(QStringLiteral("Delete"), [&] { return press(QStringLiteral("Delete")); });
    row(QStringLiteral("Add Text"), [&] { return press(QStringLiteral("Add Text")) && ClickAt({300, 650}); });
    row(QStringLiteral("Save Annotation"), [&] { return press(QStringLiteral("Save Annotation")); });
    {
        // The save menu, read once; each entry opens a dialog, which Escape cancels.
        QStringList entries;
        const QList<quint64> open = walker.Windows();
        if (triangle(QStringLiteral("Save Annotation"))
            && QTest::qWaitFor([&] { return walker.NewWindow(open) != 0; }, kMenuMs)) {
            for (const Walker::Entry& item : walker.PopupEntries(QString(), 0))
                entries << item.path;
        }
        walker.CloseExtraWindows();
        QVERIFY2(!entries.isEmpty(), "the save button's triangle opened no menu");
        for (const QString& entry : entries) {
            row(QStringLiteral("Save Annotation menu > ") + entry,
                [&] { return useMenu(QStringLiteral("Save Annotation"), entry); });
        }
    }
    row(QStringLiteral("Clear All"), [&] { return press(QStringLiteral("Clear All")); });
    // The file the save wrote, the load menu's only one, brings the strokes back.
    row(QStringLiteral("Load Annotation menu > the saved file"),
        [&] { return useMenu(QStringLiteral("Load Annotation"), QString()); });
    row(QStringLiteral("Load Annotation"), [&] { return press(QStringLiteral("Load Annotation")); });
    row(QStringLiteral("Set Pen Color"), [&] { return press(QStringLiteral("Set Pen Color")); });
    row(QStringLiteral("Pen Width"), [&] { return press(QStringLiteral("Pen Width")); });
    row(QStringLiteral("Draw On White Board"), [&] { return press(QStringLiteral("Draw On White Board")); });
    // Drawing on the screen again: the canvases go, and the toolbar greys its drawing tools, so the
    // toolbar is what to watch.
    walker.SetMainWindow(toolbarWindow);
    companions.removeAll(toolbarWindow);
    walker.SetCompanions(companions);
    row(QStringLiteral("Draw On Screen"), [&] { return press(QStringLiteral("Draw On Screen")); });

    // The toolbar's close button ends the overlay; the main window comes back.
    walker.SetMainWindow(main);
    walker.SetCompanions({});
    walker.CloseExtraWindows();
    QVERIFY2(walker.WaitMainWindow(kShowMs), "the main window did not come back after the annotation toolbar");
}
