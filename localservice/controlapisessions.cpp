// Session lookup, the moderation commands and planned meetings.
#include "localservice/controlapi.h"

#include "localservice/dataserver.h"
#include "localservice/instructionsrecording.h"

namespace {


// Reads a yes/no parameter. Empty text gives the fallback; otherwise 1 and true, in upper or lower
// case, are yes and other text is no, so "yes" counts as false.
bool On(const HttpRequest& request, const char* name, bool fallback)
{
    const QString value = request.Value(QLatin1String(name)).toLower();
    if (value.isEmpty())
        return fallback;
    return value == QLatin1String("1") || value == QLatin1String("true");
}

} // namespace

// Turns an access code into what a client needs to join. A meeting's code is tried first, then the
// instructions' code, then a recording's number, so a meeting wins if codes coincide.
XmlReply ControlApi::SessionLookup(const HttpRequest& request, const Caller& caller)
{
    QString pin = request.Value(QStringLiteral("pin")).trimmed();
    const ServiceStore::Meeting* meeting = m_store.MeetingByCode(pin);
    if (!meeting && pin == InstructionsRecording::kAccessCode)
        return InstructionsLookup(caller);
    // The length alone sends a code here. PlaybackLookup fails with the same text as an unknown
    // code does below.
    if (!meeting && pin.size() == ServiceStore::kRecordingNumberDigits)
        return PlaybackLookup(pin, caller);
    if (!meeting)
        return XmlReply::Error(0, QStringLiteral("Invalid Access Code."));
    // The owner is the host; a caller without an account is a guest. The null test must stay
    // first.
    const bool host = caller.account && meeting->owner.compare(caller.account->user, Qt::CaseInsensitive) == 0;
    const QUuid session = QUuid::fromString(meeting->sessionGuid);
    // Each lookup issues a new ticket. The client presents this GUID when it calls the data
    // server, which admits it to this session alone and takes the moderator and host rights from
    // the ticket, not from the reply.
    const QUuid client = m_data.IssueTicket(session, host, host);
    XmlReply reply;
    reply.Add("pin", meeting->accessCode).Add("title", meeting->title);
    reply.Add("ipdns", m_endpoints.host).Add("ip", m_endpoints.host).Add("port", m_endpoints.dataPort);
    reply.Add("guid", meeting->sessionGuid).Add("clientGuid", client.toString().toUpper());
    reply.Flag("host", host).Flag("mod", host);
    // A guest's name is the one its own profile keeps; an account's is the account's.
    if (caller.account)
        reply.Add("alias", caller.account->alias.isEmpty() ? caller.account->firstName : caller.account->alias);
    reply.Flag("l", meeting->guestSeeParticipantList).Flag("pr", meeting->guestPrivateChat);
    reply.Flag("pu", meeting->guestPublicChat).Flag("unmuteSelf", meeting->guestUnmuteSelf);
    reply.Add("s", meeting->speed).Flag("v", !m_voiceServer.isEmpty()).Add("userType", 0);
    // The meeting's voice conference is its access code on the voice server.
    if (!m_voiceServer.isEmpty())
        reply.Add("voipip", m_voiceServer).Add("voippin", meeting->accessCode);
    return reply;
}

// Carries out the six host commands registered in AddSessionCommands, told apart by name.
// Ownership is settled before anything is changed.
XmlReply ControlApi::Moderation(const QString& command, const HttpRequest& request, const Caller& caller)
{
    const QString sessionText = request.Value(QStringLiteral("session"));
    if (!OwnsSession(caller, sessionText))
        return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("Only the meeting's host may do this."));
    const QUuid session = QUuid::fromString(sessionText);
    // Text that is no GUID becomes a null QUuid. Tickets are made with createUuid, so a null one
    // matches none and addModerator then answers result false.
    const QUuid participant = QUuid::fromString(request.Value(QStringLiteral("guid")));
    XmlReply reply;
    if (command == QLatin1String("addModerator") || command == QLatin1String("removeModerator")) {
        // The result says whether the participant holds a ticket for this session, not whether its
        // rights differ from before: granting twice is true both times.
        const bool changed = m_data.SetModerator(session, participant, command == QLatin1String("addModerator"));
        reply.Flag("result", changed);
    } else if (command == QLatin1String("lock") || command == QLatin1String("unlock")) {
        // Works with nobody in the meeting too: the data server remembers the lock and applies it
        // when the room opens.
        m_data.SetLocked(session, command == QLatin1String("lock"));
    } else if (command == QLatin1String("closeSession")) {
        // The number of people sent away is ignored, so closing an empty meeting succeeds as well.
        m_data.EndMeeting(session);
    } else if (command == QLatin1String("zap")) {
        // The participant may be named by its call's GUID or by its ticket's.
        if (!m_data.Remove(session, participant))
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such participant."));
    }
    return reply;
}

// The host mutes or opens one caller of its meeting's conference, named by its channel; the
// meeting is named by its access code, as the clients send it.
XmlReply ControlApi::MuteCaller(const HttpRequest& request, const Caller& caller)
{
    const ServiceStore::Meeting* meeting = m_store.MeetingByCode(request.Value(QStringLiteral("session")));
    if (!meeting || !OwnsSession(caller, meeting->sessionGuid))
        return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("Only the meeting's host may do this."));
    // Compared with 1 exactly, not read through On(): other values open the caller.
    const bool mute = request.Value(QStringLiteral("b")) == QLatin1String("1");
    // Here guid carries the voice channel's name, so it is passed as text and not parsed. The call
    // also fails when the meeting has no open room.
    if (!m_data.MuteVoiceCaller(QUuid::fromString(meeting->sessionGuid), request.Value(QStringLiteral("guid")), mute))
        return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such caller."));
    return XmlReply();
}

// The callers on a meeting's conference, for whoever knows its access code (as the room tells its
// participants anyway).
XmlReply ControlApi::VoiceParticipants(const HttpRequest& request) const
{
    const ServiceStore::Meeting* meeting = m_store.MeetingByCode(request.Value(QStringLiteral("pin")));
    if (!meeting)
        return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No meeting has this access code."));
    XmlReply reply;
    // Null while no room is open for the meeting; the reply is then an empty list, not an error.
    const MeetingRoom* room = m_data.Room(QUuid::fromString(meeting->sessionGuid));
    for (const MeetingRoom::VoiceCaller& caller : room ? room->VoiceCallers() : QList<MeetingRoom::VoiceCaller>()) {
        XmlReply entry;
        entry.Add("c", caller.channel).Add("i", caller.callerId).Add("n", caller.callerName).Flag("m", caller.muted);
        // The g element is present just for callers tied to a participant, so clients must cope
        // without it.
        if (!caller.client.isNull())
            entry.Add("g", caller.client.toString());
        reply.Nest("p", entry);
    }
    return reply;
}

void ControlApi::AddSessionCommands()
{
    m_commands.insert(QStringLiteral("asterisk.getParticipants"),
                      [this](const HttpRequest& request, const Caller&) { return VoiceParticipants(request); });
    m_commands.insert(QStringLiteral("mute"),
                      [this](const HttpRequest& request, const Caller& caller) { return MuteCaller(request, caller); });
    m_commands.insert(QStringLiteral("getSessionGuidFromPin"),
                      [this](const HttpRequest& request, const Caller& caller) { return SessionLookup(request, caller); });
    for (const char* word : {"addModerator", "removeModerator", "lock", "unlock", "closeSession", "zap"}) {
        const QString command = QLatin1String(word);
        // The word is captured by value, as the loop variable is gone when the command runs, and
        // Moderation needs it to know which of the six was asked for.
        m_commands.insert(command, [this, command](const HttpRequest& request, const Caller& caller) {
            return Moderation(command, request, caller);
        });
    }
}

// One row of getMeetings. The settings use the same keys that apply reads in AddMeetingCommands,
// so a client can send them back in an update; rename a key in both places or in neither.
XmlReply ControlApi::MeetingEntry(const ServiceStore::Meeting& m)
{
    XmlReply entry;
    entry.Add("i", qint64(m.id)).Add("n", m.title).Add("p", m.accessCode).Add("vtn", m.voiceOptions);
    entry.Flag("unmuteSelf", m.guestUnmuteSelf).Add("vp", m.moderatorPin);
    entry.Flag("l", m.guestSeeParticipantList).Flag("pr", m.guestPrivateChat).Flag("pu", m.guestPublicChat);
    entry.Add("s", m.speed).Flag("o", true).Flag("open", true).Add("d", m.created);
    entry.Flag("cd", true).Flag("ce", true);
    return entry;
}

void ControlApi::AddMeetingCommands()
{
    // Copies the request's settings into a stored meeting. Title, flags and speed keep their old
    // values when the request has none. Voice options and the moderator PIN are always
    // overwritten: a vtn that is empty or not a number becomes 0.
    const auto apply = [](const HttpRequest& request, ServiceStore::Meeting& m) {
        const QString name = request.Value(QStringLiteral("n")).trimmed();
        if (!name.isEmpty())
            m.title = name;
        m.voiceOptions = request.Value(QStringLiteral("vtn")).toInt();
        m.guestUnmuteSelf = On(request, "unmuteSelf", m.guestUnmuteSelf);
        m.guestSeeParticipantList = On(request, "l", m.guestSeeParticipantList);
        m.guestPrivateChat = On(request, "pr", m.guestPrivateChat);
        m.guestPublicChat = On(request, "pu", m.guestPublicChat);
        // Tells a speed of 0 from a missing or unreadable one, since toInt returns 0 for both.
        bool ok = false;
        const int speed = request.Value(QStringLiteral("s")).toInt(&ok);
        if (ok)
            m.speed = speed;
        m.moderatorPin = request.Value(QStringLiteral("vp"));
    };
    const auto created = [](const ServiceStore::Meeting& m) {
        XmlReply reply;
        reply.Add("id", qint64(m.id)).Add("pin", m.accessCode).Add("n", m.title);
        return reply;
    };
    m_commands.insert(QStringLiteral("getMeetings"), [this](const HttpRequest&, const Caller& caller) {
        if (!caller.account)
            return XmlReply::Error(0, QStringLiteral("not logged in"));
        XmlReply reply;
        for (const ServiceStore::Meeting& meeting : m_store.MeetingsFor(*caller.account))
            reply.Nest("r", MeetingEntry(meeting));
        return reply;
    });
    // Two names for the same command; both handlers hold copies of the helpers above.
    for (const char* word : {"addMeeting", "createMeeting"}) {
        m_commands.insert(QLatin1String(word), [this, apply, created](const HttpRequest& request, const Caller& caller) {
            if (!caller.account)
                return XmlReply::Error(0, QStringLiteral("not logged in"));
            if (caller.account->guest)
                return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("A guest account hosts no meetings."));
            const QString name = request.Value(QStringLiteral("n")).trimmed();
            // A reference to the store's own entry: what apply writes goes straight into the
            // store, and the Save below comes after it so that the settings are included.
            ServiceStore::Meeting& meeting =
                m_store.AddMeeting(caller.account->user, name.isEmpty() ? QStringLiteral("Meeting") : name);
            // A request without vtn is taken to carry no settings, so the new meeting keeps those
            // AddMeeting gave it and apply cannot reset them.
            if (!request.Value(QStringLiteral("vtn")).isEmpty())
                apply(request, meeting);
            m_store.Save();
            return created(meeting);
        });
    }
    m_commands.insert(QStringLiteral("updateMeeting"), [this, apply, created](const HttpRequest& request, const Caller& caller) {
        // An id that is not a number turns into 0 and is looked up like any other.
        ServiceStore::Meeting* meeting = m_store.EditMeeting(request.Value(QStringLiteral("i")).toULongLong());
        if (!meeting || !caller.account || meeting->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0)
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such meeting of yours."));
        apply(request, *meeting);
        m_store.Save();
        // Passes the chat rules to a room that is already open. Without one this does nothing, as
        // a room asks for its rules when it opens.
        m_data.SetRules(QUuid::fromString(meeting->sessionGuid), {meeting->guestPublicChat, meeting->guestPrivateChat});
        return created(*meeting);
    });
    m_commands.insert(QStringLiteral("removeMeeting"), [this](const HttpRequest& request, const Caller& caller) {
        const quint64 id = request.Value(QStringLiteral("i")).toULongLong();
        const ServiceStore::Meeting* meeting = m_store.EditMeeting(id);
        if (!meeting || !caller.account || meeting->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0)
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such meeting of yours."));
        // The meeting ends before its entry is removed: the session GUID is read from that entry,
        // and the pointer must not be used after RemoveMeeting.
        m_data.EndMeeting(QUuid::fromString(meeting->sessionGuid));
        m_store.RemoveMeeting(id);
        return XmlReply();
    });
}

// The playback counterpart of SessionLookup's reply, for the instructions and for recordings. The
// viewer's ticket gives neither moderator nor host rights, and chat and voice are reported as off.
XmlReply ControlApi::PlaybackReply(const QUuid& session, const QString& number, const QString& title,
                                   qint64 durationSecs, const Caller& caller)
{
    const QUuid client = m_data.IssueTicket(session, false, false);
    XmlReply reply;
    reply.Add("pin", number).Add("title", title);
    reply.Add("ipdns", m_endpoints.host).Add("ip", m_endpoints.host).Add("port", m_endpoints.dataPort);
    reply.Add("guid", session.toString().toUpper()).Add("clientGuid", client.toString().toUpper());
    // The rec flag sets this reply apart from a live meeting's. A negative length is sent as 0.
    reply.Flag("host", false).Flag("mod", false).Flag("rec", true).Add("recduration", qMax<qint64>(0, durationSecs));
    // A guest's name is the one its own profile keeps; an account's is the account's.
    if (caller.account)
        reply.Add("alias", caller.account->alias.isEmpty() ? caller.account->firstName : caller.account->alias);
    reply.Flag("l", true).Flag("pr", false).Flag("pu", false).Flag("unmuteSelf", false);
    reply.Add("s", 2).Flag("v", false).Add("userType", 0);
    return reply;
}

// The instructions are everybody's, with an account or without: made once, played to each caller
// in a playback session of its own.
XmlReply ControlApi::InstructionsLookup(const Caller& caller)
{
    // Built on the first request and kept for later ones. If building yields nothing, the list
    // stays empty and the next request tries again.
    if (m_instructions.isEmpty())
        m_instructions = InstructionsRecording::Records();
    if (m_instructions.isEmpty())
        return XmlReply::Error(0, QStringLiteral("The instructions recording is not available."));
    // The time of the last record is the length, rounded up: 61500 ms gives (61500 + 999) / 1000 =
    // 62. constLast needs a list that is not empty, which the test above ensures.
    const qint64 secs = (qint64(m_instructions.constLast().atMs) + 999) / 1000;
    return PlaybackReply(m_data.OpenPlayback(m_instructions), InstructionsRecording::kAccessCode,
                         InstructionsRecording::kTitle, secs, caller);
}

XmlReply ControlApi::PlaybackLookup(const QString& number, const Caller& caller)
{
    const ServiceStore::Recording* recording = m_store.EditRecording(number);
    // Filled by ReadRecording, the last test in the condition below, so the file is opened only
    // once the owner has been matched.
    QVector<RecordingFile::Record> records;
    // A recording is its owner's to play; anybody else learns only that the number is no good.
    if (!recording || !caller.account || recording->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0
        || !ReadRecording(*recording, &records))
        return XmlReply::Error(0, QStringLiteral("Invalid Access Code."));
    // Opens a separate playback session for this request, so two lookups of one number do not
    // share a room.
    return PlaybackReply(m_data.OpenPlayback(records), recording->key, recording->name, recording->durationSecs, caller);
}
