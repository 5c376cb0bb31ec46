// Failures of the engine, the voice stack and the server client as notices to the user, and the
// local view of what is being sent.
#include "mainwindow/pz4.h"

#include "dialogs/login/login.h"
#include "prefs/setup.h"
#include "session/panoptixclient.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTextDocument>

void pz4::ShowNotice(const char* code, const QString& text)
{
    // The engine's and the voice stack's notices: shown, not waited for.
    openErrorDialog(QLatin1String(code) + QStringLiteral(": ") + text, GetActiveWindow());
}

QMessageBox* pz4::ShowPassingNotice(const QString& title, const QString& text)
{
    LogWindow::Log(QStringLiteral("Gui: Notice: %1").arg(text), 3);
    QMessageBox* notice = showMessageBoxWithLogo(title, text, GetActiveWindow(), false, QMessageBox::Information,
                                                 QMessageBox::Ok, false);
    notice->setTextFormat(Qt::PlainText);
    // What it lists (chat lines that were lost, say) can be copied out.
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    connect(notice, &QMessageBox::finished, notice, [notice] {
        dialogParentTake(notice);
        notice->close();
    });
    return notice;
}

void pz4::SlotXpsRecorderCommandTimeOut()
{
    if (!inCall)
        return;
    ShowNotice("E2010502", tr("Could not start/stop the recording.\r\nInformation Code: The operation timed out."));
}

void pz4::SlotUnrecognizedMedia()
{
    const QString link = QStringLiteral("%1/kb?id=E3010702").arg(Setup::GetWebServerUrl());
    ShowNotice("E3010702", tr("There was an error processing data from the server. Please <a href=\"%1\">click "
                              "here</a> for assistance.")
                               .arg(link.toHtmlEscaped()));
}

void pz4::SlotReBootRequired(const QString&)
{
    ShowNotice("E3010704", tr("Your Presenter Module Driver requires a REBOOT before you can share your desktop or "
                              "applications."));
}

void pz4::SlotVoipOutBlocked(int)
{
    ShowNotice("E3010603", tr("Voice features disabled because UDP Traffic appears to be blocked."));
}

void pz4::SlotVoipSubsystemFailure()
{
    ShowNotice("E3010604", tr("You are experiencing a problem with your audio subsystem and may require that you "
                              "restart your computer."));
}

void pz4::SlotCorruptMedia(const QString&)
{
    ShowNotice("E3010703", tr("Corrupt tile detected.  Please update your client to the latest version to avoid "
                              "problems viewing the remote image."));
}

void pz4::SlotVoipErrorConnecting(int call, const QString& text)
{
    SlotActionDisconnect();
    HangUp(call, false);
    UpdateUiState(false);
    if (auto* window = qobject_cast<KX::Login*>(login.data()))
        window->enableControls();
    // The voice stack's words, shown as they are: never read as markup.
    openErrorDialog(text, GetActiveWindow());
    LogWindow::Log(QStringLiteral("VoIP: There was an error connecting to the meeting: %1").arg(text), 3);
}

void pz4::SlotAutoViewLocalBitmap()
{
    bool sharing = false;
    if (client && client->IAmPresenter() && client->Engine())
        client->Engine()->IsSharing(&sharing);
    if (sharing) {
        client->RequestLocalView();
        return;
    }
    ShowNotice("E3010105", tr("You are not presenting"));
}

void pz4::SlotTimerUpdateBitmap()
{
    // The timer never shows the notice: it looks only while there is something to refresh.
    if (client && client->IAmPresenter() && localSnapshotRefresh && localSnapshotRefresh->isChecked()
        && localSnapshotWindow && localSnapshotWindow->isVisible())
        SlotAutoViewLocalBitmap();
}

void pz4::SlotActionShowSending()
{
    SlotAutoViewLocalBitmap();
}
