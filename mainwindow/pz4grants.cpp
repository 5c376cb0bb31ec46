// Who presents, who controls, which media are granted, and the local user's consent before a
// supporter gets remote control of this machine.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "panels/cparticipant.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QAction>
#include <QMessageBox>

namespace {

const QString kRemoteSupportKey = QStringLiteral("remotesupport");
const QString kRemotePinKey = QStringLiteral("remotepin");
const QString kReject = QStringLiteral("reject");

// Equal texts take as long to compare as unequal ones of the same length, so the answer's timing
// tells a guessing peer nothing about how much of the PIN it got right.
bool sameSecret(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    unsigned difference = unsigned(x.size() ^ y.size());
    const int n = qMax(x.size(), y.size());
    for (int i = 0; i < n; ++i) {
        const auto cx = i < x.size() ? quint8(x.at(i)) : quint8(0);
        const auto cy = i < y.size() ? quint8(y.at(i)) : quint8(0);
        difference |= unsigned(cx ^ cy);
    }
    return difference == 0;
}

} // namespace

QString pz4::CallLogName(const QString& call) const
{
    if (call.isEmpty() || PanoptixClient::CallIdFromText(call).isNull())
        return QStringLiteral("<null>");
    return IsLocalParticipant(FindParticipant(call)) ? QStringLiteral("*ME*") : call;
}

void pz4::SlotPXPresentationInformation(bool data, bool presenter, bool iAmPresenter, bool iAmPresenting)
{
    Q_UNUSED(iAmPresenting)
    const bool viewable = data && presenter && !iAmPresenter;
    ui.actionViewPresentation->setEnabled(viewable);
    ui.actionRemoteControl->setEnabled(viewable);
    const bool moderated = data && moderator && userTypeIs2;
    for (QAction* action : {ui.actionLock, ui.actionDisconnectAll, ui.actionInvite})
        action->setEnabled(moderated);
    const bool voiceOk = phone && phone->IsCallActive(-1) && !(client && client->PointToPoint());
    const bool showHandRaise = moderated && voiceOk;
    if (showHandRaise != handRaiseListShown) {
        handRaiseListShown = showHandRaise;
        if (ui.dockHandRaise)
            ui.dockHandRaise->setVisible(showHandRaise);
    }
    ui.actionHandRaise->setEnabled(voiceOk && data);
    UpdateUiState(false);
    if (presenter && !iAmPresenter && !pendingSupportRequest.isEmpty()) {
        if (client)
            client->SendClientStatus(pendingSupportRequest, kRemoteSupportKey, client->MyCallGuid());
        supportOffersSent.insert(pendingSupportRequest.toUpper());
        pendingSupportRequest.clear();
    }
}

void pz4::SlotPXPresentationGranted(const QString& call, bool granted)
{
    LogWindow::Log(QStringLiteral("Data: Presentation %1: %2")
                       .arg(granted ? QStringLiteral("Granted") : QStringLiteral("Revoked"), CallLogName(call)),
                   0);
    remoteControlActive = false;
    CParticipant* participant = FindParticipant(call);
    if (!participant) {
        emit SignalPresentationGranted(granted);
        return;
    }
    if (granted) {
        if (!participant->isLocal) {
            if (ui.dockChat)
                ui.dockChat->SetPresentationGranted(call, true);
        } else if (!controllerCallId.isEmpty()) {
            const QString provider = controllerCallId;
            controllerCallId.clear();
            RunSupportConsent(provider, [this, provider, watch = QPointer<pz4>(this)](bool consent) {
                if (!watch)
                    return;
                if (consent && FindParticipant(provider))
                    GrantSupport(provider);
                else
                    RefuseSupport(provider);
            });
        } else {
            OfferShareDialog();
        }
    } else {
        if (sharedScreenViewer)
            QMetaObject::invokeMethod(sharedScreenViewer, "ClearRemoteViewImage", Qt::QueuedConnection);
        if (client)
            Setup::SetScale(client->GetScale());
        emit SignalPXShowPresentation(false);
    }
    AddChatGrantLine(call, granted);
    emit SignalPresentationGranted(granted);
}

// A joiner hears who presents and who controls before it has listed anybody: the grants found no
// row then, so the rows take them as they come.
void pz4::ShowRightsHeld(const QString& call)
{
    CParticipant* participant = FindParticipant(call);
    if (!client || !ui.dockParticipants || !participant || participant->isLocal)
        return;
    if (!participant->presenter && call.compare(client->PresenterCallGuid(), Qt::CaseInsensitive) == 0) {
        ui.dockParticipants->UpdateParticipantState(participant, EParticipantState::presenter, true);
        if (ui.dockChat)
            ui.dockChat->SetPresentationGranted(call, true);
    }
    participant = FindParticipant(call);
    if (participant && !participant->controller && client->ControlGranted()
        && call.compare(client->ControllerCallGuid(), Qt::CaseInsensitive) == 0)
        ui.dockParticipants->UpdateParticipantState(participant, EParticipantState::controller, true);
}

void pz4::OfferShareDialog()
{
    if (!client)
        return;
    if (!client->Host()) {
        bool sharing = false;
        if (client->Engine())
            client->Engine()->IsSharing(&sharing);
        if (!sharing) {
            client->JustShowShareDialog(false);
            return;
        }
    }
    if (Pref::GetBool(QStringLiteral("pref_autoShare_pz5")) && !autoShareOffered) {
        client->JustShowShareDialog(true);
        autoShareOffered = true;
    }
}

void pz4::AddChatGrantLine(const QString& call, bool granted)
{
    const bool playback = !playbackCallId.isEmpty() && call == playbackCallId;
    const bool recorder = !recorderCallId.isEmpty() && call == recorderCallId;
    QString line = granted ? tr("Presenter", "chat notice") : tr("Not Presenter", "chat notice");
    if (playback)
        line = granted ? tr("Playback In Progress", "chat notice") : tr("Playback Stopped", "chat notice");
    // The same state again (the engine confirming a grant already taken) is no change to tell.
    const auto told = announcedPresenters.constFind(call.toUpper());
    const bool repeated = told != announcedPresenters.constEnd() && *told == granted;
    announcedPresenters.insert(call.toUpper(), granted);
    if (ui.dockChat && !repeated)
        ui.dockChat->AddSystemMessage(call, line);
    if (playback) {
        emit SignalPlaybackStarted(granted);
        // A recording joined on its own is over once its player stops presenting; one played into
        // a meeting leaves the meeting to the people in it.
        if (!granted && client && client->ActiveSession().wasRecorded)
            HangUp(-1, false);
    } else if (recorder) {
        emit SignalRecordStarted(granted);
    }
}

// Decides without waiting, so the supporter's next event never runs inside this one: `decided`
// runs at once when nobody need be asked, or when the question or the wait for the PIN ends.
void pz4::RunSupportConsent(const QString& provider, std::function<void(bool)> decided)
{
    // The letter 's' counts only once the person at this machine agreed to it for this dial.
    if (supportLetterAgreed && Options::AutoAcceptSupport()) {
        decided(true);
        return;
    }
    CParticipant* participant = FindParticipant(provider);
    if (!participant) {
        decided(false);
        return;
    }
    if (!autoRemoteMode) {
        askYesNoThen(tr("Allow %1 to provide you with remote support?").arg(participant->name), this, false,
                     std::move(decided));
        return;
    }
    if (autoRemotePin.size() < kShortestPin) {
        LogWindow::Log(QStringLiteral("Remote support refused: automatic mode has no PIN"), 0);
        decided(false);
        return;
    }
    // An earlier wait ends first, refused: its end must not stop this one's timer.
    if (pinWaitBox)
        pinWaitBox->done(QMessageBox::No);
    if (client)
        client->SendClientStatus(provider, kRemotePinKey, client->MyCallGuid());
    pinTimer.start(pinWaitMs);
    pinAskedOf = provider;
    QMessageBox* box = showMessageBoxWithLogo(
        QStringLiteral("PZ5"),
        QStringLiteral("Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.")
            .arg(participant->name),
        GetActiveWindow(), false, QMessageBox::Question, QMessageBox::Ok | QMessageBox::No, false);
    pinWaitBox = box;
    connect(box, &QMessageBox::finished, this, [this, box, decided](int result) {
        dialogParentRemove(box);
        pinTimer.stop();
        pinAskedOf.clear();
        box->deleteLater();
        decided(result == QMessageBox::Ok);
    });
}

void pz4::RemotePinReceived(const QString& callGuid, const QString& pin)
{
    // Only the call that was asked may answer, and only once.
    if (!pinWaitBox || pinAskedOf.isEmpty() || callGuid.compare(pinAskedOf, Qt::CaseInsensitive) != 0) {
        LogWindow::Log(QStringLiteral("Remote support: PIN answer from %1 ignored").arg(CallLogName(callGuid)), 0);
        return;
    }
    pinAskedOf.clear();
    const bool right = autoRemotePin.size() >= kShortestPin && sameSecret(pin, autoRemotePin);
    LogWindow::Log(QStringLiteral("Remote support: PIN %1").arg(right ? QStringLiteral("accepted")
                                                                      : QStringLiteral("rejected")),
                   0);
    pinWaitBox->done(right ? QMessageBox::Ok : QMessageBox::No);
}

void pz4::SlotKillPin()
{
    if (pinWaitBox)
        pinWaitBox->done(0);
}

void pz4::GrantSupport(const QString& provider)
{
    // Control goes to the supporter who was agreed to, not to whoever asks next: the engine's
    // blanket acceptance stays off.
    if (autoRemoteMode)
        pinCheckedSupporter = provider;
    if (client) {
        if (client->Engine())
            client->Engine()->DisableRemoteControl();
        // The supporter's offer alone never shared the clipboard; the local user's consent does.
        client->SetShareClipboard(true);
        // The supporter works on the whole screen, not on a region drawn for an earlier share.
        client->StartWholeScreenPresentation();
        client->GrantControl(provider, true);
    }
    emit SignalControlGranted(true);
}

void pz4::RefuseSupport(const QString& provider)
{
    if (client) {
        client->SlotStopPresentation();
        client->RequestMedia(PanoptixClient::kMediaSupport, false);
        client->SendClientStatus(provider, kRemoteSupportKey, kReject);
    }
    emit SignalControlGranted(false);
}

void pz4::SlotPXControlGranted(const QString& call, bool granted)
{
    if (granted)
        desktopControllerCall = call;
    else if (call.compare(desktopControllerCall, Qt::CaseInsensitive) == 0)
        desktopControllerCall.clear();
    CParticipant* participant = FindParticipant(call);
    if (!participant) {
        remoteControlActive = false;
        return;
    }
    if (ui.dockParticipants)
        ui.dockParticipants->UpdateParticipantState(participant, EParticipantState::controller, granted);
    if (!participant->isLocal || (client && client->IAmPresenter())) {
        remoteControlActive = false;
        return;
    }
    if (granted) {
        if (pinEntryDialog)
            pinEntryDialog->done(kPinDialogControlGranted);
        if (client)
            client->StartControl();
        openInfoDialog(QStringLiteral("PZ5"), tr("You are now doing remote control"), GetActiveWindow());
        emit SignalControlAccepted();
        remoteControlActive = true;
        return;
    }
    if (remoteControlActive)
        openInfoDialog(QStringLiteral("PZ5"), QStringLiteral("E0010305: ") + tr("Remote control was terminated"),
                       GetActiveWindow());
    remoteControlActive = false;
}

void pz4::SlotPXMediaGranted(const QString& call, quint32 medium, bool granted)
{
    if (medium == PanoptixClient::kMediaHand) {
        if (CParticipant* participant = FindParticipant(call); participant && ui.dockParticipants)
            ui.dockParticipants->UpdateParticipantState(participant, EParticipantState::handAccepted, granted);
        return;
    }
    if (medium == PanoptixClient::kMediaSupport) {
        if (ui.dockParticipants)
            ui.dockParticipants->SetParticipantState(call, EParticipantState::remoteSupport, granted);
        if (!granted && call == pendingSupportRequest)
            pendingSupportRequest.clear();
        return;
    }
    if (medium != PanoptixClient::kMediaWhiteboard)
        return;
    const bool amModerator = moderator || (client && client->Moderator());
    bool isPresenter = false;
    if (whiteboard)
        whiteboard->setProperty("presenterCall", call);
    // A grant of the local call makes this client the presenter, asked for or handed over by a
    // moderator: otherwise a participant given the role would only watch its own board.
    const bool ownCall = !localCallId.isEmpty() && call.compare(localCallId, Qt::CaseInsensitive) == 0;
    if ((!whiteboardPresenterRequest.isEmpty() && call == whiteboardPresenterRequest) || ownCall) {
        isPresenter = granted;
    } else if (granted) {
        if (CParticipant* participant = FindParticipant(call); participant && SharedBoard())
            SharedBoard()->setPresenterDisplayName(participant->name);
    }
    emit SignalWhiteboardCallState(inCall, amModerator, granted, isPresenter);
}
