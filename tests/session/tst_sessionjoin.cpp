// Joining and leaving end to end on loopback: the stand-in web server answers the session lookup
// with the address of a listening engine host (second process, TLS), and the session client dials
// the access code, looks the session up, configures and connects its real engine.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "tests/engine/hostprocess.h"
#include "tests/server/xpstestbed.h"
#include "tests/session/clientrecorder.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loopbackports.h"

#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Long enough for the lookup over TLS, so the time-out strikes while the engine connects.
constexpr int kShortCallTimeoutMs = 2000;
const QString kCode = QStringLiteral("123456789");


} // namespace

class TestSessionJoin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void joinConnectsAndHangUpResets();
    void silentDataServerFailsOnce();
    void refusedLookupFailsOnce();
    void missingDataServerFailsOnce();
    void hangUpDuringLookupDropsTheReply();
    void hangUpDuringConnectEndsIdle();
    void voiceCallLinks_data();
    void voiceCallLinks();

private:
    QStringList Failures() const;
    QStringList LookupCodes() const;

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    // The data server's address where a test starts no far end: nobody listens there.
    KxTest::ClosedLoopbackPort m_noDataServer;
    std::unique_ptr<KxStateEngine> m_store;
    std::unique_ptr<PanoptixClient> m_client;
    std::unique_ptr<ClientRecorder> m_recorder;
};

void TestSessionJoin::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestSessionJoin"));
    QCOMPARE(settingsSetValue(QStringLiteral("pref_encryption"), true), KX::S_OK);
}

void TestSessionJoin::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    updateXpsLinks([this](XpsLinks& links) {
        const QUrl web = XpsTestBed::Url(true, m_bed->web.Port());
        links.webServerUrl = [web] { return web; };
    });
    m_store = std::make_unique<KxStateEngine>();
    QVERIFY(m_store->StartHub());
    KxStateEngine::SetInstance(m_store.get());
    m_client = std::make_unique<PanoptixClient>(nullptr);
    QVERIFY(m_client->Engine());
    m_client->SetCallTimeout(XpsTestBed::kWaitMs);
    m_recorder = std::make_unique<ClientRecorder>(m_client.get(), m_store->GetEvent());
    m_bed->api.SetVariable(QStringLiteral("DATA_DNS"), QStringLiteral("127.0.0.1"));
    m_bed->api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(m_noDataServer.port()));
}

void TestSessionJoin::cleanup()
{
    m_recorder.reset();
    m_client.reset();
    KxStateEngine::SetInstance(nullptr);
    m_store.reset();
    updateXpsLinks([](XpsLinks& links) { links.webServerUrl = nullptr; });
    m_bed.reset();
}

QStringList TestSessionJoin::Failures() const
{
    QStringList failures;
    for (const QString& line : m_recorder->lines)
        if (line.startsWith(QLatin1String("ConnectionFailed")))
            failures.append(line);
    return failures;
}

QStringList TestSessionJoin::LookupCodes() const
{
    QStringList codes;
    for (const RecordedRequest& request : m_bed->Commands())
        if (StandInControlApi::Command(request) == QLatin1String("getSessionGuidFromPin"))
            codes.append(StandInControlApi::Value(request, QStringLiteral("pin")));
    return codes;
}

void TestSessionJoin::joinConnectsAndHangUpResets()
{
    HostProcess far;
    QVERIFY(far.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca.Directory(), QStringLiteral("serve")}));
    m_bed->api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("loopback"));
    QVERIFY(far.Run("name Presenter") >= 0);
    const quint16 port = far.ListenOnFreePort();
    QVERIFY(port);
    m_bed->api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(port));

    QVERIFY(KX::Succeeded(m_client->SlotCallNow(kCode, false)));
    QVERIFY(m_client->SessionLookupPending());
    // A second dial while the first runs is refused and sends nothing.
    QCOMPARE(m_client->SlotCallNow(QStringLiteral("555555555"), false), KX::E_FAIL);
    QVERIFY(far.WaitForEvent("Incoming Tester"));
    QVERIFY(far.Run("accept") >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_client->IsConnected(), XpsTestBed::kWaitMs);
    QCOMPARE(LookupCodes(), QStringList{kCode});

    QVERIFY(m_store->IsConnected(1));
    QVERIFY(m_store->GetConnectedDetail(1));
    QCOMPARE(m_store->GetSessionAccessCode(), kCode);
    QCOMPARE(m_store->GetSessionTitle(), QStringLiteral("Loopback Review"));
    QCOMPARE(m_client->SessionGuid(), QStringLiteral("{5E551011-0000-4000-8000-000000000002}"));
    QCOMPARE(m_client->MyClientGuid(), QStringLiteral("{C11E0000-0000-4000-8000-000000000003}"));
    // The moderation commands name the session the client holds.
    QCOMPARE(xpsLinks().currentAccessCode(), kCode);
    QCOMPARE(xpsLinks().currentSessionGuid(), m_client->SessionGuid());

    m_recorder->own = PanoptixClient::CallIdFromText(m_client->MyCallGuid());
    QStringList joined = m_recorder->Take();
    joined.erase(std::remove_if(joined.begin(), joined.end(),
                                [](const QString& l) {
                                    return l.startsWith("ParticipantEnter") || l.startsWith("PresentationInformation")
                                        || l.contains("Granted");
                                }),
                 joined.end());
    QCOMPARE(joined, (QStringList{"AccessCode 123456789", "Title Loopback Review", "DialIn +1 555 0100 N/A",
                                  "Resolving", "Connecting", "Data 111", "Call 1", "Connected own 1"}));
    // Joining while joined is refused too.
    QCOMPARE(m_client->SlotCallNow(kCode, false), KX::E_FAIL);

    QVERIFY(KX::Succeeded(m_client->SlotHangUp()));
    QTRY_VERIFY(m_recorder->lines.contains("Disconnected"));
    QVERIFY(far.WaitForEvent("Disconnected"));
    QTest::qWait(200);
    const QStringList end = m_recorder->Take();
    QCOMPARE(end.count("Disconnected"), 1);
    QVERIFY2(end.contains("Call 0"), qPrintable(end.join(" | ")));
    QVERIFY(Failures().isEmpty());
    QVERIFY(!m_store->IsConnectedOrConnecting());
    QCOMPARE(m_store->GetSessionAccessCode(), QStringLiteral("N/A"));
    QVERIFY(!m_client->IsConnected() && !m_client->IsConnecting() && m_client->AccessCode().isEmpty());
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
}

void TestSessionJoin::silentDataServerFailsOnce()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    m_bed->api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("loopback"));
    m_bed->api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(silent.serverPort()));
    m_client->SetCallTimeout(kShortCallTimeoutMs);

    QVERIFY(KX::Succeeded(m_client->SlotCallNow(kCode, false)));
    QTRY_COMPARE_WITH_TIMEOUT(Failures(), QStringList{"ConnectionFailed 700 null"}, XpsTestBed::kWaitMs);
    QTest::qWait(3 * kShortCallTimeoutMs);
    QCOMPARE(Failures(), QStringList{"ConnectionFailed 700 null"});
    QVERIFY(!m_client->IsConnecting() && !m_client->SessionLookupPending());
    QVERIFY(!m_store->IsConnectedOrConnecting());
    QCOMPARE(m_store->GetSessionAccessCode(), QStringLiteral("N/A"));
}

void TestSessionJoin::refusedLookupFailsOnce()
{
    m_bed->api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("outside-hours"));
    QVERIFY(KX::Succeeded(m_client->SlotCallNow(kCode, false)));
    QTRY_COMPARE_WITH_TIMEOUT(Failures().size(), 1, XpsTestBed::kWaitMs);
    QTest::qWait(300);
    QCOMPARE(Failures(), QStringList{"ConnectionFailed 713 Access not allowed at this time"});
    QVERIFY(m_client->AccessCode().isEmpty());
    QCOMPARE(m_store->GetSessionAccessCode(), QStringLiteral("N/A"));
}

void TestSessionJoin::missingDataServerFailsOnce()
{
    m_bed->api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("no-data-server"));
    QVERIFY(KX::Succeeded(m_client->SlotCallNow(kCode, false)));
    QTRY_COMPARE_WITH_TIMEOUT(Failures().size(), 1, XpsTestBed::kWaitMs);
    QTest::qWait(300);
    QCOMPARE(Failures(), QStringList{"ConnectionFailed 706 Data: Error: No Data Server Specified!"});
    QVERIFY(!m_client->IsConnecting());
}

void TestSessionJoin::hangUpDuringLookupDropsTheReply()
{
    StandInControlApi::Behaviour slow;
    slow.variant = QStringLiteral("loopback");
    slow.delayMs = 300;
    m_bed->api.Set(QStringLiteral("getSessionGuidFromPin"), slow);
    QVERIFY(KX::Succeeded(m_client->SlotCallNow(kCode, false)));
    QVERIFY(m_bed->WaitForCommands(1));
    m_client->SlotHangUp();
    QVERIFY(!m_client->SessionLookupPending());
    QTest::qWait(slow.delayMs + 500);
    QVERIFY(!m_client->IsConnecting());
    QVERIFY(!m_client->HasData());
    QVERIFY(!m_store->IsConnecting(1));
    QVERIFY(Failures().isEmpty());
    QCOMPARE(m_store->GetSessionAccessCode(), QStringLiteral("N/A"));
}

void TestSessionJoin::hangUpDuringConnectEndsIdle()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    m_bed->api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("loopback"));
    m_bed->api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(silent.serverPort()));
    m_client->SetCallTimeout(kShortCallTimeoutMs);
    QVERIFY(KX::Succeeded(m_client->SlotCallNow(kCode, false)));
    QTRY_VERIFY_WITH_TIMEOUT(m_client->IsConnecting(), XpsTestBed::kWaitMs);
    m_client->SlotHangUp();
    QVERIFY(!m_client->IsConnecting());
    QTest::qWait(3 * kShortCallTimeoutMs);
    QVERIFY(Failures().isEmpty());
    QVERIFY(!m_store->IsConnectedOrConnecting());
    // The client can dial again at once.
    m_bed->api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("outside-hours"));
    QVERIFY(KX::Succeeded(m_client->SlotCallNow(kCode, false)));
    QTRY_COMPARE_WITH_TIMEOUT(Failures().size(), 1, XpsTestBed::kWaitMs);
}

void TestSessionJoin::voiceCallLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("answer"); // 0: no box expected
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("lookups");

    const QString own = QStringLiteral("https://127.0.0.1:%1/join?p=987654321&guest");
    QTest::newRow("not a link") << "see you at 10" << 0 << 1 << QStringList{};
    QTest::newRow("other host") << "https://evil.example.net/join?p=987654321" << 0 << 1 << QStringList{};
    QTest::newRow("own service, declined") << own << int(QMessageBox::No) << 0 << QStringList{};
    QTest::newRow("own service, accepted") << own << int(QMessageBox::Yes) << 0 << QStringList{"987654321"};
}

void TestSessionJoin::voiceCallLinks()
{
    QFETCH(QString, link);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(QStringList, lookups);

    if (link.contains("%1"))
        link = link.arg(m_bed->web.Port());
    m_bed->api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("outside-hours"));
    bool asked = false;
    if (answer)
        KxTest::whenBoxShown([&asked, answer](QMessageBox* box) {
            asked = true;
            box->button(QMessageBox::StandardButton(answer))->click();
        });
    // A link of the service is taken to a question, which is shown and answered later.
    QCOMPARE(m_client->SlotCheckForSessionInformation(link), result);
    if (answer)
        QTRY_VERIFY(asked);
    else
        QVERIFY(!asked);
    if (!lookups.isEmpty())
        QVERIFY(m_bed->WaitForCommands(1));
    QTest::qWait(100);
    QCOMPARE(LookupCodes(), lookups);
}

QTEST_MAIN(TestSessionJoin)
#include "tst_sessionjoin.moc"
