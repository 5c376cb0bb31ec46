#include "sessions/wizardhostsession.h"

#include "sessions/sessionshost.h"
#include "sessions/showover.h"
#include "sessions/wizardhostsessionpage1.h"

#include "prefs/pref.h"

const char* const WizardHostSession::kAutoShareKey = "pref_autoShare_pz5";

WizardHostSession::WizardHostSession(ISessionsHost* mainWindow, QWidget* parent)
    : QWizard(parent)
    , m_mainWindow(mainWindow)
{
    // One page: a Back button would only ever be disabled.
    setOption(QWizard::NoBackButtonOnStartPage, true);
    m_page = new WizardHostSessionPage1(mainWindow, this);
    addPage(m_page);
    Retranslate();
    ShowOver(nullptr);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // Shown before the minimum applies: the page's twelve rows must not be squeezed.
    resize(size().expandedTo(sizeHint()));
}

void WizardHostSession::ShowOver(QWidget* parent)
{
    showOver(this, parent);
}

void WizardHostSession::Retranslate()
{
    setButtonText(QWizard::FinishButton, tr("Host Now"));
    setWindowTitle(tr("Host A Session Wizard"));
    m_page->Retranslate();
}

void WizardHostSession::SetChoices(const QString& accessCode, bool voice, bool share)
{
    m_accessCode = accessCode;
    m_voice = voice;
    m_share = share;
}

void WizardHostSession::accept()
{
    if (!validateCurrentPage())
        return;
    // QWizard::done would ask the page once more.
    QDialog::done(QDialog::Accepted);
    Pref::SetValue(QLatin1String(kAutoShareKey), m_share, true);
    if (m_mainWindow)
        m_mainWindow->Dial(m_accessCode, m_voice, true, true);
}

void WizardHostSession::reject()
{
    QWizard::reject();
}
