#include "dialogs/login/login.h"

#include "core/services/settingsstore.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "qml/kxaccountinfo.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionoptions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

namespace {

constexpr int kServerDialogMargin = 75;
constexpr int kSchoolEntry = 1;

QString hostOf(const QString& url)
{
    return QUrl::fromUserInput(url.trimmed()).host();
}

} // namespace

namespace KX {

const char* const Login::kSchoolEdition = "wrf";
const char* const Login::kTestRecordingKey = "custom_testRecordingCode";
const char* const Login::kTestRecordingDefault = "51907324";
const char* const Login::kTestRecordingWrfKey = "custom_testRecordingCodeWrf";
const char* const Login::kTestRecordingWrfDefault = "26049138";
const char* const Login::kAccessCodesKey = "mem_login_access_codes";

void Login::setAccessCodeHistory(const QVariant& history)
{
    m_accessCodes = history.toString().split(QLatin1Char(','));
    replaceCompleter();
}

void Login::replaceCompleter()
{
    delete m_completer;
    m_completer = new QCompleter(m_accessCodes, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_ui->txtAccessCode->setCompleter(m_completer);
    QWidget* popup = m_completer->popup();
    popup->setWindowFlags(popup->windowFlags() | Qt::WindowStaysOnTopHint);
}

void Login::SlotJoinSession()
{
    Ui_Login& f = *m_ui;
    const QString code = f.txtAccessCode->text();
    if (code.isEmpty())
        return;
    disableControls();
    if (!m_accessCodes.contains(code))
        m_accessCodes.append(code);
    if (m_server.isEmpty()) {
        if (m_accountInfo) {
            m_accountInfo->setUserName(QString());
            m_accountInfo->setPassword(QString());
            m_accountInfo->setAuthServer(QString());
        }
        ClearInfo();
    }
    settingsSetValues({{QLatin1String(kAccessCodesKey), m_accessCodes.join(QLatin1Char(','))},
                       {QStringLiteral("mem_last_name_joined"), f.txtName->text()},
                       {QStringLiteral("mem_last_email_joined"), f.txtEmail->text()},
                       {QStringLiteral("pref_acctServer"), m_server}});
    replaceCompleter();
    if (m_sessionOptions)
        m_sessionOptions->startGuestSession(code, f.txtName->text(), f.txtEmail->text(), QString());
}

void Login::offerAccessCode(const QString& code)
{
    m_ui->txtAccessCode->setText(code);
    if (isVisible())
        showJoinPage();
}

// The school server is chosen by its host alone: a custom server whose name merely contains a
// word of the school's must not switch the user to it.
void Login::selectServerEntry()
{
    if (m_server.isEmpty())
        m_server = Setup::GetWebServerUrl();
    if (m_server.isEmpty()) {
        if (const Skin* skin = Skin::Instance())
            m_server = skin->Current().webHost;
    }
    if (m_server.isEmpty()) {
        m_ui->changeServer->setCurrentIndex(0);
        return;
    }
    const QString host = hostOf(m_server);
    const bool school = !host.isEmpty() && host == hostOf(m_ui->changeServer->itemData(kSchoolEntry).toString());
    m_ui->changeServer->setCurrentIndex(school ? kSchoolEntry : 0);
}

void Login::SlotServerChanged(int /*index*/)
{
    const QString url = m_ui->changeServer->currentData().toString();
    if (!m_accountSet || m_server.isEmpty() || url.compare(m_server, Qt::CaseInsensitive) == 0)
        return;
    changeServer(url, accountValidated());
}

// The typed password stays where the user left it; the account object never gives one back.
void Login::changeServer(const QString& url, bool logOut)
{
    if (logOut) {
        if (KxQmlHost* host = KxQmlHost::Instance())
            host->LogoutAction();
    }
    const QString user = m_accountInfo ? m_accountInfo->userName() : QString();
    m_server = url;
    if (m_accountInfo)
        m_accountInfo->setAuthServer(url);
    if (Setup* setup = Setup::Instance())
        setup->SetWebServer(url);
    if (!user.isEmpty())
        m_ui->txtUsername->setText(user);
}

QString Login::askServer(const QString& label, QLineEdit* focusAfter)
{
    QInputDialog dialog(this, windowFlags());
    dialog.setObjectName(QStringLiteral("changeServerDialog"));
    dialog.setWindowTitle(tr("Change Server"));
    dialog.setLabelText(label);
    dialog.setTextValue(m_server);
    dialog.setModal(true);
    dialog.resize(width() - kServerDialogMargin, dialog.sizeHint().height());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    focusField(focusAfter);
    return accepted ? dialog.textValue() : QString();
}

void Login::SlotSetServer()
{
    hideInvalidAccount();
    const QString text = askServer(tr("Server:"), m_ui->txtUsername);
    if (text.isEmpty() || sender() != m_ui->btnServer)
        return;
    m_server = text;
    if (m_accountInfo)
        m_accountInfo->setAuthServer(text);
    if (Setup* setup = Setup::Instance())
        setup->SetWebServer(text);
}

void Login::SlotSetServerJoinAMeeting()
{
    const QString text = askServer(tr("Server (Changing your server will log you out):"), m_ui->txtAccessCode);
    if (!text.isEmpty() && text != m_server)
        changeServer(text, true);
    hideInvalidAccount();
}

QString Login::testRecordingAccessCode() const
{
    const bool school = Skin::AccountSkinKey() == QLatin1String(kSchoolEdition);
    QString code = school ? settingsGetString(QLatin1String(kTestRecordingWrfKey),
                                              QLatin1String(kTestRecordingWrfDefault), false)
                          : settingsGetString(QLatin1String(kTestRecordingKey), QLatin1String(kTestRecordingDefault),
                                              false);
    if (m_accountSet && !m_testRecordingCode.isEmpty())
        code = m_testRecordingCode;
    return code;
}

void Login::SlotPlayTestRecording()
{
    if (m_sessionOptions)
        m_sessionOptions->startSession(testRecordingAccessCode());
}

} // namespace KX
