#include "dialogs/invite/wizardinvite.h"

#include "core/services/settingsstore.h"
#include "dialogs/dialoglinks.h"
#include "dialogs/invite/wizardinviteemail.h"
#include "dialogs/invite/wizardinviteim.h"
#include "dialogs/invite/wizardinvitephone.h"
#include "dialogs/invite/wizardinviteselect.h"
#include "prefs/servicehosts.h"
#include "prefs/setup.h"
#include "server/cplannedsession.h"
#include "session/joinlink.h"
#include "session/panoptixclient.h"
#include "sessions/sessionlistdockwidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>

const char* const WizardInvite::kPublicSiteKey = "custom_public_web_site";

namespace {

// Room for the telephone page's seven steps without a scroll bar.
constexpr int kMinWidth = 560;
constexpr int kMinHeight = 600;

} // namespace

WizardInvite::WizardInvite(SessionListDockWidget* sessions, QWidget* parent, const QString& accessCode,
                           const QString& sessionDisplay)
    : QWizard(parent)
    , m_sessions(sessions)
    , m_accessCode(accessCode)
    , m_sessionDisplay(sessionDisplay)
{
    setObjectName(QStringLiteral("WizardInvite"));
    // Session names come from the server: shown as text, never as markup.
    setTitleFormat(Qt::PlainText);
    setSubTitleFormat(Qt::PlainText);
    setMinimumSize(kMinWidth, kMinHeight);
    const PanoptixClient* client = PanoptixClient::Instance();
    if (client && DialogServices::inSession()) {
        m_accessCode = client->AccessCode();
        m_sessionDisplay = displayText(client->ActiveSession().title, client->AccessCode());
    }
    m_select = new WizardInviteSelect(m_accessCode, this);
    m_phone = new WizardInvitePhone(this);
    m_instantMessage = new WizardInviteIM(this);
    m_email = new WizardInviteEMail(this);
    setPage(SelectPage, m_select);
    setPage(PhonePage, m_phone);
    setPage(InstantMessagePage, m_instantMessage);
    setPage(EmailPage, m_email);
    setupPages();
    setParentWindow(nullptr);
}

QCheckBox* WizardInvite::addOptionBox(QWidget* page, QLayout* layout, const char* name)
{
    auto* box = new QCheckBox(page);
    box->setObjectName(QLatin1String(name));
    layout->addWidget(box);
    return box;
}

QString WizardInvite::displayText(const QString& name, const QString& code)
{
    return QStringLiteral("\"%1\" (%2)").arg(name, code);
}

QString WizardInvite::publicSite()
{
    return settingsGetString(QLatin1String(kPublicSiteKey),
                             QStringLiteral("https://%1").arg(QLatin1String(ServiceHosts::kWebServerHost)), false);
}

void WizardInvite::setupPages()
{
    setWindowTitle(tr("Invite Wizard"));
    setButtonText(QWizard::FinishButton, tr("Done"));
    m_select->retranslate();
    m_phone->initializePage();
    m_instantMessage->initializePage();
    m_email->initializePage();
}

void WizardInvite::setParentWindow(QWidget* parent)
{
    // Reparenting hides a shown window. Hidden and shown again in one go, the window is mapped,
    // unmapped and mapped at once, and a window manager still busy with the first map may withdraw
    // it for good: the user pressed Invite and got nothing. A window already where it belongs is
    // only raised.
    Qt::WindowFlags flags = windowFlags() | Qt::Window;
    if (windowModality() == Qt::ApplicationModal)
        flags |= Qt::WindowStaysOnTopHint;
    if (parent != parentWidget() || flags != windowFlags())
        setParent(parent, flags);
    setVisible(true);
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void WizardInvite::selectSession(const QString& accessCode)
{
    m_accessCode = accessCode;
    CPlannedSession planned;
    if (m_sessions && KX::Succeeded(m_sessions->GetSession(accessCode, planned)))
        m_sessionDisplay = displayText(planned.name, planned.accessCode);
}

const CActiveSession& WizardInvite::currentSession()
{
    const PanoptixClient* client = PanoptixClient::Instance();
    if (client && DialogServices::inSession()) {
        m_session = client->ActiveSession();
        return m_session;
    }
    CPlannedSession planned;
    if (m_sessions)
        m_sessions->GetSessionWithVoiceTexts(m_accessCode, planned);
    CActiveSession session;
    session.calcVoiceDialIn = planned.calcVoiceDialIn;
    session.calcGuestAc = planned.customGuestAc.isEmpty() ? m_accessCode : planned.customGuestAc;
    m_session = session;
    return m_session;
}

QString WizardInvite::voiceInstructions()
{
    const CActiveSession& session = currentSession();
    if (session.calcVoiceDialIn.isEmpty())
        return QString();
    return tr("For voice teleconferencing, please dial <b>%1</b> and enter PIN: <b>%2</b>")
        .arg(session.calcVoiceDialIn, session.calcGuestAc);
}

QString WizardInvite::joinUrl(bool promptGuest, bool remoteSupport) const
{
    if (PanoptixClient* client = PanoptixClient::Instance())
        return client->buildJoinUrl(promptGuest, remoteSupport, m_accessCode);
    return JoinLink::Build(QUrl(Setup::GetWebServerUrl()), m_accessCode, promptGuest, remoteSupport);
}

void WizardInvite::copyToClipboard(const QString& text) const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    QString plain = text;
    plain.replace(QLatin1String("<br/>"), QLatin1String("\n"));
    plain.replace(QLatin1String("<br />"), QLatin1String("\n"));
    plain.remove(QLatin1String("<b>"));
    plain.remove(QLatin1String("</b>"));
    clipboard->setText(plain, QClipboard::Clipboard);
}

QString WizardInvite::instructionsSubtitle() const
{
    if (m_sessionDisplay.isEmpty())
        return tr("Please follow these Instructions");
    return tr("Please follow these Instructions to Invite Others to the Session %1").arg(m_sessionDisplay);
}

void WizardInvite::accept()
{
    if (QWizardPage* page = currentPage()) {
        if (!page->validatePage())
            return;
    }
    QWizard::accept();
}

void WizardInvite::reject()
{
    QWizard::reject();
}
