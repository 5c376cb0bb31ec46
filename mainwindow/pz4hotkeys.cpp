// The system-wide hot keys: bring the client forward with the access code on the clipboard, the
// sound settings, take back remote control, answer or leave, transfer or quick access.
#include "mainwindow/pz4.h"

#include "mainwindow/dialogtransfer.h"
#include "qml/kxwindowmanager.h"

#include "app/applescript.h"
#include "panels/kxlineedit.h"
#include "prefs/pref.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"
#include "voip/ui/incomingdialog.h"

#include "platform/globalhotkeys.h"

#include "core/desktop/fileutils.h"
#include "core/services/logwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QUrl>

namespace {

enum HotKey { ShowOrHide = 0, SoundSettings = 1, TakeBackControl = 2, AnswerOrLeave = 4, TransferOrQuickAccess = 5 };

} // namespace

void pz4::SlotHotKey(int id)
{
    switch (id) {
    case ShowOrHide:
        ShowOrHideForHotKey();
        break;
    case SoundSettings:
        OpenSoundPreferences();
        break;
    case TakeBackControl:
        TakeBackRemoteControl();
        break;
    case AnswerOrLeave:
        SlotRestoreWindow();
        UpdateDialControls(true);
        if (phone && phone->IsIncomingCall() && !phone->IsCallActive(-1))
            SlotActionAcceptCall(GetIncomingDialog()->GetCallId());
        else
            SlotActionDisconnect();
        break;
    case TransferOrQuickAccess:
        if (phone && phone->IsCallActive(-1))
            TransferCallForHotKey();
        else
            OpenQuickAccess();
        break;
    default:
        break;
    }
}

void pz4::ShowOrHideForHotKey()
{
    // The key's own grab may have taken the toolkit's focus for the moment of the press.
    const bool inFront = isActiveWindow() || (isVisible() && Platform::GlobalHotKeys::holdsInputFocus(winId()));
    if (inFront && !minimized) {
        HideAllWindows(true);
        return;
    }
    SlotRestoreWindow();
    UpdateDialControls(false);
    if (stateEngine && stateEngine->IsConnectedOrConnecting())
        return;
    if (ui.editNumber) {
        ui.editNumber->setReadOnly(false);
        QString dialText;
        QString fullText;
        const QString clipboard = QApplication::clipboard()->text().trimmed();
        if (client && KX::Succeeded(client->ParseSessionAddress(clipboard, dialText, fullText, true))
            && !dialText.isEmpty()) {
            ui.editNumber->setText(fullText);
            numberFieldSource = DialSource::Outside;
        }
    }
    UpdateDialControls(true);
}

void pz4::HideAllWindows(bool force)
{
    const bool wasVisible = isVisible();
    if (KX::KxWindowManager* manager = WindowManagerEnd())
        manager->hideAll();
    hide();
    if (force || wasVisible)
        minimized = true;
}

void pz4::TakeBackRemoteControl()
{
    if (!client || !client->ControlGranted())
        return;
    const QString own = client->MyCallGuid();
    if (client->ControllerCallGuid().compare(own, Qt::CaseInsensitive) == 0)
        return;
    client->GrantControl(own, true);
}

void pz4::TransferCallForHotKey()
{
    UpdateDialControls(false);
    if (!transferDialog)
        transferDialog = new DialogTransfer(this);
    if (!transferDialog->LoadRecentNumbers() || !client || !phone)
        return;
    QString dialText;
    QString fullText;
    if (KX::Succeeded(client->ParseSessionAddress(transferDialog->GetNumber(), dialText, fullText, true))
        && !dialText.isEmpty())
        phone->Transfer(-1, dialText);
}

void pz4::OpenQuickAccess()
{
    const QString number = GetLastIncomingNumber();
    const QString pattern = Pref::GetString(QStringLiteral("pref_quickAccessUrl"));
    if (number.isEmpty() || !pattern.contains(QLatin1String("%1")))
        return;
    // The caller's number comes from the far end: it fills one query value and nothing else.
    const QString link = QString(pattern).replace(QLatin1String("%1"), QString::fromLatin1(QUrl::toPercentEncoding(number)));
    const QString scheme = QUrl(link).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        LogWindow::Log(QStringLiteral("Quick access: not a web address: %1").arg(link), 1);
        return;
    }
    shellOpen(link);
}
