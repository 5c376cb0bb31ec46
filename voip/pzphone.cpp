/*
 * Carries calls, account data and settings between the client and one replaceable voice agent.
 * Requests go out as signals that ConnectAgent() ties to the agent's slots, or as direct calls
 * where a result is needed; the agent's notifications come back queued, and some update the state
 * kept here before they are passed on. ReInitialize() has to run before any request can reach an
 * agent. Account and registration requests made earlier are remembered and applied then, while
 * other signals emitted without an agent reach none.
 */
#include "voip/pzphone.h"

#include "core/services/logwindow.h"
#include "net/kxsocket.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "server/xps.h"
#include "voip/iphonehost.h"
#include "voip/sipengine.h"
#include "voip/sipx.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

pzphone* g_phone = nullptr;
// Null until setPhoneHost() is called, so users of phoneHost() test it first.
IPhoneHost* g_host = nullptr;
// The voipEnabled value of the last account seen. It starts false, so the first account with voice
// enabled counts as a change in SlotXpsAccountInfo().
bool g_voipFlag = false;

const QString kServerKey = QStringLiteral("pref_voipServerAddress_Pz5");

void log(const QString& text, int level = 0)
{
    LogWindow::Log(text, level);
}

} // namespace

IPhoneHost* phoneHost()
{
    return g_host;
}

void setPhoneHost(IPhoneHost* host)
{
    g_host = host;
}

// The types are registered because queued connections copy their arguments and have to find the
// type by name at run time. The first controller made becomes Instance(); a later one does not
// replace it. Only m_account is taken over here: the voice user, password, caller id and display
// name stay empty until SlotXpsAccountInfo() runs.
pzphone::pzphone(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<CAccountInfo>("CAccountInfo");
    qRegisterMetaType<ETone>("ETone");
    qRegisterMetaType<ESpeed>("ESpeed");
    if (!g_phone)
        g_phone = this;
    if (Xps* xps = Xps::Instance()) {
        m_account = xps->GetAccount();
        connect(xps, &Xps::SignalXpsAccountInfo, this, &pzphone::SlotXpsAccountInfo, Qt::QueuedConnection);
    }
}

// The background load is waited for before anything is torn down. Instance() is cleared last, so
// it still answers while the agent is being destroyed.
pzphone::~pzphone()
{
    SipEngineWaitForBackgroundLoad();
    ReleaseAgent();
    if (g_phone == this)
        g_phone = nullptr;
}

pzphone* pzphone::Instance()
{
    return g_phone;
}

// --- lifecycle ---

KX::HRESULT pzphone::ReInitialize(bool resetServer)
{
    // The old agent goes first, so two agents are never connected to this controller at once.
    ReleaseAgent();
    m_agent = m_agentFactory ? m_agentFactory() : new sipx;
    // Connected before Initialize(), so that a failure the agent signals while starting is not
    // lost; being queued, it is handled after this method has returned.
    ConnectAgent(true);
    const KX::HRESULT result = m_agent->Initialize();
    SetDebug(Pref::GetBool(QStringLiteral("custom_debug")));
    // Settings are applied even when Initialize() failed; the caller learns of the failure from
    // the returned result only.
    if (resetServer || m_accountWaiting)
        ApplyAccount(QStringLiteral("VoIP: Re-Setting server to %1"));
    m_accountWaiting = false;
    // A waiting request that ended as "off" sends nothing to the new agent. The flag is cleared
    // either way, so the request is not applied a second time.
    if (m_registrationWaiting && m_registration)
        m_agent->SetRegister(true);
    m_registrationWaiting = false;
    return result;
}

void pzphone::PrepareAgent(std::function<void()> ready)
{
    if (m_agentFactory)
        QTimer::singleShot(0, this, std::move(ready));
    else
        SipEngineLoadInBackground(this, std::move(ready));
}

// Returns S_FALSE when there was nothing to release, so it can be called at any time. The links
// are cut before the delete, so nothing the agent emits from its destructor is forwarded.
KX::HRESULT pzphone::ReleaseAgent()
{
    if (!m_agent)
        return KX::S_FALSE;
    ConnectAgent(false);
    delete m_agent.data();
    m_agent = nullptr;
    return KX::S_OK;
}

QString pzphone::LocalAddress() const
{
    QHostAddress address;
    KxSocket::GetLastLocalAddress(&address);
    return address.isNull() ? QString() : address.toString();
}

// Reads the server address afresh from the preference and keeps it even without an agent, because
// Dial() refuses to work while m_serverAddress is empty. Without an agent the request is only
// marked as waiting, and ReInitialize() calls this again.
void pzphone::ApplyAccount(const QString& logFormat)
{
    const QString local = LocalAddress();
    m_serverAddress = Pref::GetString(kServerKey);
    if (!m_agent) {
        m_accountWaiting = true;
        return;
    }
    log(logFormat.arg(m_serverAddress));
    m_agent->SetAccount(m_outgoingOnly, m_voiceUser, m_voicePassword, m_displayName, m_voiceCallerId, local,
                        m_serverAddress);
}

// Makes or cuts every link through one list, so both directions always cover the same pairs. A new
// link belongs here, through `link`: one made elsewhere would not be undone by ReleaseAgent().
void pzphone::ConnectAgent(bool on)
{
    voip* a = m_agent;
    if (!a)
        return;
    const auto link = [on](auto* sender, auto signal, auto* receiver, auto slot, Qt::ConnectionType type) {
        if (on)
            connect(sender, signal, receiver, slot, type);
        else
            disconnect(sender, signal, receiver, slot);
    };
    const auto q = Qt::QueuedConnection;
    // Notifications of the agent, forwarded under the same name.
    link(a, &voip::SignalVoipDevicesChanged, this, &pzphone::SignalVoipDevicesChanged, q);
    link(a, &voip::SignalVoipDeviceListsChanged, this, &pzphone::SignalVoipDeviceListsChanged, q);
    link(a, &voip::SignalVoipSubsystemFailure, this, &pzphone::SignalVoipSubsystemFailure, q);
    link(a, &voip::SignalVoipOutBlocked, this, &pzphone::SignalVoipOutBlocked, q);
    link(a, &voip::SignalVoipMail, this, &pzphone::SignalVoipMail, q);
    link(a, &voip::SignalVoipOutRinging, this, &pzphone::SignalVoipOutRinging, q);
    link(a, &voip::SignalVoipRecvText, this, &pzphone::SignalVoipRecvText, q);
    link(a, &voip::SignalVoipRecvUrl, this, &pzphone::SignalVoipRecvUrl, q);
    link(a, &voip::SignalVoipMicMuteChanged, this, &pzphone::SignalVoipMicMuteChanged, q);
    link(a, &voip::SignalVoipMicGainChanged, this, &pzphone::SignalVoipMicGainChanged, q);
    link(a, &voip::SignalVoipMicLevelChanged, this, &pzphone::SignalVoipMicLevelChanged, q);
    link(a, &voip::SignalVoipSpeakerMuteChanged, this, &pzphone::SignalVoipSpeakerMuteChanged, q);
    link(a, &voip::SignalVoipSpeakerGainChanged, this, &pzphone::SignalVoipSpeakerGainChanged, q);
    link(a, &voip::SignalVoipSpeakerLevelChanged, this, &pzphone::SignalVoipSpeakerLevelChanged, q);
    link(a, &voip::SignalVoipEvent, this, &pzphone::SignalVoipEvent, q);
    link(a, &voip::SignalVoipErrorEvent, this, &pzphone::SignalVoipErrorEvent, q);
    // The second link on this signal, after the forwarding one. Qt queues them in that order, so a
    // directly connected listener hears of "failed_to_init" before VoiceFailed() turns true.
    link(a, &voip::SignalVoipErrorEvent, this, &pzphone::SlotVoipErrorEvent, q);
    link(a, &voip::SignalVoipErrorConnecting, this, &pzphone::SignalVoipErrorConnecting, q);
    // The three the controller handles first.
    link(a, &voip::SignalVoipConnected, this, &pzphone::SlotVoipConnected, q);
    link(a, &voip::SignalVoipDisconnected, this, &pzphone::SlotVoipDisconnected, q);
    link(a, &voip::SignalVoipInRinging, this, &pzphone::SlotVoipInRinging, q);
    // Requests. The mute is direct: the agent has muted before SetMicMute returns.
    link(this, &pzphone::SignalVoipSetMicMute, a, &voip::SlotVoipSetMicMute, Qt::DirectConnection);
    link(this, &pzphone::SignalVoipSetSpeakerMute, a, &voip::SlotVoipSetSpeakerMute, q);
    link(this, &pzphone::SignalVoipSetSpeakerGain, a, &voip::SlotVoipSetSpeakerGain, q);
    link(this, &pzphone::SignalVoipSetMicGain, a, &voip::SlotVoipSetMicGain, q);
    link(this, &pzphone::SignalVoipSetSourcePort, a, &voip::SlotVoipSetSourcePort, q);
    link(this, &pzphone::SignalVoipSetNetSpeed, a, &voip::SlotVoipSetNetSpeed, q);
    link(this, &pzphone::SignalVoipDial, a, &voip::SlotVoipDial, q);
    link(this, &pzphone::SignalVoipHangUp, a, &voip::SlotVoipHangUp, q);
    link(this, &pzphone::SignalVoipAccept, a, &voip::SlotVoipAccept, q);
    link(this, &pzphone::SignalVoipIgnore, a, &voip::SlotVoipIgnore, q);
    link(this, &pzphone::SignalVoipReject, a, &voip::SlotVoipReject, q);
    link(this, &pzphone::SignalVoipTransfer, a, &voip::SlotVoipTransfer, q);
    link(this, &pzphone::SignalVoipInBusy, a, &voip::SlotVoipInBusy, q);
    link(this, &pzphone::SignalVoipSetDevices, a, &voip::SlotVoipSetDevices, q);
    link(this, &pzphone::SignalVoipSendTone, a, &voip::SlotVoipSendTone, q);
    link(this, &pzphone::SignalVoipSendToneDontPlayLocal, a, &voip::SlotVoipSendToneDontPlayLocal, q);
    link(this, &pzphone::SignalVoipSendUrl, a, &voip::SlotVoipSendUrl, q);
    link(this, &pzphone::SignalVoipSendText, a, &voip::SlotVoipSendText, q);
}

// --- calls ---

int pzphone::DialSpeed(int requested, int preferred)
{
    int speed = requested;
    if (speed < SpeedLow || speed > SpeedHigh)
        speed = preferred;
    if (preferred != -1 && preferred < speed)
        speed = preferred;
    // Without a valid class the agent would list no codec at all.
    if (speed < SpeedLow || speed > SpeedHigh)
        speed = SpeedLow;
    return speed;
}

// The address check comes before any state changes, so a refused dial leaves no "connecting" at
// the host. S_OK means the request was emitted, not that a call exists; a later failure arrives
// through SlotVoipErrorEvent().
KX::HRESULT pzphone::Dial(QString callerId, QString number, QString server, int speed, bool mute)
{
    speed = DialSpeed(speed, m_preferredSpeed);
    if (m_serverAddress.isEmpty()) {
        log(QStringLiteral("VoIP: Invalid Server Address"));
        return KX::E_FAIL;
    }
    m_outgoingCall = true;
    if (IPhoneHost* host = phoneHost())
        host->SetVoiceConnecting(true);
    emit SignalVoipDial(callerId, number, server, m_filter, ESpeed(speed), mute);
    log(QStringLiteral("VoIP Dial() muting"), 99);
    // The mute link is direct and the dial link is queued, so a changed mute reaches the agent
    // before it starts dialling.
    SetMicMute(mute);
    return KX::S_OK;
}

void pzphone::HangUp(int call)
{
    // Back to the resting direction: IsIncomingCall() is false from here on, so a late Answer() is
    // refused.
    m_outgoingCall = true;
    m_dialString.clear();
    emit SignalVoipHangUp(call);
}

// Works only between an incoming ring and whatever sets the direction back to outgoing, such as
// HangUp(), Dial() or a disconnect. The url goes to the agent with the acceptance.
bool pzphone::Answer(int call, QString url)
{
    if (!IsIncomingCall())
        return false;
    log(QStringLiteral("VoIP: Call Answered"));
    // An unset preferred class would leave the answer without a codec; same rule as a dial.
    emit SignalVoipAccept(call, ESpeed(DialSpeed(m_preferredSpeed, m_preferredSpeed)), url);
    m_ringing = false;
    return true;
}

void pzphone::Reject(int call)
{
    log(QStringLiteral("VoIP: Call Rejected"));
    emit SignalVoipReject(call);
    // The reject is queued ahead of the hang-up, so the agent gets them in that order. HangUp()
    // also clears the dial string and the incoming direction.
    HangUp(call);
}

void pzphone::Ignore(int call)
{
    log(QStringLiteral("VoIP: Call Ignored"));
    emit SignalVoipIgnore(call);
}

void pzphone::SendBusy(int call)
{
    emit SignalVoipInBusy(call);
}

void pzphone::Transfer(int call, QString target)
{
    log(QStringLiteral("VoIP: Call Transfered to '%1'").arg(target));
    emit SignalVoipTransfer(call, target);
}

void pzphone::SendTone(int call, ETone tone)
{
    emit SignalVoipSendTone(call, tone);
}

void pzphone::SendToneDontPlayLocal(int call, ETone tone)
{
    emit SignalVoipSendToneDontPlayLocal(call, tone);
}

void pzphone::SendText(int call, QString text)
{
    emit SignalVoipSendText(call, text);
}

void pzphone::SendUrl(int call, QString url)
{
    emit SignalVoipSendUrl(call, url);
}

// Timer step of the redial loop. With a call active it returns without starting another timer,
// which ends the loop; otherwise it drops what is left of the last attempt and tries again.
void pzphone::checkReDial()
{
    if (IsCallActive(-1)) {
        m_redialDelay = 30000;
        return;
    }
    HangUpAllForRedial();
    ReDial();
}

void pzphone::HangUpAllForRedial()
{
    if (m_agent)
        m_agent->HangUpAll();
    m_redialDelay = 30000;
}

// Each run starts its own single-shot timer, so calling this while one is pending leaves two loops
// running. The timer dies with the controller.
void pzphone::ReDial()
{
    log(QStringLiteral("VoIP pzphone: ReDial()"));
    if (m_agent)
        m_agent->Redial();
    QTimer::singleShot(m_redialDelay, this, &pzphone::checkReDial);
    // The longer wait is for the next run, not this one: from 30000 this run waits 30 s and stores
    // 60000. Growth ends at 120000, since 90000 still passes the test. HangUpAllForRedial() sets
    // it back to 30000.
    if (m_redialDelay <= 90000)
        m_redialDelay += 30000;
}

bool pzphone::IsCallActive(int call)
{
    return m_agent && m_agent->IsCallActive(call);
}

// Gives 0 without an agent, which looks the same as a call that has just begun.
int pzphone::GetCallDuration(int call)
{
    int seconds = 0;
    if (m_agent)
        m_agent->GetCallDuration(call, &seconds);
    return seconds;
}

// On E_FAIL for a missing agent the three outputs are not written.
KX::HRESULT pzphone::GetCallStatistics(int call, int* a, int* b, int* c)
{
    return m_agent ? m_agent->GetCallStatistics(call, a, b, c) : KX::E_FAIL;
}

QString pzphone::GetLastDialedUri()
{
    return m_agent ? m_agent->GetLastDialedUri() : QString();
}

KX::HRESULT pzphone::RequestRestart()
{
    return m_agent ? m_agent->RequestRestart() : KX::E_FAIL;
}

bool pzphone::IsInitialized()
{
    return m_agent && m_agent->IsInitialized();
}

// --- notifications of the agent ---

void pzphone::SlotVoipConnected(int call, bool outgoing, bool encrypted)
{
    m_inCall = true;
    m_outgoingCall = outgoing;
    m_encrypted = encrypted;
    if (IPhoneHost* host = phoneHost())
        host->SetVoiceConnected(true, outgoing, encrypted);
    SetSpeakerLatency(Pref::GetInt(QStringLiteral("pref_audioOutlatency"), true));
    emit SignalVoipConnected(call, outgoing, encrypted);
}

void pzphone::SlotVoipErrorEvent(QString key, QString)
{
    // Nothing sets m_voiceFailed back, not even ReInitialize().
    if (key == QLatin1String("failed_to_init"))
        m_voiceFailed = true;
    // The agent placed nothing: no state of the call will ever end the "connecting" this dial set.
    if (key == QLatin1String("error_making_call") && !m_inCall)
        if (IPhoneHost* host = phoneHost())
            host->SetVoiceConnecting(false);
}

void pzphone::SlotVoipDisconnected(int call, bool)
{
    // The direction is the controller's own record: the agent's may be that of a call it refused.
    const bool outgoing = m_outgoingCall;
    // Copied before the reset below, so that the host and the listeners are told about the call
    // that ended and not about the resting values.
    const bool encrypted = m_encrypted;
    m_inCall = false;
    if (IPhoneHost* host = phoneHost())
        host->SetVoiceConnected(false, outgoing, encrypted);
    m_outgoingCall = true;
    m_encrypted = false;
    emit SignalVoipDisconnected(call, outgoing);
}

// Called both when ringing starts and when it stops. Only the start marks the call as incoming,
// ends the host's "connecting" and fills the dial string; the stop keeps the direction, so
// Answer() still accepts. The microphone is unmuted in both cases.
void pzphone::SlotVoipInRinging(int call, bool ringing, QString remoteName, QString remoteId, QString localName,
                                QString localId)
{
    m_ringing = ringing;
    if (ringing) {
        m_outgoingCall = false;
        if (IPhoneHost* host = phoneHost())
            host->SetVoiceConnecting(false);
        m_dialString = FormatPhoneNumber(remoteId);
        // Builds the log line from the parts that are present. Name Ann and id 100 with no local
        // side give: VoIP: In Coming Call from 'Ann' [caller-id 100].
        QString line = tr("VoIP: In Coming Call");
        if (!remoteName.isEmpty() || !remoteId.isEmpty()) {
            line += QLatin1Char(' ') + tr("from");
            if (!remoteName.isEmpty())
                line += QStringLiteral(" '") + remoteName + QLatin1Char('\'');
            if (!remoteId.isEmpty())
                line += QStringLiteral(" [") + tr("caller-id") + QLatin1Char(' ') + remoteId + QLatin1Char(']');
        }
        if (!localName.isEmpty() || !localId.isEmpty()) {
            line += QLatin1Char(' ') + tr("to");
            if (!localName.isEmpty())
                line += QStringLiteral(" '") + localName + QLatin1Char('\'');
            if (!localId.isEmpty())
                line += QStringLiteral(" [") + localId + QLatin1Char(']');
        }
        log(line);
    }
    log(QStringLiteral("VoIP VoipInRinging() muting"), 99);
    SetMicMute(false);
    emit SignalVoipInRinging(call, ringing, remoteName, remoteId, localName, localId);
}

// --- account, registration, settings ---

void pzphone::SlotXpsAccountInfo(const CAccountInfo& account)
{
    m_account = account;
    m_voiceUser = account.voipUser;
    m_voicePassword = account.voipPassword;
    m_voiceCallerId = account.voipCallerId;
    m_displayName = account.alias;
    // The phone setting is reapplied only when the account's voice permission changed, not on each
    // account message.
    if (account.voipEnabled != g_voipFlag) {
        g_voipFlag = account.voipEnabled;
        Setup::SetEnablePhone(Setup::IsPhoneEnabled(), true);
    }
    // The account's voice server went into the settings store behind the preference, which still
    // holds what it read at start: on a first sign-in, the default server.
    if (!account.voipDns.isEmpty())
        Pref::SetValue(kServerKey, account.voipDns);
    // Comes last because it reads back the preference just written and sends the user, password
    // and name stored above.
    ApplyAccount(QStringLiteral("VoIP: Setting server to %1"));
}

// Only stores the choice. The agent gets it with the next ApplyAccount() or quality change, and
// SetRegistration() takes it into account when next called.
void pzphone::SetOutgoingAccount(bool outgoingOnly)
{
    if (outgoingOnly != m_outgoingOnly)
        m_outgoingOnly = outgoingOnly;
}

// Registers only if asked to, if the account is not outgoing-only, and if both the account and the
// setup allow the phone. The comparison uses this combined value: "on" for an outgoing-only
// account counts as off and gives S_FALSE if registration was already off. `force` sends it
// regardless.
KX::HRESULT pzphone::SetRegistration(bool on, bool force)
{
    const bool effective = on && !m_outgoingOnly && m_account.voipEnabled && Setup::IsPhoneEnabled();
    if (!force && effective == m_registration)
        return KX::S_FALSE;
    m_registration = effective;
    if (!m_agent) {
        // E_FAIL here does not lose the request: m_registration holds the wanted state and
        // ReInitialize() applies it.
        m_registrationWaiting = true;
        return KX::E_FAIL;
    }
    return m_agent->SetRegister(effective);
}

KX::HRESULT pzphone::GetRegistration(bool* out) const
{
    if (out)
        *out = m_registration;
    return KX::S_OK;
}

// Accepts any number unchecked; DialSpeed() puts it in range when a call is dialled or answered.
void pzphone::SetPreferredQuality(int speed)
{
    if (speed == m_preferredSpeed)
        return;
    log(QStringLiteral("VoIP: Preferred Quality: %1").arg(speed));
    m_preferredSpeed = speed;
    emit SignalVoipSetNetSpeed(0, ESpeed(speed), m_filter, m_outgoingOnly);
}

void pzphone::SetSourcePort(int port)
{
    emit SignalVoipSetSourcePort(port);
}

KX::HRESULT pzphone::SetDebug(bool on)
{
    return m_agent ? m_agent->SetDebug(on) : KX::E_FAIL;
}

// Keeps the digits, drops a leading 1 from eleven of them and formats exactly ten. "+1
// 555-010-0123" becomes 15550100123, then 5550100123, then "(555) 010-0123". Other lengths come
// back as bare digits, so "ext. 42" gives "42" and text without digits gives an empty string.
QString pzphone::FormatPhoneNumber(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    if (digits.size() == 11 && digits.at(0) == QLatin1Char('1'))
        digits.remove(0, 1);
    if (digits.size() == 10)
        return QStringLiteral("(%1) %2-%3").arg(digits.left(3), digits.mid(3, 3), digits.right(4));
    return digits;
}
