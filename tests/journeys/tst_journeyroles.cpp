// Journeys of the roles the service gives: the host makes a guest moderator in its Moderators box
// and takes it back; the guest's window gains what a moderator has (the Lock on its action bar, the
// Moderators box) and loses it again, as the service tells it. Its moderators' chat reaches the host.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/meetingsteps.h"

#include <QtTest>

namespace {

// The host's participant list, row by row, in its main window: its own first, then the guest.
const QPoint kOwnRow(50, 103);
const QPoint kSecondRow(50, 117);
constexpr int kShownMs = 40000;
// The chat's target list, its view and its input line in the main window.
const QPoint kChatTarget(128, 414);
const QRect kChatView(10, 432, 236, 244);
const QPoint kChatInput(100, 695);

} // namespace

class TestJourneyRoles : public JourneyFixture
{
    Q_OBJECT

private slots:
    void promotedGuestModeratesUntilDemoted();

private:
    void StartHostAndGuest(JourneyClient& host, JourneyClient& guest);
    static int BarButtons(const JourneyClient& client) { return ActionBarButtons(client.Grab()).size(); }
};

void TestJourneyRoles::StartHostAndGuest(JourneyClient& host, JourneyClient& guest)
{
    QString why;
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = host.Grab();
                 return ShowsRowName(shown, kOwnRow) && ShowsRowName(shown, kSecondRow);
             }, kShownMs),
             "the host's participant rows did not show");
}

void TestJourneyRoles::promotedGuestModeratesUntilDemoted()
{
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    StartHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    int asGuest = 0;
    QVERIFY(WaitUntil([&] { return (asGuest = BarButtons(guest)) > 0; }, kShownMs));
    guest.Screenshot(QStringLiteral("roles-guest"));
    QVERIFY(!Member(QStringLiteral("Gina")).moderator);

    QString why;
    // The guest writes to All Moderators: the service told it who moderates, and the host's chat
    // shows the line.
    const QImage hostChat = host.Grab().copy(kChatView);
    QVERIFY2(guest.ClickForPopup(kChatTarget, 1, &why), qPrintable(why));
    QVERIFY2(guest.Type(QStringLiteral("All"), &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    QVERIFY2(guest.Click(kChatInput, 1, &why) && guest.Type(QStringLiteral("to the moderators"), &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    const bool heard = WaitUntil([&] { return host.Grab().copy(kChatView) != hostChat; }, kShownMs);
    guest.Screenshot(QStringLiteral("roles-guest-to-moderators"));
    host.Screenshot(QStringLiteral("roles-host-heard-moderators-line"));
    QVERIFY2(heard, "the host's chat never showed the guest's line to the moderators");

    QVERIFY2(HostTogglesModerator(host, QStringLiteral("roles-grant-menu"), &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Member(QStringLiteral("Gina")).moderator; }, kJoinMs),
             "the service did not make the guest a moderator");
    // The guest's bar gains the Lock a moderator has.
    const bool gained = WaitUntil([&] { return BarButtons(guest) > asGuest; }, kShownMs);
    guest.Screenshot(QStringLiteral("roles-promoted"));
    JOURNEY_VERIFY2(gained, qPrintable(guest.LogText().right(4000)));
    const int asModerator = BarButtons(guest);

    QVERIFY2(HostTogglesModerator(host, QStringLiteral("roles-revoke-menu"), &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !Member(QStringLiteral("Gina")).moderator; }, kJoinMs),
             "the service did not take the guest's moderator rights");
    const bool lost = WaitUntil([&] { return BarButtons(guest) < asModerator; }, kShownMs);
    guest.Screenshot(QStringLiteral("roles-demoted"));
    QVERIFY2(lost, "the demoted guest keeps what a moderator has");
    QCOMPARE(BarButtons(guest), asGuest);
}

QTEST_MAIN(TestJourneyRoles)
#include "tst_journeyroles.moc"
