// Showing, applying and closing the preferences dialog: the guarded apply against the stand-in
// web server, with the questions answered as a user would.
#include "setupnetworkbed.h"

#include "core/services/logwindow.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace KX;
using KxTest::onDisk;

namespace {

// The one field a guardedApply() row changes before OK is pressed. The data column is an int, so
// the rows cast the values.
enum Edit { NoEdit, FirstName, Password, ProxyAddress, WebServer };

} // namespace

// Opens the dialog as a user would, edits it and presses OK or Cancel, or calls ApplySettings()
// directly, then looks at three places: the stored settings, the commands the local web server
// received and the calls recorded by m_fixture. guardedApply() covers the questions that hold an
// apply back; the other cases each take one setting or state. The server and the fixture are
// renewed for each case, while the log window lasts for the whole run.
class TestSetupApply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void guardedApply_data();
    void guardedApply();
    void clearedCredentialsAskNothing();
    void voiceTransportChangeRestartsVoiceOnce();
    void cancelShowsWhatIsInForce();
    void logLevelAll();
    void encryptionStaysRequiredWithoutTls();
    void transfersWaitForCalls();

private:
    template <class T>
    T* child(const char* name) const
    {
        return m_fixture.setup->findChild<T*>(QLatin1String(name));
    }
    // Presses the real button, so the dialog's own way of accepting runs, including its questions.
    void ClickOk() { child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click(); }

    TestCa m_ca;
    std::unique_ptr<LogWindow> m_log;
    std::unique_ptr<KxTest::SetupNetworkBed> m_net;
    KxTest::SetupFixture m_fixture;
};

void TestSetupApply::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestSetupApply"));
    m_log = std::make_unique<LogWindow>();
}

void TestSetupApply::init()
{
    m_fixture.Reset();
    m_net = std::make_unique<KxTest::SetupNetworkBed>(m_ca);
    // A marker that no row selects: if it is still there after OK, the apply never reached the
    // log.
    LogWindow::SetLogLevel(99);
}

void TestSetupApply::cleanup()
{
    // The fixture is reset before the server it worked with is destroyed.
    m_fixture.Reset();
    m_net.reset();
    for (const char* key : {"pref_acctUsername", "pref_acctPassword", "pref_acctFirstname"})
        settingsRemoveEncoded(QLatin1String(key));
}

void TestSetupApply::guardedApply_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("commands"); // sent to the web server once the apply settled
    QTest::addColumn<bool>("applied");     // engine, phone and log got the values
    const QString validate = QStringLiteral("You must validate your account first. Validate now?");
    const QString test = QStringLiteral("You must test your network settings first. Test now?");
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    QTest::newRow("nothing changed") << int(NoEdit) << 0 << QString() << true << QString() << true;
    QTest::newRow("account details only") << int(FirstName) << 0 << QString() << true << "setMyInfo" << true;
    // "No" cancels the whole apply: the dialog stays open and even unrelated edits are held back.
    QTest::newRow("credentials, not now") << int(Password) << no << validate << false << QString() << false;
    // "Yes" runs the validation but does not finish the apply: the dialog stays open and the
    // engine gets nothing, so the user has to press OK again.
    QTest::newRow("credentials, validated") << int(Password) << yes << validate << false << "validateLogin" << false;
    QTest::newRow("proxies, not now") << int(ProxyAddress) << no << test << false << QString() << false;
    QTest::newRow("proxies, tested") << int(ProxyAddress) << yes << test << false << "getNearestServer" << false;
    // A new server asks no question: the dialog closes, the values are applied and the network
    // test starts by itself.
    QTest::newRow("web server") << int(WebServer) << 0 << QString() << true << "getNearestServer" << true;
}

void TestSetupApply::guardedApply()
{
    QFETCH(int, edit);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, closed);
    QFETCH(QString, commands);
    QFETCH(bool, applied);
    m_net->bed.SignIn();
    // Stored before Create(), so that typing another password counts as a change to existing
    // credentials.
    settingsSetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("ann@example.com"));
    settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("stored-pw"));
    Setup* setup = m_fixture.Create();
    QSignalSpy changed(setup, &Setup::SignalSetupChanged);
    setup->ShowDialog(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    // Commands from signing in and showing the dialog are skipped below with mid(commandsBefore).
    const int commandsBefore = m_net->bed.Commands().size();

    const QString otherServer = QStringLiteral("https://localhost:%1").arg(m_net->bed.web.Port());
    switch (edit) {
    case FirstName: child<QLineEdit>("editFirstname")->setText(QStringLiteral("Anna")); break;
    case Password: child<QLineEdit>("editPassword")->setText(QStringLiteral("typed-pw")); break;
    case ProxyAddress: child<QLineEdit>("editProxyHttpAddress")->setText(QStringLiteral("10.9.9.9:3128")); break;
    case WebServer:
        // The field starts out disabled, so it is opened here as the advanced slot would do.
        child<QLineEdit>("editAuthenticationServer")->setEnabled(true);
        child<QLineEdit>("editAuthenticationServer")->setText(otherServer);
        break;
    default: break;
    }
    // Changed in every row, so there is always one plain setting that shows whether the apply went
    // through: the level ends at 1 or stays at 99.
    child<QComboBox>("cmbLogLevel")->setCurrentIndex(1);

    QString asked;
    // 0 marks the rows without a question; asked then stays empty and matches the row's empty
    // text.
    if (answer != 0) {
        KxTest::whenBoxShown([&asked, answer](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
    }
    ClickOk();
    // Asked, not waited for: the answer acts once given.
    QTRY_COMPARE(asked, question);
    QCOMPARE(setup->isVisible(), !closed);
    QCOMPARE(setup->IsOnDialogStack(), !closed);

    // What follows the answer: the validation's or the test's message, then nothing more.
    if (!commands.isEmpty()) {
        // "Yes" leads to a second box with the outcome, which has to be closed before the entries
        // are counted below.
        if (answer == QMessageBox::Yes)
            KxTest::answerWith(QMessageBox::Ok);
        QTRY_VERIFY_WITH_TIMEOUT(m_net->CommandNames().mid(commandsBefore).contains(commands), XpsTestBed::kWaitMs);
    }
    // The test goes on after its command has reached the server, so both a result and the end of
    // the run are awaited.
    if (edit == WebServer || (edit == ProxyAddress && answer == QMessageBox::Yes)) {
        QTRY_VERIFY_WITH_TIMEOUT(setup->LastTestResult() && !setup->IsNetworkTestRunning(), XpsTestBed::kWaitMs);
    }
    if (edit == Password && answer == QMessageBox::Yes)
        QTRY_VERIFY_WITH_TIMEOUT(setup->HeldAccount().validated, XpsTestBed::kWaitMs);
    // A closed dialog leaves no entry and an open one only its own; one more would be a message
    // box still waiting.
    QTRY_VERIFY(dialogParentEntries().size() <= (closed ? 0 : 1));

    // What is saved.
    const bool storedName = settingsGetEncoded(QStringLiteral("pref_acctFirstname"), QString()) == QLatin1String("Anna");
    QCOMPARE(storedName, edit == FirstName);
    const QString password = settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString());
    // The new password is stored only by the validation, so after "No" the old one is still there.
    QCOMPARE(password, edit == Password && answer == QMessageBox::Yes ? QStringLiteral("typed-pw")
                                                                       : QStringLiteral("stored-pw"));
    QCOMPARE(onDisk(QStringLiteral("pref_proxyHttpAddress")).toString(),
             edit == ProxyAddress && answer == QMessageBox::Yes ? QStringLiteral("10.9.9.9:3128") : QString());
    if (edit == WebServer) {
        QCOMPARE(onDisk(QStringLiteral("custom_webserver_url")).toString(), otherServer);
        QCOMPARE(m_net->bed.xps->webServerUrl(), QUrl(otherServer));
    }

    // What reaches the engine, the phone controller and the log.
    QCOMPARE(m_fixture.Calls(QStringLiteral("setEngineOptions")).size(), applied ? 1 : 0);
    QCOMPARE(m_fixture.sourcePorts.isEmpty(), !applied);
    // Says something only for the applied rows: value(0) also gives 0 when the list is empty,
    // which the line above tells apart.
    QCOMPARE(m_fixture.sourcePorts.value(0), 0);
    QCOMPARE(LogWindow::LogLevel(), applied ? 1 : 99);
    QCOMPARE(changed.count() > 0, applied);
    // setMyInfo goes out only for changed account details, not with each apply.
    QCOMPARE(m_net->CommandNames().mid(commandsBefore).contains(QStringLiteral("setMyInfo")), edit == FirstName);
}

void TestSetupApply::clearedCredentialsAskNothing()
{
    settingsSetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("ann@example.com"));
    settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("stored-pw"));
    Setup* setup = m_fixture.Create();
    // Emptied credentials differ from the stored ones too, but there is nothing left to validate,
    // so the apply must go through without a question.
    for (const char* name : {"editUserName", "editPassword", "editAuthenticationServer"})
        child<QLineEdit>(name)->clear();
    setup->ApplySettings();
    QVERIFY(dialogParentEntries().isEmpty());
    // "none" comes back only if the key was removed; an emptied value would read as "".
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(m_fixture.Calls(QStringLiteral("setEngineOptions")).size(), 1);
}

void TestSetupApply::voiceTransportChangeRestartsVoiceOnce()
{
    Setup* setup = m_fixture.Create();
    auto* tcp = child<QCheckBox>("chkSIPTCP");
    tcp->setChecked(!tcp->isChecked());
    setup->ApplySettings();
    // The second apply finds the transport unchanged and must not ask for another restart.
    setup->ApplySettings();
    QTRY_COMPARE(m_fixture.Calls(QStringLiteral("reinitializeVoip")).size(), 1);
    // The restart is awaited above and may come after ApplySettings() has returned, so a second
    // one gets time to appear before the count is repeated.
    QTest::qWait(50);
    QCOMPARE(m_fixture.Calls(QStringLiteral("reinitializeVoip")).size(), 1);
}

void TestSetupApply::cancelShowsWhatIsInForce()
{
    settingsSetEncoded(QStringLiteral("pref_acctFirstname"), QStringLiteral("Ann"));
    settingsSetValue(QStringLiteral("pref_proxyConfig"), 2);
    Setup* setup = m_fixture.Create();
    // Set after Create(), and with no proxy address in the settings, so "proxy.example" can reach
    // the fields only if the dialog reads the proxies in force again.
    KxProxyList::SetFixedPair(KxProxyList::SpecifyWebProxies, QStringLiteral("proxy.example"), 8080,
                              QStringLiteral("secure.example"), 8443);
    KxProxyList::Accept(true);
    setup->ShowDialog(nullptr);
    child<QLineEdit>("editFirstname")->setText(QStringLiteral("Changed"));
    child<QComboBox>("cmbProxyType")->setCurrentIndex(0);
    child<QLineEdit>("editProxyHttpAddress")->setText(QStringLiteral("typed.example"));
    // Cancel must refill the fields as well as hide the dialog: the name from the settings, the
    // addresses from KxProxyList.
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!setup->isVisible());
    QVERIFY(!setup->IsOnDialogStack());
    QCOMPARE(child<QLineEdit>("editFirstname")->text(), QStringLiteral("Ann"));
    QCOMPARE(child<QComboBox>("cmbProxyType")->currentIndex(), 2);
    QCOMPARE(child<QLineEdit>("editProxyHttpAddress")->text(), QStringLiteral("proxy.example"));
    QCOMPARE(child<QLineEdit>("editProxyHttpsPort")->text(), QStringLiteral("8443"));
}

void TestSetupApply::logLevelAll()
{
    m_fixture.Create();
    // No OK is pressed in this test: choosing the level takes effect at once.
    child<QComboBox>("cmbLogLevel")->setCurrentIndex(3);
    QVERIFY(onDisk(QStringLiteral("custom_debug")).toBool());
    QVERIFY(onDisk(QStringLiteral("custom_debug_to_log")).toBool());
    QCOMPARE(m_fixture.Calls(QStringLiteral("setPhoneDebug")), QStringList{QStringLiteral("1")});
    child<QComboBox>("cmbLogLevel")->setCurrentIndex(1);
    // isValid() is false only for a missing key, so the entries must be removed and not set to
    // false.
    QVERIFY(!onDisk(QStringLiteral("custom_debug")).isValid());
    QVERIFY(!onDisk(QStringLiteral("custom_debug_to_log")).isValid());
}

void TestSetupApply::encryptionStaysRequiredWithoutTls()
{
    settingsSetValue(QStringLiteral("pref_encryption"), true);
    Setup* setup = m_fixture.Create();
    auto* encrypt = child<QCheckBox>("chkEncrypt");
    QVERIFY(encrypt->isChecked());
    // Losing TLS locks the box but keeps its tick. Were the tick dropped, the apply below would
    // store false and the requirement would be lost without the user having chosen so.
    setup->SlotSslAvailable(false);
    QVERIFY(encrypt->isChecked());
    QVERIFY(!encrypt->isEnabled());
    setup->ApplySettings();
    QVERIFY(Setup::UseEncryption());
    QVERIFY(onDisk(QStringLiteral("pref_encryption")).toBool());
    // The user gets the choice back once TLS is available again.
    setup->SlotSslAvailable(true);
    QVERIFY(encrypt->isEnabled());
}

void TestSetupApply::transfersWaitForCalls()
{
    Setup* setup = m_fixture.Create();
    // Goes through the interface, the way a transfer reports its progress.
    IProgressUpdate* progress = setup;
    // True lets the transfer go on; false makes it wait.
    QVERIFY(progress->ProgressUpdate(100));
    m_fixture.sessionBusy = true;
    QVERIFY(!progress->ProgressUpdate(100));
    // Taken back so that the last check depends on the active call alone; either condition is
    // enough to hold a transfer.
    m_fixture.sessionBusy = false;
    m_fixture.callActive = true;
    QVERIFY(!progress->ProgressUpdate(100));
}

KX_TEST_MAIN_ISOLATED(TestSetupApply)
#include "tst_setupapply.moc"
