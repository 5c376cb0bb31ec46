// Journeys of a meeting that goes away under its participants: the data server's port closes while
// host and guest are in the meeting, with a chat line of the guest's still on its way, and the
// service comes back.
#include "tests/journeys/journeyfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>
#include <QtTest>

namespace {

constexpr int kShownMs = 30000;
// Places in the main window: the chat's target list (below a meeting's moderator box) and its
// input line.
const QPoint kChatTarget(128, 414);
const QPoint kChatInput(100, 695);
const QString kLostTitle = QStringLiteral("Meeting Lost");
// The host's own meeting in its list, the main window's first button (Leave in a meeting, Join
// out of one) and the first two rows of its participant list.
const QPoint kOwnMeeting(100, 105);
const QPoint kFirstButton(31, 43);
const QPoint kParticipantRows[] = {{50, 103}, {50, 117}};
constexpr int kCopyMs = 2000;
// The product's own boxes carry its name alone; where the desktop has no status area, the
// connection news a balloon would bring come as notices with their own title.
const QString kBox = QStringLiteral("PZ5");
const QString kDisconnectedNotice = QStringLiteral("Disconnected");
constexpr int kSecondBoxMs = 3000;

} // namespace

class TestJourneyLost : public JourneyFixture
{
    Q_OBJECT

private slots:
    void dataServerGoes();

private:
    // Stops the service and starts it again on the same folder, as a restart does.
    void RestartService();
    // The names in the client's participant list, sorted, each copied from its row.
    static QStringList ListedNames(const JourneyClient& client);
    // Waits until the client lists `names`; `shown` gets what it listed last.
    static bool WaitListed(const JourneyClient& client, const QStringList& names, QString* shown);
};

void TestJourneyLost::RestartService()
{
    // Asked for no port: the service comes back on the addresses its folder kept, where the
    // clients that ran on reach it with what they kept.
    LocalService::Options options;
    options.folder = m_serviceFolder;
    const quint16 web = m_service->WebPort();
    m_service.reset();
    m_service = std::make_unique<LocalService>();
    QString why;
    QVERIFY2(m_service->Start(options, &why), qPrintable(why));
    QCOMPARE(m_service->WebPort(), web);
    QVERIFY2(m_service->Provision(&m_welcome, &why), qPrintable(why));
}

QStringList TestJourneyLost::ListedNames(const JourneyClient& client)
{
    QStringList names;
    QString why;
    for (const QPoint& row : kParticipantRows) {
        // A list's current row copies its text, as Ctrl+C does in any list.
        QGuiApplication::clipboard()->clear();
        if (!client.Click(row, 1, &why) || !XdotoolKeys({QStringLiteral("ctrl+c")}))
            return {why};
        // An empty row copies nothing.
        (void)WaitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, kCopyMs);
        const QString name = QGuiApplication::clipboard()->text();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    names.sort();
    return names;
}

bool TestJourneyLost::WaitListed(const JourneyClient& client, const QStringList& names, QString* shown)
{
    QStringList listed;
    const bool same = WaitUntil([&] { return (listed = ListedNames(client)) == names; }, kShownMs);
    *shown = client.Name() + QStringLiteral(" lists ") + listed.join(',');
    return same;
}

// Host and guest are in the meeting; the guest sends a chat line the data server never reads, and
// then the server's port closes. Both clients say the meeting was lost and how to join it again,
// and the guest's notice names the line that was not delivered. Once the service is back, both
// rejoin (from the list of meetings, by the access code its start window holds) and list each
// other by their own names. At last the host quits and the service ends with it: the guest is
// left with its start window and the code.
void TestJourneyLost::dataServerGoes()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));

    // Public chat; the open list finds the entry by the letters typed.
    QVERIFY2(guest.ClickForPopup(kChatTarget, 1, &why), qPrintable(why));
    QVERIFY2(guest.Type(QStringLiteral("Public Chat"), &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    const QString line = QStringLiteral("Is anybody still there");
    QVERIFY2(guest.Click(kChatInput, 1, &why) && guest.Type(line, &why), qPrintable(why));
    // From Return on, this thread runs no events: the service, which lives in it, reads nothing
    // more before its data port closes.
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    QThread::msleep(2000);
    m_service->Data().Close();

    for (JourneyClient* client : {&host, &guest}) {
        QVERIFY2(WaitUntil([client] { return client->WindowTitled(kLostTitle) != 0; }, kShownMs),
                 qPrintable(client->Name() + QStringLiteral(" shows: ") + client->WindowTitles().join('|')));
        client->ScreenshotAsShown(QStringLiteral("lost-") + client->Name().toLower());
        // The notice's words, selected and copied as a user would.
        const quint64 box = client->WindowTitled(kLostTitle);
        QGuiApplication::clipboard()->clear();
        QVERIFY2(client->Click(QPoint(150, 20), 1, &why, box), qPrintable(why));
        QVERIFY(XdotoolKeys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}));
        QVERIFY2(WaitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, kShownMs),
                 qPrintable(client->Name() + QStringLiteral("'s notice copied nothing")));
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY2(text.contains(QStringLiteral("access code ") + m_welcome.accessCode), qPrintable(text));
        QCOMPARE(text.contains(line), client == &guest);
        if (client == &guest)
            QVERIFY2(text.contains(QStringLiteral("These chat lines were not delivered:")), qPrintable(text));
    }
    // One loss, one notice: the call's end and the data link's failure are the same news. A second
    // box would come within the moment the first one's events take.
    for (JourneyClient* client : {&host, &guest}) {
        const auto boxes = [client] {
            const QStringList titles = client->WindowTitles();
            return titles.count(kLostTitle) + titles.count(kBox) + titles.count(kDisconnectedNotice);
        };
        (void)WaitUntil([&boxes] { return boxes() > 1; }, kSecondBoxMs);
        QVERIFY2(boxes() == 1, qPrintable(client->Name() + QStringLiteral(" shows: ") + client->WindowTitles().join('|')));
    }
    for (JourneyClient* client : {&host, &guest})
        QVERIFY2(client->PressKeysIn(kLostTitle, {QStringLiteral("Return")}, &why), qPrintable(why));

    // The service comes back where it was, with what it keeps; the host rejoins from its list of
    // meetings, the guest by the access code at its start window.
    RestartService();
    if (QTest::currentTestFailed())
        return;
    // Pointed at, then double-clicked within the interval whatever the load.
    QVERIFY2(host.Click(kOwnMeeting, 1, &why), qPrintable(why));
    QVERIFY(Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                     QStringLiteral("80"), QStringLiteral("1")}));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    // Its window is up in the meeting before the guest's takes the keyboard.
    QVERIFY2(WaitListed(host, {QStringLiteral("Host")}, &why), qPrintable(why));
    // The start window holds the lost meeting's access code already: the guest joined by a link
    // and typed none.
    QCOMPARE(StartWindowCode(guest), m_welcome.accessCode);
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    // Each keeps its own name: with the guest's name field left empty as well.
    const QStringList both{QStringLiteral("Gina"), QStringLiteral("Host")};
    QVERIFY2(WaitInRoom(both, kJoinMs), qPrintable(InRoom().join(',')));
    for (JourneyClient* client : {&host, &guest})
        QVERIFY2(WaitListed(*client, both, &why), qPrintable(why));
    host.Screenshot(QStringLiteral("back-from-list"));

    // The host leaves and comes back by the access code in its Join dialog.
    QVERIFY2(host.Click(kFirstButton, 1, &why), qPrintable(why));
    // Asked whether to end the meeting too: "Leave" stands before the default "Don't Leave".
    QVERIFY2(WaitUntil([&] { return host.WindowTitles().contains(kBox); }, kShownMs),
             qPrintable(host.WindowTitles().join('|')));
    QVERIFY2(host.PressKeysIn(kBox, {QStringLiteral("shift+Tab"), QStringLiteral("space")}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    // Where Leave was, Join opens the dialog that asks for the access code.
    QVERIFY2(host.ClickForPopup(kFirstButton, 1, &why), qPrintable(why));
    QVERIFY2(host.Type(m_welcome.accessCode, &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    QVERIFY2(WaitInRoom(both, kJoinMs), qPrintable(InRoom().join(',')));
    for (JourneyClient* client : {&host, &guest})
        QVERIFY2(WaitListed(*client, both, &why), qPrintable(why));
    host.Screenshot(QStringLiteral("back-by-code"));

    // The host quits, and the whole service with it, as a host's run ends the local service: the
    // guest is told, and after OK it has its start window, the access code ready to join again.
    QString said;
    QVERIFY2(host.Quit(kQuitMs, &said), qPrintable(said));
    m_service.reset();
    QVERIFY2(WaitUntil([&] { return guest.WindowTitled(kLostTitle) != 0; }, kShownMs),
             qPrintable(guest.WindowTitles().join('|')));
    QVERIFY2(guest.PressKeysIn(kLostTitle, {QStringLiteral("Return")}, &why), qPrintable(why));
    // Whatever the rest of the loss brings still leaves the start window up a while later.
    QTest::qWait(kSecondBoxMs);
    QVERIFY2(guest.LargestWindow() != 0 && guest.WindowTitled(kLostTitle) == 0
                 && !guest.WindowTitles().contains(kDisconnectedNotice) && !guest.WindowTitles().contains(kBox),
             qPrintable(guest.WindowTitles().join('|')));
    guest.ScreenshotAsShown(QStringLiteral("lost-start-window"));
    QCOMPARE(StartWindowCode(guest), m_welcome.accessCode);
}

QTEST_MAIN(TestJourneyLost)
#include "tst_journeylost.moc"
