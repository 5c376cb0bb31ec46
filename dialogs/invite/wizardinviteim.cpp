/*
 * Builds an invitation text from the wizard's join link and, if chosen, its voice instructions,
 * and shows it for copying. initializePage sets the option defaults and SlotClicked turns the
 * options into m_message, which SlotCopy then hands to the wizard's clipboard method. The label
 * always shows the same m_message that would be copied.
 */
#include "dialogs/invite/wizardinviteim.h"

#include "dialogs/invite/wizardinvite.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kImSpacerHeight = 10000;

} // namespace

WizardInviteIM::WizardInviteIM(WizardInvite* wizard)
    : QWizardPage(wizard)
    , m_wizard(wizard)
{
    setObjectName(QStringLiteral("WizardInviteIM"));
    auto* layout = new QVBoxLayout(this);
    m_instructions = new QLabel(this);
    m_instructions->setWordWrap(true);
    layout->addWidget(m_instructions);
    m_promptGuest = WizardInvite::addOptionBox(this, layout, "chkPromptGuest");
    m_remoteSupport = WizardInvite::addOptionBox(this, layout, "chkRemoteSupport");
    m_teleconference = WizardInvite::addOptionBox(this, layout, "chkTeleconference");
    layout->addSpacerItem(new QSpacerItem(1, kImSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Maximum));
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("lblMessage"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_messageLabel);
    m_copy = new QPushButton(this);
    m_copy->setObjectName(QStringLiteral("btnCopy"));
    layout->addWidget(m_copy, 0, Qt::AlignLeft);
    // clicked comes from the user and not from setChecked, so the defaults set in initializePage
    // do not rebuild the message three times over.
    for (QCheckBox* box : {m_promptGuest, m_remoteSupport, m_teleconference})
        connect(box, &QCheckBox::clicked, this, &WizardInviteIM::SlotClicked);
    connect(m_copy, &QPushButton::clicked, this, &WizardInviteIM::SlotCopy);
}

void WizardInviteIM::initializePage()
{
    setTitle(tr("Invite Others By Instant Messenger"));
    setSubTitle(m_wizard->instructionsSubtitle());
    m_instructions->setText(tr("Click <b>Copy Invite Message</b>, then open your Instant Messenger and PASTE the "
                               "<b>Invite Message</b> from your clipboard."));
    m_promptGuest->setText(tr("Prompt guest for name and email"));
    m_remoteSupport->setText(tr("Provide remote support"));
    m_teleconference->setText(tr("Use teleconferencing"));
    m_copy->setText(tr("Copy Invite Message"));
    const bool voice = !m_wizard->voiceInstructions().isEmpty();
    m_teleconference->setChecked(voice);
    if (!voice)
        m_teleconference->setEnabled(false);
    m_promptGuest->setChecked(true);
    m_remoteSupport->setChecked(false);
    // Setting the boxes from code raises no clicked signal, so the first message has to be built
    // here, after all three have their values.
    SlotClicked();
}

// Rebuilding also replaces the "now in your clipboard" heading, since the changed message has not
// been copied yet.
void WizardInviteIM::SlotClicked()
{
    const QString link = m_wizard->joinUrl(m_promptGuest->isChecked(), m_remoteSupport->isChecked());
    // A cleared box gives a single space, which is not empty, so the message then ends with a line
    // break. A ticked box with no instructions adds nothing.
    QString voice = m_teleconference->isChecked() ? m_wizard->voiceInstructions() : QStringLiteral(" ");
    if (!voice.isEmpty())
        voice = QStringLiteral("<br />%1").arg(voice);
    // Both places are filled in one pass. With two chained arg calls, an escape such as "%2F" in
    // the link would be taken for the second place and receive the voice text.
    m_message = tr("Please join me at %1%2").arg(link, voice);
    m_messageLabel->setText(tr("<b>Invite Message</b>:<br />%1").arg(m_message));
}

void WizardInviteIM::SlotCopy()
{
    m_wizard->copyToClipboard(m_message);
    m_messageLabel->setText(tr("<b>Invite Message</b> is now in your clipboard:<br />%1").arg(m_message));
}
