// The SIP agent: codecs, tones and DTMF, sound devices, mutes, gains and levels.
#include "voip/sipx.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "voip/sipvoicelog.h"
#include "voip/sipxrules.h"

#include <QCoreApplication>
#include <QAudioOutput>
#include <QTimer>

QString sipx::ToneToDtmf(ETone tone)
{
    return SipxRules::ToneToDtmf(tone);
}

// Does nothing when the same speed is asked for during an active call. Otherwise the speed is
// kept, and each codec priority for it is passed to the stack, if there is one.
KX::HRESULT sipx::SlotVoipSetNetSpeed(int, ESpeed speed, int, bool)
{
    if (speed == m_currentSpeed && IsCallActive(-1))
        return KX::S_OK;
    m_currentSpeed = speed;
    static const char* const names[] = {"LOW", "NORMAL", "HIGH"};
    // Guards the name table, which has entries for 0 to 2 only. Other speeds are still stored and
    // passed on, just not logged.
    if (speed >= 0 && speed <= 2)
        LogWindow::Log(QStringLiteral("VoIP: Using Audio Codec: %1").arg(QLatin1String(names[speed])), 0);
    if (m_stack) {
        for (const auto& p : SipxRules::CodecPriorities(speed))
            m_stack->CodecSetPriority(p.first, p.second);
    }
    return KX::S_OK;
}

// Stops the previous tone first, then sends the new one to the far end as DTMF if it maps to a
// single digit, and plays it locally if playLocal is set. Without a current call nothing is sent
// or played, and the result is that of StopTone.
KX::HRESULT sipx::PlayTone(int call, ETone tone, bool speaker, bool repeat, int everyMs, bool playLocal)
{
    KX::HRESULT r = StopTone(call);
    if (r >= 0 && CurrentCallId() != -1) {
        const QString digits = ToneToDtmf(tone);
        if (digits.size() == 1 && SendDtmf(digits))
            r = KX::S_OK;
        const ToneBuffer* buffer = m_ringerThread.GetToneBuffer(tone);
        if (buffer && playLocal) {
            r = PlaySamples(buffer->samples.constData(), buffer->count(), speaker, nullptr);
            if (repeat) {
                // The tone comes again every period (or every everyMs when that is longer) until
                // StopTone.
                const int periodMs = buffer->count() * 1000 / GetSampleRate();
                m_repeatTone = tone;
                m_repeatSpeaker = speaker;
                // For example, 16000 samples at 8000 per second last 2000 ms: with everyMs 0 the
                // timer fires every 2000 ms, with everyMs 3000 every 3000 ms.
                m_toneTimer->start(qMax(periodMs, everyMs));
            }
        }
    }
    // Any failure, whether from StopTone or from PlaySamples, is returned as plain E_FAIL.
    return r < 0 ? KX::E_FAIL : r;
}

// The repeat timer stops in any case once the agent is initialized, but the ringer thread is
// stopped only while a call is current. Code that ends a call must therefore call this before it
// clears the current id.
KX::HRESULT sipx::StopTone(int)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    m_toneTimer->stop();
    m_repeatTone = ToneNone;
    if (CurrentCallId() == -1)
        return r;
    m_ringerThread.Stop();
    return r;
}

// Needs an active call, then both sends the tone and plays it once locally.
KX::HRESULT sipx::SlotVoipSendTone(int call, ETone tone)
{
    if (!IsCallActive(call))
        return KX::E_FAIL;
    return PlayTone(call, tone, false, false, 0, true);
}

// As SlotVoipSendTone, but the user does not hear the tone.
KX::HRESULT sipx::SlotVoipSendToneDontPlayLocal(int call, ETone tone)
{
    if (!IsCallActive(call))
        return KX::E_FAIL;
    return PlayTone(call, tone, false, false, 0, false);
}

// Tries the stack's own DTMF for the whole string first and falls back to SIP INFO requests when
// that fails. True means that the stack took the digits, not that the far end acted on them.
bool sipx::SendDtmf(const QString& digits)
{
    const int current = CurrentCallId();
    if (!m_stack || current < 0)
        return false;
    if (m_stack->CallDialDtmf(current, digits) == 0)
        return true;
    // One request per digit, in order. The first failure ends the loop, so with "123" a failure at
    // 2 returns false although 1 has already gone out.
    for (const QChar c : digits) {
        if (m_stack->CallSendRequest(current, QStringLiteral("INFO"), QStringLiteral("application/dtmf-relay"),
                                     SipxRules::DtmfInfoBody(c))
            != 0) {
            SipVoiceLog::Write(3, QStringLiteral("sipx: Error sending DTMF %1!!").arg(digits));
            return false;
        }
    }
    return true;
}

// --- devices ---

int sipx::StackIdAt(int deviceId)
{
    // -1 means no device and stays -1. Any other id outside the list falls back to the first
    // entry: with three devices, id 5 gives the stack index of entry 0. The list is read under
    // m_deviceLock, and an empty one gives -1.
    if (deviceId == -1)
        return -1;
    QMutexLocker lock(&m_deviceLock);
    if (m_deviceCount <= 0)
        return -1;
    const int i = deviceId >= 0 && deviceId < m_deviceCount ? deviceId : 0;
    return m_devices[i].stackIndex;
}

// Here every id outside the list, -1 included, reads the first entry. An empty list gives 0, so
// both volume checks below then return false.
unsigned sipx::CapsAt(int deviceId)
{
    QMutexLocker lock(&m_deviceLock);
    if (m_deviceCount <= 0)
        return 0;
    const int i = deviceId >= 0 && deviceId < m_deviceCount ? deviceId : 0;
    return m_devices[i].capabilities;
}

int sipx::MicStackId()
{
    return StackIdAt(m_mic.deviceId);
}

int sipx::SpeakerStackId()
{
    return StackIdAt(m_speaker.deviceId);
}

bool sipx::MicVolumeAdjustable()
{
    return CapsAt(m_mic.deviceId) & 8;
}

bool sipx::SpeakerVolumeAdjustable()
{
    return CapsAt(m_speaker.deviceId) & 16;
}

// Carries the chosen microphone and speaker over to the stack and then sets their gains again.
// Returns S_FALSE, without touching the stack, when nothing changed and force is not set; dialling
// forces it so that each call starts with the devices set anew.
KX::HRESULT sipx::ApplyDevices(bool force)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    // The call's sound goes to the ringer's device when m_useRingerDevice is set.
    const int playback = m_useRingerDevice ? m_ringer.index : m_speaker.index;
    const int capture = m_mic.index;
    if (!force && playback == m_speaker.deviceId && capture == m_mic.deviceId)
        return KX::S_FALSE;
    // Must be stored before the two lookups below, which read these fields.
    m_speaker.deviceId = playback;
    m_mic.deviceId = capture;
    const int captureId = MicStackId();
    const int playbackId = SpeakerStackId();
    // The stack takes both devices in one call, so with either one absent its present devices
    // stay.
    if (captureId != -1 && playbackId != -1 && m_stack)
        m_stack->SetSndDev(captureId, playbackId);
    if (playbackId == -1) {
        // Shown, not waited for: a device change or the voice stack's next event goes on meanwhile.
        openInfoDialogDefaultTitle(
            QStringLiteral("E3010600: ")
                + QCoreApplication::translate("sipx", "Could not detect a sound output device.  Please connect a speaker or headset and try again."),
            nullptr);
        LogWindow::Log(QStringLiteral("Invalid speaker id!"), 99);
    } else {
        LogWindow::Log(QStringLiteral("sipx speaker index=%1").arg(playbackId), 99);
    }
    if (captureId != -1) {
        const int gain = m_mic.gain;
        // The stored gain is cleared so that the setter sees a change and emits its signal. With
        // the old value left in place it would set the volume but return S_FALSE silently.
        m_mic.gain = -1;
        SlotVoipSetMicGain(gain);
    }
    if (playbackId != -1) {
        const int gain = m_speaker.gain;
        m_speaker.gain = -1;
        SlotVoipSetSpeakerGain(gain);
    }
    return KX::S_OK;
}

// Without call media, or when nothing changes, the wish is only stored and no signal is emitted.
// Otherwise the stack is switched first, and a failure there leaves m_micMuted as it was.
KX::HRESULT sipx::SlotVoipSetMicMute(bool mute)
{
    const int current = CurrentCallId();
    if (mute == m_micMuted || current == -1 || !m_stack || !m_stack->CallHasMedia(current)) {
        m_micMuted = mute;
        return KX::S_OK;
    }
    if (m_stack->CallSetCaptureConnected(current, !mute) != 0)
        return KX::E_FAIL;
    m_micMuted = mute;
    // m_micMuted is the state wanted for the call, m_mic.muted the one last announced. They can
    // differ because the path above stores without a signal, so S_FALSE means switched but with
    // nothing new to announce.
    KX::HRESULT result = KX::S_FALSE;
    if (m_mic.muted != mute) {
        m_mic.muted = mute;
        emit SignalVoipMicMuteChanged(mute);
        result = KX::S_OK;
    }
    // Unmuting sets the gain again. Muting drops the shown level to 0 at once instead of leaving
    // it to the next PollLevels.
    if (!mute) {
        SlotVoipSetMicGain(m_mic.gain);
    } else if (m_mic.level != 0) {
        m_mic.level = 0;
        emit SignalVoipMicLevelChanged(0);
    }
    return result;
}

// Switches or stores the speaker mute without emitting a signal or touching m_speaker.
// SlotVoipSetSpeakerMute builds on it and adds the announcements.
KX::HRESULT sipx::SetSpeakerMuteQuiet(bool mute)
{
    const int current = CurrentCallId();
    if (mute == m_speakerMuted || current == -1 || !m_stack || !m_stack->CallHasMedia(current)) {
        m_speakerMuted = mute;
        return KX::S_OK;
    }
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    if (m_stack->CallSetPlaybackConnected(current, !mute) != 0)
        return KX::E_FAIL;
    m_speakerMuted = mute;
    return r;
}

KX::HRESULT sipx::SlotVoipSetSpeakerMute(bool mute)
{
    // These are worked out before SetSpeakerMuteQuiet, which overwrites m_speakerMuted. Afterwards
    // the old and new state would be equal and a real change could not be told from none.
    const bool wasMuted = m_speakerMuted;
    const int current = CurrentCallId();
    const bool live = mute != wasMuted && current != -1 && m_stack && m_stack->CallHasMedia(current);
    const KX::HRESULT r = SetSpeakerMuteQuiet(mute);
    if (r < 0 || !live)
        return r < 0 ? r : KX::S_OK;
    KX::HRESULT result = KX::S_FALSE;
    if (m_speaker.muted != mute) {
        m_speaker.muted = mute;
        emit SignalVoipSpeakerMuteChanged(mute);
        result = KX::S_OK;
    }
    if (!mute) {
        SlotVoipSetSpeakerGain(m_speaker.gain);
    } else if (m_speaker.level != 0) {
        m_speaker.level = 0;
        emit SignalVoipSpeakerLevelChanged(0);
    }
    return result;
}

KX::HRESULT sipx::GetMicMute(bool* out)
{
    if (out)
        *out = m_micMuted;
    return KX::S_OK;
}

KX::HRESULT sipx::GetSpeakerMute(bool* out)
{
    if (out)
        *out = m_speakerMuted;
    return KX::S_OK;
}

// The stack gets the volume before the comparison, so a device that was just switched receives it
// even when the gain is unchanged. Only a different gain is stored and signalled; if the stack
// refuses, the old one stays.
KX::HRESULT sipx::SlotVoipSetMicGain(int gain)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    int reported = 0;
    const int percent = SipxRules::GainToPercent(gain, &reported);
    if (!m_stack || m_stack->SndSetVolume(true, percent) != 0)
        return KX::E_FAIL;
    if (reported == m_mic.gain)
        return KX::S_FALSE;
    m_mic.gain = reported;
    emit SignalVoipMicGainChanged(reported);
    return KX::S_OK;
}

// Works as SlotVoipSetMicGain does; false selects the playback side.
KX::HRESULT sipx::SlotVoipSetSpeakerGain(int gain)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    int reported = 0;
    const int percent = SipxRules::GainToPercent(gain, &reported);
    if (!m_stack || m_stack->SndSetVolume(false, percent) != 0)
        return KX::E_FAIL;
    if (reported == m_speaker.gain)
        return KX::S_FALSE;
    m_speaker.gain = reported;
    emit SignalVoipSpeakerGainChanged(reported);
    return KX::S_OK;
}

// Does not set a stack volume: the percentage is discarded and only the reported gain is used.
KX::HRESULT sipx::SlotVoipSetRingerGain(int gain)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    int reported = 0;
    SipxRules::GainToPercent(gain, &reported);
    // The ringer plays through the local sound output, which takes this gain as its volume; a
    // speaker sound playing there keeps the speaker's.
    {
        // The lock keeps the output in place between the check and the call. A gain of 99 gives
        // volume 1.0, and 69 gives about 0.70.
        QMutexLocker lock(&m_soundLock);
        if (m_soundOutput && !m_soundOnSpeaker && !m_useRingerDevice)
            m_soundOutput->setVolume(reported / 99.0);
    }
    if (reported == m_ringer.gain)
        return KX::S_FALSE;
    m_ringer.gain = reported;
    emit SignalVoipRingerGainChanged(reported);
    return KX::S_OK;
}

// The default gain is written first, so the early returns still leave a usable value. S_FALSE
// means that the stack's percentage was out of range; the converted gain is given all the same.
KX::HRESULT sipx::GetMicVolume(int* out)
{
    if (out)
        *out = m_defaultGain;
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0 || MicStackId() == -1 || !m_stack)
        return r;
    int percent = 0;
    if (m_stack->SndGetVolume(true, &percent) != 0)
        return r;
    bool inRange = false;
    const int gain = SipxRules::PercentToGain(percent, &inRange);
    if (out)
        *out = gain;
    return inRange ? KX::S_OK : KX::S_FALSE;
}

KX::HRESULT sipx::GetSpeakerVolume(int* out)
{
    if (out)
        *out = m_defaultGain;
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0 || SpeakerStackId() == -1 || !m_stack)
        return r;
    int percent = 0;
    if (m_stack->SndGetVolume(false, &percent) != 0)
        return r;
    bool inRange = false;
    const int gain = SipxRules::PercentToGain(percent, &inRange);
    if (out)
        *out = gain;
    return inRange ? KX::S_OK : KX::S_FALSE;
}

KX::HRESULT sipx::GetRingerVolume(int* out)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    // A stored gain outside 0 to 99 is replaced by the default: -1 gives 69, while 0 is valid and
    // stays 0.
    if (out)
        *out = m_ringer.gain < 0 || m_ringer.gain > 99 ? m_defaultGain : m_ringer.gain;
    return KX::S_OK;
}

KX::HRESULT sipx::SetMicLatency(int ms)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    if (ms == m_micLatency)
        return KX::S_FALSE;
    m_micLatency = ms; // the stack chooses its own buffering; the value is kept and reported
    return KX::S_OK;
}

KX::HRESULT sipx::SetSpeakerLatency(int ms)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    if (ms == m_speakerLatency)
        return KX::S_FALSE;
    // Only kept and reported by GetSpeakerLatency; nothing is passed to the stack here.
    m_speakerLatency = ms;
    return KX::S_OK;
}

// Success is S_FALSE here and in GetSpeakerLatency, so callers must test for a negative result
// instead of comparing with S_OK.
KX::HRESULT sipx::GetMicLatency(int* ms)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    if (ms)
        *ms = m_micLatency;
    return KX::S_FALSE;
}

KX::HRESULT sipx::GetSpeakerLatency(int* ms)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    if (ms)
        *ms = m_speakerLatency;
    return KX::S_FALSE;
}

// Reads both levels of the current call and emits a signal only for one that changed. If there is
// no call or the stack fails, the last levels stay as they are.
void sipx::PollLevels()
{
    const int current = CurrentCallId();
    float capture = 0, playback = 0;
    if (current < 0 || !m_stack || m_stack->CallLevels(current, &capture, &playback) != 0)
        return;
    // A muted side counts as 0 whatever the stack measures, which agrees with the 0 that the mute
    // slots announce. Otherwise the level would jump back up at the next poll.
    const int mic = m_micMuted ? 0 : SipxRules::LevelFromDb(capture);
    const int speaker = m_speakerMuted ? 0 : SipxRules::LevelFromDb(playback);
    if (mic != m_mic.level) {
        m_mic.level = mic;
        emit SignalVoipMicLevelChanged(mic);
    }
    if (speaker != m_speaker.level) {
        m_speaker.level = speaker;
        emit SignalVoipSpeakerLevelChanged(speaker);
    }
}
