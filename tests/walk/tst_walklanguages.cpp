// The host's client switched to each language of File > Select Language and back to English, in a
// meeting: its menus, action bar and start window read back through the accessibility tree as
// the catalogue of the language has them. With KX_SCREENSHOT_DIR set, the screen is written in
// each language: the meeting, the start window, Preferences and the whiteboard.
#include "tests/walk/walkfixture.h"

#include "tests/journeys/windowclose.h"
#include "tests/support/catalogue.h"

#include <QtTest>

using KxTest::Catalogue;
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
    // The texts the main window shows (every named item a screen reader finds in it) that are
    // still an English source text the catalogue of `language` has a text of its own for.
    QStringList LeftInEnglish(Walker& walker, const Language& language) const;
    // Preferences and the whiteboard in `language`, on the screen.
    void ShootTools(Walker& walker, const Language& language);

    QHash<QString, Catalogue> m_catalogues;
    // Per language, the English sources its catalogue gives another text.
    QHash<QString, Catalogue> m_sources;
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

QStringList TestWalkLanguages::LeftInEnglish(Walker& walker, const Language& language) const
{
    // What the service and the people in the meeting are called is theirs, in any language.
    static const QStringList kTheirs{QStringLiteral("Host"), QStringLiteral("Local meeting")};
    // Known, not mended yet: the chat's two channel entries keep the names they were announced
    // under (the participant registry knows them by those names), and the whiteboard's tool bars
    // keep the names a screen reader first read (their titles, seen in the tool bars' own menu,
    // follow the language).
    static const QStringList kKnown{QStringLiteral("Public Chat"), QStringLiteral("All Moderators")};
    const Catalogue& catalogue = m_sources.value(QLatin1String(language.code));
    Atspi& tree = walker.Tree();
    QStringList left;
    QList<QPair<Atspi::Node, int>> pending;
    for (const Atspi::Node& top : tree.Children(tree.Root()))
        if (tree.Find(top, QStringLiteral("menu bar"), QString(), 2).service.size() > 0)
            pending << qMakePair(top, 0);
    int visited = 0;
    while (!pending.isEmpty() && visited < 4000) {
        const auto [node, depth] = pending.takeFirst();
        ++visited;
        if (!tree.Showing(node))
            continue;
        const QString name = tree.Name(node);
        if (!name.isEmpty() && !kTheirs.contains(name) && !kKnown.contains(name)
            && tree.Role(node) != QLatin1String("tool bar") && !catalogue.Translate(QString(), name).isNull()
            && !left.join(QLatin1Char(0)).contains(name + QStringLiteral(" ("))) 
            left << name + QStringLiteral(" (") + tree.Role(node) + QLatin1Char(')');
        if (depth < 16)
            for (const Atspi::Node& child : tree.Children(node))
                pending << qMakePair(child, depth + 1);
    }
    return left;
}

void TestWalkLanguages::ShootTools(Walker& walker, const Language& language)
{
    if (qEnvironmentVariableIsEmpty("KX_SCREENSHOT_DIR"))
        return;
    const QString code = QLatin1String(language.code);
    QString why;
    const QList<quint64> before = walker.Windows();
    QVERIFY2(PressEntry(walker, Shown(language, "pz4Class", "&Preferences"), &why), qPrintable(why));
    quint64 preferences = 0;
    QVERIFY2(QTest::qWaitFor([&] { return (preferences = walker.NewWindow(before)) != 0; }, kShowMs),
             "Preferences did not open");
    QTest::qWait(500);
    Walker::Save(Walker::ScreenShot(), QStringLiteral("language-%1-preferences").arg(code));
    walker.CloseExtraWindows();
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
        m_sources.insert(QLatin1String(language.code),
                         Catalogue::ChangedSources(folder + QLatin1Char('/') + QLatin1String(language.catalogue)));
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

    const Language* current = &kEnglish;
    for (const Language& language : kLanguages) {
        QVERIFY2(Choose(walker, *current, language, &why), qPrintable(why));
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
        const QStringList left = LeftInEnglish(walker, language);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1: the main window still shows in English: %2")
                                                .arg(QLatin1String(language.code), left.join(QStringLiteral(" | ")))));
        ShootTools(walker, language);
    }

    // And back: English is the sources' own text, with no catalogue.
    QVERIFY2(Choose(walker, *current, kEnglish, &why), qPrintable(why));
    QVERIFY2(QTest::qWaitFor([&] { return MenuTitles(walker).contains(QStringLiteral("File")); }, kShowMs),
             "English did not come back to the menus");
    const Texts back = Read(walker, kEnglish, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(back.menus, english.menus);
    QCOMPARE(back.bar, english.bar);
    QCOMPARE(back.start, english.start);
}

WALK_MAIN(TestWalkLanguages)
#include "tst_walklanguages.moc"
