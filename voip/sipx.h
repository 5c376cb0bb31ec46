#pragma once

#include "voip/sipstack.h"
#include "voip/voip.h"

#include <QEvent>
#include <QMutex>
#include <QPointer>

#include <atomic>
#include <memory>

class NatProbe;
class QTimer;

// A stack callback, copied and posted to the agent so that it is handled on the GUI thread.
class sipxevent : public QEvent
{
public:
    enum Kind {
        KindMediaState = 1001,
        KindCalling = 1002,
        KindConnecting = 1003,
        KindConfirmed = 1004,
        KindDisconnected = 1005,
        KindIncoming = 1006,
    };
    sipxevent(Kind kind, const SipCallInfo& info, const QString& text = QString())
        : QEvent(QEvent::Type(kind + 1001)), kind(kind), text(text), info(info)
    {
    }
    Kind kind;
    QString text;
    SipCallInfo info;
};

// The call the agent is busy with.
struct SipCallRecord
{
    int callId = -1;
    int reportedState = -1;
    int inviteState = 0;
    QString stateText;
    int lastStatus = 200;
    QString lastStatusText;
    bool outgoing = false;
};

// The SIP user agent: the voice agent on the SIP stack adapter (liblinphone).
class sipx : public voip
{
    Q_OBJECT

public:
    // For running without sound hardware (tests, headless machines): the stack plays playFile
    // (silence when empty) and records into recordFile instead of opening sound cards. Read at
    // the next stack set-up.
    static void SetAudioFiles(const QString& playFile, const QString& recordFile);
    static void ClearAudioFiles();
    // A fixed local SIP port (for firewalls that open one); 0: any free port. Read at set-up.
    static void SetLocalSipPort(int port);

    explicit sipx(QObject* parent = nullptr);
    ~sipx() override;

    bool IsInitialized() override { return m_initialized; }
    KX::HRESULT Initialize() override;
    KX::HRESULT Shutdown() override;
    KX::HRESULT SetDebug(bool on) override;
    KX::HRESULT SetAccount(bool outgoing, QString user, QString password, QString display, QString callerId,
                           QString localAddress, QString serverAddress) override;
    KX::HRESULT RescanDevices(bool refresh) override;
    KX::HRESULT ApplyDevices(bool force) override;
    KX::HRESULT GetMicMute(bool* out) override;
    KX::HRESULT GetMicVolume(int* out) override;
    KX::HRESULT SetMicLatency(int ms) override;
    KX::HRESULT GetMicLatency(int* ms) override;
    KX::HRESULT SetSpeakerMuteQuiet(bool mute) override;
    KX::HRESULT GetSpeakerMute(bool* out) override;
    KX::HRESULT GetSpeakerVolume(int* out) override;
    KX::HRESULT SetSpeakerLatency(int ms) override;
    KX::HRESULT GetSpeakerLatency(int* ms) override;
    KX::HRESULT GetRingerVolume(int* out) override;
    KX::HRESULT PlayTone(int call, ETone tone, bool speaker, bool repeat, int everyMs, bool playLocal) override;
    KX::HRESULT StopTone(int call) override;
    bool MicVolumeAdjustable() override;
    bool SpeakerVolumeAdjustable() override;
    KX::HRESULT RequestRestart() override;
    bool IsCallActive(int call) override;
    KX::HRESULT GetCallDuration(int call, int* seconds) override;
    KX::HRESULT SetRegister(bool on) override;
    KX::HRESULT GetRegister(bool* out) override;
    KX::HRESULT GetNetSpeed() override { return KX::E_NOTIMPL; }
    KX::HRESULT GetSourcePort(int* out) override;
    KX::HRESULT GetCallState(int call, ECallState* out) override;
    KX::HRESULT Redial() override;
    KX::HRESULT HangUpAll() override;
    KX::HRESULT GetCallStatistics(int call, int* a, int* b, int* c) override;
    QString GetLastDialedUri() override { return m_dialAddress; }

    KX::HRESULT SlotVoipSetMicMute(bool mute) override;
    KX::HRESULT SlotVoipSetMicGain(int gain) override;
    KX::HRESULT SlotVoipSetSpeakerMute(bool mute) override;
    KX::HRESULT SlotVoipSetSpeakerGain(int gain) override;
    KX::HRESULT SlotVoipSetRingerGain(int gain) override;
    KX::HRESULT SlotVoipSetNetSpeed(int call, ESpeed speed, int filter, bool outgoing) override;
    KX::HRESULT SlotVoipSetSourcePort(int port) override;
    KX::HRESULT SlotVoipSetCallState(int, voip::ECallState) override { return KX::E_FAIL; }
    KX::HRESULT SlotVoipInBusy(int call) override { return SlotVoipReject(call); }
    KX::HRESULT SlotVoipAccept(int call, ESpeed speed, QString url) override;
    KX::HRESULT SlotVoipIgnore(int call) override;
    KX::HRESULT SlotVoipReject(int call) override;
    KX::HRESULT SlotVoipTransfer(int, QString) override { return KX::E_FAIL; }
    KX::HRESULT SlotVoipDial(QString callerId, QString number, QString server, int filter, ESpeed speed,
                             bool mute) override;
    KX::HRESULT SlotVoipHangUp(int call) override;
    KX::HRESULT SlotVoipSendTone(int call, ETone tone) override;
    KX::HRESULT SlotVoipSendToneDontPlayLocal(int call, ETone tone) override;
    KX::HRESULT SlotVoipSendText(int, QString) override { return KX::E_FAIL; }
    KX::HRESULT SlotVoipSendUrl(int, QString) override { return KX::E_FAIL; }

    static QString ToneToDtmf(ETone tone);
    bool SendDtmf(const QString& digits);

    // The local SIP port of the running stack (-1 without one); for diagnostics and tests.
    int LocalSipPort() const;
    // The codecs the stack offers now, most preferred first; for diagnostics and tests.
    QStringList OfferedCodecs() const;
    // The SIP stack's log file; written only while "custom_debug" is set.
    static QString VoiceLogPath();

protected:
    void customEvent(QEvent* event) override;

private:
    KX::HRESULT InitVoiceStack();
    bool HaveCredential() const;
    QString CredentialUser() const;
    QString CredentialPassword() const;
    void AddRegistrationAccount();
    void AddSipAccount(const QString& display);
    int AddAccount(int* id, const QString& identity);
    void ReportStackError(const char* title, int status);
    void DetectNat(const QStringList& stunServers);
    void OnMediaActive(const SipCallInfo& info);
    void HandleCallEvent(int kind, const SipCallInfo& info, const QString& text);
    void EndCallRecord(bool emitSignal);
    int CurrentCallId();
    int MicStackId();
    int SpeakerStackId();
    int StackIdAt(int deviceId);
    unsigned CapsAt(int deviceId);
    void PollLevels();
    void StackCallState(int callId, const SipCallInfo& info);
    void StackIncomingCall(int accId, int callId, const SipCallInfo& info);
    static void PostToAgent(sipxevent* event);

    QString m_dialAddress;
    bool m_hangUpAllPending = false;
    bool m_initialized = false;
    bool m_restartRequested = false;
    bool m_setupFailed = false; // until a restart is requested, later operations fail at once
    bool m_micMuted = true;
    bool m_speakerMuted = true;
    bool m_useTcp = true;
    bool m_useTls = false;
    int m_micLatency = 300;
    int m_speakerLatency = 300;
    const int m_defaultGain = 69;
    QMutex m_callLock; // guards m_record and m_currentCallId
    std::unique_ptr<SipCallRecord> m_record;
    int m_regAccId = -1;
    int m_callAccId = -1;
    int m_currentCallId = -1;
    std::unique_ptr<SipStack> m_stack;
    std::atomic<SipStack*> m_stackRaw{nullptr}; // what the stack thread's callbacks may use
    QTimer* m_toneTimer = nullptr;
    QTimer* m_levelTimer = nullptr;
    NatProbe* m_natProbe = nullptr; // while the set-up's NAT detection runs
    ETone m_repeatTone = ToneNone;
    bool m_repeatSpeaker = false;
};
