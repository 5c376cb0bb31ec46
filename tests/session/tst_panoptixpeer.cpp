// The session client's peer texts, chat and whiteboard sends, its engine option and playback
// forwarders, and the preferences it hands to a new engine, over an engine that writes down
// every call with its arguments.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/peertext.h"
#include "tests/session/optionengine.h"

#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"
#include "net/kxproxyinfo.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kPeerText = PanoptixClient::CallIdText(OptionEngine::Peer());
const QUuid kOwn(QStringLiteral("{6f1c2d3e-0000-4000-8000-00000000a001}"));
constexpr qint64 kFail = KX::E_FAIL;
constexpr qint64 kUnexpected = KX::E_UNEXPECTED;

using Operation = std::function<qint64(PanoptixClient&)>;

// Every forwarder by name, reduced to one number: its result, or its bool / int answer.
const QMap<QString, Operation>& forwarderTable()
{
    static const QMap<QString, Operation> table{
        {"Disconnect", [](PanoptixClient& c) { return c.Disconnect(); }},
        {"HangUp", [](PanoptixClient& c) { return c.HangUp(); }},
        {"IsDriverPermitted", [](PanoptixClient& c) { return c.IsDriverPermitted(); }},
        {"CanPresent", [](PanoptixClient& c) { return c.CanPresent(); }},
        {"IsDriverAvailable", [](PanoptixClient& c) { return c.IsDriverAvailable(); }},
        {"ShareWhiteboardArea", [](PanoptixClient& c) {
             c.ShareWhiteboardArea(QRect(10, 20, 300, 200));
             return qint64(0);
         }},
        {"IsFullScreen", [](PanoptixClient& c) { return c.IsFullScreen(); }},
        {"SetFullScreen", [](PanoptixClient& c) { return c.SetFullScreen(true); }},
        {"GetScale", [](PanoptixClient& c) { return c.GetScale(); }},
        {"SetScale", [](PanoptixClient& c) { return c.SetScale(true); }},
        {"GetShareClipboard", [](PanoptixClient& c) { return c.GetShareClipboard(); }},
        {"SetShareClipboard", [](PanoptixClient& c) { return c.SetShareClipboard(false); }},
        {"GetAutoRecord", [](PanoptixClient& c) { return c.GetAutoRecord(); }},
        {"SetAutoRecord", [](PanoptixClient& c) { return c.SetAutoRecord(true); }},
        {"GetAllowRecord", [](PanoptixClient& c) { return c.GetAllowRecord(); }},
        {"SetAllowRecord", [](PanoptixClient& c) { return c.SetAllowRecord(true); }},
        {"GetUsePev2", [](PanoptixClient& c) { return c.GetUsePev2(); }},
        {"SetUsePev2", [](PanoptixClient& c) { return c.SetUsePev2(true); }},
        {"GetUseJp2k", [](PanoptixClient& c) { return c.GetUseJp2k(); }},
        {"SetUseJp2k", [](PanoptixClient& c) { return c.SetUseJp2k(true); }},
        {"GetUseGdiCapture2", [](PanoptixClient& c) { return c.GetUseGdiCapture2(); }},
        {"SetUseGdiCapture2", [](PanoptixClient& c) { return c.SetUseGdiCapture2(true); }},
        {"GetPevLevels", [](PanoptixClient& c) { return c.GetPevLevels(); }},
        {"SetPevLevels", [](PanoptixClient& c) { return c.SetPevLevels(-7); }},
        {"GetQualityMask", [](PanoptixClient& c) { return c.GetQualityMask(); }},
        {"SetQualityMask 15", [](PanoptixClient& c) { return c.SetQualityMask(15); }},
        {"SetQualityMask 1", [](PanoptixClient& c) { return c.SetQualityMask(1); }},
        {"SetQualityMask 0", [](PanoptixClient& c) { return c.SetQualityMask(0); }},
        {"GetEffectiveQuality", [](PanoptixClient& c) { return c.GetEffectiveQuality(); }},
        {"SetQuality", [](PanoptixClient& c) { return c.SetQuality(8); }},
        {"GetShowMe", [](PanoptixClient& c) { return c.GetShowMe(); }},
        {"HideMe", [](PanoptixClient& c) { return c.HideMe(true); }},
        {"SetAutoRemote", [](PanoptixClient& c) { return c.SetAutoRemote(true); }},
        {"GetCaptureStatus", [](PanoptixClient& c) { return c.GetCaptureStatus(); }},
        {"SetWindowHidden", [](PanoptixClient& c) { return c.SetWindowHidden(77, true); }},
        {"SetWindowUnhidden", [](PanoptixClient& c) { return c.SetWindowUnhidden(78, true); }},
        {"GetUserData", [](PanoptixClient& c) { return c.GetUserData(); }},
        {"SetUserData", [](PanoptixClient& c) { return c.SetUserData(42); }},
        {"SetWasRecorded", [](PanoptixClient& c) { return c.SetWasRecorded(true); }},
        {"SetPlayDuration", [](PanoptixClient& c) { return c.SetPlayDuration(5000000000LL); }},
        {"SetDedicatedRecorder", [](PanoptixClient& c) { return c.SetDedicatedRecorder(false); }},
        {"RecorderStopPlayback", [](PanoptixClient& c) { return c.RecorderStopPlayback(false); }},
        {"RecorderPausePlayback", [](PanoptixClient& c) { return c.RecorderPausePlayback(true); }},
        {"RecorderPlayFast", [](PanoptixClient& c) { return c.RecorderPlayFast(true); }},
        {"RecorderSeekPlayback", [](PanoptixClient& c) { return c.RecorderSeekPlayback(120); }},
        {"RecorderStepPlayback", [](PanoptixClient& c) { return c.RecorderStepPlayback(false); }},
        {"RecorderGetDuration", [](PanoptixClient& c) { return c.RecorderGetDuration(); }},
        {"RecorderPlayChat", [](PanoptixClient& c) { return c.RecorderPlayChat(true); }},
    };
    return table;
}

} // namespace

class TestPanoptixPeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPeer")), KX::S_OK); }
    void init();
    void cleanup();

    void textsOnTheEngine_data();
    void textsOnTheEngine();
    void publicStatusSentOncePerCall();
    void chatCommandAndWhiteboardNeedTheDataCall();
    void forwarders_data();
    void forwarders();
    void queriesWithOutArguments();
    void proxyRecord();
    void preferencesPushedWhenReady_data();
    void preferencesPushedWhenReady();
    void restartDisconnectKeepsTheThreadRunning();
    void leavingAutoRemoteTakesControlBack();
    void receivedTextsReadWithBounds_data();
    void receivedTextsReadWithBounds();

private:
    void MakeClient(bool withEngine = true);
    void Connect();
    QStringList Sent() const;

    std::unique_ptr<KxStateEngine> m_store;
    std::unique_ptr<PanoptixClient> m_client;
    OptionEngine* m_engine = nullptr; // owned by the client through its reference
};

void TestPanoptixPeer::init()
{
    m_store = std::make_unique<KxStateEngine>();
    QVERIFY(m_store->StartHub());
    KxStateEngine::SetInstance(m_store.get());
}

void TestPanoptixPeer::cleanup()
{
    m_client.reset();
    m_engine = nullptr;
    PanoptixClient::SetEngineFactory(nullptr);
    KxStateEngine::SetInstance(nullptr);
    m_store.reset();
}

void TestPanoptixPeer::MakeClient(bool withEngine)
{
    PanoptixClient::SetEngineFactory([this, withEngine](QWidget*, IPanoptix** out, IPanoptixEvents* sink) {
        sink->ViewerInitialized(nullptr);
        m_engine = withEngine ? new OptionEngine : nullptr;
        *out = m_engine;
        return withEngine ? KX::S_OK : KX::E_OUTOFMEMORY;
    });
    m_client = std::make_unique<PanoptixClient>(nullptr);
    // The preferences step of a new engine has run once the last option reached it.
    if (withEngine)
        QTRY_VERIFY(m_engine->Log().filter("SetForcedLowQuality").size() == 1);
}

void TestPanoptixPeer::Connect()
{
    m_engine->sink->Connected(kOwn, true);
    QTRY_VERIFY(m_client->IsConnected());
}

// What reached the engine after its start-up options.
QStringList TestPanoptixPeer::Sent() const
{
    const QStringList log = m_engine->Log();
    int ready = 0;
    while (ready < log.size() && !log[ready].startsWith(QLatin1String("SetForcedLowQuality")))
        ++ready;
    return log.mid(ready + 1);
}

void TestPanoptixPeer::textsOnTheEngine_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("sent");

    QTest::newRow("moderator to everybody") << "status" << "" << "moderator" << "true" << "SendCommand - c:moderator:true";
    QTest::newRow("reply key with a colon") << "status" << kPeerText << "r:hand" << "done" << "SendCommand peer c:r:hand:done";
    QTest::newRow("percent sequences kept") << "status" << "" << "a%1b" << "%2%1" << "SendCommand - c:a%1b:%2%1";
    QTest::newRow("not a call id is public") << "status" << "peer" << "hand" << "done" << "SendCommand - c:hand:done";
    QTest::newRow("negative number") << "number" << kPeerText << "mute" << "-12" << "SendCommand peer c:mute:-12";
    QTest::newRow("participant status") << "statusText" << kPeerText << "" << "0110" << "SendCommand peer s:0110";
    QTest::newRow("version") << "version" << "" << "" << ""
                             << "SendCommand - v:5.0.63.26:" + getOsVersionString() + "::";
    QTest::newRow("free command") << "command" << kPeerText << "" << "recorder:stop" << "SendCommand peer recorder:stop";
    QTest::newRow("chat") << "chat" << "" << "" << "hello: all %1" << "SendChat - hello: all %1";
    QTest::newRow("whiteboard") << "wb" << "" << "" << "KXWB1" << "SendData - KXWB1 1";
}

void TestPanoptixPeer::textsOnTheEngine()
{
    QFETCH(QString, operation);
    QFETCH(QString, call);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, sent);
    MakeClient();
    Connect();
    PanoptixClient& c = *m_client;
    qint64 result = 0;
    if (operation == "status")
        result = c.SendClientStatus(call, key, value);
    else if (operation == "number")
        result = c.SendClientStatusNumber(call, key, value.toInt());
    else if (operation == "statusText")
        result = c.SendStatusText(call, value);
    else if (operation == "version")
        result = c.SendVersion(call);
    else if (operation == "command")
        result = c.SlotSendCommand(call, value);
    else if (operation == "chat")
        result = c.SlotSendChat(call, value);
    else if (operation == "wb")
        result = c.SlotSendWhiteboardData(PanoptixClient::CallIdFromText(call), value.toLatin1(), true);
    // The engine's answer is passed on unchanged.
    QCOMPARE(result, qint64(KX::S_FALSE));
    QCOMPARE(Sent(), QStringList{sent});
}

void TestPanoptixPeer::publicStatusSentOncePerCall()
{
    MakeClient();
    Connect();
    PanoptixClient& c = *m_client;
    m_engine->answer = KX::S_OK;
    QCOMPARE(c.SendStatusText(QString(), QStringLiteral("0101")), KX::S_OK);
    QCOMPARE(c.SendStatusText(kPeerText, QStringLiteral("0101")), KX::S_OK);
    QCOMPARE(c.SendStatusText(QString(), QStringLiteral("0101")), KX::S_FALSE);
    QCOMPARE(c.SendStatusText(kPeerText, QStringLiteral("1111")), KX::S_OK);
    QCOMPARE(c.SendStatusText(QString(), QStringLiteral("0101")), KX::S_FALSE);
    QCOMPARE(c.SendStatusText(QString(), QString()), KX::E_FAIL);
    QCOMPARE(c.SendStatusText(QString(), QStringLiteral("0100")), KX::S_OK);
    QCOMPARE(c.SendStatusText(QString(), QStringLiteral("0101")), KX::S_OK);
    // After the disconnect that follows a hang-up the first public status goes out again.
    m_engine->sink->Disconnected();
    QTRY_VERIFY(!c.IsConnected());
    QCOMPARE(c.SendStatusText(QString(), QStringLiteral("0101")), KX::S_OK);
    QCOMPARE(Sent().filter("SendCommand"), (QStringList{"SendCommand - s:0101", "SendCommand peer s:0101", "SendCommand peer s:1111",
                                  "SendCommand - s:0100", "SendCommand - s:0101", "SendCommand - s:0101"}));
}

void TestPanoptixPeer::chatCommandAndWhiteboardNeedTheDataCall()
{
    MakeClient();
    PanoptixClient& c = *m_client;
    QCOMPARE(c.SlotSendChat(QString(), QStringLiteral("early")), KX::E_FAIL);
    QCOMPARE(c.SlotSendCommand(QString(), QStringLiteral("early")), KX::E_FAIL);
    QCOMPARE(c.SlotSendWhiteboardData(QUuid(), "early", false), KX::E_FAIL);
    QCOMPARE(c.HangUp(), KX::E_FAIL);
    // Status and version texts leave the connection to the engine.
    QCOMPARE(c.SendClientStatus(QString(), QStringLiteral("hand"), QStringLiteral("up")), KX::S_FALSE);
    QCOMPARE(Sent(), QStringList{"SendCommand - c:hand:up"});

    m_client.reset();
    MakeClient(false);
    PanoptixClient& none = *m_client;
    QCOMPARE(none.SendClientStatus(QString(), QStringLiteral("hand"), QStringLiteral("up")), KX::E_FAIL);
    QCOMPARE(none.SendClientStatusNumber(QString(), QStringLiteral("mute"), 1), KX::E_FAIL);
    QCOMPARE(none.SendStatusText(QString(), QStringLiteral("01")), KX::E_FAIL);
    QCOMPARE(none.SendVersion(QString()), KX::E_FAIL);
    QCOMPARE(none.SlotSendChat(QString(), QStringLiteral("x")), KX::E_FAIL);
}

void TestPanoptixPeer::forwarders_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("engineCalls");
    QTest::addColumn<qint64>("withEngine");
    QTest::addColumn<qint64>("withoutEngine");

    // The engine answers S_FALSE (1), writes true into bool outs and 6 into int outs.
    const auto row = [](const char* op, const QStringList& calls, qint64 with, qint64 without) {
        QTest::newRow(op) << QString::fromLatin1(op) << calls << with << without;
    };
    row("Disconnect", {"HangUp"}, 0, 0);
    row("IsDriverPermitted", {"IsDriverPermitted"}, 1, 0);
    row("CanPresent", {"CanPresent"}, 1, 0);
    row("IsDriverAvailable", {"IsDriverAvailable"}, 1, 0);
    row("ShareWhiteboardArea", {"ShareWhiteboardRegion 10 20 300 200"}, 0, 0);
    row("IsFullScreen", {"GetFullScreen"}, 1, 0);
    row("SetFullScreen", {"SetFullScreen 1"}, 1, kFail);
    row("GetScale", {"IsScaled"}, 1, 0);
    row("SetScale", {"SetScaled 1"}, 1, kFail);
    row("GetShareClipboard", {"GetClipboard"}, 1, 0);
    row("SetShareClipboard", {"SetClipboard 0"}, 1, kFail);
    row("GetAutoRecord", {"GetAutoRecord"}, 1, 0);
    row("SetAutoRecord", {"SetAutoRecord 1"}, 1, kFail);
    row("GetAllowRecord", {"GetAllowRecord"}, 1, 0);
    row("SetAllowRecord", {"SetAllowRecord 1"}, 1, kFail);
    row("GetUsePev2", {"GetUsePev"}, 1, 0);
    row("SetUsePev2", {"SetUsePev 1"}, 1, kFail);
    row("GetUseJp2k", {"GetUseJp2k"}, 1, 0);
    row("SetUseJp2k", {"SetUseJp2k 1"}, 1, kFail);
    row("GetUseGdiCapture2", {"GetUseDriver"}, 1, 0);
    row("SetUseGdiCapture2", {"SetUseDriver 1"}, 1, kFail);
    row("GetPevLevels", {"GetPevLevels"}, 6, 0);
    row("SetPevLevels", {"SetPevLevels -7"}, 1, kFail);
    row("GetQualityMask", {"GetQualityMask"}, 6, 14);
    // The engine's flag forces the lowest level; only a mask of the low level alone asks that.
    row("SetQualityMask 15", {"SetForcedLowQuality 0"}, 1, kFail);
    row("SetQualityMask 1", {"SetForcedLowQuality 1"}, 1, kFail);
    row("SetQualityMask 0", {"SetForcedLowQuality 0"}, 1, kFail);
    row("GetEffectiveQuality", {"GetEffectiveQuality"}, 6, 4);
    row("SetQuality", {"SetQuality 8"}, 1, kFail);
    row("GetShowMe", {"GetShowMe"}, 1, 0);
    row("HideMe", {"HideMe 1"}, 1, kFail);
    row("SetAutoRemote", {"SetAutoRemote 1"}, 1, kFail);
    // Capture status and the window lists answer true only for the engine's success (0).
    row("GetCaptureStatus", {"GetCaptureStatus"}, 0, 0);
    row("SetWindowHidden", {"SetWindowHidden 77 1"}, 0, 0);
    row("SetWindowUnhidden", {"SetWindowUnhidden 78 1"}, 0, 0);
    row("GetUserData", {"GetUserData"}, 6, 0);
    row("SetUserData", {"SetUserData 42"}, 1, kFail);
    row("SetWasRecorded", {"SetWasRecorded 1"}, 1, kUnexpected);
    row("SetPlayDuration", {"SetPlayDuration 5000000000"}, 1, kUnexpected);
    row("SetDedicatedRecorder", {"SetDedicatedRecorder 0"}, 1, kUnexpected);
    row("RecorderStopPlayback", {"Play 0"}, 1, kUnexpected);
    row("RecorderPausePlayback", {"Pause 1"}, 1, kUnexpected);
    row("RecorderPlayFast", {"PlayFast 1"}, 1, kUnexpected);
    row("RecorderSeekPlayback", {"JumpTo 120"}, 1, kUnexpected);
    row("RecorderStepPlayback", {"Jump 0"}, 1, kUnexpected);
    row("RecorderGetDuration", {"GetDuration"}, 1, kUnexpected);
    row("RecorderPlayChat", {"PlayChat 1"}, 1, kUnexpected);
    // Not connected: the engine is left alone.
    row("HangUp", {}, kFail, kFail);
}

void TestPanoptixPeer::forwarders()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, engineCalls);
    QFETCH(qint64, withEngine);
    QFETCH(qint64, withoutEngine);
    const Operation op = forwarderTable().value(operation);
    QVERIFY(bool(op));

    MakeClient();
    QCOMPARE(op(*m_client), withEngine);
    QCOMPARE(Sent(), engineCalls);

    m_client.reset();
    MakeClient(false);
    QCOMPARE(op(*m_client), withoutEngine);
}

void TestPanoptixPeer::queriesWithOutArguments()
{
    MakeClient(false);
    bool visible = true, hidden = true, shared = true;
    QCOMPARE(m_client->GetViewerState(&visible, &hidden), KX::S_FALSE);
    QVERIFY(!visible && !hidden);
    QCOMPARE(m_client->IsWhiteboardAreaShared(&shared), KX::S_OK);
    QVERIFY(shared); // untouched without engine
    QVERIFY(!m_client->IsWindowShared(5, &shared));
    QVERIFY(!m_client->IsDriverInstalled());
    QVERIFY(!m_client->DriverInstalled());
    QVERIFY(!m_client->DisconnectForRestart());

    m_client.reset();
    MakeClient();
    m_engine->answer = KX::S_OK;
    QVERIFY(m_client->IsDriverInstalled());
    QVERIFY(m_client->DriverInstalled());
    QCOMPARE(m_client->GetViewerState(&visible, &hidden), KX::S_OK);
    QVERIFY(visible && !hidden);
    shared = false;
    QCOMPARE(m_client->IsWhiteboardAreaShared(&shared), KX::S_OK);
    QVERIFY(shared);
    bool windowHidden = false;
    QVERIFY(m_client->IsWindowHidden(9, &windowHidden));
    QVERIFY(windowHidden);
    QVERIFY(m_client->GetCaptureStatus());
    m_engine->flag = false;
    QVERIFY(!m_client->IsDriverInstalled());
    QVERIFY(!m_client->DriverInstalled());
    QCOMPARE(Sent(), (QStringList{"IsDriverInstalled", "GetPresentationVisible", "IsWhiteboardShared",
                                  "IsWindowHidden 9", "GetCaptureStatus", "IsDriverInstalled"}));
}

void TestPanoptixPeer::proxyRecord()
{
    MakeClient(false);
    auto* stale = reinterpret_cast<KxProxyInfo*>(0x1);
    KxProxyInfo* proxy = stale;
    QCOMPARE(m_client->GetProxy(&proxy), KX::E_FAIL);
    QVERIFY(!proxy);

    m_client.reset();
    MakeClient();
    m_engine->answer = KX::E_FAIL;
    proxy = stale;
    QCOMPARE(m_client->GetProxy(&proxy), KX::E_FAIL);
    QVERIFY(!proxy);
    m_engine->answer = KX::S_OK;
    QCOMPARE(m_client->GetProxy(&proxy), KX::S_OK);
    std::unique_ptr<KxProxyInfo> owned(proxy);
    QVERIFY(owned);
    QCOMPARE(owned->GetType(), 2);
    QCOMPARE(owned->GetAddress(), QStringLiteral("proxy.example"));
    QCOMPARE(owned->GetPort(), quint16(3128));
    QVERIFY(owned->IsHttps());
    QCOMPARE(owned->GetUserName(), QStringLiteral("u"));
    QCOMPARE(owned->GetPassword(), QStringLiteral("p"));
}

void TestPanoptixPeer::preferencesPushedWhenReady_data()
{
    QTest::addColumn<QList<bool>>("quality"); // high, good, medium, low
    QTest::addColumn<bool>("lowOnly");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("flags"); // every other boolean preference

    QTest::newRow("all levels") << QList<bool>{true, true, true, true} << false << 15 << true;
    QTest::newRow("good and low") << QList<bool>{false, true, false, true} << false << 5 << false;
    QTest::newRow("none") << QList<bool>{false, false, false, false} << false << 0 << true;
    QTest::newRow("low only") << QList<bool>{false, false, false, true} << true << 1 << false;
}

void TestPanoptixPeer::preferencesPushedWhenReady()
{
    QFETCH(QList<bool>, quality);
    QFETCH(bool, lowOnly);
    QFETCH(int, mask);
    QFETCH(bool, flags);
    const QStringList levels{"pref_useHighQuality", "pref_useGoodQuality", "pref_useMediumQuality", "pref_useLowQuality"};
    for (int i = 0; i < levels.size(); ++i)
        QCOMPARE(settingsSetValue(levels[i], quality[i]), KX::S_OK);
    for (const char* key : {"pref_shareClipboard", "pref_autoRecord", "pref_useGdiCapture2", "pref_usePev2", "pref_useJp2k"})
        QCOMPARE(settingsSetValue(QLatin1String(key), flags), KX::S_OK);
    QCOMPARE(settingsSetValue(QStringLiteral("custom_colorTolerance"), flags ? 12 : 0), KX::S_OK);
    QCOMPARE(PanoptixClient::PreferredQualityMask(), mask);

    MakeClient();
    const QString f = flags ? "1" : "0";
    const QString notF = flags ? "0" : "1";
    const QStringList log = m_engine->Log();
    // The account record of a client without a signed-in account is not premium. The stored
    // preference says "capture without the driver", the engine's option "use the driver".
    const QStringList pushed{"SetClipboard " + f, "SetAutoRecord " + f, "SetAllowRecord 0",
                             "SetUseDriver " + notF, "SetUsePev " + f, "SetUseJp2k " + f,
                             QStringLiteral("SetPevLevels %1").arg(flags ? 12 : 0),
                             QStringLiteral("SetForcedLowQuality %1").arg(int(lowOnly))};
    QCOMPARE(log.mid(log.indexOf("Start") + 1), pushed);
}

// The pause before a restart's disconnect runs on a timer: the call returns at once, the main
// thread keeps handling events, and the disconnect follows once.
void TestPanoptixPeer::restartDisconnectKeepsTheThreadRunning()
{
    MakeClient();
    m_engine->answer = KX::S_OK;
    m_client->SetRestartDelay(300);
    m_store->SetDriverNotFound(QStringLiteral("gone"));
    QSignalSpy done(m_client.get(), &PanoptixClient::SignalDisconnectedForRestart);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_client->DisconnectForRestart());
    QVERIFY(clock.elapsed() < 300);
    QString text;
    QVERIFY(!m_store->GetDriverNotFound(text));
    QVERIFY(m_client->DisconnectForRestart());
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    QVERIFY(Sent().isEmpty());
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(Sent(), QStringList{"HangUp"});

    // A failing engine is reported; an engine released during the pause is not called.
    m_engine->answer = KX::S_FALSE;
    QVERIFY(m_client->DisconnectForRestart());
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QVERIFY(m_client->DisconnectForRestart());
    QCOMPARE(m_client->ShutdownEngine(), KX::S_OK);
    m_engine = nullptr;
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(2).at(0).toBool(), false);
}

void TestPanoptixPeer::leavingAutoRemoteTakesControlBack()
{
    MakeClient();
    Connect();
    m_engine->answer = KX::S_OK;
    QCOMPARE(m_client->SetAutoRemote(true), KX::S_OK);
    // The engine grants without asking; the grant still comes through as the user sees it.
    QSignalSpy granted(m_client.get(), &PanoptixClient::SignalControlGranted);
    m_engine->sink->ControlGranted(OptionEngine::Peer(), true);
    QTRY_COMPARE(granted.count(), 1);
    QCOMPARE(m_client->ControllerCallGuid(), kPeerText);
    QCOMPARE(m_client->SetAutoRemote(false), KX::S_OK);
    // Own control is not the automatic mode's to take back.
    m_engine->sink->ControlGranted(kOwn, true);
    QTRY_COMPARE(granted.count(), 2);
    QCOMPARE(m_client->SetAutoRemote(false), KX::S_OK);
    QCOMPARE(Sent(), (QStringList{"SetAutoRemote 1", "SetAutoRemote 0", "GrantControl peer 0", "SetAutoRemote 0"}));
}

void TestPanoptixPeer::receivedTextsReadWithBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("fields"); // key, value, version, os

    const QString os = getOsVersionString();
    QTest::newRow("setting") << "c:moderator:true" << int(PeerText::StatusSetting) << QStringList{"moderator", "true", "", ""};
    QTest::newRow("reply key") << "c:r:hand:done" << int(PeerText::StatusSetting) << QStringList{"r:hand", "done", "", ""};
    QTest::newRow("value with colon") << "c:url:a:b" << int(PeerText::StatusSetting) << QStringList{"url", "a:b", "", ""};
    QTest::newRow("empty value") << "c:hand:" << int(PeerText::StatusSetting) << QStringList{"hand", "", "", ""};
    QTest::newRow("status flags") << "s:0110" << int(PeerText::ParticipantStatus) << QStringList{"", "0110", "", ""};
    QTest::newRow("version") << "v:5.0.63.26:" + os + "::" << int(PeerText::VersionAnnouncement)
                             << QStringList{"", "", "5.0.63.26", os};
    QTest::newRow("free") << "recorder:duration:12" << int(PeerText::FreeCommand)
                          << QStringList{"", "recorder:duration:12", "", ""};
    const QStringList none{"", "", "", ""};
    QTest::newRow("empty") << "" << int(PeerText::Refused) << none;
    QTest::newRow("too long") << "c:k:" + QString(PeerText::kMaxLength, 'x') << int(PeerText::Refused) << none;
    QTest::newRow("too many fields") << "c:k:" + QString(PeerText::kMaxFields, ':') << int(PeerText::Refused) << none;
    // A key without a value is its own value ("c:version").
    QTest::newRow("no value") << "c:moderator" << int(PeerText::StatusSetting)
                              << QStringList{"moderator", "moderator", "", ""};
    QTest::newRow("empty key") << "c::true" << int(PeerText::Refused) << none;
    QTest::newRow("key with blank") << "c:mod erator:true" << int(PeerText::Refused) << none;
    QTest::newRow("key too long") << "c:" + QString(PeerText::kMaxKeyLength + 1, 'k') + ":1" << int(PeerText::Refused) << none;
    QTest::newRow("flags not binary") << "s:01x0" << int(PeerText::Refused) << none;
    QTest::newRow("no flags") << "s:" << int(PeerText::Refused) << none;
    QTest::newRow("too many flags") << "s:" + QString(PeerText::kMaxStatusFlags + 1, '1') << int(PeerText::Refused) << none;
    // An announcement carries one to four parts; those after the fourth are left out.
    QTest::newRow("version without end") << "v:5.0.63.26:Linux" << int(PeerText::VersionAnnouncement)
                                         << QStringList{"", "", "5.0.63.26", "Linux"};
    QTest::newRow("version extra field") << "v:5:Linux:x::" << int(PeerText::VersionAnnouncement)
                                         << QStringList{"", "", "5", "Linux"};
    QTest::newRow("version empty") << "v::Linux::" << int(PeerText::VersionAnnouncement)
                                   << QStringList{"", "", "", "Linux"};
    QTest::newRow("version control char") << QString("v:5\x01x:Linux::") << int(PeerText::Refused) << none;
}

void TestPanoptixPeer::receivedTextsReadWithBounds()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QStringList, fields);
    const PeerText parsed = PeerText::Parse(text);
    QCOMPARE(int(parsed.kind), kind);
    QCOMPARE((QStringList{parsed.key, parsed.value, parsed.version, parsed.os}), fields);
    // What is logged of a text never holds its arguments.
    const QString logged = PeerText::LogForm(text);
    QVERIFY(!logged.contains(QLatin1String("true")) && !logged.contains(QLatin1String("0110")));
    QVERIFY(logged.size() < 40);
}

QTEST_MAIN(TestPanoptixPeer)
#include "tst_panoptixpeer.moc"
