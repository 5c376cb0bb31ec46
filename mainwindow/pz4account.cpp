// The server's account reply, and automatic remote-support mode with its access code and PIN.
#include "mainwindow/pz4.h"

#include "dialogs/kxmessagebox.h"
#include "dialogs/login/kxsplashscreen.h"

#include "net/kxconnection.h"
#include "net/server.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int kAutoRemoteBoxWidth = 450;
constexpr int kAutoRemoteBoxHeight = 135;
constexpr int kAutoRemoteButtonWidth = 300;
const QString kAutoRemoteKey = QStringLiteral("pref_autoRemote");
const QString kAutoRemoteCodeKey = QStringLiteral("pref_autoRemoteAC");
const QString kAutoRemotePinKey = QStringLiteral("pref_autoRemotePin");
// The edition switches that allow the web whiteboard.
constexpr int kWhiteboardSwitch1 = 9;
constexpr int kWhiteboardSwitch2 = 10;

bool g_sessionButtonHelpShown = false;

QString pinLabel()
{
    return pz4::tr("Please select a 4 (or more) digit PIN:\n (Remember to give the PIN to the person providing you\n "
                   "support to authorize access to your computer.)");
}

void setAutoRemotePreference(bool on)
{
    Pref::SetValue(kAutoRemoteKey, on);
}

void warnShortPin(QWidget* parent)
{
    showWarningDialog(QStringLiteral("Automatic Remote Support"),
                      QStringLiteral("Automatic Remote Support NOT Enabled - PIN MUST be 4 or more characters long."),
                      parent);
}

} // namespace

QString pz4::ReadAutoRemotePin()
{
    const QString pin = settingsGetEncoded(kAutoRemotePinKey, QString());
    return pin.size() >= kShortestPin ? pin : QString();
}

void pz4::WriteAutoRemotePin(const QString& pin)
{
    QString error;
    if (KX::Failed(settingsSetEncoded(kAutoRemotePinKey, pin, &error)))
        showErrorDialog(tr("The remote-support PIN could not be kept in the desktop's secret store: %1").arg(error),
                        GetActiveWindow());
}

void pz4::SlotXpsAccountInfo(const CAccountInfo& account)
{
    accountInfo = account;
    // Signed in, the user can sign out; not signed in (refused, unreachable, no account at all),
    // the service can be tried again.
    ui.actionLogout->setVisible(account.validated);
    ui.actionGo_Online->setVisible(!account.validated);
    KX::SharedWhiteBoard* board = SharedBoard();
    if (board)
        board->setLocalIdentity(account.alias, account.id.toInt());
    const bool staff = account.st;
    if (account.validated) {
        const bool webWhiteboard =
            skin && (skin->Flag(kWhiteboardSwitch1) || skin->Flag(kWhiteboardSwitch2)) && staff;
        ui.actionUse_Web_Whiteboard->setVisible(webWhiteboard);
        ui.actionReload_Web_Whiteboard->setVisible(webWhiteboard);
        ui.actionEnterLoginCredentials->setVisible(staff);
        if (!g_sessionButtonHelpShown) {
            g_sessionButtonHelpShown = true;
            QTimer::singleShot(kDialNowMs, this, &pz4::SlotShowHelp_SessionButton);
        }
        Server::SetConnectionInfo(Setup::GetWebServerUrl(), account.username, account.password,
                                  xps ? xps->GetLocationKey() : QString(), KxConnection::UserAgent());
        // The whiteboard answers any HTTP challenge with what it is given: the name only.
        if (board)
            board->setAccountNames(account.username, QString());
        emit SignalPresenceLogin(Pref::GetString(QStringLiteral("pref_locationDescription"), true));
        emit SignalValidateSuccess();
        ui.actionClear_Web_Cache->setEnabled(true);
        auto* start = qobject_cast<KxSplashScreen*>(splashScreen.data());
        if (start && start->showAtStart() && !start->wasShown() && Skin::CurrentSkinKey() != QLatin1String("wrf"))
            SlotActionSplashScreen();
        if (offlineMode)
            LogWindow::Log(QStringLiteral("PZ5 is now Online."), 3);
        offlineMode = false;
        if (!account.msg.isEmpty())
            ShowNotice(account.msg);
    } else {
        ui.actionEnterLoginCredentials->setVisible(true);
        Server::ClearLogin();
        emit SignalValidateFail();
        if (board)
            board->setAccountNames(QString(), QString());
    }
    if (whiteboard)
        whiteboard->setProperty("syncUrl", account.urlSyncSnr);
    SlotNewSkin();
    myNumberText.clear();
    if (phone && !phone->IsOutgoingAccount() && account.voipEnabled) {
        SetVoipRegistration(true, true);
        if (!account.voipCallerId.isEmpty())
            myNumberText = tr("My Number: %1").arg(account.voipCallerId);
    }
    const bool callUp = stateEngine && (stateEngine->IsConnected(PanoptixClient::kDataChannel)
                                        || stateEngine->IsConnected(PanoptixClient::kVoiceChannel));
    if (!callUp)
        SetStatusText(myNumberText);
    // Set before the voice action asks whose account this is.
    accountInfoReceived = true;
    UpdateVoipAction();
    if (staff) {
#ifdef KX_SESSION_TEST_SHORTCUTS
        const QString location = Pref::GetString(QStringLiteral("pref_locationDescription"), true);
        if (location.startsWith(QLatin1String("kluvtest"))) {
            const int colon = location.indexOf(QLatin1Char(':'));
            if (colon >= 0)
                settingsSetValue(QStringLiteral("custom_dataIp"), location.mid(colon + 1));
            if (!localTestCallAction) {
                localTestCallAction = new QAction(QStringLiteral("PZ LOCAL TEST CALL"), this);
                ui.menuHelp->addAction(localTestCallAction);
                connect(localTestCallAction, &QAction::triggered, this, [this] {
                    if (client)
                        client->DialLocalTest();
                });
            }
        }
#endif
        ui.menuHelp->addAction(ui.actionFiles);
    }
    // A guest account's planned sessions have files too: its Help menu opens their file manager.
    if (account.validated && !account.isHost)
        ui.menuHelp->addAction(ui.actionFiles);
    ui.actionSupport->setVisible(Skin::CurrentSkinKey() != QLatin1String("marlo"));
    emit SignalAccountValidation(account.validated, account.ge);
    UpdateUiState(false);
    accountInfoReceived = true;
    if (!deferredDialNumber.isEmpty()) {
        const QString number = deferredDialNumber;
        deferredDialNumber.clear();
        Dial(number, true, true, false, deferredDialSource);
    }
    logRefreshInfo();
}

// Only the local user's own steps reach here: the mode action, or the start-up restore of a
// mode the user switched on before. The engine's blanket acceptance stays off: control goes only
// to the supporter who passes the PIN check (the consent step of the grants).
void pz4::EnterAutoRemoteMode(const QString& accessCode)
{
    if (client && client->Engine())
        client->Engine()->DisableRemoteControl();
    autoRemoteMode = true;
    setAutoRemotePreference(true);
    ui.actionAuto_Support_Mode->setChecked(true);
    Pref::SetValue(kAutoRemoteCodeKey, accessCode);
}

void pz4::AutoRemoteClosed()
{
    autoRemoteMode = false;
    pinCheckedSupporter.clear();
    ui.actionAuto_Support_Mode->setChecked(false);
    setAutoRemotePreference(false);
    if (client)
        client->SetAutoRemote(false);
}

void pz4::ShowAutoRemoteDialog()
{
    if (auto* existing = qobject_cast<KxMessageBox*>(autoSupportBox.data())) {
        existing->show();
        return;
    }
    auto* box = new KxMessageBox(tr("Automatic Remote Support Mode"),
                                 tr("Remote Support requests from the supporter with your PIN are accepted "
                                    "automatically. Click below to exit."),
                                 false, kAutoRemoteBoxWidth, kAutoRemoteBoxHeight, GetActiveWindow());
    box->setWindowFlags((Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
                        & ~Qt::WindowContextHelpButtonHint);
    box->setModal(false);
    box->setSingleButton(tr("Exit Automatic Remote Support Mode"), kAutoRemoteButtonWidth);
    connect(box, &QDialog::rejected, this, [this] { AutoRemoteClosed(); });
    autoSupportBox = box;
    box->show();
}

void pz4::SlotActionAuto_Support_Mode()
{
    autoRemoteMode = ui.actionAuto_Support_Mode->isChecked();
    setAutoRemotePreference(autoRemoteMode);
    if (!autoRemoteMode) {
        if (IsConnectedCall()) {
            if (client)
                client->SetAutoRemote(false);
            if (auto* dialog = qobject_cast<QDialog*>(autoSupportBox.data()))
                dialog->done(0);
        } else {
            AutoRemoteClosed();
        }
        return;
    }
    if (IsConnectedCall() && client)
        autoRemoteAccessCode = client->AccessCode();
    while (!AskAutoRemoteCodeAndPin()) {
    }
}

// One round of the question; false asks again (the PIN was too short).
bool pz4::AskAutoRemoteCodeAndPin()
{
    const bool inCallNow = IsConnectedCall();
    QString code = autoRemoteAccessCode;
    QString pin;
    bool accepted = false;
    if (inCallNow) {
        pin = QInputDialog::getText(this, tr("Remote Support"), pinLabel(), QLineEdit::Password, QString(), &accepted);
    } else {
        QDialog dialog(this);
        auto* layout = new QFormLayout(&dialog);
        auto* codeEdit = new QLineEdit(autoRemoteAccessCode, &dialog);
        auto* pinEdit = new QLineEdit(&dialog);
        pinEdit->setEchoMode(QLineEdit::Password);
        layout->addRow(tr("Enter Access Code for automatic shared support:\n (Supplied by the person providing you "
                          "support.)"),
                       codeEdit);
        layout->addRow(QStringLiteral(" "), static_cast<QWidget*>(nullptr));
        layout->addRow(pinLabel(), pinEdit);
        layout->addRow(QStringLiteral(" "), static_cast<QWidget*>(nullptr));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addRow(buttons);
        autoSupportBox = &dialog;
        dialogParentPush(&dialog, QStringLiteral("Automatic Remote Support"), false);
        accepted = dialog.exec() == QDialog::Accepted;
        dialogParentRemove(&dialog);
        autoSupportBox = nullptr;
        code = codeEdit->text().trimmed();
        pin = pinEdit->text();
    }
    if (accepted && pin.size() >= kShortestPin) {
        if (!inCallNow && code.size() < kShortestAutoRemoteCode)
            return true;
        autoRemoteAccessCode = code;
        autoRemotePin = pin;
        WriteAutoRemotePin(pin);
        EnterAutoRemoteMode(code);
        if (inCallNow)
            ShowAutoRemoteDialog();
        else
            Dial(code, true, true, true, DialSource::Local);
        return true;
    }
    autoRemoteMode = false;
    setAutoRemotePreference(false);
    ui.actionAuto_Support_Mode->setChecked(false);
    if (!accepted)
        return true;
    warnShortPin(GetActiveWindow());
    return false;
}
