// Uploads of grading files to the portal and downloads into the grading folder.
#include "web/tutoramaapi.h"

#include "web/webviewbridgeobject.h"
#include "web/websurface.h"

#include "core/services/logwindow.h"

#include <QAuthenticator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace KX {

namespace {

const QByteArray kCrLf = "\r\n";
const QByteArray kBoundaryPrefix = "---------------------------";

const QString kSuccess = QStringLiteral("success");
const QString kResultOk = QStringLiteral("0");
const QString kResultLocalFailure = QStringLiteral("-1");
const QString kResultExists = QStringLiteral("-2");

// The page's list travels as the text of a JSON array inside the command.
QJsonArray commandList(const QString& command, const QString& key)
{
    const QJsonObject object = QJsonDocument::fromJson(command.toUtf8()).object();
    return QJsonDocument::fromJson(object.value(key).toString().toUtf8()).array();
}

// Transfers go to the service's own hosts; a page cannot make the client fetch local files or
// post grading files elsewhere.
bool transferAllowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
           && WebViewBridgeObject::IsServiceHost(url);
}

bool redirectAllowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty();
}

QString redirectRefused(int redirects)
{
    return QString::number(redirects >= TutoramaApi::kMaxRedirects ? QNetworkReply::TooManyRedirectsError
                                                                    : QNetworkReply::InsecureRedirectError);
}

QString redirectReason(const QUrl& target)
{
    return TutoramaApi::tr("Redirect not followed: %1").arg(loggedUrl(target));
}

QString refusedAddress()
{
    return TutoramaApi::tr("Transfers go only to the service's own hosts");
}

bool headerSafe(const QString& value)
{
    return !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n'));
}

} // namespace

bool TutoramaApi::mayCarryCredentials(const QUrl& url)
{
    return WebViewBridgeObject::IsServicePage(url);
}

QNetworkRequest TutoramaApi::createRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    // Each hop is looked at here, so credentials never follow a redirect to another host or to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (mayCarryCredentials(url) && headerSafe(m_user) && headerSafe(m_password)) {
        request.setRawHeader("X-Kestrix-eMail", m_user.toUtf8());
        request.setRawHeader("X-Kestrix-pAssword", m_password.toUpper().toUtf8());
    }
    if (headerSafe(m_userAgent))
        request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    return request;
}

QUrl TutoramaApi::redirectTarget(QNetworkReply* reply)
{
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return target.isEmpty() ? QUrl() : reply->url().resolved(target);
}

// ---- uploads

void TutoramaApi::uploadFiles(const QString& url, const QString& command)
{
    const QJsonArray files = commandList(command, QStringLiteral("files"));
    m_uploadQueue.clear();
    // A POST still running answers its own item when it ends; it no longer holds up the queue.
    m_queueUpload = nullptr;
    for (const QJsonValue& value : files) {
        const QJsonObject file = value.toObject();
        UploadItem item;
        item.url = QUrl(url);
        item.filename = file.value(QStringLiteral("filename")).toString();
        item.extra = file.value(QStringLiteral("extra")).toString();
        item.upload = file.value(QStringLiteral("upload")).toBool();
        const QFileInfo info(resolve(item.filename));
        item.size = info.isFile() ? qint32(info.size()) : 0;
        item.id = m_nextUploadId++;
        m_uploadQueue.append(item);
    }
    log(QStringLiteral("Tutorama: Upload requested, file count: %1").arg(files.size()));
    QTimer::singleShot(0, this, &TutoramaApi::ExecuteUpload);
}

void TutoramaApi::ExecuteUpload()
{
    while (!m_queueUpload && !m_uploadQueue.isEmpty()) {
        const UploadItem item = m_uploadQueue.first();
        if (!transferAllowed(item.url)) {
            m_uploadQueue.removeFirst();
            uploadFinished(item, false, QString::number(QNetworkReply::ContentAccessDenied), refusedAddress());
            continue;
        }
        m_queueUpload = postUpload(item, 0);
        if (!m_queueUpload) {
            m_uploadQueue.removeFirst();
            uploadFinished(item, false, kResultLocalFailure, tr("Could not read from local filesystem"));
        }
    }
}

QByteArray TutoramaApi::newBoundary(const QByteArray& content, QRandomGenerator& generator)
{
    for (;;) {
        const quint32 first = generator.generate();
        const quint32 second = generator.generate();
        const quint32 third = generator.generate();
        const QByteArray boundary =
            kBoundaryPrefix + QByteArray::number(third) + QByteArray::number(second) + QByteArray::number(first);
        if (!content.contains(boundary))
            return boundary;
    }
}

QByteArray TutoramaApi::multipartBody(const QByteArray& boundary, const UploadItem& item, const QByteArray& content)
{
    QByteArray body;
    body += "--" + boundary + kCrLf;
    body += "Content-Disposition: form-data; name=\"extra\"" + kCrLf + kCrLf;
    body += item.extra.toUtf8() + kCrLf;
    if (item.upload && !item.filename.isEmpty()) {
        // The name sits in a quoted header parameter: a quote or a line break would end it.
        QString name = item.filename;
        name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        body += "--" + boundary + kCrLf;
        body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + name.toUtf8() + "\"" + kCrLf;
        body += "Content-Type: application/octet-stream" + kCrLf;
        body += "Content-Transfer-Encoding: binary" + kCrLf + kCrLf;
        body += content;
    }
    body += kCrLf + "--" + boundary + "--";
    return body;
}

QNetworkReply* TutoramaApi::postUpload(const UploadItem& item, int redirects)
{
    QByteArray content;
    if (item.upload && !item.filename.isEmpty()) {
        QFile file(resolve(item.filename));
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
            log(QStringLiteral("Tutorama: Could not read %1 for upload").arg(item.filename));
            return nullptr;
        }
        content = file.readAll();
    }
    const QByteArray boundary = newBoundary(content, *QRandomGenerator::global());
    const QByteArray body = multipartBody(boundary, item, content);
    QNetworkRequest request = createRequest(item.url);
    request.setRawHeader("Host", item.url.host().toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=") + boundary);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    log(QStringLiteral("Tutorama: Upload posted - filename: %1, size: %2, upload:%3, extra:%4, url: %5")
            .arg(item.filename)
            .arg(item.size)
            .arg(item.upload ? 1 : 0)
            .arg(item.extra, loggedUrl(item.url)));
    QNetworkReply* reply = m_uploadManager.post(request, body);
    m_uploads.insert(reply, {item, redirects});
    return reply;
}

void TutoramaApi::SlotNAMUploadFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const bool ownsQueue = reply == m_queueUpload;
    if (ownsQueue)
        m_queueUpload = nullptr;
    if (!m_uploads.contains(reply))
        return;
    Transfer<UploadItem> transfer = m_uploads.take(reply);
    const QUrl target = redirectTarget(reply);
    if (!target.isEmpty()) {
        if (transfer.redirects >= kMaxRedirects || !redirectAllowed(target)) {
            uploadFinished(transfer.item, ownsQueue, redirectRefused(transfer.redirects), redirectReason(target));
            return;
        }
        transfer.item.url = target;
        QNetworkReply* next = postUpload(transfer.item, transfer.redirects + 1);
        if (!next)
            uploadFinished(transfer.item, ownsQueue, kResultLocalFailure, tr("Could not read from local filesystem"));
        else if (ownsQueue)
            m_queueUpload = next;
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        log(QStringLiteral("Tutorama: Upload of %1 failed: %2").arg(loggedUrl(reply->url()), reply->errorString()));
        uploadFinished(transfer.item, ownsQueue, QString::number(reply->error()), reply->errorString());
        return;
    }
    log(QStringLiteral("Tutorama: Upload of %1 succeeded to: %2").arg(transfer.item.filename, loggedUrl(reply->url())));
    uploadFinished(transfer.item, ownsQueue, kResultOk, kSuccess);
}

void TutoramaApi::uploadFinished(const UploadItem& item, bool ownsQueue, const QString& result, const QString& reason)
{
    if (ownsQueue) {
        for (int i = 0; i < m_uploadQueue.size(); ++i) {
            if (m_uploadQueue.at(i).id == item.id) {
                m_uploadQueue.removeAt(i);
                break;
            }
        }
    }
    emit SignalUploadFinished(answer({{QStringLiteral("action"), QStringLiteral("onGbUploadFinished")},
                                      {QStringLiteral("extra"), item.extra},
                                      {QStringLiteral("filename"), item.filename},
                                      {QStringLiteral("reason"), reason},
                                      {QStringLiteral("result"), result}}));
    if (ownsQueue)
        ExecuteUpload();
}

// ---- downloads

void TutoramaApi::downloadFiles(const QString& command)
{
    const QJsonArray urls = commandList(command, QStringLiteral("urls"));
    m_downloadQueue.clear();
    m_queueDownload = nullptr;
    for (const QJsonValue& value : urls) {
        const QJsonObject file = value.toObject();
        DownloadItem item;
        item.filename = file.value(QStringLiteral("filename")).toString();
        item.size = file.value(QStringLiteral("size")).toInt();
        item.url = QUrl(file.value(QStringLiteral("url")).toString());
        if (item.url.isValid())
            m_downloadQueue.append(item);
    }
    log(QStringLiteral("Tutorama: Download requested, file count: %1").arg(urls.size()));
    QTimer::singleShot(0, this, &TutoramaApi::ExecuteDownload);
}

void TutoramaApi::ExecuteDownload()
{
    while (!m_queueDownload && !m_downloadQueue.isEmpty()) {
        const DownloadItem item = m_downloadQueue.first();
        const QString path = resolve(item.filename);
        QString result;
        QString reason;
        if (path.isEmpty()) {
            result = kResultLocalFailure;
            reason = tr("Could not write to local filesystem");
        } else if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
            result = kResultExists;
            reason = tr("Filename already exists");
        } else if (!transferAllowed(item.url)) {
            result = QString::number(QNetworkReply::ContentAccessDenied);
            reason = refusedAddress();
        } else {
            m_queueDownload = startDownload(item, 0);
            return;
        }
        m_downloadQueue.removeFirst();
        downloadFinished(item, false, result, reason);
    }
}

QNetworkReply* TutoramaApi::startDownload(const DownloadItem& item, int redirects)
{
    QNetworkReply* reply = m_downloadManager.get(createRequest(item.url));
    m_downloads.insert(reply, {item, redirects});
    log(QStringLiteral("Tutorama: Download requested, filename: %1 url: %2").arg(item.filename, loggedUrl(item.url)));
    return reply;
}

void TutoramaApi::SlotNAMFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const bool ownsQueue = reply == m_queueDownload;
    if (ownsQueue)
        m_queueDownload = nullptr;
    if (!m_downloads.contains(reply))
        return;
    Transfer<DownloadItem> transfer = m_downloads.take(reply);
    const QUrl target = redirectTarget(reply);
    if (!target.isEmpty()) {
        if (transfer.redirects >= kMaxRedirects || !redirectAllowed(target)) {
            downloadFinished(transfer.item, ownsQueue, redirectRefused(transfer.redirects), redirectReason(target));
            return;
        }
        transfer.item.url = target;
        QNetworkReply* next = startDownload(transfer.item, transfer.redirects + 1);
        if (ownsQueue)
            m_queueDownload = next;
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        log(QStringLiteral("Tutorama: Download of %1 failed: %2").arg(loggedUrl(reply->url()), reply->errorString()));
        downloadFinished(transfer.item, ownsQueue, QString::number(reply->error()), reply->errorString());
        return;
    }
    const QString path = localDownloadPath(transfer.item);
    if (path.isEmpty() || writeReplyToFile(path, reply) < 0) {
        downloadFinished(transfer.item, ownsQueue, kResultLocalFailure, tr("Could not write to local filesystem"));
        return;
    }
    downloadFinished(transfer.item, ownsQueue, kResultOk, kSuccess);
    log(QStringLiteral("Tutorama: Download of %1 succeeded (saved to %2)").arg(loggedUrl(reply->url()), path));
}

QString TutoramaApi::localDownloadPath(const DownloadItem& item) const
{
    return resolve(item.filename);
}

qint64 TutoramaApi::writeReplyToFile(const QString& path, QNetworkReply* reply)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log(QStringLiteral("Tutorama: Could not open %1 for writing: %2").arg(path, file.errorString()));
        return -1;
    }
    // A portal file is data: whatever was at the path before, it never becomes a program.
    file.setPermissions(file.permissions()
                        & ~(QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    const QByteArray data = reply->readAll();
    const qint64 written = file.write(data);
    file.close();
    log(QStringLiteral("Tutorama: File written to disk, filename:%1, writtenBytes: %2").arg(path).arg(written));
    return written == data.size() && file.error() == QFileDevice::NoError ? written : -1;
}

void TutoramaApi::downloadFinished(const DownloadItem& item, bool ownsQueue, const QString& result,
                                   const QString& reason)
{
    if (ownsQueue && !m_downloadQueue.isEmpty())
        m_downloadQueue.removeFirst();
    emit SignalDownloadFinished(answer({{QStringLiteral("action"), QStringLiteral("onGbDownloadFinished")},
                                        {QStringLiteral("filename"), item.filename},
                                        {QStringLiteral("reason"), reason},
                                        {QStringLiteral("result"), result}}));
    if (ownsQueue)
        ExecuteDownload();
}

// ---- TLS and authentication

void TutoramaApi::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // Not ignored: the transfer fails with the handshake error and the page hears it.
    for (const QSslError& error : errors)
        log(QStringLiteral("Tutorama: TLS error from %1: %2").arg(loggedUrl(reply->url()), error.errorString()));
}

void TutoramaApi::authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    // The account's password answers the service's own hosts over https only; any other
    // challenge stays unanswered and its transfer fails.
    if (!mayCarryCredentials(reply->url()) || m_user.isEmpty()) {
        log(QStringLiteral("Tutorama: left the challenge of %1 unanswered").arg(loggedUrl(reply->url())));
        return;
    }
    authenticator->setUser(m_user);
    authenticator->setPassword(m_password);
}

} // namespace KX
