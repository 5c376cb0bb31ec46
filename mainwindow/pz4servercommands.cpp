// Text commands from the session's server end: the voice bridge's announcements of callers, the
// mute-all order, the end of the meeting, and "cmd:" for the remote command executor.
#include "mainwindow/pz4.h"

#include "mainwindow/participanttostring.h"

#include "panels/chatdockwidget.h"
#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "server/cvoiceparticipant.h"
#include "session/panoptixclient.h"
#include "session/serverword.h"
#include "voip/pzphone.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QUuid>

namespace {

// Longer texts are not the server's: they are dropped before any field is looked for.
constexpr int kMaxServerCommandLength = 4096;
const QString kRemoteCommand = QStringLiteral("cmd:");
// The caller name a bridge caller gets when the bridge named it by its GUID; the participant list
// shows such a caller by its caller id.
const QString kNamedByGuid = QStringLiteral("$:");
// Long enough to be read by someone who looked away from the picture.
constexpr int kPresenterSilentNoticeMs = 15000;

bool startsWithWord(const QString& text, const char* word)
{
    return text.startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

QString directionText(bool isPrivate)
{
    return isPrivate ? QStringLiteral("PRIVATE") : QStringLiteral("public");
}

} // namespace

QString pz4::GetServerCommandField(const QString& text, const QString& key)
{
    return ServerWord::Field(text, key);
}

bool pz4::GetServerCommandFlag(const QString& text, const QString& key)
{
    return GetServerCommandField(text, key) == QLatin1String("true");
}

void pz4::SlotPXServerCommandReceived(const QString& text, bool isPrivate)
{
    if (text.size() > kMaxServerCommandLength) {
        LogWindow::Log(QStringLiteral("Data: Server Command ignored: %1 characters").arg(text.size()), 0);
        return;
    }
    if (startsWithWord(text, "enter:") || startsWithWord(text, "state:") || startsWithWord(text, "leave:")) {
        HandleVoiceAnnouncement(text, isPrivate);
    } else if (startsWithWord(text, "muteall:")) {
        const bool mute = GetServerCommandFlag(text, QStringLiteral("b"));
        const bool moderatorsToo = GetServerCommandFlag(text, QStringLiteral("mod"));
        // A mute-all order spares moderators unless it names them.
        if (!moderatorsToo && client && client->Moderator())
            return;
        if (HasParticipantListRight())
            LogWindow::Log(QStringLiteral("Data: Server Command Received(%1) '%2'").arg(directionText(isPrivate), text),
                           0);
        MuteMyself(mute);
    } else if (text.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) {
        // The server ends the meeting for everybody: its own word, which no participant can give.
        // The call's end that follows is then no lost meeting.
        meetingEndAnnounced = true;
        openInfoDialog(QStringLiteral("PZ5"), QStringLiteral("E0010303: ") + tr("The meeting was ended by a moderator"),
                       GetActiveWindow());
    } else if (startsWithWord(text, "silent:")) {
        ShowPresenterSilent(GetServerCommandField(text, QStringLiteral("call")));
    } else if (ServerWord::IsRole(text)) {
        ApplyToldRole(ServerWord::ReadRole(text));
    } else if (startsWithWord(text, "cmd:")) {
        QString reply;
        ExecuteRemoteCommand(PanoptixClient::CallIdText(QUuid()), text.mid(kRemoteCommand.size()).trimmed(), reply,
                             CommandOrigin::Server);
    }
}

// The server tells who is host and who moderates; the session client took the local user's own
// role from the same word.
void pz4::ApplyToldRole(const ServerWord::Role& role)
{
    CParticipant* p = FindParticipant(role.call);
    if (!p || p->isLocal || !ui.dockParticipants)
        return;
    ui.dockParticipants->SetToldRole(p, role.host, role.moderator);
}

// The server closed the picture of a presenter it no longer hears: the viewers are told why, in
// the chat and on the status bar, without a box to answer.
void pz4::ShowPresenterSilent(const QString& call)
{
    const CParticipant* p = FindParticipant(call);
    if (!p || p->isLocal || !p->presenter)
        return;
    const QString line = tr("%1 is not answering: the shared picture is closed until the presenter is heard again")
                             .arg(p->displayName);
    LogWindow::Log(QStringLiteral("Data: the presenter %1 is not answering").arg(CallLogName(call)), 0);
    if (ui.dockChat)
        ui.dockChat->AddSystemMessage(p->CallText(), line.toHtmlEscaped());
    if (ui.statusBar)
        ui.statusBar->showMessage(line, kPresenterSilentNoticeMs);
}

CVoiceParticipant pz4::ReadVoiceAnnouncement(const QString& text)
{
    CVoiceParticipant voice;
    voice.callerName = GetServerCommandField(text, QStringLiteral("cname"));
    voice.callerId = GetServerCommandField(text, QStringLiteral("cid"));
    voice.channel = GetServerCommandField(text, QStringLiteral("chan"));
    voice.guid = QUuid(GetServerCommandField(text, QStringLiteral("guid")));
    voice.muted = GetServerCommandFlag(text, QStringLiteral("mute"));
    const QUuid namedBy(voice.callerName);
    if (voice.guid.isNull() && !namedBy.isNull()) {
        voice.guid = namedBy;
        voice.callerName = kNamedByGuid;
    }
    return voice;
}

KX::HRESULT pz4::HandleVoiceAnnouncement(const QString& text, bool isPrivate)
{
    const CVoiceParticipant voice = ReadVoiceAnnouncement(text);
    const bool logging = HasParticipantListRight();
    const QString described = ParticipantToString(voice);
    auto log = [logging](const QString& line) {
        if (logging)
            LogWindow::Log(line, 0);
    };
    log(QStringLiteral("Data: Server Command Received: %1: '%2'").arg(directionText(isPrivate), described));
    ParticipantListDockWidget* list = ui.dockParticipants;
    if (!list)
        return KX::E_FAIL;

    if (startsWithWord(text, "enter")) {
        log(QStringLiteral("Voice: Participant Enter: %1").arg(described));
        if (!lastDataLeaveClient.isEmpty() && voice.callerId.compare(lastDataLeaveClient, Qt::CaseInsensitive) == 0) {
            log(QStringLiteral("Voice: Participant Enter after Data Leave: %1").arg(described));
            return KX::S_FALSE;
        }
        CParticipant* added = nullptr;
        return list->AddVoiceParticipant(false, voice, added);
    }
    if (startsWithWord(text, "state")) {
        log(QStringLiteral("Voice: Participant State: %1").arg(described));
        return list->AddOrUpdateVoiceParticipant(voice);
    }
    const CParticipant* me = GetMyParticipant();
    // Read before the list ends the caller's voice state, which may remove a voice-only record.
    const QUuid ownClient = me ? me->clientGuid : QUuid();
    const QString own = me ? me->ClientText() : QString();
    log(QStringLiteral("Voice: Participant Leave: %1 me:%2").arg(described, own));
    const KX::HRESULT left = list->VoiceParticipantLeft(voice);
    if (!ownClient.isNull() && voice.guid == ownClient && phone) {
        // The local user's own voice leg was dropped: dial it again, while still in this session.
        log(QStringLiteral("Voice: Participant Left, requires redial: %1").arg(own));
        ownVoiceRedialSession = client ? client->AccessCode() : QString();
        ownVoiceRedialTimer.setSingleShot(true);
        connect(&ownVoiceRedialTimer, &QTimer::timeout, this, &pz4::RedialOwnVoice, Qt::UniqueConnection);
        ownVoiceRedialTimer.start(kOwnVoiceRedialMs);
    }
    return left;
}

void pz4::RedialOwnVoice()
{
    if (!inCall || !client || client->AccessCode() != ownVoiceRedialSession)
        return;
    SlotReDial();
}
