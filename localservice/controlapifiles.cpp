// The file archive commands and the file server they point to.
#include "localservice/controlapi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

constexpr int kFileTooLarge = 413;
constexpr int kNoRoomForFile = 507;
// What the multipart form adds around the file: its boundaries and the part's head.
constexpr qint64 kUploadFormBytes = 16 * 1024;
// Room the service keeps free on its disk beside an upload, so its own store can still be written.
constexpr qint64 kDiskReserveBytes = 64 * 1024 * 1024;

// The list filter of the file commands: "&a=" the location (0 current, 1 all, 2 archived) and an
// optional date range, "yyyy-MM-dd" or, from a share, the text form of a date.
struct ListFilter
{
    int location = 0;
    QDate from;
    QDate to;

    explicit ListFilter(const HttpRequest& request)
    {
        location = request.Value(QStringLiteral("a")).toInt();
        from = DateOf(request.Value(QStringLiteral("df")));
        to = DateOf(request.Value(QStringLiteral("dt")));
    }
    static QDate DateOf(const QString& text)
    {
        const QDate iso = QDate::fromString(text, Qt::ISODate);
        return iso.isValid() ? iso : QDate::fromString(text, Qt::TextDate);
    }
    bool Takes(const ServiceStore::File& file) const
    {
        if ((location == 0 && file.archived) || (location == 2 && !file.archived))
            return false;
        const QDate day = file.uploaded.date();
        return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
    }
};

QStringList Values(const HttpRequest& request, const char* name)
{
    QStringList values;
    for (const auto& item : request.Query()) {
        if (item.first == QLatin1String(name))
            values << item.second;
    }
    return values;
}

// The upload's file part, written to disk as it arrives: the part's head is skipped, and the
// closing boundary is held back until the body ends, so only the file's own bytes are kept.
class UploadStream : public BodyStream
{
public:
    using Done = std::function<HttpReply(qint64 size)>;

    UploadStream(const QString& path, const QByteArray& boundary, qint64 expected, Done done)
        : m_out(path), m_trailer("\r\n--" + boundary + "--\r\n"), m_expected(expected), m_done(std::move(done))
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_open = m_out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    ~UploadStream() override
    {
        // Unfinished: nothing half-written passes for the file.
        if (!m_finished)
            m_out.remove();
    }

    bool Write(const char* data, qint64 size) override
    {
        if (!m_open)
            return false;
        m_held.append(data, int(size));
        if (!m_inPart) {
            const int end = m_held.indexOf("\r\n\r\n");
            if (end < 0)
                return m_held.size() <= kUploadFormBytes;
            m_held.remove(0, end + 4);
            m_inPart = true;
        }
        const int keep = m_trailer.size();
        if (m_held.size() <= keep)
            return true;
        const qint64 out = m_held.size() - keep;
        if (m_written + out > m_expected || m_out.write(m_held.constData(), out) != out)
            return false;
        m_written += out;
        m_held.remove(0, int(out));
        return true;
    }

    HttpReply Finish() override
    {
        // The body must end in the closing boundary and carry exactly the size announced.
        if (!m_inPart || m_held != m_trailer || m_written != m_expected || !m_out.flush()
            || m_out.error() != QFileDevice::NoError)
            return HttpReply::Error(400, "Bad Upload");
        m_out.close();
        m_finished = true;
        return m_done(m_written);
    }

private:
    QFile m_out;
    QByteArray m_trailer;
    qint64 m_expected;
    Done m_done;
    QByteArray m_held;
    bool m_open = false;
    bool m_inPart = false;
    bool m_finished = false;
    qint64 m_written = 0;
};

} // namespace

const ServiceStore::Account* ControlApi::AccountOf(const QString& user) const
{
    return user.isEmpty() ? nullptr : m_store.FindAccount(user);
}

// A file is named to clients by the path its upload went to, so a file manager finds the file it
// just uploaded in the list by the handle the upload gave it.
QString ControlApi::UploadPath(const ServiceStore::File& file)
{
    return QStringLiteral("/upload/") + file.handle;
}

XmlReply ControlApi::FileEntry(const ServiceStore::File& f) const
{
    // A guest's file shows who put it there; every other file its owner.
    const QString by = f.guest.isEmpty() ? f.owner : f.guest;
    const ServiceStore::Account* account = AccountOf(by);
    const QString name = account ? (account->alias.isEmpty() ? account->firstName : account->alias) : by;
    XmlReply entry;
    entry.Add("id", qint64(f.id)).Add("h", UploadPath(f)).Add("oid", 0).Add("gid", f.guest.isEmpty() ? 0 : qint64(f.id));
    entry.Add("on", name).Add("of", account ? account->firstName : QString()).Add("ou", by).Add("n", f.name);
    entry.Add("fn", f.fileName).Add("s", f.size).Add("desc", f.description);
    entry.Add("date", f.uploaded.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    XmlReply codes;
    for (const QString& code : f.meetings)
        codes.Add("mac", code);
    entry.Nest("ms", codes);
    return entry;
}

bool ControlApi::MayFetch(const ServiceStore::File& file, const ServiceStore::Account& account) const
{
    if (IsMine(file, account) || file.guest.compare(account.user, Qt::CaseInsensitive) == 0)
        return true;
    // Others take what the owner offers in a meeting they are in: never a guest's file, nor one
    // the owner archived.
    if (!file.guest.isEmpty() || file.archived)
        return false;
    for (const ServiceStore::Meeting& meeting : m_store.MeetingsFor(account)) {
        if (file.meetings.contains(meeting.accessCode))
            return true;
    }
    return false;
}

bool ControlApi::IsMine(const ServiceStore::File& file, const ServiceStore::Account& account)
{
    return !account.guest && file.owner.compare(account.user, Qt::CaseInsensitive) == 0;
}

XmlReply ControlApi::FileList(const HttpRequest& request, const Caller& caller) const
{
    XmlReply records;
    const ListFilter filter(request);
    for (const ServiceStore::File& file : m_store.Files()) {
        if (!file.complete)
            continue;
        // A guest account sees what it uploaded (archived by the host or not: a host's download
        // with Auto Archive must not take it out of the guest's sight) and what is offered to it;
        // an owner its archive.
        const bool uploadedByCaller =
            !file.guest.isEmpty() && file.guest.compare(caller.account->user, Qt::CaseInsensitive) == 0;
        const bool listed = caller.account->guest
                                ? uploadedByCaller || (MayFetch(file, *caller.account) && !file.archived)
                                : IsMine(file, *caller.account) && filter.Takes(file);
        if (listed)
            records.Nest("record", FileEntry(file));
    }
    XmlReply reply;
    reply.Nest("records", records);
    return reply;
}

XmlReply ControlApi::StartUpload(const HttpRequest& request, const Caller& caller, bool support)
{
    bool sized = false;
    const qint64 size = request.Value(QStringLiteral("s")).toLongLong(&sized);
    if (!sized || size <= 0)
        return XmlReply::Error(400, QStringLiteral("An upload needs the file's size."));
    // Refused before a byte is sent: too large for the service, or for the room on its disk.
    if (size > kMaxUploadBytes)
        return XmlReply::Error(kFileTooLarge, QStringLiteral("The file has %1 bytes; this service takes files of up to %2 bytes.")
                                              .arg(size)
                                              .arg(kMaxUploadBytes));
    const QStorageInfo disk(m_store.Folder());
    if (disk.isValid() && disk.bytesAvailable() - kDiskReserveBytes < size)
        return XmlReply::Error(kNoRoomForFile, QStringLiteral("The service has no room for a file of %1 bytes.").arg(size));
    QString owner = caller.account ? caller.account->user : QString();
    QString guest;
    QStringList meetings;
    if (!support) {
        if (!caller.account)
            return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("Sign in to keep files."));
        const QList<ServiceStore::Meeting> mine = m_store.MeetingsFor(*caller.account);
        for (const QString& id : Values(request, "mid")) {
            const auto found = std::find_if(mine.cbegin(), mine.cend(),
                                            [&id](const ServiceStore::Meeting& m) { return QString::number(m.id) == id; });
            if (found == mine.cend())
                return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such meeting of yours."));
            meetings << found->accessCode;
            // A guest's file goes into the archive of the meeting's owner.
            if (caller.account->guest)
                owner = found->owner;
        }
        if (caller.account->guest) {
            if (meetings.isEmpty())
                return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("A guest's file goes to a meeting."));
            guest = caller.account->user;
        } else if (meetings.isEmpty()) {
            // The host's file manager names no meeting: its files are offered in the owner's meetings.
            for (const ServiceStore::Meeting& meeting : mine)
                meetings << meeting.accessCode;
        }
    }
    // A peer's file name is kept as a label only; the file lives under a handle of ours.
    const QString fileName = QFileInfo(request.Value(QStringLiteral("fn"))).fileName();
    ServiceStore::File& file = m_store.AddFile(owner, request.Value(QStringLiteral("n")), fileName,
                                               request.Value(QStringLiteral("desc")));
    file.size = size;
    file.guest = guest;
    file.meetings = meetings;
    m_store.Save();
    XmlReply reply = ServerAddresses();
    reply.Add("handle", UploadPath(file));
    return reply;
}

void ControlApi::AddFileCommands()
{
    m_commands.insert(QStringLiteral("file.upload"), [this](const HttpRequest& request, const Caller& caller) {
        return StartUpload(request, caller, false);
    });
    m_commands.insert(QStringLiteral("file.uploadForSupport"), [this](const HttpRequest& request, const Caller& caller) {
        return StartUpload(request, caller, true);
    });
    // "&b=0": the uploader gave up (cancelled, failed); an upload that never completed goes.
    m_commands.insert(QStringLiteral("file.uploadSuccess"), [this](const HttpRequest& request, const Caller& caller) {
        QString handle = request.Value(QStringLiteral("h"));
        if (handle.startsWith(QLatin1String("/upload/")))
            handle = handle.mid(8);
        const ServiceStore::File* file = m_store.FileByHandle(handle);
        const QString who = caller.account ? caller.account->user : QString();
        const QString uploader = file && !file->guest.isEmpty() ? file->guest : file ? file->owner : QString();
        if (file && !file->complete && request.Value(QStringLiteral("b")) == QLatin1String("0")
            && uploader.compare(who, Qt::CaseInsensitive) == 0)
            m_store.RemoveFile(file->id);
        return XmlReply();
    });
    const auto signedIn = [](auto command) {
        return [command](const HttpRequest& request, const Caller& caller) {
            if (!caller.account)
                return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("Sign in to use the file archive."));
            return command(request, caller);
        };
    };
    m_commands.insert(QStringLiteral("file.list"),
                      signedIn([this](const HttpRequest& request, const Caller& caller) { return FileList(request, caller); }));
    // The files a command names, each the caller's own; null with the refusal otherwise.
    const auto owned = [this](const HttpRequest& request, const Caller& caller, QList<ServiceStore::File*>* files) {
        for (const QString& id : Values(request, "did")) {
            ServiceStore::File* file = m_store.FileById(id.toULongLong());
            if (!file || !IsMine(*file, *caller.account))
                return false;
            files->append(file);
        }
        return true;
    };
    const QString notYours = QStringLiteral("File not found or you are not the owner of file.");
    m_commands.insert(QStringLiteral("file.getDownloadKey"), signedIn([this, notYours](const HttpRequest& request, const Caller& caller) {
        const ServiceStore::File* file = m_store.FileById(request.Value(QStringLiteral("did")).toULongLong());
        if (!file || !file->complete || !MayFetch(*file, *caller.account))
            return XmlReply::Error(HttpReply::kNotFound, notYours);
        XmlReply reply = ServerAddresses();
        reply.Add("did", qint64(file->id)).Add("h", UploadPath(*file)).Add("key", file->key);
        return reply;
    }));
    m_commands.insert(QStringLiteral("file.edit"), signedIn([this, owned, notYours](const HttpRequest& request, const Caller& caller) {
        QList<ServiceStore::File*> files;
        if (!owned(request, caller, &files) || files.size() != 1)
            return XmlReply::Error(HttpReply::kNotFound, notYours);
        files.first()->name = request.Value(QStringLiteral("n"));
        files.first()->description = request.Value(QStringLiteral("desc"));
        m_store.Save();
        return XmlReply();
    }));
    m_commands.insert(QStringLiteral("file.delete"), signedIn([this, owned, notYours](const HttpRequest& request, const Caller& caller) {
        QList<ServiceStore::File*> files;
        if (!owned(request, caller, &files))
            return XmlReply::Error(HttpReply::kNotAllowed, notYours);
        QList<quint64> ids;
        for (const ServiceStore::File* file : files)
            ids << file->id;
        for (const quint64 id : ids)
            m_store.RemoveFile(id);
        return FileList(request, caller);
    }));
    // "&b=1" restores, "&b=0" archives: an archived file is offered in no meeting.
    m_commands.insert(QStringLiteral("file.archive"), signedIn([this, owned, notYours](const HttpRequest& request, const Caller& caller) {
        QList<ServiceStore::File*> files;
        if (!owned(request, caller, &files))
            return XmlReply::Error(HttpReply::kNotAllowed, notYours);
        const bool restore = request.Value(QStringLiteral("b")) == QLatin1String("1");
        for (ServiceStore::File* file : files)
            file->archived = !restore;
        m_store.Save();
        return FileList(request, caller);
    }));
    for (const bool share : {true, false}) {
        m_commands.insert(share ? QStringLiteral("file.share") : QStringLiteral("file.unshare"),
                          signedIn([this, owned, notYours, share](const HttpRequest& request, const Caller& caller) {
            QList<ServiceStore::File*> files;
            if (!owned(request, caller, &files))
                return XmlReply::Error(HttpReply::kNotAllowed, notYours);
            QStringList codes;
            const QList<ServiceStore::Meeting> meetings = m_store.MeetingsOf(caller.account->user);
            for (const QString& id : Values(request, "mid")) {
                const auto found = std::find_if(meetings.cbegin(), meetings.cend(),
                                                [&id](const ServiceStore::Meeting& m) { return QString::number(m.id) == id; });
                if (found == meetings.cend())
                    return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("No such meeting of yours."));
                codes << found->accessCode;
            }
            for (ServiceStore::File* file : files) {
                for (const QString& code : codes) {
                    file->meetings.removeAll(code);
                    if (share)
                        file->meetings << code;
                }
            }
            m_store.Save();
            return FileList(request, caller);
        }));
    }
}

std::unique_ptr<BodyStream> ControlApi::OpenUpload(const HttpRequest& head, HttpReply* refusal, bool* refused)
{
    const QByteArray path = head.Path();
    if (head.Method() != "POST" || !path.startsWith("/upload/"))
        return nullptr;
    *refused = true;
    ServiceStore::File* file = m_store.FileByHandle(QString::fromLatin1(path.mid(8)));
    if (!file || file->complete) {
        *refusal = HttpReply::Error(HttpReply::kNotFound, "Not Found");
        return nullptr;
    }
    const QByteArray type = head.Header("Content-Type");
    const int at = type.indexOf("boundary=");
    const QByteArray boundary = at < 0 ? QByteArray() : type.mid(at + 9).trimmed();
    // The form around the file is small: a body much longer than the file announced is refused.
    if (boundary.isEmpty() || boundary.size() > 200 || head.BodyLength() > file->size + kUploadFormBytes) {
        *refusal = HttpReply::Error(kFileTooLarge, "Not The Announced Size");
        return nullptr;
    }
    *refused = false;
    const QString handle = file->handle;
    const QString target = m_store.FilePath(*file);
    return std::make_unique<UploadStream>(target + QStringLiteral(".part"), boundary, file->size,
                                          [this, handle, target](qint64 size) {
        ServiceStore::File* done = m_store.FileByHandle(handle);
        QFile::remove(target);
        if (!done || !QFile::rename(target + QStringLiteral(".part"), target))
            return HttpReply::Error(500, "Cannot Store");
        done->size = size;
        done->complete = true;
        m_store.Save();
        HttpReply reply;
        reply.body = XmlReply().Document();
        return reply;
    });
}

HttpReply ControlApi::AnswerFile(const HttpRequest& request)
{
    const QByteArray path = request.Path();
    if (request.Method() == "GET" && path.startsWith("/file/")) {
        // "/file/<upload path>?<key>&id=<id>": the key is the query's first, nameless part.
        QString handle = HttpRequest::Decode(path.mid(6));
        if (handle.startsWith(QLatin1String("/upload/")))
            handle = handle.mid(8);
        ServiceStore::File* file = m_store.FileByHandle(handle);
        const QString key = HttpRequest::Decode(request.RawQuery().split('&').value(0));
        if (!file || !file->complete || key != file->key)
            return HttpReply::Error(HttpReply::kNotFound, "Not Found");
        HttpReply reply;
        reply.contentType = "application/octet-stream";
        reply.bodyFile = m_store.FilePath(*file);
        return reply;
    }
    return HttpReply::Error(HttpReply::kNotFound, "Not Found");
}
