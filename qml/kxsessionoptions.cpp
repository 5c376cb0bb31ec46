/*
 * Queries here mostly read the QML host, the session client or the server client at the moment of
 * the call, and answer false, zero or an empty string when the one they need is missing. The
 * constructor fetches these objects and wires their signals to the slots. SlotConnectedCall is the
 * centre: it works out whether a session is in progress, then brings mute, hand and presenter
 * state into line and tells the views. Mute and lock actions only send a request, and the views
 * hear of the change through the signal that comes back. Joining over a running call takes three
 * steps: ask, hang up, and dial once the call has ended.
 */
#include "qml/kxsessionoptions.h"

#include "core/services/dialoghelpers.h"
#include "app/launchname.h"
#include "net/kxconnection.h"
#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "qml/iqmlwindowmanager.h"
#include "qml/kxportalfileapi.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionlist.h"
#include "qml/kxtroubleshootingapi.h"
#include "qml/kxwbqmlhost.h"
#include "server/xps.h"
#include "session/kxevent.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"
#include "voip/ui/dialogvoiptuner.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace KX {

namespace {
// The data channel of the state store.
constexpr int kDataChannel = 1;
// A recording is played back as a session whose requested code has this many characters.
constexpr int kPlaybackCodeLength = 8;
} // namespace

KxSessionOptions::KxSessionOptions(QObject* parent)
    : QObject(parent)
    , m_feedbackTitle(tr("Feedback"))
{
    // The host may be null, so the methods here test it before use, and both page APIs stay null
    // without it.
    m_host = KxQmlHost::Instance();
    if (m_host) {
        m_fileApi = m_host->CreatePortalFileApi(this);
        m_troubleshootingApi = m_host->CreateTroubleshootingApi(this);
        // The first instance to arrive is the registered one; a later instance leaves that
        // registration alone.
        if (!m_host->SessionOptions())
            m_host->RegisterSessionOptions(this);
        m_whiteboard = m_host->SharedWhiteBoard();
    }
    m_client = PanoptixClient::Instance();
    connectSources();
    // The field starts as true, so this false passes the equality check in the slot and the
    // microphone reads as unmuted before any call.
    SlotLocalMutedChanged(false);
    if (m_fileApi)
        connect(m_fileApi, &KxPortalFileApi::SignalResult, this, &KxSessionOptions::SlotCallJS);
    if (m_troubleshootingApi)
        connect(m_troubleshootingApi, &KxTroubleshootingApi::SignalResult, this, &KxSessionOptions::SlotCallJS);
}

KxSessionOptions::~KxSessionOptions()
{
    // Any of these pointers may still be null, which delete accepts. Deleting a QObject also takes
    // it out of its parent's children, so an object parented to this one is not deleted a second
    // time.
    delete m_stopSupportWindow;
    delete m_fileApi;
    delete m_troubleshootingApi;
}

// Runs during construction, and a source that is null at that moment is skipped without an error.
// The client, host and whiteboard members must therefore be set before the call.
void KxSessionOptions::connectSources()
{
    if (m_client) {
        connect(m_client, &PanoptixClient::SignalDisplayChanged, this, &KxSessionOptions::SlotDisplayChanged);
        connect(m_client, &PanoptixClient::SignalPausePresentation, this, &KxSessionOptions::SlotPresentationPaused);
        connect(m_client, &PanoptixClient::SignalPresentationGranted, this, &KxSessionOptions::SlotPresentationGranted);
        connect(m_client, &PanoptixClient::SignalMyStatusPresenter, this, &KxSessionOptions::SlotMyStatusPresenter);
        connect(m_client, &PanoptixClient::SignalLocalIsModeratorChanged, this,
                &KxSessionOptions::SlotLocalIsModeratorChanged);
    }
    if (KxStateEngine* store = KxStateEngine::Instance())
        if (KxEvent* hub = store->GetEvent())
            connect(hub, &KxEvent::SignalConnectedCall, this, &KxSessionOptions::SlotConnectedCall);
    if (m_host) {
        connect(m_host, &KxQmlHost::SignalLocalMuted, this, &KxSessionOptions::SlotLocalMutedChanged);
        connect(m_host, &KxQmlHost::SignalControlRejected, this, &KxSessionOptions::SlotControlRejected);
        connect(m_host, &KxQmlHost::SignalControlAccepted, this, &KxSessionOptions::SlotControlAccepted);
        connect(m_host, &KxQmlHost::SignalControlGranted, this, &KxSessionOptions::SlotControlGranted);
        connect(m_host, &KxQmlHost::SignalRequestedPresentation, this, &KxSessionOptions::SlotRequestedPresentation);
        connect(m_host, &KxQmlHost::SignalValidateSuccess, this, &KxSessionOptions::SlotValidateSuccess);
        connect(m_host, &KxQmlHost::SignalValidateFail, this, &KxSessionOptions::SlotValidateFail);
        connect(m_host, &KxQmlHost::SignalLocalParticipantHandGranted, this,
                &KxSessionOptions::SlotLocalParticipantHandGrandted);
        connect(m_host, &KxQmlHost::SignalLocalParticipantHandRaised, this,
                &KxSessionOptions::SlotLocalParticipantHandRaised);
        // Signal to signal: nothing is cached here, because isRecordingSession() asks the host
        // again when a view reads the property.
        connect(m_host, &KxQmlHost::SignalRecordStartConfirmedChanged, this,
                &KxSessionOptions::isRecordingSessionChanged);
        connect(m_host, &KxQmlHost::SignalConnectFail, this, &KxSessionOptions::SlotConnectFail);
        connect(m_host, &KxQmlHost::SignalPresenterChanged, this, &KxSessionOptions::presenterChanged);
    }
    if (m_whiteboard) {
        // Queued: the whiteboard's own handling of the change has returned first.
        connect(m_whiteboard, &KxWbQmlHost::SignalPresenterChanged, this, &KxSessionOptions::SlotWbPresenterChanged,
                Qt::QueuedConnection);
        connect(m_whiteboard, &KxWbQmlHost::SignalWhiteboardPresentationStarted, this,
                &KxSessionOptions::SlotWbPresentationStarted);
        connect(m_whiteboard, &KxWbQmlHost::SignalPresentationPausedChanged, this,
                &KxSessionOptions::wbSharingPausedChanged);
    }
    if (Xps* xps = Xps::Instance()) {
        connect(xps, &Xps::SignalXpsLock, this, &KxSessionOptions::SlotXpsLockChanged);
        connect(xps, &Xps::SignalXpsUnLock, this, &KxSessionOptions::SlotXpsUnlockChanged);
    }
}

bool KxSessionOptions::isPresenter() const
{
    return m_host && m_host->IsMyselfPresenter();
}

bool KxSessionOptions::isWbSharingPaused() const
{
    return m_whiteboard && m_whiteboard->isPresentationPaused();
}

bool KxSessionOptions::hasPresenter() const
{
    return m_host && m_host->IsPresentationGranted() && m_host->ViewerState();
}

bool KxSessionOptions::canRecord() const
{
    return Xps::Instance() && Xps::Instance()->GetAccount().premium;
}

bool KxSessionOptions::canMic() const
{
    // Both sides must allow voice: the account by its own right and the active session by its voip
    // flag. An account with voice in a session without it gets false.
    return Xps::Instance() && Xps::Instance()->GetAccount().voipEnabled && m_client && m_client->ActiveSession().voip;
}

int KxSessionOptions::rowCount() const
{
    KxSessionList* list = m_host ? m_host->SessionListModel() : nullptr;
    return list ? list->rowCount() : 0;
}

void KxSessionOptions::SetConnecting(bool connecting)
{
    m_connecting = connecting;
    emit connectingChanged();
}

void KxSessionOptions::SetPanelsShown(bool participants, bool hands)
{
    // Both properties share one change signal, so the pair is compared and stored together and a
    // change of both is announced once, after both fields hold their new values.
    if (participants == m_participantListShown && hands == m_handRaiseListShown)
        return;
    m_participantListShown = participants;
    m_handRaiseListShown = hands;
    emit panelsShownChanged();
}

void KxSessionOptions::SetHandRaised(bool raised)
{
    // There is no comparison with the old value, so the signal also goes out when the state stays
    // the same, for example when raiseHand() is followed by the host's own report.
    m_handRaised = raised;
    emit raiseHandChanged();
}

void KxSessionOptions::SetFeedbackTitle(const QString& title)
{
    m_feedbackTitle = title;
    // The signal differs from this setter only in the case of its first letter; a call to the
    // wrong one would announce a title that was never stored.
    emit setFeedbackTitle();
}

void KxSessionOptions::SetFeedbackHeight(int height)
{
    m_feedbackHeight = height;
    emit setFeedbackHeight();
}

void KxSessionOptions::SetOfflineMode(bool offline)
{
    m_offlineMode = offline;
    emit offlineModeChanged();
}

CParticipant* KxSessionOptions::myParticipant() const
{
    ParticipantListDockWidget* dock = m_host ? m_host->ParticipantDock() : nullptr;
    return dock ? dock->LocalParticipant() : nullptr;
}

void KxSessionOptions::switchToNormalWindowMode()
{
    if (IQmlWindowManager* manager = m_host ? m_host->WindowManager() : nullptr)
        manager->switchToNormalWindowMode();
}

// --- Joining and leaving -------------------------------------------------------------------------

bool KxSessionOptions::askJoinOverCall()
{
    // No is the default: a stray Return keeps the meeting the user is in.
    QMessageBox box(QMessageBox::Question, QString(), tr("Disconnect and dial the selected room?"),
                    QMessageBox::Yes | QMessageBox::No, m_host ? m_host->ActiveWindow() : nullptr);
    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No})
        setStandardButtonText(box.button(button), button);
    box.setDefaultButton(QMessageBox::No);
    // The box lives on the stack, so its entry is removed right after exec() and before any
    // return, or the dialog list would keep a pointer to a destroyed box.
    dialogParentPush(&box, QStringLiteral("joinOverCall"), false);
    const int answer = box.exec();
    dialogParentRemove(&box);
    // Anything but Yes counts as a refusal, including closing the box. The caller then stops, and
    // the login controls are enabled again so that the user can make another choice.
    if (answer == QMessageBox::Yes)
        return true;
    if (m_host)
        m_host->EnableLoginControls();
    return false;
}

void KxSessionOptions::startSession(const QString& accessCode)
{
    if (!m_host)
        return;
    // Without a running call there is nothing to end, so the room is dialled at once and no
    // question is asked.
    if (!m_host->IsConnectedCall()) {
        m_host->Dial(accessCode, true, true, true);
        return;
    }
    if (!askJoinOverCall())
        return;
    m_host->HangUp(-1, false);
    // The engine ends the call a moment later; the session client takes no second one before.
    m_host->AfterCallEnded([host = QPointer<KxQmlHost>(m_host), accessCode] {
        // The callback runs later and may outlive the host, hence the guarded pointer. It holds
        // its own copy of the code and does not capture this object, so it does not depend on
        // either the caller's string or this object still existing.
        if (!host)
            return;
        host->Dial(accessCode, true, true, true);
        host->LoadWebViewServerUrl();
    });
}

void KxSessionOptions::startGuestSession(const QString& accessCode, const QString& name, const QString& email)
{
    startGuestSession(accessCode, name, email, QString());
}

// The code is dialled as typed: automatic remote support is entered from the main window's own
// support action only, never from a code that a link, a page or a playback request brings.
void KxSessionOptions::startGuestSession(const QString& accessCode, const QString& name, const QString& email,
                                         const QString& /*server*/)
{
    if (!m_host)
        return;
    // The answer is kept because HangUp() may change it: the same value must later decide between
    // dialling now and waiting for the old call to end.
    const bool hangUp = m_host->IsConnectedCall();
    if (hangUp) {
        if (!askJoinOverCall())
            return;
        m_host->HangUp(-1, false);
    }
    // Set only after the user has agreed, so a refused join leaves the account's name and address
    // as they were, and before dialling, so both are in place when the call goes out.
    SetAccountAlias(name);
    SetAccountEmail(email);
    if (!hangUp) {
        m_host->DialNow(accessCode);
        return;
    }
    // The engine ends the call a moment later; the session client takes no second one before.
    m_host->AfterCallEnded([host = QPointer<KxQmlHost>(m_host), accessCode] {
        if (host)
            host->DialNow(accessCode);
    });
}

void KxSessionOptions::leaveSession()
{
    if (m_host)
        m_host->DisconnectAction();
}

void KxSessionOptions::endSession(bool doKill)
{
    if (m_host)
        m_host->DisconnectAllAction(doKill);
}

void KxSessionOptions::leaveSessionPromptForEnd()
{
    QWidget* parent = m_host ? m_host->ActiveWindow() : nullptr;
    QString requested = m_client ? m_client->ActiveSession().requestedAccessCode : QString();
    // A leading exclamation mark is not part of the length test. "!12345678" has nine characters
    // and becomes "12345678" with eight, which is recognised as a playback; unstripped it would
    // fall through to the meeting question.
    if (requested.startsWith(QLatin1Char('!')))
        requested.remove(0, 1);
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::NoButton, parent);
    if (requested.size() == kPlaybackCodeLength) {
        box.setText(tr("Would you like to end the playback?"));
        // The default button keeps the playback running, so a stray Return does not end it.
        box.setDefaultButton(box.addButton(tr("No"), QMessageBox::RejectRole));
        QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::NoRole);
        dialogParentPush(&box, QStringLiteral("endPlayback"), false);
        box.exec();
        dialogParentRemove(&box);
        // The buttons are custom ones, so the choice is read from clickedButton() and not from the
        // result of exec(). Closing the box without Yes leaves the playback running.
        if (box.clickedButton() == yes)
            leaveSession();
        return;
    }
    // Only the host or a moderator may end the meeting for everyone, and the limited flag
    // overrules both. A moderator with modLim set leaves without a question, just like an ordinary
    // participant; a moderator without it goes on to the box below.
    if ((!isLocalParticipantHost() && !isModeratorFull()) || isModeratorLimited()) {
        leaveSession();
        return;
    }
    box.setText(tr("Would you like to end the meeting as well (this will disconnect everyone)?"));
    box.setDefaultButton(box.addButton(tr("Don't Leave"), QMessageBox::RejectRole));
    QPushButton* leave = box.addButton(tr("Leave"), QMessageBox::NoRole);
    QPushButton* end = box.addButton(tr("Leave and End Meeting"), QMessageBox::YesRole);
    dialogParentPush(&box, QStringLiteral("leaveOrEnd"), false);
    box.exec();
    dialogParentRemove(&box);
    // Ending asks the server client to close the session first and then hangs up locally. The
    // hang-up does not depend on the server client being there, so the user gets out either way.
    // "Don't Leave" matches neither branch and changes nothing.
    if (box.clickedButton() == end) {
        if (Xps* xps = Xps::Instance())
            xps->CloseSession(m_host);
        if (m_host)
            m_host->HangUp(-1, false);
    } else if (box.clickedButton() == leave) {
        leaveSession();
    }
}

void KxSessionOptions::emitConnectedChanged()
{
    // Views that react to this first signal still read the previous in-progress value; the slot
    // below recomputes it and may emit the signal again.
    emit connectedChanged();
    // The argument carries no meaning, as the slot ignores it and derives the state itself.
    // Passing false here does not report a disconnect.
    SlotConnectedCall(false);
}

void KxSessionOptions::emitEnableJoinButton(bool bEnable)
{
    // The sense is inverted: an enabled join button means online, so true clears offline mode.
    SetOfflineMode(!bEnable);
}

// --- Queries -------------------------------------------------------------------------------------

QString KxSessionOptions::currentAccessCode() const
{
    return m_client ? m_client->ActiveSession().accessCode : QString();
}

QString KxSessionOptions::currentSessionName() const
{
    return m_client ? m_client->ActiveSession().title : QString();
}

QString KxSessionOptions::lastDialedNumber() const
{
    return m_host ? m_host->RecentRoomNumber() : QString();
}

bool KxSessionOptions::isLocalParticipantHost() const
{
    return m_client && m_client->Host();
}

bool KxSessionOptions::isModeratorFull() const
{
    // The participant's own entry wins, even when it says false while the session's flag says
    // true. The session's flag counts only as long as there is no local participant to ask.
    if (CParticipant* me = myParticipant())
        return me->moderator;
    return m_client && m_client->ActiveSession().isModerator;
}

bool KxSessionOptions::isModeratorLimited() const
{
    return m_client && m_client->ActiveSession().modLim;
}

bool KxSessionOptions::isValidatedGuest() const
{
    return m_client && m_client->ActiveSession().valGuest;
}

bool KxSessionOptions::isSessionLocked() const
{
    return m_client && m_client->Locked();
}

bool KxSessionOptions::isCurrentSessionOpen() const
{
    KxSessionList* list = m_host ? m_host->SessionListModel() : nullptr;
    if (!m_client || !list)
        return false;
    // A room that is not in the account's list gives a negative row, as for a guest in someone
    // else's meeting, and reads as not open. The row is tested before it is turned into a model
    // index.
    const int row = list->indexOfAccessCode(currentAccessCode());
    return row >= 0 && list->data(list->index(row), KxSessionList::IsOpenRole).toBool();
}

bool KxSessionOptions::isRecordingSession() const
{
    return m_host && m_host->IsRecordStartConfirmed();
}

bool KxSessionOptions::isAutoRecorded() const
{
    return m_client && m_client->ActiveSession().ar;
}

bool KxSessionOptions::GetRecLimitControls() const
{
    // The client's flag counts only while a session is in progress, so a value left from an ended
    // session has no effect.
    return m_sessionInProgress && m_client && m_client->ActiveSession().recLimitControl;
}

bool KxSessionOptions::isGuestParticipantListAllowed() const
{
    return m_host && m_host->GuestParticipantListAllowed();
}

bool KxSessionOptions::hasFeedbackUrl() const
{
    return m_host && !m_host->FeedbackUrl().isEmpty();
}

bool KxSessionOptions::hasSurveyUrl() const
{
    return m_host && !m_host->SurveyUrl().isEmpty();
}

bool KxSessionOptions::isHandRaiseGranted() const
{
    CParticipant* me = myParticipant();
    return me && me->handAccepted;
}

// --- Voice, hand and lock ------------------------------------------------------------------------

void KxSessionOptions::muteMyVoip()
{
    // The muted flag is not touched here. It follows when the host reports the new state through
    // SignalLocalMuted, so the views show what really happened.
    if (m_host)
        m_host->MuteLocalParticipant(true);
}

void KxSessionOptions::unmuteMyVoip()
{
    if (m_host)
        m_host->UnmuteAction();
}

void KxSessionOptions::muteSpeakers(bool bMute)
{
    if (pzphone* phone = pzphone::Instance())
        phone->SetSpeakerMuteQuiet(bMute);
}

bool KxSessionOptions::raiseHand()
{
    // The views see the raised hand at once, even without a client to send it to. With a client,
    // an earlier grant is withdrawn first and the new request goes out last, so the withdrawal
    // cannot cancel it.
    SetHandRaised(true);
    if (!m_client)
        return true;
    if (CParticipant* me = myParticipant()) {
        m_client->GrantMedia(me->CallText(), PanoptixClient::kMediaHand, false);
        // A participant found by myParticipant() came from the host's dock, so the host is not
        // null here and needs no test of its own.
        if (me->handAccepted)
            if (ParticipantListDockWidget* dock = m_host->ParticipantDock())
                dock->UpdateParticipantState(me, EParticipantState::handAccepted, false);
    }
    m_client->SendClientStatus(QString(), QStringLiteral("hand"), QStringLiteral("done"));
    m_client->RequestMedia(PanoptixClient::kMediaHand, true);
    return true;
}

bool KxSessionOptions::lowerHand()
{
    SetHandRaised(false);
    // Only the request is withdrawn; the participant's granted state is not edited here as it is
    // in raiseHand().
    if (m_client)
        m_client->RequestMedia(PanoptixClient::kMediaHand, false);
    return true;
}

void KxSessionOptions::SlotLocalParticipantHandRaised(bool b)
{
    // Stores and announces the state without requesting anything from the client, since sending it
    // on would echo a change the host has just reported.
    SetHandRaised(b);
}

// The window has already answered the grant on the wire (the hand lowered, the microphone
// opened); granting the hand to the own call again would request it anew and raise it for everyone.
void KxSessionOptions::SlotLocalParticipantHandGrandted(bool)
{
    // The argument is dropped because isHandRaiseGranted() reads the state from the participant
    // entry when a view asks.
    emit raiseHandGrantedChanged();
}

void KxSessionOptions::lockSession()
{
    const QMessageBox::StandardButton answer = showConfirmDialog(
        tr("Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter "
           "once the meeting is locked."),
        m_host ? m_host->ActiveWindow() : nullptr, true, QMessageBox::Yes | QMessageBox::No, false);
    // Declining still emits a completion, the unlocked one, so a view waiting for the outcome does
    // not wait forever. After Yes the completion comes later, through the server client's lock
    // signal.
    if (answer != QMessageBox::Yes) {
        emit unlockSessionComplete();
        return;
    }
    if (Xps* xps = Xps::Instance())
        xps->LockSession(m_host);
}

void KxSessionOptions::unlockSession()
{
    if (Xps* xps = Xps::Instance())
        xps->UnlockSession(m_host);
}

void KxSessionOptions::toggleLockSession()
{
    // The direction comes from the client's lock state at this moment, not from a stored flag.
    // Only locking asks for confirmation.
    if (isSessionLocked())
        unlockSession();
    else
        lockSession();
}

void KxSessionOptions::SlotXpsLockChanged(bool, const QString&)
{
    // The success flag is not passed on: the completion signal says that an answer came, and a
    // view calls isSessionLocked() to learn the resulting state. The same holds for the unlock
    // slot.
    emit sessionLockedChanged();
    emit lockSessionComplete();
}

void KxSessionOptions::SlotXpsUnlockChanged(bool, const QString&)
{
    emit sessionLockedChanged();
    emit unlockSessionComplete();
}

void KxSessionOptions::printChat()
{
    if (m_host)
        m_host->PrintChat();
}

void KxSessionOptions::saveChatToFile()
{
    if (m_host)
        m_host->SaveChat();
}

void KxSessionOptions::sendLog(const QString& msg)
{
    Xps::Log(msg);
}

// --- State ---------------------------------------------------------------------------------------

void KxSessionOptions::SlotConnectedCall(bool)
{
    if (m_host)
        m_host->EnableLoginControls();
    KxStateEngine* store = KxStateEngine::Instance();
    pzphone* phone = pzphone::Instance();
    // The data side counts only when the state store and the client both report a connection,
    // while an active phone call is enough by itself. With the store connected, the client not yet
    // connected and no phone call, the session is not in progress; the same case with an active
    // phone call is.
    const bool data = store && store->IsConnected(kDataChannel) && m_client && m_client->IsConnected();
    const bool inProgress = data || (phone && phone->IsCallActive(-1));
    // Stored before anything is emitted, because views read this field through
    // isSessionInProgress() when connectedChanged arrives.
    m_sessionInProgress = inProgress;
    if (inProgress) {
        SlotPresentationGranted(QString(), false);
        if (m_host) {
            m_host->HideLogin();
            m_host->CloseSplash();
        }
    }
    IQmlWindowManager* manager = m_host ? m_host->WindowManager() : nullptr;
    // A manager can only come from a host, so the host is not null in this test. During a session
    // the windows are shown regardless; outside one, they stay hidden if signing out hid them.
    if (manager && (inProgress || !m_host->HiddenBySignOut()))
        manager->showAll();
    DialogVoipTuner* tuner = m_host ? m_host->AudioTuner() : nullptr;
    // The tuner is created on the first run that finds none and handed to the host, so later runs
    // get the same one back from AudioTuner(). It is hidden before the hand-over, which also lets
    // the visibility test below pass for a new one.
    if (m_host && !tuner) {
        tuner = new DialogVoipTuner(phoneHost(), m_host->MainWidget());
        tuner->hide();
        m_host->SetAudioTuner(tuner);
        // A window that keeps no wizard leaves none to ask.
        if (m_host->AudioTuner() != tuner) {
            delete tuner;
            tuner = nullptr;
        }
    }
    // While the tuner is on screen only this signal is held back. The in-progress field has
    // already changed, and the mute, hand and lock updates below still go out.
    if (!tuner || !tuner->isVisible())
        emit connectedChanged();
    if (inProgress) {
        // The host is exempt from mute on join. For anyone else the session's flag sets the state
        // on each run: true shows the microphone as muted, false as open.
        if (m_client && !isLocalParticipantHost())
            SlotLocalMutedChanged(m_client->ActiveSession().muteOnJoin);
    } else {
        // Out of a session nothing may survive from the last one, so the whiteboard presenter, the
        // presentation right and the raised hand are all reset before the microphone.
        SlotWbPresenterChanged(false);
        SlotPresentationGranted(QString(), false);
        SetHandRaised(false);
        // Muted is a state of the own place in a call: out of one the microphone reads Mute, as at
        // the first sign-in, until the next call says otherwise.
        SlotLocalMutedChanged(false);
    }
    // Sent on each run, since the lock state belongs to the client's session and a new or ended
    // call can change it without a lock or unlock answer.
    emit sessionLockedChanged();
    // The window is only hidden here and stays owned by this object; the destructor deletes it.
    if (m_stopSupportWindow)
        m_stopSupportWindow->hide();
}

void KxSessionOptions::SlotConnectFail(int eResult, const QString& strReason)
{
    if (m_host)
        m_host->EnableLoginControls();
    // Both values are stored before connectError goes out, because its receivers fetch them
    // through errorCode() and errorMessage(). The in-progress field is not recomputed here.
    m_errorCode = eResult;
    m_errorMessage = strReason;
    emit connectError();
    emit connectedChanged();
}

void KxSessionOptions::SlotLocalMutedChanged(bool b)
{
    // SlotConnectedCall() reports the mute state again on each run, so equal values stop here and
    // the views are not told of a change that did not happen.
    if (b == m_myVoipMuted)
        return;
    m_myVoipMuted = b;
    emit myVoipMuteChanged();
}

void KxSessionOptions::SlotValidateSuccess()
{
    if (m_fileApi && Xps::Instance()) {
        // One copy of the account supplies the name, password and id, so the three belong together
        // even if the server client's account changes afterwards.
        const CAccountInfo account = Xps::Instance()->GetAccount();
        m_fileApi->setAccount(account.username, account.password, KxConnection::UserAgent(), account.id);
    }
    // The web view goes online even when there is no file API to receive the account.
    if (m_host)
        m_host->SetWebViewOnline();
}

void KxSessionOptions::SlotValidateFail()
{
    if (m_fileApi)
        m_fileApi->setAccount(m_host ? m_host->LoginUserName() : QString(), QString(), KxConnection::UserAgent(),
                              QString());
}

} // namespace KX
