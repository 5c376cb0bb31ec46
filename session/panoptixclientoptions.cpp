// Thin forwarders of single engine options and queries, recording playback, and the preferences
// handed to the engine once it is ready. Without an engine each answers a fixed value.
#include "session/panoptixclient.h"

#include "session/kxstateengine.h"

#include "core/services/settingsstore.h"
#include "net/kxproxyinfo.h"

using KX::E_FAIL;
using KX::E_UNEXPECTED;
using KX::HRESULT;
using KX::S_OK;

namespace {

constexpr qint32 kQualityHigh = 8;
constexpr qint32 kQualityGood = 4;
constexpr qint32 kQualityMedium = 2;
constexpr qint32 kQualityLow = 1;
constexpr qint32 kNoEngineQualityMask = 14;
constexpr qint32 kNoEngineEffectiveQuality = kQualityGood;

// A bool query: the engine's out-value, which stays false when the engine call fails.
template<typename Query>
bool askBool(IPanoptix* engine, Query query)
{
    bool answer = false;
    if (engine)
        (engine->*query)(&answer);
    return answer;
}

template<typename Query>
qint32 askInt(IPanoptix* engine, Query query, qint32 missing)
{
    int answer = missing;
    if (engine)
        (engine->*query)(&answer);
    return answer;
}

} // namespace

// The engine has no separate disconnect; ending the data call is what drops its connection.
HRESULT PanoptixClient::Disconnect()
{
    NoteHangUp();
    if (pEngine)
        pEngine->HangUp();
    return S_OK;
}

HRESULT PanoptixClient::HangUp()
{
    if (!bConnected || !pEngine)
        return E_FAIL;
    NoteHangUp();
    return pEngine->HangUp();
}

// The viewer's minimised state is what hides it from the user.
HRESULT PanoptixClient::GetViewerState(bool* visible, bool* hidden)
{
    bool ownVisible = false;
    bool ownHidden = false;
    visible = visible ? visible : &ownVisible;
    hidden = hidden ? hidden : &ownHidden;
    *visible = *hidden = false;
    return pEngine ? pEngine->GetPresentationVisible(visible, hidden) : KX::S_FALSE;
}

bool PanoptixClient::IsDriverInstalled()
{
    bDriverInstalled = askBool(pEngine, &IPanoptix::IsDriverInstalled);
    return bDriverInstalled;
}

HRESULT PanoptixClient::IsWhiteboardAreaShared(bool* shared)
{
    if (!pEngine)
        return S_OK;
    bool answer = false;
    const HRESULT hr = pEngine->IsWhiteboardShared(&answer);
    if (shared && KX::Succeeded(hr))
        *shared = answer;
    return hr;
}

void PanoptixClient::ShareWhiteboardArea(const QRect& area)
{
    if (pEngine)
        pEngine->ShareWhiteboardRegion(area);
}

bool PanoptixClient::IsFullScreen() { return askBool(pEngine, &IPanoptix::GetFullScreen); }
HRESULT PanoptixClient::SetFullScreen(bool on) { return pEngine ? pEngine->SetFullScreen(on) : E_FAIL; }
bool PanoptixClient::GetScale() { return askBool(pEngine, &IPanoptix::IsScaled); }
HRESULT PanoptixClient::SetScale(bool on) { return pEngine ? pEngine->SetScaled(on) : E_FAIL; }
bool PanoptixClient::GetShareClipboard() { return askBool(pEngine, &IPanoptix::GetClipboard); }
HRESULT PanoptixClient::SetShareClipboard(bool on) { return pEngine ? pEngine->SetClipboard(on) : E_FAIL; }
bool PanoptixClient::GetAutoRecord() { return askBool(pEngine, &IPanoptix::GetAutoRecord); }
HRESULT PanoptixClient::SetAutoRecord(bool on) { return pEngine ? pEngine->SetAutoRecord(on) : E_FAIL; }
bool PanoptixClient::GetAllowRecord() { return askBool(pEngine, &IPanoptix::GetAllowRecord); }
HRESULT PanoptixClient::SetAllowRecord(bool on) { return pEngine ? pEngine->SetAllowRecord(on) : E_FAIL; }
bool PanoptixClient::GetUsePev2() { return askBool(pEngine, &IPanoptix::GetUsePev); }
HRESULT PanoptixClient::SetUsePev2(bool on) { return pEngine ? pEngine->SetUsePev(on) : E_FAIL; }
bool PanoptixClient::GetUseJp2k() { return askBool(pEngine, &IPanoptix::GetUseJp2k); }
HRESULT PanoptixClient::SetUseJp2k(bool on) { return pEngine ? pEngine->SetUseJp2k(on) : E_FAIL; }
bool PanoptixClient::GetUseGdiCapture2() { return askBool(pEngine, &IPanoptix::GetUseDriver); }
HRESULT PanoptixClient::SetUseGdiCapture2(bool on) { return pEngine ? pEngine->SetUseDriver(on) : E_FAIL; }
qint32 PanoptixClient::GetPevLevels() { return askInt(pEngine, &IPanoptix::GetPevLevels, 0); }
HRESULT PanoptixClient::SetPevLevels(qint32 tolerance) { return pEngine ? pEngine->SetPevLevels(tolerance) : E_FAIL; }

qint32 PanoptixClient::GetQualityMask()
{
    return askInt(pEngine, &IPanoptix::GetQualityMask, kNoEngineQualityMask);
}

// The engine's operation takes a flag, any non-zero value forcing the lowest quality. Passing the
// mask itself would force the lowest quality whenever any level is allowed, so the engine is
// forced low exactly when low is the only level the presenter allows.
HRESULT PanoptixClient::SetQualityMask(qint32 mask)
{
    return pEngine ? pEngine->SetForcedLowQuality(mask == kQualityLow ? 1 : 0) : E_FAIL;
}

qint32 PanoptixClient::GetEffectiveQuality()
{
    return askInt(pEngine, &IPanoptix::GetEffectiveQuality, kNoEngineEffectiveQuality);
}

HRESULT PanoptixClient::SetQuality(qint32 level) { return pEngine ? pEngine->SetQuality(level) : E_FAIL; }
bool PanoptixClient::GetShowMe() { return askBool(pEngine, &IPanoptix::GetShowMe); }
HRESULT PanoptixClient::HideMe(bool on) { return pEngine ? pEngine->HideMe(on) : E_FAIL; }

// In the automatic remote-support mode the engine grants control without asking; the grant still
// arrives as a control-granted event, so the user sees who controls. Leaving the mode withdraws
// that consent: control held by another participant is taken back.
HRESULT PanoptixClient::SetAutoRemote(bool on)
{
    if (!pEngine)
        return E_FAIL;
    const HRESULT hr = pEngine->SetAutoRemote(on);
    if (!on && !strControllerCallGuid.isEmpty() && strControllerCallGuid != strMyCallGuid)
        pEngine->GrantControl(CallIdFromText(strControllerCallGuid), false);
    return hr;
}

bool PanoptixClient::GetCaptureStatus() { return pEngine && pEngine->GetCaptureStatus() == S_OK; }

// The window list operations answer true when the engine succeeded.
bool PanoptixClient::IsWindowShared(qint32 window, bool* shared)
{
    bool answer = false;
    const bool ok = pEngine && pEngine->IsWindowShared(window, &answer) == S_OK;
    if (shared && pEngine)
        *shared = answer;
    return ok;
}

bool PanoptixClient::SetWindowHidden(qint32 window, bool hidden)
{
    return pEngine && pEngine->SetWindowHidden(window, hidden) == S_OK;
}

bool PanoptixClient::IsWindowHidden(qint32 window, bool* hidden)
{
    bool answer = false;
    const bool ok = pEngine && pEngine->IsWindowHidden(window, &answer) == S_OK;
    if (hidden && pEngine)
        *hidden = answer;
    return ok;
}

HRESULT PanoptixClient::RequestLocalView()
{
    return pEngine ? pEngine->RequestSnapshot() : E_FAIL;
}

bool PanoptixClient::SetWindowUnhidden(qint32 window, bool unhidden)
{
    return pEngine && pEngine->SetWindowUnhidden(window, unhidden) == S_OK;
}

qint32 PanoptixClient::GetUserData() { return askInt(pEngine, &IPanoptix::GetUserData, 0); }
HRESULT PanoptixClient::SetUserData(qint32 value) { return pEngine ? pEngine->SetUserData(value) : E_FAIL; }

HRESULT PanoptixClient::GetProxy(KxProxyInfo** proxy)
{
    if (proxy)
        *proxy = nullptr;
    if (!pEngine)
        return E_FAIL;
    int type = 0;
    QString address;
    quint16 port = 0;
    QString user;
    QString password;
    const HRESULT hr = pEngine->GetProxy(&type, &address, &port, &user, &password);
    if (KX::Succeeded(hr) && proxy)
        *proxy = new KxProxyInfo(type, address, port, true, user, password);
    return hr;
}

HRESULT PanoptixClient::SetWasRecorded(bool on) { return pEngine ? pEngine->SetWasRecorded(on) : E_UNEXPECTED; }
HRESULT PanoptixClient::SetPlayDuration(qint64 length) { return pEngine ? pEngine->SetPlayDuration(length) : E_UNEXPECTED; }
HRESULT PanoptixClient::SetDedicatedRecorder(bool on) { return pEngine ? pEngine->SetDedicatedRecorder(on) : E_UNEXPECTED; }
HRESULT PanoptixClient::RecorderStopPlayback(bool play) { return pEngine ? pEngine->Play(play) : E_UNEXPECTED; }
HRESULT PanoptixClient::RecorderPausePlayback(bool pause) { return pEngine ? pEngine->Pause(pause) : E_UNEXPECTED; }
HRESULT PanoptixClient::RecorderPlayFast(bool fast) { return pEngine ? pEngine->PlayFast(fast) : E_UNEXPECTED; }
HRESULT PanoptixClient::RecorderSeekPlayback(qint32 position) { return pEngine ? pEngine->JumpTo(position) : E_UNEXPECTED; }
HRESULT PanoptixClient::RecorderStepPlayback(bool forward) { return pEngine ? pEngine->Jump(forward) : E_UNEXPECTED; }
HRESULT PanoptixClient::RecorderGetDuration() { return pEngine ? pEngine->GetDuration() : E_UNEXPECTED; }
HRESULT PanoptixClient::RecorderPlayChat(bool on) { return pEngine ? pEngine->PlayChat(on) : E_UNEXPECTED; }

void PanoptixClient::SetPresenterTitleAndCode(const QString& title, const QString& accessCode)
{
    SetPresenterTitle(title);
    strAccessCode = accessCode;
}

// The pending states are dropped at once; the disconnect follows after the pause on a timer, so
// the main thread keeps running meanwhile. A second request while one waits restarts the pause.
bool PanoptixClient::DisconnectForRestart()
{
    if (pStateEngine)
        pStateEngine->ClearPendingStates();
    if (!pEngine)
        return false;
    if (!restartTimer.isSingleShot()) {
        restartTimer.setSingleShot(true);
        connect(&restartTimer, &QTimer::timeout, this, &PanoptixClient::RestartDisconnect);
    }
    restartTimer.start(m_restartDelayMs);
    return true;
}

void PanoptixClient::SetRestartDelay(int milliseconds)
{
    m_restartDelayMs = milliseconds;
}

void PanoptixClient::RestartDisconnect()
{
    // The engine may have been released during the pause.
    NoteHangUp();
    const bool disconnected = pEngine && pEngine->HangUp() == S_OK;
    emit SignalDisconnectedForRestart(disconnected);
}

qint32 PanoptixClient::PreferredQualityMask()
{
    qint32 mask = 0;
    if (settingsGetBool(QStringLiteral("pref_useHighQuality"), true, false))
        mask += kQualityHigh;
    if (settingsGetBool(QStringLiteral("pref_useGoodQuality"), true, false))
        mask += kQualityGood;
    if (settingsGetBool(QStringLiteral("pref_useMediumQuality"), true, false))
        mask += kQualityMedium;
    if (settingsGetBool(QStringLiteral("pref_useLowQuality"), true, false))
        mask += kQualityLow;
    return mask;
}

// The stored preferences, each step on its own whatever the one before answered.
void PanoptixClient::SlotPXReady()
{
    const CAccountInfo account = pXps ? pXps->GetAccount() : rAccountInfo;
    SetShareClipboard(settingsGetBool(QStringLiteral("pref_shareClipboard"), true, false));
    SetAutoRecord(settingsGetBool(QStringLiteral("pref_autoRecord"), false, false));
    SetAllowRecord(account.premium);
    // The preference asks for capture without the driver; the engine's option is "use the driver",
    // as the preferences dialog passes it when it applies.
    SetUseGdiCapture2(!settingsGetBool(QStringLiteral("pref_useGdiCapture2"), false, false));
    SetUsePev2(settingsGetBool(QStringLiteral("pref_usePev2"), true, false));
    SetUseJp2k(settingsGetBool(QStringLiteral("pref_useJp2k"), false, false));
    SetPevLevels(settingsGetInt(QStringLiteral("custom_colorTolerance"), 0, false));
    SetQualityMask(PreferredQualityMask());
}
