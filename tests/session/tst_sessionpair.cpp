// The session client over a real engine: the far end is the engine's test host in a second
// process, listening over TLS on loopback.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/engine/hostprocess.h"
#include "tests/session/clientrecorder.h"
#include "tests/session/freeport.h"
#include "tests/support/testca.h"

#include "engine/share/sharescreens.h"

#include <QScreen>
#include <QTcpServer>
#include <QtTest>

#include <memory>

// Any type but a client's (1) puts the far end where the data server stands; 2 is left out because
// such an end would take the caller's call id for its own.
constexpr int kServerLikeTerminalType = 5;

class TestSessionPair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectGrantHangUp();
    void requestsBothWays();
    void mediaThroughTheServersEnd();
    void rolesFromTheServersEnd();

private:
    // A far end of terminal type 0 keeps the product's own type (a client).
    void Join(KxStateEngine& store, PanoptixClient& client, HostProcess& far, ClientRecorder& recorder,
              int farTerminalType = 0);
    std::unique_ptr<TestCa> m_ca;
};

void TestSessionPair::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
}

// The client calls the far end, which accepts; both ends know the other's call once one end
// introduces itself (the moderating end does so at once).
void TestSessionPair::Join(KxStateEngine& store, PanoptixClient& client, HostProcess& far, ClientRecorder& recorder,
                           int farTerminalType)
{
    IPanoptix* engine = client.Engine();
    QVERIFY(engine);
    QVERIFY(far.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca->Directory(), QStringLiteral("serve")}));
    const quint16 port = freePort();
    QVERIFY(far.Run("name Listener") >= 0);
    if (farTerminalType)
        QCOMPARE(far.Run(QStringLiteral("terminal %1").arg(farTerminalType)), qint64(KX::S_OK));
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
    QVERIFY(farTerminalType || !recorder.peer.isNull());
}

void TestSessionPair::connectGrantHangUp()
{
    KxStateEngine store;
    QVERIFY(store.StartHub());
    KxStateEngine::SetInstance(&store);
    PanoptixClient client(nullptr);
    QCOMPARE(client.InitResult(), KX::S_OK);
    IPanoptix* engine = client.Engine();
    ClientRecorder recorder(&client, store.GetEvent());
    HostProcess far;
    Join(store, client, far, recorder);
    if (QTest::currentTestFailed())
        return;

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

// Presentation, control and media asked for, given and taken back from both ends; a participant's
// "moderator" text changes nothing; the presenter panels come and go with the role.
void TestSessionPair::requestsBothWays()
{
    KxStateEngine store;
    QVERIFY(store.StartHub());
    KxStateEngine::SetInstance(&store);
    PanoptixClient client(nullptr);
    QCOMPARE(client.InitResult(), KX::S_OK);
    ClientRecorder recorder(&client, store.GetEvent());
    HostProcess far;
    Join(store, client, far, recorder);
    if (QTest::currentTestFailed())
        return;
    const QString peer = PanoptixClient::CallIdText(recorder.peer);
    recorder.Take();
    far.TakeEvents();
    const auto settle = [&far](const QString& event) {
        QVERIFY2(far.WaitForEvent(event), qPrintable(far.Events().join(" | ")));
        QTest::qWait(100);
    };

    // Presenting: one panel per screen while the own screen is shared.
    QVERIFY(client.IAmPresenter());
    QVERIFY(KX::Succeeded(client.SlotStartPresentation(true)));
    QTRY_COMPARE(client.PresenterPanels().size(), KX::ShareScreens::Count());
    QVERIFY(client.IAmPresenting());
    const auto panels = client.PresenterPanels();
    QTRY_VERIFY(panels.at(0)->isVisible());
    if (const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QTest::qWait(300);
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen->grabWindow(0).save(QString::fromLocal8Bit(dir) + "/sessionpair-presenterpanels.png"));
    }
    QCOMPARE(recorder.Take().join(" | "), QStringList({"UsingDriver 1", "PresentationInformation 0111", "MyStatusPresenter 111"}).join(" | "));

    // Control: the far end asks, the presenter grants and takes it back.
    QVERIFY(far.Run("requestcontrol 1") >= 0);
    QTRY_VERIFY(recorder.lines.contains("ControlRequested " + peer + " 1"));
    QVERIFY(KX::Succeeded(client.GrantControl(peer, true)));
    settle("ControlGranted own 1");
    QCOMPARE(client.ControllerCallGuid(), peer);
    QVERIFY(KX::Succeeded(client.GrantControl(peer, false)));
    settle("ControlGranted own 0");
    // Control taken from a participant returns to the presenter.
    QCOMPARE(client.ControllerCallGuid(), client.MyCallGuid());
    QCOMPARE(recorder.Take().join(" | "), QStringList({"ControlRequested peer 1",
                                           // the presenter's own control goes first, and comes back
                                           "ControlGranted own 0", "ControlGranted own 1", "ControlGranted own 0",
                                           "ControlGranted peer 1", "ControlRequested peer 0", "ControlGranted peer 0",
                                           "ControlGranted own 1"}).join(" | "));

    // Media: the moderating end's engine carries only the presenter role and control between two
    // ends; it accepts other media and sends nothing (against the server's end they travel, below). Clearing the own hand still updates at once.
    QCOMPARE(client.RequestMedia(PanoptixClient::kMediaHand, true), KX::S_OK);
    QCOMPARE(client.GrantMedia(peer, PanoptixClient::kMediaHand, true), KX::S_OK);
    QCOMPARE(client.GrantMedia(client.MyCallGuid(), PanoptixClient::kMediaHand, false), KX::S_OK);
    QTest::qWait(100);
    QCOMPARE(recorder.Take().join(" | "), QStringLiteral("MediaGranted own 444e4148 0"));

    // The far end asks for the presentation and gets it: the panels go with the role.
    QVERIFY(far.Run("requestpresentation 1") >= 0);
    QTRY_VERIFY(recorder.lines.contains("PresentationRequested " + peer + " 1"));
    QVERIFY(KX::Succeeded(client.SlotGrantPresentation(peer, true)));
    settle("PresentationGranted own 1");
    QVERIFY(client.PresenterPanels().isEmpty());
    QVERIFY(panels.at(0).isNull());
    QVERIFY(!client.IAmPresenter());
    QCOMPARE(client.PresenterCallGuid(), peer);
    const QStringList handed = recorder.Take();
    QVERIFY2(handed.contains("MyStatusPresenter 000"), qPrintable(handed.join(" | ")));
    QCOMPARE(handed.count("PresentationGranted peer 1"), 2);

    // ... and is taken back.
    QVERIFY(KX::Succeeded(client.SlotGrantPresentation(peer, false)));
    settle("PresentationGranted own 0");
    QVERIFY(!client.HasPresenter());
    QVERIFY(recorder.Take().contains("PresentationGranted peer 0"));

    // A participant's text claiming moderator rights reaches the window unparsed and changes
    // nothing here, nor when the window hands it on.
    QSignalSpy moderator(&client, &PanoptixClient::SignalLocalIsModeratorChanged);
    QVERIFY(far.Run("command peer c:moderator:true") >= 0);
    QTRY_VERIFY(recorder.lines.contains("ClientCommand " + peer + " 1 c:moderator:true"));
    QVERIFY(KX::Failed(client.SlotXpsModeratorStatus(true, client.MyClientGuid(), true)));
    QVERIFY(!client.Moderator());
    QCOMPARE(moderator.count(), 0);

    QCOMPARE(client.Engine()->HangUp(), KX::S_OK);
    QTRY_VERIFY(!client.IsConnected());
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
    KxStateEngine::SetInstance(nullptr);
}

// With the far end standing where the data server stands (a terminal type other than a client's),
// the client follows its grants, and media other than presentation and control travel both ways:
// the hand goes up and down, the far end asks for a medium, grants and revokes one, and sees the
// client give up what it held.
void TestSessionPair::mediaThroughTheServersEnd()
{
    KxStateEngine store;
    QVERIFY(store.StartHub());
    KxStateEngine::SetInstance(&store);
    PanoptixClient client(nullptr);
    QCOMPARE(client.InitResult(), KX::S_OK);
    ClientRecorder recorder(&client, store.GetEvent());
    HostProcess far;
    Join(store, client, far, recorder, kServerLikeTerminalType);
    if (QTest::currentTestFailed())
        return;
    // Nobody moderates at the client's end: no roles are handed out, nobody is introduced.
    QCOMPARE(recorder.Take(), (QStringList{"AccessCode 123456789", "Title Loopback", "Resolving", "Connecting",
                                           "Data 111", "Call 1", "Connected own 1"}));
    QVERIFY(!client.IAmPresenter());
    QVERIFY(!client.HasPresenter());
    far.TakeEvents();
    const QString support = QStringLiteral("54505553");
    const QString whiteboard = QStringLiteral("4B585742");

    // The hand goes up and down; the client hears nothing back. (The far end prints a medium as its
    // four bytes on the wire, so the hand reads "DNAH".)
    QVERIFY(KX::Succeeded(client.RequestMedia(PanoptixClient::kMediaHand, true)));
    QVERIFY(far.WaitForEvent("MediaRequested peer DNAH 1"));
    QVERIFY(KX::Succeeded(client.RequestMedia(PanoptixClient::kMediaHand, false)));
    QVERIFY(far.WaitForEvent("MediaRequested peer DNAH 0"));

    // The far end asks for the whiteboard role: the request names the far end's call.
    QVERIFY(far.Run("requestmedia " + whiteboard + " 1") >= 0);
    QTRY_VERIFY(!recorder.lines.isEmpty());
    QVERIFY2(recorder.lines.first().startsWith("MediaRequested "), qPrintable(recorder.lines.join(" | ")));
    recorder.peer = PanoptixClient::CallIdFromText(recorder.lines.first().section(' ', 1, 1));
    QVERIFY(!recorder.peer.isNull());
    QVERIFY(recorder.peer != recorder.own);
    const QString peer = PanoptixClient::CallIdText(recorder.peer);

    // The client hands the role on: the grant leaves, but the far end holds the authority here and
    // takes no grant from the client (a chat sent after it arrives with nothing before it).
    QVERIFY(KX::Succeeded(client.GrantMedia(peer, PanoptixClient::kMediaWhiteboard, true)));
    QVERIFY(KX::Succeeded(client.Engine()->SendChat(recorder.peer, QStringLiteral("after the grant"))));
    QVERIFY(far.WaitForEvent("ChatReceived peer 1 after the grant"));

    // The far end grants support to the client and revokes it.
    QVERIFY(far.Run("grantmedia peer " + support + " 1") >= 0);
    QTRY_VERIFY(recorder.lines.contains("MediaGranted " + client.MyCallGuid() + " 54505553 1"));
    QVERIFY(far.Run("grantmedia peer " + support + " 0") >= 0);
    QTRY_VERIFY(recorder.lines.contains("MediaGranted " + client.MyCallGuid() + " 54505553 0"));

    // The far end grants the whiteboard role; the client gives it up itself: the far end sees the
    // request withdrawn, and the client's own view changes at once.
    QVERIFY(far.Run("grantmedia peer " + whiteboard + " 1") >= 0);
    QTRY_VERIFY(recorder.lines.contains("MediaGranted " + client.MyCallGuid() + " 4b585742 1"));
    QVERIFY(KX::Succeeded(client.GrantMedia(client.MyCallGuid(), PanoptixClient::kMediaWhiteboard, false)));
    QVERIFY(far.WaitForEvent("MediaRequested peer KXWB 0"));
    QTest::qWait(100);

    QCOMPARE(recorder.Take().join(" | "), QStringList({"MediaRequested peer 4b585742 1",
                                                       "MediaGranted own 54505553 1", "MediaGranted own 54505553 0",
                                                       "MediaGranted own 4b585742 1", "MediaGranted own 4b585742 0"})
                                              .join(" | "));
    QCOMPARE(far.TakeEvents().join(" | "),
             QStringList({"MediaRequested peer DNAH 1", "MediaRequested peer DNAH 0", "ChatReceived peer 1 after the grant",
                          "MediaRequested peer KXWB 0"})
                 .join(" | "));

    QCOMPARE(client.Engine()->HangUp(), KX::S_OK);
    QTRY_VERIFY(!client.IsConnected());
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
    KxStateEngine::SetInstance(nullptr);
}

// The presentation as a real session hands it: the far end holds the authority and grants the role
// the client asks for, with control of the client's own screen, and takes it back.
void TestSessionPair::rolesFromTheServersEnd()
{
    KxStateEngine store;
    QVERIFY(store.StartHub());
    KxStateEngine::SetInstance(&store);
    PanoptixClient client(nullptr);
    QCOMPARE(client.InitResult(), KX::S_OK);
    ClientRecorder recorder(&client, store.GetEvent());
    HostProcess far;
    Join(store, client, far, recorder, kServerLikeTerminalType);
    if (QTest::currentTestFailed())
        return;
    recorder.Take();
    far.TakeEvents();

    QVERIFY(KX::Succeeded(client.RequestPresentation()));
    QVERIFY(far.WaitForEvent("PresentationRequested peer 1"));
    QVERIFY(far.Run("grantpresentation peer 1") >= 0);
    QTRY_VERIFY(client.IAmPresenter());
    QTRY_VERIFY(client.IHaveControl());

    QVERIFY(far.Run("grantpresentation peer 0") >= 0);
    QTRY_VERIFY(!client.IAmPresenter());
    QTest::qWait(100);
    QCOMPARE(recorder.Take().join(" | "),
             QStringList({"PresentationInformation 0000", "PresentationGranted own 1", "PresentationInformation 0110",
                          "ControlGranted own 1", "PresentationGranted own 0", "PresentationInformation 0000",
                          "ControlGranted own 0"})
                 .join(" | "));
    // The granting end's own view does not change with its grant: only the client's does.
    QCOMPARE(far.TakeEvents(), QStringList{"PresentationRequested peer 1"});

    QCOMPARE(client.Engine()->HangUp(), KX::S_OK);
    QTRY_VERIFY(!client.IsConnected());
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
    KxStateEngine::SetInstance(nullptr);
}

QTEST_MAIN(TestSessionPair)
#include "tst_sessionpair.moc"
