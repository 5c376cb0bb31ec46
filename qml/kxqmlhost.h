#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class CParticipant;
class DialogRecord;
class DialogVoipTuner;
class HandRaiseDockWidget;
class ParticipantListDockWidget;
class RecordedTableView;
class SessionTableView;
class QQuickWidget;
class QWidget;

namespace KX {

class IQmlWindowManager;
class IRecordedVideoList;
class KxPortalFileApi;
class KxParticipantList;
class KxProxyItem;
class KxSessionList;
class KxTroubleshootingApi;
class KxViewer;
class KxWbQmlHost;

// The classic widgets that the main window hands to QML proxy items.
enum class QmlWidget {
    ParticipantList,
    HandRaiseList,
    AutoAcceptCheckBox,
    SessionList,
    Phone,
    ChatToLabel,
    ChatComboBox,
    ChatBrowser,
    ChatInput,
    ChatScrollButton,
    ChatSendButton,
    StatusBar,
};

// What the QML layer needs of the main window, which implements it and re-emits its own signals
// through it. QML constructs the proxy items and objects without arguments, so they find the host
// through Instance(), which the main window sets before it loads a view. Each operation has a
// neutral answer (nothing, null, false) for a host that lacks the member it reaches.
class KxQmlHost : public QObject
{
    Q_OBJECT

public:
    // The first host made is the process's until it is gone.
    explicit KxQmlHost(QObject* parent = nullptr);
    ~KxQmlHost() override;
    static KxQmlHost* Instance();

    // Hand-over: detaches the widget from where it is (emptying the proxy registered for it first)
    // and returns it; null when the window has no such widget.
    virtual QWidget* TakeWidget(QmlWidget which);
    // Registers the proxy of a widget; true when it was stored. The first registration stays.
    virtual bool RegisterProxy(QmlWidget which, KxProxyItem* proxy);
    // Registers the recording options object; true when stored, the first one stays.
    virtual bool RegisterRecordingOptions(QObject* options);
    // The session options register themselves while the window has none.
    virtual bool RegisterSessionOptions(QObject* options);

    virtual QWidget* MainWidget();
    virtual IQmlWindowManager* WindowManager();
    virtual KxWbQmlHost* SharedWhiteBoard();
    // The QML objects the main view creates: "notifications" and "sessionOptions".
    virtual QObject* Notifications();
    virtual QObject* SessionOptions();
    // Raises the named signal of the notifications object, when the view has made one.
    void Notify(const char* signal);

    // Session.
    virtual bool IsConnectedCall();
    virtual bool IsPresentationGranted();
    virtual int ParticipantCount();
    // The participant registry and the queue of raised hands the list models follow; null before
    // the window has built them.
    virtual ParticipantListDockWidget* ParticipantDock();
    virtual HandRaiseDockWidget* HandRaiseDock();
    // The published participant model the views choose presenters through; null before the
    // window has made it.
    virtual KxParticipantList* ParticipantListModel();
    // The chat dock sends the typed text to the chosen recipient.
    virtual void SendChat();
    // The number of the call in progress, empty without one.
    virtual QString CurrentCallNumber();
    // Whether a dial at start-up is pending; asking arms its timer once.
    virtual bool ScheduleInitialDial();
    // The planned-session table whose changes the room list follows.
    virtual SessionTableView* SessionTable();
    // The access code of the planned session current in a table the window handed over.
    virtual QString SessionAccessCode(QWidget* sessionTable);

    // Shared screen.
    virtual KxViewer* SharedScreenViewer();
    virtual void SetSharedScreenScaling(bool scaled);
    virtual void LoadWebViewServerUrl();
    virtual void UpdateQmlView();

    // Voice: the audio tuning wizard (kept by the window for everybody), the local microphone.
    virtual DialogVoipTuner* AudioTuner();
    virtual void SetAudioTuner(DialogVoipTuner* tuner);
    virtual void SetAudioTunerOpen(bool open);
    virtual bool GetMicMuted();
    virtual void MuteLocalParticipant(bool mute);
    // The user's own request to unmute, from a button of the view: told when there is nothing to unmute.
    virtual void UnmuteAction();

    // Recordings: the list model and the recordings dialog.
    virtual IRecordedVideoList* RecordedVideoList();
    virtual bool IsRecordingPlaying();
    virtual bool IsRecordingPlaybackPaused();
    virtual void RecordingPauseGo();
    virtual void RecordingPlayGo();
    // The recorder and the recordings table the recordings model follows and acts through, the
    // room list whose selected room "shared to this session" means, and the Shift and Control
    // keys as the window's event filter last saw them.
    virtual DialogRecord* RecordDialog();
    virtual RecordedTableView* RecordingTable();
    virtual KxSessionList* SessionListModel();
    virtual Qt::KeyboardModifiers HeldKeys();

    // Joining and leaving, for the session options: the window's dial routine (0 when the dial
    // started), the pending dial string dialled at once, hang-up with or without the recording
    // question, the disconnect and end-meeting actions.
    virtual int Dial(const QString& number, bool voice, bool data, bool remember);
    virtual void DialNow(const QString& number);
    virtual void HangUp(int call, bool ask);
    // Runs `then` once the call that was hung up has ended (at once when none is up).
    virtual void AfterCallEnded(std::function<void()> then);
    virtual void DisconnectAction();
    virtual void DisconnectAllAction(bool kill);
    // The window questions go over: the login window while it shows, else the main window.
    virtual QWidget* ActiveWindow();
    virtual QString RecentRoomNumber();
    virtual bool IsMyselfPresenter();
    virtual bool ViewerState();
    virtual bool GuestParticipantListAllowed();
    virtual QString FeedbackUrl();
    virtual QString SurveyUrl();
    virtual bool IsRecordStartConfirmed();
    virtual void PrintChat();
    virtual void SaveChat();
    // The window's presentation actions and the whiteboard presenter commands.
    virtual void StartPresentationAction();
    virtual void PausePresentationAction();
    virtual void StopPresentationAction();
    virtual void StopWbPresenter(const QString& callGuid);
    virtual void GiveWbPresenter(const QString& callGuid);
    // The page APIs the session options own: null where the window has none.
    virtual KxPortalFileApi* CreatePortalFileApi(QObject* parent);
    virtual KxTroubleshootingApi* CreateTroubleshootingApi(QObject* parent);
    virtual void SetWebViewOnline();

    // The login and splash windows.
    virtual void EnableLoginControls();
    virtual void ShowLogin();
    virtual void HideLogin();
    virtual void CloseLogin();
    virtual void CloseSplash();
    virtual QString LoginUserName();
    // The windows went for the start window at a sign-out (until they show again): the end of the
    // call that follows brings none of them back.
    virtual bool HiddenBySignOut();

    // Window set, for the window manager.
    virtual QQuickWidget* MainView();
    virtual int StatusBarHeight();
    // The views' translator ("translator"), whose retranslate() follows a language change.
    virtual QObject* Translator();
    virtual bool IsAccountValid();
    virtual bool JoinWithoutVoipOption();
    virtual bool IsWebViewOffline();
    virtual bool IsAnnotationToolBarVisible();
    // The annotation toolbar's frame on the screen while it shows, else empty.
    virtual QRect AnnotationToolBarFrame();
    // The annotation's canvas for the screen at `point` (shown or not), null when there is none.
    virtual QWidget* AnnotationCanvasAt(const QPoint& point);
    virtual void ShowAnnotationToolBar(bool show, bool force);
    virtual void HideMiniToolbar(bool hide);
    // Puts the undocked panel's widgets back into the sidebar; the window closes the panel first.
    virtual void DockParticipantPanel();
    virtual void DockHandRaisePanel();
    virtual void DockChatPanel();
    virtual void SetWbPasteEnabled(bool enabled);
    virtual void EnableWbToolTips(bool enabled);
    virtual void RepaintWhiteboard();
    // Menu and dialog actions of the window.
    virtual void ShowJoinMeeting();
    // The invitation wizard, for the meeting the user is in or one of his rooms.
    virtual void InviteAction();
    virtual void PlayTest();
    virtual void MuteAllAction(bool mute);
    virtual void PreferencesAction();
    virtual void SupportAction();
    virtual void FilesAction();
    virtual void CallInfoAction();
    virtual void CreateRoomDialog();
    virtual void OpenSoundSettings();
    // The account: log out, and the window's whiteboard-enabled flag.
    virtual void LogoutAction();
    virtual bool WhiteboardEnabled();
    virtual void SetWhiteboardEnabled(bool enabled);
    // The phone panel's Call action.
    virtual void PhoneAction();

signals:
    void SignalConnectedCall(bool connected);
    // For the session options: the local microphone, control and presentation answers, the hand,
    // a failed join.
    void SignalLocalMuted(bool muted);
    void SignalControlRejected();
    void SignalControlAccepted();
    void SignalControlGranted(bool granted);
    void SignalRequestedPresentation(bool requested);
    void SignalLocalParticipantHandRaised(bool raised);
    void SignalConnectFail(int result, const QString& reason);
    void SignalRecordStartConfirmedChanged();
    void SignalAnnotationToolBarVisibilityChanged();
    // Another account profile was chosen, or the stored account was given up.
    void SignalAccountInfoBeforeValidation();
    void SignalAccountInfoClearFailSwitch();
    // The account's validation failed or succeeded: lists of the account start again.
    void SignalValidateFail();
    void SignalValidateSuccess();
    // After the main view has loaded, and again whenever the shared-screen viewer is handed over.
    void SignalQmlViewFinishedLoaded();
    void SignalPresentationGranted(bool granted);
    void SignalPresenterChanged();
    void SignalLocalParticipantHandGranted(bool granted);
    void SignalParticipantCountChanged();
    void SignalAudioDevicesChanged();
    void SignalPlaybackStarted(bool started);
    void SignalIsPlayingRecordingChanged(bool playing);
    void SignalIsMinimized(bool minimized);
    void SignalWindowDeactivated();
    // The window manager now exists.
    void SignalWindowManagerReady();
};

} // namespace KX
