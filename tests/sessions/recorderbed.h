#pragma once

#include "recordingsfixture.h"

#include "sessions/dialogrecord.h"

#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/server/xpstestbed.h"
#include "tests/session/scriptedengine.h"

#include <QMainWindow>

namespace RecordingsTest {

// The session client's engine: joins without a network and writes down each recorder operation
// with its argument ("Pause 1", "JumpTo 42").
class RecorderEngine : public ScriptedEngine
{
public:
    QStringList log;

    QStringList Take() { return std::exchange(log, {}); }
    HRESULT Note(const QString& line) { return log.append(line), KX::S_OK; }

    HRESULT SetHost(const QString&) override { return KX::S_OK; }
    HRESULT SetPort(quint16) override { return KX::S_OK; }
    HRESULT SetUseSsl(bool) override { return KX::S_OK; }
    HRESULT SetDisplayName(const QString&) override { return KX::S_OK; }
    HRESULT SetClientId(const QUuid&) override { return KX::S_OK; }
    HRESULT SetSessionId(const QUuid&) override { return KX::S_OK; }
    HRESULT SetTitle(const QString&) override { return KX::S_OK; }
    HRESULT Connect() override { return KX::S_OK; }
    HRESULT HangUp() override { return Note(QStringLiteral("HangUp")); }
    HRESULT Play(bool fromStart) override { return Note(QStringLiteral("Play ") + Bit(fromStart)); }
    HRESULT Pause(bool pause) override { return Note(QStringLiteral("Pause ") + Bit(pause)); }
    HRESULT PlayFast(bool fast) override { return Note(QStringLiteral("PlayFast ") + Bit(fast)); }
    HRESULT JumpTo(int position) override { return Note(QStringLiteral("JumpTo %1").arg(position)); }
    HRESULT Jump(bool forward) override { return Note(QStringLiteral("Jump ") + Bit(forward)); }
    HRESULT GetDuration() override { return Note(QStringLiteral("GetDuration")); }
    HRESULT PlayChat(bool on) override { return Note(QStringLiteral("PlayChat ") + Bit(on)); }
};

// A signed-in member, the stand-in web server, a session client on the recorder engine and the
// recorder over a main window. Join() dials an access code that the stand-in looks up.
class RecorderBed
{
public:
    static constexpr const char* kMeeting = "123456789";

    explicit RecorderBed(const TestCa& ca)
        : bed(ca)
    {
        bed.SignIn();
        store.StartHub();
        KxStateEngine::SetInstance(&store);
        PanoptixClient::SetEngineFactory([this](QWidget*, IPanoptix** out, IPanoptixEvents* sink) {
            engine = new RecorderEngine;
            *out = engine;
            sink->ViewerInitialized(nullptr);
            return KX::S_OK;
        });
        client = std::make_unique<PanoptixClient>(nullptr);
        host.mainWidget = &window;
        DialogRecord::ResetFirstRefresh();
        recorder = std::make_unique<DialogRecord>(&host, &window);
        // The list requests of the first refresh are not what these cases look at.
        bed.api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("recorder"));
        Session(true, true, false);
    }

    ~RecorderBed()
    {
        recorder.reset();
        client.reset();
        PanoptixClient::SetEngineFactory(nullptr);
        KxStateEngine::SetInstance(nullptr);
    }

    // What the next lookup says of this user and the session.
    void Session(bool isHost, bool moderator, bool playback)
    {
        bed.api.SetVariable(QStringLiteral("HOST"), isHost ? QStringLiteral("true") : QStringLiteral("false"));
        bed.api.SetVariable(QStringLiteral("MOD"), moderator ? QStringLiteral("true") : QStringLiteral("false"));
        bed.api.SetVariable(QStringLiteral("REC"), playback ? QStringLiteral("true") : QStringLiteral("false"));
    }

    // Dials, lets the stand-in answer the lookup and has the engine report the call connected.
    void Join(const QString& code = QLatin1String(kMeeting))
    {
        bed.api.SetVariable(QStringLiteral("PIN"), code);
        QVERIFY(KX::Succeeded(client->SlotCallNow(code, false)));
        QTRY_VERIFY_WITH_TIMEOUT(client->HasData() && !client->SessionLookupPending(), XpsTestBed::kWaitMs);
        client->QEventConnected(QStringLiteral("{CA11CA11-0000-4000-8000-000000000001}"), true);
        QVERIFY(recorder->InCall());
        QVERIFY(recorder->IsDataConnected());
        engine->Take();
    }

    // The recorder commands the web server received, as "command name=value ..." for the given
    // parameters.
    QStringList Commands(const QStringList& parameters = {}) const
    {
        QStringList lines;
        for (const RecordedRequest& request : bed.Commands()) {
            const QString command = StandInControlApi::Command(request);
            if (!command.startsWith(QLatin1String("recorder.")) || command == QLatin1String("recorder.getRecordings")
                || command == QLatin1String("recorder.updateDurations"))
                continue;
            QString line = command;
            for (const QString& name : parameters) {
                const QString value = StandInControlApi::Value(request, name);
                if (!value.isNull())
                    line += QStringLiteral(" %1=%2").arg(name, value);
            }
            lines << line;
        }
        return lines;
    }

    XpsTestBed bed;
    KxStateEngine store;
    RecorderEngine* engine = nullptr;
    std::unique_ptr<PanoptixClient> client;
    TestSessionsHost host;
    QMainWindow window;
    std::unique_ptr<DialogRecord> recorder;
};

} // namespace RecordingsTest
