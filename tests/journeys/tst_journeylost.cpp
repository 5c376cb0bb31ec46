// Journeys of a meeting that goes away under its participants: the data server's port closes while
// host and guest are in the meeting, with a chat line of the guest's still on its way.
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

} // namespace

class TestJourneyLost : public JourneyFixture
{
    Q_OBJECT

private slots:
    void dataServerGoes();

};

// Host and guest are in the meeting; the guest sends a chat line the data server never reads, and
// then the server's port closes. Both clients say the meeting was lost and how to join it again,
// and the guest's notice names the line that was not delivered.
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
        QVERIFY2(QTest::qWaitFor([client] { return client->WindowTitled(kLostTitle) != 0; }, kShownMs),
                 qPrintable(client->Name() + QStringLiteral(" shows: ") + client->WindowTitles().join('|')));
        client->ScreenshotAsShown(QStringLiteral("lost-") + client->Name().toLower());
        // The notice's words, selected and copied as a user would.
        const quint64 box = client->WindowTitled(kLostTitle);
        QGuiApplication::clipboard()->clear();
        QVERIFY2(client->Click(QPoint(150, 20), 1, &why, box), qPrintable(why));
        QVERIFY(XdotoolKeys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}));
        QVERIFY2(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, kShownMs),
                 qPrintable(client->Name() + QStringLiteral("'s notice copied nothing")));
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY2(text.contains(QStringLiteral("access code ") + m_welcome.accessCode), qPrintable(text));
        QCOMPARE(text.contains(line), client == &guest);
        if (client == &guest)
            QVERIFY2(text.contains(QStringLiteral("These chat lines were not delivered:")), qPrintable(text));
    }
}

QTEST_MAIN(TestJourneyLost)
#include "tst_journeylost.moc"
