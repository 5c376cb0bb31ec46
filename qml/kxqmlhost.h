#pragma once

#include <QObject>
#include <QString>

class DialogRecord;
class DialogVoipTuner;
class HandRaiseDockWidget;
class ParticipantListDockWidget;
class RecordedTableView;
class SessionTableView;
class QWidget;

namespace KX {

class IQmlWindowManager;
class IRecordedVideoList;
class KxProxyItem;
class KxSessionList;
class KxViewer;
class KxWbQmlHost;

// The classic widgets that the main window hands to QML proxy items.
enum class QmlWidget {
    ParticipantList,
    HandRaiseList,
    AutoAcceptCheckBox,
    VideoList,
    RecordingList,
    SessionList,
    ToolBar,
    AudioTuningButton,
    JoinSessionButton,
    AddSessionButton,
    DisconnectButton,
    DisconnectAllButton,
    ShareStartButton,
    ShareResumeButton,
    SharePauseButton,
    LockButton,
    InviteButton,
    Phone,
    ChatToLabel,
    ChatComboBox,
    ChatBrowser,
    ChatInput,
    ChatScrollButton,
    ChatSendButton,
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

signals:
    void SignalConnectedCall(bool connected);
    // The account's validation failed or succeeded: lists of the account start again.
    void SignalValidateFail();
    void SignalValidateSuccess();
    // After the main view has loaded, and again whenever the shared-screen viewer is handed over.
    void SignalQmlViewFinishedLoaded();
    void SignalPresentationGranted(bool granted);
    void SignalPresenterChanged();
    void SignalLocalParticipantHandGranted(bool granted);
    void SignalParticipantCountChanged();
    void SignalAddedAudioTuningButton();
    void SignalAudioDevicesChanged();
    void SignalPlaybackStarted(bool started);
    void SignalIsPlayingRecordingChanged(bool playing);
    void SignalIsMinimized(bool minimized);
    void SignalWindowDeactivated();
    // The window manager now exists.
    void SignalWindowManagerReady();
};

} // namespace KX
