// Recording the current meeting: when a recording may start or stop, the start and stop requests,
// the recorder's confirmation, the elapsed time, the share question and the page command.
#include "sessions/dialogrecord.h"

#include "ui_dialogrecord.h"

#include "sessions/recordingicons.h"
#include "sessions/sessionshost.h"

#include "prefs/pref.h"
#include "server/xps.h"
#include "session/panoptixclient.h"

#include "core/services/dialoghelpers.h"
#include "core/services/textutils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace KX;

namespace {

const QString kRedIcon = QStringLiteral(":/Images/Resources/media_record_red.png");
const QString kGreenIcon = QStringLiteral(":/Images/Resources/media_record_green.png");

} // namespace

bool DialogRecord::CanRecordHere() const
{
    if (!m_client || IsPlaybackSession() || !IsMemberAccount())
        return false;
    return m_client->Moderator() || m_client->Host();
}

bool DialogRecord::CanStartRecording() const
{
    return InCall() && !m_recording && CanRecordHere() && !IsRequestPending();
}

bool DialogRecord::CanStopRecording() const
{
    return InCall() && m_recording && CanRecordHere() && !IsRequestPending();
}

HRESULT DialogRecord::StartRecording(bool askForDetails)
{
    if (m_recording)
        return E_FAIL;
    if (!InCall()) {
        showErrorDialog(QStringLiteral("E0010204: ") + tr("You must be connected to a call first to record it"),
                        BoxParent());
        SlotRecordStartConfirmed(false, false);
        return E_FAIL;
    }
    m_sessionCopy = m_client ? m_client->ActiveSession() : CActiveSession();
    if (!CanRecordHere()) {
        showErrorDialog(QStringLiteral("E0010102: ") + tr("You can not alter this recording"), BoxParent());
        return E_FAIL;
    }
    const QString accessCode = m_client->AccessCode();
    CRecordedSession& r = m_newRecording;
    r.name = tr("Recording of \"%1\" (%2)").arg(m_sessionCopy.title, accessCode);
    r.description.clear();
    r.u.clear();
    r.pw.clear();
    r.key.clear();
    r.createdDate.clear();
    r.number = accessCode;
    r.duration = 0;
    r.au = false;
    r.hasData = r.hasVoice = r.isMine = r.mayPlayIntoSession = true;

    bool hide = true;
    if (askForDetails) {
        const HRESULT edited = EditRecordingInfo(true, &hide, &m_newRecording);
        if (Failed(edited)) {
            emit SignalRecordStartConfirmedChanged();
            return edited;
        }
    }
    if (hide)
        SaveGeometryAndHide(true);
    const HRESULT sent = m_xps ? m_requests.Track(RecorderRequests::Start, m_xps->StartRecording(m_newRecording, this))
                               : E_FAIL;
    if (Succeeded(sent))
        m_ownRecording = m_startedHere = true;
    emit SignalRecordStartConfirmedChanged();
    return sent;
}

HRESULT DialogRecord::StopRecording()
{
    CRecordedSession stop;
    stop.number = m_client ? m_client->AccessCode() : QString();
    stop.key = m_recordingNumber;
    if (m_startedHere && Pref::ReadBool(QLatin1String(kAutoShareKey), false) && m_xps) {
        if (askYesNo(tr("Do you want to share the recording in this meeting?"), MainWidget(),
                     true, true))
            m_xps->ShareRecording(stop.number, m_recordingNumber, true);
    }
    m_form->btnRecordStart->setToolTip(tr("Stopping Recording"));
    m_form->btnRecordStart->setEnabled(true);
    SetRecordStatus(tr("Stopping Recording"));
    const HRESULT sent = m_xps ? m_requests.Track(RecorderRequests::Stop, m_xps->StopRecording(stop, this)) : E_FAIL;
    if (m_startedHere) {
        SendPageCommand(m_recordingNumber);
        RefreshRecordingList();
    }
    m_startedHere = false;
    m_recordingNumber.clear();
    m_recordTimer.stop();
    return sent;
}

// The page runs what it is given: the number goes in only as a JSON string, and only when it is a
// recording number at all.
void DialogRecord::SendPageCommand(const QString& number)
{
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
    if (!digits.match(number).hasMatch()) {
        Xps::Log(QStringLiteral("Recorder: no page command for the recording number '%1'").arg(number));
        return;
    }
    const QJsonObject command{{QStringLiteral("action"), QStringLiteral("addRecording")},
                              {QStringLiteral("number"), number}};
    emit SignalCallJS(QStringLiteral("Ext.app.onCmd( %1 )")
                          .arg(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact))));
}

void DialogRecord::SlotBtnRecordStart(bool checked)
{
    if (checked)
        StartRecording(true);
    else
        StopRecording();
}

void DialogRecord::SlotBtnRecordStop()
{
    StopRecording();
}

int DialogRecord::SlotRecordStartConfirmed(bool confirmed, bool reset)
{
    if (!reset && confirmed == m_recording)
        return S_FALSE;
    return ApplyRecordConfirmed(confirmed, reset);
}

int DialogRecord::ApplyRecordConfirmed(bool confirmed, bool reset)
{
    QPushButton* button = m_form->btnRecordStart;
    SetRecordingIcon(button, kRedIcon);
    if (!reset && InCall() && !IsPlaybackSession()) {
        m_recording = confirmed;
        if (confirmed) {
            const bool mayStop = m_ownRecording || IsMemberAccount();
            button->setChecked(true);
            button->setEnabled(mayStop);
            button->setToolTip(mayStop ? tr("Stop Recording") : tr("Can Not Stop Recording"));
            m_elapsed = 0;
            m_recordTicks = 0;
            m_recordTimer.start();
        } else {
            m_ownRecording = false;
            button->setChecked(false);
            button->setEnabled(true);
            button->setToolTip(tr("Start Recording"));
            SetRecordStatus(tr("Not Recording"));
            m_recordTimer.stop();
        }
        emit SignalRecordStartConfirmedChanged();
        return S_FALSE;
    }
    button->setChecked(false);
    button->setEnabled(false);
    button->setToolTip(tr("Can Not Start Recording"));
    SetRecordStatus(InCall() ? tr("Can Not Record a Recording") : tr("Disconnected"));
    m_recordTimer.stop();
    m_recording = false;
    emit SignalRecordStartConfirmedChanged();
    return S_FALSE;
}

void DialogRecord::SlotRecordTimer()
{
    if (!m_recording)
        return;
    QPushButton* button = m_form->btnRecordStart;
    if (m_ownRecording) {
        ++m_elapsed;
        SetRecordStatus(tr("Recording '%1': %2").arg(m_newRecording.name, formatDuration(int(m_elapsed))));
        if (m_recordTicks == 0)
            button->setEnabled(true);
    } else if (m_recordTicks == 0) {
        SetRecordStatus(tr("Recording In Progress"));
        button->setEnabled(false);
    }
    SetRecordingIcon(button, m_recordTicks % 2 ? kGreenIcon : kRedIcon);
    ++m_recordTicks;
}

void DialogRecord::SlotXpsStartRecording(bool ok, const CRecordedSession& record)
{
    if (!m_requests.Answer(RecorderRequests::Start)) {
        Xps::Log(QStringLiteral("Recorder: start reply without a waiting request dropped"));
        return;
    }
    StartEnded(ok, record.key);
}

void DialogRecord::StartEnded(bool ok, const QString& number)
{
    m_recordingNumber = number;
    Xps::Log(QStringLiteral("Starting to record Recording #: %1").arg(number));
    if (ok && !number.isEmpty()) {
        RefreshRecordingList();
    } else {
        // Nothing was started here: a later stop must neither share nor announce anything.
        m_ownRecording = m_startedHere = false;
        m_recordingNumber.clear();
        ApplyRecordConfirmed(false, false);
    }
    emit SignalRecordStartConfirmedChanged();
}

void DialogRecord::SlotXpsStopRecording(bool, const CRecordedSession&)
{
    if (!m_requests.Answer(RecorderRequests::Stop)) {
        Xps::Log(QStringLiteral("Recorder: stop reply without a waiting request dropped"));
        return;
    }
    StopEnded();
}

void DialogRecord::StopEnded()
{
    m_recordingNumber.clear();
    SlotRecordStartConfirmed(false, false);
    RefreshRecordingList();
}
