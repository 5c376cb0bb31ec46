// Recorder commands and the recordings list. The local service keeps the record of a recording
// (who, when, how long); it does not store the session's media.
#include "localservice/controlapi.h"

namespace {

constexpr int kNotAllowed = 403;
constexpr int kNotFound = 404;
constexpr int kNotRecording = 417;

XmlReply Entry(const ServiceStore::Recording& r)
{
    XmlReply entry;
    entry.Add("h", r.key).Add("n", r.name).Add("d", r.description).Add("ac", r.accessCode);
    entry.Add("t", qMax<qint64>(0, r.durationSecs)).Add("cr", r.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    entry.Flag("o", true).Flag("hd", true).Flag("hv", false).Flag("mp", false);
    return entry;
}

} // namespace

void ControlApi::AddRecordingCommands()
{
    m_commands.insert(QStringLiteral("recorder.record"), [this](const HttpRequest& request, const Caller& caller) {
        const QString code = request.Value(QStringLiteral("p"));
        const ServiceStore::Meeting* meeting = m_store.MeetingByCode(code);
        if (!caller.account || !meeting || meeting->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0)
            return XmlReply::Error(kNotAllowed, QStringLiteral("Only the meeting's host may record it."));
        const QString key = request.Value(QStringLiteral("recordingkey"));
        XmlReply reply;
        if (key.isEmpty()) {
            const QString name = request.Value(QStringLiteral("n"));
            reply.Add("key", m_store.StartRecording(code, caller.account->user, name.isEmpty() ? meeting->title : name,
                                                    request.Value(QStringLiteral("d")))
                                 .key);
            return reply;
        }
        ServiceStore::Recording* recording = m_store.EditRecording(key);
        if (!recording || recording->accessCode != code || recording->durationSecs >= 0)
            return XmlReply::Error(kNotRecording, QStringLiteral("not recording"));
        recording->durationSecs = recording->started.secsTo(QDateTime::currentDateTimeUtc());
        m_store.Save();
        return reply;
    });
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
    const auto mine = [this](const HttpRequest& request, const Caller& caller) -> ServiceStore::Recording* {
        QString key = request.Value(QStringLiteral("k"));
        if (key.isEmpty())
            key = request.Value(QStringLiteral("key"));
        ServiceStore::Recording* recording = m_store.EditRecording(key);
        if (!recording || !caller.account || recording->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0)
            return nullptr;
        return recording;
    };
    m_commands.insert(QStringLiteral("recorder.deleteRecording"), [this, mine](const HttpRequest& request, const Caller& caller) {
        const ServiceStore::Recording* recording = mine(request, caller);
        if (!recording)
            return XmlReply::Error(kNotFound, QStringLiteral("No such recording of yours."));
        // Restoring from the bin means nothing here: a deleted recording is gone.
        if (request.Value(QStringLiteral("bDelete")) != QLatin1String("false"))
            m_store.RemoveRecording(recording->key);
        return XmlReply();
    });
    m_commands.insert(QStringLiteral("recorder.updateRecording"), [this, mine](const HttpRequest& request, const Caller& caller) {
        ServiceStore::Recording* recording = mine(request, caller);
        if (!recording)
            return XmlReply::Error(kNotFound, QStringLiteral("No such recording of yours."));
        recording->name = request.Value(QStringLiteral("n"));
        recording->description = request.Value(QStringLiteral("d"));
        m_store.Save();
        return XmlReply();
    });
    m_commands.insert(QStringLiteral("recorder.updateDurations"), [](const HttpRequest&, const Caller&) { return XmlReply(); });
    m_commands.insert(QStringLiteral("recorder.shareRecording"), [](const HttpRequest&, const Caller&) { return XmlReply(); });
    m_commands.insert(QStringLiteral("recorder.play"), [](const HttpRequest&, const Caller&) {
        return XmlReply::Error(kNotRecording, QStringLiteral("The local service keeps no recorded media to play."));
    });
}
