// The main window's entries in the link tables of the preferences and of the support dialogs,
// the updater and the start windows, and the ends those entries reach.
#include "mainwindow/pz4.h"

#include "mainwindow/kxsystemtray.h"

#include "dialogs/dialoglinks.h"
#include "dialogs/updater/kxupdater.h"
#include "dialogs/login/login.h"
#include "prefs/setuplinks.h"
#include "session/panoptixclient.h"

#include "core/services/logwindow.h"

#include <QAction>

void pz4::UpdateAutoSupportAction()
{
    UpdateSpeakerPhoneAction();
}

void pz4::AddWindowSetupLinks(SetupLinks& links)
{
    links.updateAutoSupportAction = [this] { UpdateAutoSupportAction(); };
    links.isSpeakerPhoneChecked = [this] { return ui.actionSpeakerPhone && ui.actionSpeakerPhone->isChecked(); };
    links.setSpeakerPhoneEnabled = [this](bool on) { SetSpeakerPhoneEnabled(on); };
    links.setValidateActionEnabled = [this](bool enabled) {
        if (ui.actionValidateAccount)
            ui.actionValidateAccount->setEnabled(enabled);
    };
    links.setLoginControlsEnabled = [this](bool enabled) {
        if (auto* window = qobject_cast<KX::Login*>(login.data()))
            enabled ? window->enableControls() : window->disableControls();
    };
    links.accountInfoClearFailSwitch = [this] { emit SignalAccountInfoClearFailSwitch(); };
    links.checkForUpdate = [this] {
        if (updater && !updater->mustUpdate())
            updater->checkForUpdate(false);
    };
    links.setEngineOptions = [this](bool pev2, bool jp2k, bool captureDriver, bool scale) {
        if (!client)
            return;
        client->SetUsePev2(pev2);
        client->SetUseJp2k(jp2k);
        client->SetUseGdiCapture2(captureDriver);
        client->SetScale(scale);
    };
    // A transfer waits while a session is being joined or held.
    links.sessionBusy = [this] { return client && (client->IsConnecting() || client->IsConnected()); };
}

void pz4::InstallDialogLinks()
{
    updateDialogLinks([this](DialogLinks& links) {
        links.confirmDisconnectAndClose = [this] { return ConfirmDisconnectAndClose(); };
        links.showUpdateMessage = [this](const QString& title, const QString& text) {
            if (systemTray)
                systemTray->ShowUpdateMessage(title, text);
            else
                LogWindow::Log(QStringLiteral("Updater: %1: %2").arg(title, text), 0);
        };
        links.clearShiftFlag = [this] { shiftHeld = false; };
        links.clearCommandFlag = [this] { controlHeld = false; };
        links.exitAction = [this] { SlotActionExit(); };
        links.openInOfflineMode = [this] { OpenInOfflineMode(); };
        links.dpiScale = [this] { return GetDpiScale(); };
    });
}

void pz4::RemoveDialogLinks()
{
    updateDialogLinks([](DialogLinks& links) {
        links.confirmDisconnectAndClose = nullptr;
        links.showUpdateMessage = nullptr;
        links.clearShiftFlag = nullptr;
        links.clearCommandFlag = nullptr;
        links.exitAction = nullptr;
        links.openInOfflineMode = nullptr;
        links.dpiScale = nullptr;
    });
}
