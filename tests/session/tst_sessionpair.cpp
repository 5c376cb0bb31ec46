// The session client over a real engine: the far end is the engine's test host in a second
// process, listening over TLS on loopback.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/engine/hostprocess.h"
#include "tests/session/clientrecorder.h"
#include "tests/support/testca.h"

#include "engine/share/sharescreens.h"

#include <QScreen>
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
    // One joined session as the tests see it: the state store the client reports to, the client,
    // what it signals (queued, like the main window) and the far end's process. The store stops
    // being the instance however the test ends.
    struct Session
    {
        KxStateEngine store;
        const bool hubStarted = Install(store);
        PanoptixClient client{nullptr};
        ClientRecorder recorder{&client, store.GetEvent()};
        HostProcess far;

        ~Session() { KxStateEngine::SetInstance(nullptr); }
        static bool Install(KxStateEngine& store)
        {
            const bool started = store.StartHub();
            KxStateEngine::SetInstance(&store);
            return started;
        }
    };
    // A far end of terminal type 0 keeps the product's own type (a client).
    void Join(Session& s, int farTerminalType = 0);
    // Hangs up and lets the far end's process end.
    void Leave(Session& s);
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
void TestSessionPair::Join(Session& s, int farTerminalType)
{
    QVERIFY(s.hubStarted);
    QCOMPARE(s.client.InitResult(), KX::S_OK);
    KxStateEngine& store = s.store;
    PanoptixClient& client = s.client;
    ClientRecorder& recorder = s.recorder;
    HostProcess& far = s.far;
    IPanoptix* engine = client.Engine();
    QVERIFY(engine);
    QVERIFY(far.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca->Directory(), QStringLiteral("serve")}));
    QVERIFY(far.Run("name Listener") >= 0);
    if (farTerminalType)
        QCOMPARE(far.Run(QStringLiteral("terminal %1").arg(farTerminalType)), qint64(KX::S_OK));
    const quint16 port = far.ListenOnFreePort();
    QVERIFY(port);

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

void TestSessionPair::Leave(Session& s)
{
    QCOMPARE(s.client.Engine()->HangUp(), KX::S_OK);
    QTRY_VERIFY(!s.client.IsConnected());
    QVERIFY(s.far.Run("quit") >= 0);
    QCOMPARE(s.far.Finish(), 0);
}

void TestSessionPair::connectGrantHangUp()
{
    Session s;
    Join(s);
    if (QTest::currentTestFailed())
        return;
    IPanoptix* engine = s.client.Engine();

    // The calling end moderates: the engine hands it the presentation and control before it
    // reports the call connected, and the client still knows the roles are its own.
    QCOMPARE(s.recorder.Take(),
             (QStringList{"AccessCode 123456789", "Title Loopback", "Resolving", "Connecting",
                          "ParticipantEnter peer client 1 Listener", "PresentationGranted own 1",
                          "PresentationInformation 0100", "ControlGranted own 1", "Data 111", "Call 1",
                          "Connected own 1"}));
    QVERIFY(s.client.IAmPresenter());
    QVERIFY(s.client.IHaveControl());
    QVERIFY(s.store.IsConnected(1));
    QVERIFY(s.store.GetConnectedDetail(1));

    // Roles move to the far end and back; chat arrives.
    QVERIFY(KX::Succeeded(engine->GrantPresentation(s.recorder.peer, true)));
    QVERIFY(s.far.WaitForEvent("PresentationGranted own 1"));
    QVERIFY(s.far.Run("chat peer hello caller") >= 0);
    QTRY_VERIFY(s.recorder.lines.contains("Chat " + PanoptixClient::CallIdText(s.recorder.peer) + " 1 hello caller"));
    // The engine hands control to the new presenter along with the role.
    QCOMPARE(s.recorder.Take(),
             (QStringList{"PresentationGranted own 0", "PresentationInformation 0000", "ControlGranted own 0",
                          "PresentationGranted peer 1", "PresentationInformation 0100", "ControlGranted peer 1",
                          "ControlGranted peer 0", "ControlGranted peer 1", "Chat peer 1 hello caller"}));
    QVERIFY(!s.client.IAmPresenter());
    QVERIFY(!s.client.IHaveControl());
    QCOMPARE(s.client.PresenterCallGuid(), PanoptixClient::CallIdText(s.recorder.peer));

    // Hang-up: one disconnect, and the store forgets the session.
    QCOMPARE(engine->HangUp(), KX::S_OK);
    QTRY_VERIFY(!s.client.IsConnected());
    QVERIFY(s.far.WaitForEvent("Disconnected"));
    QTest::qWait(200);
    const QStringList end = s.recorder.Take();
    QCOMPARE(end.count("Disconnected"), 1);
    const QStringList last{"Data 011", "AccessCode N/A", "Title N/A", "DialIn N/A N/A", "Call 0", "Disconnected",
                           "PresentationInformation 0000"};
    QCOMPARE(end.mid(end.size() - last.size()), last);
    QVERIFY(!s.store.IsConnectedOrConnecting());
    QCOMPARE(s.store.GetSessionAccessCode(), QStringLiteral("N/A"));
    QVERIFY(s.far.Run("quit") >= 0);
    QCOMPARE(s.far.Finish(), 0);
}

// Presentation, control and media asked for, given and taken back from both ends; a participant's
// "moderator" text changes nothing; the presenter panels come and go with the role.
void TestSessionPair::requestsBothWays()
{
    Session s;
    Join(s);
    if (QTest::currentTestFailed())
        return;
    const QString peer = PanoptixClient::CallIdText(s.recorder.peer);
    s.recorder.Take();
    s.far.TakeEvents();
    const auto settle = [&s](const QString& event) {
        QVERIFY2(s.far.WaitForEvent(event), qPrintable(s.far.Events().join(" | ")));
        QTest::qWait(100);
    };

    // Presenting: one panel per screen while the own screen is shared.
    QVERIFY(s.client.IAmPresenter());
    QVERIFY(KX::Succeeded(s.client.SlotStartPresentation(true)));
    QTRY_COMPARE(s.client.PresenterPanels().size(), KX::ShareScreens::Count());
    QVERIFY(s.client.IAmPresenting());
    const auto panels = s.client.PresenterPanels();
    QTRY_VERIFY(panels.at(0)->isVisible());
    if (const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QTest::qWait(300);
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen->grabWindow(0).save(QString::fromLocal8Bit(dir) + "/sessionpair-presenterpanels.png"));
    }
    QCOMPARE(s.recorder.Take().join(" | "), QStringList({"UsingDriver 1", "PresentationInformation 0111", "MyStatusPresenter 111"}).join(" | "));

    // Control: the far end asks, the presenter grants and takes it back.
    QVERIFY(s.far.Run("requestcontrol 1") >= 0);
    QTRY_VERIFY(s.recorder.lines.contains("ControlRequested " + peer + " 1"));
    QVERIFY(KX::Succeeded(s.client.GrantControl(peer, true)));
    settle("ControlGranted own 1");
    QCOMPARE(s.client.ControllerCallGuid(), peer);
    QVERIFY(KX::Succeeded(s.client.GrantControl(peer, false)));
    settle("ControlGranted own 0");
    // Control taken from a participant returns to the presenter.
    QCOMPARE(s.client.ControllerCallGuid(), s.client.MyCallGuid());
    QCOMPARE(s.recorder.Take().join(" | "), QStringList({"ControlRequested peer 1",
                                           // the presenter's own control goes first, and comes back
                                           "ControlGranted own 0", "ControlGranted own 1", "ControlGranted own 0",
                                           "ControlGranted peer 1", "ControlRequested peer 0", "ControlGranted peer 0",
                                           "ControlGranted own 1"}).join(" | "));

    // Media: the moderating end's engine carries only the presenter role and control between two
    // ends; it accepts other media and sends nothing (against the server's end they travel, below). Clearing the own hand still updates at once.
    QCOMPARE(s.client.RequestMedia(PanoptixClient::kMediaHand, true), KX::S_OK);
    QCOMPARE(s.client.GrantMedia(peer, PanoptixClient::kMediaHand, true), KX::S_OK);
    QCOMPARE(s.client.GrantMedia(s.client.MyCallGuid(), PanoptixClient::kMediaHand, false), KX::S_OK);
    QTest::qWait(100);
    QCOMPARE(s.recorder.Take().join(" | "), QStringLiteral("MediaGranted own 444e4148 0"));

    // The far end asks for the presentation and gets it: the panels go with the role.
    QVERIFY(s.far.Run("requestpresentation 1") >= 0);
    QTRY_VERIFY(s.recorder.lines.contains("PresentationRequested " + peer + " 1"));
    QVERIFY(KX::Succeeded(s.client.SlotGrantPresentation(peer, true)));
    settle("PresentationGranted own 1");
    QVERIFY(s.client.PresenterPanels().isEmpty());
    QVERIFY(panels.at(0).isNull());
    QVERIFY(!s.client.IAmPresenter());
    QCOMPARE(s.client.PresenterCallGuid(), peer);
    const QStringList handed = s.recorder.Take();
    QVERIFY2(handed.contains("MyStatusPresenter 000"), qPrintable(handed.join(" | ")));
    QCOMPARE(handed.count("PresentationGranted peer 1"), 2);

    // ... and is taken back.
    QVERIFY(KX::Succeeded(s.client.SlotGrantPresentation(peer, false)));
    settle("PresentationGranted own 0");
    QVERIFY(!s.client.HasPresenter());
    QVERIFY(s.recorder.Take().contains("PresentationGranted peer 0"));

    // A participant's text claiming moderator rights reaches the window unparsed and changes
    // nothing here, nor when the window hands it on.
    QSignalSpy moderator(&s.client, &PanoptixClient::SignalLocalIsModeratorChanged);
    QVERIFY(s.far.Run("command peer c:moderator:true") >= 0);
    QTRY_VERIFY(s.recorder.lines.contains("ClientCommand " + peer + " 1 c:moderator:true"));
    QVERIFY(KX::Failed(s.client.SlotXpsModeratorStatus(true, s.client.MyClientGuid(), true)));
    QVERIFY(!s.client.Moderator());
    QCOMPARE(moderator.count(), 0);

    Leave(s);
}

// With the far end standing where the data server stands (a terminal type other than a client's),
// the client follows its grants, and media other than presentation and control travel both ways:
// the hand goes up and down, the far end asks for a medium, grants and revokes one, and sees the
// client give up what it held.
void TestSessionPair::mediaThroughTheServersEnd()
{
    Session s;
    Join(s, kServerLikeTerminalType);
    if (QTest::currentTestFailed())
        return;
    // Nobody moderates at the client's end: no roles are handed out, nobody is introduced.
    QCOMPARE(s.recorder.Take(), (QStringList{"AccessCode 123456789", "Title Loopback", "Resolving", "Connecting",
                                           "Data 111", "Call 1", "Connected own 1"}));
    QVERIFY(!s.client.IAmPresenter());
    QVERIFY(!s.client.HasPresenter());
    s.far.TakeEvents();
    const QString support = QStringLiteral("54505553");
    const QString whiteboard = QStringLiteral("4B585742");

    // The hand goes up and down; the client hears nothing back. (The far end prints a medium as its
    // four bytes on the wire, so the hand reads "DNAH".)
    QVERIFY(KX::Succeeded(s.client.RequestMedia(PanoptixClient::kMediaHand, true)));
    QVERIFY(s.far.WaitForEvent("MediaRequested peer DNAH 1"));
    QVERIFY(KX::Succeeded(s.client.RequestMedia(PanoptixClient::kMediaHand, false)));
    QVERIFY(s.far.WaitForEvent("MediaRequested peer DNAH 0"));

    // The far end asks for the whiteboard role: the request names the far end's call.
    QVERIFY(s.far.Run("requestmedia " + whiteboard + " 1") >= 0);
    QTRY_VERIFY(!s.recorder.lines.isEmpty());
    QVERIFY2(s.recorder.lines.first().startsWith("MediaRequested "), qPrintable(s.recorder.lines.join(" | ")));
    s.recorder.peer = PanoptixClient::CallIdFromText(s.recorder.lines.first().section(' ', 1, 1));
    QVERIFY(!s.recorder.peer.isNull());
    QVERIFY(s.recorder.peer != s.recorder.own);
    const QString peer = PanoptixClient::CallIdText(s.recorder.peer);

    // The client hands the role on: the grant leaves, but the far end holds the authority here and
    // takes no grant from the client (a chat sent after it arrives with nothing before it).
    QVERIFY(KX::Succeeded(s.client.GrantMedia(peer, PanoptixClient::kMediaWhiteboard, true)));
    QVERIFY(KX::Succeeded(s.client.Engine()->SendChat(s.recorder.peer, QStringLiteral("after the grant"))));
    QVERIFY(s.far.WaitForEvent("ChatReceived peer 1 after the grant"));

    // The far end grants support to the client and revokes it.
    QVERIFY(s.far.Run("grantmedia peer " + support + " 1") >= 0);
    QTRY_VERIFY(s.recorder.lines.contains("MediaGranted " + s.client.MyCallGuid() + " 54505553 1"));
    QVERIFY(s.far.Run("grantmedia peer " + support + " 0") >= 0);
    QTRY_VERIFY(s.recorder.lines.contains("MediaGranted " + s.client.MyCallGuid() + " 54505553 0"));

    // The far end grants the whiteboard role; the client gives it up itself: the far end sees the
    // request withdrawn, and the client's own view changes at once.
    QVERIFY(s.far.Run("grantmedia peer " + whiteboard + " 1") >= 0);
    QTRY_VERIFY(s.recorder.lines.contains("MediaGranted " + s.client.MyCallGuid() + " 4b585742 1"));
    QVERIFY(KX::Succeeded(s.client.GrantMedia(s.client.MyCallGuid(), PanoptixClient::kMediaWhiteboard, false)));
    QVERIFY(s.far.WaitForEvent("MediaRequested peer KXWB 0"));
    QTest::qWait(100);

    QCOMPARE(s.recorder.Take().join(" | "), QStringList({"MediaRequested peer 4b585742 1",
                                                       "MediaGranted own 54505553 1", "MediaGranted own 54505553 0",
                                                       "MediaGranted own 4b585742 1", "MediaGranted own 4b585742 0"})
                                              .join(" | "));
    QCOMPARE(s.far.TakeEvents().join(" | "),
             QStringList({"MediaRequested peer DNAH 1", "MediaRequested peer DNAH 0", "ChatReceived peer 1 after the grant",
                          "MediaRequested peer KXWB 0"})
                 .join(" | "));

    Leave(s);
}

// The presentation as a real session hands it: the far end holds the authority and grants the role
// the client asks for, with control of the client's own screen, and takes it back.
void TestSessionPair::rolesFromTheServersEnd()
{
    Session s;
    Join(s, kServerLikeTerminalType);
    if (QTest::currentTestFailed())
        return;
    s.recorder.Take();
    s.far.TakeEvents();

    QVERIFY(KX::Succeeded(s.client.RequestPresentation()));
    QVERIFY(s.far.WaitForEvent("PresentationRequested peer 1"));
    QVERIFY(s.far.Run("grantpresentation peer 1") >= 0);
    QTRY_VERIFY(s.client.IAmPresenter());
    QTRY_VERIFY(s.client.IHaveControl());

    QVERIFY(s.far.Run("grantpresentation peer 0") >= 0);
    QTRY_VERIFY(!s.client.IAmPresenter());
    QTest::qWait(100);
    QCOMPARE(s.recorder.Take().join(" | "),
             QStringList({"PresentationInformation 0000", "PresentationGranted own 1", "PresentationInformation 0110",
                          "ControlGranted own 1", "PresentationGranted own 0", "PresentationInformation 0000",
                          "ControlGranted own 0"})
                 .join(" | "));
    // The granting end's own view does not change with its grant: only the client's does.
    QCOMPARE(s.far.TakeEvents(), QStringList{"PresentationRequested peer 1"});

    Leave(s);
}

QTEST_MAIN(TestSessionPair)
#include "tst_sessionpair.moc"
