/*
 * Hands the caller's operations to the engine as lambdas that run on the stack thread. The lambdas
 * write to locals captured by reference, and those are read right after Call, so the code relies
 * on Call returning only once the lambda has run. Create comes first because it makes the engine;
 * until then operations give back their preset result, such as -1, false or an empty list. Start
 * installs the ticker that drives the library, and Destroy takes it away before the engine shuts
 * down.
 */
#include "voip/sipstack.h"

#include "voip/sipengine.h"

#include <QDir>

// Only the thread is made here; d stays null until Create has found the voice module.
SipStack::SipStack()
    : m_thread(std::make_unique<StackThread>(QStringLiteral("sip stack")))
{
}

SipStack::~SipStack()
{
    // The engine shuts down on the stack thread while that thread still exists. The members then
    // go in reverse order of declaration, d before m_thread.
    Destroy();
}

int SipStack::Create()
{
    int r = 0;
    m_thread->Call([&] {
        // A second Create keeps the engine it finds and returns 0. When the module gives no API, d
        // stays null and the result is -1.
        if (!d)
            if (const SipEngineApi* library = SipEngineLibrary())
                d.reset(library->create());
        r = d ? 0 : -1;
    });
    return r;
}

int SipStack::Init(const SipStackConfig& config)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->Init(config);
    });
    return r;
}

int SipStack::Start()
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->Start();
    });
    if (r == 0) {
        // The returned number sets the pace of the next tick: 20 ms while Iterate reports work,
        // 1000 ms when idle with an account, -1 when idle without one. It is installed only after
        // a successful start, so a stack that failed to start is not driven.
        m_thread->SetTicker([this] {
            if (!d)
                return -1;
            if (d->Iterate())
                return kBusyIterateMs;
            return m_accounts > 0 ? kAccountIterateMs : -1;
        }, kBusyIterateMs);
        // Asked of the engine and not taken from the configuration, since a configured port of 0
        // means that any free one was picked.
        int port = -1;
        m_thread->Call([&] { port = d ? d->LocalPort() : -1; });
        m_thread->WatchPort(port);
    }
    return r;
}

int SipStack::Wakes() const
{
    // Reads the thread's counter directly and not through Call, so asking gives the stack thread
    // no work.
    return m_thread->Ticks();
}

void SipStack::Destroy()
{
    // The ticker goes first, so that no tick calls Iterate on an engine that has been shut down.
    m_thread->SetTicker(nullptr, 0);
    m_thread->Call([&] {
        // The accounts end with the stack, so the count starts again at 0. The engine object
        // itself stays in d until SipStack is deleted.
        m_accounts = 0;
        if (d)
            d->Destroy();
    });
}

bool SipStack::IsRunning() const
{
    bool r = false;
    m_thread->Call([&] { r = d && d->IsRunning(); });
    return r;
}

void SipStack::JitterBuffer(int* minMs, int* nominalMs, int* maxMs) const
{
    m_thread->Call([&] {
        if (d)
            d->JitterBuffer(minMs, nominalMs, maxMs);
    });
}

int SipStack::LocalSipPort() const
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->LocalPort();
    });
    return r;
}

int SipStack::AccAdd(const SipAccountConfig& config, int* accId)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->AccAdd(config, accId);
        // Changed inside the lambda because the ticker reads the count on the same thread; that is
        // why it needs no lock. A failed add must not count, or an idle stack would keep waking
        // every second.
        if (r == 0)
            ++m_accounts;
    });
    return r;
}

int SipStack::AccDel(int accId)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->AccDel(accId);
        // Deleting the only account takes the count from 1 to 0, and the ticker then returns -1 as
        // soon as Iterate reports no work.
        if (r == 0 && m_accounts > 0)
            --m_accounts;
    });
    return r;
}

int SipStack::CallMakeCall(int accId, const QString& uri, int* callId)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->MakeCall(accId, uri, callId);
    });
    return r;
}

int SipStack::CallAnswer(int callId, int code)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->Answer(callId, code);
    });
    return r;
}

void SipStack::CallHangupAll()
{
    m_thread->Call([&] {
        if (d)
            d->HangupAll();
    });
}

bool SipStack::CallIsActive(int callId)
{
    bool r = false;
    m_thread->Call([&] {
        if (d)
            r = d->IsActive(callId);
    });
    return r;
}

bool SipStack::CallHasMedia(int callId)
{
    bool r = false;
    m_thread->Call([&] {
        if (d)
            r = d->HasMedia(callId);
    });
    return r;
}

int SipStack::CallGetInfo(int callId, SipCallInfo* info)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->GetInfo(callId, info);
    });
    return r;
}

int SipStack::CallDialDtmf(int callId, const QString& digits)
{
    // The engine's codes pass through: -1 for a call without media or a peer without telephone
    // events, -2 when the library fails to send.
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->DialDtmf(callId, digits);
    });
    return r;
}

int SipStack::CallSendRequest(int callId, const QString& method, const QString& contentType, const QString& body)
{
    // The engine takes nothing but INFO on an active call and answers -1 otherwise; -2 means that
    // sending failed.
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->SendRequest(callId, method, contentType, body);
    });
    return r;
}

int SipStack::CallSetCaptureConnected(int callId, bool connected)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->SetCapture(callId, connected);
    });
    return r;
}

int SipStack::CallSetPlaybackConnected(int callId, bool connected)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->SetPlayback(callId, connected);
    });
    return r;
}

int SipStack::CallLevels(int callId, float* captureDb, float* playbackDb)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->Levels(callId, captureDb, playbackDb);
    });
    return r;
}

void SipStack::CodecSetPriority(const QString& prefix, int priority)
{
    // Rules add up in the engine and the last matching one wins: "PCMU" at 200 followed by
    // "PCMU/8000" at 0 leaves PCMU/8000 disabled.
    m_thread->Call([&] {
        if (d)
            d->SetCodecPriority(prefix, priority);
    });
}

QStringList SipStack::EnabledCodecs()
{
    QStringList r;
    m_thread->Call([&] {
        if (d)
            r = d->EnabledCodecs();
    });
    return r;
}

void SipStack::AudDevRefresh()
{
    // Replaces the engine's device list, so an index obtained earlier may name another device
    // afterwards.
    m_thread->Call([&] {
        if (d)
            d->RefreshDevices();
    });
}

int SipStack::AudDevCount()
{
    // Preset to 0 and not -1, so that a loop over the devices simply does nothing without an
    // engine.
    int r = 0;
    m_thread->Call([&] {
        if (d)
            r = d->DeviceCount();
    });
    return r;
}

int SipStack::AudDevGetInfo(int index, SipAudioDevInfo* info)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->DeviceInfo(index, info);
    });
    return r;
}

int SipStack::SetSndDev(int capture, int playback)
{
    // Both indexes must be valid: if either is out of range the engine returns -2 and changes
    // neither device.
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->SetDevices(capture, playback);
    });
    return r;
}

int SipStack::SetRingerDev(int index)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->SetRinger(index);
    });
    return r;
}

int SipStack::SndSetVolume(bool input, int percent)
{
    // The engine turns the percentage into a gain: 50 becomes 20 * log10(0.5), about -6 dB, and
    // SndGetVolume turns that back into 50. Values outside 0 to 100 give -1.
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->SetVolume(input, percent);
    });
    return r;
}

int SipStack::SndGetVolume(bool input, int* percent)
{
    int r = -1;
    m_thread->Call([&] {
        if (d)
            r = d->GetVolume(input, percent);
    });
    return r;
}

void SipStack::SetAllowedPeers(const QList<QHostAddress>& peers)
{
    m_thread->Call([&] {
        if (d)
            d->SetAllowedPeers(peers);
    });
}

QString SipStack::BuildUri(const QString& user, const QString& hostPort, const QString& transport)
{
    QString r;
    m_thread->Call([&] {
        if (d)
            r = d->BuildUri(user, hostPort, transport);
    });
    return r;
}
