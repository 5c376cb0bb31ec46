// The tray icon's side of the window, the close prompt and the call dialogs' upkeep.
#include "mainwindow/pz4.h"

#include "mainwindow/dialoghidewindow.h"
#include "mainwindow/dialoginfo.h"
#include "mainwindow/dialogtransfer.h"
#include "mainwindow/kxsystemtray.h"

#include "core/services/logwindow.h"

void pz4::CreateSystemTray()
{
    if (KxSystemTray::Instance())
        return;
    systemTray = new KxSystemTray(this);
    KxSystemTray::SetInstance(systemTray);
}

void pz4::HideToTray()
{
    HideAllWindows(true);
    if (systemTray)
        systemTray->slotPz4IsMinimized(true);
}

pz4::CloseChoice pz4::AskCloseChoice()
{
    if (!closePrompt)
        closePrompt = new DialogHideWindow(this);
    int option = DialogHideWindow::kExit;
    bool ask = true;
    if (closePrompt->Ask(&option, &ask) < 0)
        return CloseChoice::Stay;
    // Hidden without an icon to come back from, the client could only be ended from outside.
    if (option == DialogHideWindow::kHide && KxSystemTray::Instance() && KxSystemTray::IsAvailable())
        return CloseChoice::Hide;
    if (option == DialogHideWindow::kHide)
        LogWindow::Log(QStringLiteral("Main window: no status area to hide to, closing"), kDetailLevel);
    return CloseChoice::Exit;
}

DialogInfo* pz4::GetCallInfoDialog() const
{
    return callInfoDialog;
}

DialogTransfer* pz4::GetTransferDialog() const
{
    return transferDialog;
}

DialogHideWindow* pz4::GetClosePrompt() const
{
    return closePrompt;
}

void pz4::RetranslateCallDialogs()
{
    if (callInfoDialog)
        callInfoDialog->Retranslate();
    if (transferDialog)
        transferDialog->Retranslate();
}
