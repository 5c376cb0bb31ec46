/*
 * Passes the calls that lists and dialogs make through the ISessionsHost interface on to one pz4
 * window. The window pointer comes in at construction and is neither owned nor checked here, so
 * the window must exist for as long as calls arrive. The planned-session calls go to the window's
 * session dock instead, which may be absent, and each of them tests for that.
 */
#include "mainwindow/pz4sessionshost.h"

#include "mainwindow/pz4.h"

#include "panels/kxlineedit.h"
#include "panels/kxlistmodel.h"
#include "sessions/sessionlistdockwidget.h"

pz4SessionsHost::pz4SessionsHost(pz4* window)
    : m_window(window)
{
}

QWidget* pz4SessionsHost::MainWidget()
{
    return m_window;
}

// The lists and dialogs dial what the service listed or the user picked: access codes only.
void pz4SessionsHost::Dial(const QString& number, bool voice, bool data, bool remember)
{
    m_window->Dial(number, voice, data, remember, pz4::DialSource::Outside);
}

void pz4SessionsHost::SetHidden(bool hide)
{
    // The hidden state is cleared before the windows are shown; hiding needs only this call.
    m_window->SetHiddenState(hide);
    if (!hide)
        m_window->ShowWindows();
}

void pz4SessionsHost::SendCrashReportsOnce(bool once)
{
    m_window->SendCrashReportsOnce(once);
}

void pz4SessionsHost::ActionJoinSession()
{
    m_window->SlotActionJoinSession();
}

void pz4SessionsHost::ActionHostSession()
{
    m_window->SlotActionHostSession();
}

void pz4SessionsHost::ActionInvite()
{
    m_window->SlotActionInvite();
}

void pz4SessionsHost::ActionAddSession()
{
    m_window->SlotActionAddSession();
}

void pz4SessionsHost::NewInvitationWizard(const QString& accessCode, const QString& label)
{
    // The window takes the label first and the access code second, the reverse of this method.
    // Both are QString, so a mix-up would still compile.
    m_window->NewInvitationWizard(label, accessCode);
}

QAbstractItemModel* pz4SessionsHost::GetSessionDockModel()
{
    SessionListDockWidget* dock = m_window->ui.dockSessions;
    return dock ? dock->Model() : nullptr;
}

KX::HRESULT pz4SessionsHost::GetPlannedSession(const QString& accessCode, CPlannedSession* record)
{
    SessionListDockWidget* dock = m_window->ui.dockSessions;
    // The dock fills the record by reference, so a null record has to be turned away before it is
    // dereferenced.
    if (!dock || !record)
        return KX::E_FAIL;
    return dock->GetSessionWithVoiceTexts(accessCode, *record);
}

KX::HRESULT pz4SessionsHost::AddPlannedSession(QWidget* parent)
{
    SessionListDockWidget* dock = m_window->ui.dockSessions;
    return dock ? dock->AddSession(parent) : KX::E_FAIL;
}

void pz4SessionsHost::EditPlannedSession(CPlannedSession& record, QWidget* parent)
{
    if (SessionListDockWidget* dock = m_window->ui.dockSessions)
        dock->EditSession(record, parent);
}

// Whatever is put here came from a list or a dialog, not from the user's typing.
void pz4SessionsHost::SetDialNumberText(const QString& number)
{
    m_window->SetDialNumberText(number);
    if (m_window->ui.editNumber)
        m_window->numberFieldSource = pz4::DialSource::Outside;
}
