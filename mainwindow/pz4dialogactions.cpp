// The actions that open the auxiliary dialogs and windows (preferences, recordings, files, support
// and about, the wizards, call information, login, welcome and log windows) and the tool actions.
#include "mainwindow/pz4.h"

#include "mainwindow/dialoginfo.h"

#include "app/applescript.h"
#include "core/desktop/dialogshortcut.h"
#include "dialogs/support/dialogabout.h"
#include "dialogs/files/dialogfiles.h"
#include "dialogs/files/dialogfilesguest.h"
#include "dialogs/support/dialogsupport.h"
#include "dialogs/login/kxsplashscreen.h"
#include "dialogs/updater/kxupdater.h"
#include "dialogs/login/login.h"
#include "dialogs/invite/wizardinvite.h"
#include "panels/kxslider.h"
#include "prefs/setup.h"
#include "qml/kxaccountinfo.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxwindowmanager.h"
#include "server/xps.h"
#include "sessions/dialogguestprompt.h"
#include "sessions/dialogrecord.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/wizardhostsession.h"
#include "voip/pzphone.h"
#include "web/kxwebview.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QAction>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QWhatsThis>

void pz4::CreateAuxiliaryWindows()
{
    CreateLoginWindow();
    if (!splashScreen)
        splashScreen = new KxSplashScreen(this);
    if (!guestPrompt && sessionsHostObject)
        guestPrompt = new DialogGuestPrompt(sessionsHostObject.get());
}

void pz4::WireLoginWindow()
{
    auto* window = qobject_cast<KX::Login*>(login.data());
    if (!window)
        return;
    auto* account = qobject_cast<KX::KxAccountInfo*>(accountInfoObject.data());
    window->setAccountInfo(account);
    window->setSessionOptions(qobject_cast<KX::KxSessionOptions*>(sessionOptions.data()));
    window->setWindowManager(qobject_cast<KX::KxWindowManager*>(windowManager.data()));
    if (!account)
        return;
    // The main view has no account view of its own: the login window follows the account object
    // itself, so a refused or cleared account (a logout among them) gives its fields back.
    const auto unique = Qt::UniqueConnection;
    connect(account, &KX::KxAccountInfo::validateFail, window, &KX::Login::ValidateFail, unique);
    connect(account, &KX::KxAccountInfo::validateSuccess, window, &KX::Login::ValidateSuccess, unique);
    connect(account, &KX::KxAccountInfo::validateSuccess, window, &KX::Login::UpdateAccountInfo, unique);
    connect(account, &KX::KxAccountInfo::infoUpdatedBeforeValidate, window, &KX::Login::UpdateAccountInfo, unique);
    connect(account, &KX::KxAccountInfo::clearInfo, window, &KX::Login::ClearInfo, unique);
}

void pz4::DeleteAuxiliaryWindows()
{
    delete hostWizard.data();
    delete inviteWizard.data();
    delete filesDialog.data();
    delete guestFilesDialog.data();
    delete callInfoDialog.data();
    delete splashScreen.data();
    delete guestPrompt.data();
    delete login.data();
}

QWidget* pz4::GetLoginWindow() const
{
    return qobject_cast<QWidget*>(login.data());
}

void pz4::SlotActionPreferences()
{
    if (!setup)
        return;
    setup->FillAudioDeviceLists(false);
    setup->ShowDialog(nullptr);
}

void pz4::SlotActionConfigureProxy()
{
    SlotActionPreferences();
    if (setup)
        setup->SlotPromptForProxyInfo();
}

void pz4::SlotMediaDeviceChanged()
{
    if (setup)
        setup->FillAudioDeviceLists(true);
}

void pz4::SlotActionValidateAccount()
{
    if (setup)
        setup->SlotValidateAccount();
}

void pz4::SlotActionAccountSetup()
{
    emit SignalPromptForAccountInfo();
}

void pz4::EmitAccountInfoClearFailSwitch()
{
    emit SignalAccountInfoClearFailSwitch();
}

void pz4::SlotAccountProfileTrigger()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int profile = action->data().toInt();
    if (profile == -2)
        emit SignalPromptForAccountInfo();
    else if (setup)
        setup->SelectProfile(profile);
}

void pz4::SlotHelpPanel(EHelpPanel kind)
{
    switch (kind) {
    case HelpPanelAccountSetup:
        emit SignalPromptForAccountInfo();
        break;
    case HelpPanelCreateSession:
        SlotActionAddSession();
        break;
    case HelpPanelUpgrade:
        if (xps)
            xps->OpenAccountPage();
        break;
    default:
        break;
    }
}

void pz4::SlotActionAddSession()
{
    if (ui.dockSessions)
        ui.dockSessions->AddSession(this);
}

void pz4::SlotEditPlannedSession(CPlannedSession& session, QWidget* parent)
{
    if (ui.dockSessions)
        ui.dockSessions->EditSession(session, parent);
}

void pz4::SlotActionHostSession()
{
    delete hostWizard.data();
    auto* wizard = new WizardHostSession(sessionsHostObject.get(), qmlView);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    hostWizard = wizard;
    wizard->ShowOver(nullptr);
}

void pz4::NewInvitationWizard(const QString& description, const QString& accessCode)
{
    delete inviteWizard.data();
    auto* wizard = new WizardInvite(ui.dockSessions, qmlView, accessCode, description);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    inviteWizard = wizard;
    wizard->setParentWindow(nullptr);
}

void pz4::SlotActionCallInfo()
{
    if (!callInfoDialog)
        callInfoDialog = new DialogInfo(this, this);
    callInfoDialog->ShowOver(nullptr);
}

void pz4::SlotActionFiles()
{
    // A guest account has its planned sessions' files; without an account there are none to list.
    if (!accountInfo.isHost) {
        if (!accountInfo.validated)
            return;
        if (!guestFilesDialog)
            guestFilesDialog = new DialogFilesGuest(ui.dockSessions, qmlView ? static_cast<QWidget*>(qmlView) : this);
        if (auto* files = qobject_cast<DialogFilesGuest*>(guestFilesDialog.data()))
            files->showDialog();
        return;
    }
    if (!filesDialog)
        filesDialog = new DialogFiles(ui.dockSessions, qmlView ? static_cast<QWidget*>(qmlView) : this);
    if (auto* files = qobject_cast<DialogFiles*>(filesDialog.data()))
        files->showForSession();
}

void pz4::SlotActionRecordings(bool askForDetails)
{
    // The recordings dialog asks for a recording's details itself.
    Q_UNUSED(askForDetails)
    if (!recordDialog)
        return;
    if (recordDialog->CanStartRecording())
        recordDialog->StartRecording(false);
    else if (recordDialog->CanStopRecording())
        recordDialog->StopRecording();
    else
        recordDialog->PrepareDialog();
}

void pz4::SlotActionSupport()
{
    if (!supportDialog)
        return;
    supportDialog->showDialog(this);
    supportDialog->showNormal();
    supportDialog->activateWindow();
    supportDialog->raise();
}

void pz4::SlotActionPacketCapture()
{
    if (!aboutDialog)
        return;
    if (supportDialog)
        supportDialog->hide();
    aboutDialog->setWindowFlags(aboutDialog->windowFlags() | Qt::BypassGraphicsProxyWidget);
    aboutDialog->attachAndActivate(this);
}

void pz4::StartPacketCapture()
{
    if (!aboutDialog)
        return;
    if (DialogAbout::isCaptureDriverInstalled()) {
        aboutDialog->SlotCaptureDetect();
        aboutDialog->SlotCaptureStart();
        return;
    }
    // Linux has no capture driver to install: capturing needs the right to capture network
    // traffic (CAP_NET_RAW), which the administrator grants to the program.
    LogWindow::Log(QStringLiteral("Packet capture: the right to capture network traffic (CAP_NET_RAW) is missing"), 0);
    emit aboutDialog->SignalPacketCaptureStartFailed();
}

void pz4::StopPacketCapture()
{
    if (aboutDialog)
        aboutDialog->SlotCaptureStop();
}

void pz4::UploadPacketCapture()
{
    if (aboutDialog)
        aboutDialog->SlotCaptureSend();
}

void pz4::SlotCapturingPackets(bool capturing)
{
    capturingPackets = capturing;
}

void pz4::SendCrashReportsOnce(bool once)
{
    if (once && crashReportsSent)
        return;
    if (!aboutDialog)
        return;
    crashReportsSent = true;
    aboutDialog->sendCrashReports();
}

void pz4::SlotCrashSendComplete(const QStringList& files)
{
    if (logWindow && !files.isEmpty())
        logWindow->UploadLogsForCrash(files);
}

void pz4::SlotActionCheckForUpdate()
{
    if (!updater)
        return;
    if (shiftHeld)
        updater->setUpdateAvailable();
    else if (controlHeld)
        updater->showVersionDialog();
    else
        updater->checkForUpdate(true);
}

void pz4::SlotActionLoadPresenterModule()
{
    ui.actionLoadPresenterModule->setEnabled(false);
}

void pz4::SlotActionShowLogWindow()
{
    if (!logWindow)
        return;
    logWindow->raise();
    logWindow->showNormal();
}

void pz4::SlotActionSplashScreen()
{
    if (!splashScreen)
        return;
    splashScreen->showNormal();
    splashScreen->raise();
}

void pz4::CloseSplash()
{
    if (splashScreen)
        splashScreen->close();
}

void pz4::SlotGotVHUrl(const QString& url, int width, int height)
{
    auto* splash = qobject_cast<KxSplashScreen*>(splashScreen.data());
    if (url.isEmpty() || !splash)
        return;
    splash->loadUrl(url);
    if (width != 0 && height != 0)
        splash->setContentSize(width, height);
}

void pz4::initFeedbackSurveyUrl(const QString& title, const QString& url, bool show)
{
    Q_UNUSED(show)
    if (url.isEmpty())
        return;
    if (feedbackWebView) {
        feedbackWebView->setProperty("title", title);
        if (auto* view = qobject_cast<KX::KxWebView*>(feedbackWebView.data()))
            view->setBasicUrl(url);
    }
    if (auto* options = qobject_cast<KX::KxSessionOptions*>(sessionOptions.data()))
        options->SetFeedbackTitle(title);
}

QString pz4::ChosenSessionCode() const
{
    if (!ui.listSessions || !ui.listSessions->selectionModel())
        return QString();
    const QModelIndexList rows = ui.listSessions->selectionModel()->selectedRows();
    CPlannedSession session;
    if (rows.isEmpty() || KX::Failed(ui.listSessions->GetSessionAtRow(rows.constFirst().row(), session)))
        return QString();
    return session.accessCode;
}

void pz4::ShowJoinMeeting()
{
    auto* window = qobject_cast<KX::Login*>(login.data());
    if (!window)
        return;
    // The meeting chosen in My Sessions is the one to join: its code waits in the page.
    const QString chosen = ChosenSessionCode();
    if (!chosen.isEmpty())
        window->offerAccessCode(chosen);
    window->showJoinPage();
    window->raise();
}

void pz4::SlotOpenLoginWindow()
{
    if (auto* window = qobject_cast<KX::Login*>(login.data()))
        window->showLoginPage();
}

void pz4::OpenInOnlineMode()
{
    if (auto* window = qobject_cast<KX::Login*>(login.data()))
        window->SlotGoOnline();
}

// The account record names the test recording; an account that names none is told so rather
// than dialling an empty code.
void pz4::PlayTest()
{
    if (accountInfo.test.isEmpty()) {
        showErrorDialog(tr("This account offers no test recording to play."), this);
        return;
    }
    if (auto* options = qobject_cast<KX::KxSessionOptions*>(sessionOptions.data()))
        options->startSession(accountInfo.test);
}

void pz4::SlotActionShortcut()
{
    DialogShortcut dialog(this);
    dialog.exec();
}

// The web views empty their caches as the signal reaches them; the user hears how it went.
void pz4::SlotActionClearWebCache()
{
    emit SignalQmlClearWebCache();
    bool cleared = true;
    for (QObject* object : {webView.data(), feedbackWebView.data()})
        if (auto* view = qobject_cast<KX::KxWebView*>(object))
            cleared = cleared && view->CachedBytes() == 0;
    if (cleared)
        showInfoDialog(tr("Clear Web Cache"), tr("The web cache is cleared: the service's pages are loaded anew."), this);
    else
        showErrorDialog(tr("The web cache in %1 could not be cleared completely.")
                            .arg(QDir::toNativeSeparators(KX::KxWebView::CacheFolder())),
                        this);
}

void pz4::SlotActionAudioWizard()
{
    StartVoice();
    if (auto* manager = qobject_cast<KX::KxWindowManager*>(windowManager.data()))
        manager->showAudioTuningWizardDialog();
}

void pz4::SlotShowMicVolumeControl()
{
    OpenSoundPreferencesOrTell(this);
}

void pz4::SlotShowSpeakerVolumeControl()
{
    OpenSoundPreferencesOrTell(this);
}

void pz4::SlotAudioDevicesChanged()
{
    // The view's sliders ask the phone themselves.
    emit SignalAudioDevicesChanged();
    if (!phone)
        return;
    const bool mic = phone->MicVolumeAdjustable();
    const bool speaker = phone->SpeakerVolumeAdjustable();
    for (QWidget* widget : {static_cast<QWidget*>(ui.sliderMic), static_cast<QWidget*>(ui.imageMic)})
        if (widget)
            widget->setVisible(mic);
    for (QWidget* widget : {static_cast<QWidget*>(ui.sliderSpeaker), static_cast<QWidget*>(ui.imageSpeaker)})
        if (widget)
            widget->setVisible(speaker);
}

void pz4::LoadAudioLevels()
{
    if (!phone)
        return;
    micGain = phone->GetMicVolume();
    speakerGain = phone->GetSpeakerVolume();
    if (ui.sliderMic)
        ui.sliderMic->setValue(micGain);
    if (ui.sliderSpeaker)
        ui.sliderSpeaker->setValue(speakerGain);
}

void pz4::SlotQueueInfo(const QString& text)
{
    if (xps)
        xps->ParseVoiceQueues(text);
}

void pz4::SlotXpsGetSessions(bool ok, const CPlannedSessionVector& sessions)
{
    if (ok && sessions.isEmpty() && accountInfo.validated)
        SlotActionShowVideos();
}

void pz4::SlotHideHelp()
{
    QWhatsThis::hideText();
}

// Part of the window's interface without work of their own here.
void pz4::SlotActionSystemInfo() {}
void pz4::SlotActionSIP_TCP() {}
void pz4::SlotActionSIP_TCPToggle() {}
void pz4::SlotSetupChanged() {}
void pz4::SlotTryCloseWindow() {}
void pz4::SlotPromptForAccountInfo() {}
void pz4::SlotXpsVoiceQueues(const CAccountInfo& account, const CVoipQueueList& queues)
{
    Q_UNUSED(account)
    Q_UNUSED(queues)
}
