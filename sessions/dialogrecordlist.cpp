// The recorder's account and connection handling and its recordings list: refresh, list replies,
// selection, rename, delete and restore through the server, and requests that time out.
#include "sessions/dialogrecord.h"

#include "ui_dialogrecord.h"

#include "sessions/dialogrecordinfo.h"
#include "sessions/recordedtableview.h"
#include "sessions/recordingicons.h"

#include "server/xps.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"

#include "core/services/dialoghelpers.h"

#include <QMutexLocker>

using namespace KX;

namespace {

// The server updates the recordings' durations once a process, before the first list.
bool g_durationsAsked = false;

} // namespace

void DialogRecord::ResetFirstRefresh()
{
    g_durationsAsked = false;
}

bool DialogRecord::InCall() const
{
    if (m_client && m_client->HasData() && m_client->IsConnected())
        return true;
    pzphone* phone = pzphone::Instance();
    return phone && phone->IsCallActive(-1);
}

bool DialogRecord::IsPlaybackSession() const
{
    return m_client && m_client->ActiveSession().wasRecorded;
}

HRESULT DialogRecord::ManageMyLibrary()
{
    return m_xps ? m_xps->OpenRecordingsPage() : E_FAIL;
}

void DialogRecord::SlotXpsAccountInfo(const CAccountInfo& account)
{
    m_account = account;
    EnableRecordButtonForAccount();
    const bool shown = account.validated && IsMemberAccount();
    m_form->btnRecordStart->setVisible(shown);
    m_form->btnManage->setVisible(shown);
    if (!account.validated && m_table)
        m_table->ClearRecordings();
}

HRESULT DialogRecord::RefreshRecordingList()
{
    QTimer::singleShot(kDelayMs, this, qOverload<>(&DialogRecord::SlotRefresh));
    return S_OK;
}

void DialogRecord::SlotRefresh(bool all)
{
    if (!m_xps)
        return;
    if (!g_durationsAsked) {
        g_durationsAsked = true;
        m_requests.Track(RecorderRequests::Durations, m_xps->UpdateRecordingDurations(true, nullptr));
        return;
    }
    if (m_table)
        m_table->ClearRecordings();
    // The list replies reach every window that shows recordings, this one included.
    m_requests.Track(RecorderRequests::List,
                     all ? m_xps->RefreshRecordings(nullptr) : m_xps->GetRecordings(nullptr, QString()));
}

void DialogRecord::SlotXpsGetRecordings(bool ok, const CRecordedSessionVector& list)
{
    m_requests.Answer(RecorderRequests::List);
    if (!m_table)
        return;
    m_table->ClearRecordings();
    if (ok)
        m_table->SetRecordings(list);
}

void DialogRecord::SlotXpsUpdateRecordingDurations(bool, bool)
{
    if (m_table)
        m_table->ClearRecordings();
    m_requests.Answer(RecorderRequests::Durations);
    if (m_xps)
        m_requests.Track(RecorderRequests::List, m_xps->GetRecordings(nullptr, QString()));
}

void DialogRecord::SlotXpsUpdateRecording(bool, const CRecordedSession&)
{
    m_requests.Answer(RecorderRequests::Update);
    RefreshRecordingList();
}

void DialogRecord::SlotXpsDeleteRecording(bool ok, const CRecordedSession& record)
{
    m_requests.Answer(RecorderRequests::Delete);
    if (m_table && ok)
        m_table->RemoveRecording(record);
    RefreshRecordingList();
}

void DialogRecord::SlotRequestTimedOut(int kind)
{
    Xps::Log(QStringLiteral("Recorder: request %1 timed out").arg(kind));
    switch (RecorderRequests::Kind(kind)) {
    case RecorderRequests::Start:
        StartEnded(false, QString());
        break;
    case RecorderRequests::Stop:
        StopEnded();
        break;
    case RecorderRequests::Play:
        PlayIntoSessionEnded(false, m_client ? m_client->AccessCode() : QString(), QString());
        break;
    case RecorderRequests::Durations:
        // The list is still wanted, durations updated or not.
        if (m_xps)
            m_requests.Track(RecorderRequests::List, m_xps->GetRecordings(nullptr, QString()));
        break;
    case RecorderRequests::List:
    case RecorderRequests::Update:
    case RecorderRequests::Delete:
        break;
    }
}

HRESULT DialogRecord::SlotSelectSession(const CRecordedSession& record)
{
    if (m_playStarted)
        return E_FAIL;
    if (!m_dataConnected || record.mayPlayIntoSession) {
        m_selected = record;
        // The table's choice is the number the play control plays.
        m_numberToPlay = record.key;
        m_form->editName->setText(record.key);
        return S_OK;
    }
    m_form->editName->clear();
    return S_FALSE;
}

HRESULT DialogRecord::SlotEditSession(const CRecordedSession& record)
{
    return EditSession(record);
}

HRESULT DialogRecord::EditSession(const CRecordedSession& record)
{
    CRecordedSession copy = record;
    bool hide = true;
    if (Failed(EditRecordingInfo(false, &hide, &copy)))
        return E_FAIL;
    if (!m_xps)
        return E_FAIL;
    return m_requests.Track(RecorderRequests::Update, m_xps->UpdateRecording(copy, nullptr));
}

HRESULT DialogRecord::EditRecordingInfo(bool offerHide, bool* hide, CRecordedSession* record)
{
    if (!m_info || !record)
        return E_FAIL;
    const HRESULT loaded = m_info->SetRecording(offerHide, *record);
    if (Failed(loaded))
        return loaded;
    // In the registry of open dialogs while it runs, like the boxes, so it can be found and answered.
    dialogParentPush(m_info, m_info->windowTitle(), false);
    const int answer = m_info->exec();
    dialogParentRemove(m_info);
    if (answer != QDialog::Accepted)
        return E_FAIL;
    return m_info->GetRecording(hide, record);
}

HRESULT DialogRecord::SlotRemoveSession(const CRecordedSession& record)
{
    return RemoveSession(record);
}

HRESULT DialogRecord::RemoveSession(const CRecordedSession& record)
{
    const QString question =
        tr("Are you sure you want to delete recording\n%1?").arg(RecordedTableView::RecordingLabel(record));
    if (!askYesNo(question, BoxParent(), true, true))
        return S_FALSE;
    if (!m_xps)
        return E_FAIL;
    return m_requests.Track(RecorderRequests::Delete, m_xps->DeleteRecording(record, nullptr));
}

HRESULT DialogRecord::UndeleteSession(const QString& number)
{
    CRecordedSession record;
    record.key = number;
    return m_xps ? m_xps->RestoreRecording(record) : E_FAIL;
}

void DialogRecord::SlotPXConnected(const QString&, bool)
{
    m_dataConnected = true;
    if (m_client)
        m_sessionCopy = m_client->ActiveSession();
    if (m_sessionCopy.wasRecorded) {
        m_paused = false;
        m_playStarted = true;
        m_playing = false;
        m_form->editName->setText(m_sessionCopy.requestedAccessCode);
        m_form->editName->setEnabled(false);
        m_form->btnRecordStart->setEnabled(false);
        SlotRecordStartConfirmed(false, true);
        return;
    }
    m_form->editName->setEnabled(true);
    m_form->btnRecordStart->setEnabled(IsMemberAccount());
    SlotRecordStartConfirmed(m_recording, true);
}

HRESULT DialogRecord::SlotPXDisconnected()
{
    m_dataConnected = false;
    m_form->editName->setEnabled(true);
    {
        QMutexLocker lock(&m_positionLock);
        QSlider* slider = m_form->sliderPlayback;
        if (m_position < slider->maximum())
            slider->setValue(slider->maximum());
    }
    m_playStarted = m_paused = m_fast = m_intoSession = false;
    m_requests.Clear();
    m_ownRecording = false;
    // A recording started in the meeting just left is not this client's to share any more.
    m_startedHere = false;
    m_recordingNumber.clear();
    SetRecordingIcon(m_form->btnRecordStart, QStringLiteral(":/Images/Resources/media_record_red.png"));
    m_form->btnRecordStart->setChecked(false);
    m_form->btnRecordStart->setEnabled(false);
    SlotPlayStartConfirmed(false, false);
    return SlotRecordStartConfirmed(false, false);
}
