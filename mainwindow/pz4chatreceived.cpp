// Chat lines from other participants: a moderator's debug commands for the executor, the emoticon
// switches, and the lines shown in the chat with the user's attention drawn.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "qml/kxwindowmanager.h"
#include "session/panoptixclient.h"

#include <QApplication>

namespace {

const QString kDebugPrefix = QStringLiteral("##dbg ");
const QString kDebugPrefixLong = QStringLiteral("###dbg ");

} // namespace

void pz4::SlotPXChatReceived(const QString& callGuid, const QString& text, bool isPrivate)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("##"))) {
        QString command;
        if (trimmed.startsWith(kDebugPrefix, Qt::CaseInsensitive))
            command = trimmed.mid(kDebugPrefix.size()).trimmed();
        else if (trimmed.startsWith(kDebugPrefixLong, Qt::CaseInsensitive))
            command = trimmed.mid(kDebugPrefixLong.size()).trimmed();
        if (command.isEmpty() || !IsRecordedModerator(callGuid))
            return;
        QString reply;
        const KX::HRESULT result = ExecuteRemoteCommand(callGuid, command, reply, CommandOrigin::Moderator);
        if (KX::Succeeded(result) && !reply.isEmpty() && !PanoptixClient::CallIdFromText(callGuid).isNull())
            emit SignalPXSendChat(callGuid, reply);
        return;
    }
    if (trimmed.compare(QLatin1String(".emoticons on"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String(".emoticons off"), Qt::CaseInsensitive) == 0) {
        if (ui.dockChat)
            ui.dockChat->SetEmoticons(trimmed.endsWith(QLatin1String("on"), Qt::CaseInsensitive));
        return;
    }
    if (minimized) {
        // Leaves the state in which every window was hidden, so the line can be read.
        minimized = false;
        if (KX::KxWindowManager* manager = WindowManagerEnd())
            manager->showAll();
        QApplication::alert(this, kChatAlertMs);
    } else if (!isVisible() || !isActiveWindow()) {
        QApplication::alert(this, kChatAlertMs);
    }
    if (ui.dockChat)
        ui.dockChat->ReceiveChat(callGuid, text, isPrivate, false);
}
