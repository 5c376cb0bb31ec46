// Playing a recording back: joined on its own by its number, or played into the current meeting;
// pause, resume, sections, seeking, fast play, the play timer and the position slider.
#include "sessions/dialogrecord.h"

#include "ui_dialogrecord.h"

#include "sessions/recordingicons.h"
#include "sessions/sessionshost.h"

#include "prefs/setup.h"
#include "server/xps.h"
#include "session/panoptixclient.h"

#include "core/services/dialoghelpers.h"
#include "core/services/textutils.h"

#include <QCursor>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QToolTip>

using namespace KX;

namespace {

const QString kPlayIcon = QStringLiteral(":/Images/Resources/media_play.png");
const QString kPlayGreenIcon = QStringLiteral(":/Images/Resources/media_play_green.png");
const QString kPauseIcon = QStringLiteral(":/Images/Resources/media_pause.png");
// The recorded sessions that are joined on their own are dialled by their 8-digit number.
constexpr int kRecordingNumberLength = 8;

QString Span(qint64 seconds)
{
    return formatDuration(int(seconds));
}

} // namespace

bool DialogRecord::IsPlayableNumber(const QString& number)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[1-9][0-9]{7}\\z"));
    return pattern.match(number).hasMatch();
}

qint64 DialogRecord::Duration() const
{
    QMutexLocker lock(&m_positionLock);
    return m_duration;
}

qint64 DialogRecord::Position() const
{
    QMutexLocker lock(&m_positionLock);
    return m_position;
}

HRESULT DialogRecord::SetPosition(qint64 seconds)
{
    if (seconds == m_position)
        return S_FALSE;
    m_position = seconds;
    return S_OK;
}

HRESULT DialogRecord::SetPlaybackLength(qint64 seconds)
{
    if (seconds <= 0)
        return S_OK;
    QMutexLocker lock(&m_positionLock);
    m_duration = seconds;
    m_form->sliderPlayback->setMaximum(int(seconds));
    return S_OK;
}

void DialogRecord::SlotBtnPlayStart()
{
    if (m_playStarted) {
        SlotBtnPlayPause();
        return;
    }
    SlotPlayStartConfirmed(false, false);
    QTimer::singleShot(kDelayMs, this, &DialogRecord::SlotPlayGo);
}

HRESULT DialogRecord::SlotJoinSession(const CRecordedSession& record)
{
    const HRESULT selected = SlotSelectSession(record);
    if (Succeeded(selected)) {
        SlotPlayStartConfirmed(false, false);
        QTimer::singleShot(kDelayMs, this, &DialogRecord::SlotBtnPlayStart);
    }
    return selected;
}

void DialogRecord::SlotPlayGo()
{
    const QString number = m_numberToPlay.trimmed();
    QSlider* slider = m_form->sliderPlayback;
    slider->setRange(0, kSliderStartMaximum);
    slider->setValue(0);
    if (InCall() && IsPlaybackSession()) {
        SlotBtnPlayPause();
        return;
    }
    if (!IsPlayableNumber(number)) {
        SlotPlayStartConfirmed(false, false);
        showErrorDialog(QStringLiteral("E0010205: ") + tr("Please select or enter Recording to play first"),
                        BoxParent());
        return;
    }
    const bool phone = Setup::IsPhoneEnabled();
    bool voice = phone;
    bool data = true;
    if (number == m_selected.key) {
        if (InCall() && !m_selected.mayPlayIntoSession) {
            showErrorDialog(QStringLiteral("E0010103: ") + tr("You may not play this recording while already in a session."),
                            BoxParent());
            return;
        }
        voice = phone && m_selected.hasVoice;
        data = m_selected.hasData;
        QMutexLocker lock(&m_positionLock);
        // A recording without a known length counts as unknown (0), never as a negative length.
        m_duration = qMax<qint64>(0, m_selected.duration);
        SetPosition(0);
        slider->setMaximum(int(m_duration));
        slider->setValue(0);
    } else {
        QMutexLocker lock(&m_positionLock);
        m_duration = 0;
        SetPosition(0);
    }
    AddRecentNumber(number);
    m_playStarted = true;
    m_paused = false;
    if (!InCall()) {
        m_intoSession = false;
        if (m_mainWindow) {
            m_mainWindow->SetDialNumberText(number);
            m_mainWindow->Dial(number, voice, data, true);
        }
        return;
    }
    m_intoSession = true;
    m_requestedNumber = number;
    const QString accessCode = m_client ? m_client->AccessCode() : QString();
    const HRESULT sent = m_xps ? m_requests.Track(RecorderRequests::Play, m_xps->PlayRecording(accessCode, number, this))
                               : E_FAIL;
    if (Failed(sent))
        PlayIntoSessionEnded(false, accessCode, number);
}

HRESULT DialogRecord::SlotPlayStartConfirmed(bool confirmed, bool reset)
{
    if (!reset && confirmed == m_playing)
        return S_FALSE;
    return ApplyPlayConfirmed(confirmed);
}

HRESULT DialogRecord::ApplyPlayConfirmed(bool confirmed)
{
    HRESULT result = S_FALSE;
    PanoptixClient* client = m_client;
    if (InCall()) {
        m_playing = confirmed;
        emit SignalIsPlayingRecordingChanged(confirmed);
        if (confirmed) {
            if (m_intoSession && client)
                client->RecorderPlayChat(false);
            result = client ? client->RecorderGetDuration() : E_UNEXPECTED;
            if (m_sessionCopy.requestedAccessCode.size() == kRecordingNumberLength)
                result = client ? client->RecorderStopPlayback(true) : E_UNEXPECTED;
            m_playTimer.start();
            SetPlayStatus(tr("Playing"));
        } else {
            m_playStarted = m_intoSession = false;
            SetPlayStatus(tr("Not Playing"));
            m_playTimer.stop();
        }
    } else {
        m_playStarted = m_playing = m_intoSession = false;
        emit SignalIsPlayingRecordingChanged(false);
    }
    Ui::DialogRecordClass& f = *m_form;
    for (QPushButton* button : {f.btnPlayStepBack, f.btnPlayFastBack, f.btnPlayStop, f.btnPlayFastForward,
                                f.btnPlayStepForward, f.btnPlayGotoBegin, f.btnPlayGotoEnd})
        button->setEnabled(m_playing);
    f.btnPlayStart->setToolTip(m_playing ? tr("Pause Play") : tr("Start Play"));
    SetRecordingIcon(f.btnPlayStart, m_playing ? kPauseIcon : kPlayIcon);
    f.btnPlayStart->setEnabled(true);
    return result;
}

void DialogRecord::SlotBtnPlayPause()
{
    if (m_paused) {
        m_paused = false;
        m_playTicks = 0;
        m_form->btnPlayStart->setToolTip(tr("Pause Play"));
        SetRecordingIcon(m_form->btnPlayStart, kPauseIcon);
        if (m_client)
            m_client->RecorderPausePlayback(false);
        return;
    }
    if (!m_playStarted || !m_playing)
        return;
    m_paused = true;
    m_playTicks = 0;
    m_form->btnPlayStart->setToolTip(tr("Resume Play"));
    SetRecordingIcon(m_form->btnPlayStart, kPlayGreenIcon);
    if (m_client)
        m_client->RecorderPausePlayback(true);
}

void DialogRecord::SlotPlayTimer()
{
    QSlider* slider = m_form->sliderPlayback;
    if (!m_playing) {
        m_playTimer.stop();
        QMutexLocker lock(&m_positionLock);
        const QString text = m_duration != 0 ? tr("Playback Stopped")
                                             : tr("Stopped") + QStringLiteral(": ") + Span(m_position)
                                                   + QStringLiteral(" - ") + Span(0);
        lock.unlock();
        SetPlayStatus(text);
        return;
    }
    if (m_paused) {
        if (m_playTicks == 0) {
            QMutexLocker lock(&m_positionLock);
            const QString text = tr("Paused") + QStringLiteral(": ") + Span(m_position) + QStringLiteral(" - ")
                + Span(m_duration);
            lock.unlock();
            SetPlayStatus(text);
        }
        SetRecordingIcon(m_form->btnPlayStart, m_playTicks % 2 ? kPlayGreenIcon : kPlayIcon);
        ++m_playTicks;
        emit SignalPaused(true);
        return;
    }
    if (m_playTicks == 0)
        SetRecordingIcon(m_form->btnPlayStart, kPauseIcon);
    QMutexLocker lock(&m_positionLock);
    SetPosition(m_position + 1);
    QString text = tr("Playing") + QStringLiteral(": ") + Span(m_position);
    if (m_duration != 0) {
        text += QStringLiteral(" - ") + Span(m_duration);
    } else if (m_position > slider->maximum()) {
        slider->setMaximum(int(m_position + m_position / 2));
    }
    if (!m_sliderHeld)
        slider->setValue(int(m_position));
    lock.unlock();
    SetPlayStatus(text);
    ++m_playTicks;
    emit SignalPaused(false);
}

void DialogRecord::SlotBtnPlayStop()
{
    if (!m_client)
        return;
    if (m_intoSession)
        m_client->RecorderStopPlayback(false);
    else
        m_client->HangUp();
}

void DialogRecord::SlotStopPlayback()
{
    if (!m_client)
        return;
    m_client->RecorderStopPlayback(false);
    const CActiveSession& session = m_client->ActiveSession();
    if (session.wasRecorded || session.ar)
        StopRecording();
}

void DialogRecord::SlotBtnPlayFastForward()
{
    m_fast = !m_fast;
    if (m_client)
        m_client->RecorderPlayFast(m_fast);
}

void DialogRecord::SlotBtnPlayFastBack()
{
}

void DialogRecord::SlotBtnPlayStepBack()
{
    {
        QMutexLocker lock(&m_positionLock);
        SetPosition(qMax<qint64>(0, m_position - kStepSeconds));
    }
    if (m_client)
        m_client->RecorderStepPlayback(false);
}

void DialogRecord::SlotBtnPlayStepForward()
{
    {
        QMutexLocker lock(&m_positionLock);
        SetPosition(m_position + kStepSeconds);
    }
    if (m_client)
        m_client->RecorderStepPlayback(true);
}

void DialogRecord::SlotBtnPlayGotoEnd()
{
    SlotBtnPlayStepForward();
}

void DialogRecord::SlotBtnPlayGotoBegin()
{
    {
        QMutexLocker lock(&m_positionLock);
        SetPosition(0);
    }
    if (m_client)
        m_client->RecorderStopPlayback(true);
}

void DialogRecord::SlotSliderPlayPressed()
{
    QMutexLocker lock(&m_positionLock);
    m_sliderHeld = true;
}

void DialogRecord::SlotSliderPlayMoved(int position)
{
    QMutexLocker lock(&m_positionLock);
    const QString text = tr("Playing") + QStringLiteral(": ") + Span(position) + QStringLiteral(" - ") + Span(m_duration);
    lock.unlock();
    SetSliderTip(text, true);
}

void DialogRecord::SlotSliderPlayReleased()
{
    QMutexLocker lock(&m_positionLock);
    m_sliderHeld = false;
    const int value = m_form->sliderPlayback->value();
    SetPosition(value);
    lock.unlock();
    SeekTo(value);
}

void DialogRecord::SlotSliderPlayAction(int action)
{
    if (action < QAbstractSlider::SliderSingleStepAdd || action > QAbstractSlider::SliderMove)
        return;
    const int position = m_form->sliderPlayback->sliderPosition();
    QMutexLocker lock(&m_positionLock);
    const bool moved = position != m_position;
    if (moved) {
        m_sliderHeld = false;
        SetPosition(position);
    }
    lock.unlock();
    if (moved)
        SeekTo(position);
}

void DialogRecord::SeekTo(qint64 position)
{
    SetSliderTip(tr("Playback Position"), false);
    if (m_client)
        m_client->RecorderSeekPlayback(qint32(position));
}

void DialogRecord::SetSliderTip(const QString& text, bool show)
{
    m_form->sliderPlayback->setToolTip(text);
    if (show)
        QToolTip::showText(QCursor::pos(), text, m_form->sliderPlayback);
}

void DialogRecord::SlotXpsPlayRecordingIntoSession(bool ok, const QString& meeting, const QString& number)
{
    if (!m_requests.Answer(RecorderRequests::Play)) {
        Xps::Log(QStringLiteral("Recorder: play reply without a waiting request dropped"));
        return;
    }
    PlayIntoSessionEnded(ok, meeting, number);
}

void DialogRecord::PlayIntoSessionEnded(bool ok, const QString& meeting, const QString& number)
{
    if (ok && !number.isEmpty()) {
        SetPlayStatus(tr("Playback of %1 into %2 starting...").arg(number, meeting));
        return;
    }
    // Nothing plays: the play control starts a playback again instead of pausing one.
    ApplyPlayConfirmed(false);
    const QString text = tr("Could not start Playing %1 into Session %2")
                             .arg(number.isEmpty() ? m_requestedNumber : number, meeting);
    SetPlayStatus(text);
    openErrorDialog(QStringLiteral("E2010300: ") + text, BoxParent());
}

void DialogRecord::SlotXpsPlayStarted(bool ok, const QString& number)
{
    m_requests.Answer(RecorderRequests::Play);
    if (ok && !number.isEmpty()) {
        SetPlayStatus(tr("Playback of %1 starting...").arg(number));
        return;
    }
    ApplyPlayConfirmed(false);
    const QString text = tr("Could not start Playing %1").arg(number);
    SetPlayStatus(text);
    openErrorDialog(QStringLiteral("E2010300: ") + text, BoxParent());
}

void DialogRecord::SlotXpsPlayStopped(bool, const QString& number)
{
    m_requests.Answer(RecorderRequests::Play);
    SetPlayStatus(tr("Playback of %1 stopping...").arg(number));
}

void DialogRecord::SlotPlaybackStartGo()
{
    EmitPlayGo();
}

void DialogRecord::EmitPlayGo()
{
    if (m_client)
        m_client->EmitPlayGo();
}

void DialogRecord::EmitPauseGo()
{
    if (m_client)
        m_client->EmitPauseGo();
}

void DialogRecord::EmitStepForward()
{
    if (m_client)
        m_client->EmitBtnPlayStepForward();
}

void DialogRecord::EmitStepBack()
{
    if (m_client)
        m_client->EmitBtnPlayStepBack();
}

void DialogRecord::EmitGotoBegin()
{
    if (m_client)
        m_client->EmitBtnPlayGotoBegin();
}

void DialogRecord::EmitViewerConnected(bool connected, bool recorded)
{
    if (m_client)
        m_client->EmitSetViewerConnected(connected, recorded);
}

void DialogRecord::EmitViewerWasRecorded(bool recorded, bool playing)
{
    if (m_client)
        m_client->EmitSetViewerWasRecorded(recorded, playing);
}
