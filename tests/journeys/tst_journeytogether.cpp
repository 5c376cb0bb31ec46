// Journeys of what comes together: many participants leaving the meeting in the same second, as a
// class leaving, a meeting's end or a network drop does. The host and the guests who stay go on,
// and their participant lists show who is still there.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/journeypeer.h"
#include "tests/journeys/meetingsteps.h"

#include <QtTest>

#include <csignal>

namespace {

// The side bar's heading and rows: what the user reads of the list.
const QRect kList(0, 60, 230, 110);
constexpr int kLeavingPeers = 11;
constexpr int kShownMs = 60000;

} // namespace

class TestJourneyTogether : public JourneyFixture
{
    Q_OBJECT

private slots:
    void manyLeaveInTheSameSecond();
};

// A host, two guest clients and eleven more guests (the engine's test host, a light peer each) in
// one meeting; one guest client and the eleven end in the same second (SIGTERM). The host and the
// guest who stays go on, and each one's list shows the two who are left, as it showed them before
// the others came.
void TestJourneyTogether::manyLeaveInTheSameSecond()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& gina = AddClient(QStringLiteral("Gina"));
    JourneyClient& gus = AddClient(QStringLiteral("Gus"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(gina.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina"), QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));

    // Two rows each, and no third: the lists of the two who will stay, as the user reads them.
    const auto rows = [](const JourneyClient& client, int count) { return ListShows(client.Grab(), count); };
    const auto list = [](const JourneyClient& client) {
        return client.Grab().convertToFormat(QImage::Format_RGB32).copy(kList);
    };
    const std::vector<const JourneyClient*> staying = {&host, &gina};
    QMap<const JourneyClient*, QImage> before;
    for (const JourneyClient* client : staying) {
        QVERIFY2(WaitUntil([&] { return rows(*client, 2); }, kShownMs), qPrintable(client->Name()));
        before.insert(client, list(*client));
        client->Screenshot(QStringLiteral("together-two"));
    }

    QVERIFY2(gus.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina"), QStringLiteral("Gus"), QStringLiteral("Host")}, kJoinMs),
             qPrintable(InRoom().join(',')));
    std::vector<std::unique_ptr<HostProcess>> peers;
    QStringList everybody = InRoom();
    for (int i = 0; i < kLeavingPeers; ++i) {
        const QString name = QStringLiteral("Pupil %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        peers.push_back(std::make_unique<HostProcess>());
        QVERIFY2(JoinPeer(*peers.back(), *m_service, m_welcome.accessCode, name, [this] { return InRoom(); },
                          kJoinMs, &why),
                 qPrintable(why));
        everybody << name;
    }
    everybody.sort();
    QVERIFY2(WaitInRoom(everybody, kJoinMs), qPrintable(InRoom().join(',')));
    // Every row of the full meeting shows where the list has room for it.
    for (const JourneyClient* client : staying)
        QVERIFY2(WaitUntil(
                     [&] {
                         const QImage shown = client->Grab();
                         return ShowsRowName(shown, ParticipantRow(3)) && ShowsRowName(shown, ParticipantRow(4));
                     },
                     kShownMs),
                 qPrintable(client->Name()));
    host.Screenshot(QStringLiteral("together-full"));

    // All at once: the guest client and the peers get SIGTERM in the same moment.
    gus.Terminate();
    for (const auto& peer : peers)
        ::kill(pid_t(peer->ProcessId()), SIGTERM);

    QVERIFY2(WaitInRoom({QStringLiteral("Gina"), QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    for (const JourneyClient* client : staying) {
        // Its heading and rows as they were before the others came: the same count, the same names.
        const bool same = WaitUntil([&] { return rows(*client, 2) && list(*client) == before[client]; }, kShownMs);
        client->Screenshot(QStringLiteral("together-two-left"));
        QVERIFY2(same, qPrintable(client->Name() + QStringLiteral(" does not show the two who stayed")));
        QVERIFY2(::kill(pid_t(client->ClientPid()), 0) == 0, qPrintable(client->Name() + QStringLiteral(" ended")));
    }
    // The departed guest client ended as a logout ends it: the fixture's end checks its status.
}

QTEST_MAIN(TestJourneyTogether)
#include "tst_journeytogether.moc"
