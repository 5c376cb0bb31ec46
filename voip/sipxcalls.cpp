// The SIP agent: stack callbacks, the call state machine and call control.
#include "voip/sipx.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "voip/sipvoicelog.h"
#include "voip/sipxrules.h"

#include <QTimer>

namespace {

// Takes the text of the stack-thread callbacks below, so it writes to SipVoiceLog, while the
// GUI-thread methods log through LogWindow.
void stackLog(const QString& text)
{
    SipVoiceLog::Write(3, QStringLiteral("sipx: ") + text);
}

} // namespace

// Returns -1 when no call is current. The id is copied under the lock because the stack thread
// writes it too. QMutex is not recursive by default, so calling this with m_callLock already held
// would deadlock.
int sipx::CurrentCallId()
{
    QMutexLocker lock(&m_callLock);
    return m_currentCallId;
}

// --- stack thread ---

void sipx::StackCallState(int callId, const SipCallInfo& info)
{
    {
        // An outgoing call gets its record here, on the stack thread, at its first Calling state;
        // the id that CallMakeCall hands back is not used for that. While a record exists, another
        // call neither replaces nor updates it. The lock ends before any event is posted.
        QMutexLocker lock(&m_callLock);
        if (!m_record && info.state == SipInviteCalling) {
            m_record = std::make_unique<SipCallRecord>();
            m_record->callId = callId;
            m_record->outgoing = true;
            m_currentCallId = callId;
        }
        if (m_record && m_record->callId == callId) {
            m_record->inviteState = info.state;
            m_record->stateText = info.stateText;
            m_record->lastStatus = info.lastStatus;
            m_record->lastStatusText = info.lastStatusText;
        }
    }
    switch (info.state) {
    case SipInviteDisconnected:
        stackLog(QStringLiteral("Call %1 is DISCONNECTED [reason = %2 (%3)]").arg(callId).arg(info.lastStatus).arg(info.lastStatusText));
        PostToAgent(new sipxevent(sipxevent::KindDisconnected, info));
        break;
    // Early media or ringing at the far end is only logged. No event follows, so the GUI thread
    // first hears of progress at Connecting or Confirmed.
    case SipInviteEarly:
        stackLog(QStringLiteral("Call %1 state changed to %2").arg(callId).arg(info.stateText));
        break;
    default:
        stackLog(QStringLiteral("Call %1 state changed to %2").arg(callId).arg(info.stateText));
        if (info.state == SipInviteCalling)
            PostToAgent(new sipxevent(sipxevent::KindCalling, info));
        else if (info.state == SipInviteConnecting)
            PostToAgent(new sipxevent(sipxevent::KindConnecting, info));
        else if (info.state == SipInviteConfirmed)
            PostToAgent(new sipxevent(sipxevent::KindConfirmed, info));
        break;
    }
}

void sipx::StackIncomingCall(int, int callId, const SipCallInfo& info)
{
    stackLog(QStringLiteral("Incoming call from %1!!").arg(info.remoteInfo));
    bool busy;
    {
        // The record is claimed here rather than when the GUI thread handles the event, so a
        // second call arriving in between already finds the agent busy. m_currentCallId stays
        // unset until HandleCallEvent takes up the posted event.
        QMutexLocker lock(&m_callLock);
        busy = m_record != nullptr;
        if (!busy) {
            m_record = std::make_unique<SipCallRecord>();
            m_record->callId = callId;
            m_record->inviteState = info.state;
            m_record->stateText = info.stateText;
            m_record->lastStatus = info.lastStatus;
            m_record->lastStatusText = info.lastStatusText;
        }
    }
    // This runs on the stack thread, so it goes through the atomic pointer and not through
    // m_stack, which the GUI-thread methods use.
    SipStack* stack = m_stackRaw.load();
    if (!stack)
        return;
    if (busy) {
        // SIP status 600 is "Busy Everywhere", a final answer. No Incoming event is posted, and
        // the later Disconnected event of this call is dropped in HandleCallEvent because its id
        // does not match the record.
        stack->CallAnswer(callId, 600);
        return;
    }
    // 180 is "Ringing", a provisional answer: the call stays open until SlotVoipAccept,
    // SlotVoipReject or a hang-up. The caller's address travels as the event's text, from which
    // HandleCallEvent takes the caller id.
    stack->CallAnswer(callId, 180);
    PostToAgent(new sipxevent(sipxevent::KindIncoming, info, info.remoteInfo));
}

// --- GUI thread ---

void sipx::customEvent(QEvent* event)
{
    // The cast is unchecked, so no other class of custom event may be posted to this object. The
    // event types are the kind plus 1001, for example 1002 + 1001 = 2003 for KindCalling, which
    // lies in Qt's range for user events.
    auto* e = static_cast<sipxevent*>(event);
    if (!e->text.isEmpty())
        LogWindow::Log(e->text, 0);
    if (e->kind == sipxevent::KindMediaState)
        OnMediaActive(e->info);
    else
        HandleCallEvent(e->kind, e->info, e->text);
}

// Mutes chosen before the call had media were only stored, so they are put into effect here, once
// media runs. Media of a call other than the current one is left alone.
void sipx::OnMediaActive(const SipCallInfo& info)
{
    if (info.mediaStatus != SipMediaActive || !m_stack || info.id != CurrentCallId())
        return;
    m_stack->CallSetCaptureConnected(info.id, !m_micMuted);
    m_stack->CallSetPlaybackConnected(info.id, !m_speakerMuted);
}

// Clears the call under the lock but emits after releasing it, since a directly connected slot may
// call back into methods that take m_callLock. A second call finds no record and emits nothing.
void sipx::EndCallRecord(bool emitSignal)
{
    std::unique_ptr<SipCallRecord> record;
    int id;
    {
        QMutexLocker lock(&m_callLock);
        record = std::move(m_record);
        id = m_currentCallId;
        m_currentCallId = -1;
    }
    m_levelTimer->stop();
    if (record && emitSignal)
        emit SignalVoipDisconnected(id, record->outgoing);
}

void sipx::HandleCallEvent(int kind, const SipCallInfo& info, const QString& text)
{
    bool outgoing;
    {
        // The lock covers only the check and the copy of the direction. It must be released before
        // the switch, because the code there emits signals and calls StopTone and EndCallRecord,
        // which lock again.
        QMutexLocker lock(&m_callLock);
        // Events of another call than the one the agent is busy with (one refused while busy,
        // or one already hung up and reported) change nothing.
        if (!m_record || m_record->callId != info.id)
            return;
        // For an incoming call this is where it becomes the current one. PlayTone does nothing
        // without a current call, so the ring below depends on it.
        m_currentCallId = info.id;
        outgoing = m_record->outgoing;
    }
    const int id = info.id;
    switch (kind) {
    case sipxevent::KindDisconnected: {
        LogWindow::Log(QStringLiteral("VoIP: Call %1 Local Hangup").arg(id), 0);
        // Keeps the disconnect signal to one per call: outgoing calls and a pending HangUpAll emit
        // it here, while other incoming calls first end their ringing and get it from
        // EndCallRecord.
        bool reported = false;
        if (outgoing || m_hangUpAllPending) {
            emit SignalVoipDisconnected(id, outgoing);
            reported = true;
            const QString detail = SipxRules::DisconnectDetail(info.lastStatus);
            if (!detail.isEmpty())
                emit SignalVoipErrorConnecting(id, detail);
        } else {
            emit SignalVoipInRinging(id, false, QString(), QString(), QString(), QString());
        }
        // Must come before EndCallRecord: once the current id is -1, StopTone returns without
        // stopping the ringer thread.
        StopTone(id);
        // A disconnect that follows HangUpAll ends in a restart request instead of another
        // hang-up. The flag is then cleared so that the next call ends normally.
        if (m_hangUpAllPending)
            RequestRestart();
        else if (m_stack)
            m_stack->CallHangupAll();
        m_hangUpAllPending = false;
        EndCallRecord(!reported);
        break;
    }
    case sipxevent::KindIncoming:
        // Rings locally only when SessionConnected() is false. The ring repeats at its own length,
        // as everyMs is 0, until StopTone.
        if (!SessionConnected()) {
            const bool speaker = settingsGetBool(QStringLiteral("pref_voiceRingPcSpeaker"), true, false);
            PlayTone(id, ToneRing, speaker, true, 0, true);
        }
        LogWindow::Log(QStringLiteral("VoIP: Call In Ringing"), 0);
        emit SignalVoipInRinging(id, true, QString(), SipxRules::CallerId(text), QString(), QString());
        break;
    case sipxevent::KindConfirmed:
        LogWindow::Log(QStringLiteral("VoIP: Call %1 Connected").arg(id), 0);
        StopTone(id);
        // Runs until EndCallRecord stops it.
        m_levelTimer->start();
        emit SignalVoipConnected(id, outgoing, info.encrypted);
        break;
    default:
        break;
    }
}

// Validates first, then ends the earlier call, sets codecs and devices, and only then places the
// new one. A refused number therefore leaves a running call untouched.
KX::HRESULT sipx::SlotVoipDial(QString callerId, QString number, QString server, int filter, ESpeed speed, bool mute)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    // Checked before anything reaches the stack: the number can only name a user at the voice
    // server, and no other server is ever dialled.
    const SipxRules::Server voiceServer = SipxRules::ParseServer(m_serverAddress);
    // An empty server means the configured one. Host and port are compared without regard to case,
    // so "Voice:5060" and "voice:5060" would count as the same.
    const bool otherServer = !server.isEmpty()
        && SipxRules::ParseServer(server).hostPort.compare(voiceServer.hostPort, Qt::CaseInsensitive) != 0;
    if (!SipxRules::IsDialable(number) || otherServer || voiceServer.host.isEmpty()) {
        LogWindow::Log(QStringLiteral("VoIP: refused to dial an address other than a number at the voice server"), 0);
        emit SignalVoipErrorEvent(QStringLiteral("error_making_call"), QStringLiteral("invalid number"));
        return KX::E_INVALIDARG;
    }
    AddSipAccount(callerId);
    // With no call media these two only store the wish, and OnMediaActive applies it to the new
    // call.
    SlotVoipSetMicMute(mute);
    SlotVoipSetSpeakerMute(false);
    // Needed before CallMakeCall, because StackCallState makes a record only when none exists. It
    // also leaves no current call, so SlotVoipSetNetSpeed below cannot take its early return and
    // sets the codec priorities.
    SlotVoipHangUp(-1);
    SlotVoipSetNetSpeed(0, speed, filter, true);
    m_display = settingsGetString(QStringLiteral("pref_acctAlias"), m_display, false);
    const QString transport = voiceServer.tls ? QStringLiteral("tls") : m_useTcp ? QStringLiteral("tcp") : QString();
    // Kept after the call ends, for Redial and GetLastDialedUri.
    m_dialAddress = m_stack->BuildUri(number, voiceServer.hostPort, transport);
    ApplyDevices(true);
    int callId = -1;
    // Without an account or address the stack is not asked and s is -1, which is then reported
    // like a stack error.
    const int s = m_callAccId < 0 || m_dialAddress.isEmpty() ? -1 : m_stack->CallMakeCall(m_callAccId, m_dialAddress, &callId);
    if (s != 0) {
        ReportStackError("Error making call", s);
        emit SignalVoipErrorEvent(QStringLiteral("error_making_call"), QString::number(s));
        return KX::E_FAIL;
    }
    return r;
}

// Calls the last dialled address again with the existing account, leaving mutes and codecs as they
// are. With nothing dialled yet it returns S_OK and does nothing.
KX::HRESULT sipx::Redial()
{
    if (m_dialAddress.isEmpty() || !m_stack)
        return KX::S_OK;
    ApplyDevices(true);
    int callId = -1;
    const int s = m_callAccId < 0 ? -1 : m_stack->CallMakeCall(m_callAccId, m_dialAddress, &callId);
    if (s != 0) {
        ReportStackError("Error making call", s);
        emit SignalVoipErrorEvent(QStringLiteral("error_making_call"), QString::number(s));
        return KX::E_FAIL;
    }
    return KX::S_OK;
}

// Answers the current call, whatever id is passed. The signal that ends the ringing display is
// emitted even without a current call, then with id -1.
KX::HRESULT sipx::SlotVoipAccept(int call, ESpeed speed, QString url)
{
    StopTone(call);
    SlotVoipSetNetSpeed(call, speed, -1, false);
    const int current = CurrentCallId();
    if (current != -1 && m_stack) {
        m_stack->CallAnswer(current, 200);
        SlotVoipSetMicMute(false);
        SlotVoipSetSpeakerMute(false);
    }
    emit SignalVoipInRinging(current, false, QString(), QString(), QString(), QString());
    if (!url.isEmpty())
        SlotVoipSendText(call, url);
    return KX::S_OK;
}

// Only sends the refusal. The record stays until the stack reports the disconnect, and
// HandleCallEvent then tells the listeners.
KX::HRESULT sipx::SlotVoipReject(int call)
{
    if (call >= 0 && m_stack) {
        StopTone(call);
        m_stack->CallAnswer(call, 600);
    }
    return KX::S_OK;
}

// Silences the ring without answering, so the call stays open and can still be accepted or
// rejected.
KX::HRESULT sipx::SlotVoipIgnore(int call)
{
    StopTone(call);
    return KX::S_OK;
}

// Ends all calls whatever id is passed. The record is dropped at once, with its signal, so the
// stack's later Disconnected event finds no match and is not reported twice.
KX::HRESULT sipx::SlotVoipHangUp(int)
{
    StopTone(CurrentCallId());
    if (m_stack)
        m_stack->CallHangupAll();
    EndCallRecord(true);
    return KX::E_FAIL;
}

// Unlike SlotVoipHangUp it keeps the record, because the Disconnected event must still match it to
// reach RequestRestart in HandleCallEvent.
KX::HRESULT sipx::HangUpAll()
{
    m_hangUpAllPending = true;
    StopTone(CurrentCallId());
    if (m_stack)
        m_stack->CallHangupAll();
    return KX::S_OK;
}

bool sipx::IsCallActive(int)
{
    const int current = CurrentCallId();
    return current >= 0 && m_stack && m_stack->CallIsActive(current);
}

// Gives -1 seconds when there is no current call, no stack or no call info; the result is S_OK
// even then.
KX::HRESULT sipx::GetCallDuration(int, int* seconds)
{
    const int current = CurrentCallId();
    SipCallInfo info;
    if (seconds)
        *seconds = current < 0 || !m_stack || m_stack->CallGetInfo(current, &info) != 0 ? -1 : info.connectSeconds;
    return KX::S_OK;
}

KX::HRESULT sipx::GetCallState(int, ECallState* out)
{
    QMutexLocker lock(&m_callLock);
    if (out)
        *out = m_record ? m_record->reportedState : -1;
    return KX::S_OK;
}

KX::HRESULT sipx::GetCallStatistics(int, int* a, int* b, int* c)
{
    if (a)
        *a = 0;
    if (b)
        *b = 0;
    if (c)
        *c = -1;
    return KX::E_FAIL;
}
