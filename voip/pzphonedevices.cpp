// The phone controller: audio controls, local sounds and device choice.
#include "voip/pzphone.h"

#include "core/services/logwindow.h"

// m_micMuted starts true, so a first SetMicMute(true) sends nothing. The state changes and S_OK is
// returned even without an agent.
KX::HRESULT pzphone::SetMicMute(bool mute)
{
    LogWindow::Log(QStringLiteral("VoIP: Mute Mic: %1").arg(mute ? 1 : 0), 0);
    if (m_micMuted == mute)
        return KX::S_OK;
    // Stored before the signal: the link is direct, so code run by the agent during the emit
    // already sees the new state.
    m_micMuted = mute;
    emit SignalVoipSetMicMute(mute);
    return KX::S_OK;
}

// Calls the agent's slot directly instead of emitting, because the caller wants its result. The
// speaker mute is not stored here; IsSpeakerMuted() asks the agent and answers false without one.
KX::HRESULT pzphone::SetSpeakerMute(bool mute)
{
    return m_agent ? m_agent->SlotVoipSetSpeakerMute(mute) : KX::E_FAIL;
}

KX::HRESULT pzphone::SetSpeakerMuteQuiet(bool mute)
{
    return m_agent ? m_agent->SetSpeakerMuteQuiet(mute) : KX::E_FAIL;
}

bool pzphone::IsSpeakerMuted()
{
    bool muted = false;
    if (m_agent)
        m_agent->GetSpeakerMute(&muted);
    return muted;
}

// Returns 1 when the gain equals the stored one and nothing is sent, 0 when it was sent. The range
// is not checked here.
int pzphone::SetMicGain(int gain)
{
    if (gain == m_micGain)
        return 1;
    m_micGain = gain;
    emit SignalVoipSetMicGain(gain);
    return 0;
}

int pzphone::SetSpeakerGain(int gain)
{
    if (gain == m_speakerGain)
        return 1;
    m_speakerGain = gain;
    emit SignalVoipSetSpeakerGain(gain);
    return 0;
}

// Also refreshes the value SetMicGain() compares with. If 50 is stored and the agent reports 70, a
// following SetMicGain(50) is sent; without the refresh it would be dropped as unchanged. Without
// an agent the last stored gain is returned.
int pzphone::GetMicVolume()
{
    if (m_agent)
        m_agent->GetMicVolume(&m_micGain);
    return m_micGain;
}

// Refreshes m_speakerGain for SetSpeakerGain() in the same way.
int pzphone::GetSpeakerVolume()
{
    if (m_agent)
        m_agent->GetSpeakerVolume(&m_speakerGain);
    return m_speakerGain;
}

bool pzphone::MicVolumeAdjustable()
{
    return m_agent && m_agent->MicVolumeAdjustable();
}

bool pzphone::SpeakerVolumeAdjustable()
{
    return m_agent && m_agent->SpeakerVolumeAdjustable();
}

KX::HRESULT pzphone::SetSpeakerLatency(int ms)
{
    return m_agent ? m_agent->SetSpeakerLatency(ms) : KX::E_FAIL;
}

KX::HRESULT pzphone::SetMicLatency(int ms)
{
    return m_agent ? m_agent->SetMicLatency(ms) : KX::E_FAIL;
}

KX::HRESULT pzphone::PlaySound(QString sound, bool flag, bool speaker, int volume, int* result)
{
    // When refused here, *result is not written.
    if (sound.isEmpty() || !m_agent)
        return KX::E_FAIL;
    return m_agent->PlaySound(sound, volume, flag, speaker, volume, result);
}

KX::HRESULT pzphone::StopSound(int id)
{
    return m_agent ? m_agent->StopSound(id) : KX::E_FAIL;
}

// --- devices ---

QVector<QString> pzphone::GetMicDeviceNames()
{
    return m_agent ? m_agent->GetDeviceNames(1) : QVector<QString>();
}

QVector<QString> pzphone::GetSpeakerDeviceNames()
{
    return m_agent ? m_agent->GetDeviceNames(2) : QVector<QString>();
}

QVector<QString> pzphone::GetRingerDeviceNames()
{
    // Asks for the same kind, 2, as the speaker list: the ringer is chosen among the same devices.
    return m_agent ? m_agent->GetDeviceNames(2) : QVector<QString>();
}

int pzphone::GetMicDeviceCount()
{
    return m_agent ? m_agent->GetMicCount() : 0;
}

int pzphone::GetSpeakerDeviceCount()
{
    return m_agent ? m_agent->GetSpeakerCount() : 0;
}

int pzphone::GetRingerDeviceCount()
{
    return m_agent ? m_agent->GetRingerCount() : 0;
}

// 0 is also the answer without an agent, so it proves a device only if the count is above 0. This
// is the agent's name position, a different getter from the GetMicIndex() that AfterSelect()
// sends.
int pzphone::GetMicDeviceIndex()
{
    return m_agent ? m_agent->GetMicNamePosition() : 0;
}

int pzphone::GetSpeakerDeviceIndex()
{
    return m_agent ? m_agent->GetSpeakerNamePosition() : 0;
}

int pzphone::GetRingerDeviceIndex()
{
    return m_agent ? m_agent->GetRingerNamePosition() : 0;
}

QString pzphone::GetMicDeviceName()
{
    return m_agent ? m_agent->GetMicName() : QString();
}

QString pzphone::GetSpeakerDeviceName()
{
    return m_agent ? m_agent->GetSpeakerName() : QString();
}

QString pzphone::GetRingerDeviceName()
{
    return m_agent ? m_agent->GetRingerName() : QString();
}

// Callers must have checked m_agent. Only S_OK sends the devices; another success code, such as
// S_FALSE, is passed back without a signal. All three indexes go out together, though one choice
// changed, because the signal carries the full set.
KX::HRESULT pzphone::AfterSelect(KX::HRESULT r)
{
    if (r == KX::S_OK)
        emit SignalVoipSetDevices(m_agent->GetMicIndex(), m_agent->GetSpeakerIndex(), m_agent->GetRingerIndex());
    return r;
}

KX::HRESULT pzphone::SetMicDeviceIndex(int position)
{
    return m_agent ? AfterSelect(m_agent->SelectMicByIndex(position)) : KX::E_FAIL;
}

KX::HRESULT pzphone::SetSpeakerDeviceIndex(int position)
{
    return m_agent ? AfterSelect(m_agent->SelectSpeakerByIndex(position)) : KX::E_FAIL;
}

KX::HRESULT pzphone::SetRingerDeviceIndex(int position)
{
    return m_agent ? AfterSelect(m_agent->SelectRingerByIndex(position)) : KX::E_FAIL;
}

KX::HRESULT pzphone::SelectMicDevice(QString name, bool approximate)
{
    return m_agent ? AfterSelect(m_agent->SelectMic(name, approximate)) : KX::E_FAIL;
}

KX::HRESULT pzphone::SelectSpeakerDevice(QString name, bool approximate)
{
    return m_agent ? AfterSelect(m_agent->SelectSpeaker(name, approximate)) : KX::E_FAIL;
}

KX::HRESULT pzphone::SelectRingerDevice(QString name, bool approximate)
{
    return m_agent ? AfterSelect(m_agent->SelectRinger(name, approximate)) : KX::E_FAIL;
}

// Returns 1 when a choice changed, 0 when none did, and E_FAIL without an agent, so test for the
// exact value and not just for non-zero.
int pzphone::SelectDevicesByName(QString mic, QString speaker, QString ringer)
{
    if (!m_agent)
        return KX::E_FAIL;
    if (m_agent->SelectDevices(mic, speaker, ringer, false))
        return 1; // a choice changed: the agent has applied the devices already
    // The current devices are sent even though no choice changed; S_OK is passed only to get
    // through the check in AfterSelect().
    AfterSelect(KX::S_OK);
    return 0;
}

// Unlike the account and the registration, names given while there is no agent are not kept for
// the next one: the caller has to repeat them after ReInitialize().
KX::HRESULT pzphone::SetRequestedDevices(QString mic, QString speaker, QString ringer)
{
    return m_agent ? m_agent->SetRequestedDevices(mic, speaker, ringer) : KX::E_FAIL;
}

KX::HRESULT pzphone::GetRequestedDevices(QString* mic, QString* speaker, QString* ringer)
{
    return m_agent ? m_agent->GetRequestedDevices(mic, speaker, ringer) : KX::E_FAIL;
}

KX::HRESULT pzphone::RescanDevices(bool refresh)
{
    return m_agent ? m_agent->RescanDevices(refresh) : KX::E_FAIL;
}
