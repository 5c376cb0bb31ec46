/*
 * Collects a comma-separated list of addresses, checks it and asks the server, through Xps, to
 * send the invitations. SlotEmail starts a sending and locks the entry; SlotXpsSendEmailInvite
 * takes the outcome and unlocks it. m_pending links the two: it stays filled from the started
 * request until the answer, and while it is filled validatePage keeps the wizard on this page.
 * Texts, the sample address and the option defaults come from initializePage, so that has to run
 * before the page is used.
 */
#include "dialogs/invite/wizardinviteemail.h"

#include "core/services/dialoghelpers.h"
#include "dialogs/invite/wizardinvite.h"
#include "server/xps.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Taller than the page on purpose: with the Maximum policy the spacer may shrink, so it takes
// whatever height is left and pushes the status line to the bottom.
constexpr int kEmailSpacerHeight = 10000;

} // namespace

const char* const WizardInviteEMail::kAddressPattern =
    "[a-zA-Z0-9][\\w\\.-]*[a-zA-Z0-9]@[a-zA-Z0-9][\\w\\.-]*[a-zA-Z0-9]\\.[a-zA-Z][a-zA-Z\\.]*[a-zA-Z]";

// arg fills both %1 places with the pattern, which gives one address followed by zero or more
// ",address" groups.
WizardInviteEMail::WizardInviteEMail(WizardInvite* wizard)
    : QWizardPage(wizard)
    , m_wizard(wizard)
    , m_validator(QRegExp(QStringLiteral("^%1(,%1)*$").arg(QLatin1String(kAddressPattern)), Qt::CaseSensitive,
                          QRegExp::RegExp))
{
    setObjectName(QStringLiteral("WizardInviteEMail"));
    auto* layout = new QVBoxLayout(this);
    m_instructions = new QLabel(this);
    m_instructions->setWordWrap(true);
    layout->addWidget(m_instructions);
    m_promptGuest = WizardInvite::addOptionBox(this, layout, "chkPromptGuest");
    m_remoteSupport = WizardInvite::addOptionBox(this, layout, "chkRemoteSupport");
    m_teleconference = WizardInvite::addOptionBox(this, layout, "chkTeleconference");
    auto* row = new QHBoxLayout;
    m_addresses = new QLineEdit(this);
    m_addresses->setObjectName(QStringLiteral("txtAddresses"));
    // The line edit does not take ownership, which is why the validator is a member of the page.
    m_addresses->setValidator(&m_validator);
    m_send = new QPushButton(this);
    m_send->setObjectName(QStringLiteral("btnSendEmail"));
    row->addWidget(m_addresses);
    row->addWidget(m_send);
    layout->addLayout(row);
    layout->addSpacerItem(new QSpacerItem(1, kEmailSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Maximum));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    connect(m_send, &QPushButton::clicked, this, &WizardInviteEMail::SlotEmail);
    connect(m_addresses, &QLineEdit::textEdited, this, &WizardInviteEMail::SlotEdited);
    connect(m_addresses, &QLineEdit::returnPressed, this, &WizardInviteEMail::SlotEmailReturnPressed);
}

// The label shows markup, so the text is escaped for it; the caller gets the plain text back,
// which lets refuse use the same words in its dialog.
QString WizardInviteEMail::showStatus(const QString& text)
{
    m_status->setText(QStringLiteral("<font color=\"red\"><b>%1</b></font>").arg(text.toHtmlEscaped()));
    return text;
}

void WizardInviteEMail::initializePage()
{
    setTitle(tr("Invite Others By Email"));
    setSubTitle(m_wizard->instructionsSubtitle());
    m_placeholder = tr("guest@example.com");
    m_instructions->setText(
        tr("Please enter the guest email addresses (separated by commas) and click <b>Send Email</b>"));
    m_send->setText(tr("Send Email"));
    m_promptGuest->setText(tr("Prompt guest for name and email"));
    m_remoteSupport->setText(tr("Provide remote support"));
    m_teleconference->setText(tr("Use teleconferencing"));
    // The sample address is a hint in the field's hint colour, gone as the user types: written in
    // as text it read as an address already filled in.
    m_addresses->setPlaceholderText(m_placeholder);
    // A list still being sent stays visible when the page is entered again.
    if (m_pending.isEmpty())
        m_addresses->clear();
    const bool voice = !m_wizard->voiceInstructions().isEmpty();
    m_teleconference->setChecked(voice);
    if (!voice)
        m_teleconference->setEnabled(false);
    m_promptGuest->setChecked(true);
}

// The status line is written before the dialog is called, and the code appears only in the dialog.
// A negative cursor selects the whole entry for retyping; otherwise the caret goes to that
// position.
void WizardInviteEMail::refuse(const QString& code, const QString& text, int cursor)
{
    showErrorDialog(code + showStatus(text), this);
    m_addresses->setFocus();
    if (cursor < 0)
        m_addresses->selectAll();
    else
        m_addresses->setCursorPosition(cursor);
}

void WizardInviteEMail::SlotEmail()
{
    const QString list = m_addresses->text().trimmed();
    if (list.isEmpty() || list == m_placeholder) {
        refuse(QStringLiteral("E0010201: "), tr("Please enter one or more e-mail addresses separated by a comma"), -1);
        return;
    }
    QString checked = list;
    int position = 0;
    // validate moves position to the end when the text can no longer become a list, and leaves it
    // at 0 when the text is merely unfinished. "ab@cd" could still grow into an address, so there
    // the caret goes to the start.
    if (m_validator.validate(checked, position) != QValidator::Acceptable) {
        refuse(QStringLiteral("E0010202: "), tr("Please fix the invalid email address in the list"), position);
        return;
    }
    Xps* xps = Xps::Instance();
    if (!xps
        || KX::Failed(xps->EmailInvite(m_wizard->accessCode(), list, m_promptGuest->isChecked(),
                                       m_teleconference->isChecked(), m_remoteSupport->isChecked(), this))) {
        showStatus(tr("The invitation could not be sent: no session is chosen"));
        return;
    }
    // From here the entry is read-only and the button disabled, so a second request cannot be
    // started from the page before the answer arrives.
    m_pending = list;
    m_send->setEnabled(false);
    m_addresses->setReadOnly(true);
    showStatus(tr("Sending the email invitation..."));
}

void WizardInviteEMail::SlotXpsSendEmailInvite(bool success)
{
    m_send->setEnabled(true);
    m_addresses->setReadOnly(false);
    // Cleared for either outcome, or validatePage would go on refusing. After a failure the
    // addresses stay in the entry for another try; after a success they go, which lets the wizard
    // finish.
    m_pending.clear();
    if (!success) {
        showStatus(tr("The email invitation could not be sent. Please try again."));
        return;
    }
    m_addresses->clear();
    showStatus(tr("Email invitation was sent"));
    if (QAbstractButton* finish = m_wizard->button(QWizard::FinishButton))
        finish->setFocus();
}

bool WizardInviteEMail::validatePage()
{
    const QString list = m_addresses->text().trimmed();
    if (!m_pending.isEmpty() || (!list.isEmpty() && list != m_placeholder)) {
        showStatus(tr("Error:  Please send email first or cancel"));
        return false;
    }
    return true;
}

// Connected to textEdited, which only the user's typing raises, so clearing the entry from code
// leaves the status text alone.
void WizardInviteEMail::SlotEdited()
{
    m_status->clear();
}

// Return sends nothing by itself; it moves the focus to the send button. With a validator set, the
// line edit raises returnPressed only for an acceptable list.
void WizardInviteEMail::SlotEmailReturnPressed()
{
    m_send->setFocus(Qt::OtherFocusReason);
}
