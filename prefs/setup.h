#pragma once

#include "prefs/setuplinks.h"

#include "net/proxylogindialog.h"

#include <QComboBox>
#include <QDialog>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QUrl>

#include <memory>

class Ui_SetupClass;

// The preferences dialog: one per process, reached through Instance(). Its form is the live editing
// surface of the registered preferences; its statics give the rest of the client the server
// addresses and the preference values it needs in a ready form.
class Setup : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRetestDelayMs = 10;
    static constexpr int kDefaultFileServerPort = 443;
    static constexpr int kDefaultTestServerPort = 443;

    explicit Setup(QWidget* parent = nullptr, const SetupLinks& links = SetupLinks());
    ~Setup() override;

    static Setup* Instance();

    // Later start-up steps: shortcut keys, shut-down, proxy and server widgets; then the voice side.
    void InitGeneralPreferences();
    void InitVoicePreferences();
    void Retranslate();
    void RetranslateButtonBox();
    void SetAccountSetupMode(bool show);

    // Puts the proxy preferences into the registry as the proposed fixed pair.
    void ProposeProxies();
    bool IsPromptingForCredentials() const { return m_prompting; }
    ProxyLoginDialog* LoginDialog() const { return m_loginDialog; }
    // "host", "http://host:port/" and "host:port" forms of a proxy preference, split.
    static void NormaliseProxyAddress(const QString& text, QString* address, quint16* port);

    // Web server. A text without a scheme means https.
    static QString DefaultWebServerUrl();
    static QString GetWebServerUrl();
    static QUrl GetWebServerQUrl();
    int SetWebServer(const QString& text);

    // File server and connectivity-test server.
    static QString GetFileServerDns();
    static QString GetFileServerIp();
    static int GetFileServerPort();
    static QString GetTestServerDns();
    static QString GetTestServerIp();
    static int GetTestServerPort();
    static int SetFileServerDns(const QString& text);
    static int SetFileServerIp(const QString& text);
    static int SetFileServerPort(int port);
    static int SetTestServerDns(const QString& text);
    static int SetTestServerIp(const QString& text);
    static int SetTestServerPort(int port);
    static QUrl GetFileServerUrl();
    static QUrl GetTestServerUrl();

    // Speed class 0 (dial-up), 1 (slow broadband) or 2 (fast).
    int GetNetworkSpeedClass() const;
    int SpeedClassForIndex(int index) const;
    qint64 GetUploadSpeedKbps() const;
    void SetUploadSpeed(qint64 bytesPerSecond) { m_uploadSpeed = bytesPerSecond; }

    static bool IsPhoneEnabled();
    static int SetEnablePhone(bool enable, bool force);

    static bool GetScale();
    static void SetScale(bool on);
    static bool UsePev2();
    static bool UseJp2k();
    static bool UseCaptureDriver();
    static int GetColorTolerance();
    static bool UseHighQuality();
    static bool UseGoodQuality();
    static bool UseMediumQuality();
    static bool UseLowQuality();
    static bool ShareClipboard();
    static bool AutoRecord();
    static bool UseEncryption();

    static bool SetAudioInLatency(int ms);
    static bool SetAudioOutLatency(int ms);
    static int CreateLinks() { return 1; }
    static int RemoveLinks() { return 1; }
    static int EnableLinkAutoShare();

    void ApplyLaunchConfig(const QString& code);

    bool IsVoiceReady() const { return m_voiceReady; }
    QComboBox* DataServerBox() const { return m_dataServerBox; }
    SetupDataServer AutomaticDataServer() const { return m_servers.value(0); }

    // Handlers of the device keys and the voice source port (see TCallback).
    QVariant OnAudioDevicePref(const QString& key, const QVariant& current, const QVariant& value,
                               const QVariant& value2, bool toGui);
    QVariant OnVoipPortPref(const QString& key, const QVariant& current, const QVariant& value, const QVariant& value2,
                            bool toGui);

signals:
    void SignalSetupChanged();
    void SignalEnableVoipChanged(bool enabled);
    void SignalNewProxy();
    // The user's answer to the proxy at `proxyAddress`:`proxyPort`.
    void SignalPromptHasNewCredentials(const QString& proxyAddress, quint16 proxyPort, const QString& userName,
                                       const QString& password);

public slots:
    void SlotPromptForCredentials(const QString& proxyAddress, quint16 proxyPort);
    void SlotHasNewCredentials();
    void SlotSslAvailable(bool available);

private slots:
    void SlotCaptureDelayChanged(int ms);
    void SlotLogLevelChanged(const QString& text);
    void on_cmbProxyType_currentIndexChanged(int index);
    void on_radioCloseExit_toggled(bool checked);
    void on_radioCloseHide_toggled(bool checked);

private:
    void RegisterPreferences();
    void SetDebugLogging(bool on);
    void ShowSpeakerPhoneDevices(bool speakerPhone);

    std::unique_ptr<Ui_SetupClass> ui;
    SetupLinks m_links;
    std::unique_ptr<QComboBox> m_spareDataServerBox;
    QPointer<QComboBox> m_dataServerBox;
    QPointer<QWidget> m_accountPageAside;
    QMap<int, QString> m_serverNames;
    QMap<int, SetupDataServer> m_servers;
    QString m_defaultMic;
    QString m_defaultSpeaker;
    QString m_authServerTip;
    qint64 m_uploadSpeed = 0;
    int m_profileIndex = -1;
    bool m_voiceReady = false;
    bool m_sslAvailable = true;

    QPointer<ProxyLoginDialog> m_loginDialog;
    QMutex m_promptLock;
    bool m_prompting = false;
    bool m_networkTestRunning = false;
};
