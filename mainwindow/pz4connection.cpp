// A session's call coming up, failing and ending, and logging out of the account.
#include "mainwindow/pz4.h"

#include "dialogs/kxmessagebox.h"
#include "dialogs/login/login.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxwindowmanager.h"

#include "panels/chatdockwidget.h"
#include "panels/handraisedockwidget.h"
#include "panels/kxdockwidget.h"
#include "panels/kxlineedit.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"
#include "prefs/options.h"
#include "prefs/setup.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/videodockwidget.h"
#include "voip/pzphone.h"
#include "voip/ui/dialogvoiptuner.h"
#include "voip/ui/phonedockwidget.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

const QString kHangUpSound = QStringLiteral(":/Sounds/Resources/hangup.raw");
constexpr int kHangUpSoundVolume = 10;
constexpr int kStartPageWidth = 200;
constexpr int kStartPageHeight = 300;
constexpr int kStartPageSmallest = 50;
constexpr int kStartPageLargest = 2000;
// A host's participant-list hint follows just after the call's start is shown.
constexpr int kParticipantHintDelayMs = 10;

} // namespace

void pz4::InitializeCallState()
{
    connect(&redialTimer, &QTimer::timeout, this, &pz4::SlotDialNumberInGui);
    connect(&connectedChangedTimer, &QTimer::timeout, this, [this] {
        if (KX::KxSessionOptions* options = SessionOptionsEnd())
            options->emitConnectedChanged();
    });
    pinTimer.setSingleShot(true);
    connect(&pinTimer, &QTimer::timeout, this, &pz4::SlotKillPin);
    if (ui.editNumber) {
        // What the user types is the user's own; what a dial put there keeps that dial's source.
        connect(ui.editNumber, &QLineEdit::textEdited, this, [this] { numberFieldSource = DialSource::Local; });
        InstallNumberCompleter();
    }
}

void pz4::ResetSessionRoles()
{
    for (QString* role : {&recorderCallId, &playbackCallId, &recordingName, &controllerCallId, &pinCheckedSupporter,
                          &desktopControllerCall}) {
        if (!role->isNull())
            *role = QString();
    }
    remoteControlActive = false;
    supportOffersSent.clear();
}

void pz4::SlotPXConnectionFailed(EPz4Result code, const QString& text)
{
    // A call offered by the far end stays up; the session it carried is gone all the same, so
    // its state is reset and the failure shown.
    const bool farEndVoice = phone && phone->IsIncomingCall() && phone->IsCallActive(-1);
    ResetSessionRoles();
    ui.btnDial->setEnabled(true);
    ui.editNumber->setReadOnly(false);
    // The session client has ended the data call already; only the phone's leg is left.
    if (!farEndVoice && phone)
        phone->HangUp(-1);
    if (code == Pz4ResultUpdateRequired) {
        UpdateUiState(false);
        return;
    }
    const auto raiseLoginWindow = [this] {
        auto* loginWindow = qobject_cast<QWidget*>(login.data());
        if (loginWindow && loginWindow->isVisible()) {
            loginWindow->raise();
            loginWindow->activateWindow();
        }
    };
    // After a lost meeting the engine's failure repeats what the user was told; a later one, say
    // of a rejoin, is shown again.
    if (!offlineMode && !(client && client->LastCallLost())) {
        QString message = code == Pz4ResultExplained ? text : QString();
        if (message.isEmpty() && client)
            message = client->ConnectionFailureText(code);
        emit SignalConnectFail(code, message);
        // The start window keeps the code that was tried, to join with once the cause is gone (a
        // locked meeting unlocked, for one), as after a lost meeting.
        OfferFailedCode();
        // The start window comes up first, so the notice stands over it; the notice is not waited
        // for (the engine's next event must not run inside this one).
        raiseLoginWindow();
        constexpr EPz4Result kMeetingFull = EPz4Result(804);
        constexpr EPz4Result kMeetingLocked = EPz4Result(805);
        if (code == kMeetingFull || code == kMeetingLocked)
            openInfoDialog(QStringLiteral("PZ5"), message, GetActiveWindow());
        else if (code == Pz4ResultServerUnreachable)
            AskOfflineMode(message, true);
        else
            openErrorDialog(message, GetActiveWindow());
    } else {
        raiseLoginWindow();
    }
    if (phone && !farEndVoice)
        phone->SlotVoipDisconnected(-1, false);
    UpdateUiState(false);
    ScheduleConnectedChanged();
    SetConnecting(false);
}

void pz4::OfferFailedCode()
{
    auto* window = qobject_cast<KX::Login*>(login.data());
    const QString code = client ? client->LastCallCode() : QString();
    // A meeting's code or a recording's number; the tuning wizard's test calls name no meeting.
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]+$"));
    if (window && kDigits.match(code).hasMatch())
        window->offerAccessCode(code);
}

void pz4::SlotActionLogout()
{
    if (auto* window = qobject_cast<KX::Login*>(login.data())) {
        window->setLoggedOutByUser(true);
        window->showLoginButton();
    }
    settingsSync();
    SlotActionDisconnect();
    if (Setup::Instance())
        Setup::Instance()->SlotClearAccount();
    if (auto* manager = qobject_cast<KX::KxWindowManager*>(windowManager.data()))
        manager->hideAll();
    hide();
    // The call's end comes later (nothing here waits for it), and must not bring the windows back.
    hiddenBySignOut = true;
    RefreshLoginEdition(true);
    if (auto* window = qobject_cast<KX::Login*>(login.data())) {
        // At its login page, to sign in again: the account's fields, Clear Account and Change
        // Server are the user's again (the refused account that follows enables them as well).
        window->showLoginPage();
        window->raise();
    }
}

void pz4::SlotConnectedCall(bool connected)
{
    if (!sharedScreenViewer && client && client->Viewer())
        sharedScreenViewer = client->Viewer();
    if (whiteboard)
        QMetaObject::invokeMethod(whiteboard, "SlotClearParticipants");
    if (connected != inCall) {
        inCall = connected;
        if (connected)
            meetingEndAnnounced = false;
        emit SignalConnectedCall(connected);
        if (ui.dockChat)
            ui.dockChat->SlotConnectedCall(connected);
        if (ui.dockParticipants)
            ui.dockParticipants->SlotConnectedCall(connected);
        if (ui.dockHandRaise)
            ui.dockHandRaise->SlotConnectedCall(connected);
        if (connected)
            ShowRecordingHeld();
        if (ui.actionLeave_Meeting)
            ui.actionLeave_Meeting->setVisible(connected);
        if (connected)
            CallStarted();
        else
            CallEnded();
    }
    SetConnecting(false);
}

void pz4::ShowRecordingHeld()
{
    if (ui.dockParticipants && !recorderCallId.isEmpty())
        ui.dockParticipants->AddRecorder(recorderCallId);
    if (ui.dockParticipants && !playbackCallId.isEmpty())
        ui.dockParticipants->AddPlayer(playbackCallId);
    ChatDockWidget* chat = GetChatDock();
    if (chat && recordingConfirmed && !recorderCallId.isEmpty())
        chat->AddSystemMessage(recorderCallId, tr("Recording In Progress"));
}

void pz4::CallStarted()
{
    // A redial still waiting from the last call would leave this one for another session.
    CancelRedial();
    callDurationMs = 0;
    clockTimer.start(kClockTickMs);
    if (autoRemoteMode)
        ShowAutoRemoteDialog();
    if (client && client->Engine())
        client->Engine()->UpdateHostOption(moderator);
    // The wizard runs between meetings (it ends a meeting before it starts): one still open as a
    // meeting begins, from the start window that joined it, closes, and gives the stage it held
    // (every other window hidden) back to the meeting's windows.
    if (voipTuner && voipTuner->isVisible())
        voipTuner->close();
    if (ui.actionAudioWizard) {
        ui.actionAudioWizard->setEnabled(false);
        ui.actionAudioWizard->setToolTip(tr("The audio tuning wizard runs between meetings: leave the meeting first"));
    }
    // The phone panel always floats in the QML interface: only a shown one comes back after the call.
    phoneDockWasShown = ui.dockPhone && ui.dockPhone->isVisible();
    for (KxDockWidget* dock : std::initializer_list<KxDockWidget*>{ui.dockSessions, ui.dockRecordings, ui.dockVideos}) {
        if (dock)
            dock->SetTemporarilyHidden(true);
    }
    if (phone && phone->IsIncomingCall() && phone->IsCallActive(-1)) {
        SetStatusText(tr("Call From: %1").arg(phone->GetDialString()));
    } else {
        const QString title = stateEngine ? stateEngine->GetSessionTitle() : QString();
        if (!title.isEmpty()) {
            meetingStatusTitle = title;
            meetingStatusText = tr("Meeting: %1").arg(title);
            SetStatusText(meetingStatusText);
        }
        const bool data = stateEngine && stateEngine->IsConnected(PanoptixClient::kDataChannel);
        const bool voice = stateEngine && stateEngine->IsConnected(PanoptixClient::kVoiceChannel);
        if (data && accountInfo.isHost)
            QTimer::singleShot(kParticipantHintDelayMs, this, &pz4::SlotShowHelp_ParticipantList);
        else if (voice && client && client->PointToPoint() && client->PrefVoice())
            UpdateDialControls(false);
    }
    UpdateVoipAction();
    UpdateDialControls(false);
}

void pz4::CallEnded()
{
    clockTimer.stop();
    if (ui.actionAudioWizard) {
        ui.actionAudioWizard->setEnabled(true);
        ui.actionAudioWizard->setToolTip(QString());
    }
    SetStatusText(QString());
    UpdateVoipAction();
    for (KxDockWidget* dock : std::initializer_list<KxDockWidget*>{ui.dockChat, ui.dockHandRaise, ui.dockParticipants}) {
        if (dock)
            dock->SetTemporarilyHidden(true);
    }
    if (phoneDockWasShown && ui.dockPhone)
        ui.dockPhone->SetTemporarilyHidden(false);
    for (KxDockWidget* dock : std::initializer_list<KxDockWidget*>{ui.dockVideos, ui.dockRecordings, ui.dockSessions}) {
        if (dock)
            dock->SetTemporarilyHidden(false);
    }
    if (autoRemoteMode) {
        if (auto* box = qobject_cast<KxMessageBox*>(autoSupportBox.data()))
            box->setText(tr("Redialing into the room to remain in Auto Support Mode."));
        ScheduleRedial(kRedialAutoSupportMs);
    } else if (Options::ReconnectAlways()) {
        ScheduleRedial(kRedialReconnectMs);
    }
    emit SignalPlaybackStarted(false);
    emit SignalRecordStarted(false);
    if (phone)
        phone->PlaySound(kHangUpSound, true, true, kHangUpSoundVolume, nullptr);
    UpdateDialControls(false);
}

void pz4::SlotPXDisconnected()
{
    whiteboardPresenterRequest.clear();
    autoShareOffered = false;
    announcedPresenters.clear();
    // A presenter whose call ended has nothing left to present: the mini toolbar gives way to the
    // window, whether the windows were hidden or the share had put the mini toolbar in their place.
    HideMiniToolbar(false);
    if (KX::KxWindowManager* manager = WindowManagerEnd(); manager && manager->isMiniToolbarMode())
        manager->switchToNormalWindowMode();
    // The window just shown again goes over what was shown while it was away: the notice of the loss
    // stays in front of it.
    if (meetingLostNotice)
        meetingLostNotice->raise();
    // A call offered by the far end outlives the session; the session's own state does not.
    const bool voiceUp = (client && client->PrefVoice()) || (phone && phone->IsCallActive(-1));
    if (voiceUp && phone && !phone->IsIncomingCall())
        phone->HangUp(-1);
    UpdateUiState(false);
    if (ui.dockHandRaise)
        ui.dockHandRaise->SlotConnectedCall(false);
    if (ui.dockChat)
        ui.dockChat->SlotConnectedCall(false);
    emit SignalPlaybackStarted(false);
    emit SignalRecordStarted(false);
    if (statusLabel)
        statusLabel->hide();
    feedbackUrl.clear();
    if (!startPageUrl.isEmpty() && startPage) {
        const QUrlQuery query(startPageUrl);
        bool ok = false;
        int width = query.queryItemValue(QStringLiteral("w")).toInt(&ok);
        width = ok ? width : kStartPageWidth;
        int height = query.queryItemValue(QStringLiteral("h")).toInt(&ok);
        height = ok ? height : kStartPageHeight;
        startPage->setMinimumSize(kStartPageSmallest, kStartPageSmallest);
        startPage->setMaximumSize(kStartPageLargest, kStartPageLargest);
        startPage->resize(width, height);
        startPage->show();
        startPage->activateWindow();
    }
    emit SignalWhiteboardCallState(false, false, false, false);
}
