// The login window against the stand-in service: signing in with its outcomes, logging out,
// clearing the account, guest joins with their history, the server list, the test recording and
// the rules that enable controls and switch pages.
#include "dialogs/login/login.h"

#include "core/services/appversion.h"
#include "core/services/logwindow.h"
#include "dialogs/dialoglinks.h"
#include "prefs/pref.h"
#include "qml/kxaccountinfo.h"
#include "qml/kxsessionoptions.h"
#include "tests/dialogs/startwindowhost.h"
#include "tests/prefs/setupnetworkbed.h"
#include "tests/support/isolatedhome.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QWindow>
#include <QtTest>

using namespace KX;

namespace {

// Signing in types this text, and signIn() later searches the log and the settings file for it. It
// therefore has to be a string that would not turn up in either by chance.
const QString kTyped = QStringLiteral("typed-pw");
// Compared with the fields' whole style sheet, so a change of spacing or width in the window's
// style needs the same change here.
const QString kRedBorder = QStringLiteral("QLineEdit { border: 2px solid red;}");

} // namespace

// Qt Test runs init() before and cleanup() after each test and each data row, so a test starts
// with a new window, account and service and depends on no earlier one. What lasts for the whole
// run is the certificate authority, the log tap and the settings that cleanup() does not remove.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. The two are matched by name alone, so they have to be renamed together.
    void signIn_data();
    void signIn();
    void logoutAndClearAccount();
    void signInWithTheKeptAccount_data();
    void signInWithTheKeptAccount();
    void guestJoinKeepsHistory();
    void emptyStoredHistoryKeepsItsEntry();
    void serverEntry_data();
    void serverEntry();
    void listChangeLogsOutValidatedAccount();
    void testRecordingCode_data();
    void testRecordingCode();
    void enableRules();
    void tabsAndPages();
    void namesStayAfterALanguageChange_data();
    void namesStayAfterALanguageChange();
    void theServerChoiceIsNamed();
    void fourthTab_data();
    void fourthTab();
    void invalidAccountOffTheLoginPage();
    void windowHidesWhenAsked();
    void ownDialogsShowAboveTheWindow();
    void screenshots();

private:
    // Reads the window at the time of the call, so it may be used only between init() and
    // cleanup(), while m_login is set.
    const Ui_Login& form() const { return m_login->form(); }
    // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own.
    void SignIn(const QString& variant);

    TestCa m_ca;
    std::unique_ptr<KxTest::SetupNetworkBed> m_net;
    KxTest::SetupFixture m_fixture;
    std::unique_ptr<StartWindowHost> m_host;
    std::unique_ptr<KxAccountInfo> m_account;
    std::unique_ptr<KxSessionOptions> m_options;
    std::unique_ptr<Login> m_login;
    // Counts the calls of the openInOfflineMode link, the sign that the window gave up on the
    // service.
    int m_offline = 0;
    // Log lines caught by the tap since the end of init(), searched for the password by signIn().
    QStringList m_log;
};

void TestLogin::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestLogin"));
    // The tap captures this object, so cleanupTestCase() has to take it away before the object is
    // gone.
    LogWindow::SetTap([this](const QString& text, int) { m_log << text; });
}

void TestLogin::cleanupTestCase()
{
    LogWindow::SetTap(nullptr);
}

void TestLogin::init()
{
    m_fixture.Reset();
    m_net = std::make_unique<KxTest::SetupNetworkBed>(m_ca);
    m_net->bed.api.SetVariable(QStringLiteral("AUTH_URL"), m_net->webUrl);
    m_host = std::make_unique<StartWindowHost>();
    m_fixture.Create();
    m_account = std::make_unique<KxAccountInfo>();
    m_options = std::make_unique<KxSessionOptions>();
    // The main window's part: each reply reaches the account object, whose outcome the QML account
    // view hands to the login window.
    connect(Xps::Instance(), &Xps::SignalXpsValidateAccount, m_host.get(),
            [this](int status, int, const CAccountInfo& account, const QString&) {
                // Both parts count: a positive status whose account is not validated is still
                // passed on as a failure. The host is the connection's context object, so the
                // connection ends with the host in cleanup(), while the Xps instance lives on into
                // the next test.
                if (status > 0 && account.validated)
                    emit m_host->SignalValidateSuccess();
                else
                    emit m_host->SignalValidateFail();
            });
    // The window gets plain pointers to the account and the options, so both are created before it
    // and destroyed after it.
    m_login = std::make_unique<Login>();
    m_login->setAccountInfo(m_account.get());
    m_login->setSessionOptions(m_options.get());
    // The success handler does two steps in a fixed order: the window first takes the success,
    // then refreshes what it shows of the account. A failure and a clearing need one call each and
    // are connected directly.
    connect(m_account.get(), &KxAccountInfo::validateSuccess, m_login.get(), [this] {
        m_login->ValidateSuccess();
        m_login->UpdateAccountInfo();
    });
    connect(m_account.get(), &KxAccountInfo::validateFail, m_login.get(), &Login::ValidateFail);
    connect(m_account.get(), &KxAccountInfo::clearInfo, m_login.get(), &Login::ClearInfo);
    m_offline = 0;
    updateDialogLinks([this](DialogLinks& links) { links.openInOfflineMode = [this] { ++m_offline; }; });
    // Emptied last, so that lines logged while the test was being set up are not searched.
    m_log.clear();
}

void TestLogin::cleanup()
{
    // Puts back a whole default set of links. This drops the offline link, which captures this
    // object, and also a scale link left behind by a test that stopped at a failed check.
    updateDialogLinks([](DialogLinks& links) { links = DialogLinks(); });
    // The window goes first because it was handed pointers to the options and the account. The
    // network bed goes last, after everything that may still talk to it.
    m_login.reset();
    m_options.reset();
    m_account.reset();
    m_fixture.Reset();
    m_host.reset();
    m_net.reset();
    // A sign-in leaves the account in the settings, and the next test's window would start with
    // it. Other keys, such as the last name joined, are not removed here.
    for (const char* key : {"pref_acctUsername", "pref_acctPassword", "pref_acctFirstname", "pref_acctLastname",
                            "pref_acctAlias", "pref_acctEMail"})
        settingsRemoveEncoded(QLatin1String(key));
    // Replaces the short waits that the silent variant sets, which would otherwise carry over into
    // later tests.
    KxConnection::SetTimeouts(0, 0);
}

// Signs in as a user would, with the service answering as the variant says, and returns once the
// outcome has been signalled. A failed check in here leaves only this helper, so a caller that
// must not go on has to ask QTest::currentTestFailed().
void TestLogin::SignIn(const QString& variant)
{
    // With no answer coming, the client itself has to give up and report. The timeouts are set so
    // that this happens within the test, and the wait at the end still expects the validation
    // signal.
    if (variant == QLatin1String("silent")) {
        StandInControlApi::Behaviour silent;
        silent.silent = true;
        m_net->bed.api.Set(QStringLiteral("validateLogin"), silent);
        KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    } else if (variant == QLatin1String("http500")) {
        StandInControlApi::Behaviour failing;
        failing.failStatus = 500;
        m_net->bed.api.Set(QStringLiteral("validateLogin"), failing);
    } else {
        m_net->bed.api.SetVariant(QStringLiteral("validateLogin"), variant);
    }
    m_login->showLoginPage();
    QVERIFY(QTest::qWaitForWindowExposed(m_login.get()));
    // Typed as key presses, which add to what is already there, so both fields have to be empty
    // when the helper is called.
    QTest::keyClicks(form().txtUsername, QStringLiteral("ann@example.com"));
    QTest::keyClicks(form().txtPassword, kTyped);
    // The spy is in place before the click, so that a quick reply cannot be missed.
    QSignalSpy replies(Xps::Instance(), &Xps::SignalXpsValidateAccount);
    QTest::mouseClick(form().btnLogin, Qt::LeftButton);
    // Checked before waiting, because the controls are locked only while the request is out; the
    // outcome unlocks the join button again.
    QVERIFY(!form().txtUsername->isEnabled());
    QVERIFY(!form().btnJoin->isEnabled());
    QVERIFY(replies.wait(XpsTestBed::kWaitMs));
}

// Only a refused or expired account brings up the complaint. A server error shows neither success
// nor complaint, and silence leads to offline mode once, unless the user had logged out: the last
// two rows differ in that flag alone and expect 1 and 0.
void TestLogin::signIn_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("loggedOut");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("invalidShown");
    QTest::addColumn<int>("offline");
    QTest::newRow("valid") << "ok" << false << true << false << 0;
    QTest::newRow("403") << "refused" << false << false << true << 0;
    QTest::newRow("421") << "expired" << false << false << true << 0;
    QTest::newRow("other error") << "http500" << false << false << false << 0;
    QTest::newRow("no answer") << "silent" << false << false << false << 1;
    QTest::newRow("no answer after logout") << "silent" << true << false << false << 0;
}

void TestLogin::signIn()
{
    QFETCH(QString, variant);
    QFETCH(bool, loggedOut);
    QFETCH(bool, valid);
    QFETCH(bool, invalidShown);
    QFETCH(int, offline);
    m_login->setLoggedOutByUser(loggedOut);
    SignIn(variant);
    // Without a completed sign-in the checks below would only add misleading failures.
    if (QTest::currentTestFailed())
        return;
    const Ui_Login& f = form();
    // isVisibleTo() asks whether the widget would show if the window did, so the answer does not
    // depend on the window itself being on screen.
    QCOMPARE(f.btnLogout->isVisibleTo(m_login.get()), valid);
    QCOMPARE(f.btnLogin->isVisibleTo(m_login.get()), !valid);
    QCOMPARE(f.lblInvalidAccount->isVisibleTo(m_login.get()), invalidShown);
    QCOMPARE(m_offline, offline);
    // What the user typed stays; the reply's own password never reaches the field.
    QCOMPARE(f.txtUsername->text(), QStringLiteral("ann@example.com"));
    QCOMPARE(f.txtPassword->text(), kTyped);
    QCOMPARE(m_account->isValidated(), valid);
    // A validated account's fields are locked; a refused one can be corrected at once.
    QCOMPARE(f.txtUsername->isEnabled(), !valid);
    QCOMPARE(f.txtPassword->isEnabled(), !valid);
    QVERIFY(f.btnJoin->isEnabled());
    if (valid) {
        QCOMPARE(m_host->window->windowTitle(), QStringLiteral("PZ %1").arg(GetAppVersion()));
        // The accepted account brings its own test recording code, the same one
        // testRecordingCode() expects to be dialled.
        QCOMPARE(m_login->testRecordingCode(), QStringLiteral("123456789"));
    }
    if (invalidShown) {
        QCOMPARE(f.lblInvalidAccount->text(), QStringLiteral("Invalid username or password on\n%1").arg(m_net->webUrl));
        QCOMPARE(f.txtUsername->styleSheet(), kRedBorder);
        QCOMPARE(f.txtPassword->styleSheet(), kRedBorder);
        QVERIFY(m_login->isVisible());
        // Typing again takes the complaint away.
        QTest::keyClick(f.txtPassword, Qt::Key_Backspace);
        // One Backspace in the password field is enough to hide the message and to clear the
        // border of the user name field as well.
        QVERIFY(!f.lblInvalidAccount->isVisibleTo(m_login.get()));
        QVERIFY(f.txtUsername->styleSheet().isEmpty());
    }
    for (const QString& line : qAsConst(m_log))
        QVERIFY2(!line.contains(kTyped), qPrintable(line));
    // Settings may still be held in memory, so they are written out before the file is read. An
    // accepted password is kept there, but only encoded, so its plain bytes must not be found.
    settingsSync();
    QFile file(settingsFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(kTyped.toUtf8()));
}

// An empty "missing" means the sign-in goes through. Otherwise the column holds the expected
// message, except for "no account", which is only a marker for the row where no message may show.
void TestLogin::signInWithTheKeptAccount_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("missing");
    QTest::newRow("kept account, empty fields") << "ann@example.com" << QString() << QString();
    QTest::newRow("kept account, its name typed") << "ann@example.com" << "ann@example.com" << QString();
    // The kept password belongs to ann, so it must not be sent for bob; the window asks for one
    // instead.
    QTest::newRow("another name typed") << "ann@example.com" << "bob@example.com" << "Please enter your password.";
    // A guest who never signed in: the Login page opens to type an account, no error in red.
    QTest::newRow("nothing kept") << QString() << QString() << "no account";
}

// "Go Online" signs in with what the field does not show: the account kept from an earlier run. A
// missing password is said in the window instead of nothing happening.
void TestLogin::signInWithTheKeptAccount()
{
    QFETCH(QString, kept);
    QFETCH(QString, typed);
    QFETCH(QString, missing);
    // The service would accept a sign-in in every row, so a row that expects none cannot pass
    // merely because the service refused it.
    m_net->bed.api.SetVariant(QStringLiteral("validateLogin"), QStringLiteral("ok"));
    Pref::SetValue(QStringLiteral("pref_acctUsername"), kept, true);
    Pref::SetValue(QStringLiteral("pref_acctPassword"), kept.isEmpty() ? QString() : kTyped, true, Pref::LeaveEnabled,
                   true);
    form().txtUsername->setText(typed);
    form().txtPassword->clear();
    QSignalSpy replies(Xps::Instance(), &Xps::SignalXpsValidateAccount);
    m_login->SlotGoOnline();
    if (missing.isEmpty()) {
        QVERIFY(replies.wait(XpsTestBed::kWaitMs));
        QVERIFY(m_account->isValidated());
        // The kept name is filled into an empty field, while the kept password is used without
        // being shown.
        QCOMPARE(form().txtUsername->text(), kept);
        QVERIFY(form().txtPassword->text().isEmpty());
        return;
    }
    // Two checks that nothing was sent: no outcome is signalled during the silence, and the
    // service has no such command on its list. The first alone would miss a request still under
    // way.
    QVERIFY(!replies.wait(XpsTestBed::kSilenceMs));
    QVERIFY(!m_net->CommandNames().contains(QStringLiteral("validateLogin")));
    QVERIFY(m_login->isVisible());
    QCOMPARE(form().stackedWidget->currentIndex(), int(Login::LoginPage));
    QVERIFY(form().txtUsername->isEnabled());
    if (missing == QLatin1String("no account")) {
        QVERIFY(!form().lblInvalidAccount->isVisible());
        SaveScreenshot(m_login.get(), QStringLiteral("login-go-online-guest"));
        return;
    }
    QVERIFY(form().lblInvalidAccount->isVisible());
    QCOMPARE(form().lblInvalidAccount->text(), missing);
}

// Clearing has to remove more than the fields: the kept account, the list of profiles and each
// profile's password, which has a key of its own ending in the profile's id, here "p1".
void TestLogin::logoutAndClearAccount()
{
    settingsSetValue(QStringLiteral("mem_last_name_joined"), QStringLiteral("Ann"));
    settingsSetValue(QStringLiteral("_accountProfiles"),
                     QVariantList{QVariantMap{{QStringLiteral("id"), QStringLiteral("p1")},
                                              {QStringLiteral("username"), QStringLiteral("ann@example.com")}}});
    QVERIFY(Succeeded(settingsSetEncoded(QStringLiteral("_accountProfilePassword_p1"), QStringLiteral("profile-pw"))));
    SignIn(QStringLiteral("ok"));
    QVERIFY(m_account->isValidated());
    // Shows that a password really was stored, so that its absence after clearing means something.
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString()), kTyped);

    QTest::mouseClick(form().btnLogout, Qt::LeftButton);
    QCOMPARE(m_host->logouts, 1);
    // The buttons change over at the click itself, before the host reports any validation state.
    QVERIFY(form().btnLogin->isVisibleTo(m_login.get()));
    QVERIFY(!form().btnLogout->isVisibleTo(m_login.get()));

    // The main window's logout ends in a failed validation state; then the account can be cleared.
    emit m_host->SignalValidateFail();
    QVERIFY(form().btnClear->isEnabled());
    QTest::mouseClick(form().btnClear, Qt::LeftButton);
    QVERIFY(form().txtUsername->text().isEmpty());
    QVERIFY(form().txtPassword->text().isEmpty());
    // The fallback "gone" comes back only if no password can be read; an empty fallback could not
    // be told from a password stored as empty text.
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("gone")), QStringLiteral("gone"));
    QCOMPARE(settingsGetEncoded(QStringLiteral("_accountProfilePassword_p1"), QStringLiteral("gone")),
             QStringLiteral("gone"));
    QVERIFY(settingsGetString(QStringLiteral("pref_acctUsername"), QString(), false).isEmpty());
    QVERIFY(settingsGetValue(QStringLiteral("_accountProfiles"), QVariant(), false).toList().isEmpty());
    // The fallback is 0, so -1 can only come from a value that clearing wrote.
    QCOMPARE(settingsGetInt(QStringLiteral("_accountProfileCurrent"), 0, false), -1);
    // The name used for joining as a guest is not part of the account and outlives the clearing.
    QCOMPARE(settingsGetString(QStringLiteral("mem_last_name_joined"), QString(), false), QStringLiteral("Ann"));
}

void TestLogin::guestJoinKeepsHistory()
{
    m_login->setAccessCodeHistory(QStringLiteral("111"));
    m_login->showJoinPage();
    QVERIFY(QTest::qWaitForWindowExposed(m_login.get()));
    const Ui_Login& f = form();
    f.txtName->setText(QStringLiteral("Guest Gail"));
    f.txtEmail->setText(QStringLiteral("gail@example.com"));
    // An empty code joins nothing.
    QTest::mouseClick(f.btnJoin, Qt::LeftButton);
    QVERIFY(m_host->dials.isEmpty());
    QVERIFY(f.btnJoin->isEnabled());
    // Codes are told apart by case, and a repeated one is dialled but not added or moved. Starting
    // from "111", the three joins dial three times and leave 111, ABC, abc.
    for (const char* code : {"ABC", "abc", "ABC"}) {
        f.txtAccessCode->setText(QLatin1String(code));
        QTest::keyClick(f.txtAccessCode, Qt::Key_Return);
        QVERIFY(!f.btnJoin->isEnabled());
        // A join locks the controls until something unlocks them. Nothing connects in this test,
        // so it does so itself; otherwise the next Return would go to a disabled field.
        m_login->enableControls();
    }
    QCOMPARE(m_host->dials, (QStringList{"ABC", "abc", "ABC"}));
    QCOMPARE(m_login->accessCodes(), (QStringList{"111", "ABC", "abc"}));
    QCOMPARE(settingsGetString(QLatin1String(Login::kAccessCodesKey), QString(), false), QStringLiteral("111,ABC,abc"));
    QCOMPARE(settingsGetString(QStringLiteral("mem_last_name_joined"), QString(), false), QStringLiteral("Guest Gail"));
    QCOMPARE(settingsGetString(QStringLiteral("mem_last_email_joined"), QString(), false),
             QStringLiteral("gail@example.com"));
    QCOMPARE(settingsGetString(QStringLiteral("pref_acctServer"), QString(), false), m_login->server());

    QCompleter* completer = f.txtAccessCode->completer();
    QVERIFY(completer);
    // Completion ignores case although the history does not: "a" offers both ABC and abc, and
    // leaves out 111.
    completer->setCompletionPrefix(QStringLiteral("a"));
    QStringList offered;
    // setCurrentRow() returns false past the last match, which ends the loop.
    for (int row = 0; completer->setCurrentRow(row); ++row)
        offered << completer->currentCompletion();
    QCOMPARE(offered, (QStringList{"ABC", "abc"}));
    // The window may be kept above others, so its list of suggestions needs the same hint to be
    // seen over it.
    QVERIFY(completer->popup()->windowFlags() & Qt::WindowStaysOnTopHint);

    // The name and e-mail come back in the next window.
    Login next;
    // A second window, made while the first still exists, can have these texts only from the
    // settings the join wrote.
    QCOMPARE(next.form().txtName->text(), QStringLiteral("Guest Gail"));
    QCOMPARE(next.form().txtEmail->text(), QStringLiteral("gail@example.com"));
}

// An empty stored text counts as a list of one empty code, not as an empty list. Adding 555 and
// joining with commas therefore gives ",555".
void TestLogin::emptyStoredHistoryKeepsItsEntry()
{
    m_login->setAccessCodeHistory(QString());
    QCOMPARE(m_login->accessCodes(), QStringList{QString()});
    form().txtAccessCode->setText(QStringLiteral("555"));
    QTest::keyClick(form().txtAccessCode, Qt::Key_Return);
    QCOMPARE(settingsGetString(QLatin1String(Login::kAccessCodesKey), QString(), false), QStringLiteral(",555"));
}

// Entry 1 is chosen only if the host is the school's, whatever its case and with or without a
// scheme. A similar word in another host, or the school's host in a path, does not count, and an
// unknown server falls back to entry 0.
void TestLogin::serverEntry_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("entry");
    QTest::newRow("the service") << QStringLiteral("https://%1").arg(QLatin1String(Skin::kMakerWebHost)) << 0;
    QTest::newRow("the school") << QStringLiteral("https://%1").arg(QLatin1String(Skin::kSchoolWebHost)) << 1;
    QTest::newRow("the school, no scheme") << QString::fromLatin1(Skin::kSchoolWebHost) << 1;
    QTest::newRow("the school in capitals") << QString::fromLatin1(Skin::kSchoolWebHost).toUpper() << 1;
    QTest::newRow("custom server with 'tutor'") << QStringLiteral("https://tutor.example.org") << 0;
    QTest::newRow("custom server with 'wrenfield'") << QStringLiteral("https://wrenfield-hosting.example") << 0;
    QTest::newRow("school host in a path") << QStringLiteral("https://other.example/%1").arg(QLatin1String(Skin::kSchoolWebHost))
                                            << 0;
}

void TestLogin::serverEntry()
{
    QFETCH(QString, server);
    QFETCH(int, entry);
    const int logouts = m_host->logouts;
    // Set before the window is built, because the constructor picks the entry. For a custom server
    // the list shows entry 0, yet server() must still give the custom address.
    Setup::Instance()->SetWebServer(server);
    Login login;
    QCOMPARE(login.form().changeServer->currentIndex(), entry);
    QCOMPARE(login.server(), Setup::GetWebServerUrl());
    // Choosing the entry at start changes neither the server nor the account.
    QCOMPARE(m_host->logouts, logouts);
}

void TestLogin::listChangeLogsOutValidatedAccount()
{
    SignIn(QStringLiteral("ok"));
    QVERIFY(m_account->isValidated());
    QComboBox* list = form().changeServer;
    // The list has to start at 0, since choosing the entry already selected would report no change
    // and so cause no logout.
    QCOMPARE(list->currentIndex(), 0);
    list->setCurrentIndex(1);
    QCOMPARE(m_host->logouts, 1);
    // The new address is taken from the entry's data, not its visible text, and has to reach both
    // the window and the setup. What was typed stays, ready for signing in to the other server.
    QCOMPARE(m_login->server(), list->itemData(1).toString());
    QCOMPARE(Setup::GetWebServerUrl(), list->itemData(1).toString());
    QCOMPARE(form().txtUsername->text(), QStringLiteral("ann@example.com"));
    QCOMPARE(form().txtPassword->text(), kTyped);
}

void TestLogin::testRecordingCode_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("ownCode");
    QTest::addColumn<QString>("played");
    QTest::newRow("default") << "pz" << false << Login::kTestRecordingDefault;
    QTest::newRow("school edition") << "wrf" << false << Login::kTestRecordingWrfDefault;
    // The edition here is the school's, whose default would be another code, so the row proves
    // that the account's own code comes first.
    QTest::newRow("the account's own") << "wrf" << true << "123456789";
}

void TestLogin::testRecordingCode()
{
    QFETCH(QString, edition);
    QFETCH(bool, ownCode);
    QFETCH(QString, played);
    if (ownCode)
        SignIn(QStringLiteral("ok"));
    settingsSetValue(QStringLiteral("pref_acctSkin"), edition);
    // isVisible() below is true only if the window is shown too, not just the page.
    m_login->show();
    form().testTabButton->click();
    QVERIFY(form().btnPlayTestRecording->isVisible());
    QTest::mouseClick(form().btnPlayTestRecording, Qt::LeftButton);
    // The dialled text is the code followed by a space and 111, for example "123456789 111" for
    // the account's own code.
    QCOMPARE(m_host->dials, QStringList{played + QStringLiteral(" 111")});
}

void TestLogin::enableRules()
{
    const Ui_Login& f = form();
    QVERIFY(!f.btnLogin->isEnabled());
    // The field just edited decides; the sign-in itself wants both.
    f.txtPassword->setText(QStringLiteral("pw"));
    // Two rules meet in this test. Editing the password alone enables the button, but
    // enableControls() turns it off again for lack of a user name, and turns it on for "ann" with
    // no password.
    QVERIFY(f.btnLogin->isEnabled());
    QSignalSpy replies(Xps::Instance(), &Xps::SignalXpsValidateAccount);
    f.btnLogin->click();
    // The click must end before anything is locked or sent: a locked form with no request out
    // would have no reply to unlock it.
    QVERIFY(f.txtUsername->isEnabled());
    QVERIFY(!replies.wait(XpsTestBed::kSilenceMs));
    QVERIFY(!m_net->CommandNames().contains(QStringLiteral("validateLogin")));
    // Enabling looks at the user name alone.
    m_login->enableControls();
    QVERIFY(!f.btnLogin->isEnabled());
    f.txtUsername->setText(QStringLiteral("ann"));
    f.txtPassword->clear();
    m_login->enableControls();
    QVERIFY(f.btnLogin->isEnabled());
    m_login->disableControls();
    for (QWidget* w : std::initializer_list<QWidget*>{f.btnLogin, f.btnClear, f.btnJoin, f.btnServer,
                                                      f.btnServerJoinAMeeting, f.txtName, f.txtEmail, f.txtUsername,
                                                      f.txtAccessCode, f.txtPassword})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QCOMPARE(m_login->cursor().shape(), Qt::BusyCursor);
    m_login->enableControls();
    QCOMPARE(m_login->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(m_login->getName(), f.txtName->text());
    f.txtName->clear();
    // Clearing the field has to give an empty string, not a null one, which QString tells apart.
    QVERIFY(!m_login->getName().isNull());
}

void TestLogin::tabsAndPages()
{
    const Ui_Login& f = form();
    m_login->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_login.get()));
    // It opens on the Join page.
    QCOMPARE(f.stackedWidget->currentIndex(), int(Login::JoinPage));
    QVERIFY(f.joinTabButton->isChecked());
    QVERIFY(!f.btnPlayTestRecording->isVisible());
    // The order matters. The auto-login page follows the test page, so the test buttons are still
    // showing when it opens, and the Join page comes last to prove that they are hidden again.
    const QList<QPair<QPushButton*, int>> tabs{{f.loginTabButton, Login::LoginPage},
                                               {f.testTabButton, Login::TestPage},
                                               {f.configureTabButton, Login::AutoLoginPage},
                                               {f.joinTabButton, Login::JoinPage}};
    for (const auto& tab : tabs) {
        tab.first->click();
        QCOMPARE(f.stackedWidget->currentIndex(), tab.second);
        QVERIFY(tab.first->isChecked());
        // The test page's buttons show there, stay as they were on the auto-login page.
        if (tab.second != Login::AutoLoginPage)
            QCOMPARE(f.btnPlayTestRecording->isHidden(), tab.second != Login::TestPage);
        else
            QVERIFY(!f.btnPlayTestRecording->isHidden());
    }
    m_login->showLoginPage();
    QCOMPARE(f.stackedWidget->currentIndex(), int(Login::LoginPage));
    QVERIFY(f.loginTabButton->isChecked());
    // With false the call leaves the current page alone; it does not go back to another one.
    m_login->showAutoLoginPage(false);
    QCOMPARE(f.stackedWidget->currentIndex(), int(Login::LoginPage));
    m_login->showAutoLoginPage(true);
    QCOMPARE(f.stackedWidget->currentIndex(), int(Login::AutoLoginPage));
}

// The names are listed in the order the test reads them: the two page titles, then the login, join
// and test tabs. At the scale of 1.5 three of the five are shorter.
void TestLogin::namesStayAfterALanguageChange_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("usual scale") << 1.0
                                 << QStringList{"Login Information", "Join a Meeting", "Login",
                                                "Join a Meeting or\n Play a Recording", "Test My Setup"};
    QTest::newRow("large scale") << 1.5
                                 << QStringList{"Login Info", "Join a Meeting", "Login", "Join Meeting", "Test Setup"};
}

// The pages and tabs carry one name each, whether the window has been through a language change
// (a start in another language) or not (a start in English).
void TestLogin::namesStayAfterALanguageChange()
{
    QFETCH(double, scale);
    QFETCH(QStringList, names);
    // The scale link is set before the window is built, since the names are compared straight
    // after construction. The lambda keeps its own copy of the scale.
    updateDialogLinks([scale](DialogLinks& links) { links.dpiScale = [scale] { return scale; }; });
    Login fresh;
    const auto shown = [&fresh] {
        const Ui_Login& f = fresh.form();
        return QStringList{f.label_2->text(), f.label->text(), f.loginTabButton->text(), f.joinTabButton->text(),
                           f.testTabButton->text()};
    };
    QCOMPARE(shown(), names);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the window has handled the change before the next line
    // runs. The direct retranslateUi() call then repeats the naming, which must give the same
    // texts again.
    QCoreApplication::sendEvent(&fresh, &change);
    fresh.retranslateUi();
    QCOMPARE(shown(), names);
    updateDialogLinks([](DialogLinks& links) { links.dpiScale = nullptr; });
}

// The Join page's server choice has its name beside it, which a screen reader reads with it.
void TestLogin::theServerChoiceIsNamed()
{
    m_login->showJoinPage();
    QVERIFY(QTest::qWaitForWindowExposed(m_login.get()));
    QComboBox* servers = form().changeServer;
    QLabel* name = nullptr;
    // Found through the buddy link rather than by object name, because that link is what ties the
    // label to the list.
    for (QLabel* label : m_login->findChildren<QLabel*>())
        if (label->buddy() == servers)
            name = label;
    QVERIFY(name);
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Server:"));
    QVERIFY(name->geometry().right() < servers->geometry().left());
    // Measures the text against the room in the label, so a name that is cut off fails even though
    // text() is right.
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->contentsRect().width());
    QCOMPARE(servers->currentText(), QStringLiteral("Parzel"));
    SaveScreenshot(m_login.get(), QStringLiteral("login-join-server"));
}

void TestLogin::fourthTab_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("height");
    QTest::newRow("three tabs") << false << int(Login::kTabHeightThree);
    QTest::newRow("four tabs") << true << int(Login::kTabHeightFour);
}

// The tabs are stacked without gaps from the login tab's first position: tops at y, y + height, y
// + 2 * height and y + 3 * height. The fourth keeps its place in the stack even while hidden, and
// the window's size is the same in both rows.
void TestLogin::fourthTab()
{
    QFETCH(bool, on);
    QFETCH(int, height);
    m_login->show();
    const Ui_Login& f = form();
    const QPoint origin = f.loginTabButton->pos();
    m_login->setFourthTabVisible(on);
    QCOMPARE(f.configureTabButton->isVisible(), on);
    int top = origin.y();
    for (QPushButton* tab : {f.loginTabButton, f.joinTabButton, f.testTabButton, f.configureTabButton}) {
        QCOMPARE(tab->geometry(), QRect(origin.x(), top, Login::kTabWidth, height));
        // Each tab's style names the tab's own object name, so renaming a button in the form
        // without its style fails here.
        QVERIFY(tab->styleSheet().contains(QStringLiteral("QPushButton#%1").arg(tab->objectName())));
        top += height;
    }
    QCOMPARE(m_login->height(), int(Login::kMinHeight));
    QCOMPARE(m_login->width(), int(Login::kWidth));
    SaveScreenshot(m_login.get(), on ? QStringLiteral("login-four-tabs") : QStringLiteral("login-three-tabs"));
}

void TestLogin::invalidAccountOffTheLoginPage()
{
    m_net->bed.api.SetVariant(QStringLiteral("validateLogin"), QStringLiteral("refused"));
    m_login->showJoinPage();
    form().txtUsername->setText(QStringLiteral("ann@example.com"));
    form().txtPassword->setText(kTyped);
    // A validation another part of the client sent reaches this window too.
    QSignalSpy replies(Xps::Instance(), &Xps::SignalXpsValidateAccount);
    // Sent straight to the service object, not through the login button, so the window learns of
    // it only from the reply.
    QVERIFY(Succeeded(Xps::Instance()->ValidateLogin(QStringLiteral("ann@example.com"), kTyped, nullptr, QString())));
    QVERIFY(replies.wait(XpsTestBed::kWaitMs));
    // Off the Login page a refusal is worded as being logged out and names the server, and the
    // fields get no red border.
    QCOMPARE(form().lblInvalidAccount->text(),
             QStringLiteral("You are logged out, server is set to\n%1").arg(m_login->server()));
    QVERIFY(form().txtUsername->styleSheet().isEmpty());
}

void TestLogin::windowHidesWhenAsked()
{
    // A join that connects and a start for the whiteboard alone hide the window, though no
    // validation failed before.
    m_login->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_login.get()));
    m_login->hideWindow();
    QVERIFY(!m_login->isVisible());
    // While the desktop is annotated the window stays away.
    m_host->annotating = true;
    m_login->show();
    // Retried rather than checked once, because the window may hide only after show() has
    // returned.
    QTRY_VERIFY(!m_login->isVisible());
    // Created after the hiding above, so the count of one covers just the close() below.
    QSignalSpy closed(m_login.get(), &Login::SignalClosed);
    m_host->annotating = false;
    m_login->show();
    m_login->close();
    QCOMPARE(closed.size(), 1);
}

// The window stays above other programs, as the main window makes it, but its own questions and
// the audio tuning wizard it opens come above it: while they show, the window manager is no
// longer asked to keep the window above, and is again once they are gone.
void TestLogin::ownDialogsShowAboveTheWindow()
{
    // Set before show(), since changing the flags of a shown widget hides it.
    m_login->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    m_login->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_login.get()));
    // Reads the native window's flags, the ones the window manager acts on. The widget's own flags
    // keep the hint throughout, which the last check confirms.
    const auto onTop = [this] { return bool(m_login->windowHandle()->flags() & Qt::WindowStaysOnTopHint); };
    QVERIFY(onTop());
    QMessageBox question(QMessageBox::Question, QString(),
                         QStringLiteral("You will be disconnected from your current meeting. Do you wish to continue?"),
                         QMessageBox::Yes | QMessageBox::No);
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    QTRY_VERIFY(!onTop());
    // A tool tip or menu is no reason.
    QWidget tip(nullptr, Qt::ToolTip);
    // Shown before the question goes away and left open, so the hint has to come back although
    // another top-level window is still visible.
    tip.show();
    question.hide();
    QTRY_VERIFY(onTop());
    QCOMPARE(m_login->windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);
}

void TestLogin::screenshots()
{
    m_login->setFourthTabVisible(true);
    m_login->showJoinPage();
    QVERIFY(QTest::qWaitForWindowExposed(m_login.get()));
    form().txtAccessCode->setText(QStringLiteral("123456"));
    SaveScreenshot(m_login.get(), QStringLiteral("login-join"));
    form().testTabButton->click();
    SaveScreenshot(m_login.get(), QStringLiteral("login-test"));
    form().configureTabButton->click();
    SaveScreenshot(m_login.get(), QStringLiteral("login-autologin"));
    m_login->setFourthTabVisible(false);
    // Comes last because it leaves the window on the Login page with the complaint showing, which
    // the other pictures must not have.
    SignIn(QStringLiteral("refused"));
    SaveScreenshot(m_login.get(), QStringLiteral("login-refused"));
    QVERIFY(form().lblInvalidAccount->isVisible());
}

// The moc output is included after this because a class with Q_OBJECT is defined in the source
// file itself, not in a header.
KX_TEST_MAIN_ISOLATED(TestLogin)
#include "tst_login.moc"
