/*
 * Checks that a certificate authority named in the settings joins the default TLS trust list
 * beside the system's own, and that unusable files leave that list as it was. The verdict comes
 * from real handshakes: TlsPeer presents a certificate from m_ca, and Verifies connects with the
 * default configuration. That configuration is shared by the whole process and is not restored
 * here, so the failure cases have to run before the test that adds the authority.
 */
#include "net/trustedcertificates.h"

#include "core/services/settingsstore.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/testca.h"

#include <QFile>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWaitMs = 10000;

// Runs the server side of a handshake with the test authority's certificate for 127.0.0.1.
class TlsPeer : public QTcpServer
{
public:
    // Port 0 lets the system choose a free one, which Verifies reads back through serverPort().
    explicit TlsPeer(const QSslConfiguration& tls) : m_tls(tls) { listen(QHostAddress::LocalHost, 0); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Parented to the server, so the socket lives until the peer is destroyed. The
        // configuration has to be set before encryption starts, because the handshake needs the
        // certificate.
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSslConfiguration(m_tls);
        socket->startServerEncryption();
    }

private:
    QSslConfiguration m_tls;
};

// True when a client with the default configuration verifies the peer: the handshake ends either
// way, and the peer needs this thread's events to answer it.
bool Verifies(const TlsPeer& peer)
{
    // Made anew for each call, so it takes the default configuration as it is now, including an
    // authority added since the last call.
    QSslSocket client;
    QSignalSpy encrypted(&client, &QSslSocket::encrypted);
    QSignalSpy failed(&client, &QSslSocket::errorOccurred);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), peer.serverPort());
    // The spies say how it ended; a wait that runs out leaves both empty.
    (void)QTest::qWaitFor([&] { return !encrypted.isEmpty() || !failed.isEmpty(); }, kWaitMs);
    // A client reports encryption only after it has accepted the peer's certificate. A timeout
    // also counts as not verified.
    return !encrypted.isEmpty();
}

} // namespace

class TestTrustedCertificates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unusableFilesChangeNothing_data();
    void unusableFilesChangeNothing();
    // Kept last: Qt Test runs the slots in this order, and once the authority is trusted the other
    // test's failed handshake would succeed.
    void settingAddsTheAuthorityAndKeepsTheSystems();

private:
    TestCa m_ca;
    QTemporaryDir m_dir;
};

void TestTrustedCertificates::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    QVERIFY(m_dir.isValid());
    // With an empty system list, the closing loop over the system's certificates would pass
    // without checking anything.
    QVERIFY(!QSslConfiguration::systemCaCertificates().isEmpty());
    QCOMPARE(settingsOpen(), KX::S_OK);
}

void TestTrustedCertificates::unusableFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    // The marker lines are right and only the content is unusable, so finding the markers must not
    // be enough.
    QTest::newRow("not PEM") << QByteArray("-----BEGIN CERTIFICATE-----\nnot base64 at all\n-----END CERTIFICATE-----\n") << true;
    QTest::newRow("too large") << QByteArray(5 * 1024 * 1024, 'A') << true;
}

void TestTrustedCertificates::unusableFilesChangeNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    // The row's name is part of the file name, so the "missing" row cannot meet a file left by
    // another row.
    const QString path = m_dir.filePath(QStringLiteral("bad-%1.pem").arg(QTest::currentDataTag()));
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QList<QSslCertificate> before = QSslConfiguration::defaultConfiguration().caCertificates();
    QString error;
    QVERIFY(!TrustedCertificates::Add(path, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    // Compared with the list from before the call, so both an added and a lost certificate would
    // show.
    QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), before);
    TlsPeer peer(m_ca.ServerConfiguration());
    QVERIFY(!Verifies(peer));
}

void TestTrustedCertificates::settingAddsTheAuthorityAndKeepsTheSystems()
{
    TlsPeer peer(m_ca.ServerConfiguration());
    // Shows that the authority is unknown at first, so the later success must come from the
    // setting.
    QVERIFY(!Verifies(peer));

    const QString path = m_dir.filePath(QStringLiteral("service-ca.pem"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_ca.CaCertificate().toPem());
    // Closed by hand because the object lives to the end of the function, and the content must be
    // on disk before it is read.
    file.close();
    QCOMPARE(settingsSetValue(QString::fromLatin1(TrustedCertificates::kSettingKey), path), KX::S_OK);
    TrustedCertificates::AddFromSettings();

    QVERIFY(Verifies(peer));
    const QList<QSslCertificate> trusted = QSslConfiguration::defaultConfiguration().caCertificates();
    QCOMPARE(trusted.count(m_ca.CaCertificate()), 1);
    for (const QSslCertificate& system : QSslConfiguration::systemCaCertificates())
        QVERIFY(trusted.contains(system));

    // Twice the same file adds nothing twice.
    TrustedCertificates::AddFromSettings();
    QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().count(m_ca.CaCertificate()), 1);
}

KX_TEST_MAIN_ISOLATED(TestTrustedCertificates)
#include "tst_trustedcertificates.moc"
