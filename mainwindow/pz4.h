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
#include "session/serverword.h"
#include "session/sessiontypes.h"
#include "sessions/sessionshost.h"
#include "whiteboard/stream/whiteboardstreamhost.h"

#include <QUuid>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QProgressDialog>
#include <QQuickWidget>
#include <QDateTime>
#include <QJsonObject>
#include <QDockWidget>
#include <QRect>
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
#include <optional>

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
class QPushButton;
class QToolButton;
class Setup;
class Skin;
class Xps;
class pz4PhoneHost;
class pz4QmlHost;
class pz4WebHost;
class pzApp;
class pzphone;
struct SetupLinks;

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
class SharedWhiteBoard;
enum class QmlWidget;
} // namespace KX
namespace KX {
class KxSessionOptions;
class KxWebView;
class KxWindowManager;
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
    // Logs a detail line ("Main window: <text>").
    static void TraceDetail(const QString& text);
    // The preference (and the dial string's word) of a client that only opens the whiteboard.
    static QString WhiteboardOnlyKey() { return QStringLiteral("WBOnly"); }
    // The window stands nowhere the dock slots put it.
    static constexpr int kNotDocked = 5;
    static constexpr int kIdleCheckMs = 2000;
    static constexpr int kClockMs = 300;
    static constexpr int kDeferredStartMs = 10;
    static constexpr int kAutoRemoteDialMs = 10000;
    static constexpr int kFirstPaintWaitMs = 3000;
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
    // The annotation overlay's tool bar was shown or hidden.
    void SignalAnnotationToolBarVisibilityChanged();
    // The preferences applied another choice of audio devices.
    void SignalAudioDevicesChanged();
    // The window lost the activation.
    void SignalWindowDeactivated();

public slots:
    KX::HRESULT SlotRestoreWindow();
    void SlotScreenResized(int screen);
    void SlotSetSharedScreenViewer(QWidget* viewer);

private slots:
    void InitializeLater();

private:
    // Runs `then` once the first window of the start (the login window, else this one) has drawn
    // its content, so that loading the voice stack does not hold that drawing back; at once when
    // no window is shown, at the latest after kFirstPaintWaitMs (a window left unmapped, on
    // another desktop or iconified, is never drawn).
    void AfterFirstPaint(std::function<void()> then);
    // The voice stack and its preferences, once: after the first paint, or at once when a
    // meeting or the audio wizard needs them before.
    void StartVoice();
    bool voiceStarted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // Hiding keeps the window's place, and showing puts it back there (pz4geometry.cpp).
    void setVisible(bool visible) override;

protected:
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

    // False when the dial was refused (its error shown); true when it started or waits its turn.
    bool Dial(const QString& number, bool voice, bool data, bool remember, DialSource source = DialSource::Outside);
    KX::HRESULT AddRecentDialNumber(const QString& number);
    void ResetSessionRoles();
    // Puts the access code of the call that just failed into the start window.
    void OfferFailedCode();
    // Whether a dial text names the meeting this client is in or joining.
    bool IsCurrentMeeting(const QString& text) const;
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
    // The data call ended without a hang-up of this client's (pz4meetinglost.cpp).
    void SlotPXMeetingLost(const QString& accessCode, qint64 heardAt);
    void SlotPXMeetingAnswering(bool answering);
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
    // The status line's own texts (the meeting's title, "Ready") again in the language in force.
    void RetranslateStatusText();
    KX::HRESULT SetVoipRegistration(bool on, bool force);
    void HangUp(int call, bool askRecording);
    // True when a call had to be hung up first: `dial` then runs once it has ended.
    bool HangUpBeforeRedial(std::function<void()> dial);
    // True when a call is still up: `dial` then runs once it has ended, or after `timeoutMs`.
    bool DialWhenCallEnded(std::function<void()> dial, int timeoutMs);
    bool CallUp() const;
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
    void ShowAutoRemoteDialog();
    void ScheduleRedial(int delayMs);
    bool DialConfigText(const QString& text, DialSource source);
    void RunSupportConsent(const QString& provider, std::function<void(bool)> decided);
    bool AskForAutoRemotePin(bool inCall);
    void RefuseSupport(const QString& provider);
    void AddChatGrantLine(const QString& call, bool granted);
    // A right granted before its holder's row existed shows on the row once it is there.
    void ShowRightsHeld(const QString& call);
    // The room tells a joiner who records or plays back as its call comes up, which may be before
    // the lists start afresh for the call: what it told is shown again.
    void ShowRecordingHeld();
    // The board this client presents, as it stands, to a participant who came in after it began.
    void ShowBoardTo(const QString& call);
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
    // The participant whose control of this end's shared desktop was granted last, until revoked.
    QString desktopControllerCall;
    // A moderator's word ended the meeting: its end is no lost meeting.
    bool meetingEndAnnounced = false;
    bool remoteControlActive = false;
    QString pendingSupportRequest;
    bool autoShareOffered = false;
    // The presenter state the chat last told for each call (upper case): the session client takes
    // a grant it gives at once and again when the engine confirms it.
    QHash<QString, bool> announcedPresenters;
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
    // In automatic remote-support mode, the supporter the consent step agreed to in this call: the
    // one participant a control request is granted to.
    QString pinCheckedSupporter;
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
    // A notice that does not hold up the caller (the meeting goes on under it); closes itself when
    // the user closes it.
    QMessageBox* ShowPassingNotice(const QString& title, const QString& text);
    QPointer<QMessageBox> notAnsweringNotice;
    QPointer<QMessageBox> meetingLostNotice;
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
    QWidget* TakeStatusBar();
    QWidget* TakeSessionList();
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
    // True, after telling the user, when there is no voice call whose microphone a request could
    // mute or unmute: without one the request would change nothing.
    bool TellWhenNoVoice();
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
    // Automatic remote-support mode: the call is the supporter who passed the PIN check; a refusal
    // is logged.
    bool IsPinCheckedSupporter(const QString& callGuid) const;
    KX::HRESULT SetRemoteSetting(const QString& key, const QVariant& value, CommandOrigin origin, bool orRemove);
    KX::HRESULT RunStartupWord(const QString& word, CommandOrigin origin);
    KX::HRESULT SendCommandReply(const QString& callGuid, const QString& key, const QString& value);
    KX::HRESULT HandleRemoteSupportAnswer(const QString& callGuid, const QString& value);
    KX::HRESULT HandleRemotePin(const QString& callGuid, const QString& value);
    KX::HRESULT HandleRemoteControlRequest(const QString& callGuid, const QString& value);
    KX::HRESULT HandleVoiceAnnouncement(const QString& text, bool isPrivate);
    void ApplyToldRole(const ServerWord::Role& role);
    void ShowPresenterSilent(const QString& call);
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
    // The code of the language whose texts show ("en" when no catalogue is in force).
    static QString LanguageInForce();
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
    QString MissingTranslationText(const QString& code);

    QAction* muteAllAction = nullptr;
    QAction* unmuteAllAction = nullptr;
    // A child of the window.
    KX::KxTranslator* translator = nullptr;

    // --- restart with rights, the what's-new page, the annotation overlay's settings (pz4whatsnew.cpp) ---
public:
    KX::HRESULT RestartWithRights(const QStringList& extraArguments);
    QString WhatsNewUrl() const;
    // Opens a page of the service in the desktop's browser; where the desktop has none, or there
    // is no address, the user is told, with the page's address.
    void OpenServicePage(const QString& title, const QString& address);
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
    // Where the window stood (its client area on the screen) when it was hidden; given back when
    // it shows again, unless a restore of the remembered geometry has placed it meanwhile.
    std::optional<QPoint> placeWhenHidden;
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
    void ShowNotice(const QString& text, std::function<void()> closed = nullptr);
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

    // --- window placement and docks, status bar and timers, the local preview, offline mode and view
    // commands, presence and idle time (pz4dock.cpp, pz4dockpanels.cpp, pz4statusbar.cpp,
    // pz4localbitmap.cpp, pz4offline.cpp, pz4presence.cpp) ---
public:
    // Screen edges 0 to 3; floating on top; floating.
    static constexpr int kDockFloatOnTop = 4;
    static constexpr int kAccountPromptMs = 10;
    static constexpr int kStatusMessageMs = 3000;
    static constexpr int kDurationCycleMs = 10000;
    static constexpr int kDurationShownMs = 8000;
    static constexpr int kRecordStateMs = 1000;
    static constexpr int kBitmapRefreshMs = 3000;
    static constexpr int kOfflineQuestionMs = 20000;
    static constexpr int kSendLogsMs = 1000;
    static constexpr int kUploadTimerMs = 5000;
    static constexpr int kUploadShownMs = 2000;
    // The stay-on-top hint of the offline question.
    static constexpr int kQuestionOnTopFlag = 0x00040000;

    KX::HRESULT SetDockPosition(int position);
    int DockPosition() const { return dockPosition; }
    bool IsDocked() const { return docked; }
    QRect DockRect() const { return dockRect; }
    void SetMinimized(bool minimized);
    void HideAllWindows(bool exit, bool balloon);
    void SetWindowsHidden(bool hide, bool exit, bool balloon);
    void HideWindowSet(bool exit, bool balloon);
    void HideIfVisible(bool force);
    KX::HRESULT HideMainWindow(bool hide);
    bool IsHiddenByRequest() const { return hiddenByRequest; }
    void SetRestoreBlocked(bool blocked) { restoreBlocked = blocked; }
    void SetAccountPromptPending(bool pending) { accountPromptPending = pending; }
    void SetCapturing(bool on) { capturing = on; }

    void SetDefaultStatusText(const QString& text) { defaultStatusText = text; }
    void SetStatusUpdatesSuspended(bool suspended) { statusUpdatesSuspended = suspended; }
    // What SlotShowTime reads as now; tests fix it.
    void SetClock(std::function<QDateTime()> clock) { now = std::move(clock); }
    void SetCallDurationMs(int milliseconds) { callDurationMs = milliseconds; }
    bool IsUserIdle() const { return userIdle; }
    // The seconds the desktop has seen no input; tests put their own count in.
    void SetIdleSource(std::function<quint32()> source) { idleSource = std::move(source); }
    bool IsRecordingConfirmed() const { return recordingConfirmed; }

    KX::HRESULT CreateLocalBitmapDialog();
    Q_INVOKABLE bool DestroyLocalBitmapDialog();
    void ShowLocalBitmap(const QImage& image);
    QDialog* LocalBitmapDialog() const { return localBitmapDialog; }
    QTimer* LocalBitmapTimer() const { return localBitmapTimer; }

    void AskOfflineMode(const QString& text, bool force);
    QMessageBox* OfflineQuestion() const { return offlinePrompt; }
    QTimer* OfflineTimer() const { return offlineTimer; }
    // Sends a view command to the QML web layer; dropped before the view has loaded.
    void SendViewCommand(const QJsonObject& command);
    static QString ViewCommandText(const QJsonObject& command);
    void LoadWebViewServerUrl();
    Q_INVOKABLE KX::HRESULT SetHiddenState(bool hide);

    Q_INVOKABLE QString SystemInfoText() const;
    // "Logging Me Out From": the location's description and the public address, as known.
    static QString LocationText(const QString& publicAddress, const QString& description);

public slots:
    void SlotActionDockLeft();
    void SlotActionDockRight();
    void SlotActionDockFloat();
    void SlotActionDockFloatOnTop();
    void SlotDockPosition(const QRect& rect);
    void SlotDockWindow();
    KX::HRESULT HideMiniToolbar(bool force);
    void SlotHidePz4Now();
    void SlotShowPz4Now();
    void SlotCapturing();
    void SlotActionTextChat();
    void SlotActionHandList();
    void SlotActionPList();
    void SlotActionShowSessions();
    void SlotActionShowVideos();
    void SlotActionShowRecordings();
    void SlotActionSessions(bool);
    void SlotSessionDockFloat(bool floating);
    void SlotVideoDockFloat(bool floating);
    void SlotRecordingDockFloat(bool floating);

    void SlotShowTime();
    void SlotStatusBarTimer();
    void SlotStatusBarMsgChanged(const QString& message);
    void SlotUploadTimer();
    void SlotCheckUserIdle();
    int SlotRecordStarted(bool confirmed);
    void SlotRecordState() {}
    void SlotOfflineModeTimerTick();
    void SlotResizeTimerTimeOut() {}

    KX::HRESULT SlotCreateLocalBitmapDialog() { return CreateLocalBitmapDialog(); }
    bool SlotDestroyLocalBitmapDialog() { return DestroyLocalBitmapDialog(); }
    void SlotHideLocalBitmap() { DestroyLocalBitmapDialog(); }
    void SlotLocalBitmap(const QImage& image) { ShowLocalBitmap(image); }

    void OpenInOfflineMode();
    void SlotOfflineMessageBoxResult(int button);
    void SlotLoginWindowClosed();
    void SlotQmlViewStateChanged(QQuickWidget::Status status);
    int SlotInitialDial();
    void SlotSetWb(bool);
    void SlotActionAuto_Developer();
    void EnterRoom(const QString& accessCode);
    void SlotAnnotationVisible(bool visible);
    void SlotCaptureRequest();
    void SlotShowFeedbackSurveyUrl();

    void SlotXpsPresenceEventLogin(const QString& loginId, const QString& location);
    void SlotUserIdleSeconds(bool idle, quint32 seconds);
    void SendLogs(const QString& name, const QString& description);
    void SendLogsAgreed(const QString& name, const QString& description);
    void SlotSendLogs();
    void SlotDriverDisabled(const QString& text);
    void SlotDriverNotFound(const QString& text);
    void SlotUsingDriver(bool usingDriver);
    void SlotSslAvailable(bool available);
    void SlotRunningAsAdmin(bool admin);
    void SlotPantraPresenterInstallerCompleted(bool ok);
    void SlotWbImagesUploadStarted(int count);
    void SlotWbImagesUploadProgress(int done, int total);

signals:
    void SignalIsMinimized(bool minimized);
    void SignalOfflineMode();
    void SignalOnlineMode();
    void SignalEnterRoom(const QString& accessCode);
    void SignalPresenceClearLogin();
    void SignalPresenceAtKeyboard(bool atKeyboard);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToggleDock(QWidget* dock, bool allowed);
    void ShowTabbedDock(QDockWidget* dock);
    void SetSignedIn(bool signedIn);
    QString ApplicationTitle() const;
    bool IsMiniToolbarMode() const;
    // After "Go Online": waits for the network test and leaves offline mode when it passed.
    void WatchGoOnline();
    void LeaveOfflineMode();
    QDateTime Now() const { return now ? now() : QDateTime::currentDateTime(); }

    bool docked = false;
    bool placementInitialised = false;
    bool wasUndocked = false;
    bool accountPromptPending = false;
    QRect dockRect = QRect(0, 0, -1, -1);
    bool hiddenByRequest = false;
    // The window went for the start window at a sign-out, until it shows again: the call's end
    // that follows brings back no window.
    bool hiddenBySignOut = false;
    bool restoreBlocked = false;
    bool hiddenFlag = false;
    bool showingAll = false;
    QTimer goOnlineWatch;

    QString defaultStatusText;
    // The meeting title the status line shows as "Meeting: %1", and that text as it was set.
    QString meetingStatusTitle;
    QString meetingStatusText;
    bool statusUpdatesSuspended = false;
    std::function<QDateTime()> now;
    std::function<quint32()> idleSource;
    bool idleClockStarted = false;
    bool recordingConfirmed = false;

    QPointer<QDialog> localBitmapDialog;
    QPointer<QLabel> localBitmapLabel;
    QPointer<QTimer> localBitmapTimer;

    quint32 idleSeconds = 0;
    QPointer<QMessageBox> presenceQuestion;
    QString logUploadName;
    QString logUploadDescription;
    bool runningAsAdmin = false;
    qint64 imageUploadStartMs = 0;
    // --- session and voice events, presenting, mute and hands, action-bar menus, lock, leaving ---
    // --- and quitting (pz4sessionevents.cpp, pz4voicehandlers.cpp, pz4presenting.cpp, pz4mute.cpp,
    // --- pz4menus.cpp, pz4leave.cpp) ---
public:
    static constexpr int kWbSharingStartedMs = 4000;
    static constexpr int kQuitDelayMs = 1000;
    static constexpr int kDefaultFeedbackHeight = 140;
    static constexpr int kBoldWeight = 75;

    // The DTMF tone of a dial-pad key; −1 for any other character.
    static int ToneForKey(char key);
    bool IsDataConnected() const { return dataConnected; }
    bool IsVoiceConnected() const { return voiceConnected; }
    QString LocalCallId() const { return localCallId; }
    QString SupportedCallId() const { return supportedCallId; }
    int VoiceMailCount() const { return newVoiceMailCount; }
    bool IsQuitting() const { return quitting; }
    // What ends the process once the window is done; tests put a recorder in.
    static void SetExitRoutine(std::function<void()> routine);
    // What waits the pause before quitting (a timer unless set); tests run it on a clock of their own.
    static void SetQuitTimer(std::function<void(int ms, std::function<void()> quit)> timer);

    void SendChatToCall(const QString& callGuid, const QString& text);
    void SendCommandToCall(const QString& callGuid, const QString& text);
    void SendChatToEveryParticipant(const QString& text);
    void SendChatToMarkedParticipants(const QString& text);

    Q_INVOKABLE int KeypadPressed(char key, bool playLocal = true);
    KX::HRESULT SetVoipEnabled(int mode);
    KX::HRESULT UpdateVoipAction();

    void SetScaleToWindow(bool scale);
    Q_INVOKABLE void GiveWbPresenter(const QString& callGuid);
    Q_INVOKABLE void StopWbPresenter(const QString& callGuid);
    KX::HRESULT GrantHand(const QString& callGuid, bool grant);
    KX::HRESULT SetColorTolerance(int tolerance);
    KX::HRESULT SetUseDriver(bool on);
    KX::HRESULT SetUseJp2k(bool on);
    KX::HRESULT SetUsePev(bool on);
    bool includeWindowInCapture(WId window, bool include) override;
    bool excludeWindowFromCapture(WId window, bool exclude) override;
    bool IsWbSharingJustStarted() const { return wbSharingJustStarted; }

    Q_INVOKABLE int MuteParticipant(CParticipant* participant, bool mute, bool direct);
    Q_INVOKABLE int MuteParticipantByCall(CParticipant* participant, bool mute);
    Q_INVOKABLE int MuteCallChannel(CParticipant* participant, bool mute);
    Q_INVOKABLE int SetPhoneMuted(bool mute);
    Q_INVOKABLE void MuteLocalParticipant(bool mute) { MuteMyself(mute); }
    bool InitialMuteState() const;
    int HandRaisedForCall(CParticipant* participant, bool raised);
    int LocalHandRaised(CParticipant* participant, bool raised);
    int RemoteHandRaised(CParticipant* participant, bool raised);
    int HandGrantedForCall(CParticipant* participant, bool granted);
    int LocalHandGranted(CParticipant* participant, bool granted);
    int RemoteHandGranted(CParticipant* participant, bool granted);
    int MuteAll(bool mute, bool moderatorsToo);
    int GetMicMuted(bool* muted) const;
    bool IsSpeakerPhoneChecked() const;

    int SetLockState(bool locked);
    bool ConfirmLeave(const QString& question, bool unregisterVoice);
    bool ConfirmDisconnectAndClose();

public slots:
    void SlotPXConnected(const QString& call, bool encrypted);
    void SlotPXIncoming(const QString& call, const QString& name);
    void SlotPXRateControl(quint32 rate);
    void SlotPXActiveSession(EAccountType type, bool host, bool moderator, bool pointToPoint, bool voice, bool data,
                             bool listParticipants, bool privateChat, bool publicChat, int speed);
    void SlotPXPresentationRequested(const QString& call, bool requested);
    void SlotPXControlRequested(const QString& call, bool requested);
    void SlotPXMyStatusPresenter(bool presenter, bool presenting, bool desktop);
    void SlotPXParticipantEnter(const QString& call, const QString& clientId, ETerminalType type, const QString& name);
    void SlotPXParticipantLeave(const QString& call);
    void SlotPXLockStatus(bool locked);
    void SlotConnectedData(bool connected, bool outgoing, bool encrypted);
    void SlotConnectedVoip(bool connected, bool outgoing, bool encrypted);
    void SlotSessionAccessCode(const QString& code);
    void SlotSessionTitle(const QString& title);
    void SlotSessionDialInNumbers(const QString& numbers, const QString& more);
    void SlotChatReset();
    void SlotPlaybackStarted(bool started);
    void SlotJoinSession(const CRecordedSession& record);
    void SlotWhiteboardRequestPresenter(bool request);
    void SlotWhiteboardUploadImageS3(const QString& fileName, const QString& mimeType, int size,
                                     const QVariantMap& details, const QString& context);
    void SlotXpsVoiceParticipants(bool ok, const CVoiceParticipantList& participants);

    void SlotVoipConnected(int call, bool outgoing, bool encrypted);
    void SlotVoipDisconnected(int call, bool outgoing);
    void SlotVoipOutRinging(int call);
    void SlotVoipRecvText(int call, const QString& text);
    void SlotVoipRecvUrl(int call, const QString& text);
    void SlotVoipMicMuteChanged(bool muted);
    void SlotVoipSetMicGain(int gain);
    void SlotVoipSetSpeakerGain(int gain);
    void SlotVoipMicGainChanged(int gain);
    void SlotVoipSpeakerGainChanged(int gain);
    void SlotVoipMail(int oldCount, int newCount);
    void on_btn0_pressed();
    void on_btn1_pressed();
    void on_btn2_pressed();
    void on_btn3_pressed();
    void on_btn4_pressed();
    void on_btn5_pressed();
    void on_btn6_pressed();
    void on_btn7_pressed();
    void on_btn8_pressed();
    void on_btn9_pressed();
    void on_btnStar_pressed();
    void on_btnPound_pressed();
    void on_btnAccept_pressed();
    void SlotReInitializeVoIP();
    void SlotActionEnableVoip();
    void SlotActionSpeakerPhone();
    void SlotActionSpeakerPhoneOff();
    void SetSpeakerPhoneEnabled(bool enabled);
    void SlotActionQueue(QAction* action);

    void SlotActionStartPresentation();
    int SlotActionStopPresentation();
    void SlotActionStartStopPresentation();
    void SlotActionPausePresentation();
    void SlotActionViewPresentation();
    void SlotActionChooseApps();
    void SlotActionRemoteControl();
    void SlotAddVoiceToCall();
    void SlotDialLocalTest();
    void SlotSharingSettingsClosed();
    void SlotPXResolving();
    void SlotPXConnecting();
    void SlotWhiteboardForceGrantPresenter();
    void SlotGrantWbPresenter(const QString& callGuid);
    void SlotWbSharingJustStarted();
    void SlotWbSharingStartedTimerTimeout();
    void SlotWB();
    void SlotUseWebWhiteboard(bool use);
    void SlotReloadWebWhiteboard();

    void SlotActionMuteAll();
    void SlotActionUnMuteAll();
    void SlotActionHandRaise();
    void SlotActionMute();
    void on_btnMute_pressed();
    void SlotLocalParticipantEnter(CParticipant* participant);
    void SlotXpsMute(bool ok, bool mute);
    void SlotXpsMuteAll(bool ok, bool mute);

    void SlotDisconnectMenu(QPushButton* button, const QPoint& position);
    void SlotMuteMenu(QPushButton* button, const QPoint& position);
    void SlotPresentationMenu(QPushButton* button, const QPoint& position);
    void SlotRecordMenu(QToolButton* button, const QPoint& position);
    void SlotAnnotateMenu(QToolButton* button, const QPoint& position);
    void SlotMicrophoneMenuAboutToShow();
    void SlotSpeakerMenuAboutToShow();
    void SlotChangeAudioInputDevice(QAction* action);
    void SlotChangeAudioOutputDevice(QAction* action);
    void SlotManageModeratorsAboutToShow();
    void SlotGrantRevokeModerator();
    void SlotAccountProfiles(const QList<QString>& names, int current, bool revertOnly);

    void SlotXpsLock(bool ok, const QString& reply);
    void SlotXpsUnLock(bool ok, const QString& reply);
    void SlotActionLock();
    void SlotActionDisconnectAll(bool everyone);
    void SlotActionDisconnectAll() { SlotActionDisconnectAll(true); }
    void on_btnDisconnect_clicked();
    void SlotActionExit();
    void SlotQuitApplication();

signals:
    void SignalPresenceCallStatus(const QString& number, bool voice, bool data, bool outgoing);
    void SignalRequestedPresentation(bool requested);
    void SignalLocalMuted(bool muted);
    void SignalLocalParticipantHandRaised(bool raised);
    void SignalLocalParticipantHandGranted(bool granted);
    void SignalPresenceRunning(bool running);
    // The tray's part: a balloon, and giving up the icon and its menu when the client quits.
    void SignalTrayBalloon(const QString& title, const QString& text);
    void SignalTrayRelease();

private:
    // Opens `menu` for an action-bar button: the button hands it its focus while it is open.
    QAction* RunButtonMenu(QMenu& menu, QWidget* button, const QPoint& position);
    void FillDeviceMenu(int which);
    void ChangeAudioDevice(int which, QAction* action);
    void ShowBalloon(const QString& title, const QString& text);
    void AnnounceConnectionChange(bool data, bool connected, bool outgoing);
    void MediaRequestSupport(const QString& call, const QString& name);
    void MediaRequestWhiteboard(const QString& call, const QString& name);
    void WithdrawHand(CParticipant* participant);
    void RevokeAcceptedHand(CParticipant* participant);
    void SendHandDone();
    void ShowLockUpdating();
    bool HasSessionModLim() const;

    QString localCallId;
    // While set, the board's packets go to this call only (a newcomer's copy of the presentation).
    QUuid boardPacketsTo;
    bool dataConnected = false;
    bool voiceConnected = false;
    bool staffAccount = false;
    bool sessionHost = false;
    QString recorderClientId;
    QString supportedCallId;
    bool playbackActive = false;
    bool wbSharingJustStarted = false;
    bool quitting = false;
    // Set while the exit action asks its questions or quits: a close or a second exit meanwhile
    // neither asks again nor quits twice.
    bool exitUnderWay = false;
    QPointer<QMenu> openButtonMenu;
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
    QWidget* GetGuestFilesDialog() const { return guestFilesDialog; }
    QWidget* GetSplashScreen() const { return splashScreen; }
    QWidget* GetLoginWindow() const;
    QWidget* GetWhiteboardWindow() const;
    // The whiteboard window as itself; null before it is made.
    KX::SharedWhiteBoard* SharedBoard() const;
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
    // The access code of the session chosen in My Sessions; empty with none chosen.
    QString ChosenSessionCode() const;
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
    void SlotActionClearWebCache();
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
    QPointer<QWidget> guestFilesDialog;
    QPointer<QWidget> splashScreen;
    QPointer<QWidget> feedbackView;
    QPointer<DialogGuestPrompt> guestPrompt;
    QString guestAccessCode;
    bool capturingPackets = false;
    bool crashReportsSent = false;
    ScreenGrabber screenGrabber;
    AnnotateScreenCaptureHash screenCaptures;

private:
    // A dial that waits for the call before it to end, or for the hang-up's time-out
    // (pz4callstate.cpp).
    bool ContinueDial(const QString& n, const QString& display, bool voice, bool data, bool remember,
                      DialSource source);
    void DialAfterHangUp();
    std::function<void()> dialAfterHangUp;
    QTimer hangUpWait;
    bool hangUpWaitWired = false;

    // --- ends the lower layers reach through their links and hosts: the speaker-phone entry as
    // the preferences re-evaluate it, the caller-id lookup of incoming calls, and the entries of
    // the preferences' and the dialogs' link tables (pz4callerid.cpp, pz4windowlinks.cpp)
public:
    void UpdateAutoSupportAction();
    // Asks the service who calls from `number`; the answer reaches the receiver's slot
    // SlotCallerIdLookup(bool ok, QString key, QString show) with the number as its key.
    KX::HRESULT CallerIdLookup(const QString& number, bool quick, QObject* receiver);

private:
    void AddWindowSetupLinks(SetupLinks& links);
    void OpenStartWorkbook(const QString& url);
    void InstallDialogLinks();
    void RemoveDialogLinks();

    // Calls of this session's moderators that left (upper case): the host's client hangs up
    // before the service ends the meeting, and the end notice then comes in its name
    // (pz4sessionevents.cpp, pz4clientcommands.cpp).
    QSet<QString> departedModerators;

private:
    // The login window, made at start-up before the view that names it "login" is loaded.
    void CreateLoginWindow();
    // Shows the login window over the start; false when there is none or no window manager.
    bool ShowLoginAtStart();

private:
    // The phone panel as a window of its own once the main view holds the window (pz4phonewindow.cpp).
    void FloatPhonePanel();

private:
    // The QML objects found in the view, as their classes; null without them (pz4qmlends.cpp).
    KX::KxWindowManager* WindowManagerEnd() const;
    KX::KxSessionOptions* SessionOptionsEnd() const;
    KX::KxWebView* WebViewEnd() const;
};
