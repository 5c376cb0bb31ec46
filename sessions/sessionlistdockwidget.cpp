/*
 * Turns the server client's replies into table rows and help panels, and the user's actions into
 * requests. The add, edit and delete methods send a request and leave the rows alone; the matching
 * SlotXps slot changes them later and emits SignalUpdateSessions. An account reply sets m_account
 * and, for a validated account, asks for the meetings; the list slot reads that account to pick a
 * help panel when there is nothing to list. Until SetTableView has been given a table, lookups
 * fail and the count is zero.
 */
#include "sessions/sessionlistdockwidget.h"

#include "sessions/session.h"
#include "sessions/sessionshost.h"
#include "sessions/sessiontableview.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "panels/kxlistmodel.h"
#include "prefs/skin.h"
#include "server/xps.h"

using namespace KX;

namespace {

// Requests are logged as debug lines, with their record's PINs masked.
constexpr int kRequestLogLevel = 99;

// Both strings go in through one two-argument arg() call, so a %1 inside a session's name is not
// taken for a placeholder.
void LogRequest(const char* what, const CPlannedSession& session)
{
    LogWindow::Log(QStringLiteral("Sessions: %1%2").arg(QLatin1String(what), Session::DebugText(session)),
                   kRequestLogLevel);
}

} // namespace

SessionListDockWidget::SessionListDockWidget(QWidget* parent)
    : KxDockWidget(parent, QStringLiteral("sessions"))
    , m_xps(Xps::Instance())
    , m_account(m_xps ? m_xps->GetAccount() : CAccountInfo())
    , m_model(new KxListModel(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled))
{
    // The model's first row waits for a session; until one is listed there is none.
    m_model->setRowCount(0);
    setWindowTitle(tr("My Sessions"));
    setToolTip(tr("My Sessions"));
    if (m_xps) {
        // Queued, so a slot runs from the event loop after the client's emit has returned, not
        // inside the call that caused it.
        connect(m_xps, &Xps::SignalXpsAccountInfo, this, &SessionListDockWidget::SlotXpsAccountInfo,
                Qt::QueuedConnection);
        connect(m_xps, &Xps::SignalXpsGetSessions, this, &SessionListDockWidget::SlotXpsGetSessions,
                Qt::QueuedConnection);
        connect(m_xps, &Xps::SignalXpsAddSession, this, &SessionListDockWidget::SlotXpsAddSession,
                Qt::QueuedConnection);
        connect(m_xps, &Xps::SignalXpsUpdateSession, this, &SessionListDockWidget::SlotXpsUpdateSession,
                Qt::QueuedConnection);
        connect(m_xps, &Xps::SignalXpsRemoveSession, this, &SessionListDockWidget::SlotXpsRemoveSession,
                Qt::QueuedConnection);
    }
    connect(this, &QDockWidget::topLevelChanged, this, &SessionListDockWidget::SlotDockFloat, Qt::QueuedConnection);
}

SessionListDockWidget::~SessionListDockWidget()
{
    // The model was created without a parent, so the dock frees it here; the table's QPointer to
    // it then reads null.
    delete m_model;
}

void SessionListDockWidget::SetTableView(SessionTableView* table)
{
    m_table = table;
    if (!table)
        return;
    // The table asks its owner for the session of a row it joins, edits or offers in its menu.
    table->SetOwner(this);
    // The header starts hidden, in step with the table's m_headerShown, which starts false.
    table->AttachModel(m_model, false);
    InstallHelpPanel(table);
}

int SessionListDockWidget::SessionCount() const
{
    return m_table ? m_table->SessionCount() : 0;
}

HRESULT SessionListDockWidget::ClearTable()
{
    return m_table ? m_table->ClearSessions() : E_FAIL;
}

HRESULT SessionListDockWidget::GetSessionAtRow(int row, CPlannedSession& session)
{
    return m_table ? m_table->GetSessionAtRow(row, session) : E_FAIL;
}

HRESULT SessionListDockWidget::GetSession(const QString& number, CPlannedSession& session)
{
    return m_table ? m_table->GetSession(number, session) : E_FAIL;
}

// The texts are computed in the caller's copy; the record kept by the table stays as it was.
HRESULT SessionListDockWidget::GetSessionWithVoiceTexts(const QString& number, CPlannedSession& session)
{
    const HRESULT found = GetSession(number, session);
    if (Succeeded(found))
        session.ComputeVoiceTexts();
    return found;
}

void SessionListDockWidget::ShowAccountSetupOrNothing()
{
    if (Skin::IsHost())
        ShowHelpPanel(HelpPanelAccountSetup, tr("Please finish Account Setup to see your Sessions."), QString());
    else
        ShowHelpPanel(HelpPanelNone);
}

void SessionListDockWidget::ShowCreateFirstSession()
{
    ShowHelpPanel(HelpPanelCreateSession, tr("Please create your first Session."), QString());
}

void SessionListDockWidget::SlotXpsAccountInfo(const CAccountInfo& account)
{
    ClearTable();
    // Stored before the meetings are requested, because SlotXpsGetSessions reads
    // m_account.validated to choose its help panel.
    m_account = account;
    if (account.validated) {
        ShowHelpPanel(HelpPanelNone);
        if (m_xps)
            m_xps->GetMeetings(nullptr);
        return;
    }
    ShowAccountSetupOrNothing();
}

// The table is cleared first, so a failed or empty reply leaves no old rows behind the help panel.
// SignalUpdateSessions goes out in those cases too.
void SessionListDockWidget::SlotXpsGetSessions(bool success, const CPlannedSessionVector& sessions)
{
    ClearTable();
    if (m_table) {
        if (success && !sessions.isEmpty()) {
            ShowHelpPanel(HelpPanelNone);
            m_table->SetSessions(sessions);
        } else if (m_account.validated) {
            ShowCreateFirstSession();
        } else {
            ShowAccountSetupOrNothing();
        }
    }
    emit SignalUpdateSessions();
    if (m_host)
        m_host->SendCrashReportsOnce(true);
}

void SessionListDockWidget::SlotXpsAddSession(bool success, const CPlannedSession& session)
{
    if (!success)
        return;
    ShowHelpPanel(HelpPanelNone);
    // A session whose access code is already listed refreshes its row instead of adding a second.
    if (m_table)
        m_table->AddSession(session);
    emit SignalUpdateSessions();
}

void SessionListDockWidget::SlotXpsUpdateSession(bool success, const CPlannedSession& session)
{
    if (!success)
        return;
    if (m_table)
        m_table->UpdateSession(session);
    emit SignalUpdateSessions();
}

void SessionListDockWidget::SlotXpsRemoveSession(bool success, const CPlannedSession& session)
{
    if (!success)
        return;
    if (m_table) {
        m_table->RemoveSession(session);
        // This counts stored records, not rows. When the last one goes, the panel asks for a first
        // session again.
        if (m_table->SessionCount() <= 0) {
            ClearTable();
            ShowCreateFirstSession();
        }
    }
    emit SignalUpdateSessions();
}

// The column header shows only while the panel floats and no help panel covers the table.
void SessionListDockWidget::SlotDockFloat(bool floating)
{
    if (m_table)
        m_table->SetHeaderShown(GetHelpPanelKind() == HelpPanelNone && floating, false);
}

// Cancelling the editor returns E_FAIL here, while EditSession returns S_FALSE for it. The new row
// comes with SlotXpsAddSession.
HRESULT SessionListDockWidget::AddSession(QWidget* parent)
{
    CPlannedSession session;
    session.name = Session::NewMeetingName();
    session.canEdit = session.canDelete = true;
    Session editor(&session, true, parent);
    editor.ShowOver(nullptr);
    if (editor.exec() != QDialog::Accepted)
        return E_FAIL;
    LogRequest("add", session);
    return m_xps ? m_xps->AddMeeting(session, nullptr) : E_FAIL;
}

HRESULT SessionListDockWidget::EditSession(CPlannedSession& session, QWidget* parent)
{
    // The access code is the key by which the reply finds its row, so a record without one is
    // refused before the editor opens.
    if (session.accessCode.isEmpty())
        return E_FAIL;
    Session editor(&session, false, parent);
    if (editor.exec() != QDialog::Accepted)
        return S_FALSE;
    return SubmitSessionUpdate(session);
}

HRESULT SessionListDockWidget::SubmitSessionUpdate(CPlannedSession& session)
{
    // Computed after the editing and before sending, so the request carries texts made from the
    // edited fields.
    session.ComputeVoiceTexts();
    LogRequest("update", session);
    return m_xps ? m_xps->UpdateMeeting(session, nullptr) : E_FAIL;
}

// Returns S_FALSE whether the user agrees or not, so the result does not tell a caller if a
// request went out. The row goes when SlotXpsRemoveSession reports success.
HRESULT SessionListDockWidget::ConfirmDeleteSession(const CPlannedSession& session)
{
    if (askYesNo(tr("Are you sure you want to delete %1?").arg(session.name), this, true, true) && m_xps) {
        LogRequest("remove", session);
        m_xps->RemoveMeeting(session, nullptr);
    }
    return S_FALSE;
}
