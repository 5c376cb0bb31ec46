// The file archive commands and the file server they point to.
#include "localservice/controlapi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {


XmlReply Entry(const ServiceStore::File& f)
{
    XmlReply entry;
    entry.Add("id", qint64(f.id)).Add("h", f.handle).Add("on", f.owner).Add("ou", f.owner).Add("n", f.name);
    entry.Add("fn", f.fileName).Add("s", f.size).Add("desc", f.description);
    entry.Add("date", f.uploaded.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    return entry;
}

// The file part of the client's multipart body.
QByteArray FilePart(const QByteArray& body)
{
    const int start = body.indexOf("\r\n\r\n");
    const int end = body.lastIndexOf("\r\n--");
    if (start < 0 || end < start + 4)
        return QByteArray();
    return body.mid(start + 4, end - start - 4);
}

} // namespace

XmlReply ControlApi::StartUpload(const HttpRequest& request, const Caller& caller)
{
    const QString owner = caller.account ? caller.account->user : QString();
    // A peer's file name is kept as a label only; the file lives under a handle of ours.
    const QString fileName = QFileInfo(request.Value(QStringLiteral("fn"))).fileName();
    const ServiceStore::File& file = m_store.AddFile(owner, request.Value(QStringLiteral("n")), fileName,
                                                     request.Value(QStringLiteral("desc")));
    XmlReply reply = ServerAddresses();
    reply.Add("handle", QStringLiteral("/upload/") + file.handle);
    return reply;
}

void ControlApi::AddFileCommands()
{
    for (const char* word : {"file.upload", "file.uploadForSupport"})
        m_commands.insert(QLatin1String(word), [this](const HttpRequest& request, const Caller& caller) {
            return StartUpload(request, caller);
        });
    m_commands.insert(QStringLiteral("file.uploadSuccess"), [](const HttpRequest&, const Caller&) { return XmlReply(); });
    m_commands.insert(QStringLiteral("file.list"), [this](const HttpRequest&, const Caller& caller) {
        XmlReply records;
        if (caller.account) {
            for (const ServiceStore::File& file : m_store.FilesOf(caller.account->user))
                records.Nest("record", Entry(file));
        }
        XmlReply reply;
        reply.Nest("records", records);
        return reply;
    });
    const auto owned = [this](const QString& id, const Caller& caller) -> ServiceStore::File* {
        ServiceStore::File* file = m_store.FileById(id.toULongLong());
        if (!file || !caller.account || file->owner.compare(caller.account->user, Qt::CaseInsensitive) != 0)
            return nullptr;
        return file;
    };
    m_commands.insert(QStringLiteral("file.getDownloadKey"), [this, owned](const HttpRequest& request, const Caller& caller) {
        const ServiceStore::File* file = owned(request.Value(QStringLiteral("did")), caller);
        if (!file || !file->complete)
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("File not found or you are not the owner of file."));
        XmlReply reply = ServerAddresses();
        reply.Add("did", qint64(file->id)).Add("h", file->handle).Add("key", file->key);
        return reply;
    });
    m_commands.insert(QStringLiteral("file.edit"), [this, owned](const HttpRequest& request, const Caller& caller) {
        ServiceStore::File* file = owned(request.Value(QStringLiteral("did")), caller);
        if (!file)
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("File not found or you are not the owner of file."));
        file->name = request.Value(QStringLiteral("n"));
        file->description = request.Value(QStringLiteral("desc"));
        m_store.Save();
        return XmlReply();
    });
    m_commands.insert(QStringLiteral("file.delete"), [this, owned](const HttpRequest& request, const Caller& caller) {
        for (const auto& item : request.Query()) {
            if (item.first != QLatin1String("did"))
                continue;
            const ServiceStore::File* file = owned(item.second, caller);
            if (!file)
                return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("File not found or you are not the owner of file."));
            m_store.RemoveFile(file->id);
        }
        return XmlReply();
    });
    // Sharing with meetings and the archive flag change nothing a local service shows.
    for (const char* word : {"file.share", "file.unshare", "file.archive"})
        m_commands.insert(QLatin1String(word), [](const HttpRequest&, const Caller&) { return XmlReply(); });
}

HttpReply ControlApi::AnswerFile(const HttpRequest& request)
{
    const QByteArray path = request.Path();
    if (request.Method() == "POST" && path.startsWith("/upload/")) {
        ServiceStore::File* file = m_store.FileByHandle(QString::fromLatin1(path.mid(8)));
        if (!file || file->complete)
            return HttpReply::Error(HttpReply::kNotFound, "Not Found");
        QDir().mkpath(QFileInfo(m_store.FilePath(*file)).absolutePath());
        QFile out(m_store.FilePath(*file));
        const QByteArray bytes = FilePart(request.Body());
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return HttpReply::Error(500, "Cannot Store");
        file->size = bytes.size();
        file->complete = true;
        m_store.Save();
        HttpReply reply;
        reply.body = XmlReply().Document();
        return reply;
    }
    if (request.Method() == "GET" && path.startsWith("/file/")) {
        // "/file/<handle>?<key>&id=<id>": the key is the query's first, nameless part.
        ServiceStore::File* file = m_store.FileByHandle(HttpRequest::Decode(path.mid(6)));
        const QString key = HttpRequest::Decode(request.RawQuery().split('&').value(0));
        if (!file || !file->complete || key != file->key)
            return HttpReply::Error(HttpReply::kNotFound, "Not Found");
        QFile in(m_store.FilePath(*file));
        if (!in.open(QIODevice::ReadOnly))
            return HttpReply::Error(HttpReply::kNotFound, "Not Found");
        HttpReply reply;
        reply.contentType = "application/octet-stream";
        reply.body = in.readAll();
        return reply;
    }
    return HttpReply::Error(HttpReply::kNotFound, "Not Found");
}
