// Recorder commands and the recordings list. A recording keeps the presenter's screen frames
// (no voice, no chat) in a file under the service's folder, named by the recording's number.
#include "localservice/controlapi.h"

#include "localservice/dataserver.h"

#include <QFile>

#include <algorithm>

namespace {

// Shared by start, stop and play for a command that does not fit the present state, such as a stop
// for a recording already finished. Questions of who is asking get kNotAllowed instead.
constexpr int kNotRecording = 417;

// Makes one row of the recordings list from a stored recording. The o, hd, hv and mp flags are the
// same for every recording.
XmlReply Entry(const ServiceStore::Recording& r)
{
    XmlReply entry;
    entry.Add("h", r.key).Add("n", r.name).Add("d", r.description).Add("ac", r.accessCode);
    // A running recording has a negative duration, which the list shows as 0. The start is turned
    // into the service machine's local time and cut to the minute.
    entry.Add("t", qMax<qint64>(0, r.durationSecs)).Add("cr", r.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    entry.Flag("o", true).Flag("hd", true).Flag("hv", false).Flag("mp", false);
    entry.Add("shares", r.shares.join(QLatin1Char(',')));
    return entry;
}

} // namespace

void ControlApi::AddRecordingCommands()
{
    // One command both starts and stops. The caller must own the meeting in either case, and the
    // presence of recordingkey in the query picks the branch.
    m_commands.insert(QStringLiteral("recorder.record"), [this](const HttpRequest& request, const Caller& caller) {
        const QString code = request.Value(QStringLiteral("p"));
        const ServiceStore::Meeting* meeting = m_store.MeetingByCode(code);
        if (!caller.account || !meeting || meeting->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0)
            return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("Only the meeting's host may record it."));
        const QString key = request.Value(QStringLiteral("recordingkey"));
        XmlReply reply;
        const QUuid session = QUuid::fromString(meeting->sessionGuid);
        // A stop names the recording it stops: one that names none stops nothing and starts nothing.
        const auto query = request.Query();
        // Looks for the key's presence, not its value: a query with an empty recordingkey still
        // counts as a stop, where a test for empty text would begin a new recording.
        const bool stop = std::any_of(query.cbegin(), query.cend(), [](const QPair<QString, QString>& item) {
            return item.first == QLatin1String("recordingkey");
        });
        if (!stop) {
            const QString name = request.Value(QStringLiteral("n"));
            // The store entry has to come first, because the file's path is derived from it. If
            // the data server then refuses, the entry is removed again, so the list shows no
            // recording that never ran.
            const ServiceStore::Recording& started = m_store.StartRecording(
                code, caller.account->user, name.isEmpty() ? meeting->title : name, request.Value(QStringLiteral("d")));
            // A copy, so that the removal and the reply below do not depend on a reference into
            // the store.
            const QString startedKey = started.key;
            const QString path = m_store.RecordingPath(started);
            if (path.isEmpty() || !m_data.StartRecording(session, path)) {
                m_store.RemoveRecording(startedKey);
                return XmlReply::Error(kNotRecording, QStringLiteral("Nobody is in the meeting, or it is being recorded."));
            }
            reply.Add("key", startedKey);
            return reply;
        }
        // To be stopped, the recording must exist, belong to this meeting's code and still run. A
        // second stop with the same key is refused, so it cannot overwrite the length already set.
        ServiceStore::Recording* recording = m_store.EditRecording(key);
        if (!recording || recording->accessCode != code || recording->durationSecs >= 0)
            return XmlReply::Error(kNotRecording, QStringLiteral("not recording"));
        // Milliseconds are rounded up to whole seconds: 12001 ms gives (12001 + 999) / 1000 = 13,
        // while 12000 ms gives 12. A negative result means that no recorder was there to ask.
        const qint64 recordedMs = m_data.StopRecording(session);
        // A meeting that emptied took its recorder with it: the clock says how long it ran.
        recording->durationSecs = recordedMs >= 0 ? (recordedMs + 999) / 1000
                                                  : recording->started.secsTo(QDateTime::currentDateTimeUtc());
        // The duration is now zero or more, which is what marks the recording as finished for
        // ReadRecording and for a later stop.
        m_store.Save();
        return reply;
    });
    // A caller without an account gets an empty records element, not an error.
    m_commands.insert(QStringLiteral("recorder.getRecordings"), [this](const HttpRequest& request, const Caller& caller) {
        XmlReply records;
        if (caller.account) {
            for (const ServiceStore::Recording& r : m_store.RecordingsOf(caller.account->user, request.Value(QStringLiteral("ac"))))
                records.Nest("record", Entry(r));
        }
        XmlReply reply;
        reply.Nest("records", records);
        return reply;
    });
    m_commands.insert(QStringLiteral("getVideos"), [](const HttpRequest&, const Caller&) {
        XmlReply reply;
        reply.Nest("records", XmlReply());
        return reply;
    });
    // The ownership gate of the delete, update, share and play commands. It returns null alike for
    // an unknown key, a missing account and somebody else's recording, so the reply does not tell
    // these apart. A non-null result also proves that caller.account is set.
    const auto mine = [this](const HttpRequest& request, const Caller& caller) -> ServiceStore::Recording* {
        QString key = request.Value(QStringLiteral("k"));
        if (key.isEmpty())
            key = request.Value(QStringLiteral("key"));
        ServiceStore::Recording* recording = m_store.EditRecording(key);
        if (!recording || !caller.account || recording->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0)
            return nullptr;
        return recording;
    };
    // The handler holds its own copy of mine, since it runs after this function has returned and
    // its locals are gone.
    m_commands.insert(QStringLiteral("recorder.deleteRecording"), [this, mine](const HttpRequest& request, const Caller& caller) {
        const ServiceStore::Recording* recording = mine(request, caller);
        if (!recording)
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such recording of yours."));
        // Restoring from the bin means nothing here: a deleted recording is gone.
        if (request.Value(QStringLiteral("bDelete")) != QLatin1String("false"))
            m_store.RemoveRecording(recording->key);
        // With bDelete=false the command reports success and leaves the recording as it is.
        return XmlReply();
    });
    m_commands.insert(QStringLiteral("recorder.updateRecording"), [this, mine](const HttpRequest& request, const Caller& caller) {
        ServiceStore::Recording* recording = mine(request, caller);
        if (!recording)
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such recording of yours."));
        // Both texts are replaced together, with no fallback to the stored ones: a client that
        // changes one must send the other too.
        recording->name = request.Value(QStringLiteral("n"));
        recording->description = request.Value(QStringLiteral("d"));
        m_store.Save();
        return XmlReply();
    });
    m_commands.insert(QStringLiteral("recorder.updateDurations"), [](const HttpRequest&, const Caller&) { return XmlReply(); });
    m_commands.insert(QStringLiteral("recorder.shareRecording"), [this, mine](const HttpRequest& request, const Caller& caller) {
        ServiceStore::Recording* recording = mine(request, caller);
        if (!recording)
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such recording of yours."));
        const QString code = request.Value(QStringLiteral("ac"));
        if (!m_store.MeetingByCode(code))
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No meeting has that access code."));
        // Removing before appending keeps a code in the list once, however often it is shared:
        // sharing 12 when the list holds 12,34 leaves 34,12. With b=false the removal is all that
        // happens.
        recording->shares.removeAll(code);
        if (request.Value(QStringLiteral("b")) != QLatin1String("false"))
            recording->shares.append(code);
        m_store.Save();
        return XmlReply();
    });
    // The caller must own both the recording and the meeting it is played into. The test of
    // recording comes first, as it covers the account that the owner comparison uses.
    m_commands.insert(QStringLiteral("recorder.play"), [this, mine](const HttpRequest& request, const Caller& caller) {
        const ServiceStore::Recording* recording = mine(request, caller);
        const ServiceStore::Meeting* meeting = m_store.MeetingByCode(request.Value(QStringLiteral("p")));
        if (!recording || !meeting || meeting->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0)
            return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("Only the host plays its own recordings into its meeting."));
        QVector<RecordingFile::Record> records;
        if (!ReadRecording(*recording, &records))
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("The recording cannot be read."));
        if (!m_data.PlayInto(QUuid::fromString(meeting->sessionGuid), records))
            return XmlReply::Error(kNotRecording, QStringLiteral("Nobody is in the meeting, or a recording plays there."));
        XmlReply reply;
        reply.Add("key", recording->key);
        return reply;
    });
}

// Loads a finished recording whole into memory, for recorder.play and PlaybackLookup. Callers must
// check the owner themselves.
bool ControlApi::ReadRecording(const ServiceStore::Recording& recording, QVector<RecordingFile::Record>* records) const
{
    if (recording.durationSecs < 0)
        return false;
    QFile file(m_store.RecordingPath(recording));
    // The size is tested before opening, so a file above kMaxBytes is turned down without being
    // read into memory.
    if (file.fileName().isEmpty() || file.size() > RecordingFile::kMaxBytes || !file.open(QIODevice::ReadOnly))
        return false;
    return RecordingFile::Read(file.readAll(), records);
}
