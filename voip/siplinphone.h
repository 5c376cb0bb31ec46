#pragma once

#include "voip/sipstack.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <linphone/core.h>

// The liblinphone side of SipStack. Lives on, and is only touched from, the stack thread.
struct SipStack::Impl
{
    bool created = false;
    LinphoneCore* core = nullptr;
    LinphoneCoreCbs* cbs = nullptr;
    SipStackConfig config;

    struct Account
    {
        LinphoneProxyConfig* proxy = nullptr;
        QString authKey; // user and realm: accounts of one user share one credential
    };
    QHash<int, Account> accounts;
    struct Credential
    {
        LinphoneAuthInfo* auth = nullptr;
        int users = 0;
    };
    QHash<QString, Credential> credentials;
    int nextAccId = 0;

    struct Call
    {
        LinphoneCall* call = nullptr;
        bool hidden = false;     // refused before it was reported; no callbacks for it
        bool reportedCalling = false;
        bool confirmed = false;
        bool disconnected = false;
        int endStatus = 0; // set when the call is ended here for a reason the library does not report
    };
    QHash<int, Call> calls;
    int nextCallId = 0;

    QVector<QPair<QString, int>> codecPriorities; // in the order they were set
    QStringList defaultCodecOrder;                 // the library's own order: ties keep it
    QVector<LinphoneAudioDevice*> devices;

    int Init(const SipStackConfig& config);
    int Start();
    // Whether the library has work under way: a call, or a registration waiting for its answer.
    bool Iterate();
    void Destroy();
    int LocalPort() const;
    void JitterBuffer(int* minMs, int* nominalMs, int* maxMs);

    int AccAdd(const SipAccountConfig& config, int* accId);
    int AccDel(int accId);

    QString BuildUri(const QString& user, const QString& hostPort, const QString& transport);
    int MakeCall(int accId, const QString& uri, int* callId);
    int Answer(int callId, int code);
    void HangupAll();
    bool IsActive(int callId);
    bool HasMedia(int callId);
    int GetInfo(int callId, SipCallInfo* info);
    int DialDtmf(int callId, const QString& digits);
    int SendRequest(int callId, const QString& method, const QString& contentType, const QString& body);
    int SetCapture(int callId, bool connected);
    int SetPlayback(int callId, bool connected);
    int Levels(int callId, float* captureDb, float* playbackDb);

    void SetCodecPriority(const QString& prefix, int priority);
    void ApplyCodecs();
    QStringList EnabledCodecs();

    void RefreshDevices();
    void FreeDevices();
    int DeviceCount();
    int DeviceInfo(int index, SipAudioDevInfo* info);
    int SetDevices(int capture, int playback);
    int SetRinger(int index);
    int SetVolume(bool input, int percent);
    int GetVolume(bool input, int* percent);

    // library callbacks
    void OnCallState(LinphoneCall* call, LinphoneCallState state);
    void OnAuthenticationRequested(const QString& realm);
    int IdOf(LinphoneCall* call);
    LinphoneCall* CallOf(int callId);
    SipCallInfo InfoOf(int callId, LinphoneCall* call, int inviteState);
    bool PeerAllowed(LinphoneCall* call);
    bool PeerOffersTelephoneEvents(LinphoneCall* call);
};
