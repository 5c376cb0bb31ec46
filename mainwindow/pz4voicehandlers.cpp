// What the window does with the phone's call events, the dial pad and the phone's actions:
// accepting an offered call, hanging up, voice on and off, gains, the speaker phone and queues.
#include "mainwindow/pz4.h"

#include "core/desktop/pictures.h"
#include "mainwindow/pz4formparts.h"

#include "panels/kxlineedit.h"
#include "panels/kxslider.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "prefs/setup.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "voip/pzphone.h"
#include "voip/ui/incomingdialog.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The dial pad's keys in the order of their tones, a 4 × 4 keypad row by row.
const char kKeypad[] = "123A456B789C*0#D";
constexpr int kFirstDtmfTone = 4;

} // namespace

int pz4::ToneForKey(char key)
{
    for (int i = 0; kKeypad[i]; ++i) {
        if (kKeypad[i] == key)
            return kFirstDtmfTone + i;
    }
    return -1;
}

int pz4::KeypadPressed(char key, bool playLocal)
{
    const int tone = ToneForKey(key);
    if (tone < 0)
        return KX::E_FAIL;
    if (phone && phone->IsCallActive(-1)) {
        if (playLocal)
            phone->SendTone(-1, ETone(tone));
        else
            phone->SendToneDontPlayLocal(-1, ETone(tone));
        return KX::S_OK;
    }
    if (ui.editNumber && !ui.editNumber->isReadOnly())
        ui.editNumber->insert(QString(QLatin1Char(key)));
    return KX::S_FALSE;
}

void pz4::on_btn0_pressed() { KeypadPressed('0'); }
void pz4::on_btn1_pressed() { KeypadPressed('1'); }
void pz4::on_btn2_pressed() { KeypadPressed('2'); }
void pz4::on_btn3_pressed() { KeypadPressed('3'); }
void pz4::on_btn4_pressed() { KeypadPressed('4'); }
void pz4::on_btn5_pressed() { KeypadPressed('5'); }
void pz4::on_btn6_pressed() { KeypadPressed('6'); }
void pz4::on_btn7_pressed() { KeypadPressed('7'); }
void pz4::on_btn8_pressed() { KeypadPressed('8'); }
void pz4::on_btn9_pressed() { KeypadPressed('9'); }
void pz4::on_btnStar_pressed() { KeypadPressed('*'); }
void pz4::on_btnPound_pressed() { KeypadPressed('#'); }

void pz4::on_btnAccept_pressed()
{
    SlotActionAcceptCall(GetIncomingDialog()->GetCallId());
}

void pz4::SlotActionAcceptCall(int call)
{
    if (incomingDialog)
        incomingDialog->hide();
    const QString code = settingsGetEncoded(QStringLiteral("pref_voipCallerid"), QString());
    auto raise = [this] {
        if (isMinimized())
            showNormal();
        else
            show();
        activateWindow();
    };
    raise();
    if (code.isEmpty() || !phone)
        return;
    const QString link = client ? client->buildJoinUrl(!Options::GuestJoinLink(), false, code) : QString();
    if (phone->Answer(call, link))
        CallNow(code, false);
}

void pz4::HangUp(int call, bool askRecording)
{
    if (phone) {
        const bool recording = recordDialog && recordDialog->IsRecording();
        if (inCall && recording && askRecording && IsRecordingUser()
            && askYesNo(tr("Do you want to stop the recording?"), GetActiveWindow(), true, false)) {
            QObject* options = FindQmlObject(QStringLiteral("recordingOptions"), "KX::KxRecordingOptions");
            if (options)
                QMetaObject::invokeMethod(options, "stopRecording");
            else
                recordDialog->StopRecording();
        }
        phone->HangUp(call);
    }
    emit SignalPXHangUp();
}

void pz4::SlotVoipConnected(int, bool, bool)
{
    UpdateUiState(false);
    if (logWindow)
        QTimer::singleShot(0, logWindow, &LogWindow::SlotRefreshInfo);
}

// The phone's leg is over when this arrives; the data session it ran beside goes on.
void pz4::SlotVoipDisconnected(int call, bool outgoing)
{
    if (!outgoing && incomingDialog) {
        incomingDialog->hide();
        if (phone)
            phone->Reject(call);
    }
    if (ui.btnAccept)
        ui.btnAccept->setEnabled(false);
    UpdateUiState(false);
}

void pz4::SlotVoipOutRinging(int)
{
    UpdateUiState(false);
}

void pz4::SlotVoipRecvText(int, const QString& text)
{
    emit SignalPXCheckForSessionInformation(text);
}

void pz4::SlotVoipRecvUrl(int, const QString& text)
{
    emit SignalPXCheckForSessionInformation(text);
}

void pz4::SlotVoipMicMuteChanged(bool muted)
{
    if (ui.dockParticipants && client)
        ui.dockParticipants->SetParticipantState(client->MyCallGuid(), EParticipantState::muted, muted);
    const QString image = Ui::FormImagePath(muted ? "microphone2_off.png" : "microphone2.png");
    const QString icon = Ui::FormImagePath(muted ? "microphone2.png" : "microphone2_off.png");
    if (ui.imageMic)
        ui.imageMic->setPixmap(KX::PicturePixmap(image, ui.imageMic->size()));
    if (KxPushButton* button = GetActionButton(MuteButton))
        button->setIcon(KX::Picture(icon));
    SendStatus(QString());
}

void pz4::SlotVoipSetMicGain(int gain)
{
    if (gain == micGain)
        return;
    micGain = gain;
    if (phone)
        phone->SetMicGain(gain);
}

void pz4::SlotVoipSetSpeakerGain(int gain)
{
    if (gain == speakerGain)
        return;
    speakerGain = gain;
    if (phone)
        phone->SetSpeakerGain(gain);
}

void pz4::SlotVoipMicGainChanged(int gain)
{
    if (gain == micGain)
        return;
    micGain = gain;
    if (ui.sliderMic)
        ui.sliderMic->setValue(gain);
}

void pz4::SlotVoipSpeakerGainChanged(int gain)
{
    if (gain == speakerGain)
        return;
    speakerGain = gain;
    if (ui.sliderSpeaker)
        ui.sliderSpeaker->setValue(gain);
}

void pz4::SlotVoipMail(int oldCount, int newCount)
{
    if (!accountInfo.validated || !accountInfo.voipEnabled || !accountInfo.ge)
        return;
    newVoiceMailCount = newCount;
    const bool dataSession = client && client->HasData() && stateEngine
                             && stateEngine->IsConnected(PanoptixClient::kDataChannel);
    if (dataSession || (phone && phone->IsCallActive(-1)))
        return;
    if (newCount <= 0)
        SetStatusText(QString());
    else if (oldCount <= 0)
        SetStatusText(tr("%1 new %2").arg(newCount).arg(newCount == 1 ? texts.voicemail : texts.voicemails));
    else
        SetStatusText(tr("%1 new and %2 old %3")
                          .arg(newCount)
                          .arg(oldCount)
                          .arg(oldCount == 1 ? texts.voicemail : texts.voicemails));
}

void pz4::SlotReInitializeVoIP()
{
    if (phone)
        phone->ReInitialize(true);
    SetVoipRegistration(false, false);
}

KX::HRESULT pz4::SetVoipEnabled(int mode)
{
    const bool enabled = Setup::IsPhoneEnabled();
    if ((enabled && mode == 0) || (!enabled && mode == 1))
        return KX::S_FALSE;
    const int result = Setup::SetEnablePhone(!enabled, false);
    SetVoipRegistration(!enabled, false);
    if (result != 0)
        return result;
    UpdateUiState(false);
    UpdateVoipAction();
    return setup ? setup->NetworkStartup() : KX::S_OK;
}

void pz4::SlotActionEnableVoip()
{
    SetVoipEnabled(2);
}

KX::HRESULT pz4::UpdateVoipAction()
{
    // Before the server's reply the stored account tells: a host who switched voice off at the
    // last run is not switched on again at start.
    const bool host = accountInfoReceived ? accountInfo.isHost : (xps && xps->GetAccount().isHost);
    if (!host) {
        ui.actionAudioWizard->setVisible(false);
        ui.actionEnableVoip->setVisible(false);
        return SetVoipEnabled(0);
    }
    const bool enabled = Setup::IsPhoneEnabled();
    ui.actionAudioWizard->setVisible(enabled);
    // Hidden while the account was not known to be a host's.
    ui.actionEnableVoip->setVisible(true);
    ui.actionEnableVoip->setText(enabled ? tr("Disable &VoIP") : tr("Enable &VoIP"));
    // The entry's mark says whether voice is on, whatever the menu's own toggle made of it.
    ui.actionEnableVoip->setChecked(enabled);
    ui.actionEnableVoip->setIcon(
        Ui::FormIcon(enabled ? "user_headset.png" : "user_headset_not.png"));
    const bool dataSession = client && client->HasData() && stateEngine
                             && stateEngine->IsConnected(PanoptixClient::kDataChannel);
    const bool calling = phone && phone->IsCallActive(-1);
    ui.actionEnableVoip->setEnabled(!dataSession && !calling);
    ui.actionEnableVoip->setToolTip(dataSession ? tr("Voice is switched on or off between meetings: leave the meeting first")
                                    : calling   ? tr("Voice is switched on or off between calls: hang up first")
                                                : QString());
    return KX::E_FAIL;
}

void pz4::SetSpeakerPhoneEnabled(bool enabled)
{
    ui.actionSpeakerPhone->setChecked(enabled);
    ui.actionSpeakerPhone->setIcon(
        Ui::FormIcon(enabled ? "telephone.png" : "headset.png"));
    if (setup)
        setup->ApplyAudioDevices();
}

void pz4::SlotActionSpeakerPhone()
{
    SetSpeakerPhoneEnabled(ui.actionSpeakerPhone->isChecked());
}

void pz4::SlotActionSpeakerPhoneOff()
{
    if (ui.actionSpeakerPhone->isChecked())
        SetSpeakerPhoneEnabled(false);
}

void pz4::SlotActionQueue(QAction* action)
{
    if (!action || action->data() == QVariant(0) || !xps)
        return;
    const QString queue = action->data().toString();
    if (action->isChecked()) {
        xps->JoinVoiceQueue(queue, this);
        SetVoipRegistration(true, false);
    } else {
        xps->LeaveVoiceQueue(queue, this);
    }
}
