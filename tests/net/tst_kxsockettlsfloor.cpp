#include "net/kxsocket.h"

#include "tests/support/isolatedhome.h"
#include "tests/support/legacytlspeer.h"
#include "tests/support/testca.h"

#include <QSignalSpy>
#include <QtTest>

using namespace KX;

namespace {
constexpr int kWaitMs = 10000;
} // namespace

// Runs under an OpenSSL policy that admits TLS 1.0/1.1 (OPENSSL_CONF set by the test's
// environment): only the socket's own floor keeps the old protocols out.
class TestKxSocketTlsFloor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tls11ServerIsRefused();

private:
    TestCa m_ca;
};

void TestKxSocketTlsFloor::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("OPENSSL_CONF"), "run through ctest: it sets the legacy OpenSSL policy");
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    LegacyTlsPeer peer(m_ca.ServerConfiguration());
    QVERIFY2(LegacyTlsIsAdmitted(&peer, kWaitMs), "the policy must admit TLS 1.1, or nothing is shown here");
}

void TestKxSocketTlsFloor::tls11ServerIsRefused()
{
    LegacyTlsPeer peer(m_ca.ServerConfiguration());
    KxSocket socket(nullptr, QStringLiteral("127.0.0.1"), peer.serverPort(), true);
    QSignalSpy connected(&socket, &KxSocket::SignalConnected);
    QSignalSpy error(&socket, &KxSocket::SignalError);
    socket.Connect();
    QVERIFY(error.wait(kWaitMs));
    QTest::qWait(100);
    QVERIFY(connected.isEmpty());
    QVERIFY(!socket.IsEncrypted());
    QCOMPARE(peer.encrypted, 0);
}

KX_TEST_MAIN_ISOLATED(TestKxSocketTlsFloor)
#include "tst_kxsockettlsfloor.moc"
