#include "prefs/setup.h"

#include "ui_setup.h"

#include "prefs/pref.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QCloseEvent>
#include <QTimer>

// Showing, applying and closing. Applying is guarded: a new web server, new credentials and new
// proxies each need a step that must succeed first, and only an apply without them saves.

void Setup::ShowDialog(QWidget* parent)
{
    if (parent != parentWidget())
        setParent(parent, windowFlags());
    if (!m_onDialogStack) {
        m_onDialogStack = true;
        dialogParentPush(this, QStringLiteral("Setup"), false);
    }
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint) & ~Qt::WindowContextHelpButtonHint);
    show();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void Setup::SlotPromptForProxyInfo()
{
    ui->setupTabWidget->setCurrentWidget(ui->tabNetwork);
    ShowDialog(nullptr);
}

void Setup::SlotPromptForAccountInfo()
{
    ui->setupTabWidget->setCurrentWidget(ui->tabAccount);
    ShowDialog(nullptr);
}

void Setup::LeaveDialogStack()
{
    if (!m_onDialogStack)
        return;
    m_onDialogStack = false;
    dialogParentTake(this);
}

QWidget* Setup::BoxParent()
{
    return isVisible() ? this : parentWidget();
}

// Asked, not waited for: a validation reply or the network start-up applies settings too.
void Setup::AskToGoOn(const QString& question, void (Setup::*then)())
{
    QPointer<Setup> self(this);
    askYesNoThen(question, this, true, [self, then](bool yes) {
        if (yes && self)
            (self.data()->*then)();
    });
}

void Setup::showEvent(QShowEvent*)
{
    // QDialog's own handling would centre the dialog over its parent on the first show.
    emit SignalVisibilityChanged();
}

void Setup::hideEvent(QHideEvent*)
{
    emit SignalVisibilityChanged();
}

void Setup::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit SignalVisibilityChanged();
}

void Setup::accept()
{
    m_mayClose = true;
    ApplySettings();
    if (!m_mayClose)
        return;
    hide();
    LeaveDialogStack();
    QDialog::accept();
}

void Setup::reject()
{
    Pref::RevertAll();
    LoadProxyFields();
    hide();
    LeaveDialogStack();
    QDialog::reject();
}

void Setup::SlotOk()
{
    accept();
    SaveCurrentProfile(QString());
}

void Setup::SlotApply()
{
    ApplySettings();
    SaveCurrentProfile(QString());
}

void Setup::ApplySettings()
{
    const QString stored =
        settingsGetString(QStringLiteral("custom_webserver_url"), DefaultWebServerUrl(), false);
    const QString typed = ui->editAuthenticationServer->text().trimmed();
    if (typed.isEmpty() || typed.compare(stored, Qt::CaseInsensitive) != 0) {
        // A new web server: the network initialisation it schedules applies the rest.
        if (SetWebServer(typed) == 0)
            return;
    }

    const bool accountChanged = Pref::IsGroupModified(Pref::AccountGroup);
    const bool proxyChanged = Pref::IsGroupModified(Pref::ProxyGroup);
    if (accountChanged) {
        ui->editUserName->setText(ui->editUserName->text().trimmed());
        ui->editPassword->setText(ui->editPassword->text().trimmed());
        const bool anyCredential =
            !ui->editUserName->text().isEmpty() || !ui->editPassword->text().isEmpty() || !typed.isEmpty();
        const bool credentialsChanged = Pref::IsKeyModified(QStringLiteral("pref_acctUsername"))
                                        || Pref::IsKeyModified(QStringLiteral("pref_acctPassword"))
                                        || Pref::IsKeyModified(QStringLiteral("custom_webserver_url"));
        if (anyCredential && credentialsChanged) {
            m_mayClose = false;
            AskToGoOn(tr("You must validate your account first. Validate now?"), &Setup::SlotValidateAccount);
            return;
        }
    }
    if (proxyChanged) {
        m_mayClose = false;
        AskToGoOn(tr("You must test your network settings first. Test now?"), &Setup::SlotTestNetwork);
        return;
    }

    const bool tcp = ui->chkSIPTCP->isChecked();
    const bool tcpBefore = Pref::GetBool(QStringLiteral("pref_voipTcp"));
    Pref::SetValue(QStringLiteral("pref_voipTcp"), tcp, true);
    if (tcp != tcpBefore && m_links.reinitializeVoip)
        QTimer::singleShot(kReinitializeVoipDelayMs, this, [this] { m_links.reinitializeVoip(); });

    QString error;
    if (KX::Failed(Pref::SaveAll(&error)))
        openErrorDialog(tr("Some settings could not be saved: %1").arg(error), BoxParent());
    Pref::SetValue(QStringLiteral("pref_voipPortDest"), ui->cmbSIPDestPort->currentText(), false);
    if (m_links.setEngineOptions)
        m_links.setEngineOptions(UsePev2(), UseJp2k(), UseCaptureDriver(), GetScale());
    if (m_voiceReady) {
        UpdatePhoneWidgets();
        if (m_links.updateAutoSupportAction)
            m_links.updateAutoSupportAction();
    }
    if (accountChanged)
        SendMyInfo();
    if (m_links.setSourcePort)
        m_links.setSourcePort(Pref::GetInt(QStringLiteral("pref_voipPort")));
    LogWindow::SetLogLevel(Pref::GetInt(QStringLiteral("pref_miscLogLevel")));
    logRefreshInfo();
    emit SignalSetupChanged();
}

// Transfers ----------------------------------------------------------------------------------------

void Setup::ProgressStart(qint64, const QString&, const QString&)
{
}

void Setup::ProgressSize(qint64)
{
}

void Setup::ProgressFinished(int)
{
}

bool Setup::ProgressUpdate(qint64)
{
    const bool session = m_links.sessionBusy && m_links.sessionBusy();
    const bool call = m_links.isCallActive && m_links.isCallActive();
    return !session && !call;
}

void Setup::ProgressMessage(const QString&)
{
}
