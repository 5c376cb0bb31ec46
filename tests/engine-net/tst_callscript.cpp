/*
 * Runs the calling side of a call against a server that answers from a script, one table row per
 * scenario. Connect requests arrive on link 0 and channel requests on link 1; each request takes
 * the next entry of its own script, and a used-up script means silence. The row then checks the
 * final call state, the error code with it, and the exact bytes the client sent on both links. The
 * certificate authority is set up once, before the rows, because both ends of a TLS scenario
 * depend on it.
 */
#include "tests/engine-net/callpeer.h"
#include "tests/engine-net/scriptedserver.h"
#include "tests/support/testca.h"

#include <QtTest>

using namespace KX;

namespace {
// Serves both as the client's set-up time-out and as the limit of the waits in the test.
constexpr int kTimeoutMs = 15000;
constexpr int kShortSetupMs = 400;
// Script entries that are not statuses.
constexpr int kShortReply = -1;  // a 59-byte connect reply, or a 25-byte channel reply
constexpr int kWrongType = -2;   // a channel reply where a connect reply belongs
constexpr int kBrokenTls = -3;   // "start TLS", then a handshake the client cannot agree to (TLS 1.1 only)

// Builds a connect reply of 60 zero bytes with the status as a 16-bit value at offset 22. A
// negative script entry is written as status 0, so kShortReply looks like an acceptance whose sole
// defect is its length: 59 bytes, with 59 in the header as well.
QByteArray Reply(int status)
{
    QByteArray bytes(status == kShortReply ? 59 : 60, '\0');
    auto* b = reinterpret_cast<std::uint8_t*>(bytes.data());
    PacketHeader::Write(b, PacketType::ConnectReply, 0, std::uint16_t(bytes.size()));
    PacketHeader::PutU16(b + 22, std::uint16_t(std::max(0, status)));
    return bytes;
}

// Status sits in bytes 22 and 23, the last two of the normal 24. The 25-byte form carries status 0
// and a matching header length, so a client that looked at the status alone would take it for an
// acceptance.
QByteArray ChannelReply(int status)
{
    QByteArray bytes(status == kShortReply ? 25 : 24, '\0');
    auto* b = reinterpret_cast<std::uint8_t*>(bytes.data());
    PacketHeader::Write(b, PacketType::ChannelReply, 0, std::uint16_t(bytes.size()));
    PacketHeader::PutU16(b + 22, std::uint16_t(std::max(0, status)));
    return bytes;
}

// Gives the bytes one connect request should have. The buffer has the largest receivable size and
// is cut to the length the writer returns; a null password stands for a request sent without one.
QByteArray Request(const QUuid& call, const EndpointDescriptor& local, bool ssl, const QString* password)
{
    QByteArray bytes(PacketHeader::kMaxReceived, '\0');
    const int n = CallMessages::WriteConnectRequest(reinterpret_cast<std::uint8_t*>(bytes.data()), call, local, ssl,
                                                    password);
    return bytes.left(n);
}
// Failure text for the state wait: the pairs (7, 0) and (200, 5) become "7/0 200/5".
QString StateText(const QList<QPair<int, int>>& states)
{
    QStringList parts;
    for (const auto& state : states)
        parts << QStringLiteral("%1/%2").arg(state.first).arg(state.second);
    return parts.join(QLatin1Char(' '));
}
} // namespace

class TestCallScript : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void replies_data();
    void replies();

private:
    std::unique_ptr<TestCa> m_ca;
};

// Qt Test runs this before the first row and skips the rows if it fails, so replies() can use m_ca
// without a check.
void TestCallScript::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
}

void TestCallScript::replies_data()
{
    QTest::addColumn<bool>("ssl");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<int>>("connectScript");
    QTest::addColumn<QList<int>>("channelScript");
    QTest::addColumn<int>("finalState");
    QTest::addColumn<int>("requests");         // connect requests the client sent
    QTest::addColumn<int>("passwordRequest");  // index of the one carrying the password, or -1
    QTest::addColumn<int>("channelRequests");

    const QString pw = QStringLiteral("pw");
    QTest::newRow("reject") << false << pw << QList<int>{1} << QList<int>{} << 101 << 1 << -1 << 0;
    QTest::newRow("meeting full") << false << pw << QList<int>{2} << QList<int>{} << 104 << 1 << -1 << 0;
    QTest::newRow("locked") << false << pw << QList<int>{3} << QList<int>{} << 105 << 1 << -1 << 0;
    QTest::newRow("password, none set") << false << QString() << QList<int>{4} << QList<int>{} << 106 << 1 << -1 << 0;
    // Status 4 asks for a password: request 0 goes without it, request 1 carries it and is
    // accepted, then one channel request completes the call in state 7. Hence 2 requests, password
    // index 1.
    QTest::newRow("password, then accept") << false << pw << QList<int>{4, 0} << QList<int>{0} << 7 << 2 << 1 << 1;
    QTest::newRow("wrong password") << false << pw << QList<int>{4, 5} << QList<int>{} << 107 << 2 << 1 << 0;
    QTest::newRow("password asked twice") << false << pw << QList<int>{4, 4} << QList<int>{} << 107 << 2 << 1 << 0;
    QTest::newRow("unassigned 6") << false << pw << QList<int>{6} << QList<int>{} << 200 << 1 << -1 << 0;
    QTest::newRow("invalid session") << false << pw << QList<int>{7} << QList<int>{} << 102 << 1 << -1 << 0;
    QTest::newRow("server full") << false << pw << QList<int>{8} << QList<int>{} << 103 << 1 << -1 << 0;
    QTest::newRow("provider 9") << false << pw << QList<int>{9} << QList<int>{} << 108 << 1 << -1 << 0;
    QTest::newRow("provider 10") << false << pw << QList<int>{10} << QList<int>{} << 108 << 1 << -1 << 0;
    QTest::newRow("unassigned 12") << false << pw << QList<int>{12} << QList<int>{} << 200 << 1 << -1 << 0;
    // Each link repeats its request once TLS is up, so two connect and two channel requests are
    // expected. The codes differ by link: 11 starts TLS on the first, 2 on the second.
    QTest::newRow("start TLS, then accept") << true << pw << QList<int>{11, 0} << QList<int>{2, 0} << 8 << 2 << -1 << 2;
    // Request 0 is in the clear, request 1 repeats it under TLS, and request 2 adds the password,
    // so the index is 2.
    QTest::newRow("TLS, password, accept") << true << pw << QList<int>{11, 4, 0} << QList<int>{2, 0} << 8 << 3 << 2 << 2;
    // Encrypted means both links.
    QTest::newRow("data TLS only") << false << pw << QList<int>{0} << QList<int>{2, 0} << 7 << 1 << -1 << 2;
    QTest::newRow("control TLS only") << false << pw << QList<int>{11, 0} << QList<int>{0} << 7 << 2 << -1 << 1;
    QTest::newRow("accepted in the clear") << false << pw << QList<int>{0} << QList<int>{0} << 7 << 1 << -1 << 1;
    QTest::newRow("channel refused") << false << pw << QList<int>{0} << QList<int>{1} << 200 << 1 << -1 << 1;
    QTest::newRow("TLS wanted, accepted in the clear") << true << pw << QList<int>{0} << QList<int>{} << 110 << 1 << -1 << 0;
    QTest::newRow("TLS wanted, password asked in the clear")
        << true << pw << QList<int>{4} << QList<int>{} << 110 << 1 << -1 << 0;
    // Here the first link is encrypted and the second is not. The refusal can come no earlier than
    // the channel reply, so one channel request is still expected, unlike in the two rows before.
    QTest::newRow("TLS wanted, data in the clear") << true << pw << QList<int>{11, 0} << QList<int>{0} << 110 << 2 << -1 << 1;
    QTest::newRow("silent server") << false << pw << QList<int>{} << QList<int>{} << 200 << 1 << -1 << 0;
    // A bad reply ends the set-up at once, not at the set-up time-out.
    QTest::newRow("59-byte reply") << false << pw << QList<int>{kShortReply} << QList<int>{} << 200 << 1 << -1 << 0;
    QTest::newRow("wrong reply type") << false << pw << QList<int>{kWrongType} << QList<int>{} << 200 << 1 << -1 << 0;
    QTest::newRow("25-byte channel reply")
        << false << pw << QList<int>{0} << QList<int>{kShortReply} << 200 << 1 << -1 << 1;
    // A TLS handshake that fails is "encryption not available", not a hang-up.
    QTest::newRow("TLS handshake fails") << false << pw << QList<int>{kBrokenTls} << QList<int>{} << 110 << 1 << -1 << 0;
}

void TestCallScript::replies()
{
    QFETCH(bool, ssl);
    QFETCH(QString, password);
    QFETCH(QList<int>, connectScript);
    QFETCH(QList<int>, channelScript);
    QFETCH(int, finalState);
    QFETCH(int, requests);
    QFETCH(int, passwordRequest);
    QFETCH(int, channelRequests);

    ScriptedServer server;
    QVERIFY(server.isListening());
    const QSslConfiguration tls = m_ca->ServerConfiguration();
    int connectStep = 0;
    int channelStep = 0;
    // The step counters live outside the handler because they must survive from one packet to the
    // next. All captures are references to locals of this row.
    server.onPacket = [&](int link, const QByteArray& packet) {
        // Byte 2 of the header is the packet type; the cast keeps values from 0x80 up from turning
        // negative.
        const int type = std::uint8_t(packet[2]);
        if (type == PacketType::ConnectRequest && connectStep < connectScript.size()) {
            const int status = connectScript[connectStep++];
            if (status == kWrongType) {
                server.Send(link, ChannelReply(0));
                return;
            }
            if (status == kBrokenTls) {
                // The reply has to go out before TLS starts, since the client learns from it,
                // still in the clear, that a handshake follows.
                server.Send(link, Reply(ReplyStatus::StartEncryption));
                // A copy, so that the lowered protocol stays out of the configuration used for
                // other links.
                QSslConfiguration old = tls;
                old.setProtocol(QSsl::TlsV1_1);
                server.StartTls(link, old);
                return;
            }
            server.Send(link, Reply(status));
            if (status == ReplyStatus::StartEncryption)
                server.StartTls(link, tls);
            // Header length 0x001a is 26: a 22-byte header plus the four bytes "TAHC".
            if (status == ReplyStatus::Accepted)  // said before the call stands: must not be lost
                server.Send(link, QByteArray::fromHex("584b100c001a00000000000000000000000000000000") + "TAHC");
        } else if (type == PacketType::ChannelRequest && channelStep < channelScript.size()) {
            const int status = channelScript[channelStep++];
            server.Send(link, ChannelReply(status));
            if (status == ChannelStatus::StartEncryption)
                server.StartTls(link, tls);
        }
    };

    CallPeer caller(QStringLiteral("Caller"));
    // True for the row with an empty connect script. That row has to sit out the set-up time-out,
    // so it gets the short one; the others get the long one, and an end by time-out would show in
    // their error code.
    const bool silentEnd = finalState == CallState::Failed && connectScript.isEmpty();
    caller.manager->SetSetupTimeout(silentEnd ? kShortSetupMs : kTimeoutMs);
    QCOMPARE(caller.manager->Connect(QStringLiteral("127.0.0.1"), server.serverPort(), ssl, password), S_OK);
    QTRY_VERIFY2_WITH_TIMEOUT(caller.facade->LastState() == finalState, qPrintable(StateText(caller.facade->states)),
                              kTimeoutMs);
    QTest::qWait(50);  // nothing more may follow
    QCOMPARE(caller.facade->LastState(), finalState);
    // Only a silent server ends the set-up by its time-out.
    QCOMPARE(caller.facade->states.last().second == int(QAbstractSocket::SocketTimeoutError), silentEnd);
    // The early packet must be delivered exactly once, although it arrived before the channel was
    // open.
    if (finalState == CallState::Connected || finalState == CallState::ConnectedEncrypted) {
        QTRY_COMPARE_WITH_TIMEOUT(caller.facade->packets.size(), 1, kTimeoutMs);
        QVERIFY(caller.facade->packets.first().second.endsWith("TAHC"));
    }

    // The exact bytes the client sent.
    const QUuid id = caller.CallId();
    const EndpointDescriptor& local = *caller.manager->GetNetworkContext()->GetEndpointDescriptor();
    const QList<QByteArray> sent = server.Received(0);
    QCOMPARE(sent.size(), requests);
    // Compares whole requests, so a password sent too early, or missing at its index, fails the
    // row.
    for (int i = 0; i < sent.size(); ++i)
        QCOMPARE(sent[i], Request(id, local, ssl, i == passwordRequest ? &password : nullptr));
    // Length 0x0018 is 24: 6 bytes of header start, 16 of call id in network byte order and 2 for
    // the trailing 0001. fromHex skips the space.
    QByteArray channel = QByteArray::fromHex("584b0300 0018") + id.toRfc4122() + QByteArray::fromHex("0001");
    const QList<QByteArray> opened = server.Received(1);
    QCOMPARE(opened.size(), channelRequests);
    for (const QByteArray& packet : opened)
        QCOMPARE(packet, channel);
    // Must lead to the disconnected state from a failed call as well as from a standing one, and
    // without a wait.
    caller.manager->HangUp();
    QCOMPARE(caller.facade->LastState(), int(CallState::Disconnected));
}

QTEST_GUILESS_MAIN(TestCallScript)
#include "tst_callscript.moc"
