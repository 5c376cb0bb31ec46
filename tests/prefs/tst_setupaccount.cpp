// The account page: validation replies from the stand-in web server in their contexts, the
// validate button's readiness, the authentication-server field and clearing the account.
#include "setupnetworkbed.h"

#include "prefs/accounttypetext.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace KX;
using KxTest::onDisk;

// Drives the account page of a real dialog against a local web server, while m_fixture records the
// calls the dialog makes to its surroundings. A case picks the server's reply, creates the dialog,
// types credentials and starts a validation, then waits for the recorded setSignedIn call and
// compares widgets, records and stored settings. Settings outlive a single case, so init() and
// cleanup() give each one a new server and take away the account values again.
class TestSetupAccount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void validationReply_data();
    void validationReply();
    void fixedDisplayNameComesAndGoes();
    void newServerValidatesThroughTheNetworkInit();
    void refusedBeforeSendingLeavesNothingDisabled();
    void validateButtonReadiness();
    void advancedServerField();
    void clearAccount();
    void accountDescription_data();
    void accountDescription();
    void accountDescriptionInTheLanguage();
    void screenshots();

private:
    // Searches the dialog the fixture holds at the moment, so Create() must have run first. The
    // name is the widget's object name and callers use the result unchecked, so a widget renamed
    // in the dialog must be renamed in these tests too.
    template <class T>
    T* child(const char* name) const
    {
        return m_fixture.setup->findChild<T*>(QLatin1String(name));
    }
    // setText() emits textChanged, so the page reacts as it does to typing. validationReply()
    // later expects this same password in the settings, so the two texts must stay in step.
    void TypeCredentials()
    {
        child<QLineEdit>("editUserName")->setText(QStringLiteral("ann@example.com"));
        child<QLineEdit>("editPassword")->setText(QStringLiteral("typed-pw"));
    }
    // Takes the first recorded setSignedIn call as the end of a validation, whether it succeeded,
    // was refused or timed out. The event loop runs meanwhile, which is what lets the reply
    // arrive; the result is false once kWaitMs has passed.
    bool WaitForReply()
    {
        return QTest::qWaitFor([this] { return !m_fixture.Calls(QStringLiteral("setSignedIn")).isEmpty(); },
                               XpsTestBed::kWaitMs);
    }

    // Declared before the bed that is built from it, so it is destroyed after that bed.
    TestCa m_ca;
    std::unique_ptr<KxTest::SetupNetworkBed> m_net;
    KxTest::SetupFixture m_fixture;
};

void TestSetupAccount::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestSetupAccount"));
}

// Qt Test calls this before each test function and again for each data row, so rows do not share a
// server.
void TestSetupAccount::init()
{
    m_fixture.Reset();
    m_net = std::make_unique<KxTest::SetupNetworkBed>(m_ca);
    m_net->bed.api.SetVariable(QStringLiteral("AUTH_URL"), m_net->webUrl);
}

void TestSetupAccount::cleanup()
{
    // The fixture is reset while the server still exists, the reverse of the order in which a test
    // sets them up.
    m_fixture.Reset();
    m_net.reset();
    // These values are stored encoded and need the matching remove call. A password left by the
    // "valid" row would break "wrong password", which expects to read back an empty string.
    for (const char* key : {"pref_acctUsername", "pref_acctPassword", "pref_acctFirstname", "pref_acctLastname",
                            "pref_acctAlias", "pref_acctCompany", "pref_acctTitle", "pref_acctPhone"})
        settingsRemoveEncoded(QLatin1String(key));
}

void TestSetupAccount::validationReply_data()
{
    QTest::addColumn<QString>("variant");  // of the validateLogin fixture; "silent": no answer
    QTest::addColumn<QString>("authUrl");  // "" for the stand-in's own
    QTest::addColumn<QString>("context");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("box");      // the message the user is shown
    QTest::addColumn<bool>("offline");     // the main window's offline prompt
    // Serves both as "no box expected" and as "keep the default address"; validationReply() tests
    // either with isEmpty().
    const QString none;
    QTest::newRow("valid") << "ok" << none << "gui" << true << true << "Your login information was validated" << false;
    // The hidden rows repeat a visible one with the same outcome but no message: the result still
    // counts, only the box is left out.
    QTest::newRow("valid, hidden dialog") << "ok" << none << "gui" << false << true << none << false;
    QTest::newRow("valid, fixed display name") << "fixedalias" << none << "gui" << true << true
                                               << "Your login information was validated" << false;
    QTest::newRow("wrong password") << "refused" << none << "gui" << true << false
                                    << "E1010100: Invalid User Name or Password" << false;
    QTest::newRow("wrong password, hidden dialog") << "refused" << none << "gui" << false << false << none << false;
    QTest::newRow("credentials expired") << "expired" << none << "gui" << true << false
                                         << "E1010100: Invalid Credentials. Please enter your User Name and Password again."
                                         << false;
    // A sign-in server the service may not name: refused before anything is stored.
    QTest::newRow("foreign sign-in server") << "ok" << "http://elsewhere.example" << "gui" << true << false << none
                                            << false;
    // Silence brings the offline prompt instead of a message box. The start-up row below gets
    // neither, so a client starting without a network is not interrupted.
    QTest::newRow("no answer") << "silent" << none << "gui" << true << false << none << true;
    QTest::newRow("no answer at start-up") << "silent" << none << "startup" << false << false << none << false;
    QTest::newRow("valid at start-up") << "ok" << none << "startup" << false << true << none << false;
}

void TestSetupAccount::validationReply()
{
    QFETCH(QString, variant);
    QFETCH(QString, authUrl);
    QFETCH(QString, context);
    QFETCH(bool, visible);
    QFETCH(bool, valid);
    QFETCH(QString, box);
    QFETCH(bool, offline);
    if (variant == QLatin1String("silent")) {
        StandInControlApi::Behaviour silent;
        silent.silent = true;
        m_net->bed.api.Set(QStringLiteral("validateLogin"), silent);
        // With no answer coming, only the connection's own timeout can end the request and let
        // WaitForReply() succeed.
        KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    } else {
        m_net->bed.api.SetVariant(QStringLiteral("validateLogin"), variant);
    }
    if (!authUrl.isEmpty())
        m_net->bed.api.SetVariable(QStringLiteral("AUTH_URL"), authUrl);
    // A single microphone and no other device, which must come back as "Mic A||" in the
    // setRequestedDevices record below.
    m_fixture.mics = QStringList{QStringLiteral("Mic A")};
    Setup* setup = m_fixture.Create();
    if (visible)
        setup->ShowDialog(nullptr);
    TypeCredentials();
    QString shown;
    // -1 means the box never appeared, 0 that it appeared before the main window was told, and 1
    // is the expected order.
    int signedInToldWhenShown = -1;
    if (!box.isEmpty()) {
        // Armed before the request goes out, because the box opens while the test sits in one of
        // its waits and nothing else would press OK.
        KxTest::whenBoxShown([this, &shown, &signedInToldWhenShown](QMessageBox* message) {
            shown = message->text();
            // The reply's handling ended before the user answers: the window knows already.
            signedInToldWhenShown = m_fixture.Calls(QStringLiteral("setSignedIn")).size();
            message->button(QMessageBox::Ok)->click();
        });
    }
    // Returns once the request is on its way; the outcome arrives later through the event loop.
    QVERIFY(Succeeded(setup->ValidateAccount(context)));
    // No events have been processed since the call, so the reply cannot have enabled the button
    // again yet.
    QVERIFY(!child<QPushButton>("btnValidateAccount")->isEnabled());
    QVERIFY(WaitForReply());
    // Retried because WaitForReply() may return before the box has opened: setSignedIn is recorded
    // first.
    QTRY_COMPARE(shown, box);
    if (!box.isEmpty())
        QVERIFY2(signedInToldWhenShown == 1, "the validation's reply waited for its box");
    // Comparing the whole list also proves that the call came only once; the flag is recorded as
    // "1" or "0".
    QCOMPARE(m_fixture.Calls(QStringLiteral("setSignedIn")), QStringList{QString::number(valid)});
    QVERIFY(child<QPushButton>("btnValidateAccount")->isEnabled());
    QVERIFY(child<QPushButton>("btnClearAccount")->isEnabled());
    // Locked once when the request is sent and released once by its outcome, also when that
    // outcome is a refusal or a timeout.
    QCOMPARE(m_fixture.Calls(QStringLiteral("setLoginControlsEnabled")),
             (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    QCOMPARE(setup->HeldAccount().validated, valid);

    const QStringList asked = m_fixture.Calls(QStringLiteral("askOfflineMode"));
    QCOMPARE(asked.size(), offline ? 1 : 0);
    if (offline) {
        QCOMPARE(asked.first(), QStringLiteral("E2010504: Could Not Connect to Server\n'%1'\n\nYou may be offline or "
                                               "blocked by a firewall or content filter.")
                                    .arg(m_net->webUrl));
    }
    // An answer asks the updater; none does not.
    QCOMPARE(m_fixture.Calls(QStringLiteral("checkForUpdate")).size(), variant == QLatin1String("silent") ? 0 : 1);
    // The devices follow any reply (the telephone widgets apply them).
    QCOMPARE(m_fixture.Calls(QStringLiteral("setRequestedDevices")), QStringList{QStringLiteral("Mic A||")});

    // What a valid reply stores: the account's server and details; the password as typed.
    // The fixture with a fixed display name names no authentication server.
    QCOMPARE(onDisk(QStringLiteral("pref_acctServer")).toString(),
             valid && variant == QLatin1String("ok") ? m_net->webUrl : QString());
    // A refused or unanswered login must not save the password that was typed for it.
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString()),
             valid ? QStringLiteral("typed-pw") : QString());
    // Only the "ok" reply's details are compared here; the other valid variant is followed in
    // fixedDisplayNameComesAndGoes().
    if (valid && variant == QLatin1String("ok")) {
        QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctFirstname"), QString()), QStringLiteral("Ann"));
        QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctAlias"), QString()), QStringLiteral("Annie"));
        QCOMPARE(onDisk(QStringLiteral("pref_acctSkin")).toString(), QStringLiteral("pz"));
        QVERIFY(onDisk(QStringLiteral("file__host")).toBool());
        // The edition comes from the held account, so this compares how the line is put together
        // and not the edition's name.
        QCOMPARE(child<QLabel>("txtAccountType")->text(),
                 QStringLiteral("%1 Host [Premium], 25 Seats, Kestrix Employee, VoIP")
                     .arg(setup->HeldAccount().editionName));
        QCOMPARE(child<QLabel>("txtAccountType")->toolTip(), child<QLabel>("txtAccountType")->text());
    }
}

// Validates twice with one dialog, because the point is the change between replies: the first
// fixes the alias and locks its field, the second must undo both.
void TestSetupAccount::fixedDisplayNameComesAndGoes()
{
    m_net->bed.api.SetVariant(QStringLiteral("validateLogin"), QStringLiteral("fixedalias"));
    Setup* setup = m_fixture.Create();
    TypeCredentials();
    setup->ValidateAccount(QStringLiteral("test"));
    QVERIFY(WaitForReply());
    auto* alias = child<QLineEdit>("editAlias");
    QCOMPARE(alias->text(), QStringLiteral("Front Desk"));
    QVERIFY(!alias->isEnabled());
    QCOMPARE(setup->FixedAlias(), QStringLiteral("Front Desk"));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctAlias"), QString()), QStringLiteral("Front Desk"));

    // Without this the second WaitForReply() would find the first reply's setSignedIn and return
    // at once, and the checks would run before the new reply is handled.
    m_fixture.calls.clear();
    m_net->bed.api.SetVariant(QStringLiteral("validateLogin"), QStringLiteral("ok"));
    setup->ValidateAccount(QStringLiteral("test"));
    QVERIFY(WaitForReply());
    QVERIFY(alias->isEnabled());
    // Null, not merely empty, is how the dialog says that no display name is fixed.
    QVERIFY(setup->FixedAlias().isNull());
    // Unlocking is not enough: the fixed name must also give way to the alias in the new reply.
    QCOMPARE(alias->text(), QStringLiteral("Annie"));
}

void TestSetupAccount::newServerValidatesThroughTheNetworkInit()
{
    // Replaces the address set in init(), so the reply does not name webUrl while the test follows
    // the server that was typed.
    m_net->bed.api.SetVariable(QStringLiteral("AUTH_URL"), QString());
    Setup* setup = m_fixture.Create();
    TypeCredentials();
    auto* server = child<QLineEdit>("editAuthenticationServer");
    // The same server and port under another host name: the address counts as a change, yet the
    // same bed answers and can record what was sent.
    const QString other = QStringLiteral("https://localhost:%1").arg(m_net->bed.web.Port());
    server->setText(other);
    setup->SlotValidateAccount();
    // The server changes first; no validation goes to the old one.
    QCOMPARE(m_net->bed.xps->webServerUrl(), QUrl(other));
    // Gives a request sent too early time to reach the server; without the wait the next check
    // would prove little.
    QTest::qWait(20);
    QVERIFY(!m_net->CommandNames().contains(QStringLiteral("validateLogin")));
    // The network initialisation tests the new server, then validates there.
    QVERIFY(WaitForReply());
    // The exact list fixes the order, test before validation, and shows that neither command was
    // sent twice.
    QCOMPARE(m_net->CommandNames(), (QStringList{QStringLiteral("getNearestServer"), QStringLiteral("validateLogin")}));
    // The Host header tells the two names apart, although both lead to the same port.
    QVERIFY(m_net->bed.web.Last().headers.value("host").startsWith("localhost"));
    QVERIFY(setup->HeldAccount().validated);
}

void TestSetupAccount::refusedBeforeSendingLeavesNothingDisabled()
{
    // A plain web server never hears a password.
    const QString plain = QStringLiteral("http://127.0.0.1:%1").arg(m_net->bed.web.Port());
    // The stored address and the one the client uses are both moved to http before the dialog is
    // created, so they agree.
    settingsSetValue(QStringLiteral("custom_webserver_url"), plain);
    m_net->bed.xps->SetWebServerQUrl(QUrl(plain));
    Setup* setup = m_fixture.Create();
    TypeCredentials();
    // The refusal is the return value itself and no reply will follow, so the call has to enable
    // the controls again before it returns.
    QCOMPARE(setup->ValidateAccount(QStringLiteral("test")), Xps::kErrorPlainServer);
    QVERIFY(child<QPushButton>("btnValidateAccount")->isEnabled());
    // Index 1 is the second call, the release after the lock. value() gives an empty string if
    // there was none, so the comparison fails without reading past the end.
    QCOMPARE(m_fixture.Calls(QStringLiteral("setLoginControlsEnabled")).value(1), QStringLiteral("1"));
    // A request sent in spite of the error would need the event loop to go out, so it gets time to
    // show up.
    QTest::qWait(50);
    QVERIFY(m_net->bed.Commands().isEmpty());
}

void TestSetupAccount::validateButtonReadiness()
{
    m_fixture.Create();
    auto* validate = child<QPushButton>("btnValidateAccount");
    auto* user = child<QLineEdit>("editUserName");
    auto* password = child<QLineEdit>("editPassword");
    // Planted so that the edit below has something to wipe: a description of the account no longer
    // holds once the user name changes.
    child<QLabel>("txtAccountType")->setText(QStringLiteral("Host"));
    user->setText(QStringLiteral("ann"));
    QVERIFY(!validate->isEnabled());
    QCOMPARE(child<QLabel>("txtAccountType")->text(), QString());
    // Creation and earlier edits may have recorded calls as well, so only the latest state counts.
    QCOMPARE(m_fixture.Calls(QStringLiteral("setValidateActionEnabled")).last(), QStringLiteral("0"));
    // A password of nothing but spaces counts as missing.
    password->setText(QStringLiteral("  "));
    QVERIFY(!validate->isEnabled());
    password->setText(QStringLiteral("pw"));
    QVERIFY(validate->isEnabled());
    // Being the default button, it is what Enter presses in the dialog.
    QVERIFY(validate->isDefault());
    QCOMPARE(m_fixture.Calls(QStringLiteral("setValidateActionEnabled")).last(), QStringLiteral("1"));
    // The password is still filled in, so this shows that a missing user name alone is enough to
    // disable the button.
    user->clear();
    QVERIFY(!validate->isEnabled());
    QCOMPARE(m_fixture.Calls(QStringLiteral("setValidateActionEnabled")).last(), QStringLiteral("0"));
}

void TestSetupAccount::advancedServerField()
{
    Setup* setup = m_fixture.Create();
    setup->ShowDialog(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(setup));
    auto* server = child<QLineEdit>("editAuthenticationServer");
    QVERIFY(!server->isEnabled());
    QVERIFY(!server->toolTip().isEmpty());
    // Called by name through the meta-object, so the slot's C++ access does not matter. The result
    // is ignored: a renamed slot shows up as a failure of the next check.
    QMetaObject::invokeMethod(setup, "SlotAdvancedAccount");
    QVERIFY(server->isEnabled());
    // The whole address is selected, so the first key typed replaces it.
    QCOMPARE(server->selectedText(), server->text());
    // The same slot toggles: a second call locks the field and drops the selection.
    QMetaObject::invokeMethod(setup, "SlotAdvancedAccount");
    QVERIFY(!server->isEnabled());
    QVERIFY(!server->hasSelectedText());
}

void TestSetupAccount::clearAccount()
{
    // Stored before Create(), so the dialog starts with an account to clear.
    settingsSetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("ann@example.com"));
    settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("stored-pw"));
    settingsSetValue(QStringLiteral("pref_acctServer"), m_net->webUrl);
    Setup* setup = m_fixture.Create();
    child<QLabel>("txtAccountType")->setText(QStringLiteral("Host"));
    // Puts the field in the state a fixed display name leaves it in; clearing must lift that lock.
    child<QLineEdit>("editAlias")->setEnabled(false);
    setup->SlotClearAccount();
    QVERIFY(child<QLineEdit>("editAlias")->isEnabled());
    QCOMPARE(child<QLabel>("txtAccountType")->text(), QString());
    QCOMPARE(onDisk(QStringLiteral("custom_webserver_url")).toString(), QString());
    QCOMPARE(onDisk(QStringLiteral("pref_acctServer")).toString(), QString());
    // The default "none" tells a removed key from one stored empty: only a removed key reads back
    // as "none".
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(m_fixture.Calls(QStringLiteral("setRegistration")), QStringList{QStringLiteral("0 0")});
    QVERIFY(!child<QPushButton>("btnValidateAccount")->isEnabled());
    // The web server the client uses stays where it was.
    QCOMPARE(m_net->bed.xps->webServerUrl(), QUrl(m_net->webUrl));

    // Validating without credentials (a guest's start-up test) tells the main window nobody is
    // signed in, and keeps the service the user set.
    settingsSetValue(QStringLiteral("custom_webserver_url"), m_net->webUrl);
    settingsSetValue(QStringLiteral("pref_acctServer"), m_net->webUrl);
    // SlotClearAccount() has already recorded a setRegistration call; without this the count below
    // would be 2.
    m_fixture.calls.clear();
    // The fields are empty after the clearing above, so the call fails at once and there is no
    // reply to wait for.
    QCOMPARE(setup->ValidateAccount(QStringLiteral("test")), E_FAIL);
    QCOMPARE(m_fixture.Calls(QStringLiteral("accountInfoClearFailSwitch")).size(), 1);
    QCOMPARE(m_fixture.Calls(QStringLiteral("setRegistration")).size(), 1);
    // Unlike SlotClearAccount(), which emptied both addresses above, this path must leave them
    // alone although it reports the registration as well.
    QCOMPARE(onDisk(QStringLiteral("custom_webserver_url")).toString(), m_net->webUrl);
    QCOMPARE(onDisk(QStringLiteral("pref_acctServer")).toString(), m_net->webUrl);
    QCOMPARE(m_net->bed.xps->webServerUrl(), QUrl(m_net->webUrl));
}

void TestSetupAccount::accountDescription_data()
{
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("premium");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("seats");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<int>("queues");
    QTest::addColumn<QString>("text");
    QTest::newRow("host") << true << "Parzel" << true << true << true << 10 << true << 2
                          << "Parzel Host [Premium], 10 Seats, VoIP, 2 Queues";
    // The five seats are left out of the text, and [InActive] stands where the other rows have
    // [Premium] or [Basic].
    QTest::newRow("inactive guest") << true << "Parzel" << false << false << false << 5 << false << 0
                                    << "Parzel Guest [InActive]";
    // An empty edition leaves no leading space, and zero seats and zero queues drop their parts
    // instead of showing "0".
    QTest::newRow("basic host, no edition") << true << "" << true << false << true << 0 << false << 0 << "Host [Basic]";
    // Differs from the first row only in the flag, which overrides all the other values.
    QTest::newRow("not validated") << false << "Parzel" << true << true << true << 10 << true << 2 << "Not Validated";
}

void TestSetupAccount::accountDescription()
{
    CAccountInfo account;
    QFETCH(bool, validated);
    QFETCH(QString, edition);
    QFETCH(bool, host);
    QFETCH(bool, premium);
    QFETCH(bool, active);
    QFETCH(int, seats);
    QFETCH(bool, voice);
    QFETCH(int, queues);
    account.validated = validated;
    account.editionName = edition;
    account.isHost = host;
    account.premium = premium;
    account.isActive = active;
    account.seats = seats;
    account.voipEnabled = voice;
    account.voiceQueueCount = queues;
    // QTEST fetches the "text" column by itself, which is why it is not among the fetches above.
    QTEST(accountTypeText(account), "text");
}

// The line is the language's, its counts in the plural form of the count; the edition is the service's name.
void TestSetupAccount::accountDescriptionInTheLanguage()
{
    class Polish : public QTranslator
    {
    public:
        // The base class reports empty while no translation file is loaded, and Qt does not treat
        // installing an empty translator as a change of language.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int n) const override
        {
            // A null string means "not translated here", so Qt goes on and in the end uses the
            // source text.
            if (qstrcmp(context, "AccountTypeText") != 0)
                return QString();
            const QString text = QString::fromUtf8(source);
            // n only selects the form; %n stays in the returned text and Qt fills in the number
            // afterwards. 1 gives "miejsce", 3 gives "miejsca" as 3 % 10 is 3, and 25 gives
            // "miejsc" as 25 % 10 is 5.
            if (text == QLatin1String("%n Seats"))
                return n == 1 ? QStringLiteral("%n miejsce") : n % 10 >= 2 && n % 10 <= 4 ? QStringLiteral("%n miejsca")
                                                                                         : QStringLiteral("%n miejsc");
            const QHash<QString, QString> words{{"Host [%1]", "Gospodarz [%1]"}, {"Premium", "Premium"},
                                                {"%n Queues", "Kolejki: %n"}};
            return words.value(text);
        }
    } polish;
    CAccountInfo account;
    account.validated = account.isHost = account.premium = account.isActive = true;
    account.editionName = QStringLiteral("Parzel");
    account.voiceQueueCount = 2;
    QCoreApplication::installTranslator(&polish);
    for (const auto& [seats, text] : {std::pair{25, "25 miejsc"}, std::pair{1, "1 miejsce"}, std::pair{3, "3 miejsca"}}) {
        account.seats = seats;
        QCOMPARE(accountTypeText(account), QStringLiteral("Parzel Gospodarz [Premium], %1, Kolejki: 2").arg(QLatin1String(text)));
    }
    // The English line must be back at once, which shows that the text is built anew on each call.
    // The account still has the 3 seats of the last round.
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(accountTypeText(account), QStringLiteral("Parzel Host [Premium], 3 Seats, 2 Queues"));
}

// The four pages once the network test passed, the account was validated and profiles are on.
void TestSetupAccount::screenshots()
{
    // Makes pictures for people to look at, so it runs only when a directory is named.
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("KX_SCREENSHOT_DIR is not set");
    settingsSetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("ann@example.com"));
    settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("s3cret"));
    m_fixture.mics = QStringList{QStringLiteral("Built-in Microphone"), QStringLiteral("USB Headset")};
    m_fixture.speakers = QStringList{QStringLiteral("Built-in Speakers"), QStringLiteral("USB Headset")};
    m_fixture.ringers = m_fixture.speakers;
    Setup* setup = m_fixture.Create();
    setup->ShowDialog(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    // Armed first, since the message that ends the network test would otherwise stay open.
    KxTest::answerWith(QMessageBox::Ok);
    // A passed network test goes on to validate the account, so waiting for setSignedIn below
    // covers both steps.
    setup->SlotTestNetwork();
    QVERIFY(WaitForReply());
    // One entry left means the dialog alone: the message box has closed, so the next answer cannot
    // go to it.
    QTRY_VERIFY(dialogParentEntries().size() == 1);
    KxTest::answerWith(QMessageBox::Yes);
    child<QCheckBox>("cbEnableProfiles")->click();
    QVERIFY(setup->HeldAccount().validated);

    auto* tabs = child<QTabWidget>("setupTabWidget");
    QDir().mkpath(dir);
    // Indexed by tab position, so the names must follow the order of the tabs, and a new tab needs
    // a name here.
    const QStringList names{"general", "account", "audio", "network"};
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QVERIFY(setup->grab().save(QDir(dir).filePath(QStringLiteral("preferences-%1-in-use.png").arg(names[i]))));
    }
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp and not
// in a header.
KX_TEST_MAIN_ISOLATED(TestSetupAccount)
#include "tst_setupaccount.moc"
