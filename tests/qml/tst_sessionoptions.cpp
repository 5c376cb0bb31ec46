// The session options driven from a QtQuick 2 view: joins through the stand-in web server to an
// engine host in a second process (TLS on loopback), leaving, ending, locking, hands and sharing;
// the page commands that the view dispatches to the portal and troubleshooting APIs.
#include "qml/kxaccountinfo.h"
#include "qml/kxnotifications.h"
#include "qml/kxportalfileapi.h"
#include "qml/kxsessionlist.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxtroubleshootingapi.h"
#include "qml/kxwindowmanager.h"
#include "session/kxevent.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/engine/hostprocess.h"
#include "tests/qml/qmlfixture.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loopbackports.h"

#include <QAbstractButton>
#include <QTemporaryDir>

using KX::KxSessionOptions;
using QmlTest::TestHost;

namespace {

// Nine digits make a meeting code; the eight-digit code in leavePromptChoices gets the playback
// question instead.
const QString kCode = QStringLiteral("123456789");

// The page APIs as the web layer provides them: each request is noted.
class RecordingFileApi : public KX::KxPortalFileApi
{
public:
    // The list stays with the host; this object only appends to it and must not be used after the
    // host is gone.
    RecordingFileApi(QObject* parent, QStringList* calls)
        : KX::KxPortalFileApi(parent)
        , m_calls(calls)
    {
    }
    // Receives the whole command text where most other calls get single fields, so the expected
    // note repeats the JSON.
    void downloadFiles(const QString& command) override { note("downloadFiles " + command); }
    void updateItem(const QString& f, const QString& t) override { note("updateItem " + f + ' ' + t); }
    void openFile(const QString& f) override { note("openFile " + f); }
    void openFileDialog(const QString& f) override { note("openFileDialog " + f); }
    void uploadFiles(const QString& url, const QString&) override { note("uploadFiles " + url); }
    void listFiles() override { note("listFiles"); }
    // The only call here whose answer goes back to the page. The file name is put into a small
    // JSON object, so a test can recognise it in the script sent to the page.
    QString getItem(const QString& f) override
    {
        note("getItem " + f);
        return QStringLiteral("{\"item\":\"%1\"}").arg(f);
    }
    void deleteFile(const QString& f) override { note("deleteFile " + f); }
    void tryGoOnline() override { note("tryGoOnline"); }
    void checkIfOnline(const QString& id) override { note("checkIfOnline " + id); }
    QString getAvailableDiskSpace() override { return QString(); }
    void changeDirectory() override { note("changeDirectory"); }
    void setAccount(const QString& user, const QString&, const QString&, const QString&) override
    {
        note("setAccount " + user);
    }

private:
    void note(const QString& call) { m_calls->append(call); }
    QStringList* m_calls;
};

// Notes the troubleshooting calls in the same way. SessionHost gives both recorders the same list,
// so calls to the two APIs are seen in the order they were made.
class RecordingTroubleshootingApi : public KX::KxTroubleshootingApi
{
public:
    RecordingTroubleshootingApi(QObject* parent, QStringList* calls)
        : KX::KxTroubleshootingApi(parent)
        , m_calls(calls)
    {
    }
    void dialAccessCode(const QString& id, const QString& code) override { note("dialAccessCode " + id + ' ' + code); }
    void hangUpCall(const QString& id) override { note("hangUpCall " + id); }
    void muteMic(const QString& id) override { note("muteMic " + id); }
    void unmuteMic(const QString& id) override { note("unmuteMic " + id); }
    void installPacketCaptureDriver(const QString& id) override { note("installPacketCaptureDriver " + id); }
    void startPacketCapture(const QString& id) override { note("startPacketCapture " + id); }
    void stopPacketCapture(const QString& id) override { note("stopPacketCapture " + id); }
    void uploadLastCapture(const QString& id) override { note("uploadLastCapture " + id); }
    void getInfo(const QString& id) override { note("getInfo " + id); }
    void downloadUpdate(const QString& id) override { note("downloadUpdate " + id); }
    void declined(const QString& id, const QString& action) override { note("declined " + id + ' ' + action); }

private:
    void note(const QString& call) { m_calls->append(call); }
    QStringList* m_calls;
};

// The main window as the session options reach it: its dial routine and actions go to the real
// session client; the calls are noted.
class SessionHost : public TestHost
{
public:
    // Borrowed from the test, which sets it before Relay() and destroys this host before the
    // client.
    PanoptixClient* client = nullptr;
    // Null until a test lends its own list of rooms.
    KX::KxSessionList* rooms = nullptr;
    QStringList apiCalls;
    // Off: dials are only noted.
    bool liveDial = true;
    // Counted apart from `calls`, so the exact comparisons with Take() don't have to list it.
    int loginEnables = 0;

    // Passes the call's state from the store and the client on to the host's signals, which the
    // session options listen to. It connects to `client`, so that has to be set first.
    void Relay(KxStateEngine& store)
    {
        QObject::connect(store.GetEvent(), &KxEvent::SignalConnectedCall, this, &KxQmlHost::SignalConnectedCall);
        // The window reports a failed join as the end of the call.
        QObject::connect(client, &PanoptixClient::SignalConnectionFailed, this,
                         [this](EPz4Result result, const QString& reason) {
                             // The error goes out before the end of the call, so a listener
                             // already knows the reason when the call is reported as over.
                             emit SignalConnectFail(int(result), reason);
                             emit SignalConnectedCall(false);
                         });
    }
    // The note holds the number and the voice flag, the flag written as 1 or 0: "Dial 123456789
    // 1". With liveDial off nothing reaches the client and the result is 0.
    int Dial(const QString& number, bool voice, bool, bool) override
    {
        calls << QStringLiteral("Dial %1 %2").arg(number).arg(voice);
        return liveDial ? client->SlotCallNow(number, false) : 0;
    }
    void DialNow(const QString& number) override
    {
        calls << "DialNow " + number;
        if (liveDial)
            client->SlotCallNow(number, false);
    }
    // The note keeps `ask`, so "HangUp 0" is a hang-up that puts no question to the user.
    void HangUp(int, bool ask) override
    {
        calls << QStringLiteral("HangUp %1").arg(ask);
        client->SlotHangUp();
    }
    // Reports the real client's state even with liveDial off, so a dial that is only noted never
    // looks like a call.
    bool IsConnectedCall() override { return client && client->IsConnected(); }
    // HangUp, Disconnect and DisconnectAll all end the call through the same client slot. Only the
    // note tells which of them the options chose.
    void DisconnectAction() override
    {
        calls << "Disconnect";
        client->SlotHangUp();
    }
    void DisconnectAllAction(bool kill) override
    {
        calls << QStringLiteral("DisconnectAll %1").arg(kill);
        client->SlotHangUp();
    }
    void StartPresentationAction() override { calls << "StartPresentation"; }
    void EnableLoginControls() override { ++loginEnables; }
    void LoadWebViewServerUrl() override { calls << "LoadWebView"; }
    QWidget* ActiveWindow() override { return nullptr; }
    KX::KxSessionList* SessionListModel() override { return rooms; }
    QObject* SessionOptions() override { return options; }
    // The comma operator stores the object and then returns true. The host doesn't own it;
    // SessionOptions() hands the same pointer back.
    bool RegisterSessionOptions(QObject* o) override { return options = o, true; }
    // Each call makes a new recorder, which belongs to the given parent and writes to this host's
    // apiCalls.
    KX::KxPortalFileApi* CreatePortalFileApi(QObject* parent) override
    {
        return new RecordingFileApi(parent, &apiCalls);
    }
    KX::KxTroubleshootingApi* CreateTroubleshootingApi(QObject* parent) override
    {
        return new RecordingTroubleshootingApi(parent, &apiCalls);
    }
    QObject* options = nullptr;
    QQuickWidget* view = nullptr;
    bool whiteboard = false;
    bool WhiteboardEnabled() override { return whiteboard; }
    void SetWhiteboardEnabled(bool enabled) override { whiteboard = enabled; }
    void CloseLogin() override { calls << "CloseLogin"; }
    QQuickWidget* MainView() override { return view; }

    // Empties the list, so the next comparison covers only what happened since. The page API notes
    // in apiCalls are left alone.
    QStringList Take()
    {
        const QStringList taken = calls;
        calls.clear();
        return taken;
    }
};

// Call this before the step that opens the box, since the box blocks that step until it is
// answered. The text must match exactly. If no button has it the box is rejected, so the test goes
// on to a failed comparison instead of hanging in the box.
void clickButtonNamed(const QString& text)
{
    KxTest::whenBoxShown([text](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            if (button->text() == text)
                return button->click();
        box->reject();
    });
}

} // namespace

class TestSessionOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rsCodeIsDialledAsTyped_data();
    void rsCodeIsDialledAsTyped();
    void pageCommandsReachTheirForwarder_data();
    void pageCommandsReachTheirForwarder();
    void forwardersActOnlyForThePageChannel();
    void pageRequestsWaitForYes_data();
    void pageRequestsWaitForYes();
    void pageAnswersAreValues_data();
    void pageAnswersAreValues();

    void joinLockHandShareLeave();
    void joinOverACallAsksFirst();
    void joinThenShareRunsOnce();
    void failedJoinDoesNotLoop();
    void leavePromptChoices_data();
    void leavePromptChoices();
    void accountInfo();
    void presentationCapturesAreNumbered();
    void captureOfAHostileTitleStaysInside_data();
    void captureOfAHostileTitleStaysInside();
    void captureHoldsWhatTheUserSees();

private:
    // The object belongs to the QML view, so the pointer is good only until cleanup() destroys the
    // view.
    KxSessionOptions* Options() const { return m_view->rootObject()->property("options").value<KxSessionOptions*>(); }
    void Press(const QString& button, const QString& code = QString());
    void Page(const QString& command);
    // Starts the far end listening where the stand-in's session lookup points.
    void StartFarEnd();
    // Check QTest::currentTestFailed() after this: a QVERIFY that fails inside a helper returns
    // from the helper only, and the test function would run on without a call.
    void Join(const QString& code);
    void AcceptCall();
    void EndFarEnd();
    // Gives one entry for each recorded request of that name, so the size of the list is the
    // number of times it was sent.
    QStringList Commands(const QString& name) const;
    // Captures the presentation area, answering the box that tells where it went.
    // The capture into `folder` under the documents folder, as the camera button makes it.
    QString Capture(const QString& folder = QStringLiteral("pz5"));

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    // The data server's address where a test starts no far end: nobody listens there.
    KxTest::ClosedLoopbackPort m_noDataServer;
    // These are made anew by init() and destroyed by cleanup() in an explicit order; the order of
    // declaration is not what keeps them apart.
    std::unique_ptr<KxStateEngine> m_store;
    std::unique_ptr<PanoptixClient> m_client;
    std::unique_ptr<SessionHost> m_host;
    std::unique_ptr<QQuickWidget> m_view;
    // Null in tests that start no far end; cleanup() checks for that.
    std::unique_ptr<HostProcess> m_far;
    // Shared by all the test functions and not emptied between them. Each capture test therefore
    // needs a folder of its own below it: "pz5/Captures", "pz5/x (123456789)" and "j~smith/pz5". A
    // capture left in the same folder would change the number in the next file's name.
    QTemporaryDir m_documents;
};

void TestSessionOptions::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestSessionOptions"));
    // Stored before init() makes the first client, so the calls in this class are made with the
    // preference on.
    QCOMPARE(settingsSetValue(QStringLiteral("pref_encryption"), true), KX::S_OK);
    KX::RegisterProxyWidgetTypes();
}

void TestSessionOptions::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    updateXpsLinks([this](XpsLinks& links) {
        const QUrl web = XpsTestBed::Url(true, m_bed->web.Port());
        // The link is a function that is asked when the address is needed. It holds a copy of the
        // URL with this test's port, which is why cleanup() has to take it away again.
        links.webServerUrl = [web] { return web; };
    });
    m_store = std::make_unique<KxStateEngine>();
    QVERIFY(m_store->StartHub());
    // The instance is a plain pointer to a store that this test owns; cleanup() clears it before
    // the store goes.
    KxStateEngine::SetInstance(m_store.get());
    m_client = std::make_unique<PanoptixClient>(nullptr);
    QVERIFY(m_client->Engine());
    m_client->SetCallTimeout(XpsTestBed::kWaitMs);
    m_bed->api.SetVariable(QStringLiteral("DATA_DNS"), QStringLiteral("127.0.0.1"));
    // Points at a port where nobody listens, so a join without a far end fails instead of reaching
    // some other program. StartFarEnd() puts the real port here.
    m_bed->api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(m_noDataServer.port()));
    m_bed->api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("options"));
    // Without these roles the user is an ordinary participant, who may leave without a question.
    // leavePromptChoices sets them for each of its rows.
    for (const char* flag : {"HOST", "MOD", "MODLIM"})
        m_bed->api.SetVariable(QLatin1String(flag), QStringLiteral("false"));
    m_bed->api.SetVariable(QStringLiteral("TITLE"), QStringLiteral("Options Review"));
    m_host = std::make_unique<SessionHost>();
    // Set before Relay(), which connects to the client's signals.
    m_host->client = m_client.get();
    m_host->Relay(*m_store);
    // The host and its client are ready before the view loads, since the view brings the session
    // options to life and these call into the host.
    m_view = QmlTest::LoadView(QStringLiteral("SessionOptionsView.qml"), QSize(640, 120));
    QVERIFY(m_view);
    QVERIFY(Options());
    m_host->view = m_view.get();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestSessionOptions::cleanup()
{
    // Hung up before the far end goes, so neither end waits for the other to time out.
    if (m_client && (m_client->IsConnected() || m_client->IsConnecting())) {
        // Also ends a call that is still being set up, such as one left behind by a test that
        // failed half way.
        m_client->SlotHangUp();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->IsConnected(), XpsTestBed::kWaitMs);
    }
    if (m_far) {
        m_far->Run("quit");
        m_far->Finish();
        m_far.reset();
    }
    // From here on, users go before what they use: the view with its options, the host that holds
    // a plain pointer to the client, the client, and then the store.
    m_view.reset();
    m_host.reset();
    m_client.reset();
    KxStateEngine::SetInstance(nullptr);
    m_store.reset();
    // The links outlive the test, so the function that gives the address of this test's web server
    // is removed before the server stops.
    updateXpsLinks([](XpsLinks& links) { links.webServerUrl = nullptr; });
    m_bed.reset();
}

void TestSessionOptions::Press(const QString& button, const QString& code)
{
    // A JavaScript function in QML takes its arguments as QVariant, so both are wrapped; an
    // argument of type QString would not match. The call is direct: when it returns, the button's
    // handler has run.
    QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), "press", Q_ARG(QVariant, button), Q_ARG(QVariant, code)));
}

void TestSessionOptions::Page(const QString& command)
{
    auto* notifications = QmlTest::Item<QObject>(m_view.get(), QStringLiteral("notifications"));
    QVERIFY(notifications);
    // Emits the notification that carries a page's command, so the view handles it just as it does
    // a command from the web page.
    QVERIFY(QMetaObject::invokeMethod(notifications, "emitGenericCmd", Q_ARG(QString, command)));
}

void TestSessionOptions::StartFarEnd()
{
    m_far = std::make_unique<HostProcess>();
    QVERIFY(m_far->Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca.Directory(), QStringLiteral("serve")}));
    // Run() gives a negative number when the command fails.
    QVERIFY(m_far->Run("name Presenter") >= 0);
    const quint16 port = m_far->ListenOnFreePort();
    QVERIFY(port);
    // Has to be set before the join, because the port is looked up while joining.
    m_bed->api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(port));
}

void TestSessionOptions::AcceptCall()
{
    // The far end can accept only a call that has reached it, so its report of the incoming call
    // is awaited first.
    QVERIFY(m_far->WaitForEvent("Incoming Tester"));
    QVERIFY(m_far->Run("accept") >= 0);
    // Waits for the options and not just for the client, since the tests go on to use the options'
    // state.
    QTRY_VERIFY_WITH_TIMEOUT(Options()->isSessionInProgress(), XpsTestBed::kWaitMs);
}

void TestSessionOptions::Join(const QString& code)
{
    StartFarEnd();
    m_bed->api.SetVariable(QStringLiteral("PIN"), code);
    Press(QStringLiteral("join"), code);
    // After a failure in one of the steps above no call will arrive, and waiting for it would only
    // add a second failure to the first.
    if (!QTest::currentTestFailed())
        AcceptCall();
}

void TestSessionOptions::EndFarEnd()
{
    QVERIFY(m_far->Run("quit") >= 0);
    QCOMPARE(m_far->Finish(), 0);
    m_far.reset();
}

QStringList TestSessionOptions::Commands(const QString& name) const
{
    QStringList found;
    for (const RecordedRequest& request : m_bed->Commands())
        if (StandInControlApi::Command(request) == name)
            found << name;
    return found;
}

// "rs" in a code never switches to automatic remote support: the code is dialled as typed, from
// the join page and from a page's playback command alike.
void TestSessionOptions::rsCodeIsDialledAsTyped_data()
{
    QTest::addColumn<bool>("fromPage");
    QTest::addColumn<QString>("code");
    QTest::newRow("rs at index 5") << false << "12345rs";
    QTest::newRow("rs at index 6") << false << "123456rs";
    QTest::newRow("rs at index 6, more after") << false << "123456rs77";
    QTest::newRow("rs at index 6 from a page") << true << "123456rs";
}

void TestSessionOptions::rsCodeIsDialledAsTyped()
{
    QFETCH(bool, fromPage);
    QFETCH(QString, code);
    // These codes lead to no session, so the dial is only noted.
    m_host->liveDial = false;
    if (fromPage)
        Page(QStringLiteral("{\"action\":\"playback\",\"number\":\"%1\"}").arg(code));
    else
        Press(QStringLiteral("guest"), code);
    // The list has to match as a whole, so anything the options did besides this one dial would
    // show up.
    QCOMPARE(m_host->Take(), QStringList{"DialNow " + code});
}

// Each row pairs the JSON a page sends with the one note it must cause. startPacketCapture,
// uploadLastCapture and downloadUpdate are not among them, because they ask the user first;
// pageRequestsWaitForYes covers those.
void TestSessionOptions::pageCommandsReachTheirForwarder_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("call");
    const auto row = [](const char* name, const char* command, const char* call) {
        QTest::newRow(name) << QString::fromLatin1(command) << QString::fromLatin1(call);
    };
    row("downloadFiles", R"({"action":"downloadFiles","urls":["a"]})", R"(downloadFiles {"action":"downloadFiles","urls":["a"]})");
    row("updateItem", R"({"action":"updateItem","filename":"n.txt","text":"hi"})", "updateItem n.txt hi");
    row("openFile", R"({"action":"openFile","filename":"n.txt"})", "openFile n.txt");
    row("openFileDialog", R"({"action":"openFileDialog","filename":"n.txt"})", "openFileDialog n.txt");
    row("uploadFiles", R"({"action":"uploadFiles","url":"https://up"})", "uploadFiles https://up");
    row("listFiles", R"({"action":"listFiles"})", "listFiles");
    row("getItem", R"({"action":"getItem","filename":"n.txt"})", "getItem n.txt");
    row("deleteFile", R"({"action":"deleteFile","filename":"n.txt"})", "deleteFile n.txt");
    row("tryGoOnline", R"({"action":"tryGoOnline"})", "tryGoOnline");
    row("checkIfOnline", R"({"action":"checkIfOnline","id":"p1"})", "checkIfOnline p1");
    row("dialAccessCode", R"({"action":"dialAccessCode","id":"p1","accessCode":"555"})", "dialAccessCode p1 555");
    row("hangUpCall", R"({"action":"hangUpCall","id":"p1"})", "hangUpCall p1");
    row("muteMic", R"({"action":"muteMic","id":"p1"})", "muteMic p1");
    row("unmuteMic", R"({"action":"unmuteMic","id":"p1"})", "unmuteMic p1");
    row("installPacketCaptureDriver", R"({"action":"installPacketCaptureDriver","id":"p1"})",
        "installPacketCaptureDriver p1");
    row("stopPacketCapture", R"({"action":"stopPacketCapture","id":"p1"})", "stopPacketCapture p1");
    row("getInfo", R"({"action":"getInfo","id":"p1"})", "getInfo p1");
}

void TestSessionOptions::pageCommandsReachTheirForwarder()
{
    QFETCH(QString, command);
    QFETCH(QString, call);
    // Watching has to start before the command is sent: the answer to getItem comes back while
    // Page() is still running.
    QSignalSpy js(Options(), &KxSessionOptions::SignalCallJS);
    Page(command);
    QCOMPARE(m_host->apiCalls, QStringList{call});
    // getItem alone has an answer to pass on. value() gives an empty entry when no signal came, so
    // the comparison fails instead of reading past the end of the list.
    if (call.startsWith(QLatin1String("getItem")))
        QCOMPARE(js.value(0).value(0).toString(), QStringLiteral("Ext.app.onCmd({\"item\":\"n.txt\"})"));
}

// A forwarder called from anywhere but the delivery of its own page command does nothing.
void TestSessionOptions::forwardersActOnlyForThePageChannel()
{
    KxSessionOptions* options = Options();
    // Called directly, with no page command under way. These calls must leave apiCalls empty,
    // which the exact comparison at the end confirms.
    options->deleteFile(QStringLiteral("n.txt"));
    options->dialAccessCode(QStringLiteral("p1"), kCode);
    options->downloadUpdate(QStringLiteral("p1"));
    // A handler of another word cannot reach it either.
    auto* notifications = QmlTest::Item<KX::KxNotifications>(m_view.get(), QStringLiteral("notifications"));
    // This handler runs while "listFiles" is being delivered, so a delivery is under way, only of
    // another action. deleteFile must therefore compare the action being delivered with its own
    // name and not just ask whether there is one.
    QObject::connect(notifications, &KX::KxNotifications::genericCmd, options,
                     [options] { options->deleteFile(QStringLiteral("other.txt")); });
    Page(QStringLiteral(R"({"action":"listFiles"})"));
    QCOMPARE(m_host->apiCalls, QStringList{"listFiles"});
    // The mark is gone once the delivery is over, so a later direct call finds nothing to lean on.
    QCOMPARE(KX::KxNotifications::DeliveringAction(), QString());
}

// Three actions with two answers each give six rows.
void TestSessionOptions::pageRequestsWaitForYes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("yes");
    for (const char* action : {"startPacketCapture", "uploadLastCapture", "downloadUpdate"}) {
        QTest::addRow("%s yes", action) << QString::fromLatin1(action) << true;
        QTest::addRow("%s no", action) << QString::fromLatin1(action) << false;
    }
}

void TestSessionOptions::pageRequestsWaitForYes()
{
    QFETCH(QString, action);
    QFETCH(bool, yes);
    // The answer is arranged before the command that opens the box.
    KxTest::answerWith(yes ? QMessageBox::Yes : QMessageBox::No);
    Page(QStringLiteral("{\"action\":\"%1\",\"id\":\"p7\"}").arg(action));
    // Asked, not waited for: the page's command returns, and the answer acts.
    QTRY_COMPARE(m_host->apiCalls, QStringList{yes ? action + " p7" : "declined p7 " + action});
}

// What a page API answers reaches the page as one value of the page function, never as code.
void TestSessionOptions::pageAnswersAreValues_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("script");
    QTest::newRow("object") << R"({"id":"p1","ok":true})" << R"(Ext.app.onCmd({"id":"p1","ok":true}))";
    // An answer that is valid JSON is parsed and written out again in compact form, which is why
    // the space after the comma is gone.
    QTest::newRow("array") << R"([1, 2])" << R"(Ext.app.onCmd([1,2]))";
    // Text that isn't JSON becomes one string literal. Its quotes are escaped, so the brackets and
    // semicolons in it can't end the call to onCmd.
    QTest::newRow("script text") << R"("});alert(document.cookie);({")"
                                 << R"(Ext.app.onCmd("\"});alert(document.cookie);({\""))";
    // The start is a valid object, but the text as a whole is not JSON, so all of it is passed as
    // a string. A parser that stopped after the first value would miss the rest.
    QTest::newRow("object followed by code") << R"({"a":1});alert(1)//)" << R"(Ext.app.onCmd("{\"a\":1});alert(1)//"))";
    // JSON allows these two characters in a string, but older JavaScript treats them as line ends
    // and would reject the literal. They are written as escapes for that reason.
    QTest::newRow("line separators") << QString(QChar(0x2028)) + "x" + QChar(0x2029)
                                     << R"(Ext.app.onCmd("\u2028x\u2029"))";
    QTest::newRow("empty") << QString() << R"(Ext.app.onCmd(""))";
}

void TestSessionOptions::pageAnswersAreValues()
{
    QFETCH(QString, answer);
    QFETCH(QString, script);
    QSignalSpy js(Options(), &KxSessionOptions::SignalCallJS);
    Options()->SlotCallJS(answer);
    QCOMPARE(js.value(0).value(0).toString(), script);
}

void TestSessionOptions::joinLockHandShareLeave()
{
    KxSessionOptions* options = Options();
    // Made before the join, so the change to connected is counted.
    QSignalSpy connected(options, &KxSessionOptions::connectedChanged);
    Join(kCode);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(connected.count() >= 1);
    QCOMPARE(m_host->Take(), QStringList{"Dial " + kCode + " 1"});
    QCOMPARE(options->currentAccessCode(), kCode);
    QCOMPARE(options->currentSessionName(), QStringLiteral("Options Review"));
    QmlTest::Screenshot(m_view.get(), QStringLiteral("sessionoptions-joined.png"));

    // Lock: No sends nothing and turns the toggle back; Yes sends the lock.
    KxTest::answerWith(QMessageBox::No);
    Press(QStringLiteral("lock"));
    // The view counts how often it was told to put the toggle back; after a No that has happened
    // once without a request to the server.
    QCOMPARE(m_view->rootObject()->property("unlockCompletions").toInt(), 1);
    QVERIFY(Commands(QStringLiteral("lock")).isEmpty());
    KxTest::answerWith(QMessageBox::Yes);
    Press(QStringLiteral("lock"));
    // The completion comes only after the server has answered, hence the long wait. By then the
    // request has been recorded, so the count below needs no wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(m_view->rootObject()->property("lockCompletions").toInt(), 1, XpsTestBed::kWaitMs);
    QCOMPARE(Commands(QStringLiteral("lock")).size(), 1);

    // The raised hand goes out to the session (this end presents, so the request stays here).
    QSignalSpy hand(options, &KxSessionOptions::raiseHandChanged);
    Press(QStringLiteral("hand"));
    QVERIFY(options->isHandRaised());
    QVERIFY(m_far->WaitForEvent("ClientCommandReceived peer 0 c:hand:done"));
    Press(QStringLiteral("hand"));
    QVERIFY(!options->isHandRaised());
    // Raising and lowering the hand each give one signal.
    QCOMPARE(hand.count(), 2);

    // Sharing in a call starts the window's presentation action once, a moment later.
    Press(QStringLiteral("share"));
    // Compares `calls` and not Take(), because QTRY_COMPARE evaluates its expression again and
    // again and Take() would empty the list each time. The list is cleared afterwards.
    QTRY_COMPARE(m_host->calls, QStringList{"StartPresentation"});
    m_host->Take();

    // Muted in the call (the room says so), then leaving: a participant who is neither host nor
    // moderator leaves without a question, and out of the call nothing is muted.
    QVERIFY(QMetaObject::invokeMethod(options, "SlotLocalMutedChanged", Q_ARG(bool, true)));
    QVERIFY(options->isMyVoipMuted());
    // Drops the signals of the join, so the count below can only come from leaving.
    connected.clear();
    Press(QStringLiteral("leave"));
    QCOMPARE(m_host->Take(), QStringList{"Disconnect"});
    QTRY_VERIFY_WITH_TIMEOUT(!options->isSessionInProgress(), XpsTestBed::kWaitMs);
    QVERIFY(connected.count() >= 1);
    QVERIFY(!options->isHandRaised());
    // The microphone was still muted when the call ended, so this shows that the end of the call
    // clears the state.
    QVERIFY(!options->isMyVoipMuted());
    QmlTest::Screenshot(m_view.get(), QStringLiteral("sessionoptions-left.png"));

    // Ending without an argument ends the meeting for everybody.
    Press(QStringLiteral("end"));
    // The call is already over here; the options still pass the request on to the host, with
    // `kill` set.
    QCOMPARE(m_host->Take(), QStringList{"DisconnectAll 1"});
}

void TestSessionOptions::joinOverACallAsksFirst()
{
    Join(kCode);
    if (QTest::currentTestFailed())
        return;
    // Clears the note of the first dial, so the comparisons below see only what the second join
    // does.
    m_host->Take();
    const int enables = m_host->loginEnables;
    KxTest::answerWith(QMessageBox::No);
    Press(QStringLiteral("join"), QStringLiteral("987654321"));
    QCOMPARE(m_host->Take(), QStringList{});
    // After a No the login controls are enabled again, once, so the user can type another code.
    QCOMPARE(m_host->loginEnables, enables + 1);
    QVERIFY(Options()->isSessionInProgress());
    // Return takes the default answer, No: the meeting the user is in stays.
    KxTest::whenBoxShown([](QMessageBox* box) {
        // In a message box Return presses the default button, so the result shows which one that
        // is.
        QTest::keyClick(box, Qt::Key_Return);
    });
    Press(QStringLiteral("join"), QStringLiteral("987654321"));
    QCOMPARE(m_host->Take(), QStringList{});
    QVERIFY(Options()->isSessionInProgress());

    // No far end is there for the second code, so the dial is only noted. The hang-up still goes
    // to the real client.
    m_host->liveDial = false;
    KxTest::answerWith(QMessageBox::Yes);
    Press(QStringLiteral("join"), QStringLiteral("987654321"));
    // The old call is ended first, without a second question, then the new code is dialled, and
    // the web view is loaded last.
    QCOMPARE(m_host->Take(), (QStringList{"HangUp 0", "Dial 987654321 1", "LoadWebView"}));
}

// Sharing from outside a call joins the current room and shares once the call is up; later
// reports of the call start nothing more.
void TestSessionOptions::joinThenShareRunsOnce()
{
    KX::KxSessionList rooms;
    m_host->rooms = &rooms;
    rooms.SlotSessionAdded(QStringLiteral("Weekly"), kCode, 3, false, 1, true, false);
    QCOMPARE(rooms.rowCount(), 1);
    // The list has a room but none is current yet; sharing has to pick row 0 by itself.
    QCOMPARE(rooms.getCurrentIndex(), -1);

    // Join() is not used here because the share button has to do the dialling. The far end must be
    // listening before it is pressed.
    StartFarEnd();
    m_bed->api.SetVariable(QStringLiteral("PIN"), kCode);
    Press(QStringLiteral("share"));
    QCOMPARE(rooms.getCurrentIndex(), 0);
    QCOMPARE(m_host->Take(), QStringList{"Dial " + kCode + " 1"});
    AcceptCall();
    // Leaves the note in the list, so the comparison at the end counts this start together with
    // any later one.
    QTRY_COMPARE(m_host->calls, QStringList{"StartPresentation"});
    emit m_host->SignalConnectedCall(true);
    emit m_host->SignalConnectedCall(true);
    // Sharing starts after a delay, so a second start would also come late. Twice the delay gives
    // it time to show.
    QTest::qWait(2 * KxSessionOptions::kStartSharingDelayMs);
    QCOMPARE(m_host->Take(), QStringList{"StartPresentation"});
}

// A join that fails is not tried again by the pending share.
void TestSessionOptions::failedJoinDoesNotLoop()
{
    KX::KxSessionList rooms;
    m_host->rooms = &rooms;
    rooms.SlotSessionAdded(QStringLiteral("Weekly"), kCode, 3, false, 1, true, false);
    QSignalSpy error(Options(), &KxSessionOptions::connectError);
    // Nobody listens at the data server's port.
    m_bed->api.SetVariable(QStringLiteral("PIN"), kCode);
    Press(QStringLiteral("share"));
    // The client's own time limit for a call is kWaitMs, so a failure may come only after that
    // time; the wait here is twice as long.
    QTRY_VERIFY_WITH_TIMEOUT(error.count() >= 1, 2 * XpsTestBed::kWaitMs);
    emit m_host->SignalConnectedCall(false);
    emit m_host->SignalConnectedCall(false);
    // A repeated dial or a late start of sharing would fall within this time and be seen in the
    // comparison below.
    QTest::qWait(2 * KxSessionOptions::kStartSharingDelayMs);
    QCOMPARE(m_host->Take(), QStringList{"Dial " + kCode + " 1"});
    QVERIFY(Options()->errorCode() != 0);
    QVERIFY(!Options()->isSessionInProgress());
}

// `roles` lists the flags the server reports as true, `answer` is the text of the button to press,
// and `closed` tells whether closeSession must reach the server. An empty `answer` means that no
// question is expected.
void TestSessionOptions::leavePromptChoices_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("roles");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("closed");
    const QString nine = kCode;
    const QString eight = QStringLiteral("12345678");
    QTest::newRow("participant leaves unasked") << nine << "" << "" << QStringList{"Disconnect"} << false;
    // The limit takes away the moderator's choice: this user leaves like a participant.
    QTest::newRow("limited full moderator leaves unasked") << nine << "mod modlim" << "" << QStringList{"Disconnect"} << false;
    QTest::newRow("host: Leave") << nine << "host" << "Leave" << QStringList{"Disconnect"} << false;
    // Ending the meeting hangs up without asking again and sends closeSession, while a plain leave
    // goes through Disconnect and leaves the session open for the others.
    QTest::newRow("host: Leave and End Meeting") << nine << "host" << "Leave and End Meeting" << QStringList{"HangUp 0"} << true;
    QTest::newRow("moderator: Leave and End Meeting") << nine << "mod" << "Leave and End Meeting" << QStringList{"HangUp 0"} << true;
    QTest::newRow("host: Don't Leave") << nine << "host" << "Don't Leave" << QStringList{} << false;
    // A code of eight digits counts as a playback: even a host gets a plain yes or no, and nothing
    // is closed on the server.
    QTest::newRow("playback: Yes") << eight << "host" << "Yes" << QStringList{"Disconnect"} << false;
    QTest::newRow("playback: No") << eight << "host" << "No" << QStringList{} << false;
}

void TestSessionOptions::leavePromptChoices()
{
    QFETCH(QString, code);
    QFETCH(QString, roles);
    QFETCH(QString, answer);
    QFETCH(QStringList, calls);
    QFETCH(bool, closed);
    // Empty parts are skipped, so a row without roles gives an empty list.
    const QStringList set = roles.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // All three flags are written for each row, the false ones too. Whole words are compared, so
    // "modlim" alone would not set MOD: "mod modlim" gives MOD and MODLIM true and HOST false.
    // This has to come before Join(), which reads them.
    for (const char* flag : {"host", "mod", "modlim"})
        m_bed->api.SetVariable(QString::fromLatin1(flag).toUpper(),
                               set.contains(QLatin1String(flag)) ? QStringLiteral("true") : QStringLiteral("false"));
    Join(code);
    if (QTest::currentTestFailed())
        return;
    m_host->Take();
    if (!answer.isEmpty())
        clickButtonNamed(answer);
    Press(QStringLiteral("leave"));
    QCOMPARE(m_host->Take(), calls);
    // closeSession travels to the server after the button has been handled, so it is waited for.
    if (closed)
        QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("closeSession")).size(), 1, XpsTestBed::kWaitMs);
    else
        QVERIFY(Commands(QStringLiteral("closeSession")).isEmpty());
    // A row without calls is one where the user stays, so the session must still be running.
    if (calls.isEmpty())
        QVERIFY(Options()->isSessionInProgress());
    else
        QTRY_VERIFY_WITH_TIMEOUT(!Options()->isSessionInProgress(), XpsTestBed::kWaitMs);
}

// The account object: the password goes in, never out; validation results and the whiteboard
// rule.
void TestSessionOptions::accountInfo()
{
    KX::KxAccountInfo account;
    QSignalSpy success(&account, &KX::KxAccountInfo::validateSuccess);
    QSignalSpy fail(&account, &KX::KxAccountInfo::validateFail);
    QSignalSpy canWb(&account, &KX::KxAccountInfo::canWbChanged);
    account.setProperty("password", QStringLiteral("s3cret"));
    // The password can be written but reads back empty, so a view can't get it out again.
    QCOMPARE(account.property("password").toString(), QString());
    account.setProperty("userName", QStringLiteral("ann@example.com"));
    QCOMPARE(account.property("userName").toString(), QString());
    QVERIFY(!account.isValidated());

    emit m_host->SignalValidateSuccess();
    QVERIFY(account.isValidated());
    QCOMPARE(success.count(), 1);
    // Only the presence of this call matters, so other notes in the list are allowed.
    QVERIFY(m_host->calls.contains("CloseLogin"));
    // A failure takes back the earlier success: the account is no longer validated.
    emit m_host->SignalValidateFail();
    QVERIFY(!account.isValidated());
    QCOMPARE(fail.count(), 1);
    QCOMPARE(canWb.count(), 0);

    // A view's write opens the whiteboard without a notification.
    QVERIFY(!account.property("canWb").toBool());
    account.setProperty("canWb", true);
    QVERIFY(account.property("canWb").toBool());
    QCOMPARE(canWb.count(), 0);
}

// Returns the path of the saved file, or an empty string when the view has no window manager, so a
// caller's comparison fails instead of a null pointer being used. The folder need not exist; the
// capture creates it.
QString TestSessionOptions::Capture(const QString& folder)
{
    auto* manager = QmlTest::Item<KX::KxWindowManager>(m_view.get(), QStringLiteral("windowManager"));
    if (!manager)
        return QString();
    manager->setCaptureFolder(m_documents.filePath(folder));
    // Arranged first, because captureAndSavePresentation() shows its box before it returns.
    KxTest::answerWith(QMessageBox::Ok);
    manager->captureAndSavePresentation();
    return manager->lastCaptureFile();
}

void TestSessionOptions::presentationCapturesAreNumbered()
{
    // Outside a session the captures go to "Captures"; in a session the folder is named after the
    // title and the code, as captureOfAHostileTitleStaysInside shows.
    const QString folder = m_documents.filePath(QStringLiteral("pz5/Captures/"));
    QCOMPARE(Capture(), folder + "capture.png");
    QCOMPARE(Capture(), folder + "capture1.png");
    QCOMPARE(Capture(), folder + "capture2.png");
    // The first free name wins: the plain one when only numbered ones are left.
    QVERIFY(QFile::remove(folder + "capture.png"));
    QVERIFY(QFile::remove(folder + "capture2.png"));
    QCOMPARE(Capture(), folder + "capture.png");
    // Only capture1.png was left after the removal. The plain name was taken first, and now 1 is
    // in use, so the next free number is 2.
    QCOMPARE(Capture(), folder + "capture2.png");
    const QImage image(folder + "capture1.png");
    QCOMPARE(image.size(), QSize(160, 90));
    // The area itself: the top left is the gradient's white, the bottom its blue.
    QVERIFY(QColor(image.pixel(2, 2)).lightness() > 240);
    // Row 87 is near the bottom of the 90 px high picture, where the gradient is darker than at
    // row 2.
    QVERIFY(QColor(image.pixel(2, 87)).lightness() < QColor(image.pixel(2, 2)).lightness());
}

void TestSessionOptions::captureOfAHostileTitleStaysInside_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder");
    // The title is cleaned as a file name before the code is added: "../x" loses its slash and
    // then its leading dots, which leaves "x".
    QTest::newRow("parent folder") << "../x" << "x (123456789)";
}

void TestSessionOptions::captureOfAHostileTitleStaysInside()
{
    QFETCH(QString, title);
    QFETCH(QString, folder);
    m_bed->api.SetVariable(QStringLiteral("TITLE"), title);
    Join(kCode);
    if (QTest::currentTestFailed())
        return;
    // The title itself is kept as the server sent it; only the folder made from it is cleaned.
    QCOMPARE(Options()->currentSessionName(), title);
    const QString file = Capture();
    // Worked out after the capture, because canonicalFilePath() is empty for a folder that doesn't
    // exist yet. It also resolves links in the path of the temporary folder.
    const QString base = QFileInfo(m_documents.filePath(QStringLiteral("pz5"))).canonicalFilePath();
    QCOMPARE(file, base + '/' + folder + "/capture.png");
    // The slash at the end matters: without it a neighbouring folder such as "pz5x" would pass as
    // well.
    QVERIFY(QFileInfo(file).canonicalFilePath().startsWith(base + '/'));
    QVERIFY(!QImage(file).isNull());
}

// A widget a proxy lays over the area (the shared screen, the board) is in the picture, and a
// documents folder whose name the meeting's rules would not allow is kept as it is.
void TestSessionOptions::captureHoldsWhatTheUserSees()
{
    QQuickItem* tab = QmlTest::Item<QQuickItem>(m_view.get(), QStringLiteral("whiteBoardTab"));
    QVERIFY(tab);
    // The scene of a QQuickWidget starts at the widget's own top left corner, so scene coordinates
    // can be used to place a child widget.
    const QPoint origin = tab->mapToScene(QPointF(0, 0)).toPoint();
    QWidget shared(m_view.get());
    // A plain child widget doesn't paint its palette's background unless told to, and the picture
    // would show the QML area through it.
    shared.setAutoFillBackground(true);
    QPalette red = shared.palette();
    red.setColor(QPalette::Window, Qt::red);
    shared.setPalette(red);
    // Covers the lower half of the 160 by 90 area, rows 45 to 89, and leaves the upper half to the
    // QML content.
    shared.setGeometry(origin.x(), origin.y() + 45, 160, 45);
    // A child added to a window that is already visible stays hidden until it is shown.
    shared.show();

    const QString file = Capture(QStringLiteral("j~smith/pz5"));
    QCOMPARE(file, m_documents.filePath(QStringLiteral("j~smith/pz5/Captures/capture.png")));
    // Cleaning the documents folder like a meeting title would drop the "~" and save into a second
    // folder called "jsmith".
    QVERIFY(!QFileInfo::exists(m_documents.filePath(QStringLiteral("jsmith"))));
    const QImage image(file);
    QCOMPARE(image.size(), QSize(160, 90));
    // Row 70 lies in the covered half and must be red; row 2 below lies in the free half and still
    // shows the light top of the gradient.
    QCOMPARE(QColor(image.pixel(80, 70)), QColor(Qt::red));
    QVERIFY(QColor(image.pixel(2, 2)).lightness() > 240);
}

QTEST_MAIN(TestSessionOptions)
#include "tst_sessionoptions.moc"
