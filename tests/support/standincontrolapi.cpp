#include "tests/support/standincontrolapi.h"

#include <QFile>

namespace {

QByteArray Path(const RecordedRequest& request)
{
    QByteArray target = request.target.split('?').value(0);
    // Through a plain proxy the target is absolute.
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const int slash = target.indexOf('/', target.indexOf("//") + 2);
        target = slash < 0 ? QByteArray("/") : target.mid(slash);
    }
    return target;
}

// The file part of the client's multipart body.
// The part named "file" of a form that has several; otherwise the first part.
QByteArray FilePart(const QByteArray& body)
{
    const int named = body.indexOf("name=\"file\"");
    const int start = body.indexOf("\r\n\r\n", named < 0 ? 0 : named);
    const int end = body.lastIndexOf("\r\n--");
    if (start < 0 || end < start + 4)
        return QByteArray();
    return body.mid(start + 4, end - start - 4);
}

StandInReply Xml(const QByteArray& body, int status = 200)
{
    StandInReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

} // namespace

bool StandInControlApi::IsCommand(const RecordedRequest& request)
{
    return Path(request).endsWith("/Control");
}

QString StandInControlApi::Command(const RecordedRequest& request)
{
    return IsCommand(request) ? Value(request, QStringLiteral("command")) : QString();
}

QList<QPair<QString, QString>> StandInControlApi::Query(const RecordedRequest& request)
{
    QList<QPair<QString, QString>> items;
    const int question = request.target.indexOf('?');
    if (question < 0)
        return items;
    for (const QByteArray& pair : request.target.mid(question + 1).split('&')) {
        const int equals = pair.indexOf('=');
        QByteArray name = equals < 0 ? pair : pair.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // The client sends blanks as "+" only where it did not encode them.
        value.replace('+', ' ');
        items.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return items;
}

QString StandInControlApi::Value(const RecordedRequest& request, const QString& name)
{
    for (const auto& item : Query(request)) {
        if (item.first == name)
            return item.second;
    }
    return QString();
}

QByteArray StandInControlApi::FixtureBytes(const QString& command, const QString& variant)
{
    QFile file(qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/control/%1/%2.xml").arg(command, variant));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void StandInControlApi::SetVariant(const QString& command, const QString& variant)
{
    Behaviour behaviour = m_behaviours.value(command);
    behaviour.variant = variant;
    m_behaviours.insert(command, behaviour);
}

StandInReply StandInControlApi::FileServerAnswer(const RecordedRequest& request, const QByteArray& path)
{
    StandInReply reply;
    if (m_fileServer.silent || m_fileServer.hangUp) {
        reply.silent = m_fileServer.silent;
        reply.hangUp = m_fileServer.hangUp;
        return reply;
    }
    if (m_fileServer.failStatus > 0) {
        reply = Xml("<html><body>Refused</body></html>", m_fileServer.failStatus);
        reply.reason = "Refused";
        return reply;
    }
    if (request.method == "POST") {
        m_uploads.insert(path, FilePart(request.body));
        reply = Xml("<kestrix><status>ok</status></kestrix>");
    } else if (path.startsWith("/file/")) {
        const QByteArray handle = QByteArray::fromPercentEncoding(path.mid(6));
        reply = Xml("<html><body>Not Found</body></html>", 404);
        reply.reason = "Not Found";
        for (auto it = m_uploads.cbegin(); it != m_uploads.cend(); ++it) {
            if (QByteArray::fromPercentEncoding(it.key()).endsWith(handle))
                reply = Xml(it.value());
        }
    } else {
        reply = Xml("<html><body>Not Found</body></html>", 404);
        reply.reason = "Not Found";
    }
    if (m_fileServer.cutAt >= 0 && m_fileServer.cutAt < reply.body.size()) {
        reply.announcedLength = reply.body.size();
        reply.body.truncate(m_fileServer.cutAt);
    }
    return reply;
}

StandInWebServer::Handler StandInControlApi::Handler()
{
    return [this](const RecordedRequest& request) { return Answer(request); };
}

StandInReply StandInControlApi::Answer(const RecordedRequest& request)
{
    const QByteArray path = Path(request);
    if (!IsCommand(request))
        return FileServerAnswer(request, path);

    const QString command = Command(request);
    Behaviour behaviour = m_behaviours.value(command);
    for (const auto& item : Query(request)) {
        const QString key = command + QLatin1Char('&') + item.first + QLatin1Char('=') + item.second;
        if (m_selected.contains(key))
            behaviour = m_selected.value(key);
    }
    StandInReply reply;
    if (behaviour.silent) {
        reply.silent = true;
        return reply;
    }
    if (!behaviour.redirectTo.isEmpty()) {
        reply.status = 302;
        reply.reason = "Found";
        reply.extraHeaders.append("Location: " + behaviour.redirectTo);
    } else if (behaviour.failStatus > 0) {
        reply.status = behaviour.failStatus;
        reply.reason = "Internal Server Error";
        reply.body = "<html><head><title>Error</title></head><body><p>Internal Server Error</p></body></html>";
    } else {
        QByteArray body = FixtureBytes(command, behaviour.variant);
        // An empty fixture is an empty reply; only a missing one is "not found".
        if (!QFile::exists(qEnvironmentVariable("KX_TEST_DATA")
                           + QStringLiteral("/control/%1/%2.xml").arg(command, behaviour.variant))) {
            reply.status = 404;
            reply.reason = "Not Found";
            return reply;
        }
        for (auto it = m_variables.cbegin(); it != m_variables.cend(); ++it)
            body.replace("${" + it.key().toUtf8() + "}", it.value().toUtf8());
        reply.body = body;
        if (behaviour.cutAt >= 0) {
            reply.body.truncate(behaviour.cutAt);
            reply.contentLength = false;
        }
    }
    if (behaviour.delayMs > 0) {
        reply.cuts = {0};
        reply.pauseMs = behaviour.delayMs;
    }
    return reply;
}
