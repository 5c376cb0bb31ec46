/*
 * Checks how Setup turns stored settings into server addresses, a speed class and on/off switches,
 * and what its setters write back. The setters tested for their result return 0 when they changed
 * something and 1 when the value was already in force; the store, the signals or the Xps client
 * then confirm it. Some getters work from the store alone, others read the dialog, so the tests
 * call Create only where one is needed. The last test goes as far as the network and reads the
 * request that a local test server recorded.
 */
#include "setupfixture.h"

#include "prefs/servicehosts.h"

#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using KxTest::onDisk;

using namespace KX;

class TestSetupAccessors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each data row as well, so no row sees the settings of the one before.
    void cleanup() { m_fixture.Reset(); }

    void webServerUrl_data();
    void webServerUrl();
    void setWebServer_data();
    void setWebServer();
    void setWebServerUnchanged();
    void fileAndTestServers();
    void speedClass_data();
    void speedClass();
    void switches();
    void enablePhone();
    void launchConfig();

private:
    KxTest::SetupFixture m_fixture;
};

void TestSetupAccessors::initTestCase()
{
    // Differs from the name TestSetup uses, because encoded values of both would otherwise meet in
    // the secret store of the session.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSetupAccessors")), S_OK);
    m_fixture.Reset();
}

// The account server wins over the provisioned one, and the built-in host is used when nothing is
// stored. The text form keeps what was entered and only gains a missing https scheme; the QUrl
// form also spells out the port, 443 for https and 80 for http.
void TestSetupAccessors::webServerUrl_data()
{
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("provisioned");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QUrl>("qurl");
    const QString builtIn = QLatin1String(ServiceHosts::kWebServerHost);
    QTest::newRow("nothing stored") << "" << "" << "" << "https://" + builtIn
                                    << QUrl("https://" + builtIn + ":443");
    QTest::newRow("https kept") << "https://a.example/x" << "" << "" << "https://a.example/x"
                                << QUrl("https://a.example:443/x");
    // Parsed as it stands, QUrl would take a.example for the scheme and 8080 for the path, so the
    // scheme has to be added before parsing.
    QTest::newRow("host and port") << "a.example:8080" << "" << "" << "https://a.example:8080"
                                   << QUrl("https://a.example:8080");
    QTest::newRow("explicit http kept") << "http://a.example" << "" << "" << "http://a.example"
                                        << QUrl("http://a.example:80");
    QTest::newRow("account server") << "" << "b.example" << "c.example" << "https://b.example"
                                    << QUrl("https://b.example:443");
    QTest::newRow("provisioned") << "" << "" << "c.example" << "https://c.example" << QUrl("https://c.example:443");
}

// No dialog is created: both getters are static and have to manage with the store alone.
void TestSetupAccessors::webServerUrl()
{
    QFETCH(QString, custom);
    QFETCH(QString, account);
    QFETCH(QString, provisioned);
    settingsSetOrRemoveString(QStringLiteral("custom_webserver_url"), custom);
    settingsSetOrRemoveString(QStringLiteral("pref_acctServer"), account);
    settingsSetOrRemoveString(QStringLiteral("file__xps"), provisioned);
    QTEST(Setup::GetWebServerUrl(), "url");
    QTEST(Setup::GetWebServerQUrl(), "qurl");
}

void TestSetupAccessors::setWebServer_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("provisioned");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dns");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("new URL") << "https://old.example" << "" << "https://new.example:8443/p" << "new.example"
                             << QUrl("https://new.example:8443/p");
    QTest::newRow("host only") << "" << "" << "new.example" << "new.example" << QUrl("https://new.example:443");
    // Emptied: back to the previous server, whose host (not its URL) is kept.
    QTest::newRow("emptied") << "https://old.example:8443/x" << "" << "" << "old.example"
                             << QUrl("https://old.example:8443/x");
    // The stored text has a scheme but no host, so it cannot serve as the previous server and the
    // provisioned one takes over, with port 443 added.
    QTest::newRow("emptied, stored without host") << "https://" << "prov.example" << "" << "prov.example"
                                                  << QUrl("https://prov.example:443");
}

void TestSetupAccessors::setWebServer()
{
    QFETCH(QString, stored);
    QFETCH(QString, provisioned);
    QFETCH(QString, text);
    settingsSetOrRemoveString(QStringLiteral("file__xps"), provisioned);
    Setup* setup = m_fixture.Create(false, false);
    // Written after Create, because Create itself leaves a web server URL in the store, as
    // setWebServerUnchanged verifies. Written earlier, an empty column would not give a missing
    // setting.
    settingsSetOrRemoveString(QStringLiteral("custom_webserver_url"), stored);
    // The client is on another server, so each row's server is a new one to it.
    Xps::Instance()->SetWebServerQUrl(QUrl(QStringLiteral("https://elsewhere.example:443")));

    // One call has to update four places: the stored URL as typed, the stored host without port
    // and path, the client's URL and the text in the dialog.
    QCOMPARE(setup->SetWebServer(text), 0);
    QCOMPARE(onDisk(QStringLiteral("custom_webserver_url")).toString(), text);
    QTEST(onDisk(QStringLiteral("custom_webserver_dns")).toString(), "dns");
    QTEST(Xps::Instance()->webServerUrl(), "url");
    QCOMPARE(setup->findChild<QLineEdit*>(QStringLiteral("editAuthenticationServer"))->text(), text);
}

// Covers the three cases that count as no change. None may move the client to another server or
// write the host setting.
void TestSetupAccessors::setWebServerUnchanged()
{
    Setup* setup = m_fixture.Create(false, false);
    const QString url = settingsGetString(QStringLiteral("custom_webserver_url"), QString(), false);
    QVERIFY(!url.isEmpty());
    const QUrl before = Xps::Instance()->webServerUrl();
    QCOMPARE(setup->SetWebServer(url), 1);
    settingsRemove(QStringLiteral("custom_webserver_url"));
    // Nothing stored and nothing entered: the server in use stays the same.
    QCOMPARE(setup->SetWebServer(QString()), 1);
    QCOMPARE(Xps::Instance()->webServerUrl(), before);
    QVERIFY(!onDisk(QStringLiteral("custom_webserver_dns")).isValid());
    // The server command client already had it.
    Xps::Instance()->SetWebServerQUrl(QUrl(QStringLiteral("https://other.example:443")));
    // The client holds the URL with port 443 and the text has no port. They count as equal only
    // because the default port is filled in before comparing.
    QCOMPARE(setup->SetWebServer(QStringLiteral("https://other.example")), 1);
}

void TestSetupAccessors::fileAndTestServers()
{
    QCOMPARE(Setup::GetFileServerDns(), QLatin1String(ServiceHosts::kFileServerHost));
    QCOMPARE(Setup::GetFileServerPort(), 443);
    QCOMPARE(Setup::GetTestServerPort(), 443);
    // Setting the built-in host while nothing is stored changes nothing, so the result is 1 and no
    // key is written.
    QCOMPARE(Setup::SetFileServerDns(QLatin1String(ServiceHosts::kFileServerHost)), 1);
    QVERIFY(!onDisk(QStringLiteral("custom_fileserver_dns")).isValid());
    QCOMPARE(Setup::GetFileServerUrl(), QUrl(QStringLiteral("https://%1:443").arg(ServiceHosts::kFileServerHost)));

    QCOMPARE(Setup::SetFileServerIp(QStringLiteral("10.0.0.7")), 0);
    QCOMPARE(Setup::SetFileServerDns(QStringLiteral("f.example")), 0);
    QCOMPARE(onDisk(QStringLiteral("custom_fileserver_dns")).toString(), QStringLiteral("f.example"));
    // An empty name removes the custom one. The result is 0, as the host in force goes from
    // f.example back to the built-in one.
    QCOMPARE(Setup::SetFileServerDns(QString()), 0);
    QVERIFY(!onDisk(QStringLiteral("custom_fileserver_dns")).isValid());
    QCOMPARE(Setup::SetFileServerPort(443), 1);
    QCOMPARE(Setup::SetFileServerPort(8443), 0);
    // The address set above does not show up here: the URL is built from the host name, with just
    // the port replaced.
    QCOMPARE(Setup::GetFileServerUrl(), QUrl(QStringLiteral("https://%1:8443").arg(ServiceHosts::kFileServerHost)));

    QCOMPARE(Setup::SetTestServerDns(QStringLiteral("t.example")), 0);
    QCOMPARE(Setup::SetTestServerPort(4443), 0);
    // The test server's URL has the tcp scheme, while the file server's has https.
    QCOMPARE(Setup::GetTestServerUrl(), QUrl(QStringLiteral("tcp://t.example:4443")));
    QCOMPARE(Setup::SetTestServerIp(QStringLiteral("10.0.0.8")), 0);
    QCOMPARE(Setup::GetTestServerIp(), QStringLiteral("10.0.0.8"));
}

// The measured speed counts in kbps, bytes * 8 / 1024: 7168 bytes give exactly 56 and 16383 give
// 127. Below 56 is class 0, from 56 class 1, from 128 class 2. Zero means no measurement and gets
// class 2, while a negative value falls into class 0. A chosen index from 1 to 3 overrides the
// measurement and gives the index minus 1.
void TestSetupAccessors::speedClass_data()
{
    QTest::addColumn<qint64>("bytesPerSecond");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("speedClass");
    QTest::newRow("never measured") << qint64(0) << 0 << 2;
    QTest::newRow("54 kbps") << qint64(7000) << 0 << 0;
    QTest::newRow("56 kbps") << qint64(7168) << 0 << 1;
    QTest::newRow("127 kbps") << qint64(16383) << 0 << 1;
    QTest::newRow("128 kbps") << qint64(16384) << 0 << 2;
    QTest::newRow("negative") << qint64(-5000) << 0 << 0;
    QTest::newRow("dial-up chosen") << qint64(16384) << 1 << 0;
    QTest::newRow("low DSL chosen") << qint64(0) << 2 << 1;
    // The measured 7000 bytes alone would give class 0; the chosen index 3 makes it 2.
    QTest::newRow("high DSL chosen") << qint64(7000) << 3 << 2;
}

void TestSetupAccessors::speedClass()
{
    QFETCH(qint64, bytesPerSecond);
    QFETCH(int, index);
    settingsSetValue(QStringLiteral("pref_networkUploadSpeed"), bytesPerSecond);
    settingsSetValue(QStringLiteral("pref_networkSpeedIndex"), index);
    Setup* setup = m_fixture.Create(false, false);
    QTEST(setup->GetNetworkSpeedClass(), "speedClass");
}

void TestSetupAccessors::switches()
{
    // The switch is the reverse of its setting: the driver is used unless GDI capture is stored as
    // true.
    QVERIFY(Setup::UseCaptureDriver());
    settingsSetValue(QStringLiteral("pref_useGdiCapture2"), true);
    QVERIFY(!Setup::UseCaptureDriver());
    settingsSetValue(QStringLiteral("pref_useGdiCapture2"), false);
    QVERIFY(Setup::UseCaptureDriver());
    QVERIFY(Setup::UsePev2() && Setup::UseHighQuality() && Setup::ShareClipboard());
    QVERIFY(!Setup::UseJp2k() && !Setup::AutoRecord() && !Setup::GetScale());
    Setup::SetScale(true);
    QVERIFY(Setup::GetScale());

    // Read from what the dialog shows.
    m_fixture.Create(false, false);
    QVERIFY(!Setup::UseEncryption());
    // Changes only what the dialog shows. UseEncryption follows at once, while GetBool with true
    // still reports the value in force, which is false.
    Pref::SetValue(QStringLiteral("pref_encryption"), true);
    QVERIFY(Setup::UseEncryption());
    QVERIFY(!Pref::GetBool(QStringLiteral("pref_encryption"), true));
    QVERIFY(Setup::SetAudioOutLatency(500));
    // This setter saves at once, with no Apply. 500 differs from the default of 300, so it stays
    // in the store.
    QCOMPARE(onDisk(QStringLiteral("pref_audioOutlatency")).toInt(), 500);
}

// The phone is on when nothing is stored, so switching it off the first time is a change.
// Repeating it returns 1 and must not emit the signal again.
void TestSetupAccessors::enablePhone()
{
    Setup* setup = m_fixture.Create(false, false);
    QSignalSpy spy(setup, &Setup::SignalEnableVoipChanged);
    QCOMPARE(Setup::SetEnablePhone(false, false), 0);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!Setup::IsPhoneEnabled());
    QCOMPARE(Setup::SetEnablePhone(false, false), 1);
    QCOMPARE(spy.count(), 1);
    // Back to the default, so that the same call is a change once more, this time with true as the
    // second argument.
    settingsRemove(QStringLiteral("pref_enablePhone"));
    QCOMPARE(Setup::SetEnablePhone(false, true), 0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(onDisk(QStringLiteral("pref_enablePhone")).toBool(), false);
    Setup::SetEnablePhone(true, false);
}

// Applying a launch configuration has to drop the previous account, both in the dialog and in the
// store, and then validate the new login with the server.
void TestSetupAccessors::launchConfig()
{
    TestCa ca;
    QVERIFY2(ca.IsValid(), qPrintable(ca.Error()));
    // Comes before the server and any request, so that the client accepts the test server's
    // certificate.
    ca.TrustOnlyThisCa();
    XpsTestBed bed(ca);
    Setup* setup = m_fixture.Create(true, false);
    auto* user = setup->findChild<QLineEdit*>(QStringLiteral("editUserName"));
    user->setText(QStringLiteral("ann"));
    QCOMPARE(Pref::SaveGroup(Pref::AccountGroup), S_OK);
    // Makes sure the name really was stored; without it, the check for its removal below would
    // prove nothing.
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctUsername"), QString()), QStringLiteral("ann"));
    settingsSetValue(QStringLiteral("pref_acctServer"), QStringLiteral("https://acct.example"));

    setup->ApplyLaunchConfig(QStringLiteral("X7Q2"));
    QCOMPARE(user->text(), QString());
    // The fallback text tells a removed key from one that is stored but empty.
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(onDisk(QStringLiteral("pref_acctServer")).toString(), QString());
    // The request goes out asynchronously, and taking the first element of an empty list is not
    // allowed, so the test waits for it to arrive.
    QVERIFY(bed.WaitForCommands(1));
    const RecordedRequest request = bed.Commands().first();
    QCOMPARE(StandInControlApi::Command(request), QStringLiteral("validateLogin"));
    QCOMPARE(request.headers.value("x-kestrix-password"), QByteArray("X7Q2"));
}

KX_TEST_MAIN_ISOLATED(TestSetupAccessors)
#include "tst_setupaccessors.moc"
