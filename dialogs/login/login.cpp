/*
 * Runs the login window: its tabs and pages, the sign-in form and what happens when a sign-in is
 * answered. SlotLogin settles on a name and password, hands them to the account object, starts the
 * validation and locks the controls. The reply arrives in SlotXpsValidateAccount, which swaps the
 * Login and Logout buttons, shows the error or goes offline, while ValidateSuccess and
 * ValidateFail unlock the controls. m_server holds the server used for signing in. The account
 * object and the window manager are handed in after construction, so the code tests them before
 * use.
 */
#include "dialogs/login/login.h"

#include "core/services/appversion.h"
#include "core/services/settingsstore.h"
#include "dialogs/dialoglinks.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "qml/kxaccountinfo.h"
#include "qml/kxqmlhost.h"
#include "qml/kxwindowmanager.h"
#include "server/xps.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const QString kRedBorder = QStringLiteral("QLineEdit { border: 2px solid red;}");
const QString kSmallButtons = QStringLiteral("QPushButton {font-size: 6pt; font-weight: bold;}");
constexpr int kSmallAutoTextPoint = 6;

} // namespace

namespace KX {

Login::Login(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_Login)
{
    // Fills the pointers in m_ui, which are null before; nothing above this line may touch a
    // widget.
    m_ui->setupUi(this);
    if (DialogServices::dpiScale() > kLargeScale)
        applyLargeScaleStyle();
    m_ui->lblInvalidAccount->hide();
    // The same texts as after a language change, so a start with a language and one without show
    // the same names.
    retranslateUi();
    wire();
    watchOwnWindows();
    m_ui->txtName->setText(settingsGetString(QStringLiteral("mem_last_name_joined"), QString(), false));
    m_ui->txtEmail->setText(settingsGetString(QStringLiteral("mem_last_email_joined"), QString(), false));
    m_tabGroup.setExclusive(true);
    for (QPushButton* tab : {m_ui->configureTabButton, m_ui->loginTabButton, m_ui->joinTabButton, m_ui->testTabButton}) {
        tab->setCheckable(true);
        m_tabGroup.addButton(tab);
    }
    // buttonClicked reports clicks and not setChecked, so the calls here and in showPage do not
    // come back through SlotTabButtonToggled.
    connect(&m_tabGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Login::SlotTabButtonToggled);
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, &Login::SlotCurrentWidgetChanged);
    m_ui->joinTabButton->setChecked(true);
    m_ui->stackedWidget->setCurrentIndex(JoinPage);
    m_ui->btnOfflineMode->hide();
    // With no Xps instance at this point the connection is skipped, so Xps has to exist before
    // this window is made.
    if (Xps* xps = Xps::Instance())
        connect(xps, &Xps::SignalXpsValidateAccount, this, &Login::SlotXpsValidateAccount);
    m_ui->btnLogout->hide();
    m_ui->btnLogin->show();
    m_ui->btnLogin->setEnabled(false);
    m_ui->btnServerJoinAMeeting->hide();
    m_ui->changeServer->addItem(QStringLiteral("Parzel"),
                                QStringLiteral("https://%1").arg(QLatin1String(Skin::kMakerWebHost)));
    m_ui->changeServer->addItem(QStringLiteral("Tutorama"),
                                QStringLiteral("https://%1").arg(QLatin1String(Skin::kSchoolWebHost)));
    // Connected after the entries are added: the first item put into an empty combo box becomes
    // current, which would otherwise count as a change of server.
    connect(m_ui->changeServer, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Login::SlotServerChanged);
    selectServerEntry();
}

Login::~Login()
{
    // Frees only the struct; Ui_Login holds plain pointers and has no destructor, so no widget
    // goes with it.
    delete m_ui;
}

void Login::wire()
{
    Ui_Login& f = *m_ui;
    connect(f.btnOfflineMode, &QPushButton::clicked, this, &Login::SlotOfflineMode);
    connect(f.btnLogin, &QPushButton::clicked, this, &Login::SlotLogin);
    // Return reaches SlotLogin even while btnLogin is disabled, so the slot has to cope with empty
    // fields.
    connect(f.txtUsername, &QLineEdit::returnPressed, this, &Login::SlotLogin);
    connect(f.txtPassword, &QLineEdit::returnPressed, this, &Login::SlotLogin);
    connect(f.btnLogout, &QPushButton::pressed, this, &Login::SlotLogout);
    connect(f.btnJoin, &QPushButton::clicked, this, &Login::SlotJoinSession);
    for (QLineEdit* edit : {f.txtAccessCode, f.txtEmail, f.txtName})
        connect(edit, &QLineEdit::returnPressed, this, &Login::SlotJoinSession);
    connect(f.btnClear, &QPushButton::clicked, this, &Login::SlotClearAccount);
    connect(f.btnAudioTuning, &QPushButton::clicked, this, &Login::SlotAudioTuning);
    connect(f.btnAudioTuningWizard, &QPushButton::clicked, this, &Login::SlotAudioTuning);
    connect(f.btnSupport, &QPushButton::clicked, this, &Login::SlotSupport);
    connect(f.btnPreferences, &QPushButton::clicked, this, &Login::SlotPref);
    connect(f.txtUsername, &QLineEdit::textChanged, this, &Login::SlotLoginDetailsTextChanged);
    connect(f.txtPassword, &QLineEdit::textChanged, this, &Login::SlotLoginDetailsTextChanged);
    connect(f.exitButton, &QPushButton::clicked, this, &Login::SlotExit);
    connect(f.btnPlayTestRecording, &QPushButton::clicked, this, &Login::SlotPlayTestRecording);
    connect(f.btnServer, &QPushButton::clicked, this, &Login::SlotSetServer);
    connect(f.btnServerJoinAMeeting, &QPushButton::clicked, this, &Login::SlotSetServerJoinAMeeting);
}

void Login::applyLargeScaleStyle()
{
    m_ui->widgetLogin->setStyleSheet(kSmallButtons);
    for (QPushButton* b : {m_ui->loginTabButton, m_ui->joinTabButton, m_ui->testTabButton, m_ui->configureTabButton,
                           m_ui->btnPlayTestRecording, m_ui->btnAudioTuningWizard})
        b->setStyleSheet(kSmallButtons);
    QFont font = m_ui->autoText->font();
    font.setPointSize(kSmallAutoTextPoint);
    m_ui->autoText->setFont(font);
}

// The account is not owned; m_accountInfo is a QPointer and turns null when the object is
// destroyed.
void Login::setAccountInfo(KxAccountInfo* account)
{
    m_accountInfo = account;
    m_accountSet = true;
}

bool Login::accountValidated() const
{
    return m_accountInfo && m_accountInfo->isValidated();
}

// While the Setup window is open, a failed validation does not bring this window forward and an
// unanswered one does not go offline.
bool Login::setupVisible() const
{
    const Setup* setup = Setup::Instance();
    return setup && setup->isVisible();
}

void Login::ValidateSuccess()
{
    enableControls();
    hideInvalidAccount();
}

void Login::ClearInfo()
{
    m_ui->txtUsername->clear();
    m_ui->txtPassword->clear();
}

void Login::ValidateFail()
{
    // From now on UpdateAccountInfo no longer turns to the Login page.
    m_hideAllowed = true;
    enableControls();
    if (m_ui->stackedWidget->currentIndex() == LoginPage)
        focusField(m_ui->txtUsername);
    KxQmlHost* host = KxQmlHost::Instance();
    if (setupVisible() || (host && host->IsWebViewOffline()))
        return;
    setVisible(true);
    activateWindow();
}

// The account object never hands out the password, and the field keeps what the user typed.
void Login::UpdateAccountInfo()
{
    if (m_accountInfo) {
        const Xps* xps = Xps::Instance();
        // Only whether a password is stored matters here: together with a user name it decides if
        // the window turns to the Login page.
        const bool storedPassword = xps && !xps->GetAccount().password.isEmpty();
        if (!m_hideAllowed && !m_accountInfo->userName().isEmpty() && storedPassword)
            showPage(LoginPage, m_ui->loginTabButton);
        if (!m_accountInfo->userName().isEmpty())
            m_ui->txtUsername->setText(m_accountInfo->userName());
        m_server = m_accountInfo->authServer();
    }
    if (m_server.isEmpty())
        m_server = Setup::GetWebServerUrl();
    selectServerEntry();
}

QString Login::getName() const
{
    return m_ui->txtName->text().isEmpty() ? QString("") : m_ui->txtName->text();
}

QString Login::getUsername() const
{
    return m_ui->txtUsername->text().isEmpty() ? QString("") : m_ui->txtUsername->text();
}

QString Login::getEmail() const
{
    return m_ui->txtEmail->text();
}

void Login::setName(const QString& name)
{
    m_ui->txtName->setText(name);
}

void Login::setEmail(const QString& email)
{
    m_ui->txtEmail->setText(email);
}

void Login::SlotOfflineMode()
{
    DialogServices::openInOfflineMode();
}

// The password the preferences keep for `user` from an earlier sign-in; the field never shows it.
QString Login::storedPassword(const QString& user) const
{
    // The kept password belongs to one name. The comparison is exact, so with "anna" kept, "Anna"
    // gets an empty string and the user is asked for a password.
    if (Pref::GetString(QStringLiteral("pref_acctUsername")) != user)
        return QString();
    return Pref::GetString(QStringLiteral("pref_acctPassword"));
}

// Borrows the invalid-account label for the prompt; the next edit of either field hides it again
// through SlotLoginDetailsTextChanged.
void Login::showMissingCredential(const QString& text, QLineEdit* field)
{
    Ui_Login& f = *m_ui;
    showPage(LoginPage, f.loginTabButton);
    f.lblInvalidAccount->setText(text);
    f.lblInvalidAccount->show();
    setVisible(true);
    raise();
    activateWindow();
    focusField(field);
}

// Empty fields sign in with the account kept from an earlier sign-in (the stored account of an
// earlier run, which "Go Online" signs in again); with nothing kept the user is told what is missing.
void Login::SlotLogin()
{
    hideInvalidAccount();
    QString user = m_ui->txtUsername->text();
    QString password = m_ui->txtPassword->text();
    // Only when both are empty does the kept name step in. A password typed without a name is not
    // joined to the kept one: the user is asked for the name.
    if (user.isEmpty() && password.isEmpty()) {
        user = Pref::GetString(QStringLiteral("pref_acctUsername"));
        m_ui->txtUsername->setText(user);
    }
    if (user.isEmpty()) {
        showMissingCredential(tr("Please enter your username."), m_ui->txtUsername);
        return;
    }
    if (password.isEmpty())
        password = storedPassword(user);
    if (password.isEmpty()) {
        showMissingCredential(tr("Please enter your password."), m_ui->txtPassword);
        return;
    }
    if (m_accountInfo) {
        m_accountInfo->setUserName(user);
        m_accountInfo->setPassword(password);
        m_accountInfo->setAuthServer(m_server);
    }
    // Has to follow storedPassword, which compares with this key: written earlier, every name
    // would match and take the kept password. The name is stored without waiting for the server's
    // answer.
    Pref::SetValue(QStringLiteral("pref_acctUsername"), user, true);
    if (m_accountInfo)
        m_accountInfo->validateAccount();
    // The controls stay locked until enableControls runs, for example from ValidateSuccess or
    // ValidateFail.
    disableControls();
}

void Login::SlotLogout()
{
    // The buttons swap before the host is asked, so they change even when there is no host.
    m_ui->btnLogout->hide();
    m_ui->btnLogin->show();
    if (KxQmlHost* host = KxQmlHost::Instance())
        host->LogoutAction();
}

// Forgets the account in three places: the account object, the two fields and the stored settings
// with their profiles. Name and password are emptied before clearAccount is called.
void Login::SlotClearAccount()
{
    if (m_accountInfo) {
        m_accountInfo->setUserName(QString());
        m_accountInfo->setPassword(QString());
    }
    ClearInfo();
    if (m_accountInfo)
        m_accountInfo->clearAccount();
    for (const char* key : {"pref_acctUsername", "mem_last_email_joined", "pref_acctEMail", "pref_acctAlias"})
        Pref::SetValue(QLatin1String(key), QString(), true);
    // Both passwords live in the Secret Service; emptying the keys alone would leave them there.
    const QString passwordKey = QStringLiteral("pref_acctPassword");
    if (Pref::Find(passwordKey))
        Pref::SetValue(passwordKey, QString(), true);
    settingsRemoveEncoded(passwordKey);
    Setup::ForgetStoredProfiles();
    Pref::SetValue(QStringLiteral("_accountProfiles"), QString(), true);
    Pref::SetValue(QStringLiteral("_accountProfileCurrent"), -1, true);
}

void Login::SlotAudioTuning()
{
    if (m_windowManager)
        m_windowManager->showAudioTuningWizardDialog();
}

void Login::SlotSupport()
{
    if (m_windowManager)
        m_windowManager->showSupportDialog();
}

void Login::SlotPref()
{
    if (m_windowManager)
        m_windowManager->showPreferencesDialog();
}

void Login::SlotTabButtonToggled(QAbstractButton* button)
{
    const Ui_Login& f = *m_ui;
    // The order must follow the Page enum, as the position is used as the page index:
    // joinTabButton is at 1, which is JoinPage. A button not listed gives -1 and changes nothing.
    const QList<QAbstractButton*> tabs{f.loginTabButton, f.joinTabButton, f.testTabButton, f.configureTabButton};
    const int page = tabs.indexOf(button);
    if (page >= 0)
        f.stackedWidget->setCurrentIndex(page);
}

void Login::showInvalidAccount()
{
    Ui_Login& f = *m_ui;
    // Red borders and the password message make sense only where the fields are in view; on
    // another page the text says the user is logged out.
    if (f.stackedWidget->currentIndex() == LoginPage) {
        f.lblInvalidAccount->setText(tr("Invalid username or password on\n%1").arg(m_server));
        f.txtUsername->setStyleSheet(kRedBorder);
        f.txtPassword->setStyleSheet(kRedBorder);
    } else {
        f.lblInvalidAccount->setText(tr("You are logged out, server is set to\n%1").arg(m_server));
    }
    f.lblInvalidAccount->show();
    setVisible(true);
    raise();
    activateWindow();
}

void Login::hideInvalidAccount()
{
    m_ui->lblInvalidAccount->hide();
    m_ui->txtUsername->setStyleSheet(QString());
    m_ui->txtPassword->setStyleSheet(QString());
}

void Login::SlotLoginDetailsTextChanged(const QString& text)
{
    hideInvalidAccount();
    m_ui->btnLogin->setEnabled(!text.isEmpty());
}

void Login::SlotCurrentWidgetChanged(int index)
{
    // Leaves the two test buttons as they were; among the other pages they are visible on TestPage
    // alone.
    if (index == AutoLoginPage)
        return;
    const bool test = index == TestPage;
    m_ui->btnPlayTestRecording->setVisible(test);
    m_ui->btnAudioTuningWizard->setVisible(test);
}

void Login::SlotHideAfterLogin()
{
    m_hideAllowed = true;
    hideWindow();
}

void Login::SlotExit()
{
    hideWindow();
    // hide sends no close event, so closeEvent does not run and the signal is emitted here.
    emit SignalClosed();
    DialogServices::exitAction();
}

// A reply without a status is a server that did not answer: with a typed user name the client
// goes on offline. The reply's own password never reaches the field.
void Login::SlotXpsValidateAccount(int replyStatus, int errorCode, const CAccountInfo& account,
                                   const QString& /*text*/)
{
    Ui_Login& f = *m_ui;
    if (replyStatus <= 0) {
        // Going offline needs a name in the field, no logout by the user and a closed Setup
        // window; otherwise the missing reply changes nothing here.
        if (!f.txtUsername->text().isEmpty() && !m_loggedOutByUser && !setupVisible())
            SlotOfflineMode();
        return;
    }
    if (account.validated) {
        if (KxQmlHost* host = KxQmlHost::Instance()) {
            if (QWidget* window = host->MainWidget())
                window->setWindowTitle(GetWindowTitleText());
        }
        if (!account.username.isEmpty())
            f.txtUsername->setText(account.username);
        m_testRecordingCode = account.test;
        hideInvalidAccount();
        f.btnLogout->show();
        f.btnLogin->hide();
        return;
    }
    // Two error codes bring up the notice: a positive status with 403 shows it, while with 500
    // only the buttons change.
    if (errorCode == 403 || errorCode == 421)
        showInvalidAccount();
    f.btnLogin->show();
    f.btnLogout->hide();
}

void Login::showPage(Page page, QPushButton* tab)
{
    // setChecked emits no buttonClicked, so the page is set by hand; the exclusive group unchecks
    // the other tabs.
    tab->setChecked(true);
    m_ui->stackedWidget->setCurrentIndex(page);
}

void Login::focusField(QLineEdit* field)
{
    field->selectAll();
    field->setFocus();
}

void Login::SlotGoOnline()
{
    // SlotLogin would answer this case with "Please enter your username."; the check opens the
    // page without an error instead. A name in either place goes on to SlotLogin.
    if (m_ui->txtUsername->text().isEmpty() && Pref::GetString(QStringLiteral("pref_acctUsername")).isEmpty()) {
        hideInvalidAccount();
        showLoginPage();
        raise();
        activateWindow();
        return;
    }
    SlotLogin();
}

void Login::showLoginPage()
{
    enableControls();
    // Clears these three states and keeps the other flags, so show brings the window back at its
    // normal size.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    show();
    focusField(m_ui->txtUsername);
    m_ui->widgetLogin->show();
    showPage(LoginPage, m_ui->loginTabButton);
}

void Login::showJoinPage()
{
    enableControls();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    show();
    focusField(m_ui->txtAccessCode);
    m_ui->widgetJoinAMeeting->show();
    showPage(JoinPage, m_ui->joinTabButton);
}

void Login::showAutoLoginPage(bool on)
{
    // Passing false does nothing: it does not leave the page.
    if (on)
        showPage(AutoLoginPage, m_ui->configureTabButton);
}

void Login::showLoginButton()
{
    m_ui->btnLogout->hide();
    m_ui->btnLogin->show();
}

void Login::enableControls()
{
    Ui_Login& f = *m_ui;
    // A name is enough, because SlotLogin can take the password from the preferences.
    f.btnLogin->setEnabled(!f.txtUsername->text().isEmpty());
    // A validated account locks the name, e-mail and credential fields along with Clear and
    // Server, while joining a meeting stays open in both cases.
    const bool editable = !accountValidated();
    for (QWidget* w : std::initializer_list<QWidget*>{f.btnClear, f.btnServer, f.txtUsername, f.txtPassword, f.txtName,
                                                      f.txtEmail})
        w->setEnabled(editable);
    for (QWidget* w : std::initializer_list<QWidget*>{f.btnJoin, f.btnServerJoinAMeeting, f.txtAccessCode})
        w->setEnabled(true);
    setCursor(Qt::ArrowCursor);
}

void Login::disableControls()
{
    Ui_Login& f = *m_ui;
    // The tabs, Logout, Preferences and Exit are not in the list, so this lock leaves them as they
    // are during a validation.
    for (QWidget* w : std::initializer_list<QWidget*>{f.btnLogin, f.btnClear, f.btnJoin, f.btnServer,
                                                      f.btnServerJoinAMeeting, f.txtName, f.txtEmail, f.txtUsername,
                                                      f.txtAccessCode, f.txtPassword})
        w->setEnabled(false);
    setCursor(Qt::BusyCursor);
}

// The session options hide the window when a join connects, and start-up hides it for the
// whiteboard alone: it goes whenever asked.
void Login::hideWindow()
{
    hide();
}

void Login::closeEvent(QCloseEvent* event)
{
    emit SignalClosed();
    QWidget::closeEvent(event);
}

void Login::showEvent(QShowEvent* event)
{
    KxQmlHost* host = KxQmlHost::Instance();
    // While the annotation toolbar is visible the window hides itself again as soon as it is
    // shown; the steps below run either way.
    if (host && host->IsAnnotationToolBarVisible())
        hideWindow();
    else
        QWidget::showEvent(event);
    updateStayOnTop();
    if (m_ui->stackedWidget->currentIndex() == LoginPage)
        focusField(m_ui->txtUsername);
}

} // namespace KX
