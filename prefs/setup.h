#pragma once

#include "prefs/prefcallback.h"
#include "prefs/setuplinks.h"

#include "server/caccountinfo.h"
#include "server/cserver.h"

#include "core/services/iprogressupdate.h"

#include "net/proxylogindialog.h"

#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class Pref;
class Ui_SetupClass;
class Xps;

// The preferences dialog: one per process, reached through Instance(). Its form is the live editing
// surface of the registered preferences; applying it is guarded (a new web server, new credentials
// or new proxies must first pass a network initialisation, an account validation or a network
// test). Its statics give the rest of the client the server addresses and the preference values
// it needs in a ready form. Split by concern: setup.cpp (construction), setupapply.cpp (showing,
// applying, closing), setupproxy.cpp, setupaudio.cpp, setupnetwork.cpp, setupaccount.cpp,
// setupvalidation.cpp, setupprofiles.cpp, setupaccessors.cpp, setupregistration.cpp.
class Setup : public QDialog, public IProgressUpdate
{
    Q_OBJECT

public:
    static constexpr int kRetestDelayMs = 10;
    static constexpr int kNetworkInitDelayMs = 100;
    static constexpr int kReinitializeVoipDelayMs = 10;
    static constexpr int kDefaultFileServerPort = 443;
    static constexpr int kDefaultTestServerPort = 443;
    static constexpr int kSpecificVoipPort = 4444;

    explicit Setup(QWidget* parent = nullptr, const SetupLinks& links = SetupLinks());
    ~Setup() override;

    static Setup* Instance();

    // Later start-up steps: shortcut keys, shut-down, proxy and server widgets; then the voice side.
    void InitGeneralPreferences();
    void InitVoicePreferences();
    void Retranslate();
    void RetranslateButtonBox();
    void SetAccountSetupMode(bool show);

    // Showing and applying.
    void ShowDialog(QWidget* parent);
    bool IsOnDialogStack() const { return m_onDialogStack; }

    // Proxy page. ParseProxyAddress takes "host", "http://host:port/" and "host:port" forms apart;
    // false (with a text for the user) when the port is no number from 1 to 65535.
    static bool ParseProxyAddress(QString& address, int& port, QString* error = nullptr);
    bool ApplyProxyFields(QString* error = nullptr);
    void LoadProxyFields();
    bool IsPromptingForCredentials() const { return m_prompting; }
    ProxyLoginDialog* LoginDialog() const { return m_loginDialog; }

    // Audio devices and telephone widgets.
    int FillAudioDeviceLists(bool rescan);
    int ApplyAudioDevices();
    void ShowSpeakerPhoneDevices(bool speakerPhone);
    bool IsSpeakerPhoneConfigured() const;
    void UpdatePhoneWidgets();
    void UpdateRegistration();

    // Network test, data servers, the user's details.
    void ScheduleNetworkInit(bool interactive, int delayMs);
    int StartNetworkTest(const QString& context, bool interactive);
    int StartGuiNetworkTest() { return StartNetworkTest(QStringLiteral("gui"), true); }
    int NetworkStartup() { return StartNetworkTest(QStringLiteral("startup"), false); }
    int RetryNetworkTestWithProxyList();
    bool IsNetworkTestRunning() const { return m_testInProgress; }
    bool LastTestResult() const { return m_lastTestResult; }
    int SendMyInfo();
    // The page address of the nearest-server reply and the size its query asks for (0 when absent).
    static void ParseHvUrl(const QString& text, QString* address, int* width, int* height);
    QComboBox* DataServerBox() const { return m_dataServerBox; }
    CServer AutomaticDataServer() const { return m_servers.value(0); }

    // Account page and validation.
    int ValidateAccount(const QString& context);
    int ValidateAccountAtStartup() { return ValidateAccount(QStringLiteral("startup")); }
    static void LoadAccountInfo(CAccountInfo& account);
    const CAccountInfo& HeldAccount() const { return m_heldAccount; }
    QString FixedAlias() const { return m_fixedAlias; }
    void SetProfileEditMode(bool editing);
    int CurrentProfileIndex() const;
    bool HasAccountProfile(const QString& userName) const;

    // Account profiles.
    void InitProfiles();
    void EmitAccountProfiles();
    void StoreProfile(int index, const QVariantMap& profile);
    int FindProfile(const QString& userName) const;
    void SaveCurrentProfile(const QString& userName);
    void SelectProfile(int index);
    // The "username", "password" and "server" of the stored profile at `index`; empty outside the list.
    QVariantMap ProfileCredentials(int index) const;
    // Removes every stored profile with its password from the Secret Service.
    static void ForgetStoredProfiles();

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
    qint64 GetUploadSpeed() const { return m_uploadSpeed; }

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

    // Handlers of the device keys, the voice source port and the data server (see TCallback).
    QVariant OnAudioDevicePref(const QString& key, const QVariant& current, const QVariant& value,
                               const QVariant& value2, bool toGui);
    QVariant OnVoipPortPref(const QString& key, const QVariant& current, const QVariant& value, const QVariant& value2,
                            bool toGui);
    QVariant OnDataServerPref(const QString& key, const QVariant& current, const QVariant& value,
                              const QVariant& value2, bool toGui);

    // A transfer may go on while no call or session is being set up or held.
    void ProgressStart(qint64 size, const QString& localFile, const QString& remotePath) override;
    void ProgressSize(qint64 size) override;
    void ProgressFinished(int result) override;
    bool ProgressUpdate(qint64 bytes) override;
    void ProgressMessage(const QString& text) override;

signals:
    void SignalAccountProfiles(const QList<QString>& names, int current, bool revert);
    void SignalSpeakerPhoneToggled(const QString& iconPath);
    void SignalEnableVoipChanged(bool enabled);
    void SignalGotHVUrl(const QString& url, int width, int height);
    // The user's answer to the proxy at `proxyAddress`:`proxyPort`.
    void SignalPromptHasNewCredentials(const QString& proxyAddress, quint16 proxyPort, const QString& userName,
                                       const QString& password);
    void SignalNewProxy();
    void SignalSetupChanged();
    void SignalVisibilityChanged();
    void SignalAudioDevicesChanged();

public slots:
    void SlotXpsTestNetwork(bool ok, const QString& errorText, const QString& context, bool& retry);
    void SlotXpsValidateAccount(int answerCode, int serverCode, const CAccountInfo& account, const QString& context);
    void SlotXpsSetMyInfo(bool ok);
    void SlotXpsGetClosestServers(bool ok, const CServerList& servers, const QString& context,
                                  const QString& errorText);
    void SlotVoipDevicesChanged(const QString& mic, const QString& speaker, const QString& ringer);
    void SlotVoipDeviceListsChanged();
    void SlotUploadSpeed(qint64 bytesPerSecond);
    void accept() override;
    void reject() override;
    void on_btnSpeakerPhone_clicked();
    void toggledSpeakerPhoneButton();
    QString GetSpeakerPhoneButtonIconPath() const { return m_speakerPhoneIcon; }
    void on_editAuthenticationServer_textChanged(const QString& text);

    void on_editUserName_textChanged(const QString& text);
    void on_editPassword_textChanged(const QString& text);
    void SlotClearAccount();
    void SlotNetworkInit();
    void SpeedTest() {}
    void SlotValidateAccount();
    void SlotAdvancedAccount();
    void SlotManageOnline();
    void SlotPromptForProxyInfo();
    void SlotPromptForAccountInfo();
    void SlotPromptForCredentials(const QString& proxyAddress, quint16 proxyPort);
    void SlotSslAvailable(bool available);
    void SlotHasNewCredentials();

    void SlotTestNetwork();
    void SlotCancel() { reject(); }
    void SlotOk();
    void SlotApply();
    void ApplySettings();

private slots:
    void SlotProfileAdd();
    void SlotProfileDuplicate();
    void SlotProfileRemove();
    void SlotProfileRevert();
    void SlotProfileIndexChanged(int index);
    void SlotSaveProfile(int index);
    void SlotEnableMultipleProfiles();

    void on_cmbMic_currentIndexChanged(int) {}
    void on_cmbMicSP_currentIndexChanged(int) {}
    void on_cmbSpeaker_currentIndexChanged(int) {}
    void on_cmbSpeakerSP_currentIndexChanged(int) {}
    void on_cmbRinger_currentIndexChanged(int) {}
    void on_sliderInlatency_valueChanged(int) {}
    void on_sliderOutlatency_valueChanged(int ms);
    void on_cmbDataServer_currentIndexChanged(int index);
    void on_cmbProxyType_currentIndexChanged(int index);
    void on_radioUdpPortSpecific_toggled(bool checked);
    void on_radioUdpPortRandom_toggled(bool checked);
    void on_radioCloseExit_toggled(bool checked);
    void on_radioCloseHide_toggled(bool checked);
    void SlotSystemInfo() {}
    void SlotAudioControlPanel();
    void SlotCaptureDelayChanged(int ms);
    void SlotLogLevelChanged(const QString& text);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // How the network page reaches the web: no proxies, the system's, or the ones typed in.
    static QString ProxyConfigKey() { return QStringLiteral("pref_proxyConfig"); }

    void RegisterPreferences();
    void SetDebugLogging(bool on);
    void LeaveDialogStack();
    Xps* Client() const;
    // Puts a handler of this dialog on a registered key; null (and no handler) for another key.
    Pref* AttachHandler(const QString& key, TCallback<Setup>::Member member);
    QWidget* BoxParent();
    void AskToGoOn(const QString& question, void (Setup::*then)());
    void CredentialsAnswered(const QString& proxyAddress, quint16 proxyPort, const QString& proxy, bool given);
    void SetValidationControlsEnabled(bool enabled);
    // The page and the window without a signed-in account; what is stored stays.
    void ShowNoAccount();
    void SetValidateReady(bool ready);
    void SelectDataServer(int index, bool sendDetails);
    void HandleTestResult(bool ok, const QString& errorText, const QString& context, bool* retry);
    void ReportFailedTest(const QString& errorText);
    void ShowAccountDataServer(int serverId);
    bool KeepsAbsentDevice(const char* key, const QStringList& present) const;
    void ShowAccountDescription(const CAccountInfo& account);
    QVariantMap ProfileFromFields(int index) const;
    void LoadProfileIntoFields(const QVariantMap& profile);
    QVariantList StoredProfiles() const;
    bool ProfilesOn() const;
    bool RevertMode() const { return m_heldAccount.st; }
    void WriteProfiles(const QVariantList& profiles);
    QString ProfilePassword(const QVariantMap& profile) const;
    void StoreProfilePassword(const QString& id, const QString& password);

    std::unique_ptr<Ui_SetupClass> ui;
    SetupLinks m_links;
    QPointer<Xps> m_xps;
    std::unique_ptr<QComboBox> m_spareDataServerBox;
    QPointer<QComboBox> m_dataServerBox;
    QPointer<QWidget> m_accountPageAside;
    QMap<int, QString> m_serverNames;
    QMap<int, CServer> m_servers;
    QString m_defaultMic;
    QString m_defaultSpeaker;
    QString m_speakerPhoneIcon;
    QString m_authServerTip;
    QString m_fixedAlias;
    CAccountInfo m_heldAccount;
    qint64 m_uploadSpeed = 0;
    int m_profileIndex = -1;
    bool m_voiceReady = false;
    bool m_sslAvailable = true;
    bool m_mayClose = false;
    bool m_onDialogStack = false;
    bool m_devicesApplied = false;
    bool m_validating = false; // a validation request is out

    // Network test: one at a time.
    bool m_testInProgress = false;
    bool m_interactiveInit = false;
    bool m_lastTestResult = false;
    bool m_serverListLoaded = false;
    bool m_retryingWithProxyList = false;
    bool m_waitCursor = false;

    QPointer<ProxyLoginDialog> m_loginDialog;
    bool m_promptOpen = false; // the credentials prompt is showing
    bool m_prompting = false;
    QString m_declinedProxy; // "host:port" whose prompt was cancelled during the running test
    bool m_passwordNoticeShown = false;
};
