// The SIP agent: stack set-up and shutdown, accounts.
#include "voip/sipx.h"

#include "voip/sipengine.h"

#include "core/desktop/fileutils.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "voip/natprobe.h"
#include "voip/sipvoicelog.h"
#include "voip/sipxrules.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QDir>
#include <QHostInfo>
#include <QTimer>

namespace {

QRecursiveMutex g_instanceLock; // callbacks holding it post events, which take it again
sipx* g_instance = nullptr; // the agent the stack's callbacks reach
bool g_initialising = false;
QString g_playFile, g_recordFile;
bool g_useFiles = false;
int g_sipPort = 0;


} // namespace

// These values are only stored; InitVoiceStack copies them into the configuration, so a running
// stack keeps the audio it was set up with.
void sipx::SetAudioFiles(const QString& playFile, const QString& recordFile)
{
    g_useFiles = true;
    g_playFile = playFile;
    g_recordFile = recordFile;
}

void sipx::ClearAudioFiles()
{
    g_useFiles = false;
    g_playFile.clear();
    g_recordFile.clear();
}

// Takes effect at the next set-up, like the audio files; 0 lets any free port be used.
void sipx::SetLocalSipPort(int port)
{
    g_sipPort = port;
}

QString sipx::VoiceLogPath()
{
    return getDataDirectory() + QDir::separator() + QStringLiteral("pz5Voip.log");
}

sipx::sipx(QObject* parent)
    : voip(parent)
{
    {
        QMutexLocker lock(&g_instanceLock);
        // The agent created last is the one the callbacks reach. The destructor clears the pointer
        // only if it still names the agent being destroyed, so a newer one keeps its callbacks.
        g_instance = this;
    }
    m_mic.gain = m_speaker.gain = m_defaultGain;
    m_mic.level = m_speaker.level = 69;
    m_mic.deviceId = m_speaker.deviceId = m_ringer.deviceId = -1;
    m_useTcp = settingsGetBool(QStringLiteral("pref_voipTcp"), true, false);
    m_toneTimer = new QTimer(this);
    connect(m_toneTimer, &QTimer::timeout, this, [this] {
        // The buffer is looked up at each timeout, so a change of m_repeatTone is heard from the
        // next repeat on; without a buffer nothing is played.
        if (const ToneBuffer* b = m_ringerThread.GetToneBuffer(m_repeatTone))
            PlaySamples(b->samples.constData(), b->count(), m_repeatSpeaker, nullptr);
    });
    m_levelTimer = new QTimer(this);
    m_levelTimer->setInterval(250);
    connect(m_levelTimer, &QTimer::timeout, this, &sipx::PollLevels);
}

sipx::~sipx()
{
    // Has to run before the lock is taken. Destroying the stack waits for the stack thread, and a
    // callback there may itself be waiting for g_instanceLock; holding the lock here would block
    // both threads. That the mutex is recursive helps only within one thread.
    Shutdown();
    QMutexLocker lock(&g_instanceLock);
    if (g_instance == this)
        g_instance = nullptr;
}

// Takes ownership of the event: Qt deletes it after delivery, and without an agent it is deleted
// here. The lock keeps the agent from being cleared between the test and the post.
void sipx::PostToAgent(sipxevent* event)
{
    QMutexLocker lock(&g_instanceLock);
    if (g_instance)
        QCoreApplication::postEvent(g_instance, event);
    else
        delete event;
}

KX::HRESULT sipx::Initialize()
{
    if (g_initialising || m_initialized)
        return KX::S_FALSE;
    // A failed set-up is not tried again (with its dialogs) by every later operation; a
    // requested restart tries again.
    if (m_setupFailed && !m_restartRequested)
        return KX::E_FAIL;
    m_setupFailed = false;
    // While set-up runs, m_initialized is still false. This flag makes a nested Initialize return
    // S_FALSE at the top instead of starting a second set-up.
    g_initialising = true;
    if (m_restartRequested) {
        m_restartRequested = false;
        Shutdown();
    }
    const KX::HRESULT r = InitVoiceStack();
    m_initialized = r >= 0;
    m_setupFailed = r < 0;
    g_initialising = false;
    return r;
}

KX::HRESULT sipx::InitVoiceStack()
{
    KX::HRESULT r = InitAudio();
    if (r < 0)
        return r;
    SlotVoipSetSourcePort(m_sourcePort);
    // Opened before the stack is created, so that the set-up can be logged too. With custom_debug
    // off, the empty path closes a log left open earlier.
    SipVoiceLog::SetFile(settingsGetBool(QStringLiteral("custom_debug"), false, false) ? VoiceLogPath() : QString());

    SipStackConfig cfg;
    cfg.useTcp = m_useTcp;
    // Without TCP the server list stays empty, and DetectNat at the end then returns at once.
    if (m_useTcp) {
        cfg.stunServers = SipxRules::StunServers(
            settingsGetString(QStringLiteral("pref_stunServer"), QStringLiteral("stun.l.google.com:19302"), false));
    }
    cfg.sipPort = g_sipPort;
    cfg.rtpPort = m_sourcePort;
    cfg.useFiles = g_useFiles;
    cfg.playFile = g_playFile;
    cfg.recordFile = g_recordFile;
    cfg.userAgent = QCoreApplication::applicationName();
    // Runs on the stack thread and calls the agent directly. The lock is held for the whole call,
    // so the agent's destructor cannot clear g_instance and finish while the agent is in use.
    cfg.cb.onCallState = [](int callId, const SipCallInfo& info) {
        QMutexLocker lock(&g_instanceLock);
        if (g_instance)
            g_instance->StackCallState(callId, info);
    };
    cfg.cb.onIncomingCall = [](int accId, int callId, const SipCallInfo& info) {
        QMutexLocker lock(&g_instanceLock);
        if (g_instance)
            g_instance->StackIncomingCall(accId, callId, info);
    };
    // Unlike the two callbacks above, this one is posted and handled later by the agent's event
    // loop. The call may have ended by then, so the handler cannot count on its media still
    // running.
    cfg.cb.onCallMediaState = [](int, const SipCallInfo& info) {
        PostToAgent(new sipxevent(sipxevent::KindMediaState, info));
    };

    m_stack = std::make_unique<SipStack>();
    // A plain pointer to the stack that m_stack owns. It has to be cleared wherever m_stack is
    // reset, as the failure path below and Shutdown both do.
    m_stackRaw = m_stack.get();
    // s keeps the status of the first step that fails; the else-if chain then skips the later
    // steps, so the user sees one box and not three.
    int s = m_stack->Create();
    if (s != 0) {
        // Without its module there is no voice at all: the user learns which file and why, and
        // that meetings go on without voice.
        const QString cause = SipEngineLoadError();
        const QString text = cause.isEmpty()
            ? tr("Failed to create voice stack %1").arg(s)
            : tr("The voice module could not be loaded (%1). Meetings are joined without voice.").arg(cause);
        LogWindow::Log(QStringLiteral("VoIP: %1").arg(text), 0);
        // These boxes are shown, not waited for: the stack is set up from a call's or a device's
        // event, and the next one must not run inside this set-up.
        openInfoDialogDefaultTitle(QStringLiteral("E3010605: ") + text, nullptr);
    }
    else if ((s = m_stack->Init(cfg)) != 0)
        openInfoDialogDefaultTitle(QStringLiteral("E3010606: ") + tr("Error creating transport %1").arg(s), nullptr);
    else if ((s = m_stack->Start()) != 0)
        openInfoDialogDefaultTitle(QStringLiteral("E3010607: ") + tr("Error starting voice stack %1").arg(s), nullptr);

    // A stack that did not come up is not used: every later operation answers an error instead
    // of running on nothing.
    if (s == 0) {
        // A device scan that fails counts as a failed set-up too and leads to the clean-up below.
        r = RescanDevices(true);
    } else {
        r = KX::E_FAIL;
    }
    if (r < 0) {
        LogWindow::Log(QStringLiteral("VoIP: Failed to Initialize"), 0);
        // The clean-up is done here because m_initialized is still false at this point, and
        // Shutdown would return without doing anything.
        m_stackRaw = nullptr;
        m_stack.reset();
        ReleaseDevices();
        emit SignalVoipErrorEvent(QStringLiteral("failed_to_init"), QString());
        return r;
    }
    // Remembers the devices in use after the first scan as the defaults.
    m_mic.defaultIndex = m_mic.index;
    m_speaker.defaultIndex = m_speaker.index;
    m_ringer.defaultIndex = m_ringer.index;
    // A new stack begins with the microphone muted and the speaker on.
    SlotVoipSetMicMute(true);
    SlotVoipSetSpeakerMute(false);
    SipVoiceLog::Write(1, QStringLiteral("sipx: VoIP inited"));
    DetectNat(cfg.stunServers);
    return KX::S_OK;
}

void sipx::DetectNat(const QStringList& stunServers)
{
    // What it finds is only ever written to the voice log: without one, nothing is sent.
    if (stunServers.isEmpty() || !SipVoiceLog::IsOn())
        return;
    auto* probe = new NatProbe(this);
    m_natProbe = probe;
    // Runs from within the probe's own signal, so the probe must not be deleted on the spot;
    // deleteLater waits for the event loop. The comparison keeps a late result of an old probe
    // from clearing the pointer to a newer one.
    const auto done = [this, probe] {
        probe->deleteLater();
        if (m_natProbe == probe)
            m_natProbe = nullptr;
    };
    connect(probe, &NatProbe::Detected, this, [done](const QString& type) {
        SipVoiceLog::Write(3, QStringLiteral("sipx: NAT detected as %1").arg(type));
        done();
    });
    connect(probe, &NatProbe::Failed, this, [this, done](int status) {
        ReportStackError("NAT detection failed", status);
        done();
    });
    probe->Start(stunServers);
}

KX::HRESULT sipx::Shutdown()
{
    if (!m_initialized)
        return KX::S_FALSE;
    SetRegister(false);
    SlotVoipHangUp(-1);
    m_levelTimer->stop();
    m_toneTimer->stop();
    // Deleting the probe also ends its connections, so neither of its handlers can run after
    // shutdown.
    delete m_natProbe;
    m_natProbe = nullptr;
    // Cleared before the stack is destroyed, so that it never points to a deleted object.
    m_stackRaw = nullptr;
    m_stack.reset(); // destroys the stack with its accounts and calls
    // The next stack numbers its accounts afresh: the old ids mean nothing there.
    m_regAccId = m_callAccId = -1;
    const KX::HRESULT r = ReleaseDevices();
    m_initialized = false;
    return r;
}

KX::HRESULT sipx::SetDebug(bool on)
{
    return SetDebugFlag(on);
}

// Only sets a flag, which Initialize acts on. It also lets a set-up that failed before be tried
// once more.
KX::HRESULT sipx::RequestRestart()
{
    if (m_restartRequested)
        return KX::S_FALSE;
    m_restartRequested = true;
    return KX::S_OK;
}

// Only stores the port; InitVoiceStack hands it to the stack as the RTP port, so a running stack
// keeps the one it has.
KX::HRESULT sipx::SlotVoipSetSourcePort(int port)
{
    if (port == m_sourcePort)
        return KX::S_FALSE;
    m_sourcePort = port;
    return KX::S_OK;
}

KX::HRESULT sipx::GetSourcePort(int* out)
{
    if (out)
        *out = m_sourcePort;
    return KX::S_OK;
}

int sipx::LocalSipPort() const
{
    return m_stack ? m_stack->LocalSipPort() : -1;
}

QStringList sipx::OfferedCodecs() const
{
    return m_stack ? m_stack->EnabledCodecs() : QStringList();
}

// The status fills both places marked %2: title "NAT detection failed" with status 5 gives "sipx:
// NAT detection failed: stack status 5 [status=5]". The line goes to the voice log alone and is
// dropped when that is off.
void sipx::ReportStackError(const char* title, int status)
{
    SipVoiceLog::Write(1, QStringLiteral("sipx: %1: stack status %2 [status=%2]").arg(QString::fromLatin1(title)).arg(status));
}

// --- accounts ---

QString sipx::CredentialUser() const
{
    return m_user.isEmpty() ? settingsGetString(QStringLiteral("custom_voipFallbackUser"), QString(), false) : m_user;
}

QString sipx::CredentialPassword() const
{
    return m_password.isEmpty() ? settingsGetEncoded(QStringLiteral("custom_voipFallbackPassword"), QString())
                                : m_password;
}

// Both halves are needed, whether they come from the account or from the fallback settings;
// AddAccount refuses to go on without them.
bool sipx::HaveCredential() const
{
    return !CredentialUser().isEmpty() && !CredentialPassword().isEmpty();
}

KX::HRESULT sipx::SetAccount(bool outgoing, QString user, QString password, QString display, QString callerId,
                             QString localAddress, QString serverAddress)
{
    // Copied before StoreAccount runs, which may overwrite m_localAddress; the comparison below
    // needs the old value.
    const QString previousLocal = m_localAddress;
    const KX::HRESULT r = StoreAccount(outgoing, user, password, display, callerId, localAddress, serverAddress);
    if (r != KX::S_OK)
        return r;
    // Registers again only when the local address really differs. Case is ignored, so going from
    // "Ann@Host" to "ann@host" adds no account.
    if (!m_user.isEmpty() && !m_localAddress.isEmpty()
        && m_localAddress.compare(previousLocal, Qt::CaseInsensitive) != 0)
        AddRegistrationAccount();
    return KX::S_OK;
}

KX::HRESULT sipx::SetRegister(bool on)
{
    if (on == m_registered)
        return KX::S_FALSE;
    if (!on) {
        m_registered = false;
        AddRegistrationAccount();
        return KX::S_OK;
    }
    AddRegistrationAccount();
    return KX::S_FALSE;
}

KX::HRESULT sipx::GetRegister(bool* out)
{
    if (out)
        *out = m_registered;
    return m_registered ? KX::S_OK : KX::S_FALSE;
}

// id is both input and output: a value of 0 or more names the account to replace, and -1 means
// there is none. The old account is deleted first, so each id variable stands for at most one
// account, and after a failed add it holds -1.
int sipx::AddAccount(int* id, const QString& identity)
{
    if (!m_stack)
        return -1;
    if (*id >= 0)
        m_stack->AccDel(*id);
    *id = -1;
    const SipxRules::Server server = SipxRules::ParseServer(m_serverAddress);
    if (server.host.isEmpty() || !HaveCredential()) {
        // No shared credential stands in: without the user's own, voice stays off.
        LogWindow::Log(QStringLiteral("VoIP: no voice credential or voice server configured; voice is off"), 0);
        emit SignalVoipErrorEvent(QStringLiteral("error_adding_account"),
                                  server.host.isEmpty() ? QStringLiteral("no voice server") : QStringLiteral("no voice credential"));
        return -1;
    }
    SipAccountConfig acc;
    acc.identity = identity;
    acc.user = CredentialUser();
    // The realm defaults to the host name without the port. The same value goes into the HA1 hash
    // and the account, and both must match the realm the server names in its challenge, or the
    // credential does not answer it.
    acc.realm = settingsGetString(QStringLiteral("custom_voipRealm"), server.host, false);
    acc.ha1 = SipxRules::DigestHa1(acc.user, acc.realm, CredentialPassword());
    acc.serverHost = server.hostPort;
    acc.tls = server.tls;
    const int s = m_stack->AccAdd(acc, id);
    if (s != 0) {
        *id = -1;
        ReportStackError("Error adding account ", s);
        emit SignalVoipErrorEvent(QStringLiteral("error_adding_account"), QString::number(s));
    }
    // Only the voice server may offer calls.
    QList<QHostAddress> peers;
    // A bracketed IPv6 host is stripped first, because QHostAddress does not parse the brackets:
    // "[::1]" has 5 characters, and mid(1, 3) gives "::1". A host name makes a null address and
    // goes to the lookup below.
    const QHostAddress literal(server.host.startsWith(QLatin1Char('[')) ? server.host.mid(1, server.host.size() - 2)
                                                                          : server.host);
    if (!literal.isNull())
        peers << literal;
    else
        peers = QHostInfo::fromName(server.host).addresses();
    m_stack->SetAllowedPeers(peers);
    return s;
}

// The registration has an account of its own, with a bare address as identity. The account for
// calls is kept under m_callAccId, so replacing one leaves the other alone.
void sipx::AddRegistrationAccount()
{
    const SipxRules::Server server = SipxRules::ParseServer(m_serverAddress);
    AddAccount(&m_regAccId, QStringLiteral("sip:%1@%2").arg(CredentialUser(), server.hostPort));
}

// Builds an identity such as "Ann" <sip:user@host>. The display name stands between quotes, which
// is why it goes through QuotedDisplayName first.
void sipx::AddSipAccount(const QString& display)
{
    const SipxRules::Server server = SipxRules::ParseServer(m_serverAddress);
    AddAccount(&m_callAccId, QStringLiteral("\"%1\" <sip:%2@%3>")
                                 .arg(SipxRules::QuotedDisplayName(display), CredentialUser(), server.hostPort));
}

// --- devices ---

KX::HRESULT sipx::RescanDevices(bool refresh)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    // Qt's lists and the stack's list are renewed together, so that they describe the same
    // hardware. Without refresh, the lists from the last scan are read again.
    if (refresh) {
        m_inputDeviceInfos = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        m_outputDeviceInfos = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
        m_stack->AudDevRefresh();
    }
    QVector<SipAudioDevInfo> found;
    const int n = m_stack->AudDevCount();
    for (int j = 0; j < n; ++j) {
        SipAudioDevInfo info;
        // The stack's own index is kept because found can have gaps: if device 1 of 0 to 2 gives
        // no information, device 2 lands at position 1 but must still be addressed as 2.
        info.stackIndex = j;
        if (m_stack->AudDevGetInfo(j, &info) == 0)
            found.append(info);
    }
    StoreDeviceList(SipxRules::DeviceList(found));
    return r;
}
