/*
 * Asks a guest for code, name and address and tells the caller whether they were confirmed.
 * Prepare fills the fields, runs the dialog and cleans up; the caller then reads the answers
 * through the getters. Changes of code or name re-evaluate the OK button, and Return in either
 * field clicks it. Accepting, rejecting and closing the window all pass through done, which shows
 * the main window again.
 */
#include "sessions/dialogguestprompt.h"

#include "sessions/accesscodefield.h"
#include "sessions/sessionshost.h"

#include "prefs/pref.h"

#include <QCloseEvent>

namespace {

// The result of a prompt closed by its window's close button: a cancel.
constexpr int kClosedResult = -1;

} // namespace

DialogGuestPrompt::DialogGuestPrompt(ISessionsHost* mainWindow, Qt::WindowFlags flags)
    : QDialog(mainWindow ? mainWindow->MainWidget() : nullptr, flags)
    , m_mainWindow(mainWindow)
{
    ui.setupUi(this);
    m_field = new AccessCodeField(ui.editAccessCode);
    connect(ui.editAccessCode, &KxLineEdit::SignalDownArrow, this, &DialogGuestPrompt::SlotDownArrow,
            Qt::QueuedConnection);
    // The e-mail field is not connected, because IsComplete does not ask for an address.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(ui.editAccessCode), ui.editName}) {
        connect(edit, &QLineEdit::textChanged, this, &DialogGuestPrompt::SlotTextEdited);
        connect(edit, &QLineEdit::returnPressed, this, &DialogGuestPrompt::SlotReturnPressed);
    }
    SlotTextEdited();
    hide();
}

bool DialogGuestPrompt::Prepare(const QString& accessCode)
{
    // The stored name and address replace whatever the fields held from an earlier run.
    const QString alias = Pref::GetString(QStringLiteral("pref_acctAlias"), true);
    const QString eMail = Pref::GetString(QStringLiteral("pref_acctEMail"), true);
    ui.editAccessCode->setText(accessCode);
    ui.editName->setText(alias);
    ui.editEMail->setText(eMail);
    m_field->InstallCompleter();
    show();
    activateWindow();
    ui.editAccessCode->setFocus();
    // textChanged stays silent when setText puts in the text already there, so the button is
    // brought up to date explicitly.
    SlotTextEdited();
    ui.editAccessCode->setFocus();
    ui.editAccessCode->selectAll();
    const bool confirmed = exec() == QDialog::Accepted;
    // A cancelled or closed prompt has already been through done, and the reject in here runs it
    // again. SetHidden(false) is therefore called more than once for one cancel, and the host must
    // tolerate that.
    if (!confirmed)
        on_btnCancel_clicked();
    m_field->RemoveCompleter();
    return confirmed;
}

void DialogGuestPrompt::SetAccessCode(const QString& code)
{
    ui.editAccessCode->setText(code);
}

QString DialogGuestPrompt::AccessCode() const
{
    return m_field->Code();
}

QString DialogGuestPrompt::DisplayName() const
{
    return ui.editName->text().trimmed();
}

QString DialogGuestPrompt::EMail() const
{
    return ui.editEMail->text().trimmed();
}

bool DialogGuestPrompt::IsFrequentGuest() const
{
    return ui.chkKeep->isChecked();
}

void DialogGuestPrompt::Retranslate()
{
    ui.retranslateUi(this);
}

bool DialogGuestPrompt::IsComplete() const
{
    return !AccessCode().isEmpty() && !DisplayName().isEmpty();
}

void DialogGuestPrompt::SlotTextEdited()
{
    const bool enabled = IsComplete();
    ui.btnOk->setEnabled(enabled);
    if (enabled)
        ui.btnOk->setAutoDefault(true);
}

void DialogGuestPrompt::SlotReturnPressed()
{
    if (IsComplete())
        ui.btnOk->click();
}

void DialogGuestPrompt::on_btnOk_clicked()
{
    // IsComplete is tested before CheckForConfirm, so a missing name stops the confirmation before
    // "clear" could empty the recent list or an error could appear. Once accept has hidden the
    // prompt, a further click does nothing.
    if (!isVisible() || !IsComplete() || m_field->CheckForConfirm(this) != AccessCodeField::Dialable)
        return;
    const QString code = AccessCode();
    accept();
    AccessCodeField::Remember(code);
}

void DialogGuestPrompt::on_btnCancel_clicked()
{
    reject();
    m_field->RestoreLastNumber();
    hide();
}

void DialogGuestPrompt::SlotDownArrow()
{
    m_field->ShowAllCodes();
}

void DialogGuestPrompt::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Ends exec with -1, which is not Accepted, so Prepare treats closing as a cancel.
    done(kClosedResult);
}

void DialogGuestPrompt::done(int result)
{
    // QDialog's accept and reject call this virtual method, so work needed on every ending belongs
    // here and not in the button slots.
    QDialog::done(result);
    // Without a host the prompt has no parent and there is no window to bring back.
    if (m_mainWindow)
        m_mainWindow->SetHidden(false);
    hide();
}
