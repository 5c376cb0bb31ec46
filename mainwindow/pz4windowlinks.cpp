// The main window's entries in the link tables of the preferences and of the support dialogs,
// the updater and the start windows, and the ends those entries reach.
#include "mainwindow/pz4.h"

#include "mainwindow/kxsystemtray.h"

#include "dialogs/dialoglinks.h"
#include "prefs/setuplinks.h"

#include "core/services/logwindow.h"

void pz4::UpdateAutoSupportAction()
{
    UpdateSpeakerPhoneAction();
}

void pz4::AddWindowSetupLinks(SetupLinks& links)
{
    links.updateAutoSupportAction = [this] { UpdateAutoSupportAction(); };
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
