// Voice-only calls, adding voice to a data call, hang-up, and the local test shortcuts.
#include "session/panoptixclient.h"

#include "session/kxstateengine.h"
#include "session/sessionlinks.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "server/xps.h"

using KX::E_FAIL;
using KX::HRESULT;
using KX::S_OK;

namespace {

constexpr int kVoiceMark = 0;
// A requested code that starts with this character is dialled as written: StartVoiceOnlyCall
// strips the mark and skips the short-code check.
const QChar kRawMark(0x60);
// Dialled texts this short that hold a digit are access codes, not phone numbers.
constexpr int kMaxShortCode = 7;

bool holdsDigit(const QString& text)
{
    // QChar::isDigit accepts decimal digits of any script, not just 0 to 9.
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

// Rewrites the client's fields and the session record as a point-to-point voice call before
// dialling. When voice is unavailable it fails early, with the previous session's other facts
// still in place.
HRESULT PanoptixClient::StartVoiceOnlyCall()
{
    // Cleared ahead of the availability check, so that a refused call also leaves no attempt
    // marked and no time-out running.
    bConnecting = false;
    bHasData = false;
    callTimer.stop();
    if (!bUseAudioIfPossible || !SessionServices::isPhoneEnabled()) {
        RaiseFailure(Pz4ResultDataCallFailed);
        return E_FAIL;
    }
    bPrefVoice = true;
    bHasData = false;
    bGuestParticipantList = bGuestPrivateChat = bGuestPublicChat = true;
    eSpeed = SessionServices::networkSpeedClass();
    bPointToPoint = true;
    bUseAudioIfPossible = true;
    strVoipServer.clear();
    strAccessCode = rActiveSession.accessCode;
    // These are emptied before the record takes its session and client ids from them further down,
    // so both copies end up empty.
    for (QString* text : {&strOneTimeCode, &strMyCallGuid, &strMyClientGuid, &strSessionGuid, &strPresenterCallGuid,
                          &strControllerCallGuid})
        text->clear();
    eAccountType = EAccountType(0);
    bHost = true;
    bModerator = bIHaveControl = bIAmPresenter = bIAmPresenting = bIAmPresentingDesktop = false;
    bControlGranted = bHasPresenter = false;

    // The record repeats the client's fields, so readers of ActiveSession() and of the single
    // accessors see the same call. The requested code is left alone because it decides below what
    // is dialled.
    CActiveSession& r = rActiveSession;
    r.voipPin = strAccessCode;
    for (QString* text : {&r.title, &r.app, &r.voipIp, &r.dataServerDns, &r.dataServerNatIp, &r.dataServerIp,
                          &r.dataServerIp2, &r.alias, &r.calcVoiceDialIn, &r.calcVoiceDialIn2, &r.calcGuestAc,
                          &r.moderatorPin, &r.voiceFeatures})
        text->clear();
    r.dataServerPort = 0;
    r.pointToPoint = r.guestSeeParticipantList = r.guestPrivateChat = r.guestPublicChat = true;
    r.isHost = r.voip = r.guestUnmuteSelf = true;
    r.ar = r.wasRecorded = r.isModerator = r.muteOnJoin = false;
    r.speed = eSpeed;
    r.vt = 0;
    r.sessionGuid = strSessionGuid;
    r.clientGuid = strMyClientGuid;
    r.accountType = eAccountType;

    // The mark is tested first, so it also lets short numbers through: "`12345" sets the pin to
    // 12345, while a plain "12345" is refused as an access code. "555-123-4567" has 12 characters
    // and is dialled with the pin set above, as is a short text without digits.
    const QString requested = r.requestedAccessCode;
    if (requested.startsWith(kRawMark)) {
        r.voipPin = requested.mid(1);
    } else if (requested.size() <= kMaxShortCode && holdsDigit(requested)) {
        // During an incoming call the caller gets only the error result; no failure is raised.
        if (SessionServices::isIncomingCall())
            return E_FAIL;
        RaiseFailure(Pz4ResultInvalidAccessCode);
        return E_FAIL;
    }
    const HRESULT hr = StartPointToPointVoiceCall();
    if (KX::Failed(hr))
        RaiseFailure(Pz4ResultDataCallFailed);
    return hr;
}

// Needs the voice preference already set, whereas CanAddVoice holds only while it is unset.
// SetDialedSession with voip true sets it in between, along with the code dialled here.
HRESULT PanoptixClient::SlotAddVoiceToDataCall()
{
    if (!bPrefVoice || SessionServices::isCallActive() || bPointToPoint)
        return E_FAIL;
    // With code 12345 a host or moderator dials 88912345, anyone else 88812345.
    const QString number = QStringLiteral("%1%2").arg(bHost || bModerator ? "889" : "888", strAccessCode);
    // The last argument is true only for a non-host in a session that mutes on joining.
    const HRESULT dialed = SessionServices::dial(strMyClientGuid, number, strVoipServer, eSpeed,
                                                 rActiveSession.muteOnJoin && !rActiveSession.isHost);
    if (KX::Failed(dialed))
        return VoiceDialRefused(dialed);
    SessionServices::setParticipantState(strMyCallGuid, kVoiceMark, true);
    return S_OK;
}

bool PanoptixClient::CanAddVoice() const
{
    return bHasData && !bPrefVoice && !rActiveSession.voip && !rActiveSession.voipPin.isEmpty();
}

// Only records the code and the voice preference; nothing is dialled here.
HRESULT PanoptixClient::SetDialedSession(const QString& pin, bool voip)
{
    strAccessCode = pin;
    bPrefVoice = voip;
    return S_OK;
}

HRESULT PanoptixClient::SetPresenterTitle(const QString& text)
{
    return pEngine ? pEngine->SetTitle(text) : E_FAIL;
}

// Hang-up ends whatever stage the join is in: a lookup still outstanding is forgotten (its reply
// is dropped) and a connection attempt is abandoned, so the client is idle afterwards and no
// late time-out reports a failure the user did not cause.
HRESULT PanoptixClient::SlotHangUp()
{
    // Runs first, while the presenter flags and the engine's call still stand.
    SlotStopPresentation();
    bPresentationStarted = false;
    strPresenterCallGuid.clear();
    strControllerCallGuid.clear();
    bModerator = bHasPresenter = bIAmPresenter = bIAmPresenting = bIAmPresentingDesktop = false;
    bPresentationVisible = bPresentationMinimized = bConnected = bEncrypted = bHost = false;
    eAccountType = EAccountType(0);
    // Read before the hang-up and the reset, so the choice rests on the stage the join had
    // reached.
    const bool abandon = bSessionLookupPending || bConnecting;
    // Must precede the engine's hang-up: the end of the call may be reported from another thread,
    // and without the mark it could count as a lost meeting.
    NoteHangUp();
    const HRESULT hr = pEngine ? pEngine->HangUp() : E_FAIL;
    // The main window ended the voice call before this; a dial that never got going is over too.
    if (pStateEngine)
        pStateEngine->ClearConnecting(kVoiceChannel);
    if (abandon) {
        if (pXps)
            pXps->SetInSession(false);
        if (pStateEngine)
            pStateEngine->SetConnected(QString(), QString(), kDataChannel, false, bOutGoing, false);
        if (pStateEngine)
            pStateEngine->ClearSessionAccessCode();
        ResetSession();
    }
    // Without an engine this is E_FAIL, although the local state has been cleared all the same.
    return hr;
}

#ifdef KX_SESSION_TEST_SHORTCUTS
// A one-character "custom_dataGuid" joins the fixed test data session as the test client.
void PanoptixClient::ApplyTestSession()
{
    // Exactly one character completes the id's last group of twelve: "5" gives an id ending in
    // 000000000005.
    const QString custom = settingsGetString(QStringLiteral("custom_dataGuid"), QString(), false);
    if (custom.size() != 1)
        return;
    strSessionGuid = QStringLiteral("{00000000-0000-0000-0000-00000000000%1}").arg(custom);
    strMyClientGuid = kTestClientGuid;
    LogWindow::Log(QStringLiteral("Data: Using Custom Data Session: %1").arg(strSessionGuid), 0);
}

HRESULT PanoptixClient::DialLocalTest()
{
    constexpr int kTestDataPort = 3699;
    const QString address = settingsGetString(QStringLiteral("custom_dataIp"), QString(), false);
    strSessionGuid = QStringLiteral("{00000000-0000-0000-0000-000000000002}");
    // Name and address get the same text, so either one leads to the same server.
    rActiveSession.dataServerIp = rActiveSession.dataServerDns = address;
    rActiveSession.dataServerPort = kTestDataPort;
    rActiveSession.wasRecorded = true;
    strMyClientGuid = kTestClientGuid;
    bUseAudioIfPossible = false;
    rActiveSession.voip = false;
    bHasData = true;
    bPointToPoint = false;
    eAccountType = rActiveSession.accountType;
    bHost = bModerator = true;
    bPrefVoice = false;
    bGuestParticipantList = bGuestPrivateChat = bGuestPublicChat = true;
    ApplyOwnModerator(true);
    // Set when the connection attempt has already raised its own failure, so that the user is not
    // told twice.
    bool reported = false;
    const HRESULT hr = ConnectDataSession(&reported);
    if (KX::Failed(hr) && !reported)
        RaiseFailure(Pz4ResultDataCallFailed);
    return hr;
}
#else
// Roles and test sessions come only from the server in the product.
void PanoptixClient::ApplyTestSession() {}

// Refuses without touching any session state.
HRESULT PanoptixClient::DialLocalTest()
{
    return KX::E_NOTIMPL;
}
#endif
