// The last incoming and outgoing numbers, the number field and the guest dialogs kept in step, the
// call start, the deferred start-up dial and the room-list commands; and the small senders of
// chat lines and peer replies.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "panels/kxlineedit.h"
#include "prefs/options.h"
#include "qml/kxnotifications.h"
#include "session/panoptixclient.h"
#include "sessions/accesscodefield.h"
#include "sessions/dialogbeguest.h"
#include "sessions/dialogguestprompt.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

const QString kLastOutgoingNumberKey = QStringLiteral("pref_pxLastnumber");
const QString kLastOutgoingDescKey = QStringLiteral("pref_pxLastOutgoingDesc");
const QString kLastIncomingNumberKey = QStringLiteral("pref_pxLastInComingNumber");
const QString kLastIncomingDescKey = QStringLiteral("pref_pxLastInComingDesc");
const QString kRecentRoomKey = QStringLiteral("qml_recent_room_number");
const QString kReplyPrefix = QStringLiteral("r:");

// A room-list command of the web layer; the access code and room name stay empty.
QString RoomListCommand(const QString& action)
{
    const QJsonObject command{{QStringLiteral("action"), action},
                              {QStringLiteral("ac"), QString()},
                              {QStringLiteral("name"), QString()}};
    return QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact));
}

} // namespace

QString pz4::ReadDialNumber() const
{
    return ui.editNumber ? ui.editNumber->text().trimmed() : QString();
}

void pz4::StoreLastOutgoingNumber(const QString& number, const QString& description)
{
    lastOutgoingNumber = number;
    lastOutgoingDescription = description;
    settingsSetOrRemoveString(kLastOutgoingNumberKey, number);
    settingsSetOrRemoveString(kLastOutgoingDescKey, description);
}

void pz4::StoreLastIncomingNumber(const QString& number, const QString& description)
{
    incomingNumberSeen = true;
    lastCallIncoming = true;
    if (number.isEmpty())
        return;
    lastIncomingNumber = number;
    lastIncomingDescription = description;
    settingsSetOrRemoveString(kLastIncomingNumberKey, number);
    settingsSetOrRemoveString(kLastIncomingDescKey, description);
}

QString pz4::GetLastIncomingNumber()
{
    if (lastIncomingNumber.isEmpty())
        lastIncomingNumber = settingsGetString(kLastIncomingNumberKey, QString(), false);
    return lastIncomingNumber;
}

QString pz4::GetRecentRoomNumber()
{
    if (lastOutgoingNumber.isEmpty())
        lastOutgoingNumber = settingsGetString(kRecentRoomKey, QString(), false);
    return lastOutgoingNumber;
}

QStringList pz4::GetRecentDialList()
{
    return AccessCodeField::RecentCodes();
}

void pz4::SetDialNumberText(const QString& text)
{
    // The guest dialogs are made when asked for; the ones open now follow the field.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* beGuest = qobject_cast<DialogBeGuest*>(widget))
            beGuest->SetAccessCode(text);
        else if (auto* prompt = qobject_cast<DialogGuestPrompt*>(widget))
            prompt->SetAccessCode(text);
    }
    if (ui.editNumber)
        ui.editNumber->setText(text);
}

void pz4::CallNow(const QString& number, bool withAudio)
{
    if (Options::VoiceOption() == 0)
        withAudio = false;
    emit SignalPXCallNow(number, withAudio);
}

bool pz4::ScheduleInitialDial()
{
    if (initialDialPending && !initialDialScheduled) {
        initialDialScheduled = true;
        QTimer::singleShot(kInitialDialMs, this, &pz4::SlotInitialDial);
    }
    return initialDialPending;
}

void pz4::HideRoomList()
{
    auto* channel = qobject_cast<KX::KxNotifications*>(notifications.data());
    if (!channel || !dialWaitingForRoomList) {
        initialDialPending = false;
        return;
    }
    channel->emitGenericCmd(RoomListCommand(QStringLiteral("hideList")));
    QTimer::singleShot(kInitialDialMs, this, &pz4::SlotInitialDial);
    initialDialScheduled = true;
}

bool pz4::IsRecordingUser() const
{
    const QString recorder = client ? client->ActiveSession().lvRecordUserId : QString();
    return !recorder.isEmpty() && !accountInfo.id.isEmpty()
           && recorder.compare(accountInfo.id, Qt::CaseInsensitive) == 0;
}

KX::HRESULT pz4::SendChat(const QString& callGuid, const QString& message)
{
    if (callGuid.isEmpty()) {
        if (!ui.dockChat)
            return KX::E_FAIL;
        ui.dockChat->AddLineForParticipant(nullptr, message);
        return KX::S_OK;
    }
    // Not a call: nothing goes out, and the caller hears so.
    if (QUuid(callGuid).isNull()) {
        LogWindow::Log(QStringLiteral("Main window: chat line to <null> not sent"), kDetailLevel);
        return KX::E_INVALIDARG;
    }
    emit SignalPXSendChat(callGuid, message);
    return KX::S_OK;
}

KX::HRESULT pz4::HandleParticipantCommand(const QString& callGuid, const QString& name, const QString& value)
{
    if (!client)
        return KX::E_FAIL;
    // The value may be the answer to a PIN question: the line names the key only.
    LogWindow::Log(QStringLiteral("Main window: reply %1%2 to %3").arg(kReplyPrefix, name, CallLogName(callGuid)),
                   kDetailLevel);
    return client->SendClientStatus(callGuid, kReplyPrefix + name, value);
}

void pz4::SendVersion(const QString& callGuid)
{
    emit SignalSendVersion(callGuid);
}

KX::HRESULT pz4::CheckForSessionInformation(const QString& accessCode)
{
    emit SignalPXCheckForSessionInformation(accessCode);
    return KX::S_OK;
}

void pz4::CopyJoinLink()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !client)
        return;
    const QString link = client->buildJoinUrl(!Options::GuestJoinLink(), false, QString());
    clipboard->setText(link, QClipboard::Clipboard);
}
