/*
 * Checks that a TLS 1.1 handshake with a Streamer fails in either role, although OpenSSL itself is
 * set up to allow that version. initTestCase first proves that the environment admits TLS 1.1,
 * since a refusal would otherwise say nothing about the streamer. Each case then wraps one end of
 * a loopback connection in an End, starts encryption and waits until NoEncryption is the single
 * state recorded.
 */
#include "engine/net/networkcontext.h"
#include "engine/net/packetallocator.h"
#include "engine/net/streamer.h"
#include "tests/engine-net/streamrecorder.h"
#include "tests/support/legacytlspeer.h"
#include "tests/support/loopbackpair.h"
#include "tests/support/testca.h"

#include <QtTest>

#include <memory>

using namespace KX;

namespace {
constexpr int kTimeoutMs = 10000;

// A streamer over `socket` with a recorder listening to it.
struct End {
    // Declared before the streamer, which is given its address, so it is destroyed after the
    // streamer's reference is released.
    NetworkContext context;
    ComPtr<Streamer> streamer{new Streamer(QStringLiteral("Streamer"))};
    ComPtr<StreamRecorder> recorder{new StreamRecorder};
    unsigned cookie = 0;

    explicit End(QSslSocket* socket)
    {
        ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
        context.SetPacketAllocator(pool.Get());
        streamer->SetContext(&context);
        streamer->SetSocket(socket, true);
        // The recorder listens before Open, so states sent from then on are recorded.
        recorder->AdviseTo(streamer->BaseObject(), recorder->BaseObject(), Iid::NetworkStreamNotification, &cookie);
        streamer->Open();
    }
    ~End()
    {
        recorder->UnadviseFrom(streamer->BaseObject(), Iid::NetworkStreamNotification, &cookie);
        streamer->Close();
    }
};
} // namespace

// Runs under an OpenSSL policy that admits TLS 1.0/1.1 (OPENSSL_CONF set by the test's
// environment): only the streamer's own floor keeps the old protocols out.
class TestTlsFloor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void clientRefusesTls11Server();
    void serverRefusesTls11Client();

private:
    std::unique_ptr<TestCa> m_ca;
};

void TestTlsFloor::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("OPENSSL_CONF"), "run through ctest: it sets the legacy OpenSSL policy");
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
    LegacyTlsPeer peer(m_ca->ServerConfiguration());
    QVERIFY2(LegacyTlsIsAdmitted(&peer, kTimeoutMs), "the policy must admit TLS 1.1, or nothing is shown here");
}

void TestTlsFloor::clientRefusesTls11Server()
{
    LegacyTlsPeer peer(m_ca->ServerConfiguration());
    auto* socket = new QSslSocket;
    socket->connectToHost(QHostAddress::LocalHost, peer.serverPort());
    // This waits for the plain TCP connection; TLS begins with StartClientEncryption below.
    QVERIFY(socket->waitForConnected(kTimeoutMs));
    End client(socket);
    // S_OK says that the handshake was started. Its failure comes later as a state, hence the
    // timed wait.
    QCOMPARE(client.streamer->StartClientEncryption(), S_OK);
    QTRY_COMPARE_WITH_TIMEOUT(client.recorder->states, QList<int>{StreamState::NoEncryption}, kTimeoutMs);
    QCOMPARE(peer.encrypted, 0);
}

void TestTlsFloor::serverRefusesTls11Client()
{
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    std::unique_ptr<QSslSocket> old(pair.client);
    End server(pair.server);
    server.context.SetServerTls(m_ca->ServerConfiguration());
    QSslConfiguration config = old->sslConfiguration();
    // Pins the client to exactly TLS 1.1, so it cannot settle on a newer version with the server.
    config.setProtocol(QSsl::TlsV1_1);
    old->setSslConfiguration(config);
    // The server side is switched to encryption before the client sends its first handshake
    // message.
    QCOMPARE(server.streamer->StartServerEncryption(), S_OK);
    old->startClientEncryption();
    QTRY_COMPARE_WITH_TIMEOUT(server.recorder->states, QList<int>{StreamState::NoEncryption}, kTimeoutMs);
    QVERIFY(!old->isEncrypted());
}

QTEST_GUILESS_MAIN(TestTlsFloor)
#include "tst_tlsfloor.moc"
