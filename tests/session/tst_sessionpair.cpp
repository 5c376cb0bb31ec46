// The session client over a real engine: the far end is the engine's test host in a second
// process, listening over TLS on loopback.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/engine/hostprocess.h"
#include "tests/session/clientrecorder.h"
#include "tests/session/freeport.h"
#include "tests/support/testca.h"

#include <QTcpServer>
#include <QtTest>

#include <memory>

class TestSessionPair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectGrantHangUp();

private:
    std::unique_ptr<TestCa> m_ca;
};

void TestSessionPair::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
}

void TestSessionPair::connectGrantHangUp()
{
    KxStateEngine store;
    QVERIFY(store.StartHub());
    KxStateEngine::SetInstance(&store);
    PanoptixClient client(nullptr);
    QCOMPARE(client.InitResult(), KX::S_OK);
    IPanoptix* engine = client.Engine();
    QVERIFY(engine);
    ClientRecorder recorder(&client, store.GetEvent());

    HostProcess far;
    QVERIFY(far.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca->Directory(), QStringLiteral("serve")}));
    const quint16 port = freePort();
    QVERIFY(far.Run("name Listener") >= 0);
    QVERIFY(far.Run(QStringLiteral("port %1").arg(port)) >= 0);
    QVERIFY(far.Run("listen") >= 0);

    store.SetSessionAccessCode(QStringLiteral("123456789"));
    store.SetSessionTitle(QStringLiteral("Loopback"));
    QCOMPARE(engine->SetHost(QStringLiteral("127.0.0.1")), KX::S_OK);
    QCOMPARE(engine->SetPort(port), KX::S_OK);
    QCOMPARE(engine->SetUseSsl(true), KX::S_OK);
    QCOMPARE(engine->SetDisplayName(QStringLiteral("Caller")), KX::S_OK);
    QVERIFY(KX::Succeeded(engine->Connect()));
    QVERIFY(far.WaitForEvent("Incoming Caller"));
    QVERIFY(far.Run("accept") >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(client.IsConnected(), 20000);
    QVERIFY(far.WaitForEvent("Connected 1"));
    // The recorder hears the client's signals queued, like the main window.
    QTRY_VERIFY(recorder.lines.contains("Connected " + client.MyCallGuid() + " 1"));
    recorder.own = PanoptixClient::CallIdFromText(client.MyCallGuid());
    QVERIFY(!recorder.own.isNull());
    for (const QString& line : recorder.lines)
        if (line.startsWith("ParticipantEnter "))
            recorder.peer = PanoptixClient::CallIdFromText(line.section(' ', 1, 1));
    QVERIFY(!recorder.peer.isNull());

    // The calling end moderates: the engine hands it the presentation and control before it
    // reports the call connected, and the client still knows the roles are its own.
    QCOMPARE(recorder.Take(),
             (QStringList{"AccessCode 123456789", "Title Loopback", "Resolving", "Connecting",
                          "ParticipantEnter peer client 1 Listener", "PresentationGranted own 1",
                          "PresentationInformation 0100", "ControlGranted own 1", "Data 111", "Call 1",
                          "Connected own 1"}));
    QVERIFY(client.IAmPresenter());
    QVERIFY(client.IHaveControl());
    QVERIFY(store.IsConnected(1));
    QVERIFY(store.GetConnectedDetail(1));

    // Roles move to the far end and back; chat arrives.
    QVERIFY(KX::Succeeded(engine->GrantPresentation(recorder.peer, true)));
    QVERIFY(far.WaitForEvent("PresentationGranted own 1"));
    QVERIFY(far.Run("chat peer hello caller") >= 0);
    QTRY_VERIFY(recorder.lines.contains("Chat " + PanoptixClient::CallIdText(recorder.peer) + " 1 hello caller"));
    // The engine hands control to the new presenter along with the role.
    QCOMPARE(recorder.Take(),
             (QStringList{"PresentationGranted own 0", "PresentationInformation 0000", "ControlGranted own 0",
                          "PresentationGranted peer 1", "PresentationInformation 0100", "ControlGranted peer 1",
                          "ControlGranted peer 0", "ControlGranted peer 1", "Chat peer 1 hello caller"}));
    QVERIFY(!client.IAmPresenter());
    QVERIFY(!client.IHaveControl());
    QCOMPARE(client.PresenterCallGuid(), PanoptixClient::CallIdText(recorder.peer));

    // Hang-up: one disconnect, and the store forgets the session.
    QCOMPARE(engine->HangUp(), KX::S_OK);
    QTRY_VERIFY(!client.IsConnected());
    QVERIFY(far.WaitForEvent("Disconnected"));
    QTest::qWait(200);
    const QStringList end = recorder.Take();
    QCOMPARE(end.count("Disconnected"), 1);
    const QStringList last{"Data 011", "AccessCode N/A", "Title N/A", "DialIn N/A N/A", "Call 0", "Disconnected",
                           "PresentationInformation 0000"};
    QCOMPARE(end.mid(end.size() - last.size()), last);
    QVERIFY(!store.IsConnectedOrConnecting());
    QCOMPARE(store.GetSessionAccessCode(), QStringLiteral("N/A"));
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
    KxStateEngine::SetInstance(nullptr);
}

QTEST_MAIN(TestSessionPair)
#include "tst_sessionpair.moc"
