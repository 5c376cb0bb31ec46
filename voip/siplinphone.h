#pragma once

#include "voip/sipengine.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <linphone/core.h>

// The liblinphone side of SipStack, in the voice module. Lives on, and is only touched from, the
// stack thread.
struct LinphoneEngine final : SipEngine
{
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

    int Init(const SipStackConfig& config) override;
    int Start() override;
    bool Iterate() override;
    void Destroy() override;
    bool IsRunning() const override { return core != nullptr; }
    int LocalPort() const override;
    void SetAllowedPeers(const QList<QHostAddress>& peers) override { config.allowedPeers = peers; }
    void JitterBuffer(int* minMs, int* nominalMs, int* maxMs) override;

    int AccAdd(const SipAccountConfig& config, int* accId) override;
    int AccDel(int accId) override;

    QString BuildUri(const QString& user, const QString& hostPort, const QString& transport) override;
    int MakeCall(int accId, const QString& uri, int* callId) override;
    int Answer(int callId, int code) override;
    void HangupAll() override;
    bool IsActive(int callId) override;
    bool HasMedia(int callId) override;
    int GetInfo(int callId, SipCallInfo* info) override;
    int DialDtmf(int callId, const QString& digits) override;
    int SendRequest(int callId, const QString& method, const QString& contentType, const QString& body) override;
    int SetCapture(int callId, bool connected) override;
    int SetPlayback(int callId, bool connected) override;
    int Levels(int callId, float* captureDb, float* playbackDb) override;

    void SetCodecPriority(const QString& prefix, int priority) override;
    void ApplyCodecs();
    QStringList EnabledCodecs() override;

    void RefreshDevices() override;
    void FreeDevices();
    int DeviceCount() override;
    int DeviceInfo(int index, SipAudioDevInfo* info) override;
    int SetDevices(int capture, int playback) override;
    int SetRinger(int index) override;
    int SetVolume(bool input, int percent) override;
    int GetVolume(bool input, int* percent) override;

    // library callbacks
    void OnCallState(LinphoneCall* call, LinphoneCallState state);
    void OnAuthenticationRequested(const QString& realm);
    int IdOf(LinphoneCall* call);
    LinphoneCall* CallOf(int callId);
    SipCallInfo InfoOf(int callId, LinphoneCall* call, int inviteState);
    bool PeerAllowed(LinphoneCall* call);
    bool PeerOffersTelephoneEvents(LinphoneCall* call);
};

// The program's functions, as the module was handed them.
const SipEngineHost& EngineHost();
