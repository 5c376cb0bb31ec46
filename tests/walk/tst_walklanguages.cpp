// The host's client switched to each language of File > Select Language and back to English, in a
// meeting: its menus, action bar and start window read back through the accessibility tree as
// the catalogue of the language has them, and nothing of the main window (its whiteboard with its
// tool bars, the chat), of Preferences or of Support, each built before the switch, still in the
// earlier language. With KX_SCREENSHOT_DIR set, the screen is written in each language: the
// meeting, the start window, Preferences, Support and the whiteboard.
#include "tests/walk/sharewalk.h"
#include "tests/walk/walkfixture.h"

#include "tests/journeys/windowclose.h"
#include "tests/support/catalogue.h"

#include <QtTest>

using KxTest::Catalogue;
using KxTest::StaysAsItIs;
using KxTest::WithoutMnemonic;

namespace {

struct Language
{
    const char* code;
    // The catalogue's file; none for English, the sources' own language.
    const char* catalogue;
    // The language's entry of the menu as its form names it.
    const char* entry;
};

const Language kEnglish{"en", nullptr, "English"};
const Language kLanguages[] = {
    {"pt", "lang_pt.ts", "Português"},
    {"pl", "lang_pl.ts", "język polski"},
    {"cn", "lang_zh.ts", "中文"},
    {"ko", "lang_ko.ts", "한국어"},
};
constexpr int kShowMs = 20000;

// What the walk reads of one window: the names of its items, in the tree's order.
struct Texts
{
    QStringList menus;
    QStringList bar;
    QStringList start;
};

} // namespace

class TestWalkLanguages : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();

private:
    // The text the client shows for `source` of `context` in `language`, as a screen reader
    // reads it.
    QString Shown(const Language& language, const char* context, const QString& source) const;
    QString Shown(const Language& language, const char* context, const char* source) const
    {
        return Shown(language, context, QString::fromUtf8(source));
    }
    // The titles the main menu bar shows.
    static QStringList MenuTitles(Walker& walker)
    {
        QStringList titles;
        for (const Atspi::Node& title : walker.Tree().Children(MainMenuBar(walker)))
            if (walker.Tree().Visible(title))
                titles << walker.Tree().Name(title);
        return titles;
    }
    // Picks File > Select Language > the entry of `to`, the menu named in `from`, the language in
    // force; false with `why` when an entry was not found.
    bool Choose(Walker& walker, const Language& from, const Language& to, QString* why);
    // Presses the entry of the main menu bar whose name is `name`, wherever it stands.
    bool PressEntry(Walker& walker, const QString& name, QString* why);
    // The menu titles, the action bar's buttons and (through File > Logout) the start window's
    // texts as they show in `language`; signed in again and back in the meeting.
    Texts Read(Walker& walker, const Language& language, QString* why);
    // Each text of `english` as `language` shows it must be what `read` holds at its place.
    void Compare(const Language& language, const char* what, const char* context, const QStringList& english,
                 const QStringList& read) const;
    // The texts `tops` show (every named item a screen reader finds below them) that are still
    // in the `earlier` language where `language` has words of its own: an English source, or a
    // text of the earlier language's catalogue.
    QStringList LeftBehind(Walker& walker, const QList<Atspi::Node>& tops, const Language& language,
                           const Language& earlier) const;
    // The main window's top-level nodes (the one holding the menu bar).
    static QList<Atspi::Node> MainTops(Walker& walker);
    // Opens the window the main menu's entry `entry` (in `language`) opens, reads what it shows
    // still in `earlier`, and closes it again; the window's picture is written as
    // "language-<code>-<name>".
    QStringList WindowLeftBehind(Walker& walker, const Language& language, const Language& earlier,
                                 const char* entry, const QString& name);
    // Preferences and the whiteboard in `language`, on the screen.
    void ShootTools(Walker& walker, const Language& language);
    // Present from the action bar: the share chooser (built at the first share and kept), then
    // Start Sharing: the mini toolbar and the presenter panel; what they show still in `earlier`,
    // and the share stopped and the main window back again.
    QStringList ShareLeftBehind(Walker& walker, const Language& language, const Language& earlier);

    QHash<QString, Catalogue> m_catalogues;
    // Per language, the English sources it shows in words of its own.
    QHash<QString, Catalogue> m_sources;
    // Per language, its own texts, each answering its English source.
    QHash<QString, Catalogue> m_translations;
    JourneyClient* m_host = nullptr;
};

QString TestWalkLanguages::Shown(const Language& language, const char* context, const QString& source) const
{
    if (!language.catalogue)
        return WithoutMnemonic(source);
    const QString translation = m_catalogues.value(QLatin1String(language.code)).Translate(QLatin1String(context), source);
    return WithoutMnemonic(translation.isNull() ? source : translation);
}

bool TestWalkLanguages::Choose(Walker& walker, const Language& from, const Language& to, QString* why)
{
    Atspi& tree = walker.Tree();
    const Atspi::Node bar = MainMenuBar(walker);
    const QString file = Shown(from, "pz4Class", "&File");
    const QString select = Shown(from, "pz4Class", "Select Language");
    const QString entry = Shown(from, "pz4Class", to.entry);
    for (const Atspi::Node& title : tree.Children(bar)) {
        if (tree.Name(title) != file)
            continue;
        const QList<quint64> before = walker.Windows();
        tree.DoAction(title);
        (void)QTest::qWaitFor([&] { return walker.NewWindow(before) != 0; }, kShowMs);
        Atspi::Node submenu = tree.Find(title, QStringLiteral("menu item"), select, 3);
        if (submenu.service.isEmpty())
            submenu = tree.Find(title, QStringLiteral("menu"), select, 3);
        if (submenu.service.isEmpty()) {
            *why = QStringLiteral("no \"%1\" in \"%2\"").arg(select, file);
            XdotoolKeys({QStringLiteral("Escape")});
            return false;
        }
        tree.DoAction(submenu);
        Atspi::Node item;
        (void)QTest::qWaitFor(
            [&] {
                item = tree.Find(submenu, QStringLiteral("check menu item"), entry, 3);
                if (item.service.isEmpty())
                    item = tree.Find(submenu, QStringLiteral("menu item"), entry, 3);
                return !item.service.isEmpty();
            },
            kShowMs);
        if (item.service.isEmpty()) {
            *why = QStringLiteral("no \"%1\" in \"%2 > %3\"").arg(entry, file, select);
            XdotoolKeys({QStringLiteral("Escape"), QStringLiteral("Escape")});
            return false;
        }
        return tree.DoAction(item);
    }
    *why = QStringLiteral("no menu \"%1\" on the menu bar").arg(file);
    return false;
}

bool TestWalkLanguages::PressEntry(Walker& walker, const QString& name, QString* why)
{
    Atspi& tree = walker.Tree();
    for (const Atspi::Node& title : tree.Children(MainMenuBar(walker))) {
        const Atspi::Node item = tree.Find(title, QStringLiteral("menu item"), name, 3);
        if (!item.service.isEmpty())
            return tree.DoAction(item);
    }
    *why = QStringLiteral("no menu entry \"%1\"").arg(name);
    return false;
}

Texts TestWalkLanguages::Read(Walker& walker, const Language& language, QString* why)
{
    Atspi& tree = walker.Tree();
    Texts texts;
    texts.menus = MenuTitles(walker);
    for (const Walker::Entry& button : walker.ViewButtons(Shown(language, "ActionBar", "Leave")))
        texts.bar << button.path;
    if (texts.bar.isEmpty()) {
        *why = QStringLiteral("no action bar holds \"%1\"").arg(Shown(language, "ActionBar", "Leave"));
        return texts;
    }
    Walker::Save(Walker::ScreenShot(), QStringLiteral("language-%1-meeting").arg(QLatin1String(language.code)));

    // The start window shows when the host signs out; signed in again, the host joins the
    // meeting again by its link.
    if (!PressEntry(walker, Shown(language, "pz4Class", "Logout"), why))
        return texts;
    quint64 start = 0;
    if (!QTest::qWaitFor([&] { return (start = walker.StartWindow()) != 0; }, kShowMs)) {
        *why = QStringLiteral("Logout showed no start window");
        return texts;
    }
    walker.CloseExtraWindows({start});
    // Let the window lay itself out before the shot.
    QTest::qWait(500);
    Walker::Save(Walker::ScreenShot(), QStringLiteral("language-%1-start").arg(QLatin1String(language.code)));
    for (const Atspi::Node& top : tree.Children(tree.Root())) {
        if (tree.Find(top, QStringLiteral("push button"), Shown(language, "Login", "Join"), 6).service.isEmpty())
            continue;
        for (const QString& role : {QStringLiteral("push button"), QStringLiteral("label")})
            for (const Atspi::Node& item : tree.FindAll(top, role, 12))
                if (tree.Showing(item) && !tree.Name(item).isEmpty())
                    texts.start << role + QLatin1Char(':') + tree.Name(item);
    }
    if (texts.start.isEmpty())
        *why = QStringLiteral("the start window shows no \"%1\"").arg(Shown(language, "Login", "Join"));
    QString back;
    if (!SignInAgain()(walker, start, &back)) {
        *why = QStringLiteral("the start window: ") + back;
        return texts;
    }
    if (!m_host->HandOver({Link()}, &back) || !WaitInRoom({QStringLiteral("Host")}, kJoinMs))
        *why = QStringLiteral("the host did not join again: ") + back;
    else
        walker.CloseExtraWindows();
    return texts;
}

void TestWalkLanguages::Compare(const Language& language, const char* what, const char* context,
                                const QStringList& english, const QStringList& read) const
{
    QStringList expected;
    for (const QString& text : english) {
        // Labels of the start window carry their role in front.
        const int colon = text.indexOf(QLatin1Char(':'));
        const bool roled = QLatin1String(what) == QLatin1String("start window") && colon > 0;
        const QString source = roled ? text.mid(colon + 1) : text;
        const QString shown = Shown(language, context, source);
        expected << (roled ? text.left(colon + 1) + shown : shown);
    }
    QCOMPARE(read, expected);
    // The catalogue itself is no witness of an entry nobody translated: an English text shown in
    // a language that has words of its own is a fault, whatever the catalogue says.
    if (language.catalogue) {
        QStringList english_;
        for (int i = 0; i < english.size() && i < read.size(); ++i) {
            const QString source = english.at(i).section(QLatin1Char(':'), QLatin1String(what) == QLatin1String("start window") ? 1 : 0);
            if (read.at(i) == english.at(i) && !StaysAsItIs(QLatin1String(language.code), source))
                english_ << english.at(i);
        }
        QVERIFY2(english_.isEmpty(), qPrintable(QStringLiteral("%1 in %2 still in English: %3")
                                                    .arg(QLatin1String(what), QLatin1String(language.code),
                                                         english_.join(QStringLiteral(" | ")))));
    }
    // Nothing stays in English where the language has a text of its own.
    if (language.catalogue) {
        int translated = 0;
        for (int i = 0; i < english.size() && i < read.size(); ++i)
            translated += read.at(i) != english.at(i);
        QVERIFY2(translated > english.size() / 2,
                 qPrintable(QStringLiteral("%1 in %2: only %3 of %4 texts changed")
                                .arg(QLatin1String(what), QLatin1String(language.code))
                                .arg(translated)
                                .arg(english.size())));
    }
}

QList<Atspi::Node> TestWalkLanguages::MainTops(Walker& walker)
{
    Atspi& tree = walker.Tree();
    QList<Atspi::Node> tops;
    for (const Atspi::Node& top : tree.Children(tree.Root()))
        if (tree.Find(top, QStringLiteral("menu bar"), QString(), 2).service.size() > 0)
            tops << top;
    return tops;
}

QStringList TestWalkLanguages::LeftBehind(Walker& walker, const QList<Atspi::Node>& tops, const Language& language,
                                          const Language& earlier) const
{
    // What the service and the people in the meeting are called is theirs, in any language.
    static const QStringList kTheirs{QStringLiteral("Host"), QStringLiteral("Local meeting")};
    const Catalogue& english = m_sources.value(QLatin1String(language.code));
    const Catalogue& before = m_translations.value(QLatin1String(earlier.code));
    const Catalogue& now = m_translations.value(QLatin1String(language.code));
    // Any catalogue answers whether a text is one of the English sources.
    const Catalogue& sources = m_catalogues.value(QStringLiteral("pt"));
    Atspi& tree = walker.Tree();
    QStringList left;
    QSet<QString> seen;
    QList<QPair<Atspi::Node, int>> pending;
    for (const Atspi::Node& top : tops)
        pending << qMakePair(top, 0);
    int visited = 0;
    while (!pending.isEmpty() && visited < 6000) {
        const auto [node, depth] = pending.takeFirst();
        ++visited;
        if (!tree.Showing(node))
            continue;
        const QString name = tree.Name(node).trimmed();
        if (!name.isEmpty() && !kTheirs.contains(name) && !seen.contains(name)) {
            const bool stillEnglish = language.catalogue && !english.Translate(QString(), name).isNull();
            const bool stillEarlier = earlier.catalogue && !before.Translate(QString(), name).isNull()
                                      && now.Translate(QString(), name).isNull()
                                      && (language.catalogue || sources.Translate(QString(), name).isNull());
            if (stillEnglish || stillEarlier) {
                seen.insert(name);
                left << name + QStringLiteral(" (") + tree.Role(node) + QLatin1Char(')');
            }
        }
        if (depth < 16)
            for (const Atspi::Node& child : tree.Children(node))
                pending << qMakePair(child, depth + 1);
    }
    return left;
}

QStringList TestWalkLanguages::WindowLeftBehind(Walker& walker, const Language& language, const Language& earlier,
                                                const char* entry, const QString& name)
{
    QString why;
    const QList<quint64> before = walker.Windows();
    if (!PressEntry(walker, Shown(language, "pz4Class", entry), &why))
        return {why};
    quint64 window = 0;
    if (!QTest::qWaitFor([&] { return (window = walker.NewWindow(before)) != 0; }, kShowMs))
        return {QStringLiteral("%1 did not open").arg(name)};
    Atspi::Node top;
    // The window maps before a screen reader finds what is in it.
    (void)QTest::qWaitFor(
        [&] {
            top = NodeOfWindow(walker, window);
            return !top.service.isEmpty() && walker.Tree().Children(top).size() > 0;
        },
        kShowMs);
    QTest::qWait(300);
    Walker::Save(Walker::ScreenShot(), QStringLiteral("language-%1-%2").arg(QLatin1String(language.code), name));
    QStringList left = top.service.isEmpty() ? QStringList{name + QStringLiteral(" has no node a screen reader finds")}
                                             : LeftBehind(walker, {top}, language, earlier);
    walker.CloseExtraWindows();
    for (QString& text : left)
        text.prepend(name + QStringLiteral(": "));
    return left;
}

QStringList TestWalkLanguages::ShareLeftBehind(Walker& walker, const Language& language, const Language& earlier)
{
    Atspi& tree = walker.Tree();
    const auto press = [&](const QList<Walker::Entry>& buttons, const QString& name) {
        for (const Walker::Entry& button : buttons)
            if (button.path == name)
                return tree.DoAction(button.node);
        return false;
    };
    const QString present = Shown(language, "ActionBar", "Present");
    if (!press(walker.ViewButtons(Shown(language, "ActionBar", "Leave")), present))
        return {QStringLiteral("no \"%1\" on the action bar").arg(present)};
    const QString title = Shown(language, "KX::CAppChooser", "Share Screen Settings");
    const quint64 chooser = WaitWindowTitled(*m_host, title, kShowMs);
    if (!chooser)
        return {QStringLiteral("the share chooser did not show titled \"%1\"").arg(title)};
    Atspi::Node top;
    const QString start = Shown(language, "KX::CAppChooser", "Start Sharing");
    (void)QTest::qWaitFor(
        [&] {
            top = NodeOfWindow(walker, chooser);
            return !top.service.isEmpty() && !tree.Find(top, QStringLiteral("push button"), start, 8).service.isEmpty();
        },
        kShowMs);
    QTest::qWait(300);
    Walker::Save(Walker::ScreenShot(), QStringLiteral("language-%1-share-chooser").arg(QLatin1String(language.code)));
    QStringList left;
    for (const QString& text : LeftBehind(walker, {top}, language, earlier))
        left << QStringLiteral("share chooser: ") + text;
    if (!QTest::qWaitFor([&] { return walker.PressButton(start); }, kShowMs))
        return left << QStringLiteral("the share chooser shows no \"%1\" to press").arg(start);

    // Sharing: the mini toolbar stands in for the main window, the panel hangs from the screen's top.
    const QString back = Shown(language, "MiniToolBar", "Back");
    Atspi::Node mini;
    if (!QTest::qWaitFor([&] { return !(mini = walker.ViewHolding(back)).service.isEmpty(); }, kShowMs))
        left << QStringLiteral("the mini toolbar shows no \"%1\"").arg(back);
    const QString settings = Shown(language, "PresentationOptionsWidget", "Share Screen Settings");
    Atspi::Node panel;
    (void)QTest::qWaitFor(
        [&] {
            for (const Atspi::Node& each : tree.Children(tree.Root()))
                if (!tree.Find(each, QStringLiteral("push button"), settings, 4).service.isEmpty())
                    panel = each;
            return !panel.service.isEmpty();
        },
        kShowMs);
    QTest::qWait(500);
    Walker::Save(Walker::ScreenShot(), QStringLiteral("language-%1-sharing").arg(QLatin1String(language.code)));
    if (panel.service.isEmpty())
        left << QStringLiteral("the presenter panel shows no \"%1\"").arg(settings);
    else
        for (const QString& text : LeftBehind(walker, {panel}, language, earlier))
            left << QStringLiteral("presenter panel: ") + text;
    if (!mini.service.isEmpty()) {
        for (const QString& text : LeftBehind(walker, {mini}, language, earlier))
            left << QStringLiteral("mini toolbar: ") + text;
        const QList<Walker::Entry> buttons = walker.ViewButtons(back);
        if (buttons.size() < 12)
            left << QStringLiteral("the mini toolbar shows %1 buttons of 12").arg(buttons.size());
        if (!press(buttons, Shown(language, "MiniToolBar", "Stop")))
            left << QStringLiteral("the mini toolbar has no Stop to press");
        QTest::qWait(500);
        (void)press(walker.ViewButtons(back), back);
    }
    if (!walker.WaitMainWindow(kJoinMs))
        left << QStringLiteral("the main window did not come back after the share");
    walker.CloseExtraWindows();
    return left;
}

void TestWalkLanguages::ShootTools(Walker& walker, const Language& language)
{
    if (qEnvironmentVariableIsEmpty("KX_SCREENSHOT_DIR"))
        return;
    const QString code = QLatin1String(language.code);
    // The board stands in the meeting's main view: its second menu opened shows its entries.
    Atspi& tree = walker.Tree();
    const QList<Atspi::Node> bars = tree.FindAll(tree.Root(), QStringLiteral("menu bar"), 8);
    QVERIFY2(bars.size() > 1, "the meeting shows no whiteboard menu bar");
    const QList<Atspi::Node> menus = tree.Children(bars.at(1));
    QVERIFY2(menus.size() > 1, "the whiteboard's menu bar has no second menu");
    const QList<quint64> shown = walker.Windows();
    tree.DoAction(menus.at(1));
    (void)QTest::qWaitFor([&] { return walker.NewWindow(shown) != 0; }, kShowMs);
    QTest::qWait(300);
    Walker::Save(Walker::ScreenShot(), QStringLiteral("language-%1-whiteboard").arg(code));
    XdotoolKeys({QStringLiteral("Escape")});
    walker.CloseExtraWindows();
}

void TestWalkLanguages::walk()
{
    const QString folder = QStringLiteral(KX_TRANSLATIONS_DIR);
    for (const Language& language : kLanguages) {
        Catalogue catalogue(folder + QLatin1Char('/') + QLatin1String(language.catalogue));
        QVERIFY2(!catalogue.IsEmpty(), language.catalogue);
        m_catalogues.insert(QLatin1String(language.code), catalogue);
        const QString path = folder + QLatin1Char('/') + QLatin1String(language.catalogue);
        m_sources.insert(QLatin1String(language.code), Catalogue::EnglishSources(path, QLatin1String(language.code)));
        m_translations.insert(QLatin1String(language.code), Catalogue::Translations(path, QLatin1String(language.code)));
    }
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    m_host = &host;
    Walker walker(host, QStringLiteral("host"));
    StartWalked(host, JourneyClient::Role::Host, {Link()}, walker);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    walker.Begin(QStringLiteral("en"));

    // English chosen while in force first: every window has had its retranslation, as it has
    // after each language below.
    QString why;
    QVERIFY2(Choose(walker, kEnglish, kEnglish, &why), qPrintable(why));
    walker.CloseExtraWindows();
    const Texts english = Read(walker, kEnglish, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(english.menus.contains(QStringLiteral("File")), qPrintable(english.menus.join(QStringLiteral(", "))));
    ShootTools(walker, kEnglish);
    // Preferences, Support, the share chooser and the mini toolbar are built at their first
    // opening, here in English, and kept: each switch below reaches them already built.
    const auto tools = [&](const Language& language, const Language& earlier) {
        return WindowLeftBehind(walker, language, earlier, "&Preferences", QStringLiteral("preferences"))
               + WindowLeftBehind(walker, language, earlier, "&Support", QStringLiteral("support"))
               + ShareLeftBehind(walker, language, earlier);
    };
    {
        const QStringList opened = tools(kEnglish, kEnglish);
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QStringLiteral(" | "))));
    }

    const Language* current = &kEnglish;
    for (const Language& language : kLanguages) {
        QVERIFY2(Choose(walker, *current, language, &why), qPrintable(why));
        const Language* earlier = current;
        current = &language;
        // The menus follow at once: the main window's retranslation runs in the choice.
        const QString file = Shown(language, "pz4Class", "&File");
        QVERIFY2(QTest::qWaitFor([&] { return MenuTitles(walker).contains(file); }, kShowMs),
                 qPrintable(QStringLiteral("%1: no menu \"%2\"").arg(QLatin1String(language.code), file)));
        walker.CloseExtraWindows();
        const Texts shown = Read(walker, language, &why);
        QVERIFY2(why.isEmpty(), qPrintable(QLatin1String(language.code) + QStringLiteral(": ") + why));
        Compare(language, "menus", "pz4Class", english.menus, shown.menus);
        Compare(language, "action bar", "ActionBar", english.bar, shown.bar);
        Compare(language, "start window", "Login", english.start, shown.start);
        if (QTest::currentTestFailed())
            return;
        const QStringList left = LeftBehind(walker, MainTops(walker), language, *earlier) + tools(language, *earlier);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 after %2: still in the earlier language: %3")
                                                .arg(QLatin1String(language.code), QLatin1String(earlier->code),
                                                     left.join(QStringLiteral(" | ")))));
        ShootTools(walker, language);
    }

    // And back: English is the sources' own text, with no catalogue.
    QVERIFY2(Choose(walker, *current, kEnglish, &why), qPrintable(why));
    QVERIFY2(QTest::qWaitFor([&] { return MenuTitles(walker).contains(QStringLiteral("File")); }, kShowMs),
             "English did not come back to the menus");
    walker.CloseExtraWindows();
    const Texts back = Read(walker, kEnglish, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QStringList left = LeftBehind(walker, MainTops(walker), kEnglish, *current) + tools(kEnglish, *current);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("en after %1: still in the earlier language: %2")
                                            .arg(QLatin1String(current->code), left.join(QStringLiteral(" | ")))));
    QCOMPARE(back.menus, english.menus);
    QCOMPARE(back.bar, english.bar);
    QCOMPARE(back.start, english.start);

    // The viewer's bar: a guest watches the host's share, and switches its language while its
    // viewer is open.
    const QString present = Shown(kEnglish, "ActionBar", "Present");
    bool pressed = false;
    for (const Walker::Entry& button : walker.ViewButtons(Shown(kEnglish, "ActionBar", "Leave")))
        if (button.path == present)
            pressed = walker.Tree().DoAction(button.node);
    QVERIFY2(pressed, "the host's action bar has no Present to press");
    QVERIFY2(StartSharingFromChooser(walker, host, &why), qPrintable(why));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    Walker watcher(guest, QStringLiteral("guest"));
    StartWalked(guest, JourneyClient::Role::Guest, {Link()}, watcher);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), guest.Name()}, kJoinMs), qPrintable(InRoom().join(',')));
    const quint64 viewer = WaitWindowTitled(guest, m_welcome.title, kJoinMs);
    QVERIFY2(viewer, qPrintable(QStringLiteral("the guest's viewer did not open: ") + guest.WindowTitles().join('|')));
    QVERIFY2(QTest::qWaitFor([&] { return watcher.StartWindow() == 0; }, kJoinMs), "the guest's start window stayed");
    watcher.SetCompanions({viewer});
    watcher.Begin(QStringLiteral("watching"));
    const Language& polish = kLanguages[1];
    QVERIFY2(Choose(watcher, kEnglish, polish, &why), qPrintable(why));
    const QString file = Shown(polish, "pz4Class", "&File");
    QVERIFY2(QTest::qWaitFor([&] { return MenuTitles(watcher).contains(file); }, kShowMs),
             "the guest's menus did not follow the language");
    watcher.CloseExtraWindows({viewer});
    // The bar names the viewer's state: "Normal" and "View Unlocked" at its first showing.
    const QString normal = Shown(polish, "KX::KxViewer", "Normal");
    Atspi::Node frame;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     frame = NodeOfWindow(watcher, viewer);
                     return !frame.service.isEmpty()
                            && !watcher.Tree().Find(frame, QStringLiteral("push button"), normal, 8).service.isEmpty();
                 },
                 kShowMs),
             qPrintable(QStringLiteral("the viewer's bar shows no \"%1\"").arg(normal)));
    Walker::Save(Walker::ScreenShot(), QStringLiteral("language-pl-viewer"));
    const QStringList viewerLeft = LeftBehind(watcher, {frame}, polish, kEnglish);
    QVERIFY2(viewerLeft.isEmpty(), qPrintable(QStringLiteral("pl after en: the viewer still shows in English: %1")
                                                  .arg(viewerLeft.join(QStringLiteral(" | ")))));
}

WALK_MAIN(TestWalkLanguages)
#include "tst_walklanguages.moc"
