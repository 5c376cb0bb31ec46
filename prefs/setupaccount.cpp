#include "prefs/setup.h"

#include "ui_setup.h"

#include "prefs/pref.h"

#include "server/xps.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QEvent>

// The account page: validation in its contexts ("gui", "test", "startup", "init"), clearing the
// account, the validate button's readiness and the authentication-server field.

int Setup::ValidateAccount(const QString& context)
{
    QString server = Pref::GetString(QStringLiteral("custom_webserver_url"));
    if (server.isEmpty())
        server = Pref::GetString(QStringLiteral("pref_acctServer"));
    if (server.isEmpty())
        server = GetWebServerUrl();
    const QString user = Pref::GetString(QStringLiteral("pref_acctUsername"));
    const QString password = Pref::GetString(QStringLiteral("pref_acctPassword"));

    int result = KX::E_FAIL;
    const QString typed = ui->editAuthenticationServer->text().trimmed();
    if (!typed.isEmpty()) {
        result = SetWebServer(typed);
        if (result == 0)
            return 0; // the network initialisation it scheduled validates against the new server
    }
    if (user.isEmpty() || password.isEmpty()) {
        // Nobody to sign in: the window shows no account, and the service the user set (a guest's
        // too, who joins without an account) stays set for the next start.
        if (m_links.accountInfoClearFailSwitch)
            m_links.accountInfoClearFailSwitch();
        ShowNoAccount();
        return result;
    }
    SetValidationControlsEnabled(false);
    Pref::SetValue(QStringLiteral("custom_webserver_url"), server, true);
    Xps* client = Client();
    result = client ? client->ValidateLogin(user, password, this, context) : KX::HRESULT(KX::E_FAIL);
    m_validating = KX::Succeeded(result);
    if (KX::Failed(result)) {
        // Nothing went out, so no answer will come back to turn the controls on again.
        SetValidationControlsEnabled(true);
        const QString text = result == Xps::kErrorPlainServer
                                 ? tr("Your account was not validated: the server %1 is not reached over a secure "
                                      "connection.")
                                       .arg(GetWebServerQUrl().host())
                                 : tr("Your account could not be validated (error 0x%1).")
                                       .arg(quint32(result), 8, 16, QLatin1Char('0'));
        LogWindow::Log(QStringLiteral("Setup: %1").arg(text), 0);
        if (isVisible())
            showErrorDialog(text, this);
    }
    return result;
}

void Setup::SetValidationControlsEnabled(bool enabled)
{
    if (m_links.setLoginControlsEnabled)
        m_links.setLoginControlsEnabled(enabled);
    if (m_links.setValidateActionEnabled)
        m_links.setValidateActionEnabled(enabled);
    ui->btnValidateAccount->setEnabled(enabled);
    ui->btnClearAccount->setEnabled(enabled);
}

void Setup::SlotValidateAccount()
{
    m_heldAccount.validated = false;
    ValidateAccount(QStringLiteral("gui"));
}

void Setup::SlotClearAccount()
{
    SetWebServer(QString());
    for (const char* key : {"custom_webserver_url", "pref_acctServer", "pref_acctUsername", "pref_acctPassword"})
        Pref::SetValue(QLatin1String(key), QString(), true);
    Pref::SaveGroup(Pref::AccountGroup);
    ShowNoAccount();
}

void Setup::ShowNoAccount()
{
    ui->txtAccountType->setText(QString());
    ui->btnManageOnline->hide();
    ui->editAlias->setEnabled(true);
    if (m_links.setRegistration)
        m_links.setRegistration(false, false);
    if (m_links.setValidateActionEnabled)
        m_links.setValidateActionEnabled(false);
    ui->btnValidateAccount->setEnabled(false);
    if (Xps* client = Client())
        client->SignalValidateAccountNow(QString(), nullptr);
}

void Setup::SetValidateReady(bool ready)
{
    if (m_links.setValidateActionEnabled)
        m_links.setValidateActionEnabled(ready);
    ui->btnValidateAccount->setEnabled(ready);
    if (ready)
        ui->btnValidateAccount->setDefault(true);
}

void Setup::on_editUserName_textChanged(const QString& text)
{
    ui->txtAccountType->setText(QString());
    SetValidateReady(!text.trimmed().isEmpty() && !ui->editPassword->text().trimmed().isEmpty());
}

void Setup::on_editPassword_textChanged(const QString& text)
{
    ui->txtAccountType->setText(QString());
    SetValidateReady(!text.trimmed().isEmpty() && !ui->editUserName->text().trimmed().isEmpty());
}

void Setup::on_editAuthenticationServer_textChanged(const QString&)
{
    SetValidateReady(!ui->editUserName->text().trimmed().isEmpty()
                     && !ui->editPassword->text().trimmed().isEmpty());
}

void Setup::SlotAdvancedAccount()
{
    QLineEdit* field = ui->editAuthenticationServer;
    field->setEnabled(!field->isEnabled());
    if (field->isEnabled()) {
        field->selectAll();
        field->setFocus(Qt::OtherFocusReason);
    } else {
        field->deselect();
    }
}

void Setup::SlotManageOnline()
{
    if (Xps* client = Client())
        client->OpenAccountPage();
}

bool Setup::eventFilter(QObject* object, QEvent* event)
{
    if (object != ui->selectProfile)
        return QDialog::eventFilter(object, event);
    if (event->type() == QEvent::FocusOut) {
        QComboBox* box = ui->selectProfile;
        const QString name = box->currentText().trimmed();
        box->setItemText(box->currentIndex(), name.isEmpty() ? tr("Account Profile") : box->currentText());
    }
    return false;
}

void Setup::SetProfileEditMode(bool editing)
{
    for (QWidget* widget : {static_cast<QWidget*>(ui->selectProfile), static_cast<QWidget*>(ui->btnProfileAdd),
                            static_cast<QWidget*>(ui->btnProfileDuplicate), static_cast<QWidget*>(ui->btnProfileRemove)})
        widget->setVisible(!editing);
    ui->btnProfileRevert->setVisible(editing);
}

int Setup::CurrentProfileIndex() const
{
    return ui->selectProfile->currentIndex();
}

bool Setup::HasAccountProfile(const QString& userName) const
{
    return FindProfile(userName) >= 0;
}
