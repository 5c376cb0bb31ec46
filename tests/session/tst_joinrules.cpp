// The join's decisions, driven with lookup replies handed straight to the client and a scripted
// engine that records how it is configured.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "tests/server/xpstestbed.h"
#include "tests/session/clientrecorder.h"
#include "tests/session/scriptedengine.h"

#include "core/services/settingsstore.h"

#include <QtTest>

#include <memory>

namespace {

// Records the engine's configuration as "Name value" lines.
class ConfiguredEngine : public ScriptedEngine
{
public:
    // Lines stand in call order, so comparing the whole list also checks the order in which the
    // client sets the engine up.
    QStringList config;
    HRESULT connectResult = KX::S_OK;

    // The comma operator appends the line first and then yields S_OK, so one return statement both
    // records and answers.
    HRESULT SetHost(const QString& host) override { return config.append("Host " + host), KX::S_OK; }
    HRESULT SetPort(quint16 port) override { return config.append(QStringLiteral("Port %1").arg(port)), KX::S_OK; }
    // QString::arg writes a bool as a number, so true is recorded as "Ssl 1".
    HRESULT SetUseSsl(bool on) override { return config.append(QStringLiteral("Ssl %1").arg(on)), KX::S_OK; }
    HRESULT SetDisplayName(const QString& name) override { return config.append("Name " + name), KX::S_OK; }
    HRESULT SetClientId(const QUuid& id) override
    {
        // The id is written in the client's own text form, braces and capitals, so it can be
        // compared directly with the guid texts in the reply record.
        return config.append("Client " + PanoptixClient::CallIdText(id)), KX::S_OK;
    }
    HRESULT SetSessionId(const QUuid& id) override
    {
        return config.append("Session " + PanoptixClient::CallIdText(id)), KX::S_OK;
    }
    HRESULT Connect() override { return config.append("Connect"), connectResult; }
    HRESULT HangUp() override { return config.append("HangUp"), KX::S_OK; }
    HRESULT SetTitle(const QString& title) override { return config.append("Title " + title), KX::S_OK; }
};

// A complete answer to a successful lookup, which the cases then alter field by field. The
// requested text has to equal the code that was dialled, because a reply for another code is
// dropped.
CActiveSession session(const QString& requested)
{
    CActiveSession r;
    r.requestedAccessCode = requested;
    r.accessCode = requested;
    r.title = QStringLiteral("Review");
    // The name and the address differ, so the engine's "Host" line shows which of the two the
    // client chose.
    r.dataServerDns = QStringLiteral("data.example.com");
    r.dataServerIp = QStringLiteral("192.0.2.10");
    r.dataServerPort = 443;
    r.sessionGuid = QStringLiteral("{5E551011-0000-4000-8000-000000000002}");
    r.clientGuid = QStringLiteral("{C11E0000-0000-4000-8000-000000000003}");
    r.alias = QStringLiteral("Ann");
    r.speed = 2;
    r.useEncryption = true;
    return r;
}

} // namespace

// Each case builds its own test bed, store, client and recorder in init. The usual path is Dial,
// which leaves a lookup pending, then Reply, which plays the server's answer; after that the case
// reads m_engine->config, m_dialled, the store and Failures().
class TestJoinRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectConfiguresEngine();
    void missingAddressFailsOnce();
    void dnsFailureUsesAddressNextTime();
    void replyAfterHangUpOrForAnotherCodeIsDropped();
    void testSessionIdIgnored();
    void voiceChoice_data();
    void voiceChoice();
    void voiceOnlyNumbers_data();
    void voiceOnlyNumbers();
    void addVoiceNumber_data();
    void addVoiceNumber();
    void updateRequiredKeepsEarlierCall();
    void refusedDialIsAFailure_data();
    void refusedDialIsAFailure();
    void hangUpEndsAVoiceDial();
    void lookupThatNeverLeftFailsAtOnce();

private:
    // Calls out and requires that the lookup is left pending, which holds because the test bed
    // never answers it.
    void Dial(const QString& code, bool audio = false);
    // Response 0 stands for a session that was found; the voice-only cases pass 100, with which
    // the text itself is treated as a phone number.
    void Reply(int response, const CActiveSession& record, const QString& reason = QString());
    // The "ConnectionFailed" lines recorded so far, as "ConnectionFailed code reason", with "null"
    // for no reason.
    QStringList Failures();

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;

    std::unique_ptr<KxStateEngine> m_store;
    std::unique_ptr<PanoptixClient> m_client;
    std::unique_ptr<ClientRecorder> m_recorder;
    // Set by the engine factory while the client is being constructed. It is borrowed, so use it
    // only while m_client exists.
    ConfiguredEngine* m_engine = nullptr;
    // One line per dial attempt, refused attempts included: caller, number, server, speed, mute.
    QStringList m_dialled;
    // The link functions read these fields at the moment they are called, so a case may change
    // them after init, even in the middle of a call.
    bool m_phone = false;
    bool m_mustUpdate = false;
    KX::HRESULT m_dialResult = KX::S_OK;
};

void TestJoinRules::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestJoinRules"));
}

void TestJoinRules::init()
{
    m_dialled.clear();
    m_phone = false;
    m_mustUpdate = false;
    m_dialResult = KX::S_OK;
    // The functions capture this object, which is why cleanup puts default links back.
    updateSessionLinks([this](SessionLinks& links) {
        links.isPhoneEnabled = [this] { return m_phone; };
        links.mustUpdate = [this] { return m_mustUpdate; };
        // The dial lines expected below carry this 1, not the 2 that the reply record has as its
        // speed.
        links.networkSpeedClass = [] { return 1; };
        links.dial = [this](const QString& caller, const QString& number, const QString& server, int speed, bool mute) {
            // Fields are joined by single blanks and an empty one still keeps its place: no
            // caller, number 4242, no server, speed 1 and mute off give " 4242  1 0", with a
            // leading blank and two blanks around the empty server.
            m_dialled.append(QStringLiteral("%1 %2 %3 %4 %5").arg(caller, number, server).arg(speed).arg(mute));
            return m_dialResult;
        };
    });
    // The lookup goes out and is never answered; each case hands the reply over itself.
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    StandInControlApi::Behaviour silent;
    silent.silent = true;
    m_bed->api.Set(QStringLiteral("getSessionGuidFromPin"), silent);
    m_store = std::make_unique<KxStateEngine>();
    // GetEvent returns null until the hub has been started, and the recorder made below needs that
    // object.
    QVERIFY(m_store->StartHub());
    // The client's constructor is given no store, so the instance has to be in place before the
    // client is made.
    KxStateEngine::SetInstance(m_store.get());
    // Must be installed before the client is constructed, since construction is when the factory
    // runs and m_engine gets its value.
    PanoptixClient::SetEngineFactory([this](QWidget*, IPanoptix** out, IPanoptixEvents* sink) {
        m_engine = new ConfiguredEngine;
        *out = m_engine;
        // Raised before the factory returns, so the viewer is already reported when the client's
        // constructor ends.
        sink->ViewerInitialized(nullptr);
        return KX::S_OK;
    });
    m_client = std::make_unique<PanoptixClient>(nullptr);
    m_recorder = std::make_unique<ClientRecorder>(m_client.get(), m_store->GetEvent());
}

void TestJoinRules::cleanup()
{
    // Taken down in reverse order of creation: the recorder listens to the client and to the
    // store's event object, so it goes first, and the client goes before the store it reports to.
    m_recorder.reset();
    m_client.reset();
    // The factory captures this object too and must not outlive the case.
    PanoptixClient::SetEngineFactory(nullptr);
    KxStateEngine::SetInstance(nullptr);
    m_store.reset();
    updateSessionLinks([](SessionLinks& links) { links = SessionLinks(); });
    m_bed.reset();
}

void TestJoinRules::Dial(const QString& code, bool audio)
{
    QVERIFY(KX::Succeeded(m_client->SlotCallNow(code, audio)));
    QVERIFY(m_client->SessionLookupPending());
}

void TestJoinRules::Reply(int response, const CActiveSession& record, const QString& reason)
{
    // Calls the client's reply slot directly, as if the lookup had been answered, so the case
    // decides when the reply comes and what it holds.
    m_client->SlotXpsSessionGuid(Xps::EXpsRsp(response), reason, record);
    // Delivers what the reply queued, so a case can check the results straight after Reply.
    QCoreApplication::processEvents();
}

QStringList TestJoinRules::Failures()
{
    // Failures may still be queued, so they are delivered before the lines are read. The lines
    // stay in the recorder, and a later call returns the same failures again.
    QCoreApplication::processEvents();
    QStringList failures;
    for (const QString& line : m_recorder->lines)
        if (line.startsWith(QLatin1String("ConnectionFailed")))
            failures.append(line);
    return failures;
}

void TestJoinRules::connectConfiguresEngine()
{
    Dial("123456789");
    Reply(0, session("123456789"));
    // The title follows Connect and carries a prefix for the engine, while the store keeps the
    // plain "Review" checked below.
    QCOMPARE(m_engine->config,
             (QStringList{"Host data.example.com", "Port 443", "Ssl 1", "Name Ann",
                          "Client {C11E0000-0000-4000-8000-000000000003}",
                          "Session {5E551011-0000-4000-8000-000000000002}", "Connect", "Title Presenter View: Review"}));
    QVERIFY(m_client->IsConnecting());
    // Channel 1 is the data channel; channel 0 is voice.
    QVERIFY(m_store->IsConnecting(1));
    QVERIFY(Failures().isEmpty());
    QCOMPARE(m_store->GetSessionTitle(), QStringLiteral("Review"));
}

void TestJoinRules::missingAddressFailsOnce()
{
    CActiveSession r = session("123456789");
    r.dataServerDns.clear();
    Dial("123456789");
    Reply(0, r);
    // Gives a second failure time to show up, since exactly one is expected.
    QTest::qWait(50);
    QCOMPARE(Failures(), QStringList{"ConnectionFailed 706 Data: Error: No Data Server Specified!"});
    QVERIFY(!m_engine->config.contains("Connect"));
}

void TestJoinRules::dnsFailureUsesAddressNextTime()
{
    Dial("123456789");
    Reply(0, session("123456789"));
    // Engine code 100 comes out as result 800, the one that marks the server's name as not
    // resolving.
    m_engine->Raise([](IPanoptixEvents* sink) { sink->ConnectionFailed(100); });
    QTRY_COMPARE(Failures(), QStringList{"ConnectionFailed 800 null"});
    // Drops the first attempt's lines, so that entry 0 below is the host of the second attempt.
    m_engine->config.clear();
    Dial("123456789");
    Reply(0, session("123456789"));
    QCOMPARE(m_engine->config.value(0), QStringLiteral("Host 192.0.2.10"));
}

void TestJoinRules::replyAfterHangUpOrForAnotherCodeIsDropped()
{
    Dial("123456789");
    // A reply for a code other than the one being looked up starts nothing.
    Reply(0, session("555555555"));
    // The stray reply leaves the pending lookup alone, so the right one could still be taken.
    QVERIFY(m_client->SessionLookupPending());
    QVERIFY(m_engine->config.isEmpty());
    // Hanging up ends the lookup, so the reply that follows is ignored although its code matches
    // the one dialled.
    m_client->SlotHangUp();
    QVERIFY(!m_client->SessionLookupPending());
    Reply(0, session("123456789"));
    QVERIFY(!m_engine->config.contains("Connect"));
    QVERIFY(!m_client->IsConnecting());
    QVERIFY(Failures().isEmpty());
}

// Roles and test sessions come from the server only: the one-character test session id and the
// local test dial do nothing in the product.
void TestJoinRules::testSessionIdIgnored()
{
    // A stored id must not replace the ids from the reply, so both guids from the record are
    // expected below.
    QCOMPARE(settingsSetValue(QStringLiteral("custom_dataGuid"), QStringLiteral("5")), KX::S_OK);
    Dial("123456789");
    Reply(0, session("123456789"));
    QVERIFY(m_engine->config.contains("Session {5E551011-0000-4000-8000-000000000002}"));
    QVERIFY(m_engine->config.contains("Client {C11E0000-0000-4000-8000-000000000003}"));
    QVERIFY(!m_client->Host() && !m_client->Moderator());
    QCOMPARE(m_client->DialLocalTest(), KX::E_NOTIMPL);
    QVERIFY(!m_client->Host() && !m_client->Moderator());
    // Stored settings outlast the case, so the value is emptied for the ones that follow.
    settingsSetValue(QStringLiteral("custom_dataGuid"), QString());
}

void TestJoinRules::voiceChoice_data()
{
    QTest::addColumn<bool>("phone");
    QTest::addColumn<bool>("voip");
    QTest::addColumn<bool>("pointToPoint");
    QTest::addColumn<QString>("dialIn");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QStringList>("dialled");

    const QString client = QStringLiteral("{C11E0000-0000-4000-8000-000000000003}");
    // The record offers a dial-in number here, yet nothing is dialled and the data connection
    // still goes ahead.
    QTest::newRow("phone off: data only") << false << true << false << "+1 555 0100" << true << QStringList{};
    // In a conference the client's guid is the caller and the PIN is the number, and data connects
    // as well.
    QTest::newRow("conference: voice and data") << true << true << false << "" << true
                                                << QStringList{client + " 4242  1 0"};
    QTest::newRow("no voice, no dial-in: data only") << true << false << false << "" << true << QStringList{};
    // Point to point dials the same PIN with an empty caller, and the data engine is never told to
    // connect.
    QTest::newRow("point to point: voice only") << true << true << true << "" << false << QStringList{" 4242  1 0"};
}

void TestJoinRules::voiceChoice()
{
    QFETCH(bool, phone);
    QFETCH(bool, voip);
    QFETCH(bool, pointToPoint);
    QFETCH(QString, dialIn);
    QFETCH(bool, connects);
    QFETCH(QStringList, dialled);

    m_phone = phone;
    CActiveSession r = session("123456789");
    r.voip = voip;
    r.pointToPoint = pointToPoint;
    r.calcVoiceDialIn = dialIn;
    r.voipPin = QStringLiteral("4242");
    Dial("123456789", true);
    Reply(0, r);
    QCOMPARE(m_engine->config.contains("Connect"), connects);
    QCOMPARE(m_dialled, dialled);
    // The preference needs both the session's voice and an enabled phone. It is also true in the
    // point-to-point row, where no data connects.
    QCOMPARE(m_client->PrefVoice(), voip && phone);
    QVERIFY(Failures().isEmpty());
}

// A lookup that names no session dials the text as a phone number.
void TestJoinRules::voiceOnlyNumbers_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QStringList>("dialled");
    QTest::addColumn<QStringList>("failures");

    // The leading 0x60 character is cut off and the rest is dialled even though it is short:
    // "`100" dials 100.
    QTest::newRow("grave accent dials the rest") << QString(QChar(0x60)) + "100" << QStringList{" 100  1 0"}
                                                 << QStringList{};
    // Four plain digits are refused with 701 and the phone is not asked, whereas the eight digits
    // in the next row are dialled whole.
    QTest::newRow("four digits are a bad code") << "1234" << QStringList{} << QStringList{"ConnectionFailed 701 null"};
    QTest::newRow("eight digits are dialled") << "12345678" << QStringList{" 12345678  1 0"} << QStringList{};
}

void TestJoinRules::voiceOnlyNumbers()
{
    QFETCH(QString, requested);
    QFETCH(QStringList, dialled);
    QFETCH(QStringList, failures);

    m_phone = true;
    Dial(requested, true);
    // Only the two code fields are filled, as no session was found: there is no server, guid or
    // PIN to fall back on.
    CActiveSession r;
    r.requestedAccessCode = requested;
    r.accessCode = requested;
    Reply(100, r);
    QCOMPARE(m_dialled, dialled);
    QTest::qWait(20);
    QCOMPARE(Failures(), failures);
    QVERIFY(!m_engine->config.contains("Connect"));
}

void TestJoinRules::addVoiceNumber_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<QString>("number");
    // Voice added later dials a role prefix and the access code, 889 for a host and 888 for a
    // guest: 123456789 becomes 889123456789 for the host. The PIN 4242 in the record is not used.
    QTest::newRow("host") << true << "889123456789";
    QTest::newRow("guest") << false << "888123456789";
}

void TestJoinRules::addVoiceNumber()
{
    QFETCH(bool, host);
    QFETCH(QString, number);
    m_phone = true;
    CActiveSession r = session("123456789");
    r.isHost = host;
    r.voip = true;
    r.voipPin = QStringLiteral("4242");
    Dial("123456789", false); // data only; voice is added later
    Reply(0, r);
    QVERIFY(m_dialled.isEmpty());
    QCOMPARE(m_client->SlotAddVoiceToDataCall(), KX::S_OK);
    // Field 1 is the number. Empty fields count in section, so this works with or without a
    // caller.
    QCOMPARE(m_dialled.value(0).section(' ', 1, 1), number);
}

void TestJoinRules::updateRequiredKeepsEarlierCall()
{
    Dial("123456789");
    m_mustUpdate = true;
    // While a lookup is pending, the refused call is told so by its return value alone: no failure
    // is signalled and the pending lookup survives.
    QCOMPARE(m_client->SlotCallNow(QStringLiteral("555555555"), false), KX::E_FAIL);
    QTest::qWait(20);
    QVERIFY(Failures().isEmpty());
    QVERIFY(m_client->SessionLookupPending());
    m_client->SlotHangUp();
    // With no call left to protect, the same refusal is also signalled, as 901.
    QCOMPARE(m_client->SlotCallNow(QStringLiteral("555555555"), false), KX::E_FAIL);
    QTRY_COMPARE(Failures(), QStringList{"ConnectionFailed 901 null"});
    QVERIFY(m_bed->WaitForCommands(1));
    QTest::qWait(50);
    // The one command is the lookup of the first Dial. The wait before it gives a lookup from
    // either refused call time to arrive and be counted.
    QCOMPARE(m_bed->Commands().size(), 1);
}

// The phone places nothing (no voice server, no stack): the join reports it, and the voice
// channel is not left "connecting" with nothing that could ever end it.
void TestJoinRules::refusedDialIsAFailure_data()
{
    QTest::addColumn<int>("response");
    QTest::addColumn<bool>("pointToPoint");
    // The rows cover the three ways a reply leads to a dial: voice with data, voice alone to a
    // session, and voice alone to the text as a number.
    QTest::newRow("conference") << 0 << false;
    QTest::newRow("point to point") << 0 << true;
    QTest::newRow("voice only") << 100 << false;
}

void TestJoinRules::refusedDialIsAFailure()
{
    QFETCH(int, response);
    QFETCH(bool, pointToPoint);
    m_phone = true;
    m_dialResult = KX::E_FAIL;
    // Eight digits, because with response 100 the text itself is dialled and a four-digit code
    // would end in 701 before reaching the phone.
    CActiveSession r = session("12345678");
    r.voip = true;
    r.pointToPoint = pointToPoint;
    r.voipPin = QStringLiteral("4242");
    Dial("12345678", true);
    Reply(response, r);
    QCOMPARE(m_dialled.size(), 1);
    QTRY_COMPARE(Failures(), QStringList{"ConnectionFailed 811 null"});
    // A refused voice dial stops the whole join, so data is not started either.
    QVERIFY(!m_engine->config.contains("Connect"));
    QVERIFY(!m_store->IsConnecting(0));
    QVERIFY(!m_client->IsConnecting());
}

void TestJoinRules::hangUpEndsAVoiceDial()
{
    m_phone = true;
    CActiveSession r = session("123456789");
    r.voip = true;
    r.voipPin = QStringLiteral("4242");
    Dial("123456789", true);
    Reply(0, r);
    // Channel 0 is voice: it counts as connecting once the phone has accepted the dial, and the
    // hang-up has to clear that mark.
    QVERIFY(m_store->IsConnecting(0));
    m_client->SlotHangUp();
    QVERIFY(!m_store->IsConnecting(0));

    // Adding voice that the phone refuses marks nobody as on the phone.
    Dial("123456789", false);
    Reply(0, r);
    // Set only now, after the data join, so that the refusal hits just the added voice.
    m_dialResult = KX::E_FAIL;
    QVERIFY(KX::Failed(m_client->SlotAddVoiceToDataCall()));
    QVERIFY(!m_store->IsConnecting(0));
}

void TestJoinRules::lookupThatNeverLeftFailsAtOnce()
{
    // With no location key the request cannot be sent, so the call fails in its return value and
    // also signals 700.
    m_bed->xps->SetLocationKey(QString());
    QVERIFY(KX::Failed(m_client->SlotCallNow(QStringLiteral("123456789"), false)));
    QTRY_COMPARE(Failures(), QStringList{"ConnectionFailed 700 null"});
    QVERIFY(!m_client->SessionLookupPending());
    // Free for the next call at once.
    m_bed->xps->SetLocationKey(QStringLiteral("LK-1"));
    // Dial itself checks that the call is accepted and that a lookup is pending again.
    Dial("123456789");
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it, as done below.
QTEST_MAIN(TestJoinRules)
#include "tst_joinrules.moc"
