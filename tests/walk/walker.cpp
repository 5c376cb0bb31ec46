#include "tests/walk/walker.h"

#include "tests/journeys/windowclose.h"
#include "tests/walk/xwindows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <vector>

namespace {

constexpr int kPollMs = 100;
// How long an entry has to show something. A sanitized client under a full parallel run has taken
// a few seconds to open a dialog; an entry that shows nothing in this time is silent.
constexpr int kSilentMs = 2500;
// An entry listed as showing nothing waits at least this long, and then only until the client's
// main thread has used no processor time for kIdleMs: it is no longer working on the entry.
constexpr int kQuietMs = 800;
constexpr int kIdleMs = 400;
// Any other entry that has shown nothing in kSilentMs is waited for while the client is still at
// work or has not yet taken the press (under a heavy load a change the client makes at once is
// drawn seconds later), up to this.
constexpr int kLateMs = 15000;
// After the first sign: a window follows a change of the view, a dialog paints after it maps.
constexpr int kSettleMs = 300;
constexpr int kPaintMs = 8000;
// How long a window just shown may take to keep its place.
constexpr int kStillMs = 3000;
// A window asked to close on a machine that runs two cores for eight suites has taken more than
// three seconds to go.
constexpr int kCloseMs = 10000;
// A window that Escape closes is gone at once; one it does not close gets its close request once
// the client has taken the key and gone quiet (a box the key opens is up by then), or after
// kEscapeMs at the most.
constexpr int kEscapeMs = 1000;
constexpr int kEscapeQuietMs = 250;
// How long the client's main thread has to rest after the pointer moved onto a submenu's entry.
constexpr int kPointerQuietMs = 100;
constexpr int kMenuMs = 5000;
constexpr int kStartMs = 120000;
constexpr int kSubmenuMs = 1000;
// The noise of a still window: this many grabs this far apart.
constexpr int kNoiseGrabs = 6;
constexpr int kNoiseGapMs = 200;
// Fewer changed pixels than this are a text cursor's blink or a hover's edge, not a change.
constexpr int kMinChangedPixels = 12;
// The window manager's frame around a window: its title bar above, a border on the other sides.
constexpr int kFrameTop = 32;
constexpr int kFrameMargin = 8;
// The start window's width, which its form fixes.
constexpr int kStartWindowWidth = 463;
// Where the pointer waits between entries: off every window, so no hover is in a picture.
const QPoint kNeutral(1279, 1023);

QList<quint64> Without(const QList<quint64>& now, const QList<quint64>& before)
{
    QList<quint64> added;
    for (quint64 window : now) {
        if (!before.contains(window))
            added << window;
    }
    return added;
}

bool Alive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// The processor time the process's main thread has used, in clock ticks; -1 when unknown.
qint64 MainThreadTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The thread's name, in parentheses, may hold blanks: the fields are counted after it.
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime, the stat file's 14th and 15th fields; the state, its 3rd, comes first here.
    constexpr int kUtime = 14 - 3;
    if (fields.size() <= kUtime + 1)
        return -1;
    return fields.at(kUtime).toLongLong() + fields.at(kUtime + 1).toLongLong();
}

// The process's main thread runs or waits for a processor: it has work in hand.
bool MainThreadRuns(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "R";
}

QImage GrabWindow(quint64 window)
{
    return QGuiApplication::primaryScreen()->grabWindow(WId(window)).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QList<quint64> Walker::Windows() const
{
    return XWindows::VisibleOf(m_client.ClientPid());
}

bool Walker::ShowsRole(const QString& role)
{
    for (const Atspi::Node& top : m_atspi.Children(m_atspi.Root())) {
        if (m_atspi.Role(top) == role && (m_atspi.Showing(top) || m_atspi.Visible(top)))
            return true;
    }
    return false;
}

Walker::Walker(JourneyClient& client, const QString& role)
    : m_client(client), m_role(role)
{
}

bool Walker::Attach(QString* why)
{
    // The client joins its accessibility bus a moment after its first window shows.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const bool attached = m_atspi.Attach(m_client.ClientPid(), why);
        // Asking for the bus launched it, which wrote its address over the screen.
        XWindows::ForgetAccessibilityBus();
        if (attached)
            break;
        if (clock.elapsed() > 60000)
            return false;
        QTest::qWait(500);
    }
    if (!QTest::qWaitFor([this] { return (m_main = FindMainWindow()) != 0; }, kStartMs)) {
        *why = m_client.Name() + QStringLiteral(" shows no main window");
        return false;
    }
    return true;
}

quint64 Walker::FindMainWindow()
{
    // The window a screen reader knows as the one with the menu bar, matched to its X window by size.
    const Atspi::Node bar = m_atspi.Find(m_atspi.Root(), QStringLiteral("menu bar"), QString(), 2);
    const Atspi::Node frame = m_atspi.Parent(bar);
    if (bar.service.isEmpty() || !m_atspi.Showing(frame))
        return 0;
    const QSize size = m_atspi.Extents(frame).size();
    for (quint64 window : Windows()) {
        if (XWindows::Geometry(window).size() == size)
            return window;
    }
    return 0;
}

void Walker::Begin(const QString& state, bool waitForMenuBar)
{
    m_state = state;
    PutAwayBystanders();
    // The start window shows before the main window does.
    if (waitForMenuBar)
        (void)QTest::qWaitFor([this] { return (m_main = FindMainWindow()) != 0; }, kStartMs);
    NeutralPointer();
    const QImage first = GrabMain();
    m_noiseSize = first.size();
    m_noise = QBitArray(first.width() * first.height());
    // The status bar's clock and the meeting's time tick by themselves, some only once a minute.
    const QRect window = XWindows::Geometry(m_main);
    for (const Atspi::Node& bar : m_atspi.FindAll(m_atspi.Root(), QStringLiteral("status bar"), 6)) {
        const QRect place = m_atspi.Extents(bar).translated(-window.topLeft()) & first.rect();
        for (int y = place.top(); y <= place.bottom() && !place.isNull(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                m_noise.setBit(y * first.width() + x);
        }
    }
    for (int grab = 1; grab < kNoiseGrabs; ++grab) {
        QTest::qWait(kNoiseGapMs);
        const QImage next = GrabMain();
        if (next.size() != first.size())
            continue;
        for (int y = 0; y < first.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(next.constScanLine(y));
            for (int x = 0; x < first.width(); ++x) {
                if (a[x] != b[x])
                    m_noise.setBit(y * first.width() + x);
            }
        }
    }
}

QImage Walker::GrabMain() const
{
    return GrabWindow(m_main);
}

QRect Walker::Changed(const QImage& before, const QImage& after) const
{
    if (before.size() != after.size())
        return after.rect();
    const bool masked = before.size() == m_noiseSize;
    // A companion standing over the main window is not the main window: its frame lights up as it
    // takes the focus. One beneath it (the main window beside a file manager walked in its place)
    // hides nothing of it.
    // One over the whole screen (the region frame) is see-through and covers everything: it hides
    // no change.
    QList<QRect> over;
    const QPoint origin = XWindows::Geometry(m_main).topLeft();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QList<quint64> stack = m_companions.isEmpty() ? QList<quint64>() : Windows();
    for (quint64 companion : m_companions) {
        if (stack.indexOf(companion) < stack.indexOf(m_main))
            continue;
        const QRect place = XWindows::Geometry(companion);
        if (place.size() != screen)
            over << place.translated(-origin).adjusted(-kFrameMargin, -kFrameTop, kFrameMargin, kFrameMargin);
    }
    // Called at every poll of every entry, over every pixel of a changed line: the mask's bits and
    // the companions' spans of the line are read directly rather than through a call per pixel.
    const uchar* noise = masked ? reinterpret_cast<const uchar*>(m_noise.bits()) : nullptr;
    // Each companion's bounds as QRect::contains() takes them (a rectangle of negative size too).
    struct Bounds
    {
        int left, right, top, bottom;
    };
    std::vector<Bounds> hiding;
    for (const QRect& r : over) {
        const bool flipX = r.right() < r.left() - 1;
        const bool flipY = r.bottom() < r.top() - 1;
        hiding.push_back({flipX ? r.right() : r.left(), flipX ? r.left() : r.right(), flipY ? r.bottom() : r.top(),
                          flipY ? r.top() : r.bottom()});
    }
    std::vector<std::pair<int, int>> spans;
    int changed = 0;
    int left = before.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < before.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        // Most lines are the same: one comparison each instead of one per pixel.
        if (std::memcmp(a, b, size_t(before.width()) * sizeof(QRgb)) == 0)
            continue;
        spans.clear();
        for (const Bounds& r : hiding) {
            if (y >= r.top && y <= r.bottom)
                spans.emplace_back(r.left, r.right);
        }
        const std::pair<int, int>* span = spans.data();
        const size_t spanCount = spans.size();
        const int line = y * before.width();
        int lineChanged = 0;
        for (int x = 0; x < before.width(); ++x) {
            if (a[x] == b[x])
                continue;
            const int bit = line + x;
            if (noise && (noise[bit >> 3] & (1 << (bit & 7))))
                continue;
            bool hidden = false;
            for (size_t i = 0; i < spanCount && !hidden; ++i)
                hidden = x >= span[i].first && x <= span[i].second;
            if (hidden)
                continue;
            ++lineChanged;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (lineChanged) {
            changed += lineChanged;
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    const QRect area = changed ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
    return changed >= kMinChangedPixels ? area : QRect();
}

bool Walker::Differs(const QImage& before, const QImage& after) const
{
    return !Changed(before, after).isNull();
}

bool Walker::Flat(const QImage& image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

QString Walker::Title(quint64 window)
{
    QString title;
    Xdotool({QStringLiteral("getwindowname"), QString::number(window)}, &title);
    return title.trimmed();
}

bool Walker::Lasting(const std::function<bool()>& shows)
{
    if (!shows())
        return false;
    QTest::qWait(kSettleMs);
    return shows();
}

bool Walker::PutAwayBystanders(QStringList* seen) const
{
    const auto shown = [this] {
        QList<quint64> windows;
        for (const JourneyClient* client : m_bystanders)
            windows << XWindows::VisibleOf(client->ClientPid());
        return windows;
    };
    const QList<quint64> windows = shown();
    for (quint64 window : windows) {
        if (seen) {
            const QString title = Title(window);
            *seen << (title.isEmpty() ? QStringLiteral("(untitled)") : title);
        }
        Xdotool({QStringLiteral("windowminimize"), QString::number(window)});
    }
    // Looked at before they are gone, they would still stand over the main window.
    return !windows.isEmpty() && QTest::qWaitFor([&] { return shown().isEmpty(); }, kMenuMs);
}

void Walker::NeutralPointer()
{
    Xdotool({QStringLiteral("mousemove"), QString::number(kNeutral.x()), QString::number(kNeutral.y())});
}

void Walker::CollectMenu(const Atspi::Node& menu, const QString& prefix, QList<Entry>* entries, int depth)
{
    for (const Atspi::Node& item : m_atspi.Children(menu)) {
        // A hidden entry has no place in its menu, open or not.
        if (m_atspi.Role(item) == QLatin1String("separator") || m_atspi.Extents(item).isNull())
            continue;
        const QString name = m_atspi.Name(item);
        const QList<Atspi::Node> below = m_atspi.Children(item);
        const bool enabled = m_atspi.Enabled(item);
        if (!below.isEmpty() && depth > 0 && enabled) {
            // A submenu is opened to be read, as its menu was: some fill themselves as they open.
            const QList<quint64> before = Windows();
            m_atspi.DoAction(item);
            // An empty submenu opens no window.
            (void)QTest::qWaitFor([&] { return !Without(Windows(), before).isEmpty(); }, kSubmenuMs);
            const int found = entries->size();
            CollectMenu(below.first(), prefix + name + QStringLiteral(" > "), entries, depth - 1);
            XdotoolKeys({QStringLiteral("Escape")});
            (void)QTest::qWaitFor([&] { return Without(Windows(), before).isEmpty(); }, kMenuMs);
            if (entries->size() > found)
                continue;
            // Nothing to choose in it: the walk writes it down as a disabled entry.
            entries->append({prefix + name + QStringLiteral(" (empty)"), item, false, 1, false});
            continue;
        }
        entries->append({prefix + name, item, enabled, 1, false});
    }
}

QList<Walker::Entry> Walker::MenuEntries(const Atspi::Node& bar, const QString& prefix)
{
    QList<Entry> entries;
    for (const Atspi::Node& title : m_atspi.Children(bar)) {
        if (!m_atspi.Visible(title))
            continue;
        const QString name = m_atspi.Name(title);
        // Opened to be read, as a user sees it: some menus are filled as they open.
        const QList<quint64> before = Windows();
        m_atspi.DoAction(title);
        (void)QTest::qWaitFor([&] { return !Without(Windows(), before).isEmpty(); }, kMenuMs);
        const QList<Atspi::Node> menu = m_atspi.Children(title);
        const int found = entries.size();
        if (!menu.isEmpty())
            CollectMenu(menu.first(), prefix + name + QStringLiteral(" > "), &entries, 2);
        // A menu greyed on its bar does not open for its user: none of its entries is one to use.
        if (!m_atspi.Enabled(title)) {
            for (int i = found; i < entries.size(); ++i)
                entries[i].enabled = false;
        }
        XdotoolKeys({QStringLiteral("Escape")});
        (void)QTest::qWaitFor([&] { return Without(Windows(), before).isEmpty(); }, kMenuMs);
    }
    return entries;
}

QList<Walker::Entry> Walker::PopupEntries(const QString& prefix, int depth)
{
    // The menu's first entry takes the focus at the first Down, as a keyboard user moves in.
    QList<Entry> entries;
    m_atspi.ClearFocus();
    XdotoolKeys({QStringLiteral("Down")});
    if (!QTest::qWaitFor([this] { return !m_atspi.Focused().service.isEmpty(); }, kMenuMs))
        return entries;
    const Atspi::Node menu = m_atspi.Parent(m_atspi.Focused());
    if (m_atspi.Role(menu) == QLatin1String("popup menu"))
        CollectMenu(menu, prefix, &entries, depth);
    return entries;
}

QList<Walker::Entry> Walker::Buttons(const Atspi::Node& from, const QString& unnamed)
{
    static const QStringList kRoles = {QStringLiteral("push button"), QStringLiteral("check box"),
                                       QStringLiteral("toggle button"), QStringLiteral("button with drop down")};
    QList<Entry> buttons;
    int count = 0;
    const std::function<void(const Atspi::Node&, int)> collect = [&](const Atspi::Node& node, int depth) {
        for (const Atspi::Node& child : m_atspi.Children(node)) {
            if (kRoles.contains(m_atspi.Role(child))) {
                if (m_atspi.Extents(child).isNull())
                    continue;
                QString name = m_atspi.Name(child);
                if (name.isEmpty())
                    name = QStringLiteral("%1 %2").arg(unnamed).arg(++count);
                // The QML bars' buttons say in their description that they are disabled, and why
                // when they can.
                const bool enabled = m_atspi.Enabled(child)
                                     && !m_atspi.Description(child).startsWith(QLatin1String("Not available now"));
                buttons.append({name, child, enabled, 1, false});
                continue;
            }
            if (depth > 0)
                collect(child, depth - 1);
        }
    };
    collect(from, 16);
    return buttons;
}

Atspi::Node Walker::ViewHolding(const QString& name)
{
    // A view shown earlier can stay in the tree, hidden, beside the one the screen shows now: the
    // one showing comes first.
    Atspi::Node hidden;
    for (const Atspi::Node& top : m_atspi.Children(m_atspi.Root())) {
        if (m_atspi.Find(top, QStringLiteral("push button"), name, 4).service.isEmpty())
            continue;
        if (m_atspi.Showing(top))
            return top;
        if (hidden.service.isEmpty())
            hidden = top;
    }
    return hidden;
}

QList<Walker::Entry> Walker::ViewButtons(const QString& name)
{
    QList<Entry> buttons = Buttons(ViewHolding(name));
    for (Entry& button : buttons)
        button.press = true;
    return buttons;
}

quint64 Walker::NewWindow(const QList<quint64>& before) const
{
    const QList<quint64> added = Without(Windows(), before);
    return added.isEmpty() ? 0 : added.last();
}

void Walker::Excuse(WalkRow* row)
{
    // A listed entry is a known exception: what it does is written down, and fails nothing.
    if (!row->listed.isEmpty() && !row->fault.isEmpty())
        row->fault = QStringLiteral("(listed) ") + row->fault;
}

WalkRow Walker::Try(const QString& entry, const std::function<bool()>& use, const QString& listed, bool keepOpen)
{
    WalkRow row{entry, m_role, m_state, QString(), QString(), QString(), listed};
    QElapsedTimer took;
    took.start();
    PutAwayBystanders();
    NeutralPointer();
    const QList<quint64> before = Windows();
    const QRect placeBefore = XWindows::Geometry(m_main);
    const QImage shownBefore = GrabMain();
    const QStringList watchedBefore = m_watch ? m_watch() : QStringList();
    const auto watchedChanged = [&] { return m_watch && m_watch() != watchedBefore; };
    const qint64 pid = m_client.ClientPid();
    if (!use()) {
        row.outcome = QStringLiteral("nothing");
        row.fault = QStringLiteral("could not be used");
        Excuse(&row);
        m_rows << row;
        return row;
    }
    NeutralPointer();
    QList<quint64> opened;
    bool changed = false;
    // What came up on a bystander's screen meanwhile: some entries show only there (control given
    // to the guest tells the guest).
    QStringList elsewhere;
    QElapsedTimer clock;
    clock.start();
    // An entry listed as showing nothing may be found so sooner, once the client has stopped
    // working; any other keeps the whole wait, and longer while the client works, so an effect that
    // comes late is not missed.
    QElapsedTimer idle;
    idle.start();
    const auto windowsChanged = [&] {
        const QList<quint64> now = Windows();
        return !Without(now, before).isEmpty() || !now.contains(m_main);
    };
    const auto mainChanged = [&] {
        return XWindows::Geometry(m_main) != placeBefore || Differs(shownBefore, GrabMain()) || watchedChanged();
    };
    qint64 ticks = MainThreadTicks(pid);
    while (Alive(pid)) {
        const qint64 nowTicks = MainThreadTicks(pid);
        if (nowTicks != ticks || nowTicks < 0 || (listed.isEmpty() && (MainThreadRuns(pid) || m_atspi.ActionPending())))
            idle.restart();
        ticks = nowTicks;
        const qint64 waited = clock.elapsed();
        if (!listed.isEmpty() && waited >= kQuietMs && idle.elapsed() >= kIdleMs)
            break;
        if (waited >= kSilentMs && (!listed.isEmpty() || idle.elapsed() >= kIdleMs || waited >= kLateMs))
            break;
        // What shows for a moment only is not the outcome: a window shown and gone (a bar shown
        // anew, a tool tip), the part of the window a closing menu uncovered, seen before it was
        // drawn again. On a busy machine the entry's own change may come after it.
        if (Lasting(windowsChanged))
            break;
        // A bystander's window that came up meanwhile (the guest's view of a share an entry before
        // started, a moment late) stands over the main window: its picture is not this entry's.
        if (PutAwayBystanders(&elsewhere))
            continue;
        if (Lasting(mainChanged)) {
            changed = true;
            break;
        }
        QTest::qWait(kPollMs);
    }
    const bool ended = !Alive(pid);
    if (!ended) {
        QTest::qWait(kSettleMs);
        opened = Without(Windows(), before);
    }
    const bool mainShown = !ended && Windows().contains(m_main);
    // A change seen while a bystander's window came up may have been that window alone: with it
    // put away, the main window is looked at again.
    const bool bystanderCame = PutAwayBystanders(&elsewhere);
    if (mainShown && opened.isEmpty())
        changed = (changed && !bystanderCame) || mainChanged();

    QStringList titles;
    QStringList blank;
    bool message = false;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QList<quint64> stack = Windows();
    for (quint64 window : opened) {
        const QString title = Title(window);
        titles << (title.isEmpty() ? QStringLiteral("(untitled)") : title);
        // A window over the whole screen is an overlay (the annotation canvas, the region frame),
        // see-through by design: over the bare root it shows as one colour. A window under one
        // shows the overlay: whether it painted is not to be seen.
        const auto isOverlay = [&](quint64 w) { return XWindows::Geometry(w).size() == screen; };
        const bool overlay = isOverlay(window)
                             || std::any_of(stack.cbegin() + std::max(0, int(stack.indexOf(window)) + 1), stack.cend(),
                                            isOverlay);
        if (!overlay && !QTest::qWaitFor([window] { return !Flat(GrabWindow(window)); }, kPaintMs))
            blank << titles.last();
    }
    // A box is an alert to a screen reader; the client gives its boxes and its windows one title.
    message = !opened.isEmpty() && ShowsRole(QStringLiteral("alert"));
    // The whole screen is grabbed only when it is to be written.
    if (!qEnvironmentVariableIsEmpty("KX_SCREENSHOT_DIR"))
        Save(ScreenShot(), QStringLiteral("%1-%2-%3-%4")
                               .arg(m_role, QString(m_state).replace(QStringLiteral(", "), QStringLiteral("-")))
                               .arg(++m_shot, 3, 10, QLatin1Char('0'))
                               .arg(entry.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")),
                                                            QStringLiteral("-"))));
    if (ended) {
        row.outcome = QStringLiteral("ended");
    } else if (!opened.isEmpty()) {
        row.outcome = message ? QStringLiteral("message") : QStringLiteral("window");
        row.title = titles.join(QStringLiteral(" | "));
    } else if (changed) {
        row.outcome = QStringLiteral("changed");
        // Where, in the window: a reader tells a new panel from a tick's redraw.
        const QRect area = Changed(shownBefore, GrabMain());
        QStringList watched;
        for (const QString& line : m_watch ? m_watch() : QStringList()) {
            if (!watchedBefore.contains(line))
                watched << line.section(QLatin1Char('\t'), 0, 0);
        }
        if (!area.isNull())
            row.title = QStringLiteral("%1x%2 at %3,%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
        else if (XWindows::Geometry(m_main) != placeBefore)
            row.title = QStringLiteral("window moved or resized");
        if (!watched.isEmpty())
            row.title += (row.title.isEmpty() ? QString() : QStringLiteral("; ")) + watched.join(QStringLiteral(", "));
    } else if (!mainShown) {
        row.outcome = QStringLiteral("hid the window");
    } else if (!elsewhere.isEmpty()) {
        row.outcome = QStringLiteral("changed");
        row.title = QStringLiteral("on the other participant's screen: ") + elsewhere.join(QStringLiteral(" | "));
    } else {
        row.outcome = QStringLiteral("nothing");
        if (listed.isEmpty())
            row.fault = QStringLiteral("did nothing that shows");
    }
    if (!blank.isEmpty())
        row.fault = QStringLiteral("window stayed blank: ") + blank.join(QStringLiteral(", "));
    else if (!opened.isEmpty() && m_windowCheck && row.fault.isEmpty())
        row.fault = m_windowCheck(*this, entry, titles);
    qInfo("%s: %s after %lld ms", qPrintable(entry), qPrintable(row.outcome), took.elapsed());
    if (!keepOpen && !ended) {
        const QStringList stayed = CloseExtraWindows();
        if (!stayed.isEmpty() && row.fault.isEmpty())
            row.fault = QStringLiteral("could not be closed: ") + stayed.join(QStringLiteral(", "));
        if (m_mainNeeded && !WaitMainWindow(kPaintMs) && row.fault.isEmpty())
            row.fault = QStringLiteral("the main window stayed away");
    }
    Excuse(&row);
    row.ms = took.elapsed();
    m_rows << row;
    return row;
}

Atspi::Node Walker::TopLevelTitled(const QString& title)
{
    for (const Atspi::Node& top : m_atspi.Children(m_atspi.Root())) {
        if (m_atspi.Name(top) == title && (m_atspi.Showing(top) || m_atspi.Visible(top)))
            return top;
    }
    return {};
}

WalkRow Walker::TryEntry(const Entry& entry, const QString& listed)
{
    return Try(entry.path, [&] { return m_atspi.DoAction(entry.node); }, listed);
}

bool Walker::Use(const Entry& entry) const
{
    return entry.press ? m_atspi.DoAction(entry.node) : Click(entry.node, entry.mouse);
}

void Walker::WaitClientQuiet(int quietMs, int atMostMs, const std::function<bool()>& done) const
{
    const qint64 pid = m_client.ClientPid();
    qint64 ticks = MainThreadTicks(pid);
    QElapsedTimer quiet;
    quiet.start();
    (void)QTest::qWaitFor([&] {
        if (done && done())
            return true;
        const qint64 now = MainThreadTicks(pid);
        if (now != ticks || now < 0 || MainThreadRuns(pid))
            quiet.restart();
        ticks = now;
        return quiet.elapsed() >= quietMs;
    }, atMostMs);
}

void Walker::WaitStill(quint64 window) const
{
    QRect place = XWindows::Geometry(window);
    QElapsedTimer still;
    still.start();
    (void)QTest::qWaitFor([&] {
        const QRect now = XWindows::Geometry(window);
        if (now != place) {
            place = now;
            still.restart();
        }
        return still.elapsed() >= kSettleMs;
    }, kStillMs);
    WaitClientQuiet(kIdleMs, kEscapeMs);
}

bool Walker::Click(const Atspi::Node& node, int mouse) const
{
    const QRect place = m_atspi.Extents(node);
    if (place.isNull())
        return false;
    return Xdotool({QStringLiteral("mousemove"), QString::number(place.center().x()), QString::number(place.center().y())})
           && Xdotool({QStringLiteral("click"), QString::number(mouse)});
}

WalkRow Walker::TryClick(const Entry& entry, const QString& listed, bool keepOpen)
{
    return Try(entry.path, [&] { return Use(entry); }, listed, keepOpen);
}

bool Walker::PressButton(const QString& name)
{
    // A box closed before keeps its buttons in the tree: only one that shows is pressed.
    for (const Atspi::Node& button : m_atspi.FindAll(m_atspi.Root(), QStringLiteral("push button"), 6)) {
        if (m_atspi.Name(button) == name && m_atspi.Showing(button))
            return m_atspi.DoAction(button);
    }
    return false;
}

bool Walker::UsePopupEntry(const Entry& button, const QString& path)
{
    return UsePopupEntry([&] { return Use(button); }, path);
}

bool Walker::UsePopupEntry(const std::function<bool()>& open, const QString& path)
{
    const QList<quint64> before = Windows();
    quint64 menu = 0;
    if (!open() || !QTest::qWaitFor([&] { return (menu = NewWindow(before)) != 0; }, kMenuMs))
        return false;
    // Down the entry's path, each submenu opened by its entry as a screen reader opens it.
    QList<Entry> level = PopupEntries(QString(), 0);
    const QStringList names = path.split(QStringLiteral(" > "));
    const auto find = [&](int step) {
        return std::find_if(level.cbegin(), level.cend(), [&](const Entry& e) { return e.path == names.at(step); });
    };
    for (int step = 0; step < names.size(); ++step) {
        auto it = find(step);
        if (it == level.cend())
            break;
        if (step + 1 < names.size()) {
            // A click on a submenu's entry opens it, as the user opens it. A loaded client lays the
            // submenu's entries out a while after the submenu maps: read it until the next one shows.
            Click(it->node);
            const QList<Atspi::Node> below = m_atspi.Children(it->node);
            level.clear();
            if (below.isEmpty())
                break;
            (void)QTest::qWaitFor([&] {
                level.clear();
                CollectMenu(below.first(), QString(), &level, 0);
                return find(step + 1) != level.cend();
            }, kMenuMs * 2);
            continue;
        }
        // Clicked where it shows, as the user picks it: the menu closes before the entry acts.
        // What the entry opens is the entry's; the menu itself was the button's. An entry of a
        // submenu is pointed at first, as the user points, and clicked once the client has taken
        // the move: a loaded client given the click at once closed the menus now and then without
        // the entry acting (the board was not handed on in one walk in three).
        if (step > 0) {
            const QRect place = m_atspi.Extents(it->node);
            Xdotool({QStringLiteral("mousemove"), QString::number(place.center().x()), QString::number(place.center().y())});
            WaitClientQuiet(kPointerQuietMs, kEscapeMs);
        }
        return Click(it->node) && QTest::qWaitFor([&] { return !Windows().contains(menu); }, kMenuMs);
    }
    XdotoolKeys({QStringLiteral("Escape"), QStringLiteral("Escape")});
    return false;
}

QStringList Walker::CloseExtraWindows(const QList<quint64>& keep)
{
    const auto extra = [this, &keep] {
        QList<quint64> windows = Windows();
        windows.removeAll(m_main);
        for (quint64 companion : m_companions)
            windows.removeAll(companion);
        for (quint64 window : keep)
            windows.removeAll(window);
        return windows;
    };
    // Escape answers a box with its escape button and closes a menu or a dialog as Cancel does;
    // it goes to the topmost window with a title (an overlay's parts have none). A second round
    // for the box a first Escape may have opened.
    QList<quint64> left;
    for (int round = 0; round < 2 && !extra().isEmpty(); ++round) {
        const QList<quint64> windows = extra();
        // An Escape that closed nothing and opened nothing would do so again.
        if (windows == left)
            break;
        left = windows;
        quint64 target = windows.last();
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if (!Title(*it).isEmpty()) {
                target = *it;
                break;
            }
        }
        Xdotool({QStringLiteral("windowactivate"), QString::number(target)});
        XdotoolKeys({QStringLiteral("Escape")});
        WaitClientQuiet(kEscapeQuietMs, kEscapeMs, [&] { return extra().isEmpty(); });
    }
    // What Escape leaves, its window's close button closes.
    for (quint64 window : extra())
        AskWindowToClose(window);
    (void)QTest::qWaitFor([&] { return extra().isEmpty(); }, kCloseMs);
    QStringList stayed;
    for (quint64 window : extra())
        stayed << Title(window);
    return stayed;
}

quint64 Walker::StartWindow() const
{
    for (quint64 window : Windows()) {
        if (XWindows::Geometry(window).width() == kStartWindowWidth)
            return window;
    }
    return 0;
}

void Walker::FaultLast(const QString& fault)
{
    if (!m_rows.isEmpty() && m_rows.last().fault.isEmpty())
        m_rows.last().fault = fault;
}

bool Walker::WaitMainWindow(int timeoutMs) const
{
    return QTest::qWaitFor([this] { return Windows().contains(m_main); }, timeoutMs);
}

QImage Walker::ScreenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

void Walker::Save(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QStringLiteral("%1/walk-%2.png").arg(folder, name));
}
