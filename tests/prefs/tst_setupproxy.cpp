// The proxy page: addresses as typed, the pair handed to the proxy list for a test, rolled back
// when the test fails, and one credentials prompt for a proxy that refuses several requests.
#include "setupnetworkbed.h"

#include "net/kxproxyinfo.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/loopbackports.h"
#include "tests/support/proxyloginanswerer.h"
#include "tests/support/tinyproxy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace KX;
using KxTest::onDisk;

// Tests that need the page build it with m_fixture.Create(), set its widgets through child() and
// call the slots directly; cleanup() resets the fixture. parseProxyAddress() alone works on a
// static function and needs no page.
class TestSetupProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void parseProxyAddress_data();
    void parseProxyAddress();
    void modeEnablesTheFields();
    void badPortRefusesTheTest();
    void failedTestRollsTheProxyListBack();
    void oneCredentialsPromptForTwoRefusals();
    void cancelledPromptFailsTheTestOnce();

private:
    // Both the object name and the type have to match, or findChild() gives null, which the
    // callers here dereference at once. m_fixture.Create() has to come first, as the search starts
    // from the page it makes.
    template <class T>
    T* child(const char* name) const
    {
        return m_fixture.setup->findChild<T*>(QLatin1String(name));
    }
    // The proxy is named "localhost" and the servers "127.0.0.1": a connection goes through a
    // proxy only to another host.
    void ShowProxies(quint16 port);

    TestCa m_ca;
    KxTest::SetupFixture m_fixture;
};

void TestSetupProxy::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestSetupProxy"));
}

// Qt Test runs this after each test function and data row, failed ones too, so the account stored
// by oneCredentialsPromptForTwoRefusals() and any proxy login kept from its prompt do not leak
// into the next test.
void TestSetupProxy::cleanup()
{
    m_fixture.Reset();
    KxProxyInfo::ForgetRemembered();
    settingsRemoveEncoded(QStringLiteral("mem_proxyUsername"));
    settingsRemoveEncoded(QStringLiteral("mem_proxyPassword"));
    for (const char* key : {"pref_acctUsername", "pref_acctPassword"})
        settingsRemoveEncoded(QLatin1String(key));
}

// fieldPort is the number in the port field before parsing and port the one expected afterwards. A
// port in the address wins over the field: "https:host.example:81" with 0 gives 81, while
// "host.example" with 3128 keeps 3128. In the refused rows both columns are 3128, so the number
// must survive a failure.
void TestSetupProxy::parseProxyAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fieldPort");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::newRow("URL with port and slash") << "http://proxy.example:3128/" << 80 << true << "proxy.example" << 3128;
    QTest::newRow("HTTPS in capitals, no port") << "HTTPS://secure.example" << 8443 << true << "secure.example"
                                                << 8443;
    // The first colon ends the prefix and only the second starts a port, so a plain split at the
    // first colon would take "host.example:81" for the port.
    QTest::newRow("https then split") << "https:host.example:81" << 0 << true << "host.example" << 81;
    QTest::newRow("both prefixes") << "https:http://host.example:82" << 0 << true << "host.example" << 82;
    // Unescaped, the typed text is \\host.example\:8080: the two leading backslashes and the one
    // before the colon must all go, or the host name would keep one.
    QTest::newRow("backslashes") << "\\\\host.example\\:8080" << 0 << true << "host.example" << 8080;
    QTest::newRow("bare host") << "host.example" << 3128 << true << "host.example" << 3128;
    // Nothing after the colon counts as no port given, not as a bad one, so the field's 3128
    // stays.
    QTest::newRow("colon, no port") << "host.example:" << 3128 << true << "host.example" << 3128;
    QTest::newRow("largest port") << "host.example:65535" << 0 << true << "host.example" << 65535;
    // A port the proxy list would wrap (70000 to 4464) or read as 0 is refused.
    QTest::newRow("70000") << "host.example:70000" << 3128 << false << "host.example:70000" << 3128;
    QTest::newRow("not a number") << "host.example:abc" << 3128 << false << "host.example:abc" << 3128;
    QTest::newRow("port 0") << "host.example:0" << 3128 << false << "host.example:0" << 3128;
    QTest::newRow("negative") << "host.example:-1" << 3128 << false << "host.example:-1" << 3128;
}

void TestSetupProxy::parseProxyAddress()
{
    QFETCH(QString, typed);
    QFETCH(int, fieldPort);
    QFETCH(bool, ok);
    QString address = typed;
    int port = fieldPort;
    QString error;
    // Address and port are passed in and overwritten with the parsed pair, so they start as copies
    // of the typed values. The port is compared in both outcomes, since a refusal must leave it
    // alone too.
    QCOMPARE(Setup::ParseProxyAddress(address, port, &error), ok);
    QTEST(port, "port");
    if (ok) {
        QTEST(address, "address");
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(address, typed); // the field keeps what was typed
        QVERIFY2(error.contains(QStringLiteral("1 to 65535")), qPrintable(error));
    }
}

// The combo box index is used as the proxy mode's enum value, so the entries must keep the enum's
// order. Switching on and then off catches fields that are just stuck in one state.
void TestSetupProxy::modeEnablesTheFields()
{
    m_fixture.Create();
    auto* mode = child<QComboBox>("cmbProxyType");
    mode->setCurrentIndex(KxProxyList::SpecifyWebProxies);
    for (const char* name : {"editProxyHttpAddress", "editProxyHttpPort", "editProxyHttpsAddress", "editProxyHttpsPort"})
        QVERIFY2(child<QLineEdit>(name)->isEnabled(), name);
    mode->setCurrentIndex(KxProxyList::AutoDiscover);
    for (const char* name : {"editProxyHttpAddress", "editProxyHttpPort", "editProxyHttpsAddress", "editProxyHttpsPort"})
        QVERIFY2(!child<QLineEdit>(name)->isEnabled(), name);
}

// Fills in the page only; SlotTestNetwork() has to be called before the pair is tried. Both pairs
// get the same port, so plain and TLS requests meet the same listener, or the same closed port.
void TestSetupProxy::ShowProxies(quint16 port)
{
    child<QComboBox>("cmbProxyType")->setCurrentIndex(KxProxyList::SpecifyWebProxies);
    for (const char* name : {"editProxyHttpAddress", "editProxyHttpsAddress"})
        child<QLineEdit>(name)->setText(QStringLiteral("localhost"));
    for (const char* name : {"editProxyHttpPort", "editProxyHttpsPort"})
        child<QLineEdit>(name)->setText(QString::number(port));
}

// Only the HTTPS port is out of range, so the refusal shows that the second pair is checked as
// well as the first, and before anything is sent.
void TestSetupProxy::badPortRefusesTheTest()
{
    KxTest::SetupNetworkBed net(m_ca);
    Setup* setup = m_fixture.Create();
    ShowProxies(3128);
    child<QLineEdit>("editProxyHttpsPort")->setText(QStringLiteral("70000"));
    QString shown;
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    setup->SlotTestNetwork();
    QTRY_COMPARE(shown, QStringLiteral("The proxy port '70000' is not a number from 1 to 65535."));
    QVERIFY(!setup->IsNetworkTestRunning());
    QVERIFY(child<QPushButton>("btnTestNetwork")->isEnabled());
    int mode = -1;
    KxProxyList::GetProxyMode(&mode);
    QCOMPARE(mode, int(KxProxyList::NoProxies));
    // Gives a request sent by mistake time to arrive; without the wait the list could be empty
    // just because nothing had got there yet.
    QTest::qWait(100);
    QVERIFY(net.CommandNames().isEmpty());
}

void TestSetupProxy::failedTestRollsTheProxyListBack()
{
    KxTest::SetupNetworkBed net(m_ca);
    Setup* setup = m_fixture.Create();
    setup->ShowDialog(nullptr);
    // Nothing listens on this port, so it is the connection to the proxy itself that fails, not a
    // login.
    const KxTest::ClosedLoopbackPort closed;
    ShowProxies(closed.port());
    QSignalSpy newProxy(setup, &Setup::SignalNewProxy);
    QStringList shown;
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    setup->SlotTestNetwork();
    QTRY_VERIFY_WITH_TIMEOUT(!setup->IsNetworkTestRunning() && !shown.isEmpty(), XpsTestBed::kWaitMs);
    // A second error box might come after the test has ended, so the boxes are counted a little
    // later.
    QTest::qWait(200);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("E2010503: Failed Initial Connectivity Test to Server")),
             qPrintable(shown.first()));
    QVERIFY(!setup->LastTestResult());

    // The tried pair is not left in force, and the store keeps the page as it was saved.
    int mode = -1;
    KxProxyList::GetProxyMode(&mode);
    QCOMPARE(mode, int(KxProxyList::NoProxies));
    KxProxyInfo* selected = nullptr;
    // The mode alone would not show a pair still in use, so the proxy picked for a request must
    // have lost its "localhost" as well.
    QVERIFY(Succeeded(KxProxyList::SelectProxy(false, &selected)));
    QCOMPARE(selected->GetAddress(), QString());
    QVERIFY(onDisk(QStringLiteral("pref_proxyConfig")).toString() != QLatin1String("2"));
    QVERIFY(newProxy.count() >= 1);

    // Cancel shows what the proxy list holds.
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(child<QComboBox>("cmbProxyType")->currentIndex(), int(KxProxyList::NoProxies));
}

void TestSetupProxy::oneCredentialsPromptForTwoRefusals()
{
    // A plain web server, so its requests go through the proxy as they are and the proxy's only
    // tunnel is the connectivity test's.
    KxTest::SetupNetworkBed net(m_ca, false);
    TinyProxy proxy;
    QVERIFY2(proxy.Start(net.testServer.serverPort(), QStringLiteral("alice"), QStringLiteral("s3cret.w")),
             qPrintable(proxy.Error()));
    settingsSetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("ann@example.com"));
    settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("account-pw"));
    Setup* setup = m_fixture.Create();
    ShowProxies(proxy.Port());
    QSignalSpy answered(setup, &Setup::SignalPromptHasNewCredentials);
    KxTest::ProxyLoginAnswerer answerer(QStringLiteral("alice"), QStringLiteral("s3cret.w"), true);
    KxTest::answerWith(QMessageBox::Ok); // "Your connection was successful"

    // The test's request and a validation meet the proxy's refusal at once.
    setup->SlotTestNetwork();
    setup->SlotValidateAccount();
    // The two requests may finish in either order, so each has its own wait, and the counts below
    // are read only when no dialog is left open.
    QTRY_VERIFY_WITH_TIMEOUT(!setup->IsNetworkTestRunning(), XpsTestBed::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(setup->HeldAccount().validated, XpsTestBed::kWaitMs);
    QTRY_VERIFY(dialogParentEntries().isEmpty());
    QCOMPARE(answerer.shown, 1);
    QCOMPARE(answered.count(), 1);
    QVERIFY(setup->LastTestResult());
    // Neither request was lost: each reached the server, with the proxy's credentials.
    const QStringList commands = net.CommandNames();
    // The first attempt stops at the proxy and never reaches the server, so one entry means the
    // repeat was sent exactly once.
    QCOMPARE(commands.count(QStringLiteral("getNearestServer")), 1);
    QVERIFY(commands.contains(QStringLiteral("validateLogin")));

    // The pair passed its test: in force and stored.
    int mode = -1;
    KxProxyList::GetProxyMode(&mode);
    QCOMPARE(mode, int(KxProxyList::SpecifyWebProxies));
    KxProxyInfo* fixed = nullptr;
    QCOMPARE(KxProxyList::GetFixedProxy(false, &fixed), S_OK);
    QCOMPARE(fixed->GetAddress(), QStringLiteral("localhost"));
    QCOMPARE(fixed->GetPort(), proxy.Port());
    QCOMPARE(onDisk(QStringLiteral("pref_proxyConfig")).toInt(), int(KxProxyList::SpecifyWebProxies));
    QCOMPARE(onDisk(QStringLiteral("pref_proxyHttpPort")).toInt(), int(proxy.Port()));
}

void TestSetupProxy::cancelledPromptFailsTheTestOnce()
{
    KxTest::SetupNetworkBed net(m_ca, false);
    TinyProxy proxy;
    QVERIFY2(proxy.Start(net.testServer.serverPort(), QStringLiteral("alice"), QStringLiteral("s3cret.w")),
             qPrintable(proxy.Error()));
    Setup* setup = m_fixture.Create();
    setup->ShowDialog(nullptr);
    ShowProxies(proxy.Port());
    QSignalSpy answered(setup, &Setup::SignalPromptHasNewCredentials);
    // No login and false as the last argument: this answerer turns the prompt down.
    KxTest::ProxyLoginAnswerer canceller(QString(), QString(), false);
    QStringList shown;
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown << box->text();
        box->button(QMessageBox::Ok)->click();
    });

    // The nearest-server request and the connectivity test both meet the refusal: the user is
    // asked once, and the test fails as any failed test does.
    setup->SlotTestNetwork();
    QTRY_VERIFY_WITH_TIMEOUT(!setup->IsNetworkTestRunning() && !shown.isEmpty(), XpsTestBed::kWaitMs);
    // ShowDialog() leaves the page's own entry in the list, so one is what remains once the prompt
    // and the box are gone; the test above never shows the page and waits for an empty list.
    QTRY_VERIFY(dialogParentEntries().size() == 1);
    QCOMPARE(canceller.shown, 1);
    QCOMPARE(answered.count(), 0);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("E2010503: ")), qPrintable(shown.first()));
    QVERIFY(!setup->LastTestResult());
    QVERIFY(!setup->IsPromptingForCredentials());
    int mode = -1;
    KxProxyList::GetProxyMode(&mode);
    QCOMPARE(mode, int(KxProxyList::NoProxies));
    QVERIFY(onDisk(QStringLiteral("pref_proxyConfig")).toString() != QLatin1String("2"));
}

KX_TEST_MAIN_ISOLATED(TestSetupProxy)
#include "tst_setupproxy.moc"
