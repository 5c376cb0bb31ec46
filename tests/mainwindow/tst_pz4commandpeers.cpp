// Commands over a real call: the far end is the engine's test host in a second process, a
// participant over TLS on loopback. What it says of itself grants it nothing; what the server
// records does. The server end's texts enter where the engine hands them over once it has checked
// that they came from the server end.
#include "tests/mainwindow/pz4bed.h"

#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"

#include "tests/engine/hostprocess.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/testca.h"

#include <QSignalSpy>

using namespace KxTest;

class TestPz4CommandPeers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverEndAndParticipant();

private:
    TestCa m_ca;
};

void TestPz4CommandPeers::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4CommandPeers")), KX::S_OK);
}

void TestPz4CommandPeers::serverEndAndParticipant()
{
    HostProcess far;
    QVERIFY(far.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca.Directory(), QStringLiteral("serve")}));
    QVERIFY(far.Run("name Mo") >= 0);
    const quint16 port = far.ListenOnFreePort();
    QVERIFY(port);
    {
        LogCapture log;
        BoxCollector boxes;
        Pz4Bed bed(true, false);
        PanoptixClient* client = bed.client();
        ParticipantListDockWidget* dock = bed.ui().dockParticipants;
        QSignalSpy entered(client, &PanoptixClient::SignalParticipantEnter);
        IPanoptix* engine = client->Engine();
        QVERIFY(engine);
        QCOMPARE(engine->SetHost(QStringLiteral("127.0.0.1")), KX::S_OK);
        QCOMPARE(engine->SetPort(port), KX::S_OK);
        QCOMPARE(engine->SetUseSsl(true), KX::S_OK);
        QCOMPARE(engine->SetDisplayName(QStringLiteral("Ann")), KX::S_OK);
        QVERIFY(KX::Succeeded(engine->Connect()));
        QVERIFY(far.WaitForEvent("Incoming Ann"));
        QVERIFY(far.Run("accept") >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), 20000);
        // The window makes the local record when the data call comes up.
        QTRY_VERIFY(dock->LocalParticipant());
        // The far end as the session handlers list a participant who entered.
        QTRY_VERIFY(!entered.isEmpty());
        const QString moCall = entered.first().at(0).toString();
        CParticipant* mo = bed.AddParticipant(moCall, QStringLiteral("Mo"), false, QUuid(entered.first().at(1).toString()));
        QVERIFY(mo);
        far.TakeEvents();

        // Each question ends with "c:version", whose answer shows that everything before it was
        // handled, and how.
        const QString answer = QStringLiteral("ClientCommandReceived peer 1 c:r:version:") + pz4::ReportedVersionText();
        int answers = 0;
        const auto handled = [&far, &answer, &answers] {
            return far.Run("command peer c:version") >= 0 && far.WaitForEvent(answer, ++answers);
        };

        // Mo says he is a moderator: he can neither run a debug command nor disconnect anyone.
        QVERIFY(far.Run("command peer s:0000100000000000") >= 0);
        QVERIFY(far.Run("chat peer ##dbg version") >= 0);
        QVERIFY(far.Run("command peer zap") >= 0);
        QVERIFY(handled());
        QVERIFY(!mo->moderator);
        QVERIFY(far.Events().filter(QStringLiteral("ChatReceived")).isEmpty());
        // The start-up connectivity test finds no service here; its notice is not one of ours.
        QCOMPARE(boxes.texts.filter(QRegularExpression("^(?!E2010503)")), QStringList());

        // The server records him as moderator: the version comes back privately, a password does
        // not change.
        QCOMPARE(dock->SetParticipantState(moCall, EParticipantState::moderator, true), KX::S_OK);
        QVERIFY(far.Run("chat peer ##dbg version") >= 0);
        QVERIFY(far.WaitForEvent(QStringLiteral("ChatReceived peer 1 ") + pz4::ReportedVersionText()));
        QVERIFY(far.Run("chat peer ##dbg customvoippwd pw-Zq9") >= 0);
        QVERIFY(handled());
        QVERIFY(settingsGetEncoded(QStringLiteral("custom_voipPassword"), QString()).isEmpty());

        // The server end announces a caller on the bridge, its state and its leaving.
        client->ServerCommandReceived(QStringLiteral("enter:\ncname:Bob\ncid:555\nchan:SIP/7"), false);
        CParticipant* bob = nullptr;
        QTRY_VERIFY(KX::Succeeded(dock->FindParticipantByChannel(QStringLiteral("SIP/7"), &bob)));
        QVERIFY(bob->onVoice);
        client->ServerCommandReceived(QStringLiteral("state:\ncid:555\nchan:SIP/7\nmute:true"), false);
        QTRY_VERIFY(bob->muted);
        client->ServerCommandReceived(QStringLiteral("leave:\ncid:555\nchan:SIP/7"), false);
        QTRY_VERIFY(KX::Failed(dock->FindParticipantByChannel(QStringLiteral("SIP/7"), &bob)));

        // A mute-all order from the server reaches the local participant; a participant's does not.
        bed.phone->SetMicMute(false);
        QVERIFY(far.Run("command peer muteall:b:true") >= 0);
        QVERIFY(handled());
        QVERIFY(!bed.phone->IsMicMuted());
        client->ServerCommandReceived(QStringLiteral("muteall:\nb:true\nmod:false"), false);
        QTRY_VERIFY(bed.phone->IsMicMuted());

        QVERIFY(log.Lines().filter(QStringLiteral("pw-Zq9")).isEmpty());
        engine->HangUp();
        QTRY_VERIFY(!client->IsConnected());
    }
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
}

KX_TEST_MAIN_ISOLATED(TestPz4CommandPeers)
#include "tst_pz4commandpeers.moc"
