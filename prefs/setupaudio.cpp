#include "prefs/setup.h"

#include "core/desktop/pictures.h"

#include "ui_setup.h"

#include "prefs/pref.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"

#include <QSignalBlocker>

// The audio page: device boxes by name, the speaker-phone pair, the voice source port and jitter
// buffer; and the telephone widgets of the other pages.

namespace {

const QString kTelephoneIcon = QStringLiteral(":/Images/Resources/telephone.png");
const QString kHeadsetIcon = QStringLiteral(":/Images/Resources/headset.png");
const QString kSpeakerPhoneSetKey = QStringLiteral("mem_speakerphone_set");

QStringList names(const std::function<QStringList()>& list)
{
    return list ? list() : QStringList();
}

} // namespace

int Setup::FillAudioDeviceLists(bool rescan)
{
    if (rescan && m_links.rescanDevices)
        m_links.rescanDevices(true);
    const QStringList mics = names(m_links.micNames);
    const QStringList speakers = names(m_links.speakerNames);
    const QStringList ringers = names(m_links.ringerNames);
    int result = 1;
    if (!mics.isEmpty()) {
        m_defaultMic = mics.first();
        result = 0;
    }
    if (!speakers.isEmpty()) {
        m_defaultSpeaker = speakers.first();
        result = 0;
    }
    const QList<QPair<const char*, const QStringList*>> boxes = {{"pref_voiceInputdevice", &mics},
                                                                 {"pref_voiceOutputdevice", &speakers},
                                                                 {"pref_voiceInputdeviceSP", &mics},
                                                                 {"pref_voiceOutputdeviceSP", &speakers},
                                                                 {"pref_voiceRingdevice", &ringers}};
    for (const auto& box : boxes) {
        if (Pref* entry = Pref::Find(QLatin1String(box.first)))
            entry->FillCombo(*box.second);
    }
    return result;
}

void Setup::SlotVoipDeviceListsChanged()
{
    FillAudioDeviceLists(false);
}

QVariant Setup::OnAudioDevicePref(const QString&, const QVariant&, const QVariant& value, const QVariant& value2,
                                  bool toGui)
{
    if (toGui && value.toString().isEmpty())
        return QVariant(int(0)); // no choice stored: the first device
    return value2.toString();
}

bool Setup::KeepsAbsentDevice(const char* key, const QStringList& present) const
{
    const QString chosen = Pref::GetString(QLatin1String(key), true);
    return !chosen.isEmpty() && !present.contains(chosen);
}

void Setup::SlotVoipDevicesChanged(const QString& mic, const QString& speaker, const QString& ringer)
{
    const bool speakerPhone = m_links.isSpeakerPhoneChecked && m_links.isSpeakerPhoneChecked();
    const QList<QPair<const char*, QPair<QString, QStringList>>> choices = {
        {speakerPhone ? "pref_voiceInputdeviceSP" : "pref_voiceInputdevice", {mic, names(m_links.micNames)}},
        {speakerPhone ? "pref_voiceOutputdeviceSP" : "pref_voiceOutputdevice", {speaker, names(m_links.speakerNames)}},
        {"pref_voiceRingdevice", {ringer, names(m_links.ringerNames)}}};
    for (const auto& choice : choices) {
        // While the chosen device is away (a headset unplugged) the voice stack uses a stand-in:
        // that is no choice of the user's, and the chosen one is taken again when it is back.
        if (!KeepsAbsentDevice(choice.first, choice.second.second))
            Pref::SetValue(QLatin1String(choice.first), choice.second.first, true);
    }
}

int Setup::ApplyAudioDevices()
{
    if (!m_voiceReady)
        return 0;
    const bool speakerPhone = m_links.isSpeakerPhoneChecked && m_links.isSpeakerPhoneChecked();
    // What the box shows, or the stored choice while its device is not listed.
    const QString mic = Pref::GetString(speakerPhone ? QStringLiteral("pref_voiceInputdeviceSP")
                                                     : QStringLiteral("pref_voiceInputdevice"));
    const QString speaker = Pref::GetString(speakerPhone ? QStringLiteral("pref_voiceOutputdeviceSP")
                                                         : QStringLiteral("pref_voiceOutputdevice"));
    const QString ringer = Pref::GetString(QStringLiteral("pref_voiceRingdevice"));
    QString requested[3];
    const bool known =
        m_links.requestedDevices && m_links.requestedDevices(&requested[0], &requested[1], &requested[2]);
    auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    if (m_devicesApplied && known && same(mic, requested[0]) && same(speaker, requested[1])
        && same(ringer, requested[2]))
        return 0;
    if (m_links.setRequestedDevices)
        m_links.setRequestedDevices(mic, speaker, ringer);
    if (m_links.selectDevicesByName)
        m_links.selectDevicesByName(mic, speaker, ringer);
    m_devicesApplied = true;
    emit SignalAudioDevicesChanged();
    return 0;
}

void Setup::on_btnSpeakerPhone_clicked()
{
    settingsSetValue(kSpeakerPhoneSetKey, true);
    const bool on = ui->btnSpeakerPhone->isChecked();
    ShowSpeakerPhoneDevices(on);
    if (m_links.setSpeakerPhoneEnabled)
        m_links.setSpeakerPhoneEnabled(on);
}

void Setup::toggledSpeakerPhoneButton()
{
    ui->btnSpeakerPhone->toggle();
    on_btnSpeakerPhone_clicked();
}

void Setup::ShowSpeakerPhoneDevices(bool speakerPhone)
{
    ui->lblInput->setVisible(!speakerPhone);
    ui->cmbMic->setVisible(!speakerPhone);
    ui->lblOutput->setVisible(!speakerPhone);
    ui->cmbSpeaker->setVisible(!speakerPhone);
    ui->lblInputSP->setVisible(speakerPhone);
    ui->cmbMicSP->setVisible(speakerPhone);
    ui->lblOutputSP->setVisible(speakerPhone);
    ui->cmbSpeakerSP->setVisible(speakerPhone);
    m_speakerPhoneIcon = speakerPhone ? kTelephoneIcon : kHeadsetIcon;
    // The button shows, and tells, which pair of devices is in use and what a click does.
    ui->btnSpeakerPhone->setIcon(KX::Picture(m_speakerPhoneIcon));
    ui->btnSpeakerPhone->setToolTip(speakerPhone ? tr("Speaker phone devices in use: click for the headset devices")
                                                 : tr("Headset devices in use: click for the speaker phone devices"));
    emit SignalSpeakerPhoneToggled(m_speakerPhoneIcon);
}

bool Setup::IsSpeakerPhoneConfigured() const
{
    const QString micSP = ui->cmbMicSP->currentText();
    const QString speakerSP = ui->cmbSpeakerSP->currentText();
    if (micSP == m_defaultMic && speakerSP == m_defaultSpeaker && !settingsGetBool(kSpeakerPhoneSetKey, false, false))
        return false; // the pair was never chosen
    return micSP != ui->cmbMic->currentText() || speakerSP != ui->cmbSpeaker->currentText();
}

void Setup::UpdatePhoneWidgets()
{
    if (!m_voiceReady)
        return;
    const CAccountInfo& account = m_heldAccount;
    const bool visible = (!account.voipCallerId.isEmpty() || account.voiceQueueCount > 0) && account.voipEnabled
                         && IsPhoneEnabled();
    for (QWidget* widget : {static_cast<QWidget*>(ui->lblRingOnInComingCall), static_cast<QWidget*>(ui->cmbRinger),
                            static_cast<QWidget*>(ui->lblRingSpeaker), static_cast<QWidget*>(ui->chkRingSpeaker),
                            static_cast<QWidget*>(ui->editCalleridUrl), static_cast<QWidget*>(ui->lblCalleridUrl),
                            static_cast<QWidget*>(ui->editQuickAccess), static_cast<QWidget*>(ui->lblQuickAccess),
                            static_cast<QWidget*>(ui->chkInComingCalls)})
        widget->setVisible(visible);
    UpdateRegistration();
    ApplyAudioDevices();
}

void Setup::UpdateRegistration()
{
    bool registration = Pref::GetBool(QStringLiteral("pref_voipRegister"), true);
    if (m_links.isPrimaryInstance && !m_links.isPrimaryInstance())
        registration = false; // a second instance never takes the account's incoming calls
    const bool outgoingOnly = ui->chkInComingCalls->isChecked() ? (registration ? m_heldAccount.st : true) : true;
    if (m_links.setOutgoingAccount)
        m_links.setOutgoingAccount(outgoingOnly);
}

QVariant Setup::OnVoipPortPref(const QString&, const QVariant&, const QVariant& value, const QVariant& value2,
                               bool toGui)
{
    const int port = toGui ? value2.toInt() : value.toInt();
    if (toGui) {
        // Showing a port is no choice of a radio button.
        const QSignalBlocker specific(ui->radioUdpPortSpecific);
        const QSignalBlocker random(ui->radioUdpPortRandom);
        ui->radioUdpPortSpecific->setChecked(port != 0);
        ui->radioUdpPortRandom->setChecked(port == 0);
        ui->editUdpPort->setEnabled(port != 0);
    }
    if (m_links.setSourcePort)
        m_links.setSourcePort(port);
    return QVariant(port);
}

void Setup::on_radioUdpPortSpecific_toggled(bool checked)
{
    if (checked)
        Pref::SetValue(QStringLiteral("pref_voipPort"), kSpecificVoipPort, false);
}

void Setup::on_radioUdpPortRandom_toggled(bool checked)
{
    if (checked)
        Pref::SetValue(QStringLiteral("pref_voipPort"), 0, false);
}

void Setup::on_sliderOutlatency_valueChanged(int ms)
{
    ui->lblOutlatency->setText(tr("Audio Output (%1ms jitter buffer)").arg(ms));
    if (m_links.setSpeakerLatency)
        m_links.setSpeakerLatency(ms);
}

void Setup::SlotAudioControlPanel()
{
    if (m_links.openSoundPreferences && m_links.openSoundPreferences())
        return;
    showInfoDialogDefaultTitle(tr("The sound settings could not be opened: no sound mixer (such as pavucontrol) is "
                                  "installed."),
                               BoxParent());
}
