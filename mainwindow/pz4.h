#pragma once

#include "core/result.h"
#include "mainwindow/pz4class.h"
#include "mainwindow/pz4connectiontable.h"
#include "server/caccountinfo.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

#include <atomic>
#include <memory>

class DialogAbout;
class DialogRecord;
class DialogSupport;
class DialogVoipTuner;
class KxStateEngine;
class KxUpdater;
class LogWindow;
class NetMonitor;
class PanoptixClient;
class PantraPresenter;
class Presence;
class QLabel;
class QMenu;
class QMessageBox;
class Setup;
class Skin;
class Xps;
class pz4PhoneHost;
class pz4QmlHost;
class pzApp;
class pzphone;

namespace KX {
class KxDeclarativeView;
class KxHandRaiseList;
class KxModeratorList;
class KxSessionList;
} // namespace KX

// The client's main window and session controller, one per process. Start-up builds it after the
// phone controller, initialises it, and deletes it when the event loop has ended. The
// implementation is split by concern over the pz4*.cpp files, all defining members of this class:
// construction and teardown (pz4.cpp), initialisation (pz4initialize.cpp, pz4start.cpp), fonts
// (pz4fonts.cpp), the QML module and main view (pz4qml.cpp, with the QML host in pz4qmlhost.*),
// the connection table (pz4connections.cpp), geometry (pz4geometry.cpp), window events
// (pz4events.cpp), the lower layers' links and the phone host (pz4links.cpp, pz4phonehost.*) and
// diagnostics (pz4diagnostics.cpp).
class pz4 : public QMainWindow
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
    void SignalPXCallNow(const QString& number, bool remember);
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
    // The number the delayed dial of the automatic remote-support mode dials.
    QString pendingDial;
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
};
