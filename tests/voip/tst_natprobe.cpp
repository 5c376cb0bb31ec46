// NAT detection against a STUN server of our own on the loopback, alone and at the agent's set-up.
#include "sipxtest.h"
#include "voip/natprobe.h"

#include <QNetworkDatagram>

#include <mediastreamer2/stun.h>

namespace {

// Answers binding requests the way the case asks for.
class StunStandIn : public QObject
{
public:
    // Seen reports the sender's true address, and the next two falsify one half of it. The last
    // three leave the probe without an answer it may accept.
    enum Answer { Seen, OtherAddress, OtherPort, Silent, OtherTransaction, FromStranger };

    explicit StunStandIn(Answer answer) : m_answer(answer)
    {
        m_socket.bind(QHostAddress::LocalHost, 0);
        // A second socket on a port of its own, so what it sends comes from an address the probe
        // never asked.
        m_stranger.bind(QHostAddress::LocalHost, 0);
        connect(&m_socket, &QUdpSocket::readyRead, this, &StunStandIn::Answer_);
    }

    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_socket.localPort()); }
    int requests = 0;

private:
    void Answer_()
    {
        // Emptied in a loop, because readyRead does not come once for each datagram.
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = m_socket.receiveDatagram();
            MSStunMessage* request = ms_stun_message_create_from_buffer_parsing(
                reinterpret_cast<const uint8_t*>(d.data().constData()), d.data().size());
            if (!request)
                continue;
            // Counted before the answer is chosen, so requests that stay unanswered count as well.
            ++requests;
            MSStunMessage* reply = ms_stun_binding_success_response_create();
            UInt96 id = ms_stun_message_get_tr_id(request);
            // Flipping all bits of one byte, such as 0x12 to 0xed, is certain to give a different
            // id.
            if (m_answer == OtherTransaction)
                id.octet[0] ^= 0xff;
            ms_stun_message_set_tr_id(reply, id);
            // The false address is from a range reserved for documentation, so it can never be the
            // sender's own.
            const QByteArray host =
                m_answer == OtherAddress ? QByteArray("203.0.113.7") : d.senderAddress().toString().toLatin1();
            const int port = d.senderPort() + (m_answer == OtherPort ? 1 : 0);
            ms_stun_message_set_xor_mapped_address(
                reply, ms_ip_address_to_stun_address(AF_INET, SOCK_DGRAM, host.constData(), port));
            char* bytes = nullptr;
            const size_t size = ms_stun_message_encode(reply, &bytes);
            // Copies the encoded reply, since the buffer behind bytes is freed on the next line.
            const QByteArray encoded(bytes, int(size));
            ms_free(bytes);
            ms_stun_message_destroy(reply);
            ms_stun_message_destroy(request);
            // Leaves only here, after both messages have been freed.
            if (m_answer == Silent)
                continue;
            QUdpSocket& from = m_answer == FromStranger ? m_stranger : m_socket;
            from.writeDatagram(encoded, d.senderAddress(), d.senderPort());
        }
    }

    Answer m_answer;
    QUdpSocket m_socket;
    QUdpSocket m_stranger;
};

// The gap between tries in detects(), kept short because the Blocked rows have to sit through
// every try.
constexpr int kQuickRetryMs = 10;

} // namespace

// Lets the enum travel through the test table's QVariant columns; it has to stand before addColumn
// and QFETCH use the type.
Q_DECLARE_METATYPE(StunStandIn::Answer)

class TestNatProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }

    // Only an answer from the server asked, to the request sent, tells what it saw.
    void detects_data()
    {
        QTest::addColumn<StunStandIn::Answer>("answer");
        QTest::addColumn<QString>("type");
        QTest::newRow("our own address") << StunStandIn::Seen << "Open";
        QTest::newRow("another address") << StunStandIn::OtherAddress << "Translating";
        // The address matches and only the port is one higher, say 40001 for 40000; that alone
        // already means translation.
        QTest::newRow("another port") << StunStandIn::OtherPort << "Translating";
        QTest::newRow("no answer") << StunStandIn::Silent << "Blocked";
        QTest::newRow("answer to another request") << StunStandIn::OtherTransaction << "Blocked";
        QTest::newRow("answer from a stranger") << StunStandIn::FromStranger << "Blocked";
    }

    void detects()
    {
        QFETCH(StunStandIn::Answer, answer);
        QFETCH(QString, type);
        StunStandIn server(answer);
        NatProbe probe(nullptr, kQuickRetryMs);
        QSignalSpy detected(&probe, &NatProbe::Detected);
        // Entries that are no host[:port] are passed over for the next.
        probe.Start({QStringLiteral("not a host"), QStringLiteral("127.0.0.1:0"), server.Address()});
        // wait() counts only signals that come while it runs, so this also requires Start() to
        // return before the result is reported.
        QVERIFY(detected.wait());
        QCOMPARE(detected.at(0).at(0).toString(), type);
        // An accepted answer ends the probe after one request, while unusable answers must not
        // stop it from using all its tries.
        QCOMPARE(server.requests, type == QLatin1String("Blocked") ? NatProbe::kTries : 1);
    }

    void noServerFails()
    {
        NatProbe probe;
        QSignalSpy failed(&probe, &NatProbe::Failed);
        // None of the three is usable: an empty entry, a port above 65535 and an unclosed bracket.
        probe.Start({QStringLiteral(""), QStringLiteral("stun.example.com:99999"), QStringLiteral("sips:[::1")});
        // No event loop runs in between, so the failure has to be reported from within Start().
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), NatProbe::kStatusNoServer);
    }

    // Signalling over TCP with a STUN server: the set-up says in the voice log what it found.
    void agentLogsWhatItFound()
    {
        StunStandIn server(StunStandIn::Seen);
        // A line left in the log by an earlier agent would otherwise satisfy the check.
        QFile::remove(sipx::VoiceLogPath());
        settingsSetValue(QStringLiteral("pref_voipTcp"), true);
        settingsSetValue(QStringLiteral("pref_stunServer"), server.Address());
        auto agent = makeAgent(QStringLiteral("127.0.0.1:5060"));
        // Put back before QVERIFY can leave the function, so later cases do not inherit them. This
        // relies on the agent having read both settings during its set-up.
        settingsSetValue(QStringLiteral("pref_voipTcp"), false);
        settingsSetValue(QStringLiteral("pref_stunServer"), QString());
        QVERIFY(agent);
        const auto logged = [] {
            QFile log(sipx::VoiceLogPath());
            return log.open(QIODevice::ReadOnly) && log.readAll().contains("sipx: NAT detected as Open");
        };
        QTRY_VERIFY(logged());
    }
};

KX_TEST_MAIN_ISOLATED(TestNatProbe)
#include "tst_natprobe.moc"
