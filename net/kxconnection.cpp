#include "net/kxconnection.h"

#include "net/kxhttprequest.h"
#include "net/kxproxylist.h"
#include "net/kxsocket.h"

#include "core/services/kxstate.h"
#include "core/services/iprogressupdate.h"
#include "core/services/logwindow.h"
#include "core/services/platformutils.h"
#include "core/services/appversion.h"
#include "net/iconnectionnotify.h"

#include <algorithm>

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QNetworkProxy>
#include <QVector>

using namespace KX;

namespace {

constexpr quint16 kDefaultHttpProxyPort = 80;
constexpr quint16 kDefaultHttpsProxyPort = 443;
const QByteArray kEndTag = QByteArrayLiteral("</kestrix>");
// Trailing blank lines after the end tag are allowed, within reason.
constexpr int kEndTagWindow = 4096;

QMutex g_listMutex;
QVector<KxConnection*> g_active;
QVector<KxConnection*> g_finished;
QVector<KxConnection*> g_waiting; // for a proxy's credentials
// How many times each proxy ("host:port") was given new credentials: a refusal of a request that
// went out before the newest ones is no reason to ask the user again.
QHash<QString, quint64> g_credentialsGiven;
bool g_shuttingDown = false;
QPointer<QObject> g_preferences;
int g_startTimeoutMs = KxConnection::kStartTimeoutMs;
int g_ioTimeoutMs = KxConnection::kIoTimeoutMs;

} // namespace

void KxConnection::SetTimeouts(int startMs, int ioMs)
{
    g_startTimeoutMs = startMs > 0 ? startMs : kStartTimeoutMs;
    g_ioTimeoutMs = ioMs > 0 ? ioMs : kIoTimeoutMs;
}

int KxConnection::StartTimeoutMs()
{
    return g_startTimeoutMs;
}

int KxConnection::IoTimeoutMs()
{
    return g_ioTimeoutMs;
}

void KxConnection::SetPreferences(QObject* preferences)
{
    g_preferences = preferences;
    if (preferences)
        return;
    // Nobody is left to answer: what waited for credentials ends with the proxy's refusal, once
    // the one who left has gone.
    QVector<KxConnection*> waiting;
    {
        QMutexLocker lock(&g_listMutex);
        waiting.swap(g_waiting);
    }
    for (KxConnection* connection : qAsConst(waiting)) {
        QMetaObject::invokeMethod(
            connection, [connection] { connection->ResumeAfterCredentials(false); }, Qt::QueuedConnection);
    }
}

KxConnection* KxConnection::Create(QObject* receiver, const QString& host, quint16 port, bool ssl, bool raw,
                                   IConnectionNotify* notify, const QVariant& context)
{
    PurgeFinished();
    const bool secureKind = ssl || raw;
    KxProxyInfo proxy;
    KxProxyInfo* selected = nullptr;
    if (Succeeded(KxProxyList::SelectProxy(secureKind, &selected)) && selected)
        proxy = *selected;

    auto* connection = new KxConnection(host, port, ssl, raw, proxy);
    if (receiver) {
        connect(connection,
                SIGNAL(SignalConnectionResponse(const KxConnection*, QString, int, QString, int, QObject*, QVariant)),
                receiver, SLOT(SlotConnectionResponse(const KxConnection*, QString, int, QString, int, QObject*, QVariant)));
    }
    {
        QMutexLocker lock(&g_listMutex);
        g_active.append(connection);
    }
    connection->Start(notify, context);
    return connection;
}

KxConnection::KxConnection(const QString& host, quint16 port, bool ssl, bool raw, const KxProxyInfo& proxy)
    : m_host(host), m_port(port), m_ssl(ssl), m_raw(raw), m_proxyHost(host), m_proxyPort(port),
      m_secureKind(ssl || raw), m_proxyRecord(proxy)
{
    const QString scheme = ssl ? QStringLiteral("https") : raw ? QStringLiteral("tcp") : QStringLiteral("http");
    m_urlText = QStringLiteral("%1://%2:%3").arg(scheme, host).arg(port);

    const QString proxyAddress = m_proxyRecord.GetAddress();
    if (!proxyAddress.isEmpty()) {
        m_proxyHost = proxyAddress;
        m_proxyPort = m_proxyRecord.GetPort();
        if (m_proxyPort == 0)
            m_proxyPort = m_secureKind ? kDefaultHttpsProxyPort : kDefaultHttpProxyPort;
        m_proxyKey = m_proxyRecord.GetDescription();
    }
    const bool otherHost = !m_proxyHost.isEmpty() && m_proxyHost.compare(host, Qt::CaseInsensitive) != 0;
    // A SOCKS5 proxy relays the bytes as they are: TLS and the request stay end to end.
    m_socks = otherHost && m_proxyRecord.GetType() == KxProxyInfo::Socks5;
    m_viaProxy = otherHost && !m_socks;
    // Through an HTTP proxy, TLS and raw exchanges run inside a CONNECT tunnel, so nothing meant
    // for an https server crosses the proxy in the clear.
    m_tunnel = m_viaProxy && m_secureKind;

    const QString target = QStringLiteral("http%1://%2:%3").arg(ssl ? QStringLiteral("s") : QString(), host).arg(port);
    if (m_viaProxy)
        m_route = QStringLiteral("%1 via http://%2:%3").arg(target, m_proxyHost).arg(m_proxyPort);
    else if (m_socks)
        m_route = QStringLiteral("%1 via socks5://%2:%3").arg(target, m_proxyHost).arg(m_proxyPort);
    else
        m_route = QStringLiteral("%1 via DIRECT CONNECTION").arg(target);

    m_ioTimer.setSingleShot(true);
    connect(&m_ioTimer, &QTimer::timeout, this, &KxConnection::SlotTimeOut);
    if (g_preferences) {
        connect(this, SIGNAL(SignalPromptForCredentials(QString, quint16)), g_preferences,
                SLOT(SlotPromptForCredentials(QString, quint16)), Qt::QueuedConnection);
        connect(g_preferences, SIGNAL(SignalNewProxy()), this, SLOT(SlotNewProxy()));
    }
    connect(this, &KxConnection::SignalSendHttpResponse, this, &KxConnection::SlotSendHttpResponse);
    m_socket = MakeSocket();
}

KxSocket* KxConnection::MakeSocket()
{
    if (m_viaProxy)
        return new KxSocket(this, m_proxyHost, m_proxyPort, false);
    auto* socket = new KxSocket(this, m_host, m_port, m_ssl);
    if (m_socks) {
        const KxProxyInfo proxy = CurrentProxyRecord();
        socket->SetProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, m_proxyHost, m_proxyPort, proxy.GetUserName(),
                                       proxy.GetPassword()));
    }
    return socket;
}

KxConnection::~KxConnection()
{
    m_ioTimer.stop();
    {
        QMutexLocker lock(&g_listMutex);
        g_waiting.removeAll(this);
    }
    CloseFile();
    delete m_socket;
    qDeleteAll(m_retiredSockets);
}

void KxConnection::Start(IConnectionNotify* notify, const QVariant& context)
{
    m_notify = notify;
    m_context = context;
    m_delivered = false;
    m_tunnelUp = false;
    m_progress = nullptr;
    m_aborted = false;
    m_trailerSent = false;
    m_status = -1;
    m_state = Connecting;
    {
        QMutexLocker lock(&g_listMutex);
        m_credentialsSeen = g_credentialsGiven.value(ProxyKey(m_proxyHost, m_proxyPort));
    }
    m_ioTimer.start(StartTimeoutMs());
    LogWindow::Log(QStringLiteral("Connecting: to '%1'").arg(m_route), 3);
    m_socket->Connect();
}

bool KxConnection::Active() const
{
    return KxState::ApplicationRunning() && !m_finished && !m_waitingForCredentials && !FromRetiredSocket();
}

bool KxConnection::FromRetiredSocket() const
{
    const QObject* from = sender();
    return from && std::any_of(m_retiredSockets.cbegin(), m_retiredSockets.cend(),
                               [from](const KxSocket* socket) { return socket == from; });
}

QString KxConnection::UserAgent()
{
    static const QString userAgent = QStringLiteral("PZ5 (%1, %2)").arg(GetAppVersion(), getOsVersionString());
    return userAgent;
}

HRESULT KxConnection::SetAccount(const QString& email, const QString& password)
{
    m_email = email;
    m_password = password;
    return S_OK;
}

HRESULT KxConnection::Finish()
{
    QMutexLocker lock(&g_listMutex);
    const int index = g_active.indexOf(this);
    if (index < 0)
        return E_FAIL;
    g_active.remove(index);
    g_waiting.removeAll(this);
    m_waitingForCredentials = false;
    m_finished = true;
    m_ioTimer.stop();
    if (m_state != Idle)
        m_state = Closing;
    m_socket->Close();
    if (!g_shuttingDown)
        g_finished.append(this);
    return S_OK;
}

bool KxConnection::PurgeFinished()
{
    QVector<KxConnection*> finished;
    {
        QMutexLocker lock(&g_listMutex);
        finished.swap(g_finished);
    }
    qDeleteAll(finished);
    return finished.isEmpty();
}

bool KxConnection::DestroyAll()
{
    QVector<KxConnection*> active;
    {
        QMutexLocker lock(&g_listMutex);
        g_shuttingDown = true;
        active.swap(g_active);
    }
    for (KxConnection* connection : active) {
        connection->m_finished = true;
        connection->m_socket->Close();
    }
    qDeleteAll(active);
    QMutexLocker lock(&g_listMutex);
    g_shuttingDown = false;
    return active.isEmpty();
}

void KxConnection::SlotNewProxy()
{
    // A new proxy applies to connections made from now on.
}

void KxConnection::SlotConnected()
{
    if (!Active())
        return;
    if (m_tunnel && !m_tunnelUp) {
        WriteConnect();
        return;
    }
    BeginExchange();
}

void KxConnection::BeginExchange()
{
    m_bytesRead = 0;
    m_parser = KxHttpReplyParser();
    m_body.clear();
    m_status = 0;
    m_state = Connected;
    m_ioTimer.stop();
    WriteRequest();
}

void KxConnection::SlotReadyRead()
{
    if (!Active() || m_delivered)
        return;
    m_ioTimer.start(IoTimeoutMs());
    if (m_tunnel && !m_tunnelUp) {
        ReadTunnelReply();
        return;
    }
    if (m_raw) {
        if (m_notify)
            m_notify->OnReadyRead(this, &m_context);
        return;
    }
    ReadReply();
}

void KxConnection::ReadReply()
{
    if (m_aborted) {
        Stop();
        return;
    }
    for (;;) {
        const QByteArray piece = m_socket->ReadSome(kReadPieceBytes);
        if (piece.isEmpty())
            break;
        m_bytesRead += piece.size();
        const bool hadHead = m_parser.HeadParsed();
        QByteArray bodyPiece;
        if (!m_parser.Feed(piece, &bodyPiece)) {
            Fail(false);
            return;
        }
        if (!m_parser.HeadParsed())
            continue;
        if (!hadHead) {
            m_status = m_parser.Status();
            if (m_progress && m_parser.ContentLength() >= 0) {
                m_progress->ProgressSize(m_parser.ContentLength());
                if (m_requestId == KxHttpRequest::kDownloadId)
                    m_progress->ProgressStart(m_parser.ContentLength(), m_localPath, m_remotePath);
            }
        }
        if (!TakeBody(bodyPiece, !hadHead)) {
            Fail(false);
            return;
        }
        if (m_aborted) {
            Stop();
            return;
        }
    }
    if (m_requestId == KxHttpRequest::kUploadId || m_parser.ContentLength() >= 0 || !m_parser.HeadParsed())
        return;
    // Only the tail can hold the end tag; trimming the whole body on every read would be quadratic.
    if (m_file == nullptr && m_body.right(kEndTagWindow).trimmed().endsWith(kEndTag))
        emit SignalSendHttpResponse();
}

bool KxConnection::TakeBody(const QByteArray& bytes, bool firstPiece)
{
    if (m_requestId != KxHttpRequest::kDownloadId || !m_file) {
        m_body += bytes;
        return true;
    }
    // A download reports every piece, the first one even when it is empty.
    if ((firstPiece || !bytes.isEmpty()) && m_progress && !m_progress->ProgressUpdate(bytes.size()))
        m_aborted = true;
    if (bytes.isEmpty() || m_file->write(bytes) == bytes.size())
        return true;
    TellFileUnwritable();
    return false;
}

void KxConnection::SlotReadyWrite()
{
    if (!Active() || m_delivered)
        return;
    m_ioTimer.start(IoTimeoutMs());
    if (m_aborted) {
        Stop();
        return;
    }
    if (m_requestId == KxHttpRequest::kUploadId && m_state == RequestWritten)
        WriteNextUploadPiece();
}

void KxConnection::SlotTimeOut()
{
    m_ioTimer.stop();
    SlotError(QAbstractSocket::SocketTimeoutError);
}

void KxConnection::SlotError(QAbstractSocket::SocketError error)
{
    if (!Active())
        return;
    if (error == QAbstractSocket::RemoteHostClosedError) {
        Stop();
        return;
    }
    Fail(true);
}

void KxConnection::Stop()
{
    m_ioTimer.stop();
    // What arrived before the end is still read; then the socket goes.
    HandleDisconnect();
    m_socket->Close();
}

void KxConnection::Fail(bool advanceProxy)
{
    const bool firstFailure = !m_failed;
    m_failed = true;
    if (!m_delivered)
        TellProgressFailed();
    Stop();
    if (advanceProxy && firstFailure) {
        KxProxyInfo* next = nullptr;
        KxProxyList::AdvanceProxy(m_secureKind, &next);
    }
}

void KxConnection::TellProgressFailed()
{
    if (m_progress && !m_progressFinished) {
        m_progressFinished = true;
        m_progress->ProgressFinished(1);
    }
}

void KxConnection::SlotDisconnected()
{
    if (!Active())
        return;
    HandleDisconnect();
}

void KxConnection::HandleDisconnect()
{
    m_ioTimer.stop();
    if (m_state == Idle)
        return;
    const bool wasExchanging = m_state >= Connected;
    m_state = Idle;
    if (m_raw) {
        IConnectionNotify* notify = m_notify;
        m_notify = nullptr;
        if (notify)
            notify->OnFinished(this, &m_context);
        return;
    }
    if (wasExchanging && !m_failed)
        ReadReply();
    // A reply that stops short of its announced length is a failed exchange.
    if (wasExchanging && m_parser.HeadParsed() && m_parser.Truncated() && !m_failed) {
        m_failed = true;
        TellProgressFailed();
    }
    if (!m_delivered)
        SlotSendHttpResponse();
}

QString KxConnection::ReplyUrl() const
{
    QString url;
    if (m_viaProxy)
        url = QStringLiteral("[proxy %1:%2] ").arg(m_proxyHost).arg(m_proxyPort);
    return url + QStringLiteral("%1://%2:%3%4").arg(m_ssl ? QStringLiteral("https") : QStringLiteral("http"), m_host)
                     .arg(m_port)
                     .arg(KxHttpRequest::OriginUri(m_path));
}

void KxConnection::SlotSendHttpResponse()
{
    if (!KxState::ApplicationRunning() || m_delivered || m_finished || m_waitingForCredentials)
        return;
    m_ioTimer.stop();
    if (m_status == 407 && !m_failed && !m_aborted && WaitForCredentials())
        return;
    m_delivered = true;
    if (m_failed || m_aborted)
        m_status = -1;

    // Every byte counts: a NUL is no part of a reply, and converting up to it would show the
    // rest as missing rather than the whole as broken.
    if (m_status > 0 && m_body.contains('\0')) {
        LogWindow::Log(QStringLiteral("Connecting: malformed reply (a NUL byte) from '%1'").arg(m_route), 0);
        m_status = kMalformedReply;
        m_body.clear();
    }
    QString body = QString::fromUtf8(m_body.constData(), m_body.size());
    m_body.clear();
    body = FinishTransferBody(m_status, body);

    if (m_status == 407 && (m_viaProxy || m_socks) && !m_refusalAnswered) {
        m_socket->Close();
        m_state = Closing;
        emit SignalPromptForCredentials(m_proxyHost, m_proxyPort);
    }
    QObject* requester = m_requester;
    m_requester = nullptr;
    emit SignalConnectionResponse(this, ReplyUrl(), m_status, body, m_requestId, requester, m_context);
    Finish();
}

// Waiting for a proxy's credentials ------------------------------------------------------------------

bool KxConnection::WaitForCredentials()
{
    if (!g_preferences || m_refusalAnswered || !(m_viaProxy || m_socks))
        return false;
    m_ioTimer.stop();
    m_socket->Close();
    m_waitingForCredentials = true;
    bool answeredSince = false;
    {
        QMutexLocker lock(&g_listMutex);
        answeredSince = g_credentialsGiven.value(ProxyKey(m_proxyHost, m_proxyPort)) != m_credentialsSeen;
        if (!answeredSince)
            g_waiting.append(this);
    }
    // Sent before the user's last answer and refused after it: it goes again with that answer.
    if (answeredSince) {
        QMetaObject::invokeMethod(this, [this] { ResumeAfterCredentials(true); }, Qt::QueuedConnection);
        return true;
    }
    emit SignalPromptForCredentials(m_proxyHost, m_proxyPort);
    return true;
}

QString KxConnection::ProxyKey(const QString& proxyAddress, quint16 proxyPort)
{
    return QStringLiteral("%1:%2").arg(proxyAddress.trimmed().toLower()).arg(proxyPort);
}

bool KxConnection::IsWaitingOn(const QString& proxyAddress, quint16 proxyPort) const
{
    return m_proxyPort == proxyPort && m_proxyHost.compare(proxyAddress.trimmed(), Qt::CaseInsensitive) == 0;
}

bool KxConnection::IsWaitingForCredentials(const QString& proxyAddress, quint16 proxyPort)
{
    QMutexLocker lock(&g_listMutex);
    for (const KxConnection* connection : qAsConst(g_waiting)) {
        if (connection->IsWaitingOn(proxyAddress, proxyPort))
            return true;
    }
    return false;
}

void KxConnection::AnswerCredentials(const QString& proxyAddress, quint16 proxyPort, bool given)
{
    QVector<KxConnection*> answered;
    {
        QMutexLocker lock(&g_listMutex);
        if (given)
            ++g_credentialsGiven[ProxyKey(proxyAddress, proxyPort)];
        for (KxConnection* connection : qAsConst(g_waiting)) {
            if (connection->IsWaitingOn(proxyAddress, proxyPort))
                answered.append(connection);
        }
        for (KxConnection* connection : qAsConst(answered))
            g_waiting.removeAll(connection);
    }
    for (KxConnection* connection : qAsConst(answered))
        connection->ResumeAfterCredentials(given);
}

void KxConnection::RemindWaiting()
{
    QVector<KxConnection*> reminders;
    {
        QMutexLocker lock(&g_listMutex);
        for (KxConnection* connection : qAsConst(g_waiting)) {
            const bool asked = std::any_of(reminders.cbegin(), reminders.cend(), [connection](const KxConnection* other) {
                return other->IsWaitingOn(connection->m_proxyHost, connection->m_proxyPort);
            });
            if (!asked)
                reminders.append(connection);
        }
    }
    for (KxConnection* connection : qAsConst(reminders))
        emit connection->SignalPromptForCredentials(connection->m_proxyHost, connection->m_proxyPort);
}

void KxConnection::ResumeAfterCredentials(bool given)
{
    if (!m_waitingForCredentials || m_finished)
        return;
    m_waitingForCredentials = false;
    // A file transfer is not repeated (its file and progress have moved on): it ends with the
    // refusal, and the next one goes out with the answer.
    if (!given || m_file) {
        m_refusalAnswered = true;
        m_status = 407;
        if (m_raw) {
            m_state = Closing;
            HandleDisconnect();
        } else {
            SlotSendHttpResponse();
        }
        return;
    }
    // The same exchange again, on a socket of its own, with the credentials the proxy now has.
    disconnect(m_socket, nullptr, this, nullptr);
    m_retiredSockets.append(m_socket);
    m_socket = MakeSocket();
    m_parser = KxHttpReplyParser();
    m_body.clear();
    m_bytesRead = 0;
    m_tunnelUp = false;
    m_tunnelRequested = false;
    m_tunnelHead.clear();
    m_requestWritten = false;
    m_failed = false;
    m_aborted = false;
    LogWindow::Log(QStringLiteral("Connecting again with new proxy credentials: to '%1'").arg(m_route), 3);
    Start(m_notify, m_context);
}
