// What the window does with the session client's engine events and the state store's connection
// changes: the data call coming up, the roles of the session, the requests of participants, who
// enters and leaves, and the balloons and presence news of each real change.
#include "mainwindow/pz4.h"

#include "core/desktop/pictures.h"

#include "panels/chatdockwidget.h"
#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "qml/kxsessionoptions.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "voip/pzphone.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/platformutils.h"

#include <QAction>
#include <QLabel>
#include <QUrlQuery>
#include <QUuid>

namespace {

const QString kPublicChannel = QStringLiteral("{00000000-0000-0000-0001-000000000001}");
const QString kKeyPixmap = QStringLiteral(":/Images/Resources/key_small.png");
constexpr int kKeyPixmapSize = 20;
constexpr int kLogLevelWhiteboard = 3;

} // namespace

void pz4::SlotPXConnected(const QString& call, bool encrypted)
{
    autoShareOffered = false;
    localCallId = call;
    departedModerators.clear();
    if (whiteboard)
        whiteboard->setProperty("localCallId", call.toUpper());
    if (ui.dockParticipants && client)
        ui.dockParticipants->AddLocalParticipant(call, client->MyClientGuid(),
                                                 Pref::GetString(QStringLiteral("pref_acctAlias")));
    // The chat's channels stand from here: a recording told before is told in them now.
    ShowRecordingHeld();
    SetPhoneMuted(InitialMuteState());
    UpdateUiState(false);
    if (xps && client)
        xps->GetVoiceParticipants(client->AccessCode(), this);
    if (!call.isEmpty() && phone && phone->IsCallActive(-1) && ui.dockParticipants) {
        ui.dockParticipants->SetParticipantState(call, EParticipantState::onVoice, true);
        ui.dockParticipants->SetParticipantState(call, EParticipantState::muted, phone->IsMicMuted());
    }
    if (Options::CopyJoinLink())
        CopyJoinLink();
    if (statusLabel) {
        if (encrypted) {
            statusLabel->setPixmap(KX::PicturePixmap(kKeyPixmap).scaled(kKeyPixmapSize, kKeyPixmapSize, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation));
            statusLabel->setToolTip(tr("Encrypted Chat and Presentation"));
            statusLabel->show();
        } else {
            statusLabel->hide();
        }
    }
    if (logWindow)
        QTimer::singleShot(0, logWindow, &LogWindow::SlotRefreshInfo);
    const bool feedbackShown = feedbackWebView && feedbackWebView->property("visible").toBool();
    initFeedbackSurveyUrl(tr("Feedback"), feedbackUrl, feedbackShown);
    if (!feedbackUrl.isEmpty()) {
        bool ok = false;
        int height = QUrlQuery(QUrl(feedbackUrl)).queryItemValue(QStringLiteral("h")).toInt(&ok, 10);
        if (!ok)
            height = kDefaultFeedbackHeight;
        if (auto* options = qobject_cast<KX::KxSessionOptions*>(sessionOptions.data())) {
            options->SetFeedbackHeight(height);
            options->setFeedbackHeight();
        }
    }
    const bool whiteboardModerator = moderator || (client && client->ActiveSession().modLim);
    // The room tells a joiner who presents the board as its call comes up, which may be before
    // this: that presenter stays.
    const KX::SharedWhiteBoard* board = SharedBoard();
    emit SignalWhiteboardCallState(true, whiteboardModerator, board && board->hasPresenter(), board && board->isPresenter());
}

void pz4::SlotPXIncoming(const QString&, const QString&) {}

void pz4::SlotPXRateControl(quint32) {}

void pz4::SlotPXActiveSession(EAccountType type, bool host, bool isModerator, bool, bool, bool, bool listParticipants,
                              bool privateChat, bool publicChat, int)
{
    staffAccount = int(type) == 2;
    userTypeIs2 = staffAccount;
    sessionHost = host;
    moderator = isModerator;
    participantListVisible = listParticipants;
    privateChatAllowed = privateChat;
    publicChatAllowed = publicChat;
    ApplySessionPermissions();
    SetPhoneMuted(InitialMuteState());
    UpdateUiState(false);
}

bool pz4::HasSessionModLim() const
{
    return client && client->ActiveSession().modLim;
}

// Only those who may hand the presentation on are asked: a moderator or host, or anyone in a
// session that lets every participant present. A participant without that right leaves the
// request to them, since a refusal of its own would race with their answer.
void pz4::SlotPXPresentationRequested(const QString& call, bool requested)
{
    CParticipant* participant = FindParticipant(call);
    if (!participant || participant->isLocal || !requested || !client)
        return;
    if (participant->moderator || participant->host) {
        client->SlotGrantPresentation(call, false);
        return;
    }
    const bool mayGrant = client->Moderator() || client->Host() || moderator || HasSessionModLim();
    if (!mayGrant)
        return;
    // Asked without waiting: the peer's next event must not run inside this one. By the answer the
    // participant may have gone.
    askYesNoThen(tr("Make %1 the presenter").arg(participant->displayName), GetActiveWindow(), false,
                 [this, call, watch = QPointer<pz4>(this)](bool yes) {
                     if (!watch || !client || !FindParticipant(call))
                         return;
                     if (yes && IsMyselfPresenter())
                         emit SignalPXStopPresentation();
                     client->SlotGrantPresentation(call, yes);
                 });
}

// Control of this machine goes only to a participant the session knows, and only with the local
// user's consent: asked each time, unless the user agreed to the support letter of this dial. In
// automatic remote-support mode nobody need be there to answer: only the supporter who passed the
// PIN check gets it, anyone else is refused unasked.
void pz4::SlotPXControlRequested(const QString& call, bool requested)
{
    if (!requested || !client)
        return;
    CParticipant* participant = FindParticipant(call);
    bool grant = false;
    if (participant && !autoRemoteMode && !(supportLetterAgreed && Options::AutoAcceptSupport())) {
        // The user's answer comes later; control goes only to a participant still there then.
        askYesNoThen(tr("Grant remote control to '%1'?").arg(participant->displayName), GetActiveWindow(), false,
                     [this, call, watch = QPointer<pz4>(this)](bool yes) {
                         if (watch && client)
                             client->GrantControl(call, yes && FindParticipant(call));
                     });
        return;
    }
    if (participant)
        grant = autoRemoteMode ? IsPinCheckedSupporter(call) : true;
    client->GrantControl(call, grant);
}

void pz4::SlotPXMediaRequested(const QString& call, quint32 medium, bool requested)
{
    CParticipant* participant = FindParticipant(call);
    const QString name = participant ? participant->displayName : tr("Unknown");
    switch (medium) {
    case PanoptixClient::kMediaHand:
        if (participant)
            HandRaisedForCall(participant, requested);
        return;
    case PanoptixClient::kMediaSupport:
        // The offer of support the call starts when a presenter is there (the joining rule).
        if (requested)
            pendingSupportRequest = call;
        if (requested && client && client->Moderator())
            MediaRequestSupport(call, name);
        return;
    case PanoptixClient::kMediaWhiteboard:
        if (requested && !wbSharingJustStarted && client && client->Moderator())
            MediaRequestWhiteboard(call, name);
        return;
    default:
        return;
    }
}

void pz4::MediaRequestSupport(const QString& call, const QString& name)
{
    askYesNoThen(tr("Provide remote support to %1").arg(name), GetActiveWindow(), false,
                 [this, call, watch = QPointer<pz4>(this)](bool asked) {
                     if (!watch || !client)
                         return;
                     const bool yes = asked && FindParticipant(call);
                     supportedCallId = yes ? call : QString();
                     client->SetShareClipboard(yes);
                     client->SlotGrantPresentation(call, yes);
                     client->GrantMedia(call, PanoptixClient::kMediaSupport, yes);
                 });
}

void pz4::MediaRequestWhiteboard(const QString& call, const QString& name)
{
    const bool own = !localCallId.isEmpty() && call.compare(localCallId, Qt::CaseInsensitive) == 0;
    if (own) {
        client->GrantMedia(call, PanoptixClient::kMediaWhiteboard, true);
        return;
    }
    askYesNoThen(tr("Allow %1 Whiteboard Sharing").arg(name), GetActiveWindow(), false,
                 [this, call, watch = QPointer<pz4>(this)](bool yes) {
                     if (watch && client)
                         client->GrantMedia(call, PanoptixClient::kMediaWhiteboard, yes && FindParticipant(call));
                 });
}

void pz4::SlotWhiteboardRequestPresenter(bool request)
{
    LogWindow::Log(QStringLiteral("Whiteboard Request Presenter: %1").arg(request ? 1 : 0), kLogLevelWhiteboard);
    if (!client)
        return;
    if (request)
        whiteboardPresenterRequest = localCallId;
    const KX::SharedWhiteBoard* board = SharedBoard();
    if (!request && board && board->isPresenter()) {
        LogWindow::Log(QStringLiteral("Whiteboard: stopping sharing."), kLogLevelWhiteboard);
        client->GrantMedia(localCallId, PanoptixClient::kMediaWhiteboard, false);
    }
    if (!client->Moderator() && !HasSessionModLim()) {
        client->RequestMedia(PanoptixClient::kMediaWhiteboard, request);
        return;
    }
    if (request) {
        client->GrantMedia(localCallId, PanoptixClient::kMediaWhiteboard, true);
        return;
    }
    const QString held = whiteboard ? whiteboard->property("presenterCall").toString() : QString();
    client->GrantMedia(held, PanoptixClient::kMediaWhiteboard, false);
}

void pz4::SlotPXMyStatusPresenter(bool, bool presenting, bool desktop)
{
    if (CParticipant* me = GetMyParticipant()) {
        me->sharingDesktop = desktop;
        me->presenting = presenting;
    }
    if (!presenting || !client)
        return;
    if (client->GetAllowRecord() && client->GetAutoRecord() && recordDialog && recordDialog->CanStartRecording())
        recordDialog->StartRecording(false);
    Setup::SetScale(client->GetScale());
    emit SignalPXShowPresentation(false);
}

void pz4::SlotPXParticipantEnter(const QString& call, const QString& clientId, ETerminalType type,
                                 const QString& name)
{
    const bool logged = client && client->Host() && participantListVisible;
    if (logged)
        LogWindow::Log(QStringLiteral("Data: Participant Enter: '%1' client-guid:'%2' call-guid:'%3'")
                           .arg(name, clientId, CallLogName(call)),
                       0);
    switch (int(type)) {
    case int(TerminalType::Playback):
        playbackCallId = call;
        if (ui.dockParticipants)
            ui.dockParticipants->AddPlayer(call);
        emit SignalPlaybackStarted(true);
        return;
    case int(TerminalType::Recorder):
        recorderCallId = call;
        recorderClientId = clientId;
        if (ui.dockParticipants)
            ui.dockParticipants->AddRecorder(call);
        emit SignalRecordStarted(true);
        return;
    case int(TerminalType::Client):
        if (ui.dockParticipants)
            ui.dockParticipants->SlotParticipantEnter(call, clientId, type, name);
        ShowRightsHeld(call);
        ShowBoardTo(call);
        SendStatus(call);
        emit SignalSendVersion(call);
        return;
    default:
        return;
    }
}

void pz4::SlotPXParticipantLeave(const QString& call)
{
    if (client && client->Host() && participantListVisible)
        LogWindow::Log(QStringLiteral("Data: Participant Leave: %1").arg(CallLogName(call)), 0);
    if (!playbackCallId.isEmpty() && call == playbackCallId) {
        SlotPlaybackStarted(false);
        if (ui.dockParticipants)
            ui.dockParticipants->RemovePlayer(call);
    } else if (!recorderCallId.isEmpty() && call == recorderCallId) {
        SlotRecordStarted(false);
        if (ui.dockParticipants)
            ui.dockParticipants->RemoveRecorder(call);
    } else if (const CParticipant* participant = FindParticipant(call)) {
        // Read before the dock forgets the participant: the voice leg's own enter that may follow
        // must not list the client again.
        SetLastDataLeaveClient(participant->ClientText());
        if (IsRecordedModerator(call))
            departedModerators.insert(call.toUpper());
        // The engine has let go of what the controller held; the presenter learns why control ended.
        if (!desktopControllerCall.isEmpty() && call.compare(desktopControllerCall, Qt::CaseInsensitive) == 0) {
            desktopControllerCall.clear();
            if (client && client->IAmPresenter()) {
                const QString text = tr("Remote control was terminated: %1 left the meeting.").arg(participant->name);
                ShowPassingNotice(QStringLiteral("PZ5"), QStringLiteral("E0010305: ") + text);
            }
        }
    }
    emit SignalParticipantLeave(call);
}

void pz4::SlotConnectedData(bool connected, bool outgoing, bool)
{
    if (connected == dataConnected)
        return;
    dataConnected = connected;
    AnnounceConnectionChange(true, connected, outgoing);
}

void pz4::SlotConnectedVoip(bool connected, bool outgoing, bool)
{
    if (connected == voiceConnected)
        return;
    voiceConnected = connected;
    AnnounceConnectionChange(false, connected, outgoing);
}

void pz4::AnnounceConnectionChange(bool data, bool connected, bool outgoing)
{
    const QString number = lastCallIncoming ? lastIncomingNumber : lastOutgoingNumber;
    emit SignalPresenceCallStatus(number, voiceConnected, dataConnected, outgoing);
    if (data) {
        const bool chat = connected && skin && skin->Flag(CSkinInfo::textChat);
        if (ui.dockChat)
            ui.dockChat->SetTemporarilyHidden(!chat);
        if (ui.actionTextChat) {
            ui.actionTextChat->setVisible(chat);
            ui.actionTextChat->setEnabled(chat);
        }
    }
    // A lost meeting was told with its own notice: the end of its channels is that same news.
    if (!connected && client && client->LastCallLost())
        return;
    const bool other = data ? voiceConnected : dataConnected;
    QString title;
    QString text;
    if (connected) {
        title = tr("Connected");
        if (data)
            text = other ? tr("A Data Session has been added to your Phone Call")
                         : tr("You are now Connected to your Data Session");
        else
            text = other ? tr("A Phone Call has been added to your Data Session")
                         : tr("You are now Connected to your Phone Call");
    } else if (other) {
        title = tr("Disconnecting");
        text = data ? tr("A Data Session has been removed from your Phone Call")
                    : tr("A Phone Call has been removed from your Data Session");
    } else {
        title = tr("Disconnected");
        text = tr("Your Call is Disconnected");
    }
    ShowBalloon(title, text);
}

void pz4::ShowBalloon(const QString& title, const QString& text)
{
    emit SignalTrayBalloon(title, text);
}

void pz4::SlotSessionAccessCode(const QString&) {}

void pz4::SlotSessionTitle(const QString&) {}

void pz4::SlotSessionDialInNumbers(const QString&, const QString&) {}

void pz4::SlotChatReset()
{
    if (dataConnected && client && client->ActiveSession().wasRecorded && ui.dockChat)
        ui.dockChat->ClearChat();
}

void pz4::SlotPlaybackStarted(bool started)
{
    if (started == playbackActive)
        return;
    playbackActive = started;
    if (!started)
        playbackCallId = QUuid().toString();
    if (recordDialog)
        recordDialog->SlotPlayStartConfirmed(started);
    if (ui.dockChat)
        ui.dockChat->AddSystemMessage(kPublicChannel, started ? tr("Playback Started") : tr("Playback Stopped"));
}

void pz4::SlotJoinSession(const CRecordedSession& record)
{
    if (recordDialog)
        recordDialog->SlotJoinSession(record);
}

void pz4::SlotWhiteboardUploadImageS3(const QString& fileName, const QString& mimeType, int size,
                                      const QVariantMap& details, const QString& context)
{
    if (xps)
        xps->S3Upload(fileName, mimeType, size, this, QVariant(details), context);
}

void pz4::SlotXpsVoiceParticipants(bool, const CVoiceParticipantList& participants)
{
    if (!ui.dockParticipants)
        return;
    for (const CVoiceParticipant& voice : participants)
        ui.dockParticipants->AddOrUpdateVoiceParticipant(voice);
}

void pz4::SendChatToCall(const QString& callGuid, const QString& text)
{
    emit SignalPXSendChat(callGuid, text);
}

void pz4::SendCommandToCall(const QString& callGuid, const QString& text)
{
    emit SignalPXSendCommand(callGuid, text);
}

void pz4::SendChatToEveryParticipant(const QString& text)
{
    if (ui.dockParticipants)
        ui.dockParticipants->SendChatToAll(text);
}

void pz4::SendChatToMarkedParticipants(const QString& text)
{
    if (ui.dockParticipants)
        ui.dockParticipants->SendChatToModerators(text);
}
