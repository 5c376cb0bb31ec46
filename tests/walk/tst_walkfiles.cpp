// The file managers' walk: the staff host's File Manager and the guest account's Guest File
// Manager, each opened by Help > Files and every button of it pressed, with a file of the host's
// offered in the meeting so the lists have a row. Closing the host's comes last.
#include "tests/walk/sharewalk.h"
#include "tests/walk/walkfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

constexpr int kShowMs = 20000;
const QString kClose = QStringLiteral("Close");

} // namespace

class TestWalkFiles : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();

private:
    // A file of the host's, offered in its meeting, as its upload leaves it.
    void OfferFile();
    // Help > Files, then every button of the window titled `title` it opens; the buttons in `last`
    // come after the rest, each expected to close the window.
    void WalkFileManager(Walker& walker, JourneyClient& client, const QString& title, const QStringList& last);
};

void TestWalkFiles::OfferFile()
{
    ServiceStore& store = m_service->Store();
    ServiceStore::File& file = store.AddFile(m_welcome.user, QStringLiteral("Agenda"), QStringLiteral("agenda.txt"),
                                             QStringLiteral("For the meeting"));
    QDir().mkpath(QFileInfo(store.FilePath(file)).absolutePath());
    QFile content(store.FilePath(file));
    QVERIFY(content.open(QIODevice::WriteOnly));
    file.size = content.write("1. Files\n");
    file.meetings = QStringList{m_welcome.accessCode};
    file.complete = true;
    QVERIFY(store.Save());
}

void TestWalkFiles::WalkFileManager(Walker& walker, JourneyClient& client, const QString& title, const QStringList& last)
{
    // The other participant's walk put this client's windows away: its main window comes back, or
    // the walk would wait for it to show by itself.
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(walker.MainWindow())});
    QVERIFY2(QTest::qWaitFor([&] { return walker.Windows().contains(walker.MainWindow()); }, kShowMs),
             qPrintable(walker.Role() + QStringLiteral("'s main window did not come back")));
    walker.Begin(QStringLiteral("files"));
    const quint64 main = walker.MainWindow();
    const QString entry = QStringLiteral("Help > Files");
    Walker::Entry files;
    for (const Walker::Entry& item : walker.MenuEntries(MainMenuBar(walker))) {
        if (item.path == entry)
            files = item;
    }
    QVERIFY2(files.enabled, qPrintable(walker.Role() + QStringLiteral("'s Help menu has no Files")));
    // Pressed as a screen reader presses it; what it opens stays for its buttons.
    const WalkRow opened =
        walker.Try(entry, [&] { return walker.Tree().DoAction(files.node); }, ListedAs(entry, walker.Role()), true);
    const quint64 window = WaitWindowTitled(client, title, kShowMs);
    QVERIFY2(window, qPrintable(QStringLiteral("%1 did not open %2: %3").arg(entry, title, opened.outcome)));
    QVERIFY2(opened.title.contains(title), qPrintable(opened.title));
    Atspi::Node top;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     top = NodeOfWindow(walker, window);
                     return !walker.Buttons(top).isEmpty();
                 },
                 kShowMs),
             qPrintable(title + QStringLiteral(" shows a screen reader no buttons")));
    // The file manager stands in for the main window while its buttons are walked: what they open
    // (a file dialog, a message) is closed again, and the main window stays beside it.
    walker.SetCompanions({main});
    walker.SetMainWindow(window);
    walker.Begin(QStringLiteral("files"), false);
    const QString prefix = title + QStringLiteral(" > ");
    QStringList walked;
    for (const Walker::Entry& button : walker.Buttons(top)) {
        if (last.contains(button.path) || walked.contains(button.path))
            continue;
        walked << button.path;
        Walker::Entry named = button;
        named.path = prefix + button.path;
        if (!button.enabled) {
            walker.Record({named.path, {}, {}, QStringLiteral("disabled"), {}, {}, {}});
            continue;
        }
        walker.TryClick(named, ListedAs(named.path, walker.Role()));
    }
    for (const QString& name : last) {
        for (const Walker::Entry& button : walker.Buttons(top)) {
            if (button.path != name)
                continue;
            Walker::Entry named = button;
            named.path = prefix + name;
            walker.SetMainNeeded(false);
            walker.TryClick(named, ListedAs(named.path, walker.Role()), true);
            if (!QTest::qWaitFor([&] { return !walker.Windows().contains(window); }, kShowMs))
                walker.FaultLast(title + QStringLiteral(" stayed"));
            walker.SetMainNeeded(true);
        }
    }
    walker.SetMainWindow(main);
    walker.SetCompanions({});
    walker.CloseExtraWindows();
}

void TestWalkFiles::walk()
{
    OfferFile();
    // Both start before either is looked for on its accessibility bus, as in the guest's walk: a
    // client started after the other was attached did not show up on its own bus.
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker hostWalker(host, QStringLiteral("host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {}, &why), qPrintable(why));
    JourneyClient& guest = AddClient(QStringLiteral("Guest"));
    Walker guestWalker(guest, QStringLiteral("guest account"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::GuestAccount, {}, &why), qPrintable(why));
    QVERIFY2(hostWalker.Attach(&why), qPrintable(why));
    QVERIFY2(guestWalker.Attach(&why), qPrintable(why));
    hostWalker.AddBystander(guest);
    guestWalker.AddBystander(host);

    WalkFileManager(hostWalker, host, QStringLiteral("File Manager"), {kClose});
    WalkFileManager(guestWalker, guest, QStringLiteral("Guest File Manager"), {});

    Finish(QStringLiteral("files"), {&hostWalker, &guestWalker});
}

WALK_MAIN(TestWalkFiles)
#include "tst_walkfiles.moc"
