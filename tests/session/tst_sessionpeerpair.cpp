// The session client's peer texts on the wire: the far end is the engine's test host in a second
// process, listening over TLS on loopback, and prints every text exactly as it arrived.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/peertext.h"
#include "tests/engine/hostprocess.h"
#include "tests/session/clientrecorder.h"
#include "tests/support/testca.h"

#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QCryptographicHash>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The test host's whiteboard block of a size, so both ends' digests can be compared.
QByteArray block(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

QString digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
}

} // namespace

class TestSessionPeerPair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textsOnTheWire();
    void textsFromTheFarEnd();
    void automaticControlStaysVisibleAndEnds();

private:
    std::unique_ptr<TestCa> m_ca;
    std::unique_ptr<KxStateEngine> m_store;
    std::unique_ptr<PanoptixClient> m_client;
    std::unique_ptr<ClientRecorder> m_recorder;
    std::unique_ptr<HostProcess> m_far;
    QString m_farCall;
};

void TestSessionPeerPair::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPeerPair")), KX::S_OK);
}

// A joined call: this client calls, the host listens and accepts; the calling end presents.
void TestSessionPeerPair::init()
{
    // Preferences the new engine must receive once it is ready.
    QCOMPARE(settingsSetValue(QStringLiteral("pref_shareClipboard"), false), KX::S_OK);
    QCOMPARE(settingsSetValue(QStringLiteral("pref_useJp2k"), true), KX::S_OK);

    m_store = std::make_unique<KxStateEngine>();
    QVERIFY(m_store->StartHub());
    KxStateEngine::SetInstance(m_store.get());
    m_client = std::make_unique<PanoptixClient>(nullptr);
    QCOMPARE(m_client->InitResult(), KX::S_OK);
    IPanoptix* engine = m_client->Engine();
    QVERIFY(engine);
    m_recorder = std::make_unique<ClientRecorder>(m_client.get(), m_store->GetEvent());

    m_far = std::make_unique<HostProcess>();
    QVERIFY(m_far->Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca->Directory(), QStringLiteral("serve")}));
    QVERIFY(m_far->Run("name Listener") >= 0);
    const quint16 port = m_far->ListenOnFreePort();
    QVERIFY(port);
    QCOMPARE(engine->SetHost(QStringLiteral("127.0.0.1")), KX::S_OK);
    QCOMPARE(engine->SetPort(port), KX::S_OK);
    QCOMPARE(engine->SetUseSsl(true), KX::S_OK);
    QCOMPARE(engine->SetDisplayName(QStringLiteral("Caller")), KX::S_OK);
    QVERIFY(KX::Succeeded(engine->Connect()));
    QVERIFY(m_far->WaitForEvent("Incoming Caller"));
    QVERIFY(m_far->Run("accept") >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_client->IsConnected(), 20000);
    QVERIFY(m_far->WaitForEvent("Connected 1"));
    // The far end addresses this client once it has seen it enter.
    QTRY_VERIFY(!m_far->Events().filter(QRegularExpression("^ParticipantEnter peer ")).isEmpty());
    // The recorder hears the client's signals queued; the grants come before the connected signal.
    QTRY_VERIFY(m_recorder->lines.contains("Connected " + m_client->MyCallGuid() + " 1"));
    m_recorder->own = PanoptixClient::CallIdFromText(m_client->MyCallGuid());
    for (const QString& line : m_recorder->lines)
        if (line.startsWith("ParticipantEnter "))
            m_recorder->peer = PanoptixClient::CallIdFromText(line.section(' ', 1, 1));
    QVERIFY(!m_recorder->own.isNull() && !m_recorder->peer.isNull());
    m_farCall = PanoptixClient::CallIdText(m_recorder->peer);
    QTRY_VERIFY(m_client->IAmPresenter() && m_client->IHaveControl());
    m_recorder->Take();
    m_far->TakeEvents();
}

void TestSessionPeerPair::cleanup()
{
    if (m_client && m_client->Engine() && m_client->IsConnected()) {
        m_client->Engine()->HangUp();
        QTRY_VERIFY(!m_client->IsConnected());
    }
    if (m_far) {
        m_far->Run("quit");
        QCOMPARE(m_far->Finish(), 0);
    }
    m_far.reset();
    m_recorder.reset();
    m_client.reset();
    KxStateEngine::SetInstance(nullptr);
    m_store.reset();
}

// Every text the client sends, as the far end's engine reports it: sender, private flag, text.
void TestSessionPeerPair::textsOnTheWire()
{
    // The preferences reached the engine before anything else was asked of it.
    IPanoptix* engine = m_client->Engine();
    bool clipboard = true, jp2k = false;
    QCOMPARE(engine->GetClipboard(&clipboard), KX::S_OK);
    QCOMPARE(engine->GetUseJp2k(&jp2k), KX::S_OK);
    QVERIFY(!clipboard && jp2k);

    PanoptixClient& c = *m_client;
    const QString far = m_farCall;
    const QByteArray board = block(120);
    struct Row
    {
        std::function<KX::HRESULT()> send;
        QString wire; // empty: nothing goes out
    };
    const QString version = "v:5.0.63.26:" + getOsVersionString() + "::";
    const std::vector<Row> golden{
        {[&] { return c.SendClientStatus(QString(), "moderator", "true"); }, "ClientCommandReceived peer 0 c:moderator:true"},
        {[&] { return c.SendClientStatus(far, "r:hand", "done"); }, "ClientCommandReceived peer 1 c:r:hand:done"},
        {[&] { return c.SendClientStatus(QString(), "note%1", QString::fromUtf8("50%2 \xc3\xbc")); }, QString::fromUtf8("ClientCommandReceived peer 0 c:note%1:50%2 \xc3\xbc")},
        {[&] { return c.SendClientStatusNumber(QString(), "mute", -3); }, "ClientCommandReceived peer 0 c:mute:-3"},
        {[&] { return c.SendStatusText(QString(), "0101"); }, "ClientCommandReceived peer 0 s:0101"},
        {[&] { return c.SendStatusText(QString(), "0101"); }, QString()},
        {[&] { return c.SendStatusText(far, "0101"); }, "ClientCommandReceived peer 1 s:0101"},
        {[&] { return c.SendVersion(QString()); }, "ClientCommandReceived peer 0 " + version},
        {[&] { return c.SlotSendCommand("not-a-call", "recorder:getduration"); }, "ClientCommandReceived peer 0 recorder:getduration"},
        {[&] { return c.SlotSendChat(far, "hello listener"); }, "ChatReceived peer 1 hello listener"},
        {[&] { return c.SlotSendChat(QString(), "to all: 100%"); }, "ChatReceived peer 0 to all: 100%"},
        {[&] { return c.SlotSendWhiteboardData(QUuid(), board, false); }, "WhiteboardDataReceived peer 0 120 " + digest(board)},
    };
    QStringList expected;
    for (const Row& row : golden) {

        const KX::HRESULT result = row.send();
        // A sent text answers what the engine answered; a suppressed one answers 1.
        QVERIFY(row.wire.isEmpty() ? result == KX::S_FALSE : KX::Succeeded(result));
        if (!row.wire.isEmpty())
            expected.append(row.wire);
    }
    QVERIFY(m_far->WaitForEvent(expected.last()));
    QTest::qWait(200);
    const QStringList arrived = m_far->TakeEvents().filter(QRegularExpression("^(ClientCommand|Chat|WhiteboardData)Received "));
    QCOMPARE(arrived, expected);
}

// What the far end sends arrives unparsed, and the reader takes only well-formed texts.
void TestSessionPeerPair::textsFromTheFarEnd()
{
    const QString longKey = "c:" + QString(PeerText::kMaxKeyLength + 1, QLatin1Char('k')) + ":1";
    for (const QString& text : {QStringLiteral("c:moderator:true"), QStringLiteral("s:0110"),
                                QStringLiteral("c:secret"), QStringLiteral("s:01x0"), longKey})
        QVERIFY(KX::Succeeded(m_far->Run((text == "c:moderator:true" ? "command peer " : "command - ") + text)));
    QVERIFY(KX::Succeeded(m_far->Run("chat - hi")));
    QTRY_VERIFY(m_recorder->lines.filter("Chat ").size() == 1);
    QStringList texts;
    QList<int> kinds;
    const QStringList lines = m_recorder->Take().filter(QRegularExpression("^(ClientCommand|Chat) "));
    for (const QString& line : lines) {
        texts.append(line.left(40));
        if (line.startsWith("ClientCommand "))
            kinds.append(int(PeerText::Parse(line.section(' ', 3)).kind));
    }
    QCOMPARE(texts, (QStringList{"ClientCommand peer 1 c:moderator:true", "ClientCommand peer 0 s:0110",
                                 "ClientCommand peer 0 c:secret", "ClientCommand peer 0 s:01x0",
                                 ("ClientCommand peer 0 " + longKey).left(40), "Chat peer 0 hi"}));
    QVERIFY(!m_client->Moderator());
    // "c:secret" names a key without a value: the key is its own value.
    QCOMPARE(kinds, (QList<int>{PeerText::StatusSetting, PeerText::ParticipantStatus, PeerText::StatusSetting,
                                PeerText::Refused, PeerText::Refused}));
}

// Automatic remote mode hands control over without asking; the grant reaches the local user as a
// control-granted signal, and leaving the mode takes control back at both ends.
void TestSessionPeerPair::automaticControlStaysVisibleAndEnds()
{
    QCOMPARE(m_client->SetAutoRemote(true), KX::S_OK);
    QVERIFY(KX::Succeeded(m_far->Run("requestcontrol 1")));
    QVERIFY(m_far->WaitForEvent("ControlGranted own 1"));
    m_far->TakeEvents();
    QTRY_COMPARE(m_client->ControllerCallGuid(), m_farCall);
    QCOMPARE(m_recorder->Take().filter("Control"), (QStringList{"ControlRequested peer 1", "ControlGranted own 0",
                                                                "ControlGranted peer 1", "ControlRequested peer 0"}));
    QVERIFY(!m_client->IHaveControl());

    QCOMPARE(m_client->SetAutoRemote(false), KX::S_OK);
    QVERIFY(m_far->WaitForEvent("ControlGranted own 0"));
    // Control returns to the presenter.
    QTRY_COMPARE(m_client->ControllerCallGuid(), m_client->MyCallGuid());
    QVERIFY(m_client->IHaveControl());
    QCOMPARE(m_recorder->Take().filter("ControlGranted"), (QStringList{"ControlGranted peer 0", "ControlGranted own 1"}));
}

QTEST_MAIN(TestSessionPeerPair)
#include "tst_sessionpeerpair.moc"
