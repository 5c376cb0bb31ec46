/*
 * Compares the packets CallMessages writes byte for byte with expected ones and tries its readers
 * at the lengths where they must begin to refuse. The expected bytes come from small helpers here,
 * so a mistake in the writer cannot hide in the expectation. The reader tests for requests and
 * replies let the writer make a well-formed packet and then overwrite its length fields. Nothing
 * touches the network, and the tests share constants only, so they can run in any order.
 */
#include "engine/net/callmessages.h"
#include "engine/net/packetheader.h"

#include <QtTest>

#include <cstring>
#include <vector>

using namespace KX;

namespace {
// Three different ids, so that fields written in each other's place show up. Their groups are not
// symmetric in kClient and kSession, so a wrong byte order shows as well.
const QUuid kCall(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const QUuid kClient(QStringLiteral("{a0a1a2a3-b0b1-c0c1-d0d1-d2d3d4d5d6d7}"));
const QUuid kSession(QStringLiteral("{01234567-89ab-cdef-0123-456789abcdef}"));

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
QByteArray Guid(const QUuid& id) { return id.toRfc4122(); }  // RFC 4122 bytes = the wire order

EndpointDescriptor Descriptor(const QString& name, int type = 1)
{
    EndpointDescriptor d;
    d.SetCallGuid(kCall);
    d.SetClientGuid(kClient);
    d.SetSessionGuid(kSession);
    d.SetClientType(type);
    d.SetName(name);
    return d;
}

// Filled with zeros up to the largest size received, so a byte that a writer should not have
// touched can be told by being non-zero.
struct Buffer {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(PacketHeader::kMaxReceived, 0);
    std::uint8_t* data() { return bytes.data(); }
    QByteArray First(int n) const { return QByteArray(reinterpret_cast<const char*>(bytes.data()), n); }
};

// The 22 bytes that start each packet: a two-byte mark, type, flags, length with the high byte
// first, then the id. The length counts the whole packet, header included; 1170 is 0x0492 and
// gives the bytes 04 92.
QByteArray Header(std::uint8_t type, std::uint8_t flags, int length, const QUuid& id)
{
    QByteArray h = Hex("584b");
    h.append(char(type)).append(char(flags)).append(char(length >> 8)).append(char(length & 0xFF));
    return h + Guid(id);
}

QByteArray U16(int v) { return QByteArray(1, char(v >> 8)) + QByteArray(1, char(v & 0xFF)); }
} // namespace

class TestCallMessages : public QObject
{
    Q_OBJECT
private slots:
    void connectRequest_data();
    void connectRequest();
    void nameCutKeepsCharactersWhole();
    void connectRequestIsReadBack_data();
    void connectRequestIsReadBack();
    void connectReplyBytes();
    void connectReplyIsRead_data();
    void connectReplyIsRead();
    void channelAndKeepAliveBytes();
    void channelReplyLength_data();
    void channelReplyLength();
    void inCallMessages_data();
    void inCallMessages();
    void statusTable_data();
    void statusTable();
};

void TestCallMessages::connectRequest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ssl");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("withPassword");
    QTest::addColumn<QByteArray>("expected");

    // 16 + 16 + 2 = 34 bytes after the 22 of the header. The name length therefore stands at
    // offset 56 and the name starts at 58, the number that the lengths below are built on.
    const QByteArray ids = Guid(kClient) + Guid(kSession) + U16(1);
    QTest::newRow("plain, no password") << QStringLiteral("Ann") << false << QString() << false
                                        << Header(1, 0, 61, kCall) + ids + U16(3) + "Ann";
    QTest::newRow("ssl flag") << QStringLiteral("Ann") << true << QString() << false
                              << Header(1, 0x20, 61, kCall) + ids + U16(3) + "Ann";
    // The password has no length field of its own: it is whatever follows the name, here 67 - 58 -
    // 3 = 6 bytes.
    QTest::newRow("with password") << QStringLiteral("Ann") << false << QStringLiteral("secret") << true
                                   << Header(1, 0, 67, kCall) + ids + U16(3) + "Ann" + "secret";
    const QString longName(1000, QLatin1Char('n'));
    QTest::newRow("1000-byte name cut to 984") << longName << false << QString() << false
                                               << Header(1, 0, 58 + 984, kCall) + ids + U16(984) + QByteArray(984, 'n');
    const QString longPassword(200, QLatin1Char('p'));
    QTest::newRow("200-byte password cut to 128")
        << QStringLiteral("Ann") << false << longPassword << true
        << Header(1, 0, 58 + 3 + 128, kCall) + ids + U16(3) + "Ann" + QByteArray(128, 'p');
    // Both limits at once: 58 + 984 + 128 = 1170 bytes.
    QTest::newRow("largest request")
        << longName << true << longPassword << true
        << Header(1, 0x20, 1170, kCall) + ids + U16(984) + QByteArray(984, 'n') + QByteArray(128, 'p');
}

void TestCallMessages::connectRequest()
{
    QFETCH(QString, name);
    QFETCH(bool, ssl);
    QFETCH(QString, password);
    QFETCH(bool, withPassword);
    QFETCH(QByteArray, expected);
    Buffer b;
    const int length = CallMessages::WriteConnectRequest(b.data(), kCall, Descriptor(name), ssl,
                                                         withPassword ? &password : nullptr);
    QCOMPARE(length, expected.size());
    QCOMPARE(b.First(length), expected);
    // The byte after the message is still zero, so the writer stayed within the length it
    // returned.
    QCOMPARE(int(b.bytes[length]), 0);
}

void TestCallMessages::nameCutKeepsCharactersWhole()
{
    // 983 ASCII bytes then a two-byte character: byte 984 would split it.
    const QString name = QString(983, QLatin1Char('a')) + QString::fromUtf8("\xc3\xa9") + QStringLiteral("zz");
    Buffer b;
    const int length = CallMessages::WriteConnectRequest(b.data(), kCall, Descriptor(name), false, nullptr);
    // The two-byte character would need bytes 984 and 985. It is left out whole, and the length
    // field must hold the shortened 983, not the limit.
    QCOMPARE(length, 58 + 983);
    QCOMPARE(int(PacketHeader::GetU16(b.data() + 56)), 983);
    // A three-byte character that fits exactly stays.
    const QString fits = QString(981, QLatin1Char('a')) + QString::fromUtf8("\xe2\x82\xac") + QStringLiteral("z");
    QCOMPARE(CallMessages::Utf8Prefix(fits, 984).size(), 984);
    // 981 + 3 = 984 bytes, but the three-byte character is a single QChar, so the text that is
    // kept has 982 characters.
    QCOMPARE(QString::fromUtf8(CallMessages::Utf8Prefix(fits, 984)), fits.left(982));
    // Four-byte characters (surrogate pairs in QString) are never split either.
    const QString emoji = QString(982, QLatin1Char('a')) + QString::fromUtf8("\xf0\x9f\x98\x80");
    // 982 + 4 = 986 goes over the limit, so the whole character is dropped and the prefix ends two
    // bytes short of it.
    QCOMPARE(CallMessages::Utf8Prefix(emoji, 984).size(), 982);
}

void TestCallMessages::connectRequestIsReadBack_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("totalLength");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("984 fits") << 984 << 58 + 984 << true;
    QTest::newRow("985 refused") << 985 << 58 + 985 << false;
    // The name claims 10 bytes where the packet has room for 9.
    QTest::newRow("name past the end") << 10 << 58 + 9 << false;
    QTest::newRow("shorter than fixed part") << 0 << 57 << false;
    // The 6 bytes behind the name are no error: they are read as the password.
    QTest::newRow("password after the name") << 3 << 58 + 3 + 6 << true;
}

void TestCallMessages::connectRequestIsReadBack()
{
    QFETCH(int, nameLength);
    QFETCH(int, totalLength);
    QFETCH(bool, accepted);
    Buffer b;
    CallMessages::WriteConnectRequest(b.data(), kCall, Descriptor(QStringLiteral("x")), true, nullptr);
    PacketHeader::PutU16(b.data() + 4, std::uint16_t(totalLength));
    PacketHeader::PutU16(b.data() + 56, std::uint16_t(nameLength));
    // Overwrites the one-letter name and fills all that follows the fixed part. The max matters in
    // the 57-byte row, where 57 - 58 = -1 would become a huge size_t.
    std::memset(b.data() + 58, 'q', size_t(std::max(0, totalLength - 58)));
    ConnectRequest request;
    const HRESULT hr = CallMessages::ReadConnectRequest(b.data(), std::uint32_t(totalLength), &request);
    QCOMPARE(Succeeded(hr), accepted);
    if (accepted) {
        QCOMPARE(request.call, kCall);
        QCOMPARE(request.client, kClient);
        QCOMPARE(request.session, kSession);
        QCOMPARE(request.terminalType, 1);
        QVERIFY(request.sslWanted);
        QCOMPARE(request.name, QString(nameLength, QLatin1Char('q')));
        QCOMPARE(request.password.size(), totalLength - 58 - nameLength);
    }
}

void TestCallMessages::connectReplyBytes()
{
    Buffer b;
    const int length = CallMessages::WriteConnectReply(b.data(), 4, Descriptor(QStringLiteral("Bo"), 2));
    // The two status bytes come straight after the header and push the rest back by two compared
    // with a request: the name length is at 58, the name at 60, and 60 + 2 = 62.
    const QByteArray expected = Header(2, 0, 62, kCall) + U16(4) + Guid(kClient) + Guid(kSession) + U16(2) + U16(2) + "Bo";
    QCOMPARE(b.First(length), expected);
}

void TestCallMessages::connectReplyIsRead_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("statusResult");
    QTest::addColumn<int>("descriptorResult");
    // One byte short of the fixed part. Both readers refuse it, each with its own error code, so
    // the two can't be compared with one value.
    QTest::newRow("59 bytes refused") << 2 << 59 << 0 << int(E_UNEXPECTED) << int(E_FAIL);
    QTest::newRow("60 bytes, empty name") << 2 << 60 << 0 << int(S_OK) << int(S_OK);
    // The status reader checks the packet type and the descriptor reader does not, so the status
    // has to be read first.
    QTest::newRow("wrong type") << 1 << 60 << 0 << int(E_UNEXPECTED) << int(S_OK);
    QTest::newRow("N = 985") << 2 << 60 + 985 << 985 << int(S_OK) << int(E_FAIL);
    // 64 - 60 leaves 4 bytes for a name that claims 5. The status is still readable, because its
    // reader does not look at the name.
    QTest::newRow("N past the end") << 2 << 64 << 5 << int(S_OK) << int(E_FAIL);
}

void TestCallMessages::connectReplyIsRead()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(int, nameLength);
    QFETCH(int, statusResult);
    QFETCH(int, descriptorResult);
    Buffer b;
    CallMessages::WriteConnectReply(b.data(), 0, Descriptor(QString()));
    // Byte 2 is the type, bytes 4 and 5 the length, bytes 58 and 59 the name length.
    b.bytes[2] = std::uint8_t(type);
    PacketHeader::PutU16(b.data() + 4, std::uint16_t(length));
    PacketHeader::PutU16(b.data() + 58, std::uint16_t(nameLength));
    int status = -1;
    QCOMPARE(int(CallMessages::ReadConnectReplyStatus(b.data(), std::uint32_t(length), &status)), statusResult);
    EndpointDescriptor remote;
    QCOMPARE(int(CallMessages::ReadConnectReplyDescriptor(b.data(), std::uint32_t(length), &remote)), descriptorResult);
    if (descriptorResult == S_OK) {
        QCOMPARE(remote.CallGuid(), kCall);
        QCOMPARE(remote.ClientGuid(), kClient);
        QCOMPARE(remote.SessionGuid(), kSession);
        QVERIFY(remote.Name().isEmpty());
    }
}

void TestCallMessages::channelAndKeepAliveBytes()
{
    Buffer b;
    QCOMPARE(CallMessages::WriteChannelRequest(b.data(), 1), 24);
    // The writer leaves the id empty, so whoever sends the request has to put the call's id in
    // afterwards.
    QCOMPARE(b.First(24), Header(3, 0, 24, QUuid()) + U16(1));
    Buffer r;
    QCOMPARE(CallMessages::WriteChannelReply(r.data(), 2), 24);
    QCOMPARE(r.First(24), Header(4, 0, 24, QUuid()) + U16(2));
    Buffer k;
    QCOMPARE(CallMessages::WriteKeepAlive(k.data()), 22);
    // A keep-alive is a bare header with no payload.
    QCOMPARE(k.First(22), Header(0x11, 0x0C, 22, QUuid()));
}

// The length must be exactly 24. A longer message is refused just like a shorter one, unlike the
// connect messages, where 60 or 58 is a minimum.
void TestCallMessages::channelReplyLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::newRow("24 accepted") << 24 << int(S_OK);
    QTest::newRow("25 refused") << 25 << int(E_UNEXPECTED);
    QTest::newRow("23 refused") << 23 << int(E_UNEXPECTED);
}

void TestCallMessages::channelReplyLength()
{
    QFETCH(int, length);
    QFETCH(int, result);
    Buffer b;
    CallMessages::WriteChannelReply(b.data(), 0);
    PacketHeader::PutU16(b.data() + 4, std::uint16_t(length));
    int status = -1;
    // The id is not wanted here, and the reader accepts a null pointer for it.
    QCOMPARE(int(CallMessages::ReadChannelMessage(b.data(), std::uint32_t(length), PacketType::ChannelReply, nullptr,
                                                  &status)),
             result);
}

void TestCallMessages::inCallMessages_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    // 16 + 2 + 2 = 20 fixed bytes, then the two letters of the name: 22 bytes of payload.
    const QByteArray enter = Guid(kClient) + U16(3) + U16(2) + "Cy";
    QTest::newRow("participant enter") << Header(6, 0, 22 + 22, kCall) + enter << true << QStringLiteral("Cy");
    // Flag 1 means 16 more bytes between header and payload, so the payload starts at 38. A reader
    // that ignored the flag would take those bytes for the client id.
    QTest::newRow("participant enter, extended header")
        << Header(6, 1, 38 + 22, kCall) + Guid(kSession) + enter << true << QStringLiteral("Cy");
    // One byte less than the fixed 20.
    QTest::newRow("participant enter, 19 payload bytes") << Header(6, 0, 41, kCall) + enter.left(19) << false
                                                         << QString();
    // 21 bytes of payload hold the fixed part and one letter, while the name length says 2.
    QTest::newRow("participant enter, name past the end") << Header(6, 0, 43, kCall) + enter.left(21) << false
                                                          << QString();
}

void TestCallMessages::inCallMessages()
{
    QFETCH(QByteArray, packet);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    const auto* data = reinterpret_cast<const std::uint8_t*>(packet.constData());
    QUuid call;
    QUuid client;
    int type = 0;
    QString got;
    const HRESULT hr = CallMessages::ReadParticipantEnter(data, std::uint32_t(packet.size()), &call, &client, &type, &got);
    QCOMPARE(Succeeded(hr), accepted);
    if (accepted) {
        QCOMPARE(call, kCall);
        QCOMPARE(client, kClient);
        QCOMPARE(type, 3);
        QCOMPARE(got, name);
    }
    // The rate control reader shares the payload rule: four bytes at least.
    std::uint32_t rate = 0;
    const QByteArray rateOk = Header(5, 0, 26, kCall) + Hex("00010203");
    QCOMPARE(CallMessages::ReadRateControl(reinterpret_cast<const std::uint8_t*>(rateOk.constData()), 26, &rate), S_OK);
    QCOMPARE(rate, 0x00010203u);
    // The same bytes with a stated size of 25, which leaves 3 bytes of payload. The size passed in
    // decides, although the header still says 26.
    QCOMPARE(CallMessages::ReadRateControl(reinterpret_cast<const std::uint8_t*>(rateOk.constData()), 25, &rate), E_FAIL);
}

void TestCallMessages::statusTable_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    // The states do not follow the order of the status numbers, so the mapping has to be a table
    // and not an offset: 1 gives 101, but 2 gives 104 and 7 gives 102.
    QTest::newRow("1 rejected") << 1 << 101;
    QTest::newRow("2 meeting full") << 2 << 104;
    QTest::newRow("3 locked") << 3 << 105;
    QTest::newRow("4 password") << 4 << 106;
    QTest::newRow("5 wrong password") << 5 << 107;
    QTest::newRow("6 unassigned") << 6 << 200;
    QTest::newRow("7 invalid session") << 7 << 102;
    QTest::newRow("8 server full") << 8 << 103;
    QTest::newRow("9 provider") << 9 << 108;
    QTest::newRow("10 provider") << 10 << 108;
    // A number without a state of its own falls to 200, as 6 does above, so an unexpected status
    // still ends in a defined state.
    QTest::newRow("12 unassigned") << 12 << 200;
}

void TestCallMessages::statusTable()
{
    QFETCH(int, status);
    QFETCH(int, state);
    QCOMPARE(CallMessages::CallStateForStatus(status), state);
}

QTEST_GUILESS_MAIN(TestCallMessages)
#include "tst_callmessages.moc"
