// Offline mode: the question when the service is out of reach, staying offline or trying again;
// the login window's closing, the main view's loading error, and the small view commands the
// window sends to the QML web layer, the window manager and the session list.
#include "mainwindow/pz4.h"

#include "annotation/annotationtoolbar.h"
#include "annotation/whiteboard.h"
#include "mainwindow/kxsystemtray.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "qml/kxnotifications.h"
#include "qml/kxsessionlist.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxwindowmanager.h"
#include "sessions/sessionlistdockwidget.h"
#include "server/xps.h"
#include "web/kxwebview.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QAction>
#include <QIcon>
#include <QJsonDocument>
#include <QMessageBox>

namespace {

const char* const kOfflineQuestionName = "offline question";

QJsonObject command(const char* action)
{
    return QJsonObject{{QStringLiteral("action"), QLatin1String(action)}};
}

} // namespace

QString pz4::ViewCommandText(const QJsonObject& command)
{
    return QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact));
}

void pz4::SendViewCommand(const QJsonObject& command)
{
    if (auto* channel = qobject_cast<KX::KxNotifications*>(notifications.data()))
        channel->emitGenericCmd(ViewCommandText(command));
}

QString pz4::ApplicationTitle() const
{
    return GetWindowTitleText();
}

void pz4::OpenInOfflineMode()
{
    AskOfflineMode(tr("pz5 could not connect to the server.\n\nYou may be offline or blocked by a firewall or "
                      "content filter."),
                   false);
    SendViewCommand(command("showOffline"));
}

void pz4::AskOfflineMode(const QString& text, bool force)
{
    if (Pref::GetBool(WhiteboardOnlyKey())) {
        SlotOfflineMessageBoxResult(QMessageBox::Ok);
        return;
    }
    QMessageBox* box = offlinePrompt;
    if (!box)
        return;
    if (!box->text().isEmpty() && !force)
        return;
    if (offlineTimer && !force) {
        if (offlineTimer->isActive())
            return;
        offlineTimer->start(kOfflineQuestionMs);
    }
    box->setWindowFlags(box->windowFlags() | Qt::WindowFlags(kQuestionOnTopFlag));
    box->setWindowIcon(windowIcon());
    box->setText(text);
    box->setInformativeText(tr("Do you want to attempt to connect to the server again or enter offline mode?"));
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box->button(QMessageBox::Ok)->setText(tr("Stay Offline"));
    box->button(QMessageBox::Cancel)->setText(tr("Go Online"));
    // The standard buttons' pictures are those of OK and Cancel: a "cancel" sign on Go Online
    // would say the opposite of its words.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->button(QMessageBox::Cancel)->setIcon(QIcon());
    box->setDefaultButton(QMessageBox::Ok);
    box->setIcon(QMessageBox::Information);
    box->setModal(true);
    // In the registry of open boxes while it shows, as every other question of the program.
    dialogParentRemove(box);
    dialogParentPush(box, QLatin1String(kOfflineQuestionName), false);
    box->showNormal();
    box->raise();
    box->activateWindow();
}

void pz4::SlotOfflineMessageBoxResult(int button)
{
    if (button == QMessageBox::Ok) {
        emit SignalOfflineMode();
        if (KX::KxWebView* view = WebViewEnd())
            view->SlotOfflineMode();
        if (KX::KxWindowManager* manager = WindowManagerEnd())
            manager->showAll();
        setWindowTitle(ApplicationTitle() + tr(" (Offline Mode)"));
        ui.actionClear_Web_Cache->setEnabled(false);
        offlineMode = true;
        LogWindow::Log(QStringLiteral("PZ5 is now open in Offline mode."), 3);
    } else if (button == QMessageBox::Cancel && setup) {
        // Going online is trying the service again: a validation that succeeds leaves offline mode.
        LogWindow::Log(QStringLiteral("Offline question: trying the server again."), 3);
        setup->SlotNetworkInit();
        WatchGoOnline();
    }
    if (offlinePrompt) {
        dialogParentRemove(offlinePrompt);
        offlinePrompt->setText(QString());
    }
}

void pz4::WatchGoOnline()
{
    constexpr int kPollMs = 250;
    if (!goOnlineWatch.isActive()) {
        goOnlineWatch.disconnect(this);
        connect(&goOnlineWatch, &QTimer::timeout, this, [this] {
            if (setup && setup->IsNetworkTestRunning())
                return;
            goOnlineWatch.stop();
            if (setup && setup->LastTestResult())
                LeaveOfflineMode();
        });
    }
    goOnlineWatch.start(kPollMs);
}

void pz4::LeaveOfflineMode()
{
    if (!offlineMode)
        return;
    offlineMode = false;
    setWindowTitle(ApplicationTitle());
    ui.actionClear_Web_Cache->setEnabled(true);
    if (KX::KxWebView* view = WebViewEnd())
        view->SlotOnlineMode();
    emit SignalOnlineMode();
    LogWindow::Log(QStringLiteral("PZ5 is now Online."), 3);
}

void pz4::SetSignedIn(bool signedIn)
{
    if (!signedIn)
        return;
    // The service answered: whatever the question offered is settled.
    if (offlinePrompt && offlinePrompt->isVisible())
        offlinePrompt->done(QMessageBox::NoButton);
    if (offlineTimer)
        offlineTimer->stop();
    if (KX::KxWebView* view = WebViewEnd())
        view->SlotOnlineMode();
    setWindowTitle(ApplicationTitle());
}

void pz4::SlotLoginWindowClosed()
{
    auto* loginWindow = qobject_cast<QWidget*>(login.data());
    if (loginWindow && !settingsFileName().isEmpty())
        settingsSetValue(QStringLiteral("mem_geometry_login"), loginWindow->saveGeometry());
    emit SignalOnlineMode();
    // In a meeting the start window is one window beside the meeting's: closing it ends nothing.
    if (!accountInfo.validated && !inCall) {
        // After the events of the close: the login window's own Exit asks to quit right after it
        // closed, and then closing the main window asks nothing more.
        QTimer::singleShot(0, this, [this] {
            if (!exitUnderWay && !quitting)
                close();
        });
        return;
    }
    // Widgets the QML proxies hold come back after the login window covered them.
    LogWindow::Log(QStringLiteral("Re-adjusting Chat Widget on entry"), kDetailLevel);
    UpdateProxyWidgets(true);
}

void pz4::SlotQmlViewStateChanged(QQuickWidget::Status status)
{
    if (status != QQuickWidget::Error)
        return;
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("E9010002: ")
                        + tr("Error loading QML", "An error occured while loading the QML file."),
                    QMessageBox::Ok, GetActiveWindow());
    dialogParentPush(&box, QStringLiteral("QML error"), false);
    box.exec();
    dialogParentRemove(&box);
}

void pz4::LoadWebViewServerUrl()
{
    if (KX::KxWebView* view = WebViewEnd())
        view->setUrl(Setup::GetWebServerUrl());
}

int pz4::SlotInitialDial()
{
    const QJsonObject unhide{{QStringLiteral("action"), QStringLiteral("unhideList")},
                             {QStringLiteral("ac"), QString()},
                             {QStringLiteral("name"), QString()}};
    SendViewCommand(unhide);
    initialDialPending = false;
    return KX::E_FAIL;
}

void pz4::SlotSetWb(bool)
{
    SendViewCommand(command("loadpresentation"));
}

void pz4::SlotActionAuto_Developer()
{
    SendViewCommand(command("wbOnly"));
}

void pz4::EnterRoom(const QString& accessCode)
{
    emit SignalEnterRoom(accessCode);
    if (sessionListModel)
        sessionListModel->setCurrentRoomAccessCode(accessCode);
}

void pz4::SlotAnnotationVisible(bool visible)
{
    // A guest has no validated account, yet the overlay hid its meeting windows, not the start
    // window: in a meeting those come back as they do for a signed-in user.
    if (accountInfo.validated || IsConnectedCall()) {
        if (KX::KxWindowManager* manager = WindowManagerEnd()) {
            manager->showAll();
            auto* toolbar = qobject_cast<AnnotationToolbar*>(annotationToolbar.data());
            if (QWidget* canvas = toolbar ? toolbar->primaryCanvas() : nullptr)
                canvas->activateWindow();
        } else if (!visible) {
            emit SignalRestoreWindow();
        }
        return;
    }
    const bool mini = IsMiniToolbarMode();
    auto* loginWindow = qobject_cast<QWidget*>(login.data());
    if (!mini && loginWindow) {
        loginWindow->showNormal();
        loginWindow->raise();
        loginWindow->activateWindow();
    }
}

bool pz4::IsMiniToolbarMode() const
{
    const KX::KxWindowManager* manager = WindowManagerEnd();
    return manager && manager->isMiniToolbarMode();
}

void pz4::SlotShowFeedbackSurveyUrl()
{
    if (KX::KxWindowManager* manager = WindowManagerEnd())
        manager->hideUndockedFeedbackPanel();
    initFeedbackSurveyUrl(tr("Feedback"), feedbackUrl, true);
    if (KX::KxSessionOptions* options = SessionOptionsEnd(); options && !feedbackUrl.isEmpty())
        emit options->showFeedback();
}

void pz4::SlotCaptureRequest()
{
    capturePending = true;
    if (KX::KxWindowManager* manager = WindowManagerEnd())
        manager->hideAll();
    else
        hide();
    // The notice standing in for a balloon is one of our windows too: the picture of the desktop
    // would keep it under every drawing.
    if (systemTray)
        systemTray->WithdrawNotice();
    QTimer::singleShot(Pref::GetInt(QStringLiteral("pref_captureDelay")), this, &pz4::SlotCaptureRequestInternal);
}

KX::HRESULT pz4::SetHiddenState(bool hide)
{
    // While hidden, restores of the window wait (the audio tuner or the guest prompt has the stage).
    SetHidden(hide);
    if (hide == hiddenFlag)
        return KX::S_FALSE;
    hiddenFlag = hide;
    if (hide) {
        HideWindowSet(false, false);
        return KX::S_OK;
    }
    if (!accountInfo.validated)
        return KX::S_FALSE;
    const KX::HRESULT result = HideMiniToolbar(false);
    if (IsMiniToolbarMode()) {
        QMainWindow::hide();
        WindowManagerEnd()->showAll();
    } else {
        if (isMinimized())
            showNormal();
        else
            setVisible(true);
        activateWindow();
    }
    if (ui.dockSessions)
        ui.dockSessions->SetTemporarilyHidden(false);
    return result;
}
