#pragma once

#include "voip/stackthread.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class SipEngine;

// Call progress as the agent's state machine knows it.
enum SipInviteState {
    SipInviteNull = 0,
    SipInviteCalling = 1,
    SipInviteIncoming = 2,
    SipInviteEarly = 3,
    SipInviteConnecting = 4,
    SipInviteConfirmed = 5,
    SipInviteDisconnected = 6,
};

enum SipMediaStatus { SipMediaNone = 0, SipMediaActive = 1 };

struct SipCallInfo
{
    int id = -1;
    int state = SipInviteNull;
    QString stateText;
    int lastStatus = 0;
    QString lastStatusText;
    int mediaStatus = SipMediaNone;
    QString remoteInfo; // the remote party as display name and address
    int connectSeconds = 0;
    bool outgoing = false;
    bool encrypted = false; // signalling over TLS and media over SRTP
};

struct SipAccountConfig
{
    QString identity;    // e.g. "Ann" <sip:u@s>
    QString user;        // digest user name
    QString ha1;         // MD5(user:realm:password), never the password itself
    QString realm;       // the only realm the credential answers
    QString serverHost;  // server host and port
    bool tls = false;    // signalling over TLS (and media over SRTP) with this server
};

struct SipAudioDevInfo
{
    QString name;
    QString driver;
    int inputCount = 0;
    int outputCount = 0;
    unsigned caps = 0; // 8 input volume, 16 output volume
    int stackIndex = -1;
};

struct SipStackCallbacks
{
    // All three run on the stack thread.
    std::function<void(int callId, const SipCallInfo&)> onCallState;
    std::function<void(int accId, int callId, const SipCallInfo&)> onIncomingCall;
    std::function<void(int callId, const SipCallInfo&)> onCallMediaState;
};

struct SipStackConfig
{
    bool useTcp = false;        // TCP instead of UDP; TLS is always there for servers that ask for it
    int sipPort = 0;             // 0: any free port
    QStringList stunServers;     // the library takes the first one
    int rtpPort = 0;             // 0 or less: any free port
    bool useFiles = false;       // no sound card: play playFile (silence when empty), record to recordFile
    QString playFile;
    QString recordFile;
    QList<QHostAddress> allowedPeers; // an INVITE that may have come from any other address is answered 403
    QString userAgent;
    SipStackCallbacks cb;
};

// The SIP stack as the agent uses it: stack, accounts, calls, codecs, DTMF and sound devices,
// carried out by liblinphone on a thread of its own. Ids are small integers of our own; the
// library's objects never leave this class. Every operation may be called from any thread; it
// runs on the stack thread and returns 0 on success or a negative status.
class SipStack
{
public:
    SipStack();
    ~SipStack();

    int Create();
    int Init(const SipStackConfig& config);
    int Start();
    void Destroy();
    bool IsRunning() const;
    int LocalSipPort() const;
    // The library is driven this often while a call or a registration is under way. Idle, it
    // runs when something comes in on its sockets; with an account it also keeps that account's
    // timers (its registration's refresh, keep-alives), which come seconds apart, at this pace;
    // without one, nothing else.
    static constexpr int kBusyIterateMs = 20;
    static constexpr int kAccountIterateMs = 1000;
    // How often the stack thread woke to drive the library so far.
    int Wakes() const;
    // The jitter buffer of calls, as the running stack holds it; -1 without a stack.
    static constexpr int kJitterMinMs = 200;
    static constexpr int kJitterNominalMs = 200;
    static constexpr int kJitterMaxMs = 3000;
    void JitterBuffer(int* minMs, int* nominalMs, int* maxMs) const;

    int AccAdd(const SipAccountConfig& config, int* accId);
    int AccDel(int accId);

    // "sip:" user "@" hostPort, the user part escaped by the library's address code; transport
    // "tcp" or "tls" adds the parameter. Empty when the parts make no address.
    QString BuildUri(const QString& user, const QString& hostPort, const QString& transport);
    // The address is checked by the caller; it is handed over as it stands.
    int CallMakeCall(int accId, const QString& uri, int* callId);
    // 180 rings, 200 accepts, any other final code declines with that code.
    int CallAnswer(int callId, int code);
    void CallHangupAll();
    bool CallIsActive(int callId);
    bool CallHasMedia(int callId);
    int CallGetInfo(int callId, SipCallInfo* info);
    // RTP telephone events; fails when the peer's offer or answer has none.
    int CallDialDtmf(int callId, const QString& digits);
    int CallSendRequest(int callId, const QString& method, const QString& contentType, const QString& body);
    int CallSetCaptureConnected(int callId, bool connected);
    int CallSetPlaybackConnected(int callId, bool connected);
    int CallLevels(int callId, float* captureDb, float* playbackDb);

    // Codecs whose "mime/rate" begins with the prefix (case-insensitive); 0 disables them.
    void CodecSetPriority(const QString& prefix, int priority);
    QStringList EnabledCodecs(); // in order of preference

    void AudDevRefresh();
    int AudDevCount();
    int AudDevGetInfo(int index, SipAudioDevInfo* info);
    int SetSndDev(int capture, int playback);
    int SetRingerDev(int index);
    int SndSetVolume(bool input, int percent);
    int SndGetVolume(bool input, int* percent);

    void SetAllowedPeers(const QList<QHostAddress>& peers);

private:
    std::unique_ptr<StackThread> m_thread;
    std::unique_ptr<SipEngine> d; // made by Create, with the voice module loaded
    int m_accounts = 0;           // accounts added and not deleted; on the stack thread
};
