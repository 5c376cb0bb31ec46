#pragma once

#include "voip/sipstack.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The voice library's side of SipStack. It lives in a module of its own, loaded with the library
// the first time a stack is made (or beforehand, in the background): the program itself never
// links the library. Lives on, and is only touched from, the stack thread.
class SipEngine
{
public:
    virtual ~SipEngine() = default;

    virtual int Init(const SipStackConfig& config) = 0;
    virtual int Start() = 0;
    // Whether the library has work under way: a call, or a registration waiting for its answer.
    virtual bool Iterate() = 0;
    virtual void Destroy() = 0;
    virtual bool IsRunning() const = 0;
    virtual int LocalPort() const = 0;
    virtual void JitterBuffer(int* minMs, int* nominalMs, int* maxMs) = 0;
    virtual void SetAllowedPeers(const QList<QHostAddress>& peers) = 0;

    virtual int AccAdd(const SipAccountConfig& config, int* accId) = 0;
    virtual int AccDel(int accId) = 0;

    virtual QString BuildUri(const QString& user, const QString& hostPort, const QString& transport) = 0;
    virtual int MakeCall(int accId, const QString& uri, int* callId) = 0;
    virtual int Answer(int callId, int code) = 0;
    virtual void HangupAll() = 0;
    virtual bool IsActive(int callId) = 0;
    virtual bool HasMedia(int callId) = 0;
    virtual int GetInfo(int callId, SipCallInfo* info) = 0;
    virtual int DialDtmf(int callId, const QString& digits) = 0;
    virtual int SendRequest(int callId, const QString& method, const QString& contentType, const QString& body) = 0;
    virtual int SetCapture(int callId, bool connected) = 0;
    virtual int SetPlayback(int callId, bool connected) = 0;
    virtual int Levels(int callId, float* captureDb, float* playbackDb) = 0;

    virtual void SetCodecPriority(const QString& prefix, int priority) = 0;
    virtual QStringList EnabledCodecs() = 0;

    virtual void RefreshDevices() = 0;
    virtual int DeviceCount() = 0;
    virtual int DeviceInfo(int index, SipAudioDevInfo* info) = 0;
    virtual int SetDevices(int capture, int playback) = 0;
    virtual int SetRinger(int index) = 0;
    virtual int SetVolume(bool input, int percent) = 0;
    virtual int GetVolume(bool input, int* percent) = 0;
};

// What the module needs of the program: plain functions, so the module links to nothing of it.
struct SipEngineHost
{
    void (*write)(int level, const QString& text);                 // a line of the voice log
    void (*libraryLine)(const char* domain, const char* message); // a line of the library's own log
    bool (*fromAllowedPeer)(const QString& via, const QList<QHostAddress>& peers);
};

// The module's entry points, as kx_sip_engine_api hands them out.
struct SipEngineApi
{
    SipEngine* (*create)();
    // The library's own lines reach the host while the voice log is on; off, only fatal ones.
    void (*setLibraryLog)(bool on);
    // A STUN binding request with a random transaction id (returned in *transaction).
    QByteArray (*stunBindingRequest)(QByteArray* transaction);
    // The address a success answer to that transaction reports (XOR-mapped, else mapped).
    bool (*stunMappedAddress)(const QByteArray& reply, const QByteArray& transaction, QString* ip, int* port);
};

extern "C" {
using SipEngineEntry = const SipEngineApi* (*)(const SipEngineHost* host);
}

// The module, loaded (once, on the calling thread) on the first call; null when it cannot be
// loaded. LoadedSipEngine never loads it.
const SipEngineApi* SipEngineLibrary();
const SipEngineApi* LoadedSipEngine();
// Loads the module on a thread of its own, so that the caller's thread goes on (drawing, answering)
// while the loader binds the voice library's many libraries; then runs `done` on `context`'s
// thread (not at all once `context` is gone). A module loaded or tried before: `done` runs at once,
// queued. A later SipEngineLibrary waits for a load under way.
void SipEngineLoadInBackground(QObject* context, std::function<void()> done);
// Waits for a background load to end: its thread must not outlive the program's objects.
void SipEngineWaitForBackgroundLoad();
// Why the module did not load: each file tried and what the loader said of it; empty while it
// loaded or was not tried yet.
QString SipEngineLoadError();
// Loads the first of `paths` that is a voice module; without one, `why` names each file tried
// and what was wrong with it.
const SipEngineApi* SipEngineLoadFrom(const QStringList& paths, QString* why);
