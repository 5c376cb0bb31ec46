/*
 * Fills one rich-text label with numbered steps for joining, using the public site, the access
 * code and the voice instructions of the wizard's session. The text is built in initializePage and
 * not in the constructor, because the session is chosen on an earlier page.
 */
#include "dialogs/invite/wizardinvitephone.h"

#include "dialogs/invite/wizardinvite.h"

#include <QLabel>
#include <QVBoxLayout>

WizardInvitePhone::WizardInvitePhone(WizardInvite* wizard)
    : QWizardPage(wizard)
    , m_wizard(wizard)
{
    setObjectName(QStringLiteral("WizardInvitePhone"));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblInstructions"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    m_label->setOpenExternalLinks(true);
    layout->addWidget(m_label);
}

void WizardInvitePhone::initializePage()
{
    setTitle(tr("Invite Others By Telephone"));
    setSubTitle(m_wizard->instructionsSubtitle());
    // The instructions become the seventh step; when there are none, no empty numbered item is
    // left at the end.
    QString voice = m_wizard->voiceInstructions();
    if (!voice.isEmpty())
        voice = QStringLiteral("<li><p>%1</p></li>").arg(voice);
    // All three values go in with one arg call, so a percent sign inside one is not read as a
    // place for the next. The access code is escaped, while the voice text goes in as markup.
    m_label->setText(
        tr("Please ask your guests to:<ol><li><p>Open their web browser and go to <a href=\"%1\">%1</a></p></li>"
           "<li><p>Now Click on \"Join a Meeting\"</p></li><li><p>Enter the Access Code: <b>%2</b></p></li>"
           "<li><p>Enter their Name as they would like it to show in the Participant List and Email Address</p></li>"
           "<li><p>Check \"Remember Me\" if they want to avoid retyping this information in future</p></li>"
           "<li><p>Now Click on the \"Join\" or \"Get Remote Support\" button to connect to your Session</p></li>"
           "%3</ol>")
            .arg(WizardInvite::publicSite(), m_wizard->accessCode().toHtmlEscaped(), voice));
}
