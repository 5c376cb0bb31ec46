/*
 * Connects a recordings table to the server client's replies. The constructor subscribes to the
 * account, update, duration and delete signals, and SetTableView later joins the dock's model to
 * its table, so replies that arrive before then find no table and change no rows. List replies
 * have no connection here: a subclass hands them to ListReplied. The dock owns the model, while
 * the table is held by a guarded pointer.
 */
#include "sessions/recordinglistdock.h"

#include "sessions/recordedtableview.h"
#include "sessions/sessionshost.h"

#include "panels/kxlistmodel.h"
#include "prefs/skin.h"
#include "server/xps.h"

#include "core/services/dialoghelpers.h"

using namespace KX;

RecordingListDock::RecordingListDock(QWidget* parent, const QString& name)
    : KxDockWidget(parent, name)
    , m_xps(Xps::Instance())
    , m_model(new KxListModel(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled))
{
    if (m_xps) {
        // Takes over the account as it stands now; later changes arrive through
        // SlotXpsAccountInfo.
        m_account = m_xps->GetAccount();
        // Queued: a reply is handled once the server client has finished emitting it.
        const auto queued = Qt::QueuedConnection;
        connect(m_xps, &Xps::SignalXpsAccountInfo, this, &RecordingListDock::SlotXpsAccountInfo, queued);
        connect(m_xps, &Xps::SignalXpsUpdateRecording, this, &RecordingListDock::SlotXpsUpdateRecording, queued);
        connect(m_xps, &Xps::SignalXpsUpdateRecordingDurations, this,
                &RecordingListDock::SlotXpsUpdateRecordingDurations, queued);
        connect(m_xps, &Xps::SignalXpsDeleteRecording, this, &RecordingListDock::SlotXpsDeleteRecording, queued);
    }
    connect(this, &QDockWidget::topLevelChanged, this, &RecordingListDock::SlotDockFloat, Qt::QueuedConnection);
}

Xps* RecordingListDock::Server() const
{
    return m_xps;
}

RecordingListDock::~RecordingListDock()
{
    // The table may outlive this destructor, so it lets go of the model before the model is
    // deleted.
    if (m_table)
        m_table->setModel(nullptr);
    delete m_model;
}

void RecordingListDock::SetMainWindow(ISessionsHost* host)
{
    // Kept as well as passed on, so the host and the table may be set in either order.
    m_mainWindow = host;
    if (m_table)
        m_table->SetMainWindow(host);
}

void RecordingListDock::SetTableView(RecordedTableView* table)
{
    m_table = table;
    if (!table)
        return;
    table->SetOwner(this);
    table->SetMainWindow(m_mainWindow);
    table->AttachModel(m_model, false);
    // Called once the model is attached, so a subclass finds the table ready for use.
    TableAttached(table);
    InstallHelpPanel(table);
}

void RecordingListDock::SlotXpsAccountInfo(const CAccountInfo& account)
{
    // Done before the account is looked at, so rows of the previous account go even when the new
    // one is not validated.
    if (m_table)
        m_table->ClearRecordings();
    m_account = account;
    if (account.validated) {
        ShowHelpPanel(HelpPanelNone);
        AccountValidated();
    } else if (Skin::IsHost()) {
        // No button text: the panel's own for account setup applies.
        ShowHelpPanel(HelpPanelAccountSetup, AccountSetupPrompt());
    } else {
        ShowHelpPanel(HelpPanelNone);
    }
}

void RecordingListDock::ListReplied(bool success, const CRecordedSessionVector& list)
{
    if (!m_table)
        return;
    // Cleared on failure too: a failed list reply leaves an empty table, not the old rows.
    m_table->ClearRecordings();
    if (success)
        m_table->SetRecordings(list);
}

void RecordingListDock::SlotXpsUpdateRecording(bool success, const CRecordedSession& record)
{
    // A reply for a number this table does not list changes nothing, as UpdateRecording adds no
    // row.
    if (m_table && success)
        m_table->UpdateRecording(record);
}

// Both flags are ignored; a durations reply changes no rows here.
void RecordingListDock::SlotXpsUpdateRecordingDurations(bool, bool)
{
}

void RecordingListDock::SlotXpsDeleteRecording(bool success, const CRecordedSession& record)
{
    if (m_table && success)
        m_table->RemoveRecording(record);
}

void RecordingListDock::SlotDockFloat(bool floating)
{
    // The column header shows only while the dock floats and no help panel covers the table.
    if (m_table)
        m_table->SetHeaderShown(GetHelpPanelKind() == HelpPanelNone && floating, false);
}

HRESULT RecordingListDock::EditSession(const CRecordedSession&)
{
    return E_FAIL;
}

HRESULT RecordingListDock::RemoveSession(const CRecordedSession& record)
{
    // The question's wording comes from the subclass, around the label with the recording's name
    // and number.
    if (!askYesNo(DeleteQuestion(RecordedTableView::RecordingLabel(record)), this, true, true))
        return S_FALSE;
    if (m_xps)
        m_xps->DeleteRecording(record, nullptr);
    return S_OK;
}
