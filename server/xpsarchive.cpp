#include "server/xps.h"

#include "server/xpsxml.h"

#include <QLocale>

using namespace KX;

namespace {

const QString kDay = QStringLiteral("yyyy-MM-dd");
const QString kTextDate = QStringLiteral("ddd MMM d yyyy");

QString ListFilter(int t, int a, const QDate& from, const QDate& to)
{
    // Dates go as they stand: digits and hyphens need no encoding; a null date sends an empty value.
    return QStringLiteral("&t=%1&a=%2&df=%3&dt=%4").arg(t).arg(a).arg(from.toString(kDay), to.toString(kDay));
}

quint64 Unsigned(const QString& tag, const QString& record)
{
    return Xps::ReadTagText(tag, record, QStringLiteral("0")).toULongLong();
}

// The values of the top-level `name` elements in `text`, trimmed, empty ones left out.
QStringList Values(const QString& text, const QString& name)
{
    QStringList values;
    for (const XpsXml::Element& element : XpsXml::FindAll(text, name)) {
        const QString value = text.mid(element.contentStart, element.contentEnd - element.contentStart).trimmed();
        if (!value.isEmpty())
            values.append(value);
    }
    return values;
}

} // namespace

HRESULT Xps::SendFileCommand(const QString& command, const QString& parameters, int requestId, QObject* requester,
                             const QStringList& fileIds, const QStringList& meetingIds)
{
    // A command about no file changes nothing; nothing is sent and nothing answers.
    if (fileIds.isEmpty())
        return E_INVALIDARG;
    QString text = parameters;
    for (const QString& id : fileIds)
        text += QStringLiteral("&did=") + PercentEncode(id);
    for (const QString& id : meetingIds)
        text += QStringLiteral("&mid=") + PercentEncode(id);
    return SendCommand(command, text, requestId, requester, QVariant());
}

HRESULT Xps::FileList(int t, int a, const QDate& from, const QDate& to, QObject* requester)
{
    return SendCommand(QStringLiteral("file.list"), ListFilter(t, a, from, to), kFileListId, requester, QVariant());
}

HRESULT Xps::GuestFileList(QObject* requester)
{
    return SendCommand(QStringLiteral("file.list"), QString(), kFileListId, requester, QVariant());
}

HRESULT Xps::FileShare(int t, int a, const QDate& from, const QDate& to, const QStringList& fileIds,
                       const QStringList& meetingIds, QObject* requester)
{
    QString parameters = QStringLiteral("&t=%1&a=%2").arg(t).arg(a);
    if (from.isValid()) {
        // Qt's text form in English, whatever the user's language ("Tue Mar 5 2024").
        const QLocale english = QLocale::c();
        parameters += QStringLiteral("&df=") + PercentEncode(english.toString(from, kTextDate));
        parameters += QStringLiteral("&dt=") + PercentEncode(english.toString(to, kTextDate));
    }
    return SendFileCommand(QStringLiteral("file.share"), parameters, kFileShareId, requester, fileIds, meetingIds);
}

HRESULT Xps::FileUnshare(int t, int a, const QDate& from, const QDate& to, const QStringList& fileIds,
                         const QStringList& meetingIds, QObject* requester)
{
    return SendFileCommand(QStringLiteral("file.unshare"), ListFilter(t, a, from, to), kFileUnshareId, requester,
                           fileIds, meetingIds);
}

HRESULT Xps::FileDelete(int t, int a, const QDate& from, const QDate& to, const QStringList& fileIds,
                        QObject* requester)
{
    return SendFileCommand(QStringLiteral("file.delete"), ListFilter(t, a, from, to), kFileDeleteId, requester, fileIds,
                           {});
}

HRESULT Xps::FileArchive(int t, int a, const QDate& from, const QDate& to, bool b, const QStringList& fileIds,
                         QObject* requester)
{
    const QString parameters = ListFilter(t, a, from, to) + (b ? QStringLiteral("&b=1") : QStringLiteral("&b=0"));
    return SendFileCommand(QStringLiteral("file.archive"), parameters, kFileArchiveId, requester, fileIds, {});
}

HRESULT Xps::FileEdit(quint64 id, const QString& h, const QString& n, const QString& desc, QObject* requester)
{
    CArchive file;
    file.id = id;
    file.h = h;
    file.n = n;
    file.desc = desc;
    const QString parameters = QStringLiteral("&did=%1&h=%2&n=%3&desc=%4")
                                   .arg(QString::number(id), PercentEncode(h), PercentEncode(n), PercentEncode(desc));
    return SendCommand(QStringLiteral("file.edit"), parameters, kFileEditId, requester, QVariant::fromValue(file));
}

CArchiveList Xps::ParseArchiveList(const QString& body)
{
    CArchiveList files;
    // An empty record is skipped: it must not hide the records after it.
    const QString records = ReadTag(QStringLiteral("records"), body);
    for (const QString& record : Values(records, QStringLiteral("record"))) {
        CArchive file;
        file.id = Unsigned(QStringLiteral("id"), record);
        file.h = ReadTagText(QStringLiteral("h"), record);
        file.oid = Unsigned(QStringLiteral("oid"), record);
        file.gid = Unsigned(QStringLiteral("gid"), record);
        file.on = ReadTagText(QStringLiteral("on"), record);
        file.of = ReadTagText(QStringLiteral("of"), record);
        file.ou = ReadTagText(QStringLiteral("ou"), record);
        file.n = ReadTagText(QStringLiteral("n"), record);
        file.fn = ReadTagText(QStringLiteral("fn"), record);
        file.s = ReadTagText(QStringLiteral("s"), record, QStringLiteral("0")).toLongLong();
        file.desc = ReadTagText(QStringLiteral("desc"), record);
        file.date = ReadTagText(QStringLiteral("date"), record);
        // Access codes stand as sent, entities included.
        file.ms = Values(ReadTag(QStringLiteral("ms"), record), QStringLiteral("mac"));
        files.append(file);
    }
    return files;
}

void Xps::HandleArchiveReply(int requestId, const Reply& reply)
{
    if (requestId == kFileEditId) {
        const CArchive file = reply.userData.value<CArchive>();
        Deliver(reply.requester, SIGNAL(SignalXpsFileEditInfo(bool, CArchive)),
                [&] { emit SignalXpsFileEditInfo(reply.success, file); });
        return;
    }
    const CArchiveList files = reply.success ? ParseArchiveList(reply.body) : CArchiveList();
    switch (requestId) {
    case kFileShareId:
        Deliver(reply.requester, SIGNAL(SignalXpsFileVisibleTo(bool, CArchiveList)),
                [&] { emit SignalXpsFileVisibleTo(reply.success, files); });
        break;
    case kFileUnshareId:
        Deliver(reply.requester, SIGNAL(SignalXpsFileHiddenFrom(bool, CArchiveList)),
                [&] { emit SignalXpsFileHiddenFrom(reply.success, files); });
        break;
    case kFileListId:
        Deliver(reply.requester, SIGNAL(SignalXpsListMyFiles(bool, CArchiveList)),
                [&] { emit SignalXpsListMyFiles(reply.success, files); });
        break;
    case kFileDeleteId:
        Deliver(reply.requester, SIGNAL(SignalXpsFileDelete(bool, CArchiveList)),
                [&] { emit SignalXpsFileDelete(reply.success, files); });
        break;
    case kFileArchiveId:
        Deliver(reply.requester, SIGNAL(SignalXpsFileArchive(bool, CArchiveList)),
                [&] { emit SignalXpsFileArchive(reply.success, files); });
        break;
    default:
        break;
    }
}
