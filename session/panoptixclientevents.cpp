// The main-thread halves of the event bridge: each slot runs in the order the engine raised its
// events, updates the client and passes the fact on as Signal<name>.
#include "session/panoptixclient.h"
#include "session/serverword.h"

#include "session/kxstateengine.h"
#include "session/sessionlinks.h"

#include "core/services/settingsstore.h"
#include "server/xps.h"

namespace {

// Turns engine events into client state and signals. QEventConnected and QEventDisconnected
// bracket a call: the first starts the link watch and settles roles granted early, the second
// clears those roles and works out whether the call was lost. Between them, presenter and control
// grants are kept as call ids and compared with strMyCallGuid to set the own-role flags. Display
// size, visibility and presenting status are remembered so that repeated reports stop here, while
// simple notices pass straight through. Both ways a call can end or fail finish with ResetSession,
// after the signals that still need the session's data.
constexpr int kAutoShareDelayMs = 2000;
constexpr int kPresenterMark = 3;

} // namespace

void PanoptixClient::QEventIncoming(const QString& strCallGuid, const QString& strName)
{
    emit SignalIncoming(strCallGuid, strName);
}

void PanoptixClient::QEventResolving()
{
    emit SignalResolving();
}

void PanoptixClient::QEventConnecting()
{
    emit SignalConnecting();
}

void PanoptixClient::QEventSharingSettingsClosed()
{
    emit SignalSharingSettingsClosed();
}

void PanoptixClient::QEventPresentationRequested(const QString& strCallGuid, bool bRequested)
{
    emit SignalPresentationRequested(strCallGuid, bRequested);
}

void PanoptixClient::QEventControlRequested(const QString& strCallGuid, bool bRequested)
{
    emit SignalControlRequested(strCallGuid, bRequested);
}

void PanoptixClient::QEventMediaRequested(const QString& strCallGuid, quint32 ulFourCC, bool bRequested)
{
    emit SignalMediaRequested(strCallGuid, ulFourCC, bRequested);
}

void PanoptixClient::QEventMediaGranted(const QString& strCallGuid, quint32 ulFourCC, bool bGranted)
{
    emit SignalMediaGranted(strCallGuid, ulFourCC, bGranted);
}

void PanoptixClient::QEventRateControl(quint32 uSendRate)
{
    emit SignalRateControl(uSendRate);
}

void PanoptixClient::QEventParticipantEnter(const QString& strCallGuid, const QString& strClientGuid,
                                            ETerminalType eTerminalType, const QString& strUserName)
{
    emit SignalParticipantEnter(strCallGuid, strClientGuid, eTerminalType, strUserName);
}

void PanoptixClient::QEventParticipantLeave(const QString& strCallGuid)
{
    emit SignalParticipantLeave(strCallGuid);
}

void PanoptixClient::QEventChatReceived(const QString& strCallGuid, const QString& strMessage, bool bPrivate)
{
    emit SignalChatReceived(strCallGuid, strMessage, bPrivate);
}

void PanoptixClient::QEventWhiteboardDataReceived(const QString& strCallGuid, quint32 channel, const QByteArray& buf,
                                                  bool bPrivate)
{
    emit SignalWhiteboardDataReceived(strCallGuid, channel, buf, bPrivate);
}

void PanoptixClient::QEventClientCommandReceived(const QString& strCallGuid, const QString& strCommand, bool bPrivate)
{
    emit SignalClientCommandReceived(strCallGuid, strCommand, bPrivate);
}

// Marks the call as up, then resolves roles that arrived too early. If presentation was granted to
// call A while strMyCallGuid was still empty, QEventPresentationGranted stored A but left
// bIAmPresenter false; once this event names A as the own call, the flag becomes true.
void PanoptixClient::QEventConnected(const QString& strCallGuid, bool encrypted)
{
    callTimer.stop();
    bConnected = true;
    StartLinkWatch();
    // The name-lookup failure is forgotten once a call is up, so a later join tries the data
    // server's name first again.
    bDnsFailed = false;
    strMyCallGuid = strCallGuid;
    bEncrypted = encrypted;
    // The engine may grant roles to the own call before it reports the call connected; those
    // grants only now turn out to be the caller's own.
    if (!strMyCallGuid.isEmpty()) {
        if (strPresenterCallGuid == strMyCallGuid)
            bIAmPresenter = true;
        // A controller id alone is not enough here: bControlGranted must also be set before the
        // own call counts as having control.
        if (bControlGranted && strControllerCallGuid == strMyCallGuid)
            bIHaveControl = true;
    }
    if (pXps)
        pXps->SetInSession(true);
    if (pStateEngine)
        pStateEngine->SetConnected(strMyCallGuid, strMyClientGuid, kDataChannel, bConnected, bOutGoing, bEncrypted);
    emit SignalConnected(strCallGuid, encrypted);
    // Cleared only after SignalConnected, so a directly connected receiver still sees bConnecting
    // set. SlotCallNow refuses on either flag, so no second join can slip in between.
    bConnecting = false;
    // Only the host of a conference shares automatically, and only with the preference on. The
    // timer is bound to this object, so the shot is dropped if the client is destroyed within the
    // two seconds.
    if (!bPointToPoint && bHost && settingsGetBool(QStringLiteral("pref_autoShare_pz5"), false, false))
        QTimer::singleShot(kAutoShareDelayMs, this, &PanoptixClient::SlotExecAutoShare);
}

void PanoptixClient::QEventDisconnected()
{
    callTimer.stop();
    // bConnected has to be read before it is cleared below. The short circuit also means an
    // attempt that never connected leaves the link watch untouched and never counts as a lost
    // meeting.
    const bool lost = bConnected && StopLinkWatch();
    bConnected = false;
    // Known before the state store tells the window the call went down.
    bLastCallLost = lost;
    if (pXps)
        pXps->SetInSession(false);
    // The roles go with the call before its end is told: the views ask whether this client still
    // presents when they hear of it.
    strPresenterCallGuid.clear();
    strControllerCallGuid.clear();
    bModerator = bHasPresenter = bIAmPresenter = bIAmPresenting = bIAmPresentingDesktop = false;
    if (pStateEngine)
        pStateEngine->SetConnected(QString(), QString(), kDataChannel, false, bOutGoing, bEncrypted);
    bOutGoing = false;
    bEncrypted = false;
    SlotShowPresentation(false);
    bPresentationVisible = bPresentationMinimized = bControlGranted = bIHaveControl = false;
    // Sent ahead of SignalDisconnected and ResetSession, while the access code and the time last
    // heard still describe the call that ended.
    if (lost)
        emit SignalMeetingLost(strAccessCode, lastHeardAt);
    emit SignalDisconnected();
    EmitPresentationInformation();
    ResetSession();
    DeletePresenterPanels();
}

// Ends an attempt that did not come up, whether the engine reported it or RaiseFailure did.
// Receivers of SignalConnectionFailed run before ResetSession, so they can still read the
// session's fields.
void PanoptixClient::QEventConnectionFailed(EPz4Result eResult, const QString& strReason)
{
    callTimer.stop();
    bConnecting = bConnected = bEncrypted = false;
    // The next attempt goes to the data server's address instead of its name, whether or not the
    // window asks for this failure's text.
    if (eResult == Pz4ResultDnsFailed)
        bDnsFailed = true;
    emit SignalConnectionFailed(eResult, strReason);
    if (pXps)
        pXps->SetInSession(false);
    if (pStateEngine) {
        pStateEngine->SetConnected(QString(), QString(), kDataChannel, false, bOutGoing, false);
        // A conference join marks the voice channel as connecting before the data call is tried,
        // so a failure has to drop that mark as well as the data channel's.
        pStateEngine->ClearConnecting(kVoiceChannel);
    }
    ResetSession();
}

void PanoptixClient::QEventDisplayChanged(quint32 x, quint32 y, quint32 ulBpp)
{
    // A repeat of the current size and depth is ignored. QEventPausePresentation zeroes all three
    // values for this reason: after a pause, 1920 x 1080 at 32 bits differs from 0 x 0 at 0 and
    // brings the viewer back, although the size is the same as before.
    if (x == ulDisplayWidth && y == ulDisplayHeight && ulBpp == ulDisplayBpp)
        return;
    ulDisplayWidth = x;
    ulDisplayHeight = y;
    ulDisplayBpp = ulBpp;
    EmitPresentationInformation();
    SlotShowPresentation(true);
    emit SignalDisplayChanged(ulDisplayWidth, ulDisplayHeight, ulBpp);
}

void PanoptixClient::QEventROIChanged(qint32 lLeft, qint32 lTop, qint32 lRight, qint32 lBottom)
{
    EmitPresentationInformation();
    emit SignalROIChanged(lLeft, lTop, lRight, lBottom);
}

void PanoptixClient::QEventMyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    if (presenting == bIAmPresenting && desktop == bIAmPresentingDesktop)
        return;
    bIAmPresenting = presenting;
    bIAmPresentingDesktop = desktop;
    // Old panels go first in every case, so a switch between presenting modes rebuilds them
    // instead of adding a second set, and a stop leaves none.
    DeletePresenterPanels();
    if (bIAmPresenting || bIAmPresentingDesktop)
        CreatePresenterPanels();
    emit SignalMyStatusPresenter(presenter, presenting, desktop);
}

void PanoptixClient::QEventPresentationVisible(bool visible, bool minimized)
{
    if (visible == bPresentationVisible && minimized == bPresentationMinimized)
        return;
    bPresentationVisible = visible;
    bPresentationMinimized = minimized;
    emit SignalPresentationVisible(visible, minimized);
}

// Records who presents; a withdrawal empties the presenter id. Only a grant to the own call sets
// bIAmPresenter, and any other outcome also ends the own presenting state and removes its panels.
void PanoptixClient::QEventPresentationGranted(const QString& strCallGuid, bool bGranted)
{
    const bool isOwn = strCallGuid == strMyCallGuid;
    strPresenterCallGuid = bGranted ? strCallGuid : QString();
    bHasPresenter = bGranted;
    if (bGranted && isOwn) {
        bIAmPresenter = true;
        SlotSharingOptionsPinned(true);
    } else {
        bIAmPresenter = false;
        bIAmPresenting = false;
        DeletePresenterPanels();
    }
    SessionServices::setParticipantState(strCallGuid, kPresenterMark, bGranted);
    emit SignalPresentationGranted(strCallGuid, bGranted);
    EmitPresentationInformation();
    // The viewer is hidden when this client presents or nobody does. When someone else is granted,
    // it is left as it is, and QEventDisplayChanged shows it once a new display size arrives.
    if (bIAmPresenter || !bHasPresenter)
        SlotShowPresentation(false);
}

void PanoptixClient::QEventControlGranted(const QString& strCallGuid, bool bGranted)
{
    bControlGranted = bGranted;
    if (bGranted) {
        bIHaveControl = strCallGuid == strMyCallGuid;
        // The id is stored for other participants too, because SetAutoRemote needs it to take
        // control back from them.
        strControllerCallGuid = strCallGuid;
    } else {
        bIHaveControl = false;
        strControllerCallGuid.clear();
    }
    emit SignalControlGranted(strCallGuid, bGranted);
}

void PanoptixClient::QEventStopPresentation()
{
    if (bIAmPresenter)
        SlotGrantPresentation(strMyCallGuid, false);
}

// Sorts server commands: "zap" is swallowed, "lock" and "unlock" become SignalLockStatus and go no
// further, and the rest, role commands included, are forwarded after any effect on the own role.
void PanoptixClient::QEventServerCommandReceived(const QString& strCommand, bool bPrivate)
{
    if (strCommand == QLatin1String("zap"))
        return;
    if (strCommand == QLatin1String("lock") || strCommand == QLatin1String("unlock")) {
        bLocked = strCommand == QLatin1String("lock");
        emit SignalLockStatus(bLocked);
        return;
    }
    // The server's word is the one a participant's own role comes from.
    if (ServerWord::IsRole(strCommand)) {
        const ServerWord::Role role = ServerWord::ReadRole(strCommand);
        // Compared as QUuid values, so letter case or surrounding braces cannot make the same id
        // look different. A role word that repeats the current state does not run
        // ApplyOwnModerator again.
        if (bConnected && !strMyCallGuid.isEmpty() && QUuid(role.call) == QUuid(strMyCallGuid)
            && role.moderator != bModerator)
            ApplyOwnModerator(role.moderator);
    }
    emit SignalServerCommandReceived(strCommand, bPrivate);
}

void PanoptixClient::QEventEndOfPresentation()
{
    QEventPausePresentation();
}

void PanoptixClient::QEventPausePresentation()
{
    ulDisplayWidth = ulDisplayHeight = ulDisplayBpp = 0;
    SlotShowPresentation(false);
    emit SignalPausePresentation();
}
