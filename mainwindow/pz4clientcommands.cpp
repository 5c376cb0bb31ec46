// Client commands from other participants: status and version announcements, the moderator's
// notices, the recording's length, and the key/value commands with the remote-support handshake.
#include "mainwindow/pz4.h"

#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "sessions/dialogrecord.h"
#include "session/panoptixclient.h"
#include "session/peertext.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using KX::E_FAIL;
using KX::HRESULT;
using KX::S_OK;

namespace {

const QString kPinPrefix = QStringLiteral("PIN=");
const QString kReject = QStringLiteral("reject");
const QString kRecorderDuration = QStringLiteral("recorder:duration:");
const QString kNotSupported = QStringLiteral("not_supported");
const char* const kKnownKeys[] = {"moderator", "hand", "mute", "version", "remotesupport", "remotepin",
                                  "remotecontrol", "revokecontrol"};

bool sameCall(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool equalsWord(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// What the log keeps of a peer's text: status flags and version announcements as they came, a
// key/value command by its key, anything else by its tag and length. A PIN never gets there.
QString logForm(const QString& text, const PeerText& parsed)
{
    switch (parsed.kind) {
    case PeerText::ParticipantStatus:
    case PeerText::VersionAnnouncement:
        return text;
    case PeerText::StatusSetting:
        return QStringLiteral("c:") + parsed.key;
    case PeerText::FreeCommand:
        if (equalsWord(text, "zap") || equalsWord(text, "end"))
            return text;
        break;
    case PeerText::Refused:
        break;
    }
    return PeerText::LogForm(text);
}

} // namespace

void pz4::SlotPXClientCommandReceived(const QString& callGuid, const QString& text, bool isPrivate)
{
    const PeerText parsed = PeerText::Parse(text);
    if (HasParticipantListRight())
        LogWindow::Log(QStringLiteral("Data: Client Command Received(%1, call:%2) '%3'")
                           .arg(isPrivate ? QStringLiteral("PRIVATE") : QStringLiteral("public"),
                                CallLogName(callGuid), logForm(text, parsed)),
                       0);
    switch (parsed.kind) {
    case PeerText::Refused:
        return;
    case PeerText::ParticipantStatus:
        // What the participant does, never its rights: a data server passes the text on as the
        // participant wrote it.
        if (ui.dockParticipants)
            ui.dockParticipants->SetParticipantStatus(callGuid, parsed.value);
        return;
    case PeerText::VersionAnnouncement:
        if (CParticipant* p = FindParticipant(callGuid)) {
            QString* fields[] = {&p->clientVersion, &p->clientOs, &p->clientInfo, &p->clientBuild};
            const QString parts[] = {parsed.version, parsed.os, parsed.info, parsed.build};
            for (int i = 0; i < parsed.versionParts; ++i) {
                *fields[i] = parts[i];
                // The display kind follows the third text, still seeing the fourth one before it.
                if (i == 2)
                    p->UpdateClientClass();
            }
        }
        return;
    case PeerText::StatusSetting:
        // A reply to one of this client's own commands.
        if (parsed.key.startsWith(QLatin1String("r:"), Qt::CaseInsensitive))
            return;
        HandleClientStatus(callGuid, parsed.key, parsed.value, isPrivate);
        return;
    case PeerText::FreeCommand:
        break;
    }
    if (equalsWord(text, "zap") || equalsWord(text, "end"))
        meetingEndAnnounced = IsRecordedModerator(callGuid) || departedModerators.contains(callGuid.toUpper());
    if (equalsWord(text, "zap")) {
        ShowModeratorNotice(callGuid, QStringLiteral("E0010302: ") + tr("You were disconnected by a moderator"));
    } else if (equalsWord(text, "end")) {
        ShowModeratorNotice(callGuid, QStringLiteral("E0010303: ") + tr("The meeting was ended by a moderator"));
    } else if (text.startsWith(kRecorderDuration, Qt::CaseInsensitive)) {
        const qint64 duration = text.mid(kRecorderDuration.size()).toLongLong();
        if (client)
            client->SetPlayDuration(duration);
        if (recordDialog)
            recordDialog->SetPlaybackLength(duration);
    }
}

// Anyone can send the words; only a moderator's are the meeting's news, also one who has just
// left the meeting it ends.
void pz4::ShowModeratorNotice(const QString& callGuid, const QString& text)
{
    if (!IsRecordedModerator(callGuid) && !departedModerators.contains(callGuid.toUpper())) {
        LogWindow::Log(QStringLiteral("Data: Moderator notice from %1 ignored: not a moderator")
                           .arg(CallLogName(callGuid)),
                       0);
        return;
    }
    openInfoDialog(QStringLiteral("PZ5"), text, GetActiveWindow());
}

HRESULT pz4::HandleClientStatus(const QString& callGuid, const QString& key, const QString& value, bool isPrivate)
{
    const bool known = std::any_of(std::begin(kKnownKeys), std::end(kKnownKeys),
                                   [&key](const char* word) { return equalsWord(key, word); });
    // A PIN never reaches the log, nor the value of a key this client does not know.
    QString logged = value;
    if (value.startsWith(kPinPrefix, Qt::CaseInsensitive))
        logged = kPinPrefix;
    else if (!known)
        logged = QStringLiteral("(%1 characters)").arg(value.size());
    LogWindow::Log(QStringLiteral("Incoming Command: call:%1  private:%2  '%3' = '%4'")
                       .arg(CallLogName(callGuid), isPrivate ? QStringLiteral("true") : QStringLiteral("false"), key,
                            logged),
                   kDetailLevel);
    if (equalsWord(key, "moderator") || equalsWord(key, "mute")) {
        if (!IsRecordedModerator(callGuid))
            return E_FAIL;
        if (equalsWord(key, "moderator"))
            return client ? client->ApplyModeratorFromModerator(value == QLatin1String("true")) : E_FAIL;
        return MuteMyself(value == QLatin1String("1"));
    }
    if (equalsWord(key, "hand"))
        return E_FAIL;
    if (equalsWord(key, "version"))
        return SendCommandReply(callGuid, key, ReportedVersionText());
    if (equalsWord(key, "remotesupport"))
        return HandleRemoteSupportAnswer(callGuid, value);
    if (equalsWord(key, "remotepin"))
        return HandleRemotePin(callGuid, value);
    if (equalsWord(key, "remotecontrol"))
        return HandleRemoteControlRequest(callGuid, value);
    if (equalsWord(key, "revokecontrol")) {
        // The controller may give control back; taking it from someone else is a moderator's.
        if (!sameCall(callGuid, value) && !IsRecordedModerator(callGuid))
            return E_FAIL;
        return client ? client->GrantControl(value, false) : E_FAIL;
    }
    return SendCommandReply(callGuid, key, kNotSupported);
}

HRESULT pz4::SendCommandReply(const QString& callGuid, const QString& key, const QString& value)
{
    return client ? client->SendClientStatus(callGuid, QStringLiteral("r:") + key, value) : E_FAIL;
}

HRESULT pz4::HandleRemoteSupportAnswer(const QString& callGuid, const QString& value)
{
    // Only the call this client offered support to answers the offer, once.
    if (!supportOffersSent.contains(callGuid.toUpper()) && !value.startsWith(kReject, Qt::CaseInsensitive)) {
        // An offer to support this client: the peer names its own call and nobody else's.
        if (!sameCall(callGuid, value) || !FindParticipant(callGuid))
            return E_FAIL;
        LogWindow::Log(QStringLiteral("Remote support request ACCEPTED by the remote user."), 3);
        controllerCallId = value;
        // The clipboard is shared once the local user agreed to the supporter (the consent step).
        return client ? client->SetQuality(kSupportQuality) : E_FAIL;
    }
    if (!supportOffersSent.remove(callGuid.toUpper()) || !equalsWord(value, "reject"))
        return E_FAIL;
    if (pinEntryDialog)
        pinEntryDialog->done(kPinDialogWithdrawn);
    HRESULT result = E_FAIL;
    if (client) {
        client->SetShareClipboard(false);
        client->SlotGrantPresentation(callGuid, false);
        result = client->GrantMedia(callGuid, PanoptixClient::kMediaSupport, false);
    }
    LogWindow::Log(QStringLiteral("Remote support request declined by the remote user."), 3);
    openInfoDialog(QStringLiteral("PZ5"), QStringLiteral("E0010304: ") + tr("Your remote support request was declined."),
                   GetActiveWindow());
    return result;
}

HRESULT pz4::HandleRemotePin(const QString& callGuid, const QString& value)
{
    if (value.startsWith(kPinPrefix, Qt::CaseInsensitive)) {
        // The answer to this client's own question; the grants check who may answer and compare.
        RemotePinReceived(callGuid, settingsDecodeText(value.mid(kPinPrefix.size())));
        return E_FAIL;
    }
    // Only the participant this client offered support to may ask for its PIN, and the answer
    // goes back to that participant alone.
    if (!supportOffersSent.contains(callGuid.toUpper()) || !sameCall(callGuid, value))
        return E_FAIL;
    pinReplyTarget = value;
    if (pinEntryDialog)
        return E_FAIL;
    auto* dialog = new QDialog(this);
    auto* form = new QFormLayout;
    auto* pin = new QLineEdit(dialog);
    pin->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Enter PIN for Remote Support:"), pin);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    pinEntryDialog = dialog;
    // Not waited for: the supporter's next command must not run inside this one.
    openRegistered(dialog, QStringLiteral("Enter PIN for Remote Support:"), [this, pin](int result) {
        if (result == kPinDialogWithdrawn)
            return;
        const QString typed = result == QDialog::Accepted ? pin->text() : QString();
        const QString answer = tr("PIN=%1").arg(settingsEncodeText(typed));
        if (client)
            client->SendClientStatus(pinReplyTarget, QStringLiteral("remotepin"), answer);
    });
    return S_OK;
}

HRESULT pz4::HandleRemoteControlRequest(const QString& callGuid, const QString& value)
{
    CParticipant* participant = nullptr;
    const HRESULT found =
        ui.dockParticipants ? ui.dockParticipants->FindParticipantByCall(value, &participant) : E_FAIL;
    if (KX::Failed(found) || !participant) {
        if (value == kReject) {
            LogWindow::Log(QStringLiteral("Remote support KX_COMMAND_REJECT."), 3);
            emit SignalControlRejected();
        }
        return KX::Failed(found) ? found : E_FAIL;
    }
    // A participant asks for control for itself, never on behalf of another call.
    if (!sameCall(callGuid, value))
        return E_FAIL;
    // The letter 's' counts only once the person at this machine agreed to it for this dial; in
    // automatic mode only the supporter who passed the PIN check is let in, unasked.
    const auto answer = [this, value](bool accepted) -> HRESULT {
        if (!client)
            return E_FAIL;
        if (accepted) {
            LogWindow::Log(QStringLiteral("Remote support ACCEPTED by local user."), 3);
            return client->GrantControl(value, true);
        }
        LogWindow::Log(QStringLiteral("Remote support REJECTED by local user."), 3);
        return client->SendClientStatus(value, QStringLiteral("remotecontrol"), kReject);
    };
    if (autoRemoteMode)
        return answer(IsPinCheckedSupporter(value));
    if (supportLetterAgreed && Options::AutoAcceptSupport())
        return answer(true);
    // Asked without waiting: the supporter's next command must not run inside this one. Control
    // goes only to a participant still there at the answer.
    askYesNoThen(tr("Allow %1 to take remote control of your system?").arg(participant->name), this, true,
                 [this, value, answer, watch = QPointer<pz4>(this)](bool yes) {
                     if (watch)
                         answer(yes && FindParticipant(value));
                 });
    return client ? S_OK : E_FAIL;
}

bool pz4::IsPinCheckedSupporter(const QString& callGuid) const
{
    if (sameCall(callGuid, pinCheckedSupporter))
        return true;
    LogWindow::Log(QStringLiteral("Remote control for %1 refused: automatic support admits only the supporter "
                                  "who passed the PIN check")
                       .arg(CallLogName(callGuid)),
                   3);
    return false;
}

bool pz4::IsRecordedModerator(const QString& callGuid) const
{
    const CParticipant* p = FindParticipant(callGuid);
    return p && !p->isLocal && (p->moderator || p->host);
}

bool pz4::HasParticipantListRight() const
{
    return client
        && (int(client->AccountType()) == 2 || client->Host() || client->Moderator() || client->GuestParticipantList());
}
