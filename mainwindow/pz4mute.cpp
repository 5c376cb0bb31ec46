// Muting on the voice bridge and the local phone, and raised hands: who may unmute himself, who
// raises a hand instead, and what the moderators, the docks and the other clients are told.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "panels/cparticipant.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxsessionoptions.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QAction>
#include <QPushButton>

namespace {

// Keys and value of the status messages to other clients: SendHandDone sends "hand" with "done",
// while MuteCallChannel sends "mute" with 1 or 0.
const QString kHandKey = QStringLiteral("hand");
const QString kHandDone = QStringLiteral("done");
const QString kMuteKey = QStringLiteral("mute");

} // namespace

// Acts on this computer alone: the microphone, the own row in the participant list and the button.
// The voice bridge is told separately, so callers that need both must do both.
int pz4::SetPhoneMuted(bool mute)
{
    if (!phone)
        return KX::E_FAIL;
    LogWindow::Log(QStringLiteral("VoIP SetPhoneMuted() "), kDetailLevel);
    const KX::HRESULT result = phone->SetMicMute(mute);
    CParticipant* me = GetMyParticipant();
    // The row in the list changes only when the phone accepted the change.
    if (KX::Succeeded(result) && me && ui.dockParticipants)
        ui.dockParticipants->UpdateParticipantState(me, EParticipantState::muted, mute);
    emit SignalLocalMuted(mute);
    if (ui.btnMute)
        ui.btnMute->setText(mute ? tr("Unmute") : QStringLiteral("Mute"));
    return result;
}

// Only a question: whoever applies the answer mutes or unmutes.
bool pz4::InitialMuteState() const
{
    if (!client || !client->PrefVoice())
        return true;
    // These start with an open microphone whatever the meeting's muteOnJoin says; it decides only
    // for the remaining participants.
    if (client->Host() || client->Moderator() || moderator || client->PointToPoint())
        return false;
    return client->ActiveSession().muteOnJoin;
}

// Without a phone the answer is "muted" together with E_FAIL, so a caller that ignores the result
// still does not take the microphone for open.
int pz4::GetMicMuted(bool* muted) const
{
    if (!muted)
        return KX::E_INVALIDARG;
    *muted = !phone || phone->IsMicMuted();
    return phone ? KX::S_OK : KX::E_FAIL;
}

bool pz4::IsSpeakerPhoneChecked() const
{
    return ui.actionSpeakerPhone && ui.actionSpeakerPhone->isChecked();
}

// Does nothing when no hand is up, so it can be called without testing first. The participant
// itself must not be null.
void pz4::WithdrawHand(CParticipant* participant)
{
    if (participant->handRaised && client)
        client->RequestMedia(PanoptixClient::kMediaHand, false);
}

// Takes back a granted permission to speak, both at the client and in the list. Without an
// accepted hand it does nothing.
void pz4::RevokeAcceptedHand(CParticipant* participant)
{
    if (!participant->handAccepted || !client)
        return;
    client->GrantMedia(participant->CallText(), PanoptixClient::kMediaHand, false);
    if (ui.dockParticipants)
        ui.dockParticipants->UpdateParticipantState(participant, EParticipantState::handAccepted, false);
}

void pz4::SendHandDone()
{
    if (client)
        client->SendClientStatus(QString(), kHandKey, kHandDone);
}

// Mutes or unmutes the local user. The first matching branch wins, so their order is the rule: no
// call, voice without data, direct, meetings where guests unmute themselves, host or moderator,
// and last the guest who needs permission. For that guest muting is always carried out, while
// unmuting may only raise or lower a hand. Pass direct as true to skip the permission.
int pz4::MuteParticipant(CParticipant* p, bool mute, bool direct)
{
    // Without a participant only the microphone is switched: no bridge, no list and no signal.
    if (!p) {
        LogWindow::Log(QStringLiteral("VoIP SetLocalMuted() "), kDetailLevel);
        if (phone)
            phone->SetMicMute(mute);
        return KX::S_OK;
    }
    if (!client || !xps || !phone)
        return KX::E_FAIL;
    int result = KX::S_OK;
    const QString session = client->ActiveSession().accessCode;
    // The bridge's reply plays no part in the result returned here.
    auto server = [&](bool value) { xps->Mute(session, p->channel, value, this); };
    // Hands travel over the data channel. Without it nobody could be asked, so the branch for
    // voice alone mutes and unmutes freely.
    const bool dataCall = client->HasData() && stateEngine && stateEngine->IsConnected(PanoptixClient::kDataChannel);
    // With no call the microphone is muted even when unmuting was asked for.
    if (!phone->IsCallActive(-1)) {
        result = SetPhoneMuted(true);
    } else if (!dataCall) {
        server(mute);
        result = SetPhoneMuted(mute);
    } else if (direct) {
        WithdrawHand(p);
        server(mute);
        result = SetPhoneMuted(mute);
        if (mute) {
            RevokeAcceptedHand(p);
            SendHandDone();
        }
    } else if (client->PointToPoint() || client->ActiveSession().guestUnmuteSelf) {
        // Read before the hand is withdrawn, so that the clean-up below does not depend on what
        // the withdrawal does to the flags.
        const bool hadHand = p->handRaised || p->handAccepted;
        WithdrawHand(p);
        server(mute);
        SetPhoneMuted(mute);
        if (hadHand) {
            RevokeAcceptedHand(p);
            SendHandDone();
        }
        result = ui.dockHandRaise ? ui.dockHandRaise->RemoveHand(p) : KX::S_OK;
    } else if (client->Host() || client->Moderator() || moderator) {
        server(mute);
        result = SetPhoneMuted(mute);
        if (p->handRaised) {
            WithdrawHand(p);
            SendHandDone();
            emit SignalLocalParticipantHandRaised(false);
        }
    } else if (mute) {
        // A guest who mutes himself also gives up his permission: both hand flags are cleared, and
        // the next unmute has to ask again.
        server(true);
        result = SetPhoneMuted(true);
        WithdrawHand(p);
        RevokeAcceptedHand(p);
        if (ui.dockParticipants) {
            ui.dockParticipants->UpdateParticipantState(p, EParticipantState::handRaised, false);
            ui.dockParticipants->UpdateParticipantState(p, EParticipantState::handAccepted, false);
        }
        SendHandDone();
    } else if (p->handRaised && p->handAccepted) {
        // The request was accepted, so it is withdrawn and the microphone opens. The acceptance
        // itself stays until the next mute.
        WithdrawHand(p);
        server(false);
        result = SetPhoneMuted(false);
        emit SignalLocalParticipantHandRaised(false);
    } else if (p->handRaised) {
        // Asking again while the request is pending lowers the hand. The microphone stays muted,
        // which the failure code tells the caller.
        if (p->isLocal) {
            WithdrawHand(p);
            SendHandDone();
            emit SignalLocalParticipantHandRaised(false);
        }
        result = KX::E_FAIL;
    } else if (p->handAccepted) {
        server(false);
        result = SetPhoneMuted(false);
        emit SignalLocalParticipantHandRaised(false);
    } else {
        // No hand yet: the wish to speak becomes a request, and neither the bridge nor the phone
        // is touched.
        result = client->RequestMedia(PanoptixClient::kMediaHand, true);
        emit SignalLocalParticipantHandRaised(p->handRaised);
    }
    SlotUpdateActionsWidget(false);
    // Sends the microphone's real state, not the mute asked for: a hand successfully raised leaves
    // result at S_OK while the microphone is still muted.
    if (result == KX::S_OK)
        emit SignalLocalMuted(phone->IsMicMuted());
    return result;
}

// Mutes someone else's channel, which needs the rights of a host or moderator. The bridge is told
// first, then the list, then the participant's own client if it has data.
int pz4::MuteCallChannel(CParticipant* p, bool mute)
{
    if (!p || !client || !xps || !(sessionHost || client->Host() || moderator || client->Moderator()))
        return KX::E_FAIL;
    int result = xps->Mute(client->ActiveSession().accessCode, p->channel, mute, this);
    if (ui.dockParticipants)
        ui.dockParticipants->UpdateParticipantState(p, EParticipantState::muted, mute);
    const bool dataCall = client->HasData() && stateEngine && stateEngine->IsConnected(PanoptixClient::kDataChannel);
    if (dataCall && p->dataConnected) {
        // Where guests need permission, the hand follows the mute. Unmuting passes mute as false,
        // so the hand is granted and the message carries 0; muting revokes it and sends 1.
        if (!client->PointToPoint() && !client->ActiveSession().guestUnmuteSelf)
            GrantHand(p->CallText(), !mute);
        result = client->SendClientStatusNumber(p->CallText(), kMuteKey, mute ? 1 : 0);
    }
    return result;
}

int pz4::MuteParticipantByCall(CParticipant* p, bool mute)
{
    if (!p)
        return KX::E_FAIL;
    // The local user goes through the rules for hands, as direct is false; all others go over
    // their channel.
    return p->isLocal ? MuteParticipant(p, mute, false) : MuteCallChannel(p, mute);
}

KX::HRESULT pz4::MuteMyself(bool mute)
{
    CParticipant* me = GetMyParticipant();
    if (!me)
        return KX::E_FAIL;
    // Direct, so it neither asks for permission nor raises a hand.
    return MuteParticipant(me, mute, true);
}

void pz4::SlotActionHandRaise()
{
    if (CParticipant* me = GetMyParticipant()) {
        // True only for someone on voice, muted, with no hand up or accepted; every other state
        // asks for a mute. A guest whose hand is still waiting therefore gets a mute on the second
        // press, and that lowers the hand.
        const bool askToSpeak = me->onVoice && phone && phone->IsMicMuted() && !me->handAccepted && !me->handRaised;
        MuteParticipantByCall(me, !askToSpeak);
        return;
    }
    // With no own entry in the meeting there are no hand rules to follow, so the microphone is
    // just toggled.
    if (phone)
        SetPhoneMuted(!phone->IsMicMuted());
}

void pz4::SlotActionMute()
{
    SlotActionHandRaise();
}

void pz4::on_btnMute_pressed()
{
    if (!TellWhenNoVoice())
        SlotActionHandRaise();
}

// Returns true when the user has been told, which means the caller must not go on.
bool pz4::TellWhenNoVoice()
{
    if (phone && phone->IsCallActive(-1))
        return false;
    showInfoDialogDefaultTitle(tr("There is no voice connection, so there is no microphone to mute or unmute."), this);
    return true;
}

int pz4::HandRaisedForCall(CParticipant* p, bool raised)
{
    if (p && p->isLocal)
        return LocalHandRaised(p, raised);
    // A null participant also lands here and is answered with E_FAIL.
    return RemoteHandRaised(p, raised);
}

int pz4::LocalHandRaised(CParticipant* p, bool raised)
{
    if (!p || !phone || !client)
        return KX::S_FALSE;
    if (ui.dockParticipants)
        ui.dockParticipants->UpdateParticipantState(p, EParticipantState::handRaised, raised);
    const bool dataCall = stateEngine && stateEngine->IsConnected(PanoptixClient::kDataChannel);
    if ((dataCall || phone->IsCallActive(-1)) && ui.dockHandRaise) {
        if (raised)
            ui.dockHandRaise->AddHand(p);
        else
            ui.dockHandRaise->RemoveHand(p);
        // Passed on only when the value differs, so options that already agree are not set again.
        if (KX::KxSessionOptions* options = SessionOptionsEnd(); options && options->isHandRaised() != raised)
            options->SetHandRaised(raised);
    }
    SlotUpdateActionsWidget(false);
    return KX::S_OK;
}

int pz4::RemoteHandRaised(CParticipant* p, bool raised)
{
    if (!p || !xps || !client)
        return KX::E_FAIL;
    if (ui.dockParticipants)
        ui.dockParticipants->UpdateParticipantState(p, EParticipantState::handRaised, raised);
    if (!ui.dockHandRaise)
        return KX::E_FAIL;
    // A raise withdraws any earlier request first: a hand that was not up is not news.
    const bool wasUp = ui.dockHandRaise->HasHand(p);
    const int result = raised ? ui.dockHandRaise->AddHand(p) : ui.dockHandRaise->RemoveHand(p);
    // A request the panel did not take in gets no chat line and is not accepted automatically.
    if (result != KX::S_OK)
        return result;
    if (ui.dockChat && (raised || wasUp))
        ui.dockChat->AddSystemMessage(p->CallText(), raised ? tr("Hand Raised") : tr("Hand Lowered"));
    // Accepting is unmuting: MuteCallChannel opens the channel and, where permission is needed,
    // grants the hand as well.
    if (raised && ui.dockHandRaise->IsAutoAccept())
        MuteCallChannel(p, false);
    return result;
}

int pz4::HandGrantedForCall(CParticipant* p, bool granted)
{
    if (p && p->isLocal)
        return LocalHandGranted(p, granted);
    return RemoteHandGranted(p, granted);
}

int pz4::LocalHandGranted(CParticipant* p, bool granted)
{
    // Only a grant is handled here; a withdrawn one returns E_FAIL and changes nothing.
    if (!granted || !p || !client)
        return KX::E_FAIL;
    if (p->handRaised) {
        if (ui.dockParticipants)
            ui.dockParticipants->UpdateParticipantState(p, EParticipantState::handRaised, false);
        client->RequestMedia(PanoptixClient::kMediaHand, false);
    }
    // Accepted first: unmuting a participant with neither a raised nor an accepted hand would
    // raise the hand again instead of opening the microphone.
    if (ui.dockParticipants)
        ui.dockParticipants->UpdateParticipantState(p, EParticipantState::handAccepted, true);
    // For a guest the hand is now accepted but no longer raised, so with mute and direct both
    // false this reaches the branch that opens the bridge channel and the microphone.
    const int result = MuteParticipant(p, false, false);
    emit SignalLocalMuted(false);
    emit SignalLocalParticipantHandGranted(true);
    SlotUpdateActionsWidget(false);
    return result;
}

int pz4::RemoteHandGranted(CParticipant* p, bool granted)
{
    if (!p || !xps || !client || !ui.dockParticipants)
        return KX::E_FAIL;
    // Only the mark in the list changes; no microphone is touched.
    return ui.dockParticipants->UpdateParticipantState(p, EParticipantState::handAccepted, granted);
}

int pz4::MuteAll(bool mute, bool moderatorsToo)
{
    if (!xps || !client || !(client->Moderator() || moderator || HasSessionModLim()))
        return KX::E_FAIL;
    const int result = xps->MuteAll(client->ActiveSession().accessCode, mute, moderatorsToo, QStringList(), this);
    SlotUpdateActionsWidget(false);
    return result;
}

void pz4::SlotActionMuteAll()
{
    // Not the mirror image of unmuting everyone: moderatorsToo is false here and true there, so
    // the unmute covers moderators whom this call leaves out.
    MuteAll(true, false);
}

void pz4::SlotActionUnMuteAll()
{
    MuteAll(false, true);
}

void pz4::SlotLocalParticipantEnter(CParticipant* participant)
{
    // Shown only to a host, and only during a call.
    if (ui.actionChange_Moderators)
        ui.actionChange_Moderators->setVisible(inCall && participant && participant->host);
}

void pz4::SlotXpsMute(bool ok, bool mute)
{
    // A failure is logged and nothing more: the local microphone, already switched by then, is not
    // set back.
    if (!ok)
        LogWindow::Log(QStringLiteral("Server: %1 failed").arg(mute ? QStringLiteral("mute") : QStringLiteral("unmute")),
                       0);
}

void pz4::SlotXpsMuteAll(bool ok, bool mute)
{
    if (!ok)
        LogWindow::Log(
            QStringLiteral("Server: %1 failed").arg(mute ? QStringLiteral("mute all") : QStringLiteral("unmute all")),
            0);
}
