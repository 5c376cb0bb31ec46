#include "tests/walk/sharewalk.h"

#include "tests/walk/xwindows.h"

#include <QtTest>

namespace {

constexpr int kShowMs = 20000;
const QString kViewerPrefix = QStringLiteral("Viewer > ");
const QString kStartSharing = QStringLiteral("Start Sharing");
const QString kWindowMenu = QStringLiteral("Window Menu");

// The viewer's menu is headed by the meeting's and the share's names, whose entries do nothing.
QString ViewerQuiet(const QString& entry)
{
    const QString menu = kViewerPrefix + kWindowMenu + QStringLiteral(" > ");
    if (entry.startsWith(menu + QStringLiteral("Meeting: '")) || entry.startsWith(menu + QStringLiteral("'")))
        return QStringLiteral("without effect: the meeting's or the share's name heading the menu; "
                              "the other actions do nothing");
    return {};
}

// The button called `name` that shows in `top`, found anew: a row of buttons is laid out again as
// a label changes.
Walker::Entry ButtonIn(Walker& walker, const Atspi::Node& top, const QString& name)
{
    for (const Walker::Entry& button : walker.Buttons(top)) {
        if (button.path == name)
            return button;
    }
    return {};
}

} // namespace

quint64 WaitWindowTitled(const JourneyClient& client, const QString& title, int timeoutMs)
{
    quint64 window = 0;
    (void)QTest::qWaitFor([&] { return (window = client.WindowTitled(title)) != 0; }, timeoutMs);
    return window;
}

bool RaiseWindow(const JourneyClient& client, quint64 window)
{
    Xdotool({QStringLiteral("windowactivate"), QString::number(window)});
    return QTest::qWaitFor([&] { return XWindows::VisibleOf(client.ClientPid()).contains(window); }, kShowMs);
}

void PlaceBeside(quint64 window, quint64 main)
{
    // Above the main window, the screen's width wide, or left of it: nothing of it covers the
    // main window, whose changes the walk looks for.
    const QRect at = XWindows::Geometry(main);
    constexpr int kFrame = 40;
    const QRect place = at.top() > 3 * kFrame ? QRect(0, 0, 1280, at.top() - 2 * kFrame)
                                              : QRect(0, 0, std::max(at.left() - 2 * kFrame, 160), 1024 - kFrame);
    Xdotool({QStringLiteral("windowsize"), QString::number(window), QString::number(place.width()),
             QString::number(place.height())});
    Xdotool({QStringLiteral("windowmove"), QString::number(window), QString::number(place.x()),
             QString::number(place.y())});
    (void)QTest::qWaitFor([&] { return XWindows::Geometry(window).size() == place.size(); }, kShowMs);
}

Atspi::Node NodeOfWindow(Walker& walker, quint64 window)
{
    Atspi& tree = walker.Tree();
    const QRect place = XWindows::Geometry(window);
    for (const Atspi::Node& top : tree.Children(tree.Root())) {
        if (tree.Showing(top) && tree.Extents(top) == place)
            return top;
    }
    // A framed window's node may stand a frame's width off: the one of the same size then.
    for (const Atspi::Node& top : tree.Children(tree.Root())) {
        if (tree.Showing(top) && tree.Extents(top).size() == place.size())
            return top;
    }
    return {};
}

bool StartSharingFromChooser(Walker& side, const JourneyClient& client, QString* why)
{
    if (!WaitWindowTitled(client, QStringLiteral("Share Screen Settings"), kShowMs)) {
        *why = client.Name() + QStringLiteral("'s share settings did not show");
        return false;
    }
    if (!QTest::qWaitFor([&] { return side.PressButton(kStartSharing); }, kShowMs)) {
        *why = client.Name() + QStringLiteral("'s share settings have no Start Sharing to press");
        return false;
    }
    return true;
}

void WalkViewer(Walker& walker, quint64 viewer, const std::function<QString(const QString&)>& listedAs)
{
    const quint64 main = walker.MainWindow();
    // The main window stays beside the view: it is no tool window to close.
    walker.SetCompanions({main});
    walker.SetMainWindow(viewer);
    const Atspi::Node top = NodeOfWindow(walker, viewer);
    QVERIFY2(!top.service.isEmpty(), "the viewer is not in the guest's accessibility tree");
    const auto listed = [&](const QString& entry) {
        const QString quiet = ViewerQuiet(entry);
        return quiet.isEmpty() ? listedAs(entry) : quiet;
    };
    QStringList walked;
    const auto press = [&](const QString& name, bool keepOpen) {
        const Walker::Entry button = ButtonIn(walker, top, name);
        if (button.node.service.isEmpty())
            return WalkRow{};
        walked << name;
        const QString at = kViewerPrefix + name;
        if (!button.enabled) {
            walker.Record({at, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            return WalkRow{};
        }
        return walker.TryClick({at, button.node, true, 1, false}, listed(at), keepOpen);
    };

    // The window menu, each entry from the menu opened again; Minimize and Close leave it to the
    // buttons of their own, walked below and by the caller.
    const WalkRow menuRow = press(kWindowMenu, true);
    const QList<Walker::Entry> menu = menuRow.outcome == QLatin1String("window") ? walker.PopupEntries(QString())
                                                                                 : QList<Walker::Entry>();
    XdotoolKeys({QStringLiteral("Escape")});
    walker.CloseExtraWindows();
    for (const Walker::Entry& entry : menu) {
        const QString at = kViewerPrefix + kWindowMenu + QStringLiteral(" > ") + entry.path;
        if (entry.path == QLatin1String("Minimize") || entry.path == QLatin1String("Close"))
            continue;
        if (!entry.enabled) {
            walker.Record({at, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            continue;
        }
        walker.Try(at, [&] { return walker.UsePopupEntry(ButtonIn(walker, top, kWindowMenu), entry.path); },
                   listed(at));
    }
    // The buttons beside the menu: scaling and the view lock read what a click turns them to, and
    // maximizing turns into restoring; a label not walked yet is pressed until each was, which
    // leaves the view as it was.
    const auto next = [&] {
        for (const Walker::Entry& button : walker.Buttons(top)) {
            if (button.path != kWindowMenu && button.path != QLatin1String("Minimize")
                && button.path != QLatin1String("Close") && !walked.contains(button.path))
                return button.path;
        }
        return QString();
    };
    for (QString name = next(); !name.isEmpty() && walked.size() < 12; name = next())
        press(name, false);
    // Minimizing hides the view, which the user brings back from the task bar.
    const WalkRow minimized = press(QStringLiteral("Minimize"), true);
    if (!minimized.entry.isEmpty()) {
        Xdotool({QStringLiteral("windowactivate"), QString::number(viewer)});
        if (!walker.WaitMainWindow(kShowMs))
            walker.FaultLast(QStringLiteral("the view did not come back from the task bar"));
    }
    // Closing ends the view while the share goes on: the last of its controls.
    const WalkRow closed = press(QStringLiteral("Close"), true);
    walker.SetMainWindow(main);
    walker.SetCompanions({});
    if (!closed.entry.isEmpty() && !QTest::qWaitFor([&] { return !walker.Windows().contains(viewer); }, kShowMs))
        walker.FaultLast(QStringLiteral("the view stayed"));
}
