#pragma once

#include "annotation/annotationtypes.h"
#include "annotation/cannotationengine.h"
#include "core/result.h"
#include "mainwindow/pz4class.h"
#include "mainwindow/pz4connectiontable.h"
#include "panels/ipanelhost.h"
#include "panels/kxhelppanel.h"
#include "panels/kxpushbutton.h"
#include "server/caccountinfo.h"
#include "server/cplannedsession.h"
#include "server/cvoiceparticipant.h"
#include "server/crecordedsession.h"
#include "server/cvoipqueue.h"
#include "session/sessiontypes.h"
#include "sessions/sessionshost.h"
#include "whiteboard/stream/whiteboardstreamhost.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QProgressDialog>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class CParticipant;
class ChatDockWidget;
class HandRaiseDockWidget;
class ParticipantListDockWidget;
class RecordedTableView;
class SessionTableView;
class DialogAbout;
class DialogGuestPrompt;
class DialogHideWindow;
class DialogInfo;
class DialogTransfer;
class KxSystemTray;
class DialogRecord;
class DialogSupport;
class DialogVoipTuner;
class InComingDialog;
class KxStateEngine;
class KxUpdater;
class LogWindow;
class NetMonitor;
class PanoptixClient;
class PantraPresenter;
class Presence;
class QAbstractButton;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QMessageBox;
class QToolButton;
class Setup;
class Skin;
class Xps;
class pz4PhoneHost;
class pz4QmlHost;
class pz4WebHost;
class pzApp;
class pzphone;

namespace KX {
class KxTranslator;
class KxDeclarativeView;
class KxHandRaiseList;
class KxModeratorList;
class KxParticipantList;
class KxProxyItem;
class KxRecordedVideoList;
class KxSessionList;
class KxVipParticipantList;
enum class QmlWidget;
} // namespace KX

// The client's main window and session controller, one per process. Start-up builds it after the
// phone controller, initialises it, and deletes it when the event loop has ended. The
// implementation is split by concern over the pz4*.cpp files, all defining members of this class:
// construction and teardown (pz4.cpp), initialisation (pz4initialize.cpp, pz4start.cpp), fonts
// (pz4fonts.cpp), the QML module and main view (pz4qml.cpp, with the QML host in pz4qmlhost.*),
// the connection table (pz4connections.cpp), geometry (pz4geometry.cpp), window events
// (pz4events.cpp), the lower layers' links and the phone host (pz4links.cpp, pz4phonehost.*) and
// diagnostics (pz4diagnostics.cpp).
class pz4 : public QMainWindow, public CAnnotationEngine, public KX::WbSessionRoles
{
    Q_OBJECT

public:
    // The log level of detail lines: construction and teardown steps, Qt's warnings.
    static constexpr int kDetailLevel = 99;
    // The window stands nowhere the dock slots put it.
    static constexpr int kNotDocked = 5;
    static constexpr int kIdleCheckMs = 2000;
    static constexpr int kClockMs = 300;
    static constexpr int kDeferredStartMs = 10;
    static constexpr int kAutoRemoteDialMs = 10000;
    static constexpr int kDefaultIdleSeconds = 900;
    static constexpr int kWindowPointSize = 11;
    // What the main view allows at most (the toolkit's own maximum is larger).
    static constexpr int kMaximumWidth = 1666666;
    static constexpr int kMaximumHeight = 166666;
    static constexpr int kMinimumWidth = 800;
    static constexpr int kMinimumHeight = 600;
    static constexpr int kMenuBarHeight = 22;

    explicit pz4(pzApp* application);
    ~pz4() override;

    // The process's main window; null before start-up makes it and after it is gone.
    static pz4* Instance();

    KX::HRESULT Initialize(const QString& dial, const QStringList& args, bool restarted);
    void RefreshLoginEdition(bool suppressAutoLogin);

    // Loads the interface fonts from `folder` and puts them in for the families the texts name;
    // the first file that fails is reported once (over `errorParent`). Returns the fonts loaded.
    static int LoadInterfaceFonts(const QString& folder, QWidget* errorParent);

    // What the deferred start does with the start string.
    enum class StartAction { Nothing, OpenWorkbook, AudioWizard, Dial, WhiteboardOnly };
    static StartAction ClassifyStartString(const QString& startString, bool whiteboardOnly);

    // The main view to load instead of the built-in one; before Initialize.
    void SetMainViewSource(const QUrl& source);
    // The QML object of that name and class below the main view's root; null when there is none.
    QObject* FindQmlObject(const QString& name, const char* className) const;

    KX::HRESULT SaveWindowGeometry();
    KX::HRESULT RestoreWindowGeometry();
    KX::HRESULT RestoreWindow(bool force);
    // Leaves the minimised state, lets the window manager show its windows, activates the window.
    KX::HRESULT ShowWindows();
    // Where `frame` goes to lie inside `area`; a frame larger than the area keeps its top-left there.
    static QPoint PlaceInside(const QRect& frame, const QRect& area);
    // The hidden state of the window manager's modes: while on, restores do nothing.
    void SetHidden(bool hidden) { hiddenState = hidden; }
    bool IsHidden() const { return hiddenState; }

    Ui::pz4Class& Form() { return ui; }
    // How a row of the connection table came out.
    Pz4ConnectionState ConnectionState(int number) const;
    KX::KxDeclarativeView* QmlView() const { return qmlView; }
    bool IsInitialized() const { return initialized; }
    bool IsShiftHeld() const { return shiftHeld; }
    bool IsControlHeld() const { return controlHeld; }
    void SetToolTipsEnabled(bool enabled) { toolTipsEnabled = enabled; }
    // Set while the idle check counts the user as away; activity the event filter sees reports
    // the return through SignalUserIdleSeconds(false, 1).
    void SetUserIdle(bool idle) { userIdle = idle; }

    // Qt's message handler while the window exists; any thread may call it.
    static void QtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

signals:
    void SignalUserIdleSeconds(bool idle, quint32 seconds);
    void SignalParticipantStatus(const QString& callGuid, const QString& status);
    void SignalParticipantLeave(const QString& callGuid);
    void SignalSendStatus(const QString& callGuid, const QString& status);
    void SignalSendVersion(const QString& callGuid);
    void SignalDockWindow();
    void SignalRestoreWindow();
    void SignalPlaybackStarted(bool started);
    void SignalRecordStarted(bool started);
    void SignalPromptForAccountInfo();
    void SignalPXGrantPresentation(const QString& callGuid, bool grant);
    void SignalPXShowPresentation(bool show);
    void SignalPXStartPresentation(bool start);
    void SignalPXShowShareDialog();
    void SignalPXStopPresentation();
    void SignalPXSendCommand(const QString& callGuid, const QString& command);
    void SignalPXSendChat(const QString& callGuid, const QString& text);
    void SignalPXCallNow(const QString& number, bool audio);
    void SignalPXCheckForSessionInformation(const QString& accessCode);
    void SignalPXHangUp();
    void SignalMyStatusPresenter(bool presenter, bool presenting, bool presentingDesktop);
    void SignalQmlViewUpdate();
    void SignalQmlClearWebCache();
    void SignalAccountInfoBeforeValidation();
    void SignalQmlViewFinishedLoaded();
    void SignalCaptureRequestInternal();

public slots:
    KX::HRESULT SlotRestoreWindow();
    void SlotScreenResized(int screen);
    void SlotSetSharedScreenViewer(QWidget* viewer);

private slots:
    void InitializeLater();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    void SignalConnectFail(EPz4Result code, const QString& message);
    void SignalConnectedCall(bool connected);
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
    // The least of the call-state services these slots stand on (pz4callstate.cpp).
    void SetStatusText(const QString& text);
    KX::HRESULT SetVoipRegistration(bool on, bool force);
    void HangUp(int call, bool askRecording);
    void HangUpBeforeRedial();
    void UpdateDialControls(bool force);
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
    QUrl startPageUrl;
    QPointer<QWidget> startPage;
    bool moderator = false;
    bool userTypeIs2 = false;
    bool handRaiseListShown = false;

    QPointer<QWidget> autoSupportBox;
    QPointer<QMessageBox> pinWaitBox;
    QPointer<QDialog> pinEntryDialog;
    QTimer pinTimer;
    int pinWaitMs = kPinWaitMs;
    // The provider asked for the PIN; the first answer from that call decides.
    QString pinAskedOf;
    QAction* localTestCallAction = nullptr;

    // --- event reports, error notices and the local view (pz4eventreport.cpp, pz4notices.cpp) ---
public:
    // The report of `details` as the service receives it: an envelope naming this installation
    // around them, compact JSON with every object's members in key order.
    static QString EventReport(const QVariantMap& details);
    // The stored login GUID, as it is and percent-encoded as reports and help links carry it.
    static QString LocationId();
    static QString EncodedLocationId();

public slots:
    void SendEvent(const QVariantMap& details);
    void SlotVoipError(const QString& error, const QString& detail);
    void SlotVoipPhoneEvent(const QMap<QString, QVariant>& event);
    void SlotXpsRecorderCommandTimeOut();
    void SlotUnrecognizedMedia();
    void SlotReBootRequired(const QString& text);
    void SlotVoipOutBlocked(int call);
    void SlotVoipSubsystemFailure();
    void SlotCorruptMedia(const QString& text);
    void SlotVoipErrorConnecting(int call, const QString& text);
    void SlotAutoViewLocalBitmap();
    void SlotTimerUpdateBitmap();
    void SlotActionShowSending();

private:
    void ShowNotice(const char* code, const QString& text);
    // The local snapshot window and its refresh box, made by the snapshot action when it exists.
    QPointer<QWidget> localSnapshotWindow;
    QPointer<QAbstractButton> localSnapshotRefresh;

    // --- interface state and action bar, texts, accessors, QML proxies, call start, chat sending ---
    // (pz4uistate.cpp, pz4actionbar.cpp, pz4texts.cpp, pz4accessors.cpp, pz4proxies.cpp,
    // pz4callstart.cpp)
public:
    static constexpr int kActionButtonHeight = 34;
    static constexpr int kLargePointSize = 11;
    static constexpr int kMediumPointSize = 10;
    static constexpr int kSmallPointSize = 9;
    static constexpr int kInitialDialMs = 10000;
    static constexpr int kResizeNowMs = 100;
    // Logical DPI up to which each interface scale holds.
    static constexpr int kDpiScale1 = 96;
    static constexpr int kDpiScale125 = 120;
    static constexpr int kDpiScale15 = 144;

    // The action bar's buttons, in the order they are made.
    enum ActionButton {
        AudioTuningButton,
        JoinButton,
        AddMeetingButton,
        DisconnectButton,
        DisconnectAllButton,
        ShareStartButton,
        SharePauseButton,
        ShareResumeButton,
        LockButton,
        InviteButton,
        PresentationSettingsButton,
        ViewPresentationButton,
        HostButton,
        HandButton,
        MuteButton,
        AccountSettingsButton,
        NetworkSettingsButton,
        ActionButtonCount
    };

    // The window's translated texts that outlive a language change's retranslation of the form.
    struct Texts
    {
        QString voicemail, voicemails;
        QString addMeeting, hostMeeting, joinMeeting, accountSettings, networkSettings, audioWizard, invite;
        QString lock, unlock, updating;
        QString raiseHand, lowerHand, muteMe, unmuteMe, muteEveryone, unmuteEveryone;
        QString disconnect, disconnectMyself, disconnectEveryone;
        QString viewPresentation, hidePresentation, startPresenting, presentationSettings, pause, resume;
    };

    void UpdateUiState(bool rebuild);
    void ApplySessionPermissions();
    bool CanUnmuteSelf() const;
    void UpdateSpeakerPhoneAction();
    void SendStatus(const QString& callGuid);
    void ShowPhonePanel(bool focusNumber);
    KxPushButton* CreateActionButton(const QString& text, const char* slot, const QString& shortcut,
                                     const QString& iconPath, const char* menuSlot);
    KxPushButton* GetActionButton(ActionButton which) const { return actionButtons[which]; }
    bool IsParticipantListVisible() const { return participantListVisible; }
    bool IsPrivateChatAllowed() const { return privateChatAllowed; }
    bool IsPublicChatAllowed() const { return publicChatAllowed; }

    const Texts& GetTexts() const { return texts; }
    void UpdateTexts();
    // true: the whiteboard window's menus take the menu bar; false: the window's own come back.
    void BuildMenus(bool whiteboardMenus);

    PanoptixClient* GetPanoptixClient() const { return client; }
    CParticipant* GetMyParticipant() const;
    ParticipantListDockWidget* GetParticipantDock() const;
    HandRaiseDockWidget* GetHandRaiseDock() const;
    ChatDockWidget* GetChatDock() const;
    SessionTableView* GetSessionTable() const { return ui.listSessions; }
    SessionTableView* GetSessionDockTable() const;
    RecordedTableView* GetRecordingList() const { return ui.listRecordings; }
    DialogRecord* GetDialogRecord() const { return recordDialog; }
    QWidget* GetToolBar() const { return nullptr; }
    KX::KxSessionList* GetSessionListModel() const { return sessionListModel.get(); }
    QObject* GetNotifications() const { return notifications; }
    QWidget* GetSharedScreenViewer() const { return sharedScreenViewer; }
    bool IsMinimizedFlag() const { return minimized; }
    bool IsModerator() const { return moderator; }
    bool IsPresentationGranted() const;
    bool IsMyselfPresenter() const;
    bool IsPresenting() const;
    double GetDpiScale() const { return DpiScale(logicalDpiX()); }
    static double DpiScale(int logicalDpi);
    KX::HRESULT GetPlannedSession(const QString& id, CPlannedSession& session) const;
    KX::HRESULT GetPlannedSessions(QList<CPlannedSession>& sessions) const;
    void EditSessionInDock(QWidget* parent, CPlannedSession& session);
    void SetSessionDockParent(QWidget* parent);
    void SetWbPasteEnabled(bool enabled);
    bool SetUserIdleTime(int seconds);
    void SetAudioTunerOpen(bool open) { audioTunerOpen = open; }
    bool IsAudioTunerOpen() const { return audioTunerOpen; }
    void DisconnectStateStore();

    // The QML proxies' registration: the first one of each kind stays.
    void SetChatComboBox(KX::KxProxyItem* proxy);
    void SetChatToLabel(KX::KxProxyItem* proxy);
    void SetChatButton(KX::KxProxyItem* proxy);
    void SetChatScrollButton(KX::KxProxyItem* proxy);
    void SetHandRaiseListWidget(KX::KxProxyItem* proxy);
    void SetHandRaiseCheckBox(KX::KxProxyItem* proxy);
    bool SetChatTextBrowserWidget(KX::KxProxyItem* proxy);
    bool SetChatInputWidget(KX::KxProxyItem* proxy);
    bool SetParticipantListWidget(KX::KxProxyItem* proxy);
    // Any proxy kind: true when stored.
    bool RegisterProxy(KX::QmlWidget which, KX::KxProxyItem* proxy);
    KX::KxProxyItem* RegisteredProxy(KX::QmlWidget which) const;
    void ClearRegisteredProxies() { registeredProxies.clear(); }
    // The hand-over: the widget leaves its place (its registered proxy first) and is returned.
    QWidget* TakeWidget(KX::QmlWidget which);
    void UpdateProxyWidgets(bool keepUndockedChat);
    void DockHandRaisePanel();
    void DockParticipantPanel();

    QString ReadDialNumber() const;
    void StoreLastOutgoingNumber(const QString& number, const QString& description);
    void CallNow(const QString& number, bool withAudio);
    void StoreLastIncomingNumber(const QString& number, const QString& description);
    QString GetLastIncomingNumber();
    bool HasSeenIncomingNumber() const { return incomingNumberSeen; }
    QString GetRecentRoomNumber();
    static QStringList GetRecentDialList();
    void SetDialNumberText(const QString& text);
    bool ScheduleInitialDial();
    void HideRoomList();
    void SetInitialDialPending(bool pending) { initialDialPending = pending; }
    void SetDialWaitingForRoomList(bool waiting) { dialWaitingForRoomList = waiting; }
    bool IsRecordingUser() const;

    KX::HRESULT SendChat(const QString& callGuid, const QString& message);
    KX::HRESULT HandleParticipantCommand(const QString& callGuid, const QString& name, const QString& value);
    void SendVersion(const QString& callGuid);
    KX::HRESULT CheckForSessionInformation(const QString& accessCode);
    void CopyJoinLink();

public slots:
    void SlotUpdateActionsWidget(bool rebuild = false);
    void SlotPXPresentationVisible(bool shown, bool suppressed);
    void SlotActionPhone();
    void SlotShowHandRaiseList(bool show);
    void SlotTuneGUI();
    QWidget* SlotTakeAudioTuningButton();
    void SlotResizeNow();
    void SlotUpdateQmlView();
    void SlotMenuBarClicked();
    // The ends of SignalSendStatus and SignalSendVersion: the session client sends them.
    void SlotSendStatus(const QString& callGuid, const QString& status);
    void SlotSendVersion(const QString& callGuid);

signals:
    void SignalAddedAudioTuningButton();

private:
    KxPushButton* MakeActionButton(ActionButton which, bool onlyWhenMissing);
    void FitActionButtons();
    // Empties the proxy registered for `which` and returns the widget.
    QWidget* TakeFromProxy(KX::QmlWidget which, QWidget* widget);
    QWidget* TakeSessionList();
    QWidget* TakeRecordingList();
    void Embed(KX::QmlWidget which, KX::KxProxyItem* proxy, QWidget* widget);
    // Records the proxy's size, takes the widget into it and gives both that size back.
    void DockInto(KX::QmlWidget which, QWidget* widget);
    void UpdateActionButtonStates(bool voice, bool data, bool bridgeVoice, bool presenter, bool granted);
    bool IsPhoneBridgeVoice() const;
    bool IsStaffAccount() const;

    Texts texts;
    std::array<QPointer<KxPushButton>, ActionButtonCount> actionButtons;
    QHash<int, QPointer<KX::KxProxyItem>> registeredProxies;
    bool participantListVisible = false;
    bool privateChatAllowed = false;
    bool publicChatAllowed = false;
    bool audioTunerOpen = false;
    QString lastOutgoingNumber;
    QString lastOutgoingDescription;
    QString lastIncomingNumber;
    QString lastIncomingDescription;
    bool incomingNumberSeen = false;
    bool initialDialPending = false;
    bool initialDialScheduled = false;
    bool dialWaitingForRoomList = false;
    bool wasPresenting = false;

    // --- commands received: the remote command executor, client, chat and server commands ---
    // (pz4remotecommand.cpp, pz4clientcommands.cpp, pz4chatreceived.cpp, pz4servercommands.cpp)
public:
    // Who a command for the executor came from: the local user at the chat input, a participant
    // the server records as moderator (by chat), or the session's server end ("cmd:").
    enum class CommandOrigin { Local, Moderator, Server };

    static constexpr int kUploadLogsDelayMs = 10;
    static constexpr int kOwnVoiceRedialMs = 1000;
    static constexpr int kChatAlertMs = 2000;
    // The close result of the PIN entry dialog when the peer withdrew its request.
    static constexpr int kPinDialogWithdrawn = 999;
    // The engine quality level of a supported session.
    static constexpr int kSupportQuality = 2;

    KX::HRESULT ExecuteRemoteCommand(const QString& callGuid, const QString& command, QString& reply,
                                     CommandOrigin origin);
    KX::HRESULT HandleClientStatus(const QString& callGuid, const QString& key, const QString& value, bool isPrivate);
    // The value of a field line "key:value" of a server command; never found on the first line.
    static QString GetServerCommandField(const QString& text, const QString& key);
    static bool GetServerCommandFlag(const QString& text, const QString& key);
    // A voice bridge announcement's caller; a caller named by its GUID gets that GUID and "$:".
    static CVoiceParticipant ReadVoiceAnnouncement(const QString& text);
    KX::HRESULT MuteMyself(bool mute);
    // The product and platform line a version question is answered with.
    static QString ReportedVersionText();
    // The client GUID of the data participant that left last; the leave handler keeps it.
    void SetLastDataLeaveClient(const QString& clientGuid) { lastDataLeaveClient = clientGuid; }
    // The delay of the own voice leg's redial that is waiting, or −1.
    int PendingOwnVoiceRedialMs() const
    {
        return ownVoiceRedialTimer.isActive() ? ownVoiceRedialTimer.interval() : -1;
    }

public slots:
    void SlotPXClientCommandReceived(const QString& callGuid, const QString& text, bool isPrivate);
    void SlotPXChatReceived(const QString& callGuid, const QString& text, bool isPrivate);
    void SlotPXServerCommandReceived(const QString& text, bool isPrivate);

signals:
    void SignalControlRejected();

private:
    bool HasParticipantListRight() const;
    // Whether the server records the participant of this call as moderator or host; what a
    // participant says of itself ("s:") never counts.
    bool IsRecordedModerator(const QString& callGuid) const;
    KX::HRESULT SetRemoteSetting(const QString& key, const QVariant& value, CommandOrigin origin, bool orRemove);
    KX::HRESULT RunStartupWord(const QString& word, CommandOrigin origin);
    KX::HRESULT SendCommandReply(const QString& callGuid, const QString& key, const QString& value);
    KX::HRESULT HandleRemoteSupportAnswer(const QString& callGuid, const QString& value);
    KX::HRESULT HandleRemotePin(const QString& callGuid, const QString& value);
    KX::HRESULT HandleRemoteControlRequest(const QString& callGuid, const QString& value);
    KX::HRESULT HandleVoiceAnnouncement(const QString& text, bool isPrivate);
    void ApplyVersionAnnouncement(const QString& callGuid, const QString& text);
    void ShowModeratorNotice(const QString& callGuid, const QString& text);
    void RedialOwnVoice();

    QString lastDataLeaveClient;
    // The calls this client offered remote support to; only their answers count.
    QSet<QString> supportOffersSent;
    QString pinReplyTarget;
    QTimer ownVoiceRedialTimer;
    QString ownVoiceRedialSession;
    // --- the current-call report that heads every log (pz4callreport.cpp) ---
public:
    QString CurrentCallReport(const QString& lineEnd) const;
    // The dots per inch of the window's screen, as the report and the display scale read them.
    int Dpi() const;

private:
    // Set by SlotSslAvailable from the state hub.
    bool sslAvailable = false;

    // --- voice events, internet availability, the incoming call and voice mail (pz4voiceevents.cpp) ---
public:
    static QString IncomingCallTitle(const QString& remoteName, const QString& remoteNumber, const QString& localName,
                                     const QString& localNumber);
    InComingDialog* GetIncomingDialog();
    bool IsInternetAvailable() const { return internetAvailable; }
    // Whether the network monitor's first report, the state at start, has come.
    bool IsInternetStateKnown() const { return internetStateKnown; }

public slots:
    void SlotInternetAvailable(bool available);
    void SlotReDial();
    void SlotVoipInRinging(int call, bool ringing, const QString& remoteName, const QString& remoteNumber,
                           const QString& localName, const QString& localNumber);
    void SlotVoiceMailMenu(QToolButton* button, const QPoint& position);
    void SlotActionVoicemail(bool checked);
    void SlotActionAcceptCall(int call);

private:
    bool internetAvailable = false;
    bool internetStateKnown = false;
    // Set by the voice-mail notification.
    int newVoiceMailCount = 0;
    QPointer<InComingDialog> incomingDialog;

    // --- the global hot keys (pz4hotkeys.cpp) ---
public slots:
    void SlotHotKey(int id);

private:
    void ShowOrHideForHotKey();
    // Hides every window of the client; forced, or when it was shown, the client counts as minimised.
    void HideAllWindows(bool force);
    void TakeBackRemoteControl();
    void TransferCallForHotKey();
    void OpenQuickAccess();

    // --- languages, the edition, the Audio menu and the list slots (pz4language.cpp) ---
public:
    void Retranslate();
    void UpdateLanguageMenu();
    // The QML views' translator, told to retranslate with the window.
    KX::KxTranslator* Translator();

public slots:
    void SlotActionLangEnglish();
    void SlotActionLangKorean();
    void SlotActionLangChinese();
    void SlotActionLangNew();
    void SlotActionLangPolish();
    void SlotActionLangPortuguese();
    void SlotNewSkin();
    void SlotAudioMenuOpening();
    void SlotSelectSession(const CPlannedSession& session);
    void SlotEditSession(const CPlannedSession& session);
    void SlotRemoveSession(const CPlannedSession& session);
    void SlotSelectSession(const CRecordedSession& record);
    void SlotEditSession(const CRecordedSession& record);
    void SlotRemoveSession(const CRecordedSession& record);

private:
    void SwitchLanguage(const QString& code);

    QAction* muteAllAction = nullptr;
    QAction* unmuteAllAction = nullptr;
    // A child of the window.
    KX::KxTranslator* translator = nullptr;

    // --- restart with rights, the what's-new page, the annotation overlay's settings (pz4whatsnew.cpp) ---
public:
    KX::HRESULT RestartWithRights(const QStringList& extraArguments);
    QString WhatsNewUrl() const;
    QSettings* settings() override;

public slots:
    void SlotActionRestartAsAdministrator();
    void SlotActionWhatsNew();

private:
    std::unique_ptr<QSettings> annotationSettings;

private:
    friend class pz4QmlHost;
    friend struct Pz4TestAccess;

    void DeleteSharedObjects();
    // The session client's and the server client's links to the window and the phone (pz4links.cpp).
    void InstallLinks();
    void RemoveLinks();
    void DeleteInitializedObjects();
    // Initialisation by concern.
    void InitializePreferencesAndUpdater();
    void InitializeSwitches();
    void InitializeDialogsAndDocks();
    void InitializeTimersAndStatusBar();
    void InitializeNetwork();
    void DetachWidgets();
    void RegisterQmlTypes();
    void LoadMainView();
    void FinishInitialize();
    // Makes the connections of one group of the connection table (pz4connections.cpp).
    void MakeConnections(char group);
    QObject* ConnectionEnd(const QString& name) const;
    void EnterWhiteboardOnly();
    // Runs a method of the window by its normalised signature; false when the window has none.
    bool InvokeByName(const char* signature, QGenericArgument argument = QGenericArgument());
    void ResetUserIdle();

    // Whether Qt's warnings reach the log; read by the initialisation, used on any thread.
    static inline std::atomic<bool> debugToLog{false};

    // --- construction and teardown (pz4.cpp) ---
    QPointer<QWidget> sharedScreenViewer;
    bool initialized = false;
    QString startupString;
    QString autoRemoteAccessCode;
    QString autoRemotePin;
    Ui::pz4Class ui;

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
    Setup* setup = nullptr;
    KxUpdater* updater = nullptr;

    QLabel* statusLabel = nullptr;
    std::unique_ptr<NetMonitor> netMonitor;
    int dockPosition = kNotDocked;
    DialogSupport* supportDialog = nullptr;
    DialogAbout* aboutDialog = nullptr;
    DialogRecord* recordDialog = nullptr;
    DialogVoipTuner* voipTuner = nullptr;

    // The last microphone and speaker gains, saved at teardown; −1 while unknown.
    int micGain = -1;
    int speakerGain = -1;
    QTimer statusBarTimer;
    QTimer uploadTimer;
    CAccountInfo accountInfo;
    QTimer idleTimer;
    int userIdleSeconds = kDefaultIdleSeconds;
    std::unique_ptr<Presence> presence;
    KX::KxDeclarativeView* qmlView = nullptr;
    QUrl mainViewSource;
    std::unique_ptr<KX::KxSessionList> sessionListModel;
    std::unique_ptr<KX::KxHandRaiseList> handRaiseListModel;
    std::unique_ptr<KX::KxModeratorList> moderatorListModel;
    QList<QAction*> menuBarActions;
    // The QML objects the main view holds, found by name and class once it has loaded.
    QPointer<QObject> notifications;
    QPointer<QObject> windowManager;
    QPointer<QObject> sessionOptions;
    QPointer<QObject> accountInfoObject;
    QPointer<QObject> webView;
    QPointer<QObject> feedbackWebView;
    // The login window and the shared whiteboard window; their calls are made by name.
    QPointer<QObject> login;
    QPointer<QObject> whiteboard;
    std::unique_ptr<pz4QmlHost> qmlHost;
    QTimer clockTimer;
    QTimer* clock300 = nullptr;
    QTimer* offlineTimer = nullptr;
    QMessageBox* offlinePrompt = nullptr;
    bool whiteboardOnlyStart = false;
    QProgressDialog imageUploadProgress;
    // The window's former children, detached for the QML proxies; deleted with the window.
    QList<QPointer<QWidget>> detachedWidgets;

    // Flags of the deferred start, the geometry and the window events.
    bool configStart = false;
    // Set by the server client while a failed connection is expected; read by the failure slots.
    bool suppressConnectionFailures = false;
    bool linksInstalled = false;
    std::unique_ptr<pz4PhoneHost> phoneHostObject;
    QString feedbackUrl;
    QString surveyUrl;
    bool autoRemoteMode = false;
    QMenu* moderatorsMenu = nullptr;
    QPointer<QObject> annotationToolbar;
    QHash<int, Pz4ConnectionState> connectionStates;
    bool autoLoginPageShown = false;
    bool geometryRestored = false;
    bool dockedMark = false;
    bool hiddenState = false;
    bool toolTipsEnabled = true;
    bool capturePending = false;
    bool capturing = false;
    bool minimized = false;
    bool shiftHeld = false;
    bool controlHeld = false;
    bool userIdle = false;

    ::QtMessageHandler previousMessageHandler = nullptr;

    // --- the QML layer's side: published models, the host's calls, signal relays and the panels' hosts ---
    // (pz4qml.cpp, pz4qmlhost*.cpp, pz4qmlrelay.cpp, pz4panelhost.*, pz4sessionshost.*)
public:
    KX::KxParticipantList* ParticipantListModel() const { return participantListModel.get(); }
    KX::KxVipParticipantList* VipParticipantListModel() const { return vipParticipantListModel.get(); }
    KX::KxRecordedVideoList* RecordedVideoListModel() const { return recordedVideoListModel.get(); }
    pz4QmlHost* QmlHost() const { return qmlHost.get(); }
    IPanelHost* PanelHost() const { return panelHostObject.get(); }
    ISessionsHost* SessionsHost() const { return sessionsHostObject.get(); }
    // Which of the window's signals reach the QML host now, by the host signal's signature;
    // the others wait for the window signal a later part adds.
    QStringList RelayedQmlSignals() const { return relayedQmlSignals; }
    QStringList WaitingQmlSignals() const { return waitingQmlSignals; }
    // How long a notice of the service holds its OK back.
    static constexpr int kNoticeDelayMs = 5000;

private:
    friend class pz4PanelHost;
    friend class pz4SessionsHost;

    // Shows a notice of the service modally; returns once it is closed (pz4links.cpp).
    void ShowNotice(const QString& text);
    void CreatePanelHosts();
    void InstallPanelHosts();
    void RemovePanelHosts();
    void RelayQmlHostSignals();

    std::unique_ptr<KX::KxParticipantList> participantListModel;
    std::unique_ptr<KX::KxVipParticipantList> vipParticipantListModel;
    std::unique_ptr<KX::KxRecordedVideoList> recordedVideoListModel;
    std::unique_ptr<IPanelHost> panelHostObject;
    std::unique_ptr<ISessionsHost> sessionsHostObject;
    QStringList relayedQmlSignals;
    QStringList waitingQmlSignals;
    bool wbToolTipsEnabled = true;
    bool whiteboardEnabled = false;

    // --- the web layer's host: the page bridge's and portal APIs' calls (pz4webhost.*) ---
public:
    pz4WebHost* WebHost() const { return webHost.get(); }

private:
    friend class pz4WebHost;

    std::unique_ptr<pz4WebHost> webHost;
    // --- the tray, the call dialogs, dialog and tool actions, guest and support actions, the
    // whiteboard and the annotation overlay ---
    // (kxsystemtray.*, dialogtransfer.*, dialoginfo.*, dialoghidewindow.*, pz4tray.cpp,
    // pz4dialogactions.cpp, pz4guestactions.cpp, pz4whiteboard.cpp)
public:
    // How long the participant-list hint stays, and on how many calls it shows.
    static constexpr int kHelpHintMs = 10000;
    static constexpr int kParticipantHintTimes = 3;
    static constexpr int kGuestDialMs = 10;
    // A picture of one screen into `out`; false when the grab failed. Tests replace it.
    using ScreenGrabber = std::function<bool(int screen, QPixmap* out)>;

    KxSystemTray* SystemTray() const { return systemTray; }
    bool IsHostAccount() const { return accountInfo.isHost; }
    // The tray's Hide: every window of the client goes, the icon brings them back.
    void HideToTray();
    // What closing the window does: asks when pref_closeAsk is on, then pref_closeOption decides;
    // hiding needs a tray to come back from.
    enum class CloseChoice { Exit, Hide, Stay };
    CloseChoice AskCloseChoice();
    DialogInfo* GetCallInfoDialog() const;
    DialogTransfer* GetTransferDialog() const;
    DialogHideWindow* GetClosePrompt() const;
    QWidget* GetHostWizard() const { return hostWizard; }
    QWidget* GetInviteWizard() const { return inviteWizard; }
    QWidget* GetFilesDialog() const { return filesDialog; }
    QWidget* GetSplashScreen() const { return splashScreen; }
    QWidget* GetLoginWindow() const;
    QWidget* GetWhiteboardWindow() const;
    QWidget* GetAnnotationToolbar() const;
    bool IsCapturingPackets() const { return capturingPackets; }
    void SetScreenGrabber(ScreenGrabber grabber) { screenGrabber = std::move(grabber); }
    // The pending guest access code the guest prompt starts with.
    void SetGuestAccessCode(const QString& code) { guestAccessCode = code; }
    QString GetWebServerBase() const;
    // The session's roles the whiteboard applies received content by.
    bool isPresenter(const QUuid& participant) const override;
    bool isModerator(const QUuid& participant) const override;

    Q_INVOKABLE void NewInvitationWizard(const QString& description, const QString& accessCode);
    Q_INVOKABLE void SendCrashReportsOnce(bool once);
    Q_INVOKABLE void StartPacketCapture();
    Q_INVOKABLE void StopPacketCapture();
    Q_INVOKABLE void UploadPacketCapture();
    Q_INVOKABLE void CloseSplash();
    Q_INVOKABLE void ShowJoinMeeting();
    Q_INVOKABLE void PlayTest();
    Q_INVOKABLE void LoadAudioLevels();
    Q_INVOKABLE void EmitAccountInfoClearFailSwitch();
    Q_INVOKABLE void EnableWbToolTips(bool enabled);
    Q_INVOKABLE bool UpdateWbRights(bool allow);
    Q_INVOKABLE void ForwardWbParticipant(const QString& name, const QString& pointerId);
    KX::HRESULT GetScreenGeometry(QRect& full, QRect& available, bool allScreens) const;

public slots:
    void SlotActionPreferences();
    void SlotActionConfigureProxy();
    void SlotMediaDeviceChanged();
    void SlotActionValidateAccount();
    void SlotActionAccountSetup();
    void SlotAccountProfileTrigger();
    void SlotHelpPanel(EHelpPanel kind);
    void SlotActionAddSession();
    void SlotEditPlannedSession(CPlannedSession& session, QWidget* parent);
    void SlotActionHostSession();
    void SlotActionCallInfo();
    void SlotActionFiles();
    void SlotActionRecordings(bool askForDetails);
    void SlotActionSupport();
    void SlotActionPacketCapture();
    void SlotCapturingPackets(bool capturing);
    void SlotCrashSendComplete(const QStringList& files);
    void SlotActionCheckForUpdate();
    void SlotActionLoadPresenterModule();
    void SlotActionShowLogWindow();
    void SlotActionSplashScreen();
    void SlotGotVHUrl(const QString& url, int width, int height);
    void initFeedbackSurveyUrl(const QString& title, const QString& url, bool show);
    void SlotOpenLoginWindow();
    void OpenInOnlineMode();
    void SlotActionShortcut();
    void SlotActionAudioWizard();
    void SlotShowMicVolumeControl();
    void SlotShowSpeakerVolumeControl();
    void SlotAudioDevicesChanged();
    void SlotQueueInfo(const QString& text);
    void SlotXpsGetSessions(bool ok, const CPlannedSessionVector& sessions);
    void SlotHideHelp();
    void SlotActionSystemInfo();
    void SlotActionSIP_TCP();
    void SlotActionSIP_TCPToggle();
    void SlotSetupChanged();
    void SlotTryCloseWindow();
    void SlotPromptForAccountInfo();
    void SlotNewLoginLocation(const QString& location);
    void SlotXpsVoiceQueues(const CAccountInfo& account, const CVoipQueueList& queues);

    void SlotGuestPrompt();
    void SlotActionPlay_Recording();
    void SlotActionInvite();
    void SlotActionLiveSupport();
    void SlotShowHelp_SessionButton();
    void SlotShowHelp_ParticipantList();

    void SlotCaptureRequestInternal();
    void SlotShowAnnotationToolBar();
    void SlotActionAnnotate(bool fromWhiteboard);
    void SlotCapturing();
    void SlotParticipantLeave(const QString& callGuid);
    void SlotWhiteboardPacketSend(const QByteArray& data, bool hello);
    void SlotPXWhiteboardDataReceived(const QString& callGuid, quint32 channel, const QByteArray& data, bool isPrivate);
    void SlotXpsS3(bool ok, const QString& uploadUrl, const QString& imageUrl, const QString& expiry,
                   const QVariant& request);
    void SlotXpsImageCheck(bool ok, const QVariantMap& record);
    void SlotSetChatShortcutsEnabled(bool enabled);

signals:
    void SignalAccountInfoClearFailSwitch();
    void SignalWhiteboardPacketReceived(const QUuid& sender, quint32 channel, const QByteArray& data);
    void SignalCaptureConfirm(const AnnotateScreenCaptureHash& screens);
    // The overlay's capture could not be taken; the windows are back.
    void SignalCaptureFailed();

private:
    void CreateSystemTray();
    void CreateAuxiliaryWindows();
    // Hands the login window the QML objects it works with, once the main view has them.
    void WireLoginWindow();
    void CreateWhiteboardAndAnnotation();
    void RetranslateCallDialogs();
    void DeleteAuxiliaryWindows();
    DialogRecord* RecordingsDialog() const { return recordDialog; }

    KxSystemTray* systemTray = nullptr;
    QPointer<DialogInfo> callInfoDialog;
    QPointer<DialogTransfer> transferDialog;
    QPointer<DialogHideWindow> closePrompt;
    QPointer<QWidget> hostWizard;
    QPointer<QWidget> inviteWizard;
    QPointer<QWidget> filesDialog;
    QPointer<QWidget> splashScreen;
    QPointer<QWidget> feedbackView;
    QPointer<DialogGuestPrompt> guestPrompt;
    QString guestAccessCode;
    bool capturingPackets = false;
    bool crashReportsSent = false;
    ScreenGrabber screenGrabber;
    AnnotateScreenCaptureHash screenCaptures;
};
