#include "tests/walk/walkfixture.h"

#include "tests/journeys/windowclose.h"
#include "tests/qml/openboxdisplay.h"
#include "tests/walk/xwindows.h"

#include <QApplication>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

struct Listed
{
    const char* entry;
    const char* reason;
};

// Entries that show nothing by design, with the design's word for it.
const Listed kWithoutEffect[] = {
    {"Help > System Information", "a slot without effect"},
    {"File > Select Language > English", "the language already shown: nothing to change"},
    {"Action bar > Whiteboard > Presenter: None", "an entry connected to nothing"},
    {"Action bar > Presenter > Presenter: None", "an entry connected to nothing"},
    {"Mini toolbar > Board > Presenter: None", "an entry connected to nothing"},
    {"Mini toolbar > Presenter > Presenter: None", "an entry connected to nothing"},
    // The board as it starts: one empty slide without a background, at its actual size, with the
    // selection tool chosen; these have nothing to act on there.
    {"Whiteboard Edit > Select All", "an empty slide: nothing to select"},
    {"Whiteboard Edit > Background > Not Scaled", "no background picture to place"},
    {"Whiteboard Edit > Background > Scaled", "no background picture to place"},
    {"Whiteboard Edit > Background > Stretched", "no background picture to place"},
    {"Whiteboard Edit > Background > Centered", "no background picture to place"},
    {"Whiteboard Edit > Background > Tiled", "no background picture to place"},
    {"Whiteboard View > Zoom to Actual Size", "the slide is at its actual size"},
    {"Whiteboard tools > Paint > Select", "the selection tool, chosen already"},
    // Offered only while watching the presenter's slide, which in the walk holds no picture.
    {"Whiteboard View > Reload Slide", "the shared slide holds no picture to fetch again"},
    // Switches whose new state shows in the menu that holds them, which the walk has closed.
    {"Tools > Disable VoIP", "switches voice off: the entry then reads Enable VoIP"},
    {"Tools > Audio Tuning Wizard", "greyed while voice is off, after Disable VoIP"},
    {"Whiteboard Settings > Open from Cloud", "a setting: its tick shows in the menu"},
    // Two participants often stand in the order asked for already: the host came first, and a guest
    // knows nobody's role (nothing but the data server could vouch for one), and participants of one
    // role rank keep their order.
    {"Participant menu on Gina > Sort by Name", "the first sort by name turns the list round: Host before Gina already"},
    {"Participant menu on Gina > Sort by Role", "the host, who came first, heads the list already"},
    {"Participant menu on Gina > Sort by Arrival", "the host, who came first, heads the list already"},
    {"Participant menu on Host > Sort by Name", "the first sort by name turns the list round: Host before Gina already"},
    {"Participant menu on Host > Sort by Role", "the same role rank for all keeps the order"},
    {"Participant menu on Host > Sort by Arrival", "the order may be the arrival's already"},
    // The board is what the view shows already.
    {"Action bar > Whiteboard > Show Board", "the board is shown already"},
    {"Mini toolbar > Board > Show Board", "the board is shown already"},
};

// Faults the walk found that are not mended yet, with what was seen. An entry leaves this table
// when it is mended.
const std::initializer_list<Listed> kKnownFaults = {};

// The windows entries open whose titles share no word with the entry's name, and what each must
// show: "text" a text the window fills (not empty), "rows" a list or table with rows,
// "label:<pattern>" a label that matches. An entry is matched by its path ("<role>: <path>" for
// one role only), or by a path it begins with (" > " ends a menu, " (" a count). Entries not
// listed open a window whose title holds a word of the entry's name; the product's own boxes and
// the bars' menus carry its name, "PZ5", and a box must say something.
struct OpensWindow
{
    const char* entry;
    const char* title;
    const char* content;
};
const OpensWindow kOpensWindow[] = {
    {"File > Select Language > ", "Select Language", "label:translation"},
    {"File > Play Recording...", "Playback Recording", ""},
    // The start window at its Login page: titled with the product's name, or after a restart with
    // its version, as the main window is.
    {"File > Login...", "PZ5|PZ 5", ""},
    {"Help > Files", "File Manager", ""},
    {"Tools > Show Logs", "Log Window", "text"},
    // Out of a meeting it asks for the meeting to support in; in one, it asks for the PIN.
    {"Tools > Set Automatic Remote Support", "PZ5|Remote Support", ""},
    // The account it describes: a guest has none.
    {"host: Help > Support", "Support", "label:Host|Guest"},
    {"Help > Support", "Support", ""},
    {"Help > Splash Screen", "PZ5", ""},
    {"Action bar > Actions ▾ > Add Room", "Add New Room", ""},
    {"Action bar > Rooms ▾ > Local meeting", "Connected", "label:Connected"},
    // The mini toolbar, and back from it or from the status area the main window, both titled
    // with the client's version.
    {"Action bar > Mini", "PZ 5", ""},
    {"Mini toolbar > Back", "PZ 5", ""},
    // Handing the board on ends mini mode: the share's bar maps again beside the main window, which
    // on a busy machine comes back after the walk's look (the walk waits for it after the entry).
    {"Mini toolbar > Board > Change Presenter > ", "PZ 5|Form", ""},
    {"Tray > Show", "PZ 5", ""},
    // The share starts: its frameless bar, whose form keeps its designer's title.
    {"Action bar > Presenter > Screenshare Whiteboard", "Form", ""},
    {"Mini toolbar > Presenter > Screenshare Whiteboard", "Form", ""},
    // Pausing maps the sharing notice beside the bar again (titled like the share's bar); on a
    // busy machine it maps within the walk's look at the screen.
    {"Mini toolbar > Pause", "Form", ""},
    {"Mini toolbar > People", "Participants", "rows"},
    {"Mini toolbar > Hands", "Raised Hands", ""},
    {"Whiteboard Edit > Clear Slide", "Remove All", ""},
    {"Whiteboard tools > Edit > Clear Slide", "Remove All", ""},
    // It warns before it compresses; with nothing on the clipboard it says so.
    {"Whiteboard File > Compress And Save Workbook...", "Information may be lost", ""},
    {"Whiteboard Edit > Background > From Clipboard", "Cannot Paste", ""},
    {"Annotation toolbar > Save Annotation menu > Save As", "Save Annotation To File", ""},
    {"Annotation toolbar > Save Annotation menu > Set Working Directory", "Choose Working Directory", ""},
    {"Annotation toolbar > Save Annotation menu > Set Filename Prefix", "Enter File Prefix", ""},
    {"Annotation toolbar > Set Pen Color", "Select Color", ""},
};
const QString kProductBox = QStringLiteral("PZ5");

// How long a window has to show after the entry or the key that asks for it.
constexpr int kShowMs = 15000;
// A board share is taken up again 2 s after the mini toolbar came (the window manager's
// kReshareAfterMiniMs), which hands the screen's presenter role to the host once more.
constexpr int kBoardReshareMs = 2000 + 500;
// And 1 s after Back (kReshareAfterNormalMs).
constexpr int kBoardReshareAfterBackMs = 1000 + 500;

const QString kMini = QStringLiteral("Action bar > Mini");
const QString kBack = QStringLiteral("Mini toolbar > Back");
const QString kParticipantMenu = QStringLiteral("Participant menu on ");
const QString kSelectLanguage = QStringLiteral("File > Select Language > ");
const QString kEnglish = QStringLiteral("English");
const QString kNewTranslation = QStringLiteral("New Translation");

} // namespace

QString WalkFixture::ListedAs(const QString& entry, const QString& role)
{
    // "<role>: <entry>" lists an entry for one role only.
    if (!role.isEmpty()) {
        const QString qualified = ListedAs(role + QStringLiteral(": ") + entry);
        if (!qualified.isEmpty())
            return qualified;
    }
    for (const Listed& row : kWithoutEffect) {
        if (entry == QString::fromUtf8(row.entry))
            return QStringLiteral("without effect: ") + QString::fromUtf8(row.reason);
    }
    for (const Listed& row : kKnownFaults) {
        if (entry == QString::fromUtf8(row.entry))
            return QStringLiteral("known fault: ") + QString::fromUtf8(row.reason);
    }
    return {};
}

QString WalkFixture::CheckWindow(Walker& walker, const QString& entry, const QStringList& titles)
{
    const auto matches = [&entry](const QString& listed) {
        return entry == listed || (listed.endsWith(QLatin1String(" > ")) && entry.startsWith(listed))
               || (entry.startsWith(listed) && entry.mid(listed.size()).startsWith(QLatin1String(" (")));
    };
    const OpensWindow* expected = nullptr;
    // A row for the walker's role first, then one for every role.
    for (const QString& prefix : {walker.Role() + QStringLiteral(": "), QString()}) {
        for (const OpensWindow& row : kOpensWindow) {
            const QString listed = QString::fromUtf8(row.entry);
            if (!expected && listed.startsWith(prefix) && (prefix.isEmpty() ? !listed.contains(QStringLiteral(": "))
                                                                            : true)
                && matches(listed.mid(prefix.size())))
                expected = &row;
        }
    }
    QStringList names;
    if (expected) {
        // A listed title may name the alternatives it takes ("PZ5|Remote Support").
        names = QString::fromUtf8(expected->title).split(QLatin1Char('|'));
    } else {
        // The words of the entry's name below its menu or bar ("Whiteboard File > Open Workbook..."
        // gives "open" and "workbook"): the window's title holds one of them.
        const QStringList steps = entry.split(QStringLiteral(" > "));
        for (const QString& step : steps.mid(1)) {
            for (const QString& word : step.split(QRegularExpression(QStringLiteral("[^\\w']+")), Qt::SkipEmptyParts)) {
                if (word.size() >= 4)
                    names << word;
            }
        }
    }
    const QString title = names.join(QLatin1Char('|'));
    const auto matching = std::find_if(titles.cbegin(), titles.cend(), [&](const QString& shown) {
        return std::any_of(names.cbegin(), names.cend(),
                           [&](const QString& name) { return shown.contains(name, Qt::CaseInsensitive); });
    });
    if (matching == titles.cend() && !(!expected && titles.contains(kProductBox)))
        return QStringLiteral("opened %1, where its name says %2").arg(titles.join(QStringLiteral(" | ")), title);
    const QString shown = matching != titles.cend() ? *matching : kProductBox;
    QString content = expected ? QString::fromUtf8(expected->content) : QString();
    Atspi& tree = walker.Tree();
    const Atspi::Node top = walker.TopLevelTitled(shown);
    // A box says something: a box of the product's without a listed content, a label that is not empty.
    if (content.isEmpty() && shown == kProductBox && tree.Role(top) == QLatin1String("alert"))
        content = QStringLiteral("label:.");
    if (content.isEmpty())
        return {};
    if (top.service.isEmpty())
        return QStringLiteral("%1 is not seen by a screen reader").arg(shown);
    if (content == QLatin1String("text")) {
        for (const Atspi::Node& text : tree.FindAll(top, QStringLiteral("text"))) {
            if (!tree.Text(text).trimmed().isEmpty())
                return {};
        }
        return QStringLiteral("%1 shows no text").arg(shown);
    }
    if (content == QLatin1String("rows")) {
        for (const QString& role : {QStringLiteral("table"), QStringLiteral("list"), QStringLiteral("tree table")}) {
            for (const Atspi::Node& list : tree.FindAll(top, role)) {
                if (!tree.Children(list).isEmpty())
                    return {};
            }
        }
        return QStringLiteral("%1 lists nothing").arg(shown);
    }
    const QRegularExpression pattern(content.mid(int(qstrlen("label:"))), QRegularExpression::CaseInsensitiveOption);
    QStringList labels;
    for (const Atspi::Node& label : tree.FindAll(top, QStringLiteral("label"))) {
        const QString text = tree.Name(label);
        if (text.contains(pattern))
            return {};
        labels << text;
    }
    return QStringLiteral("%1 says %2, nothing like %3")
        .arg(shown, labels.join(QStringLiteral(" / ")), pattern.pattern());
}

void WalkFixture::WalkWindowsAgain(Walker& walker, const QList<WalkRow>& earlier, const QStringList& skip)
{
    QStringList opened;
    for (const WalkRow& row : earlier) {
        if (row.outcome == QLatin1String("window") || row.outcome == QLatin1String("message"))
            opened << row.entry;
    }
    for (const Walker::Entry& entry : walker.MenuEntries(MainMenuBar(walker))) {
        if (!opened.contains(entry.path) || skip.contains(entry.path))
            continue;
        if (!entry.enabled) {
            walker.Record({entry.path, {}, {}, QStringLiteral("disabled"), {}, QStringLiteral("it opened a window before"), {}});
            continue;
        }
        const WalkRow row = walker.TryEntry(entry, ListedAs(entry.path, walker.Role()));
        if (row.outcome != QLatin1String("window") && row.outcome != QLatin1String("message"))
            walker.FaultLast(QStringLiteral("it opened a window before, and now: ") + row.outcome);
    }
}

Atspi::Node WalkFixture::MainMenuBar(Walker& walker)
{
    return walker.Tree().Find(walker.Tree().Root(), QStringLiteral("menu bar"), QString(), 2);
}

void WalkFixture::WalkMenus(Walker& walker, const Atspi::Node& bar, const QString& prefix, const QStringList& skip)
{
    const QString languages = prefix + kSelectLanguage;
    const QList<Walker::Entry> entries = walker.MenuEntries(bar, prefix);
    const auto english = std::find_if(entries.cbegin(), entries.cend(),
                                      [&](const Walker::Entry& e) { return e.path == languages + kEnglish; });
    for (const Walker::Entry& entry : entries) {
        if (skip.contains(entry.path))
            continue;
        if (!entry.enabled) {
            walker.Record({entry.path, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            continue;
        }
        walker.TryEntry(entry, ListedAs(entry.path, walker.Role()));
        // A language the client carries changes every text; English again lets the rest of the
        // walk find the entries by the names it knows.
        if (english != entries.cend() && entry.path.startsWith(languages) && entry.path != english->path
            && entry.path != languages + kNewTranslation)
            ChooseEnglishAgain(walker, *english, entry.path);
    }
}

void WalkFixture::ChooseEnglishAgain(Walker& walker, const Walker::Entry& english, const QString& after)
{
    Atspi& tree = walker.Tree();
    const auto fileShown = [&] {
        for (const Atspi::Node& title : tree.Children(MainMenuBar(walker)))
            if (tree.Name(title) == QLatin1String("File"))
                return true;
        return false;
    };
    if (!QTest::qWaitFor([&] { return !fileShown(); }, kShowMs))
        walker.FaultLast(QStringLiteral("the menu bar still reads File after ") + after);
    tree.DoAction(english.node);
    if (!QTest::qWaitFor(fileShown, kShowMs))
        walker.FaultLast(QStringLiteral("English did not come back after ") + after);
}

void WalkFixture::WalkButtons(Walker& walker, const QList<Walker::Entry>& buttons, const QString& prefix,
                              const QStringList& skip)
{
    for (Walker::Entry button : buttons) {
        const QString name = button.path;
        button.path = prefix + name;
        if (skip.contains(button.path))
            continue;
        if (!button.enabled) {
            walker.Record({button.path, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            continue;
        }
        // A bar laid out anew by the entries before (a label that grew, a button that came) may
        // hold the button under a new object: it is found again by its name in its window.
        const Atspi::Node again = ShowingButton(walker, button.node, name);
        if (!again.service.isEmpty())
            button.node = again;
        WalkOpener(walker, button, skip);
    }
}

Atspi::Node WalkFixture::ShowingButton(Walker& walker, const Atspi::Node& node, const QString& name)
{
    Atspi& tree = walker.Tree();
    // A QML item is never "showing" to a screen reader: one with a place on the screen is shown.
    const auto shown = [&tree](const Atspi::Node& button) {
        return tree.Showing(button) || !tree.Extents(button).isNull();
    };
    if (tree.Name(node) == name && shown(node))
        return node;
    const Atspi::Node root = tree.Root();
    Atspi::Node top = node;
    for (Atspi::Node up = tree.Parent(top); !up.service.isEmpty() && !(up == root); up = tree.Parent(top))
        top = up;
    const QString role = tree.Role(node);
    for (const Atspi::Node& button : tree.FindAll(top, role, 16)) {
        if (tree.Name(button) == name && shown(button))
            return button;
    }
    return {};
}

void WalkFixture::WalkOpener(Walker& walker, const Walker::Entry& opener, const QStringList& skip)
{
    const WalkRow row = walker.TryClick(opener, ListedAs(opener.path, walker.Role()), true);
    const QList<Walker::Entry> menu = row.outcome == QLatin1String("window") ? walker.PopupEntries(QString())
                                                                             : QList<Walker::Entry>();
    walker.CloseExtraWindows();
    walker.WaitMainWindow(JourneyFixture::kQuitMs);
    for (const Walker::Entry& entry : menu) {
        const QString path = opener.path + QStringLiteral(" > ") + entry.path;
        if (skip.contains(path))
            continue;
        if (!entry.enabled) {
            walker.Record({path, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            continue;
        }
        // The menu is made anew at each click: its entry is found again by its name. Sorting the
        // participant list, or a participant's new role, makes its rows anew: a participant's row
        // is found again by the name, once the list shows it again.
        Walker::Entry at = opener;
        if (opener.path.startsWith(kParticipantMenu)) {
            (void)QTest::qWaitFor([&] {
                at = ParticipantRow(walker, opener.path.mid(kParticipantMenu.size()));
                return !at.node.service.isEmpty();
            }, kShowMs);
        }
        walker.Try(path, [&] { return walker.UsePopupEntry(at.node.service.isEmpty() ? opener : at, entry.path); },
                   ListedAs(path, walker.Role()));
    }
}

Walker::Entry WalkFixture::ParticipantRow(Walker& walker, const QString& name)
{
    Atspi& tree = walker.Tree();
    for (const Atspi::Node& table : tree.FindAll(tree.Root(), QStringLiteral("table"), 6)) {
        for (const Atspi::Node& cell : tree.Children(table)) {
            if (tree.Role(cell) == QLatin1String("cell") && tree.Name(cell) == name && !tree.Extents(cell).isNull())
                return {kParticipantMenu + name, cell, true, 3, false};
        }
    }
    return {};
}

void WalkFixture::WalkBars(Walker& walker, const QStringList& skip, const std::function<bool(const QString&)>& only)
{
    const auto kept = [&only](QList<Walker::Entry> buttons) {
        if (only)
            buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                         [&only](const Walker::Entry& button) { return !only(button.path); }),
                          buttons.end());
        return buttons;
    };
    const QList<Walker::Entry> bar = walker.ViewButtons(QStringLiteral("Whiteboard"));
    // A bar a screen reader cannot see is a fault of its own, and would leave nothing to walk.
    QVERIFY2(!bar.isEmpty(), "the action bar shows no buttons to a screen reader");
    WalkButtons(walker, kept(bar), QStringLiteral("Action bar > "), skip + QStringList{kMini});
    // The mini toolbar stands in for the main window until its Back button.
    for (Walker::Entry mini : bar) {
        mini.path = QStringLiteral("Action bar > ") + mini.path;
        if (mini.path != kMini)
            continue;
        if (!mini.enabled) {
            walker.Record({mini.path, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            return;
        }
        const quint64 main = walker.MainWindow();
        const QList<quint64> before = walker.Windows();
        walker.TryClick(mini, ListedAs(mini.path, walker.Role()), true);
        const quint64 toolbar = walker.NewWindow(before);
        if (!toolbar) {
            // The row tells it: the toolbar did not show.
            walker.CloseExtraWindows();
            return;
        }
        walker.SetMainWindow(toolbar);
        // Its first button is clicked as soon as it is read: the toolbar has to stand in place.
        walker.WaitStill(toolbar);
        const QList<Walker::Entry> buttons = walker.ViewButtons(QStringLiteral("Back"));
        WalkButtons(walker, kept(buttons), QStringLiteral("Mini toolbar > "), skip + QStringList{kBack});
        for (Walker::Entry back : buttons) {
            back.path = QStringLiteral("Mini toolbar > ") + back.path;
            if (back.path == kBack) {
                walker.SetMainWindow(main);
                QElapsedTimer since;
                since.start();
                walker.TryClick(back, QString(), true);
                // Back maps the share's bar again, and the board share taken up again a second
                // later maps it once more: closed before that, it would come back.
                QTest::qWait(int(qMax<qint64>(0, kBoardReshareAfterBackMs - since.elapsed())));
                const QStringList stayed = walker.CloseExtraWindows();
                if (!stayed.isEmpty())
                    walker.FaultLast(QStringLiteral("could not be closed: ") + stayed.join(QStringLiteral(", ")));
            }
        }
        walker.SetMainWindow(main);
        QVERIFY2(walker.WaitMainWindow(kJoinMs), "the main window did not come back from the mini toolbar");
    }
}

void WalkFixture::WalkOutOfMini(Walker& walker, const QStringList& paths)
{
    const quint64 main = walker.MainWindow();
    for (const QString& path : paths) {
        Walker::Entry mini;
        for (const Walker::Entry& button : walker.ViewButtons(QStringLiteral("Whiteboard"))) {
            if (QStringLiteral("Action bar > ") + button.path == kMini)
                mini = button;
        }
        const QList<quint64> before = walker.Windows();
        quint64 toolbar = 0;
        QElapsedTimer since;
        since.start();
        if (mini.node.service.isEmpty() || !walker.Tree().DoAction(mini.node)
            || !QTest::qWaitFor([&] { return (toolbar = walker.NewWindow(before)) != 0; }, kShowMs)) {
            walker.Record({path, {}, {}, QStringLiteral("nothing"), {}, QStringLiteral("the mini toolbar did not show"), {}});
            continue;
        }
        walker.SetMainWindow(toolbar);
        // The hand-over comes once the share has been taken up again: on a loaded machine a
        // hand-over in the same moment went unanswered for minutes now and then.
        QTest::qWait(int(qMax<qint64>(0, kBoardReshareMs - since.elapsed())));
        walker.WaitStill(toolbar);
        // "Mini toolbar > Board > Change Presenter > Gina": the button, then its menu's path.
        const QString name = path.section(QStringLiteral(" > "), 1, 1);
        Walker::Entry opener;
        for (const Walker::Entry& button : walker.ViewButtons(QStringLiteral("Back"))) {
            if (button.path == name)
                opener = button;
        }
        walker.Try(path, [&] { return walker.UsePopupEntry(opener, path.section(QStringLiteral(" > "), 2)); },
                   ListedAs(path, walker.Role()), true);
        walker.SetMainWindow(main);
        if (!walker.WaitMainWindow(kJoinMs))
            walker.FaultLast(QStringLiteral("the main window did not come back"));
        // Still in mini mode: its window's close takes the client back, as the user closes it.
        walker.CloseExtraWindows();
    }
}

void WalkFixture::WalkLast(Walker& walker, const QStringList& buttons, const QStringList& entries,
                           const QMap<QString, BackFromStart>& fromStart)
{
    walker.Begin(walker.State() + QStringLiteral(", last"));
    walker.SetMainNeeded(false);
    const QList<Walker::Entry> menus = walker.MenuEntries(MainMenuBar(walker));
    for (Walker::Entry button : walker.ViewButtons(QStringLiteral("Whiteboard"))) {
        button.path = QStringLiteral("Action bar > ") + button.path;
        if (buttons.contains(button.path))
            walker.TryClick(button, ListedAs(button.path, walker.Role()));
    }
    for (const QString& path : entries) {
        for (const Walker::Entry& entry : menus) {
            if (entry.path != path)
                continue;
            const auto back = fromStart.constFind(path);
            if (back == fromStart.cend()) {
                walker.TryEntry(entry, ListedAs(entry.path, walker.Role()));
                continue;
            }
            walker.Try(entry.path, [&] { return walker.Tree().DoAction(entry.node); }, ListedAs(entry.path, walker.Role()),
                       true);
            quint64 start = 0;
            if (!QTest::qWaitFor([&] { return (start = walker.StartWindow()) != 0; }, kShowMs)) {
                walker.FaultLast(QStringLiteral("the start window did not show"));
                walker.CloseExtraWindows();
                continue;
            }
            const QStringList stayed = walker.CloseExtraWindows({start});
            if (!stayed.isEmpty())
                walker.FaultLast(QStringLiteral("could not be closed: ") + stayed.join(QStringLiteral(", ")));
            QString why;
            if (!(*back)(walker, start, &why))
                walker.FaultLast(QStringLiteral("no way back from the start window: ") + why);
        }
    }
}

WalkFixture::BackFromStart WalkFixture::StayInMeeting()
{
    return [](Walker& walker, quint64 start, QString* why) {
        // The user who wants no account closes the window: beside a meeting it is a window of its
        // own, whose close asks nothing, and he stays in his meeting.
        if (!AskWindowToClose(start)) {
            *why = QStringLiteral("the start window could not be asked to close");
            return false;
        }
        if (QTest::qWaitFor([&] { return walker.Windows() == QList<quint64>{walker.MainWindow()}; }, kShowMs))
            return true;
        *why = QStringLiteral("the meeting window did not stay alone");
        return false;
    };
}

WalkFixture::BackFromStart WalkFixture::AtStart()
{
    return [](Walker& walker, quint64 start, QString* why) {
        // Out of the meeting the start window is what the user needs: it stays, with nothing else.
        if (walker.Windows() == QList<quint64>{start})
            return true;
        *why = QStringLiteral("besides the start window, the client shows more");
        return false;
    };
}

WalkFixture::BackFromStart WalkFixture::SignInAgain()
{
    return [this](Walker& walker, quint64 start, QString* why) {
        QFile secret(m_welcome.passwordFile);
        if (!secret.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("no password file");
            return false;
        }
        // The Login page keeps the user name, with the focus in it; the password goes below.
        if (!Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(start)})
            || !XdotoolKeys({QStringLiteral("Tab")})
            || !Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QString::fromUtf8(secret.readAll()).trimmed()})
            || !XdotoolKeys({QStringLiteral("Return")})) {
            *why = QStringLiteral("could not type the password");
            return false;
        }
        if (!QTest::qWaitFor([&] { return walker.StartWindow() == 0 && walker.Windows().contains(walker.MainWindow()); }, kJoinMs)) {
            *why = QStringLiteral("signed in again, the main window did not show");
            return false;
        }
        return true;
    };
}

void WalkFixture::StartWalked(JourneyClient& client, JourneyClient::Role role, const QStringList& arguments,
                              Walker& walker)
{
    QString why;
    QVERIFY2(client.Start(m_serviceFolder, role, arguments, &why), qPrintable(why));
    QVERIFY2(walker.Attach(&why), qPrintable(why));
    walker.SetWindowCheck(&WalkFixture::CheckWindow);
}

void WalkFixture::StartHostThenGuest(JourneyClient& host, JourneyClient& guest, Walker& walker)
{
    QString why;
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({host.Name()}, kJoinMs), qPrintable(InRoom().join(',')));
    StartWalked(guest, JourneyClient::Role::Guest, {Link()}, walker);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WaitInRoom({host.Name(), guest.Name()}, kJoinMs), qPrintable(InRoom().join(',')));
    // The room seats the guest before its window hears the call is up and puts the start window away.
    QVERIFY2(QTest::qWaitFor([&] { return walker.Windows().size() == 1; }, kJoinMs), "the guest's start window stayed");
}

void WalkFixture::Finish(const QString& name, const QList<const Walker*>& walkers)
{
    QStringList faults;
    QMap<QString, int> outcomes;
    QString table = QStringLiteral("entry\trole\tstate\toutcome\twindow\tlisted\tms\tfault\n");
    for (const Walker* walker : walkers) {
        for (const WalkRow& row : walker->Rows()) {
            table += QStringList{row.entry, row.role, row.state, row.outcome, row.title, row.listed,
                                 QString::number(row.ms), row.fault}
                         .join(QLatin1Char('\t'))
                     + QLatin1Char('\n');
            ++outcomes[row.outcome];
            if (!row.fault.isEmpty() && !row.fault.startsWith(QLatin1String("(listed)")))
                faults << QStringLiteral("%1 (%2, %3): %4").arg(row.entry, row.role, row.state, row.fault);
        }
    }
    QStringList counts;
    for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    table += QStringLiteral("# outcomes: ") + counts.join(QStringLiteral(", ")) + QLatin1Char('\n');
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QFile file(QStringLiteral("%1/walk-table-%2.txt").arg(folder, name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(table.toUtf8());
    }
    qInfo("%s", qPrintable(table));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

namespace {
const StatusArea* g_statusArea = nullptr;
} // namespace

const StatusArea* WalkFixture::Tray()
{
    return g_statusArea;
}

int RunWalk(int argc, char** argv, const std::function<std::unique_ptr<QObject>()>& make, bool statusArea,
            const char* screen)
{
    OpenboxDisplay display(screen, statusArea);
    if (!display.IsRunning())
        return 1;
    g_statusArea = display.Status();
    QApplication app(argc, argv);
    // Qt opens its widgets and QML items to the accessibility bus only when asked. The clients
    // inherit this from the suite, which is set after the suite's own application looked.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    const std::unique_ptr<QObject> test = make();
    const int status = QTest::qExec(test.get(), argc, argv);
    XWindows::Disconnect();
    g_statusArea = nullptr;
    return status;
}
