#pragma once

#include "core/result.h"
#include "server/caccountinfo.h"
#include "voip/voip.h"

#include <QObject>
#include <QPointer>

#include <functional>

// The process-wide phone controller between the client and the voice agent: owns the agent, keeps
// the phone's user-facing state, and turns requests into agent calls or queued signals. GUI thread.
class pzphone : public QObject
{
    Q_OBJECT

public:
    explicit pzphone(QObject* parent = nullptr);
    ~pzphone() override;

    static pzphone* Instance();
    // Tests put a stand-in agent in place of the SIP agent.
    void SetAgentFactory(std::function<voip*()> factory) { m_agentFactory = std::move(factory); }
    voip* Agent() const { return m_agent; }

    // Makes the agent anew; what the account and the registration asked for while there was none
    // is applied to it.
    KX::HRESULT ReInitialize(bool resetServer);
    KX::HRESULT ReleaseAgent();
    // Loads what the SIP agent needs off this thread, then runs `ready` here; a stand-in agent
    // needs nothing and `ready` runs at once (queued).
    void PrepareAgent(std::function<void()> ready);

    // Calls.
    // E_FAIL when no call can be placed (no voice server address); nothing is dialled then.
    KX::HRESULT Dial(QString callerId, QString number, QString server, int speed, bool mute);
    void HangUp(int call);
    bool Answer(int call, QString url);
    void Reject(int call);
    void Ignore(int call);
    void SendBusy(int call);
    void Transfer(int call, QString target);
    void SendTone(int call, ETone tone);
    void SendToneDontPlayLocal(int call, ETone tone);
    void SendText(int call, QString text);
    void SendUrl(int call, QString url);
    void ReDial();
    void HangUpAllForRedial();
    bool IsCallActive(int call);
    bool IsIncomingCall() const { return !m_outgoingCall; }
    bool IsRinging() const { return m_ringing; }
    bool IsInCall() const { return m_inCall; }
    QString GetDialString() const { return m_dialString; }
    int GetCallDuration(int call);
    KX::HRESULT GetCallStatistics(int call, int* a, int* b, int* c);
    QString GetLastDialedUri();
    KX::HRESULT RequestRestart();
    bool IsInitialized();
    // The voice stack could not start (its module did not load, or its transport failed): it will
    // not come up in this run.
    bool VoiceFailed() const { return m_voiceFailed; }

    // Audio.
    KX::HRESULT SetMicMute(bool mute);
    bool IsMicMuted() const { return m_micMuted; }
    KX::HRESULT SetSpeakerMute(bool mute);
    KX::HRESULT SetSpeakerMuteQuiet(bool mute);
    bool IsSpeakerMuted();
    int SetMicGain(int gain);
    int SetSpeakerGain(int gain);
    int GetMicVolume();
    int GetSpeakerVolume();
    bool MicVolumeAdjustable();
    bool SpeakerVolumeAdjustable();
    KX::HRESULT SetSpeakerLatency(int ms);
    KX::HRESULT SetMicLatency(int ms);
    KX::HRESULT PlaySound(QString sound, bool flag, bool speaker, int volume, int* result);
    KX::HRESULT StopSound(int id);

    // Devices.
    QVector<QString> GetMicDeviceNames();
    QVector<QString> GetSpeakerDeviceNames();
    QVector<QString> GetRingerDeviceNames();
    int GetMicDeviceCount();
    int GetSpeakerDeviceCount();
    int GetRingerDeviceCount();
    int GetMicDeviceIndex();
    int GetSpeakerDeviceIndex();
    int GetRingerDeviceIndex();
    QString GetMicDeviceName();
    QString GetSpeakerDeviceName();
    QString GetRingerDeviceName();
    KX::HRESULT SetMicDeviceIndex(int position);
    KX::HRESULT SetSpeakerDeviceIndex(int position);
    KX::HRESULT SetRingerDeviceIndex(int position);
    KX::HRESULT SelectMicDevice(QString name, bool approximate);
    KX::HRESULT SelectSpeakerDevice(QString name, bool approximate);
    KX::HRESULT SelectRingerDevice(QString name, bool approximate);
    int SelectDevicesByName(QString mic, QString speaker, QString ringer);
    KX::HRESULT SetRequestedDevices(QString mic, QString speaker, QString ringer);
    KX::HRESULT GetRequestedDevices(QString* mic, QString* speaker, QString* ringer);
    KX::HRESULT RescanDevices(bool refresh);

    // Account, registration, settings.
    void SetOutgoingAccount(bool outgoingOnly);
    bool IsOutgoingAccount() const { return m_outgoingOnly; }
    KX::HRESULT SetRegistration(bool on, bool force);
    KX::HRESULT GetRegistration(bool* out) const;
    void SetPreferredQuality(int speed);
    int GetPreferredQuality() const { return m_preferredSpeed; }
    void SetSourcePort(int port);
    KX::HRESULT SetDebug(bool on);
    static QString FormatPhoneNumber(const QString& text);
    // The speed class a dial request uses: never faster than the preferred class; an invalid
    // request takes the preferred class, or the lowest when none is set.
    static int DialSpeed(int requested, int preferred);

signals:
    void SignalVoipSubsystemFailure();
    void SignalVoipSetNetSpeed(int call, ESpeed speed, int filter, bool outgoing);
    void SignalVoipSetSourcePort(int port);
    void SignalVoipLogout();
    void SignalVoipSetDevices(int mic, int speaker, int ringer);
    void SignalVoipDeviceListsChanged();
    void SignalVoipDevicesChanged(QString mic, QString speaker, QString ringer);
    void SignalVoipDial(QString callerId, QString number, QString server, int filter, ESpeed speed, bool mute);
    void SignalVoipHangUp(int call);
    void SignalVoipAccept(int call, ESpeed speed, QString url);
    void SignalVoipIgnore(int call);
    void SignalVoipReject(int call);
    void SignalVoipTransfer(int call, QString target);
    void SignalVoipInBusy(int call);
    void SignalVoipMail(int, int);
    void SignalVoipConnected(int call, bool outgoing, bool encrypted);
    void SignalVoipDisconnected(int call, bool outgoing);
    void SignalVoipOutRinging(int call);
    void SignalVoipOutBlocked(int call);
    void SignalVoipInRinging(int call, bool ringing, QString remoteName, QString remoteId, QString localName,
                             QString localId);
    void SignalVoipSendTone(int call, ETone tone);
    void SignalVoipSendToneDontPlayLocal(int call, ETone tone);
    void SignalVoipSendUrl(int call, QString url);
    void SignalVoipRecvUrl(int call, QString url);
    void SignalVoipSendText(int call, QString text);
    void SignalVoipRecvText(int call, QString text);
    void SignalVoipSetMicMute(bool mute);
    void SignalVoipMicMuteChanged(bool mute);
    void SignalVoipSetMicGain(int gain);
    void SignalVoipMicGainChanged(int gain);
    void SignalVoipMicLevelChanged(int level);
    void SignalVoipSetSpeakerMute(bool mute);
    void SignalVoipSpeakerMuteChanged(bool mute);
    void SignalVoipSetSpeakerGain(int gain);
    void SignalVoipSpeakerGainChanged(int gain);
    void SignalVoipSpeakerLevelChanged(int level);
    void SignalVoipErrorConnecting(int call, QString detail);
    void SignalVoipEvent(QMap<QString, QVariant> event);
    void SignalVoipErrorEvent(QString key, QString detail);

public slots:
    void SlotXpsAccountInfo(const CAccountInfo& account);
    void checkReDial();
    void SlotVoipConnected(int call, bool outgoing, bool encrypted);
    void SlotVoipDisconnected(int call, bool outgoing);
    void SlotVoipErrorEvent(QString key, QString detail);
    void SlotVoipInRinging(int call, bool ringing, QString remoteName, QString remoteId, QString localName,
                           QString localId);

private:
    void ConnectAgent(bool on);
    KX::HRESULT AfterSelect(KX::HRESULT r);
    QString LocalAddress() const;
    void ApplyAccount(const QString& logFormat);

    int m_redialDelay = 30000;
    CAccountInfo m_account;
    QPointer<voip> m_agent;
    int m_preferredSpeed = -1;
    int m_filter = 0;
    int m_micGain = 0;
    int m_speakerGain = 0;
    bool m_micMuted = true;
    bool m_outgoingOnly = true;
    bool m_ringing = false;
    QString m_dialString;
    bool m_inCall = false;
    bool m_voiceFailed = false;
    bool m_outgoingCall = true;
    bool m_encrypted = false;
    QString m_voiceUser, m_voicePassword, m_voiceCallerId, m_displayName;
    QString m_serverAddress;
    bool m_registration = false;
    // Asked for while no agent existed: applied to the next one.
    bool m_accountWaiting = false;
    bool m_registrationWaiting = false;
    std::function<voip*()> m_agentFactory;
};
