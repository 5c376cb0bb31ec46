// Initialisation of the main window: one pass on the GUI thread before the event loop runs; what
// needs the loop happens in the deferred start (pz4start.cpp).
#include "mainwindow/pz4.h"

#include "mainwindow/kxsystemtray.h"
#include "mainwindow/pz4qmlhost.h"

#include "app/appsetuplinks.h"
#include "app/launchname.h"
#include "app/pzapp.h"
#include "dialogs/support/dialogabout.h"
#include "dialogs/support/dialogsupport.h"
#include "dialogs/updater/kxupdater.h"
#include "net/kxconnection.h"
#include "net/netmonitor.h"
#include "net/presence.h"
#include "net/server.h"
#include "panels/chatdockwidget.h"
#include "panels/handraisedockwidget.h"
#include "panels/kxslider.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/setuplinks.h"
#include "prefs/skin.h"
#include "server/xps.h"
#include "session/kxevent.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/recordedtableview.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/videodockwidget.h"
#include "voip/iphonehost.h"
#include "voip/phonesetuplinks.h"
#include "voip/pzphone.h"
#include "voip/ui/dialogvoiptuner.h"
#include "voip/ui/phonedockwidget.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QStatusBar>

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/liberation2";
const char* const kOrganizationDomain = "kestrix.com";
const char* const kConfigLinkPrefix = "panoptix:config";

} // namespace

KX::HRESULT pz4::Initialize(const QString& dial, const QStringList& args, bool restarted)
{
    Q_UNUSED(args)
    Q_UNUSED(restarted)
    startupString = dial;
    Pref::SetValue(QStringLiteral("WBOnly"), false);
    if (startupString.contains(QLatin1String("WBOnly"), Qt::CaseInsensitive))
        Pref::SetValue(QStringLiteral("WBOnly"), true);

    QFont windowFont = font();
    windowFont.setPointSize(kWindowPointSize);
    setFont(windowFont);
    LoadInterfaceFonts(QLatin1String(kFontFolder), this);

    ui.setupUi(this);
    if (application)
        application->SetMainWindow(this);

    InitializePreferencesAndUpdater();
    InstallLinks();
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrix"));
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganizationDomain));
    QCoreApplication::setApplicationName(QStringLiteral("PZ5"));
    QPixmapCache::setCacheLimit(0);
    InitializeSwitches();
    MakeConnections('B');

    for (QAction* language : {ui.actionLangEnglish, ui.actionLangPolish, ui.actionLangPortuguese, ui.actionLangNew,
                              ui.actionLangChinese, ui.actionLangKorean})
        language->setCheckable(true);
    // The language the texts are shown in is ticked from the start.
    UpdateLanguageMenu();
    // Restarting with other rights is not offered here.
    ui.actionRunAsAdmin->setVisible(false);
    SlotTuneGUI();
    ResetSessionRoles();
    UpdateTexts();

    InitializeDialogsAndDocks();
    InitializeTimersAndStatusBar();

    if (stateEngine) {
        // The hub is made by the state thread, which the constructor started and waited for.
        if (stateEngine->GetEvent()) {
            MakeConnections('H');
            stateEngine->GetEvent()->Initialize();
        } else {
            LogWindow::Log(KxStateEngine::NotInitializedText(), 0);
        }
    }
    MakeConnections('I');
    MakeConnections('J');
    MakeConnections('K');
    logRefreshInfo();

    clock300 = new QTimer(this);
    MakeConnections('L');
    clock300->start(kClockMs);
    installEventFilter(this);
    setUnifiedTitleAndToolBarOnMac(true);
    if (systemTray)
        systemTray->SetMainWindow(this);

    if (stateEngine)
        stateEngine->ReplayPendingStates();
    if (client && client->CanPresent()) {
        ui.actionLoadPresenterModule->setText(tr("Presenter &Module Loaded"));
        ui.actionLoadPresenterModule->setEnabled(false);
    } else if (client && client->IsDriverPermitted()) {
        ui.actionLoadPresenterModule->setText(tr("Load Presenter &Module"));
        ui.actionLoadPresenterModule->setEnabled(true);
    } else {
        ui.actionLoadPresenterModule->setText(tr("Presenter &Module Unavailable"));
        ui.actionLoadPresenterModule->setEnabled(false);
    }
    InitializeNetwork();
    dockPosition = kNotDocked;
    if (updater)
        updater->createCheckTimer();
    UpdateUiState(false);

    const QString configPrefix = QLatin1String(kConfigLinkPrefix);
    configStart = startupString.length() > configPrefix.length()
                  && startupString.startsWith(configPrefix, Qt::CaseInsensitive)
                  && startupString.at(configPrefix.length()).isDigit();
    if (configStart)
        LogWindow::Log(QStringLiteral("Startup string contains panoptix:, invoke initialDial"), kDetailLevel);
    if (startupFlags().upgrade)
        QTimer::singleShot(kDeferredStartMs, this, &pz4::SlotActionCheckForUpdate);
    if (startupFlags().presenterModule)
        QTimer::singleShot(kDeferredStartMs, this, &pz4::SlotActionLoadPresenterModule);
    if (setup)
        setup->ScheduleNetworkInit(false, kDeferredStartMs);
    ui.sliderMic->setEnabled(false);
    ui.sliderSpeaker->setEnabled(false);

    voipTuner = new DialogVoipTuner(phoneHost(), this);
    voipTuner->setWindowFlags(voipTuner->windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // A parentless menu bar shows nowhere on X11: it stays this window's.
    menuBarActions = ui.menuBar->actions();
    MakeConnections('M');
    ui.dockParticipants->AttachTableView(ui.listParticipants);

    RegisterQmlTypes();
    ui.dockChat->AttachWidgets(panelHostObject.get(), ui.dockParticipants, ui.cmbChatTo, ui.browserChat, ui.editChatInput,
                               ui.lblChat, ui.btnSendChat, ui.btnScroll);
    DetachWidgets();
    CreateAuxiliaryWindows();
    CreateWhiteboardAndAnnotation();
    MakeConnections('N');
    // Set once, and before the view comes in: each change of a window's flags makes it anew and
    // polishes every widget it holds again.
    setWindowFlags((Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint
                    | Qt::WindowCloseButtonHint)
                   ^ Qt::WindowMaximizeButtonHint);
    LoadMainView();
    FinishInitialize();
    return KX::S_OK;
}

void pz4::InitializePreferencesAndUpdater()
{
    if (!setup) {
        setup = Setup::Instance();
        if (!setup) {
            SetupLinks links;
            AddAppSetupLinks(links);
            AddPhoneSetupLinks(links, phone);
            if (pzphone* controller = phone)
                links.reinitializeVoip = [controller] { controller->ReInitialize(false); };
            links.askOfflineMode = [this](const QString& text) { AskOfflineMode(text, true); };
            links.setSignedIn = [this](bool signedIn) { SetSignedIn(signedIn); };
            AddWindowSetupLinks(links);
            setup = new Setup(this, links);
            TraceDetail(QStringLiteral("preferences dialog created"));
        }
        MakeConnections('A');
        setup->InitGeneralPreferences();
        setup->InitProfiles();
    }
    if (!updater) {
        updater = KxUpdater::Instance();
        if (!updater) {
            updater = new KxUpdater;
            TraceDetail(QStringLiteral("updater created"));
        }
        updater->showWhatsNew();
    }
}

void pz4::InitializeSwitches()
{
    debugToLog.store(Pref::GetBool(QStringLiteral("custom_debug_to_log"), true));
    autoRemoteMode = Pref::GetBool(QStringLiteral("pref_autoRemote"), false);
    autoRemoteAccessCode = Pref::GetString(QStringLiteral("pref_autoRemoteAC"), true);
    autoRemotePin = ReadAutoRemotePin();
    ui.actionAuto_Support_Mode->setChecked(autoRemoteMode);
}

void pz4::InitializeDialogsAndDocks()
{
    recordDialog = new DialogRecord(sessionsHostObject.get(), this);
    supportDialog = new DialogSupport(nullptr);
    aboutDialog = new DialogAbout(this);

    ui.listSessions->SetSortingEnabled(true);
    emit SignalQmlViewUpdate();
    ui.dockSessions->SetTableView(ui.listSessions);
    MakeConnections('C');
    ui.listVideos->SetSortingEnabled(false);
    ui.dockVideos->SetTableView(ui.listVideos);
    ui.listRecordings->SetSortingEnabled(true);
    ui.dockRecordings->SetTableView(ui.listRecordings);

    ui.dockPhone->hide();
    emit SignalQmlViewUpdate();
    emit SignalQmlViewUpdate();

    ui.dockParticipants->hide();
    ui.dockParticipants->SetHandRaiseDock(ui.dockHandRaise);
    ui.dockChat->hide();
    ui.actionTextChat->setVisible(false);
    ui.dockHandRaise->hide();
    ui.dockHandRaise->AttachWidgets(ui.listHandRaise, ui.chkAutoAccept);
    ui.dockHandRaise->SetParticipantList(ui.dockParticipants);
    InstallPanelHosts();
    InitializeCallState();
    MakeConnections('E');
    UpdateVoipAction();
    MakeConnections('F');
    MakeConnections('G');
}

void pz4::InitializeTimersAndStatusBar()
{
    MakeConnections('D');
    userIdleSeconds = settingsGetInt(QStringLiteral("pref_userIdleTime"), kDefaultIdleSeconds, true);
    idleTimer.start(kIdleCheckMs);
    if (QStatusBar* bar = ui.statusBar) {
        statusLabel = new QLabel(this);
        bar->addPermanentWidget(statusLabel, 0);
        statusLabel->setFrameStyle(0);
        statusLabel->setLineWidth(0);
        statusLabel->hide();
        bar->show();
    }
}

void pz4::InitializeNetwork()
{
    netMonitor = std::make_unique<NetMonitor>(this);
    netMonitor->AddRef();
    netMonitor->Start();
    presence = std::make_unique<Presence>();
    Server::SetConnectionInfo(Setup::GetWebServerUrl(), accountInfo.username, accountInfo.password,
                              xps ? xps->GetLocationKey() : QString(), KxConnection::UserAgent());
    Presence::ConnectTo(presence.get(), this);
}

// The docks, panels and dialogs leave the window: the QML proxies place what they show. The menu
// bar stays, and the progress box is a member.
void pz4::DetachWidgets()
{
    // Taken, not replaced: the window would delete the panels with its central widget.
    takeCentralWidget();
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == ui.menuBar || widget == &imageUploadProgress || widget == systemTray)
            continue;
        // A dialog (the audio tuning wizard) stays one: made a plain window it would lose its
        // place above the start window, which makes way for the client's own dialogs only.
        if (widget->isWindow())
            widget->setParent(nullptr, widget->windowFlags());
        else
            widget->setParent(nullptr);
        widget->hide();
        detachedWidgets.append(widget);
    }
    FloatPhonePanel();
}

void pz4::FinishInitialize()
{
    ui.actionLeave_Meeting->setVisible(false);
    ui.actionChange_Moderators->setVisible(false);
    moderatorsMenu = new QMenu(ui.menuOptions);
    ui.actionChange_Moderators->setMenu(moderatorsMenu);
    MakeConnections('Q');
    BuildMenus(false);

    ui.listParticipants->setToolTip(QString());

    MakeConnections('R');
    emit SignalAccountInfoBeforeValidation();

    MakeConnections('S');
    // Until the service has answered, nobody is signed in and nothing has failed yet: the File
    // menu offers neither; every account record shows one of the two.
    ui.actionGo_Online->setVisible(false);
    ui.actionLogout->setVisible(accountInfo.validated);
    RefreshLoginEdition(configStart);

    if (Pref::GetBool(QStringLiteral("WBOnly"), false)) {
        whiteboardOnlyStart = true;
        EnterWhiteboardOnly();
    }
    if (autoRemoteMode && autoRemoteAccessCode.length() >= kShortestAutoRemoteCode) {
        pendingDialString = autoRemoteAccessCode;
        pendingDialSource = DialSource::Local;
        QTimer::singleShot(kAutoRemoteDialMs, this, &pz4::SlotDialNow);
    }

    ui.actionValidateAccount->setVisible(false);
    MakeConnections('T');

    imageUploadProgress.setWindowIcon(windowIcon());
    imageUploadProgress.setWindowFlags(imageUploadProgress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    imageUploadProgress.setLabelText(tr("Uploading Whiteboard Images, please wait..."));
    imageUploadProgress.setCancelButton(nullptr);
    imageUploadProgress.setWindowTitle(tr("Uploading Images"));
    imageUploadProgress.setModal(true);

    ui.actionSupport->setVisible(Skin::CurrentSkinKey() != QLatin1String("marlo"));
    ui.actionDeveloper_Function->setText(QStringLiteral("Test URL Download Function"));
    ui.actionDeveloper_Function->setVisible(Pref::GetBool(QStringLiteral("Developer"), false));
    ui.actionPlay_Recording->setVisible(true);
    // Only the login window comes up: the window manager shows this window once the user signed
    // in or joined, and hides it again when the login window comes back. A view that failed to
    // give a window manager could never bring this window up: it shows at once instead.
    if (!whiteboardOnlyStart && !ShowLoginAtStart())
        show();
    // The voice module binds a hundred libraries: off this thread, once the window is drawn.
    AfterFirstPaint([this] {
        if (phone)
            phone->PrepareAgent([this] { InitializeLater(); });
        else
            InitializeLater();
    });
}
