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
    walker.Begin(QStringLiteral("files"));
    const quint64 main = walker.MainWindow();
    const QString entry = QStringLiteral("Help > Files");
    const WalkRow opened = walker.Try(
        entry,
        [&] {
            QString why;
            return client.PressKeys({QStringLiteral("alt+h"), QStringLiteral("Up"), QStringLiteral("Return")}, &why);
        },
        ListedAs(entry, walker.Role()), true);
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
        Walker::Save(Walker::ScreenShot(), QStringLiteral("files-%1-%2").arg(walker.Role(), walked.size()));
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
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker hostWalker(host, QStringLiteral("host"));
    StartWalked(host, JourneyClient::Role::Host, {}, hostWalker);
    if (QTest::currentTestFailed())
        return;
    JourneyClient& guest = AddClient(QStringLiteral("Guest"));
    Walker guestWalker(guest, QStringLiteral("guest account"));
    StartWalked(guest, JourneyClient::Role::GuestAccount, {}, guestWalker);
    if (QTest::currentTestFailed())
        return;
    hostWalker.AddBystander(guest);
    guestWalker.AddBystander(host);

    WalkFileManager(hostWalker, host, QStringLiteral("File Manager"), {kClose});
    WalkFileManager(guestWalker, guest, QStringLiteral("Guest File Manager"), {});

    Finish(QStringLiteral("files"), {&hostWalker, &guestWalker});
}

WALK_MAIN(TestWalkFiles)
#include "tst_walkfiles.moc"
