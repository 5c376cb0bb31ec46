/*
 * Runs a modal prompt for one access code and remembers the code once it is confirmed. Exec
 * installs the completer, waits for the user and removes the completer on both outcomes. After a
 * confirmation AccessCode still returns the entered code; after a cancel the field holds the last
 * number again.
 */
#include "sessions/dialogbeguest.h"

#include "sessions/accesscodefield.h"

using namespace KX;

DialogBeGuest::DialogBeGuest(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
    // The edit field owns this object, so the dialog does not delete it.
    m_field = new AccessCodeField(ui.editAccessCode);
    m_field->RestoreLastNumber();
    connect(ui.editAccessCode, &KxLineEdit::SignalDownArrow, this, &DialogBeGuest::SlotDownArrow, Qt::QueuedConnection);
    // Every change, also the texts the dialog and its caller put in, so an empty field is never
    // offered for confirmation.
    connect(ui.editAccessCode, &QLineEdit::textChanged, this, &DialogBeGuest::SlotTextEdited);
    // The last number was put in before textChanged was connected, so the button's state is set
    // here by hand.
    SlotTextEdited();
    hide();
}

void DialogBeGuest::SetAccessCode(const QString& code)
{
    ui.editAccessCode->setText(code);
}

QString DialogBeGuest::AccessCode() const
{
    return m_field->Code();
}

bool DialogBeGuest::Exec()
{
    m_field->InstallCompleter();
    show();
    raise();
    activateWindow();
    setFocus();
    ui.editAccessCode->setFocus();
    ui.editAccessCode->selectAll();
    const bool confirmed = exec() == QDialog::Accepted;
    // Escape also ends here, so it restores the last number too. After a click on Cancel this runs
    // a second time with the same result.
    if (!confirmed)
        on_btnCancel_clicked();
    m_field->RemoveCompleter();
    return confirmed;
}

void DialogBeGuest::Retranslate()
{
    ui.retranslateUi(this);
}

HRESULT DialogBeGuest::AddRecentAccessCode(const QString& code)
{
    return AccessCodeField::AddRecentCode(code);
}

void DialogBeGuest::on_btnOk_clicked()
{
    // A click arriving after the dialog was hidden confirms nothing.
    if (!isVisible() || m_field->CheckForConfirm(this) != AccessCodeField::Dialable)
        return;
    const QString code = AccessCode();
    accept();
    AccessCodeField::Remember(code);
}

void DialogBeGuest::on_btnCancel_clicked()
{
    reject();
    m_field->RestoreLastNumber();
    hide();
}

void DialogBeGuest::SlotDownArrow()
{
    m_field->ShowAllCodes();
}

void DialogBeGuest::SlotTextEdited()
{
    const bool enabled = !AccessCode().isEmpty();
    ui.btnOk->setEnabled(enabled);
    if (enabled)
        ui.btnOk->setAutoDefault(true);
}
