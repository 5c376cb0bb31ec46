/*
 * Polls the server for event records over HTTP GET and reports local presence to it with requests
 * of the same form. Each one carries the last sequence number seen, and each reply, to a poll or a
 * report, ends in replyFinished. A good reply is parsed into records, which raise signals or
 * change the interval, and sets the next poll; a failed one goes to RetryLater. Polling therefore
 * lives on its replies: with an empty account email nothing is sent and no timer is set.
 */
#include "net/presence.h"

#include "net/kxhttprequest.h"
#include "net/server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// What one record element held. The flags tell whether a child element was there at all, so an
// empty text or a zero is not mistaken for a missing one.
struct EventRecord
{
    qint64 seq = 0;
    bool newLogin = false;
    QString loginKey;
    QString loginLocation;
    bool newInterval = false;
    qint64 seconds = 0;
    bool queues = false;
    QString queuesXml;
};

QString Encoded(const QString& value)
{
    return KxHttpRequest::QueryValue(value);
}

// Writes the element the reader stands on, with everything inside it, as compact XML.
QString CopyElement(QXmlStreamReader& reader)
{
    QString text;
    QXmlStreamWriter writer(&text);
    int depth = 0;
    // The first pass handles the element the reader already stands on, before anything is read.
    // For <myQueues><q/></myQueues> depth runs 1, 2, 1, 0, and the loop ends on the closing tag,
    // where ReadRecord's readNextStartElement can go on to the next sibling.
    for (bool first = true; first || (depth > 0 && !reader.atEnd()); first = false) {
        if (!first)
            reader.readNext();
        if (reader.isStartElement()) {
            writer.writeStartElement(reader.name().toString());
            writer.writeAttributes(reader.attributes());
            ++depth;
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
            --depth;
        } else if (reader.isCharacters()) {
            writer.writeCharacters(reader.text().toString());
        }
    }
    return text;
}

// The text of the named direct children of the element the reader stands on.
void ReadChildren(QXmlStreamReader& reader, const QStringList& names, QStringList* values)
{
    *values = QStringList();
    // One empty string per name, so callers can use values.at(i) even when that child is missing.
    // If a child occurs twice, the last one wins.
    for (int i = 0; i < names.size(); ++i)
        values->append(QString());
    while (reader.readNextStartElement()) {
        const int index = names.indexOf(reader.name().toString());
        if (index >= 0)
            (*values)[index] = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            reader.skipCurrentElement();
    }
}

// Each branch must consume its element up to the end tag; otherwise the next readNextStartElement
// would go down into it instead of on to its sibling.
EventRecord ReadRecord(QXmlStreamReader& reader)
{
    EventRecord record;
    QStringList values;
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("seq")) {
            // Text that is not a number gives 0, the same as a missing element.
            record.seq = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toLongLong();
        } else if (name == QLatin1String("newLoginLocation")) {
            ReadChildren(reader, {QStringLiteral("pz4"), QStringLiteral("loc")}, &values);
            record.newLogin = true;
            record.loginKey = values.at(0);
            record.loginLocation = values.at(1);
        } else if (name == QLatin1String("setGetEventsInterval")) {
            ReadChildren(reader, {QStringLiteral("secs")}, &values);
            record.newInterval = true;
            record.seconds = values.at(0).trimmed().toLongLong();
        } else if (name == QLatin1String("myQueues")) {
            record.queues = true;
            record.queuesXml = CopyElement(reader);
        } else {
            reader.skipCurrentElement();
        }
    }
    return record;
}

// Every "r" element in document order; none when the document does not parse.
QList<EventRecord> ReadRecords(const QByteArray& body)
{
    QList<EventRecord> records;
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("r"))
            records.append(ReadRecord(reader));
    }
    // An error after complete records drops those too. A reply cut off in the middle thus leaves
    // the sequence number alone, and the next request asks from the same point.
    if (reader.hasError())
        return {};
    return records;
}

} // namespace

// `command` goes into the URL as it is, and `extra` must come already encoded, with its leading
// "&". A poll after record 7 ends in "&command=presence.getEvents&lastseq=7".
QNetworkRequest webCommandRequest(const QString& command, const QString& extra)
{
    const QString email = Server::Email();
    const QString password = Server::Password();
    const QString userAgent = Server::UserAgent();
    // These three go into raw headers below. The empty request returned here has no valid URL,
    // which Send takes as a sign not to send.
    if (!KxHttpRequest::IsHeaderSafe(email) || !KxHttpRequest::IsHeaderSafe(password)
        || !KxHttpRequest::IsHeaderSafe(userAgent))
        return QNetworkRequest();
    const QString text = Server::PortalUrl() + QStringLiteral("Control?eMail=") + Encoded(email)
        + QStringLiteral("&locationkey=") + Encoded(Server::LocationKey()) + QStringLiteral("&command=") + command
        + extra;
    // The values are percent-encoded already; fromEncoded keeps them so, and strict mode makes a
    // malformed text an invalid URL.
    QNetworkRequest request(QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode));
    if (request.url().scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);
    }
    request.setRawHeader("X-Kestrix-eMail", email.toUtf8());
    request.setRawHeader("X-Kestrix-pAssword", password.toUtf8());
    request.setRawHeader("User-Agent", userAgent.toUtf8());
    return request;
}

Presence::Presence(const Timing& timing)
    : m_manager(new QNetworkAccessManager(this)), m_timer(new QTimer(this)), m_timing(timing),
      m_retryMs(timing.retryFirstMs)
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &Presence::replyFinished);
    connect(m_timer, &QTimer::timeout, this, &Presence::SlotTimerGetEvents, Qt::QueuedConnection);
    // Single shot, because ProcessReply or RetryLater sets the next poll once a request has
    // finished.
    m_timer->setSingleShot(true);
    m_timer->start(m_timing.firstPollMs);
}

// The connections are made by name, so the window needs no type beyond QObject here. A signature
// that does not match is found only at run time, when connect fails with a warning.
void Presence::ConnectTo(Presence* presence, QObject* mainWindow)
{
    connect(mainWindow, SIGNAL(SignalPresenceLogin(QString)), presence, SLOT(SlotPresenceLogin(QString)));
    connect(mainWindow, SIGNAL(SignalPresenceClearLogin()), presence, SLOT(SlotPresenceClearLogin()));
    connect(mainWindow, SIGNAL(SignalPresenceRunning(bool)), presence, SLOT(SlotPresenceRunning(bool)));
    connect(mainWindow, SIGNAL(SignalPresenceCallStatus(QString, bool, bool, bool)), presence,
            SLOT(SlotPresenceCallStatus(QString, bool, bool, bool)));
    connect(mainWindow, SIGNAL(SignalPresenceAtKeyboard(bool)), presence, SLOT(SlotPresenceAtKeyboard(bool)));
    connect(presence, SIGNAL(SignalNewLoginLocation(QString)), mainWindow, SLOT(SlotNewLoginLocation(QString)));
    connect(presence, SIGNAL(SignalQueueInfo(QString)), mainWindow, SLOT(SlotQueueInfo(QString)));
}

QString Presence::LastSeq() const
{
    return QStringLiteral("&lastseq=%1").arg(m_lastSequence);
}

void Presence::Send(const QString& command, const QString& extra)
{
    // Without an account there is nobody to report: polling rests until the next login.
    if (Server::Email().isEmpty())
        return;
    const QNetworkRequest request = webCommandRequest(command, LastSeq() + extra);
    if (!request.url().isValid())
        return;
    QNetworkReply* reply = m_manager->get(request);
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Nothing is read before the reply finishes, so this counts all that has arrived. The
        // abort finishes the reply with an error, and it goes to RetryLater unparsed.
        if (reply->bytesAvailable() > kMaxReplyBytes)
            reply->abort();
    });
}

void Presence::SlotTimerGetEvents()
{
    // A poll asked for now replaces the one that was waiting.
    m_timer->stop();
    Send(QStringLiteral("presence.getEvents"));
}

void Presence::SlotPresenceLogin(const QString& location)
{
    Send(QStringLiteral("presence.login"), QStringLiteral("&loc=") + Encoded(location));
}

void Presence::SlotPresenceClearLogin()
{
    Server::ClearLogin();
    m_timer->stop();
}

void Presence::SlotPresenceRunning(bool running)
{
    Send(running ? QStringLiteral("presence.start") : QStringLiteral("presence.stop"));
}

// With voice and detail on and data off, the flags are sent as "&vo=1&da=0&ic=1".
void Presence::SlotPresenceCallStatus(const QString& accessCode, bool voice, bool data, bool detail)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    Send(QStringLiteral("presence.callStatus"), QStringLiteral("&ac=") + Encoded(accessCode) + QStringLiteral("&vo=")
                                                    + flag(voice) + QStringLiteral("&da=") + flag(data)
                                                    + QStringLiteral("&ic=") + flag(detail));
}

void Presence::SlotPresenceAtKeyboard(bool atKeyboard)
{
    Send(atKeyboard ? QStringLiteral("presence.present") : QStringLiteral("presence.away"));
}

void Presence::replyFinished(QNetworkReply* reply)
{
    // Deferred, as the reply must not be deleted inside a slot of the finished signal; placed
    // first, it covers the early returns below.
    reply->deleteLater();
    const bool failed = reply->error() != QNetworkReply::NoError;
    // Once the email is empty, a reply still under way sets neither a retry nor a next poll.
    if (Server::Email().isEmpty())
        return;
    if (failed) {
        RetryLater();
        return;
    }
    // One success puts the delay back to its first value.
    m_retryMs = m_timing.retryFirstMs;
    ProcessReply(reply->readAll());
}

void Presence::RetryLater()
{
    // A poll that is already waiting stays; a failed poll must not end polling for good.
    if (m_timer->isActive())
        return;
    m_timer->start(m_retryMs);
    // The delay doubles after each retry that is set: a first delay of 5 s and a maximum of 60 s
    // would give 5, 10, 20, 40, 60 and then 60 again.
    m_retryMs = qMin(m_retryMs * 2, m_timing.retryMaxMs);
}

void Presence::ProcessReply(const QByteArray& body)
{
    // The reply to a report also replaces a waiting poll, since it brings the same records a poll
    // would.
    m_timer->stop();
    for (const EventRecord& record : ReadRecords(body)) {
        // Overlapping requests can bring the same record twice. With 7 as the last number, records
        // 7, 8, 8 lead to one handling, that of the first 8.
        if (record.seq <= m_lastSequence)
            continue;
        m_lastSequence = record.seq;
        // A login under this location's own key, in whatever letter case, is not announced.
        if (record.newLogin && record.loginKey.compare(Server::LocationKey(), Qt::CaseInsensitive) != 0)
            emit SignalNewLoginLocation(record.loginLocation);
        if (record.newInterval) {
            // Seconds beyond the maximum would overflow once made milliseconds.
            const qint64 ms = record.seconds > m_timing.maxIntervalMs / 1000 ? m_timing.maxIntervalMs
                                                                            : record.seconds * 1000;
            // An interval of 0 seconds, or one that is not a number, is raised to minIntervalMs.
            m_interval = int(qBound<qint64>(m_timing.minIntervalMs, ms, m_timing.maxIntervalMs));
        }
        if (record.queues)
            emit SignalQueueInfo(record.queuesXml);
    }
    // Also reached when the body held no records or did not parse, so polling goes on at the
    // current interval.
    m_timer->start(m_interval);
}
