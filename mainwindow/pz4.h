#pragma once

#include "core/result.h"
#include "mainwindow/pz4class.h"
#include "server/caccountinfo.h"
#include "server/cplannedsession.h"
#include "session/sessiontypes.h"

#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

#include <atomic>

class KxStateEngine;
class LogWindow;
class PanoptixClient;
class PantraPresenter;
class QAction;
class QDialog;
class QLabel;
class QMessageBox;
class CParticipant;
class Skin;
class Xps;
class pzApp;
class pzphone;

// The client's main window and session controller, one per process. Start-up builds it after the
// phone controller, initialises it, and deletes it when the event loop has ended. The
// implementation is split by concern over the pz4*.cpp files, all defining members of this class.
class pz4 : public QMainWindow
{
    Q_OBJECT

public:
    // The log level of detail lines: construction and teardown steps, Qt's warnings.
    static constexpr int kDetailLevel = 99;

    explicit pz4(pzApp* application);
    ~pz4() override;

    // The process's main window; null before start-up makes it and after it is gone.
    static pz4* Instance();

    KX::HRESULT Initialize(const QString& dial, const QStringList& args, bool restarted);

    // Qt's message handler while the window exists; any thread may call it.
    static void QtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

    // --- dialling, joining and leaving, the account reply, grants and consent ---
    // (pz4dial.cpp, pz4recentnumbers.cpp, pz4connection.cpp, pz4callstate.cpp, pz4account.cpp,
    // pz4grants.cpp)
public:
    // Where a dial text came from. Only the local user's own typing may configure the client or
    // switch profiles; links, the single-instance channel, pages and QML pass access codes only.
    enum class DialSource { Local, Outside };

    static constexpr int kRedialAutoSupportMs = 2000;
    static constexpr int kRedialReconnectMs = 30000;
    static constexpr int kDialRetryMs = 3000;
    static constexpr int kDialNowMs = 10;
    static constexpr int kRestoreFirstMs = 100;
    static constexpr int kRestoreSecondMs = 500;
    static constexpr int kHangUpWaitMs = 3000;
    static constexpr int kConnectedChangedMs = 1000;
    static constexpr int kPinWaitMs = 60000;
    static constexpr int kClockTickMs = 1000;
    static constexpr int kShortestPin = 4;
    static constexpr int kShortestAutoRemoteCode = 5;
    // The close result of the PIN entry dialog when control arrives first.
    static constexpr int kPinDialogControlGranted = 999;

    void Dial(const QString& number, bool voice, bool data, bool remember, DialSource source = DialSource::Outside);
    KX::HRESULT AddRecentDialNumber(const QString& number);
    void ResetSessionRoles();
    bool IsConnectedCall() const { return inCall; }
    QWidget* GetActiveWindow() const;
    Ui::pz4Class& Form() { return ui; }
    // The remote-support PIN, a protected value; empty when none or too short to count.
    static QString ReadAutoRemotePin();
    // The client command reception's answers to a support offer and to the PIN question.
    void SetRemoteControllerCall(const QString& callGuid) { controllerCallId = callGuid; }
    void RemotePinReceived(const QString& callGuid, const QString& pin);
    int CallDurationMs() const { return callDurationMs; }
    // The delay of the redial that is waiting, or −1.
    int PendingRedialMs() const { return redialTimer.isActive() ? redialTimer.interval() : -1; }
    bool IsOfflineMode() const { return offlineMode; }
    QString StatusText() const { return statusText; }
    // How long a supporter has to send the PIN (60 s); tests shorten it.
    void SetPinWaitMs(int milliseconds) { pinWaitMs = milliseconds; }

public slots:
    void on_btnDial_clicked();
    void on_editNumber_returnPressed();
    void SlotDialNumberInGui();
    void SlotDialNow();
    void SlotDial(const QString& text);
    void SlotCommandLineDial(const QString& text);
    void SlotBrowserDial(const QString& text);
    void SlotJoinSession(const CPlannedSession& session);
    void SlotActionJoinSession();
    void SlotUpdatePlannedSessions();
    void SlotPXConnectionFailed(EPz4Result code, const QString& text);
    void SlotActionLogout();
    void SlotActionDisconnect();
    void SlotConnectedCall(bool connected);
    void SlotPXDisconnected();
    void SlotXpsAccountInfo(const CAccountInfo& account);
    void SlotActionAuto_Support_Mode();
    void SlotPXPresentationInformation(bool data, bool presenter, bool iAmPresenter, bool iAmPresenting);
    void SlotPXPresentationGranted(const QString& call, bool granted);
    void SlotPXControlGranted(const QString& call, bool granted);
    void SlotPXMediaGranted(const QString& call, quint32 medium, bool granted);
    void SlotPXMediaRequested(const QString& call, quint32 medium, bool requested);
    void SlotKillPin();

signals:
    void SignalPXCallNow(const QString& number, bool audio);
    void SignalConnectFail(EPz4Result code, const QString& message);
    void SignalConnectedCall(bool connected);
    void SignalRestoreWindow();
    void SignalPlaybackStarted(bool started);
    void SignalRecordStarted(bool started);
    void SignalPXShowPresentation(bool show);
    void SignalPresentationGranted(bool granted);
    void SignalControlGranted(bool granted);
    void SignalControlAccepted();
    void SignalWhiteboardCallState(bool inCall, bool moderator, bool granted, bool presenter);
    void SignalPresenceLogin(const QString& location);
    void SignalValidateSuccess();
    void SignalValidateFail();
    void SignalAccountValidation(bool valid, bool guest);

private:
    void InstallNumberCompleter();
    void InitializeCallState();
    void InstallSessionLinks();
    // The least of the call-state services these slots stand on (pz4callstate.cpp).
    QString ReadDialNumber() const;
    void SetStatusText(const QString& text);
    void StoreLastOutgoingNumber(const QString& number, const QString& description);
    KX::HRESULT SetVoipRegistration(bool on, bool force);
    void CallNow(const QString& number, bool audio);
    void HangUp(int call, bool askRecording);
    void HangUpBeforeRedial();
    void UpdateDialControls(bool force);
    void UpdateUiState(bool force);
    void SetConnecting(bool connecting);
    void ScheduleConnectedChanged();
    CParticipant* FindParticipant(const QString& call) const;
    bool IsLocalParticipant(const CParticipant* participant) const;
    void EnterAutoRemoteMode(const QString& accessCode);
    void AutoRemoteClosed();
    void CancelRedial();
    void CallStarted();
    void CallEnded();
    void AskOfflineMode(const QString& message);
    void ShowAutoRemoteDialog();
    void ScheduleRedial(int delayMs);
    bool DialConfigText(const QString& text, DialSource source);
    bool RunSupportConsent();
    bool AskForAutoRemotePin(bool inCall);
    void RefuseSupport(const QString& provider);
    void AddChatGrantLine(const QString& call, bool granted);
    void OfferShareDialog();
    void GrantSupport(const QString& provider);
    // A call as the log names it: "*ME*" for the local one, "<null>" for none.
    QString CallLogName(const QString& call) const;
    void WriteAutoRemotePin(const QString& pin);
    bool AskAutoRemoteCodeAndPin();

    Ui::pz4Class ui;
    QPointer<QObject> login;
    QPointer<QObject> sessionOptions;
    QPointer<QObject> whiteboard;
    QPointer<QWidget> sharedScreenViewer;
    QLabel* statusLabel = nullptr;

    QString pendingDialString;
    DialSource pendingDialSource = DialSource::Local;
    // Who put the number field's text there: the local user, or a dial from outside.
    DialSource numberFieldSource = DialSource::Local;
    QString deferredDialNumber;
    DialSource deferredDialSource = DialSource::Local;
    bool accountInfoReceived = false;
    bool nextDialVoice = true;
    bool dialedFromPendingString = false;
    bool lastCallIncoming = false;
    bool browserDial = false;
    // The local user's answer to the support letter's question at the last session dial.
    bool supportLetterAgreed = false;
    bool configStart = false;
    QStringList recentDialNumbers;
    bool recentDialNumbersLoaded = false;
    QString statusText;
    QString myNumberText;
    bool offlineMode = false;

    bool inCall = false;
    int callDurationMs = 0;
    bool phoneDockWasShown = false;
    QTimer redialTimer;
    QTimer connectedChangedTimer;
    bool hangUpPending = false;

    QString recorderCallId;
    QString recordingName;
    QString playbackCallId;
    QString controllerCallId;
    bool remoteControlActive = false;
    QString pendingSupportRequest;
    bool autoShareOffered = false;
    QString whiteboardPresenterRequest;
    QString feedbackUrl;
    QUrl startPageUrl;
    QPointer<QWidget> startPage;
    bool moderator = false;
    bool userTypeIs2 = false;
    bool handRaiseListShown = false;

    bool autoRemoteMode = false;
    QString autoRemoteAccessCode;
    QString autoRemotePin;
    QPointer<QWidget> autoSupportBox;
    QPointer<QMessageBox> pinWaitBox;
    QPointer<QDialog> pinEntryDialog;
    QTimer pinTimer;
    int pinWaitMs = kPinWaitMs;
    // The provider asked for the PIN; the first answer from that call decides.
    QString pinAskedOf;
    QAction* localTestCallAction = nullptr;

private:
    void DeleteSharedObjects();

    // Whether Qt's warnings reach the log; read by the initialisation, used on any thread.
    static inline std::atomic<bool> debugToLog{false};

    // --- construction and teardown (pz4.cpp) ---
    QString startupString;

    pzApp* application = nullptr;
    // Start-up owns these; the window only refers to them.
    Skin* skin = nullptr;
    KxStateEngine* stateEngine = nullptr;
    Xps* xps = nullptr;
    // Shared through their process-wide pointers: created here when absent, deleted by the teardown.
    pzphone* phone = nullptr;
    LogWindow* logWindow = nullptr;
    PantraPresenter* presenterInstaller = nullptr;
    PanoptixClient* client = nullptr;

    // The last microphone and speaker gains, saved at teardown; −1 while unknown.
    int micGain = -1;
    int speakerGain = -1;
    QTimer statusBarTimer;
    QTimer uploadTimer;
    CAccountInfo accountInfo;
    QTimer idleTimer;
    QTimer clockTimer;
    QTimer* offlineTimer = nullptr;
    QMessageBox* offlinePrompt = nullptr;
    QProgressDialog imageUploadProgress;

    ::QtMessageHandler previousMessageHandler = nullptr;
};
