#include "tests/walk/sharewalk.h"

#include "tests/walk/xwindows.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kShowMs = 20000;
const QString kViewerPrefix = QStringLiteral("Viewer > ");
const QString kChooserPrefix = QStringLiteral("Share chooser > ");
const QString kStartSharing = QStringLiteral("Start Sharing");
const QString kChooseRegion = QStringLiteral("Choose Region");
const QString kWindowMenu = QStringLiteral("Window Menu");
const QString kStopSharing = QStringLiteral("Stop Sharing");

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
    // Choose Region is a button with a menu, a role of its own.
    Atspi& tree = walker.Tree();
    const Atspi::Node menu = tree.Find(top, QStringLiteral("button menu"), name, 6);
    if (!menu.service.isEmpty() && !tree.Extents(menu).isNull())
        return {name, menu, tree.Enabled(menu), 1, false};
    return {};
}

// The region frame among `windows`: the one over the whole screen; 0 when none is.
quint64 FrameOf(Walker& walker, const QList<quint64>& windows)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (quint64 window : windows) {
        if (walker.Windows().contains(window) && XWindows::Geometry(window).size() == screen)
            return window;
    }
    return 0;
}

// What the region frame `frame` shows where no other window of the client stands over it, compared
// only (after the tab): the frame draws the regions chosen, and nothing once they are removed.
QString FrameShows(Walker& walker, quint64 frame)
{
    QImage shown = QGuiApplication::primaryScreen()->grabWindow(WId(frame)).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.isNull())
        return QStringLiteral("region frame gone");
    // Each with the window manager's frame round it.
    QPainter painter(&shown);
    for (quint64 window : walker.Windows()) {
        if (window != frame)
            painter.fillRect(XWindows::Geometry(window).adjusted(-8, -32, 8, 8), Qt::black);
    }
    painter.end();
    return QStringLiteral("region frame redrawn\t%1").arg(qHashBits(shown.constBits(), size_t(shown.sizeInBytes())));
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

quint64 WindowOfNode(Walker& walker, const Atspi::Node& node)
{
    const QRect place = walker.Tree().Extents(node);
    if (place.isNull())
        return 0;
    // The window of the node's size; failing that, the smallest window that holds the node's
    // middle: a view resized as it shows may tell the tree its size a step behind the screen.
    quint64 holding = 0;
    qint64 holdingArea = 0;
    for (quint64 window : walker.Windows()) {
        const QRect at = XWindows::Geometry(window);
        if (at.size() == place.size())
            return window;
        const qint64 area = qint64(at.width()) * at.height();
        if (at.contains(place.center()) && (!holding || area < holdingArea)) {
            holding = window;
            holdingArea = area;
        }
    }
    return holding;
}

bool ChangesWithShare(const QString& button)
{
    static const QStringList withShare = {QStringLiteral("Present"),  QStringLiteral("Presenter"), QStringLiteral("Share"),
                                          QStringLiteral("Annotate"), QStringLiteral("Control"),   QStringLiteral("Pause"),
                                          QStringLiteral("Resume"),   QStringLiteral("Stop"),      QStringLiteral("Board"),
                                          QStringLiteral("Whiteboard")};
    return withShare.contains(button.section(QLatin1Char(' '), 0, 0));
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

void WalkShareChooser(Walker& walker, quint64 chooser, const std::function<QString(const QString&)>& listedAs)
{
    Atspi& tree = walker.Tree();
    const quint64 main = walker.MainWindow();
    // The region overlay over the screen and the mini toolbar stay beside the chooser while it is
    // open: they are no tool windows to close.
    QList<quint64> beside = walker.Windows();
    beside.removeAll(chooser);
    beside << main;
    walker.SetCompanions(beside);
    walker.SetMainWindow(chooser);
    // The window maps before a screen reader finds its buttons, and Start Sharing comes on once the
    // monitor's region is added: what changes before then is no noise of a still window.
    Atspi::Node top;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     top = NodeOfWindow(walker, chooser);
                     return ButtonIn(walker, top, kStartSharing).enabled;
                 },
                 kShowMs),
             "the share chooser shows a screen reader no Start Sharing to press");
    walker.Begin(QStringLiteral("presenting"), false);
    // What the chooser's entries change outside its own picture: Start Sharing's state, which a
    // screen reader reads, and the region frame over the screen, a window of its own.
    walker.SetWatch([&walker, &tree, frame = FrameOf(walker, beside),
                     start = ButtonIn(walker, top, kStartSharing).node] {
        QStringList watched{tree.Enabled(start) ? QStringLiteral("Start Sharing enabled") : QStringLiteral("Start Sharing greyed")};
        if (frame)
            watched << FrameShows(walker, frame);
        return watched;
    });
    const auto path = [](const QString& name) { return kChooserPrefix + name; };
    const auto listed = [&](const QString& entry) { return listedAs(entry); };
    // Escape or a close request would reach the chooser and decline the share: the region menu is
    // closed as the user closes it, by a click on the chooser's free corner; its entries are
    // clicked where they show.
    const auto closeMenu = [&] {
        const QRect at = XWindows::Geometry(chooser);
        Xdotool({QStringLiteral("mousemove"), QString::number(at.right() - 6), QString::number(at.bottom() - 4)});
        Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    };
    // The region menu is a pop-up: read and picked as the walk reads an action-bar button's menu,
    // opened afresh by a click on Choose Region for each entry.
    const auto openMenu = [&] {
        const QRect at = tree.Extents(ButtonIn(walker, top, kChooseRegion).node);
        if (at.isNull())
            return false;
        Xdotool({QStringLiteral("mousemove"), QString::number(at.center().x()), QString::number(at.center().y())});
        return Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    };
    const auto pick = [&](const QString& name) { return walker.UsePopupEntry(openMenu, name); };
    // The quality choices first: the one ticked now comes last, when choosing it changes the tick
    // back.
    QList<Atspi::Node> qualities = tree.FindAll(top, QStringLiteral("radio button"), 8);
    std::stable_sort(qualities.begin(), qualities.end(),
                     [&](const Atspi::Node& a, const Atspi::Node& b) { return !tree.Checked(a) && tree.Checked(b); });
    for (const Atspi::Node& quality : qualities) {
        const QString at = path(tree.Name(quality).remove(QLatin1Char('&')));
        if (!tree.Enabled(quality)) {
            walker.Record({at, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            continue;
        }
        walker.TryClick({at, quality, true, 1, false}, listed(at), true);
    }
    // Then what takes the regions away, Remove All Regions and the menu's Custom Region, before the
    // monitor is chosen again from the menu, as the user does before starting. Stop Sharing
    // declines the share, which would end the presenting the walk goes on with.
    walker.Record({path(kStopSharing), {}, {}, QStringLiteral("not walked"), {}, {},
                   QStringLiteral("declines the share as Escape on the chooser does, which the host's walk uses "
                                  "to close it; Start Sharing is walked instead")});
    for (const Walker::Entry& button : walker.Buttons(top)) {
        if (button.path == kChooseRegion || button.path == kStartSharing || button.path == kStopSharing)
            continue;
        const Walker::Entry again = ButtonIn(walker, top, button.path);
        walker.TryClick({path(button.path), again.node, again.enabled, 1, false}, listed(path(button.path)), true);
    }
    const Walker::Entry choose = ButtonIn(walker, top, kChooseRegion);
    walker.TryClick({path(kChooseRegion), choose.node, choose.enabled, 1, false}, listed(path(kChooseRegion)), true);
    QStringList names;
    for (const Walker::Entry& item : walker.PopupEntries(QString(), 0))
        names << item.path;
    if (names.isEmpty())
        walker.FaultLast(QStringLiteral("the region menu shows a screen reader no entries"));
    closeMenu();
    // The monitor entries come first in the menu: they go last.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return !a.startsWith(QLatin1String("Monitor")) && b.startsWith(QLatin1String("Monitor"));
    });
    for (const QString& name : names) {
        const QString at = path(kChooseRegion) + QStringLiteral(" > ") + name;
        walker.Try(at, [&] { return pick(name); }, listed(at), true);
    }
    closeMenu();
    if (!QTest::qWaitFor([&] { return ButtonIn(walker, top, kStartSharing).enabled; }, kShowMs))
        walker.FaultLast(QStringLiteral("Start Sharing stayed greyed with the monitor chosen"));
    // Start Sharing hides the chooser and starts the share: the main window the walk needs back
    // is the mini toolbar then, which the caller takes on.
    walker.SetMainNeeded(false);
    const Walker::Entry start = ButtonIn(walker, top, kStartSharing);
    walker.TryClick({path(kStartSharing), start.node, start.enabled, 1, false}, listed(path(kStartSharing)), true);
    if (!QTest::qWaitFor([&] { return !walker.Windows().contains(chooser); }, kShowMs))
        walker.FaultLast(QStringLiteral("the share chooser stayed"));
    walker.SetMainNeeded(true);
    walker.SetWatch({});
    walker.SetMainWindow(main);
    walker.SetCompanions({});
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
