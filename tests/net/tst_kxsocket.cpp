#include "net/kxsocket.h"

#include "tests/support/isolatedhome.h"
#include "tests/support/testca.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>

using namespace KX;

namespace {

constexpr int kWaitMs = 10000;

// Accepts connections and, for TLS, runs the server side of the handshake.
class Peer : public QTcpServer
{
public:
    explicit Peer(const QSslConfiguration* tls = nullptr)
    {
        if (tls)
            m_tls = *tls;
        m_useTls = tls != nullptr;
        listen(QHostAddress::LocalHost, 0);
    }
    QByteArray received;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { received += socket->readAll(); });
        if (m_useTls) {
            socket->setSslConfiguration(m_tls);
            socket->startServerEncryption();
        }
    }

private:
    bool m_useTls = false;
    QSslConfiguration m_tls;
};

} // namespace

class TestKxSocket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plainConnectWriteAndReconnect();
    void tlsConnects();
    void untrustedCertificateNeverConnects();
    void argumentChecks();

private:
    TestCa m_ca;
    TestCa m_otherCa;
};

void TestKxSocket::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    QVERIFY2(m_otherCa.IsValid(), qPrintable(m_otherCa.Error()));
}

void TestKxSocket::plainConnectWriteAndReconnect()
{
    Peer peer;
    KxSocket socket(nullptr, QStringLiteral("127.0.0.1"), peer.serverPort(), false);
    QSignalSpy connected(&socket, &KxSocket::SignalConnected);
    QSignalSpy readyWrite(&socket, &KxSocket::SignalReadyWrite);
    QCOMPARE(socket.Connect(), S_OK);
    QVERIFY(connected.wait(kWaitMs));

    QHostAddress local;
    QCOMPARE(KxSocket::GetLastLocalAddress(&local), S_OK);
    QCOMPARE(local, QHostAddress(QHostAddress::LocalHost));

    // Two writes, reported written together: one ready-write for both.
    const QByteArray first(3000, 'a');
    const QByteArray second(5000, 'b');
    QCOMPARE(socket.Write(first.constData(), first.size()), S_OK);
    QCOMPARE(socket.Write(second.constData(), second.size()), S_OK);
    QTRY_COMPARE(peer.received.size(), first.size() + second.size());
    QTRY_COMPARE(readyWrite.count(), 1);
    QTest::qWait(50);
    QCOMPARE(readyWrite.count(), 1);

    // Connecting a connected socket reports it again without a new connection.
    QCOMPARE(socket.Connect(), S_FALSE);
    QCOMPARE(connected.count(), 2);

    QCOMPARE(socket.Close(), S_OK);
    QCOMPARE(socket.Close(), S_FALSE);
    // Nothing is pending after a write the closed device refused: the next writer is not starved.
    QCOMPARE(socket.Write("x", 1), E_FAIL);
    QCOMPARE(socket.Release(), S_OK);
    QCOMPARE(socket.Release(), S_FALSE);
}

void TestKxSocket::tlsConnects()
{
    const QSslConfiguration config = m_ca.ServerConfiguration();
    Peer peer(&config);
    KxSocket socket(nullptr, QStringLiteral("127.0.0.1"), peer.serverPort(), true);
    QSignalSpy connected(&socket, &KxSocket::SignalConnected);
    QSignalSpy error(&socket, &KxSocket::SignalError);
    socket.Connect();
    QVERIFY(connected.wait(kWaitMs));
    QVERIFY(socket.IsEncrypted());
    QVERIFY(error.isEmpty());
    QCOMPARE(socket.Write("hello", 5), S_OK);
    QTRY_COMPARE(peer.received, QByteArray("hello"));
}

void TestKxSocket::untrustedCertificateNeverConnects()
{
    const QSslConfiguration config = m_otherCa.ServerConfiguration();
    Peer peer(&config);
    KxSocket socket(nullptr, QStringLiteral("127.0.0.1"), peer.serverPort(), true);
    QSignalSpy connected(&socket, &KxSocket::SignalConnected);
    QSignalSpy error(&socket, &KxSocket::SignalError);
    socket.Connect();
    QVERIFY(error.wait(kWaitMs));
    QCOMPARE(error.first().first().value<QAbstractSocket::SocketError>(), QAbstractSocket::SslHandshakeFailedError);
    QTest::qWait(100);
    QVERIFY(connected.isEmpty());
}

void TestKxSocket::argumentChecks()
{
    KxSocket socket(nullptr, QStringLiteral("127.0.0.1"), 1, false);
    char buffer[8];
    int count = -1;
    QCOMPARE(socket.Read(nullptr, 0, 8, &count), E_INVALIDARG);
    QCOMPARE(socket.Read(buffer, 0, 0, &count), E_INVALIDARG);
    QCOMPARE(socket.Read(buffer, 0, 8, &count), E_UNEXPECTED);
    QCOMPARE(socket.Write("x", 1), E_UNEXPECTED);
    QString line;
    QCOMPARE(socket.ReadLine(&line), E_UNEXPECTED);
    QCOMPARE(socket.Close(), S_FALSE);
}

KX_TEST_MAIN_ISOLATED(TestKxSocket)
#include "tst_kxsocket.moc"
