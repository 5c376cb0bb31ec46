#pragma once

#include "core/result.h"
#include "voip/cringerthread.h"
#include "voip/voiptypes.h"

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QVariant>
#include <QVector>

#include <functional>

class QAudioOutput;
class Kx_SoundIodevice;

// The voice agent: everything the phone controller may ask of a telephony engine, and the state
// every engine shares (device list and choices, local sound, ringer, stored account values).
// Lives on the GUI thread and is called only there.
class voip : public QObject
{
    Q_OBJECT

public:
    typedef int ECallState; // -1: no state

    explicit voip(QObject* parent = nullptr);
    ~voip() override;

    // --- engine operations ---
    virtual bool IsInitialized() = 0;
    virtual KX::HRESULT Initialize() = 0;
    virtual KX::HRESULT Shutdown() = 0;
    virtual KX::HRESULT SetDebug(bool on) = 0;
    virtual KX::HRESULT SetAccount(bool outgoing, QString user, QString password, QString display, QString callerId,
                                   QString localAddress, QString serverAddress) = 0;
    virtual KX::HRESULT RescanDevices(bool refresh) = 0;
    virtual KX::HRESULT ApplyDevices(bool force) = 0;
    virtual KX::HRESULT GetMicMute(bool* out) = 0;
    virtual KX::HRESULT GetMicVolume(int* out) = 0;
    virtual KX::HRESULT SetMicLatency(int ms) = 0;
    virtual KX::HRESULT GetMicLatency(int* ms) = 0;
    virtual KX::HRESULT SetSpeakerMuteQuiet(bool mute) = 0;
    virtual KX::HRESULT GetSpeakerMute(bool* out) = 0;
    virtual KX::HRESULT GetSpeakerVolume(int* out) = 0;
    virtual KX::HRESULT SetSpeakerLatency(int ms) = 0;
    virtual KX::HRESULT GetSpeakerLatency(int* ms) = 0;
    virtual KX::HRESULT SetUseRingerDevice(bool on);
    virtual KX::HRESULT GetUseRingerDevice(bool* out);
    virtual KX::HRESULT GetRingerVolume(int* out) = 0;
    // Local sounds, one at a time, on the speaker (speaker true) or the ringer device. flag and
    // volume2 travel with the call and change nothing.
    virtual KX::HRESULT PlaySound(QString sound, int volume, bool flag, bool speaker, int volume2, int* result);
    virtual KX::HRESULT PlaySamples(const qint16* samples, qint64 count, bool speaker, int* result);
    virtual KX::HRESULT StopSound(int ignored = 0);
    // Position of the playback device for a chosen device name in Qt's device names, -1 for none.
    static int FindOutputDevice(const QStringList& deviceNames, const QString& target);
    virtual KX::HRESULT PlayTone(int call, ETone tone, bool speaker, bool repeat, int everyMs, bool playLocal) = 0;
    virtual KX::HRESULT StopTone(int call) = 0;
    virtual bool MicVolumeAdjustable() { return false; }
    virtual bool SpeakerVolumeAdjustable() { return false; }
    virtual KX::HRESULT RequestRestart() = 0;
    virtual bool IsCallActive(int call) = 0;
    virtual KX::HRESULT GetCallDuration(int call, int* seconds) = 0;
    virtual KX::HRESULT SetRegister(bool on) = 0;
    virtual KX::HRESULT GetRegister(bool* out) = 0;
    virtual KX::HRESULT GetNetSpeed() = 0;
    virtual KX::HRESULT GetSourcePort(int* out) = 0;
    virtual KX::HRESULT GetCallState(int call, ECallState* out) = 0;
    virtual KX::HRESULT Redial() = 0;
    virtual KX::HRESULT HangUpAll() = 0;
    virtual KX::HRESULT GetCallStatistics(int call, int* a, int* b, int* c) = 0;
    virtual QString GetLastDialedUri() = 0;
    virtual KX::HRESULT EnsureInitialized();

    static int GetSampleRate();

    KX::HRESULT InitAudio();
    KX::HRESULT ReleaseDevices();
    KX::HRESULT StoreAccount(bool outgoing, QString user, QString password, QString display, QString callerId,
                             QString localAddress, QString serverAddress);
    KX::HRESULT SetDebugFlag(bool on);

    // --- device list and choices ---
    KX::HRESULT EnsureDeviceList();
    int FindDevice(int kindMask, const QString& name, bool preferPrefix, QString* foundName);
    int FirstDevice(int kindMask, QString* foundName);
    QVector<QString> GetDeviceNames(int kindMask);
    int GetMicCount() { return GetDeviceNames(1).size(); }
    int GetSpeakerCount() { return GetDeviceNames(2).size(); }
    int GetRingerCount() { return GetDeviceNames(2).size(); }
    int GetMicNamePosition() { return GetDeviceNames(1).indexOf(m_mic.name) < 0 ? 0 : GetDeviceNames(1).indexOf(m_mic.name); }
    int GetSpeakerNamePosition();
    int GetRingerNamePosition();
    QString GetMicName() const { return m_mic.name; }
    QString GetSpeakerName() const { return m_speaker.name; }
    QString GetRingerName() const { return m_ringer.name; }
    int GetMicIndex() const { return m_mic.index; }
    int GetSpeakerIndex() const { return m_speaker.index; }
    int GetRingerIndex() const { return m_ringer.index; }
    KX::HRESULT SetMicChoice(const QString& name, int index);
    KX::HRESULT SetSpeakerChoice(const QString& name, int index);
    KX::HRESULT SetRingerChoice(const QString& name, int index);
    KX::HRESULT SelectMic(const QString& name, bool approximate);
    KX::HRESULT SelectSpeaker(const QString& name, bool approximate);
    KX::HRESULT SelectRinger(const QString& name, bool approximate);
    KX::HRESULT SelectMicByIndex(int position);
    KX::HRESULT SelectSpeakerByIndex(int position);
    KX::HRESULT SelectRingerByIndex(int position);
    bool SelectDevices(const QString& mic, const QString& speaker, const QString& ringer, bool approximate);
    KX::HRESULT SetRequestedDevices(const QString& mic, const QString& speaker, const QString& ringer);
    KX::HRESULT GetRequestedDevices(QString* mic, QString* speaker, QString* ringer);
    void ScheduleDeviceUpdate();

    // Whether the client is in a session (voice or data); no ring then. Set by the layer that
    // owns the session state; unset means not connected.
    static void SetSessionConnectedQuery(std::function<bool()> query);

signals:
    void SignalVoipSubsystemFailure();
    void SignalVoipDeviceListsChanged();
    void SignalVoipDevicesChanged(QString mic, QString speaker, QString ringer);
    void SignalRingThreadStart();
    void SignalVoipMail(int, int);
    void SignalVoipConnected(int call, bool outgoing, bool encrypted);
    void SignalVoipErrorConnecting(int call, QString detail);
    void SignalVoipOutBlocked(int);
    void SignalVoipDisconnected(int call, bool outgoing);
    void SignalVoipOutRinging(int);
    void SignalVoipInRinging(int call, bool ringing, QString remoteName, QString remoteId, QString localName,
                             QString localId);
    void SignalVoipRecvText(int, QString);
    void SignalVoipRecvUrl(int, QString);
    void SignalVoipMicMuteChanged(bool);
    void SignalVoipMicGainChanged(int);
    void SignalVoipMicLevelChanged(int);
    void SignalVoipSpeakerMuteChanged(bool);
    void SignalVoipSpeakerGainChanged(int);
    void SignalVoipSpeakerLevelChanged(int);
    void SignalVoipRingerMuteChanged(bool);
    void SignalVoipRingerGainChanged(int);
    void SignalVoipRingerLevelChanged(int);
    void SignalVoipEvent(QMap<QString, QVariant> event);
    void SignalVoipErrorEvent(QString key, QString detail);

public slots:
    virtual KX::HRESULT SlotVoipSetMicMute(bool mute) = 0;
    virtual KX::HRESULT SlotVoipSetMicGain(int gain) = 0;
    virtual KX::HRESULT SlotVoipSetSpeakerMute(bool mute) = 0;
    virtual KX::HRESULT SlotVoipSetSpeakerGain(int gain) = 0;
    virtual KX::HRESULT SlotVoipSetRingerGain(int gain) = 0;
    void SlotVoipUpdateDevices();
    void SlotVoipSetDevices(int mic, int speaker, int ringer);
    virtual KX::HRESULT SlotVoipSetNetSpeed(int call, ESpeed speed, int filter, bool outgoing) = 0;
    virtual KX::HRESULT SlotVoipSetSourcePort(int port) = 0;
    virtual KX::HRESULT SlotVoipSetCallState(int call, voip::ECallState state) = 0;
    virtual KX::HRESULT SlotVoipInBusy(int call) = 0;
    virtual KX::HRESULT SlotVoipAccept(int call, ESpeed speed, QString url) = 0;
    virtual KX::HRESULT SlotVoipIgnore(int call) = 0;
    virtual KX::HRESULT SlotVoipReject(int call) = 0;
    virtual KX::HRESULT SlotVoipTransfer(int call, QString target) = 0;
    virtual KX::HRESULT SlotVoipDial(QString callerId, QString number, QString server, int filter, ESpeed speed,
                                     bool mute) = 0;
    virtual KX::HRESULT SlotVoipHangUp(int call) = 0;
    virtual KX::HRESULT SlotVoipSendTone(int call, ETone tone) = 0;
    virtual KX::HRESULT SlotVoipSendToneDontPlayLocal(int call, ETone tone) = 0;
    virtual KX::HRESULT SlotVoipSendText(int call, QString text) = 0;
    virtual KX::HRESULT SlotVoipSendUrl(int call, QString url) = 0;
    void SlotFinishedPlaying(QAudio::State state);

protected:
    static bool SessionConnected();
    // Replaces the device list; the microphone becomes the first capture device, speaker and
    // ringer the first playback device that is not already the microphone, unless the device the
    // user asked for (the requested name) is listed. Announces the new list.
    void StoreDeviceList(const QVector<VoipDevice>& devices);
    KX::HRESULT SelectByName(int role, const QString& name, bool approximate);
    KX::HRESULT SelectByIndex(int role, int position);
    VoipDeviceChoice& Choice(int role);
    KX::HRESULT StartPlayback(bool speaker, int* result, const std::function<Kx_SoundIodevice*()>& makeDevice);

    CRingerThread m_ringerThread;
    bool m_initialised = false;
    bool m_debug = false;
    bool m_outgoing = false;
    bool m_registered = false;
    QMutex m_deviceLock;
    QVector<VoipDevice> m_devices;
    int m_deviceCount = -1;
    VoipDeviceChoice m_mic, m_speaker, m_ringer;
    bool m_useRingerDevice = false;
    int m_currentSpeed = -2;
    QString m_user, m_password, m_display, m_callerId, m_localAddress, m_serverAddress;
    int m_sourcePort = -99;
    QList<QAudioDeviceInfo> m_inputDeviceInfos, m_outputDeviceInfos;
    QAudioOutput* m_soundOutput = nullptr;
    bool m_soundOnSpeaker = false; // the local sound playing now is a speaker sound, not a ring
    Kx_SoundIodevice* m_soundDevice = nullptr;
    quint64 m_soundGeneration = 0;
    QRecursiveMutex m_soundLock;
};
