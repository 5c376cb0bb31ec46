// The tuning wizard's device menus, gains and the keys it passes on.
#include "voip/ui/dialogvoiptuner.h"

#include "app/applescript.h"
#include "core/services/dialoghelpers.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"

void DialogVoipTuner::Initialize()
{
    if (!m_phone)
        return;
    // Stored first, so that moving the sliders sends nothing back.
    m_speakerGain = m_phone->GetSpeakerVolume();
    m_micGain = m_phone->GetMicVolume();
    if (m_phone->MicVolumeAdjustable())
        ui.sliderMic->setValue(m_micGain);
    if (m_phone->SpeakerVolumeAdjustable())
        ui.sliderSpeaker->setValue(m_speakerGain);
    m_micIndex = m_phone->GetMicDeviceIndex();
    m_speakerIndex = m_phone->GetSpeakerDeviceIndex();
}

void DialogVoipTuner::SlotPressDigit(char key)
{
    if (m_host)
        m_host->KeypadPressed(key, true);
}

void DialogVoipTuner::SlotPressDigitOne()
{
    SlotPressDigit('1');
}

void DialogVoipTuner::SlotVoIPReady()
{
    ui.btnStart->setEnabled(true);
}

void DialogVoipTuner::on_btnAudioControlPanel_clicked()
{
    OpenSoundPreferencesOrTell(this);
}

void DialogVoipTuner::SlotShowOutputVolumeControl()
{
    OpenSoundPreferencesOrTell(this);
}

void DialogVoipTuner::SlotShowInputVolumeControl()
{
    OpenSoundPreferencesOrTell(this);
}

void DialogVoipTuner::on_sliderMic_valueChanged(int value)
{
    if (value == m_micGain)
        return;
    m_micGain = value;
    if (m_phone)
        m_phone->SetMicGain(value);
}

void DialogVoipTuner::on_sliderSpeaker_valueChanged(int value)
{
    if (value == m_speakerGain)
        return;
    m_speakerGain = value;
    if (m_phone)
        m_phone->SetSpeakerGain(value);
}

void DialogVoipTuner::SlotVoipMicGainChanged(int gain)
{
    if (gain == m_micGain)
        return;
    m_micGain = gain;
    ui.sliderMic->setValue(gain);
}

void DialogVoipTuner::SlotVoipSpeakerGainChanged(int gain)
{
    if (gain == m_speakerGain)
        return;
    m_speakerGain = gain;
    ui.sliderSpeaker->setValue(gain);
}

void DialogVoipTuner::FillMenu(QMenu* menu, const QVector<QString>& names, int current,
                               void (DialogVoipTuner::*volume)())
{
    menu->clear();
    for (int i = 0; i < names.size(); ++i) {
        QAction* a = menu->addAction(names.at(i));
        a->setData(i);
        if (i == current) {
            QFont bold = a->font();
            bold.setWeight(75);
            a->setFont(bold);
        }
    }
    menu->addSeparator();
    QAction* control = menu->addAction(tr("Volume Control"));
    connect(control, &QAction::triggered, this, volume);
}

void DialogVoipTuner::SlotAboutToShowOutputMenu()
{
    if (m_phone)
        FillMenu(m_speakerMenu, m_phone->GetSpeakerDeviceNames(), m_phone->GetSpeakerDeviceIndex(),
                 &DialogVoipTuner::SlotShowOutputVolumeControl);
}

void DialogVoipTuner::SlotAboutToShowInputMenu()
{
    if (m_phone)
        FillMenu(m_micMenu, m_phone->GetMicDeviceNames(), m_phone->GetMicDeviceIndex(),
                 &DialogVoipTuner::SlotShowInputVolumeControl);
}

void DialogVoipTuner::SlotChangeAudioOutput(QAction* action)
{
    if (m_currentTest == 1) {
        if (m_phone)
            m_phone->StopSound(m_promptSoundId);
        m_promptSoundId = 0;
    }
    if (!m_phone || m_phone->GetSpeakerDeviceCount() == 0) {
        showErrorDialog(QStringLiteral("E3010600: ") + tr("No speaker devices found!"), this);
        return;
    }
    // "Volume Control" opens the sound settings and leaves the device as it is.
    if (!action->data().isValid())
        return;
    m_speakerIndex = action->data().toInt();
    m_phone->SetSpeakerDeviceIndex(m_speakerIndex);
    if (m_currentTest == 1)
        Later(100, &DialogVoipTuner::SlotTest1);
}

void DialogVoipTuner::SlotChangeAudioInput(QAction* action)
{
    if (!m_phone || m_phone->GetMicDeviceCount() == 0) {
        showErrorDialog(QStringLiteral("E3010601: ") + tr("No microphone devices found!"), this);
        return;
    }
    if (!action->data().isValid())
        return;
    m_micIndex = action->data().toInt();
    m_phone->SetMicDeviceIndex(m_micIndex);
    Later(1000, &DialogVoipTuner::SlotTest3);
}
