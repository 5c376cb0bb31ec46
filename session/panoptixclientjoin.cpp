// The road of a join: access code, session lookup, voice and data calls, and back out through
// hang-up, the call time-out and the engine's shutdown. Everything here runs on the main thread;
// failures travel the queued engine-event path, so they are handled after the operation returns.
#include "session/panoptixclient.h"

#include "session/joinlink.h"
#include "session/kxstateengine.h"
#include "session/sessionlinks.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "server/xps.h"
#include "server/xpslinks.h"

using KX::E_FAIL;
using KX::HRESULT;
using KX::S_OK;

namespace {

// Carries a join from a typed code or received link to running calls. SlotCallNow sends the lookup
// and starts the call timer; SlotXpsSessionGuid accepts the matching reply and hands a good one to
// StartSessionCalls, which copies the session's rights and chooses data, voice or both.
// bSessionLookupPending, bConnecting and bConnected together keep a second join out. Errors go
// through RaiseFailure, and each failing step must leave exactly one report, which is why some
// steps tell their caller whether they have already raised it.
QUrl webServerUrl()
{
    const XpsLinks links = xpsLinks();
    return links.webServerUrl ? links.webServerUrl() : XpsSettings::webServerUrl();
}

} // namespace

// Emits the same event the engine path uses, so a failure found here gets the same clean-up in
// QEventConnectionFailed as one reported by the engine.
void PanoptixClient::RaiseFailure(EPz4Result code, const QString& reason)
{
    emit SEventConnectionFailed(code, reason);
}

void PanoptixClient::EmitActiveSession()
{
    emit SignalActiveSession(eAccountType, bHost, bModerator, bPointToPoint, bPrefVoice, bHasData,
                             bGuestParticipantList, bGuestPrivateChat, bGuestPublicChat, eSpeed);
}

void PanoptixClient::SetCallTimeout(int milliseconds)
{
    m_callTimeoutMs = milliseconds;
}

// The three members start with the caller's texts and the current one-time code, and are copied
// back whatever the result. A caller must therefore check the returned status and not judge by
// whether the texts changed.
HRESULT PanoptixClient::ParseSessionAddress(const QString& text, QString& dialText, QString& fullText,
                                            bool keepNumberForm)
{
    JoinLink::Address address{dialText, fullText, strOneTimeCode};
    const HRESULT hr = JoinLink::ParseAddress(text, keepNumberForm, &address);
    dialText = address.dialText;
    fullText = address.fullText;
    strOneTimeCode = address.oneTimeCode;
    return hr;
}

// An empty code stands for the current session's access code. An empty link is returned without
// being logged.
QString PanoptixClient::buildJoinUrl(bool noGuestMark, bool support, const QString& code)
{
    const QString link = JoinLink::Build(webServerUrl(), code.isEmpty() ? strAccessCode : code, noGuestMark, support);
    if (!link.isEmpty())
        LogWindow::Log(QStringLiteral("Data: Data Url: '%1'").arg(link), 0);
    return link;
}

HRESULT PanoptixClient::SlotCallNow(const QString& strCode, bool useAudioIfPossible)
{
    // A call in progress, or one that is up, is left alone: joining another session means hanging
    // up first. This comes before the update check, whose failure would reset the running call.
    if (bSessionLookupPending || bConnecting || bConnected)
        return E_FAIL;
    if (SessionServices::mustUpdate()) {
        RaiseFailure(Pz4ResultUpdateRequired);
        return E_FAIL;
    }
    if (strCode.isEmpty())
        return E_FAIL;
    // Copied before ResetSession, so the lookup carries the code held on entry whatever the reset
    // does to the member.
    const QString oneTimeCode = strOneTimeCode;
    ResetSession();
    bLastCallLost = false;
    // strAccessCode is also the key for the reply: SlotXpsSessionGuid drops a record whose
    // requested code differs from it.
    strAccessCode = strLastCallCode = strCode;
    if (pStateEngine)
        pStateEngine->SetSessionAccessCode(strCode);
    bSessionLookupPending = true;
    bUseAudioIfPossible = useAudioIfPossible;
    // Started before the request goes out, so the time limit covers the lookup as well as the
    // connection. QEventConnected, QEventDisconnected and QEventConnectionFailed stop it.
    callTimer.start(m_callTimeoutMs);
    const HRESULT sent = pXps ? pXps->GetSessionGuid(strCode, oneTimeCode, this) : E_FAIL;
    // A lookup that never left has no reply to wait for: it fails now, not when the timer runs out.
    if (KX::Failed(sent))
        RaiseFailure(Pz4ResultServerUnreachable);
    return sent;
}

// Returns 0 when the text was taken as a join link and the question was put to the user, and 1
// when it was left alone. The 0 does not mean that a join has started.
int PanoptixClient::SlotCheckForSessionInformation(const QString& strText)
{
    if (!strText.startsWith(QLatin1String("http://")) && !strText.startsWith(QLatin1String("https://")))
        return 1;
    if (bConnected || bConnecting || bSessionLookupPending)
        return 1;
    // Texts on a voice call come from the far end: only a join link of our own service is taken,
    // and only when the user agrees.
    JoinLink::Link link;
    if (!JoinLink::Parse(strText, webServerUrl(), &link)) {
        LogWindow::Log(QStringLiteral("Data: Ignoring Link from Voice Session"), 0);
        return 1;
    }
    // Asked without waiting: the far end's next text must not be handled inside this one. By the
    // answer the user may have joined another way.
    const QString code = link.code;
    askYesNoThen(tr("A join link for session %1 arrived on this call. Join the session?").arg(code), pParentWidget,
                 true, [this, code, watch = QPointer<PanoptixClient>(this)](bool yes) {
                     // The guard pointer is tested before any member is read, because the client
                     // may be gone by the time the user answers. The three flags are then checked
                     // again, since the state seen when the question was asked may be out of date.
                     if (!yes || !watch || bConnected || bConnecting || bSessionLookupPending)
                         return;
                     LogWindow::Log(QStringLiteral("Data: Adding Data to Point-To-Point Voice Session: %1").arg(code), 0);
                     SlotCallNow(code, false);
                 });
    return 0;
}

HRESULT PanoptixClient::SlotXpsSessionGuid(Xps::EXpsRsp eResponse, const QString& strReason,
                                           const CActiveSession& record)
{
    // A reply for a lookup that was hung up, or for an earlier one, starts nothing.
    if (!bSessionLookupPending || record.requestedAccessCode != strAccessCode) {
        LogWindow::Log(QStringLiteral("Xps: Session Details dropped: no lookup pending for '%1'")
                           .arg(record.requestedAccessCode),
                       0);
        return S_OK;
    }
    // Kept as an own copy, because StartSessionCalls goes on to change its voip and alias fields.
    rActiveSession = record;
    strSessionGuid = record.sessionGuid;
    LogWindow::Log(QStringLiteral("++++++++++"), 0);
    const QString detail = QStringLiteral("\"%1\" (%2)").arg(record.title, record.accessCode);
    LogWindow::Log(eResponse == 0 ? QStringLiteral("Xps: Session Details: %1").arg(detail)
                                  : QStringLiteral("Xps: Session Details: %1 [Error: %2]").arg(detail).arg(int(eResponse)),
                   0);
    bSessionLookupPending = false;
    strVoipServer = record.voipIp;
    // Only codes that begin with an exclamation mark can be sent to the configured test voice
    // server; without that setting the record's own server stays in use.
    if (record.requestedAccessCode.startsWith(QLatin1Char('!'))) {
        const QString test = settingsGetString(QStringLiteral("custom_voipTestServerAddress"), QString(), false);
        if (!test.isEmpty())
            strVoipServer = test;
    }
    strOneTimeCode.clear();

    constexpr int kVoiceOnly = 100;
    constexpr int kBadOneTimePassword = 411;
    constexpr int kAccountNotActive = 412;
    if (eResponse == 0) {
        const HRESULT hr = StartSessionCalls();
        if (KX::Succeeded(hr) && pStateEngine) {
            pStateEngine->SetSessionTitle(rActiveSession.title);
            pStateEngine->SetSessionDialInNumbers(rActiveSession.calcVoiceDialIn, rActiveSession.calcVoiceDialIn2);
        }
        return hr;
    }
    if (eResponse == kVoiceOnly) {
        if (pStateEngine)
            pStateEngine->ClearSessionAccessCode();
        // The access code has been cleared from the state store by now, so the title is a general
        // one and not taken from the record.
        const HRESULT hr = StartVoiceOnlyCall();
        if (KX::Succeeded(hr)) {
            if (pStateEngine)
                pStateEngine->SetSessionTitle(tr("Voice Call"));
            SetPresenterTitle(tr("Voice Call"));
        }
        return hr;
    }
    if (eResponse == kBadOneTimePassword)
        LogWindow::Log(QStringLiteral("Xps: Invalid OTP '%1' for Session '%2'").arg(strOneTimeCode, record.accessCode), 0);
    else if (eResponse == kAccountNotActive && pXps)
        pXps->ShowAccountNotActive(false);
    if (pStateEngine)
        pStateEngine->ClearSessionAccessCode();
    RaiseFailure(EPz4Result(Xps::MapServerStatus(int(eResponse))), strReason);
    // The reply itself was handled, so the status is success even though the join failed; the
    // caller learns of the failure through the raised event.
    return S_OK;
}

// Copies the session's rights and then takes one of three routes: data only when voice is not
// wanted or not offered, voice only for a point-to-point session, and voice followed by data for a
// conference.
HRESULT PanoptixClient::StartSessionCalls()
{
    CActiveSession& r = rActiveSession;
    const bool phone = SessionServices::isPhoneEnabled();
    if (!phone) {
        bUseAudioIfPossible = false;
        r.voip = false;
    } else if (bUseAudioIfPossible && !r.voip && (!r.calcVoiceDialIn.isEmpty() || !r.calcVoiceDialIn2.isEmpty())
               && rAccountInfo.premium) {
        // Voice is switched on for a session that did not ask for it only if the user wants audio,
        // a dial-in number exists and the account is premium.
        r.voip = true;
    }
    bHasData = true;
    bPointToPoint = r.pointToPoint;
    eAccountType = r.accountType;
    bHost = r.isHost;
    bModerator = r.isModerator;
    bPrefVoice = r.voip;
    bGuestParticipantList = r.guestSeeParticipantList;
    bGuestPrivateChat = r.guestPrivateChat;
    bGuestPublicChat = r.guestPublicChat;
    // The slower side decides: a network class of 3 with a session speed of 2 gives 2.
    eSpeed = qMin(SessionServices::networkSpeedClass(), r.speed);

    // Through the preferences, which the window's own participant row reads.
    if (!r.alias.isEmpty()) {
        SessionServices::storeAlias(r.alias);
    } else {
        r.alias = SessionServices::storedAlias();
        if (r.alias.isEmpty()) {
            r.alias = QStringLiteral("Guest");
            SessionServices::storeAlias(r.alias);
        }
    }
    if (!r.clientGuid.isEmpty()) {
        // The fixed test id is kept once set; otherwise the server's id replaces whatever the
        // client had.
        if (strMyClientGuid != kTestClientGuid)
            strMyClientGuid = r.clientGuid;
        if (bHost || bModerator)
            ApplyOwnModerator(true);
    }

    HRESULT hr = S_OK;
    bool reported = false;
    if (!bUseAudioIfPossible || !r.voip) {
        hr = ConnectDataSession(&reported);
    } else if (bPointToPoint) {
        // This route makes no data call, so no connected event would come to stop the timer.
        callTimer.stop();
        hr = StartPointToPointVoiceCall();
    } else {
        hr = StartConferenceVoiceCall(SessionServices::networkSpeedClass());
        if (KX::Failed(hr)) {
            RaiseFailure(Pz4ResultDataCallFailed);
            // Returns at once, so the data call is not tried without its voice part and the check
            // at the end does not raise the same failure again.
            return hr;
        }
        hr = ConnectDataSession(&reported);
    }
    if (KX::Failed(hr) && !reported)
        RaiseFailure(Pz4ResultDataCallFailed);
    return hr;
}

HRESULT PanoptixClient::ConnectDataSession()
{
    bool reported = false;
    return ConnectDataSession(&reported);
}

// `reported` tells the caller that the failure was raised here already, so it raises no second one.
HRESULT PanoptixClient::ConnectDataSession(bool* reported)
{
    const CActiveSession& r = rActiveSession;
    LogWindow::Log((bPointToPoint ? QStringLiteral("Data: Point-To-Point Call to '%1'")
                                  : QStringLiteral("Data: Conference Call to '%1'"))
                       .arg(r.accessCode),
                   0);
    if (!pEngine)
        return E_FAIL;
    // After a failed name lookup the address is used instead. Whichever is chosen must be filled
    // in: an empty one is reported here and does not fall back to the other.
    const QString address = bDnsFailed ? r.dataServerIp : r.dataServerDns;
    if (address.isEmpty()) {
        const QString reason = QStringLiteral("Data: Error: No Data Server Specified!");
        RaiseFailure(Pz4ResultNoDataServer, reason);
        LogWindow::Log(reason, 0);
        *reported = true;
        return E_FAIL;
    }
    ApplyTestSession();
    // An id from the server or an earlier step is kept; a fresh one is made only when there is
    // none, because the engine is given it as the client id below.
    if (strMyClientGuid.isEmpty())
        strMyClientGuid = CallIdText(QUuid::createUuid());

    pEngine->SetHost(address);
    pEngine->SetPort(quint16(r.dataServerPort));
    pEngine->SetUseSsl(r.useEncryption);
    pEngine->SetDisplayName(r.alias);
    pEngine->SetShareTarget(QStringLiteral("PZ5"));
    pEngine->SetClientId(CallIdFromText(strMyClientGuid));
    pEngine->SetSessionId(CallIdFromText(strSessionGuid));
    pEngine->SetScaled(settingsGetBool(QStringLiteral("pref_scale"), false, false));
    pEngine->SetWasRecorded(r.wasRecorded);
    pEngine->SetPlayDuration(qint64(r.playDuration));
    LogWindow::Log(QStringLiteral("Data: Connecting to Data Server '%1:%2' Session:%3")
                       .arg(address)
                       .arg(r.dataServerPort)
                       .arg(strSessionGuid),
                   0);
    // Set before Connect, so another SlotCallNow is refused while the engine works. The engine's
    // connected or failed event clears it again.
    bConnecting = true;
    if (pStateEngine)
        pStateEngine->SetConnecting(kDataChannel, true);
    const HRESULT hr = pEngine->Connect();
    if (KX::Succeeded(hr)) {
        bHasData = true;
        SetPresenterTitle(tr("Presenter View: %1").arg(r.title));
        EmitActiveSession();
    }
    return hr;
}

// Dials the conference and marks the voice channel as connecting beforehand. The checks come
// before that mark, so a refusal there leaves nothing to undo, while a refused dial goes through
// VoiceDialRefused.
HRESULT PanoptixClient::StartConferenceVoiceCall(int speedClass)
{
    const CActiveSession& r = rActiveSession;
    if (!r.voip || !SessionServices::isPhoneEnabled())
        return E_FAIL;
    LogWindow::Log(QStringLiteral("VoIP: Conference/MEETME Call to '%1'").arg(r.voipPin), 0);
    bPointToPoint = false;
    eSpeed = qMin(speedClass, r.speed);
    if (pStateEngine)
        pStateEngine->SetConnecting(kVoiceChannel, true);
    // The host is never asked to join muted, even when the session mutes its participants on
    // joining.
    const HRESULT dialed = SessionServices::dial(r.clientGuid, r.voipPin, strVoipServer, eSpeed, r.muteOnJoin && !r.isHost);
    if (KX::Failed(dialed))
        return VoiceDialRefused(dialed);
    EmitActiveSession();
    return S_OK;
}

// The phone placed nothing, so nothing will ever say the voice channel connected or ended.
HRESULT PanoptixClient::VoiceDialRefused(HRESULT status)
{
    // The cast to unsigned prints the plain 32-bit pattern: a status of -1 appears as 0xffffffff,
    // not as a negative number.
    LogWindow::Log(QStringLiteral("VoIP: the phone placed no call (0x%1)").arg(quint32(status), 8, 16, QLatin1Char('0')), 0);
    if (pStateEngine)
        pStateEngine->ClearConnecting(kVoiceChannel);
    return status;
}

HRESULT PanoptixClient::StartPointToPointVoiceCall()
{
    if (!SessionServices::isPhoneEnabled())
        return E_FAIL;
    LogWindow::Log(QStringLiteral("VoIP: Point-To-Point Call to '%1'").arg(rActiveSession.accessCode), 0);
    // Cleared because no data connection is under way on this route, and the flag would otherwise
    // block the next SlotCallNow.
    bConnecting = false;
    const HRESULT dialed = SessionServices::dial(strMyCallGuid, rActiveSession.voipPin, strVoipServer, eSpeed, false);
    if (KX::Failed(dialed))
        return VoiceDialRefused(dialed);
    EmitActiveSession();
    return S_OK;
}
