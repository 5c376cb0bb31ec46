#pragma once

// A main window as start-up leaves it, on a phone whose agent records what it is asked and an
// engine that records the calls and peer texts the window sends.
#include "mainwindow/pz4.h"

#include "panels/participantlistdockwidget.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "voip/pzphone.h"
#include "voip/sipx.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include "tests/session/scriptedpanoptixbase.h"
#include "tests/dialogs/boxcollector.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/connectivitytestserver.h"

#include <QApplication>
#include <QInputDialog>
#include <QMutex>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <memory>

namespace KxTest {

class RecordingAgent : public sipx
{
public:
    QStringList dialled, sounds;
    QList<int> accepted, refused;
    int hangUps = 0;
    bool callActive = false;

    bool IsCallActive(int) override { return callActive; }
    KX::HRESULT Initialize() override
    {
        m_initialised = true;
        return KX::S_OK;
    }
    bool IsInitialized() override { return m_initialised; }
    KX::HRESULT RescanDevices(bool) override { return KX::S_OK; }
    KX::HRESULT ApplyDevices(bool) override { return KX::S_OK; }
    KX::HRESULT SlotVoipDial(QString, QString number, QString, int, ESpeed, bool) override
    {
        dialled << number;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipAccept(int call, ESpeed, QString) override
    {
        accepted << call;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipReject(int call) override
    {
        refused << call;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipHangUp(int) override
    {
        ++hangUps;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipSetMicMute(bool) override { return KX::S_OK; }
    QList<int> tones;
    KX::HRESULT SlotVoipSendTone(int, ETone tone) override
    {
        tones << int(tone);
        return KX::S_OK;
    }
    KX::HRESULT PlaySound(QString sound, int, bool, bool, int, int* result) override
    {
        sounds << sound;
        if (result)
            *result = 0;
        return KX::S_OK;
    }
};

// A voice stack that does not come up, as on a machine whose audio subsystem fails.
class DeadAgent : public RecordingAgent
{
public:
    KX::HRESULT Initialize() override { return KX::E_FAIL; }
};

// The engine's side of grants: what went to which call.
class WireEngine : public ScriptedPanoptixBase
{
public:
    QStringList wire;
    // Also the requests and grants of presentation, control and media; set before the bed is made.
    static inline bool recordModeration = false;

    // The data call is placed; the test reports it connected.
    HRESULT Connect() override
    {
        if (!recordModeration)
            return ScriptedPanoptixBase::Connect();
        return KX::S_OK;
    }
    HRESULT GrantPresentation(const QUuid& call, bool grant) override
    {
        if (!recordModeration)
            return ScriptedPanoptixBase::GrantPresentation(call, grant);
        return Note(QStringLiteral("GrantPresentation %1 %2").arg(CallText(call)).arg(grant));
    }
    HRESULT RequestPresentation(bool request) override
    {
        if (!recordModeration)
            return ScriptedPanoptixBase::RequestPresentation(request);
        return Note(QStringLiteral("RequestPresentation %1").arg(request));
    }
    HRESULT RequestControl(bool request) override
    {
        if (!recordModeration)
            return ScriptedPanoptixBase::RequestControl(request);
        return Note(QStringLiteral("RequestControl %1").arg(request));
    }
    HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) override
    {
        if (!recordModeration)
            return ScriptedPanoptixBase::GrantMedia(call, medium, grant);
        return Note(QStringLiteral("GrantMedia %1 %2 %3").arg(CallText(call)).arg(medium, 8, 16, QLatin1Char('0')).arg(grant));
    }
    HRESULT RequestMedia(std::uint32_t medium, bool request) override
    {
        if (!recordModeration)
            return ScriptedPanoptixBase::RequestMedia(medium, request);
        return Note(QStringLiteral("RequestMedia %1 %2").arg(medium, 8, 16, QLatin1Char('0')).arg(request));
    }
    HRESULT GrantControl(const QUuid& call, bool grant) override
    {
        wire << QStringLiteral("GrantControl %1 %2").arg(call.toString(QUuid::WithBraces).toUpper()).arg(grant);
        return KX::S_OK;
    }
    // The engine's own acceptance of every control request, as last set.
    bool autoRemote = false;
    HRESULT SetAutoRemote(bool on) override
    {
        autoRemote = on;
        return KX::S_OK;
    }
    HRESULT SendCommand(const QUuid& call, const QString& text) override
    {
        wire << QStringLiteral("SendCommand %1 %2").arg(call.toString(QUuid::WithBraces).toUpper(), text);
        return KX::S_OK;
    }
    HRESULT IsSharing(bool* out) override
    {
        *out = false;
        return KX::S_OK;
    }
    HRESULT IsConnected(bool* out) override
    {
        *out = true;
        return KX::S_OK;
    }

private:
    static QString CallText(const QUuid& call) { return call.toString(QUuid::WithBraces).toUpper(); }
    HRESULT Note(const QString& line)
    {
        wire << line;
        return KX::S_OK;
    }
};

// Every line handed to the log while a test runs.
class LogCapture
{
public:
    LogCapture()
    {
        LogWindow::SetTap([this](const QString& text, int) {
            QMutexLocker lock(&m_mutex);
            m_lines << text;
        });
    }
    ~LogCapture() { LogWindow::SetTap(nullptr); }
    QStringList Lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// Answers the next modal input dialog with `text`.
inline void answerInput(const QString& text)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, text] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        dialog->setTextValue(text);
        dialog->accept();
    });
    timer->start();
}

inline QString callId(const char* name)
{
    return PanoptixClient::CallIdText(QUuid::createUuidV5(QUuid(), QString::fromLatin1(name)));
}

// The service's connectivity-test server, on loopback, that start-up's network test reaches as
// it would on a real machine. One for the process: the server client reads the address once,
// when it is made, and outlives every window.
inline ConnectivityTestServer* connectivityTestServer()
{
    static QPointer<ConnectivityTestServer> server;
    if (!server) {
        server = new ConnectivityTestServer;
        server->setParent(qApp);
        if (!server->Start())
            qFatal("connectivity-test server: %s", qPrintable(server->errorString()));
    }
    return server;
}

inline quint16 connectivityTestPort()
{
    return connectivityTestServer()->serverPort();
}

class Pz4Bed
{
public:
    static constexpr int kStartWaitMs = 60000;
    std::unique_ptr<KxStateEngine> store;
    pzphone* phone = nullptr;
    RecordingAgent* agent = nullptr;
    WireEngine* engine = nullptr;
    pz4* window = nullptr;

    // scriptedEngine false: the session client keeps the real engine. `mainView` replaces the
    // built-in main view (a view holding the QML objects the window looks up). `application`: the
    // suite's application object, whose hot keys and translation the window uses. accountReply
    // false: the window is handed over before the start-up's account reply has reached it.
    // `makeWindow`: makes the window (a suite's subclass that records calls) instead of a pz4.
    explicit Pz4Bed(bool phoneUp = true, bool scriptedEngine = true, const QUrl& mainView = QUrl(),
                    pzApp* application = nullptr, bool accountReply = true,
                    std::function<pz4*(pzApp*)> makeWindow = {})
    {
        settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), QStringLiteral("voice.example.com"));
        Setup::SetEnablePhone(true, true);
        settingsSetValue(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
        settingsSetValue(QStringLiteral("custom_testserver_port"), int(connectivityTestPort()));
        store = std::make_unique<KxStateEngine>();
        KxStateEngine::SetInstance(store.get());
        // The window starts the store's thread and hub.
        if (!Xps::Instance())
            new Xps;
        if (scriptedEngine) {
            PanoptixClient::SetEngineFactory([this](QWidget*, IPanoptix** out, IPanoptixEvents*) {
                engine = new WireEngine;
                *out = engine;
                return KX::S_OK;
            });
        }
        phone = new pzphone;
        // The deferred start sets the phone up again: the bed's agent must be the one it makes.
        if (phoneUp)
            phone->SetAgentFactory([this] { return agent = new RecordingAgent; });
        else
            phone->SetAgentFactory([this] { return agent = new DeadAgent; });
        phone->ReInitialize(true);
        window = makeWindow ? makeWindow(application) : new pz4(application);
        if (!mainView.isEmpty())
            window->SetMainViewSource(mainView);
        // The network test that start-up runs validates the account when it passes.
        QSignalSpy accountReplies(window, &pz4::SignalAccountValidation);
        window->Initialize(QString(), QStringList(), false);
        // The user meets a started window: the deferred start and the network test are over. Both
        // read protected settings and build the log's status report, slow on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(window->IsInitialized(), kStartWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Setup::Instance() && !Setup::Instance()->IsNetworkTestRunning(), kStartWaitMs);
        // Later reports of the network monitor are changes.
        QTRY_VERIFY_WITH_TIMEOUT(window->IsInternetStateKnown(), kStartWaitMs);
        // Its queued answer would otherwise overwrite the account a test hands the window.
        if (accountReply)
            QTRY_VERIFY_WITH_TIMEOUT(!accountReplies.isEmpty(), kStartWaitMs);
    }
    ~Pz4Bed()
    {
        delete window;
        PanoptixClient::SetEngineFactory(nullptr);
        KxStateEngine::SetInstance(nullptr);
        updateSessionLinks([](SessionLinks& links) { links.mustUpdate = nullptr; });
    }
    Ui::pz4Class& ui() { return window->Form(); }
    // Waits for a network test that something scheduled to reach the test server and end.
    static void WaitForNetworkTest(int connectionsBefore)
    {
        QTRY_VERIFY_WITH_TIMEOUT(connectivityTestServer()->connections > connectionsBefore, kStartWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!Setup::Instance()->IsNetworkTestRunning(), kStartWaitMs);
    }
    PanoptixClient* client() { return PanoptixClient::Instance(); }
    // A participant of the data session on `call`, named `name`, in the window's participant list
    // as the session handlers add one who entered, a moderator when asked; `clientGuid` null: one
    // made from the call. Null when the list refused it.
    CParticipant* AddParticipant(const QString& call, const QString& name, bool moderator = false,
                                 const QUuid& clientGuid = QUuid())
    {
        ParticipantDescriptor who;
        who.name = name;
        who.terminalType = TerminalType::Client;
        who.callGuid = PanoptixClient::CallIdFromText(call);
        who.clientGuid = clientGuid.isNull() ? QUuid::createUuidV5(QUuid(), call) : clientGuid;
        CParticipant* added = nullptr;
        ParticipantListDockWidget* list = ui().dockParticipants;
        if (KX::Failed(list->AddOrUpdateDataParticipant(false, who, added)))
            return nullptr;
        if (moderator)
            list->UpdateParticipantState(added, EParticipantState::moderator, true);
        return added;
    }
    // The session client joins the session `record` describes and its data call `own` comes up;
    // true once the window took the call as its own and lists the local participant.
    bool JoinDataCall(const CActiveSession& record, const QString& own)
    {
        client()->SlotCallNow(record.accessCode, record.voip);
        client()->SlotXpsSessionGuid(Xps::EXpsRsp(0), QString(), record);
        client()->QEventConnected(own, false);
        store->SetConnected(own, QString(), PanoptixClient::kDataChannel, true, true, false);
        return QTest::qWaitFor([&] { return window->LocalCallId() == own; }) && ui().dockParticipants->LocalParticipant();
    }
    // The phone on the real voice stack, registered as "ann" at `voiceServer` (sipp) over UDP, with
    // no STUN server: the test reaches nothing outside the machine. The bed's agent is gone then.
    void UseRealPhone(const QString& voiceServer)
    {
        Pref::SetValue(QStringLiteral("pref_voipTcp"), false, true);
        Pref::SetValue(QStringLiteral("pref_stunServer"), QString(), true);
        Pref::SetValue(QStringLiteral("pref_voipServerAddress_Pz5"), voiceServer, true);
        sipx::SetAudioFiles(QString(), QString());
        phone->SetAgentFactory([] { return new sipx; });
        agent = nullptr;
        CAccountInfo account;
        account.voipUser = QStringLiteral("ann");
        account.voipPassword = QStringLiteral("Qx7-secret-pw");
        phone->SlotXpsAccountInfo(account);
        QCOMPARE(phone->ReInitialize(true), KX::S_OK);
    }
};

} // namespace KxTest
