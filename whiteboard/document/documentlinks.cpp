// Linked pictures of a normal slide: image shapes and backgrounds whose picture lies in the
// service's storage, fetched over https into the slide's disk cache.
#include "whiteboard/document/document.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/linkpolicy.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace KX {

namespace {

// The commandId() by which linkedImageShape recognises the commands that added a shape.
constexpr int kAddShape = 1;
// Up to this size an undecodable reply is logged as text too: it is most likely an error page.
constexpr int kShownReplyBytes = 150;
// These properties travel on the reply itself, so several downloads can run at once and each
// finished reply still tells which shape, address and hop it belongs to.
const char kShapeIdProperty[] = "shapeId";
const char kUrlProperty[] = "url";
const char kExpireProperty[] = "expire";
const char kHopsProperty[] = "hops";
const char kTooLargeProperty[] = "tooLarge";

// The codes that send the client to another address. Other 3xx codes, such as 304, are not treated
// as redirects.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Storage links carry signed queries that grant access; they stay out of the log.
QString loggable(const QUrl& url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

QString loggable(const QString& url) { return loggable(QUrl(url)); }

// Qt's error texts name the whole address.
QString loggableError(QNetworkReply* reply)
{
    return reply->errorString().replace(reply->url().toString(), loggable(reply->url()));
}

} // namespace

// Searches the undo stack, not the scene, for image shapes with this id. The first match is
// returned, while hasPicture tells whether any match has a pixmap: with two add commands for shape
// 7, the first empty and the second filled, the result is the first shape and true.
Image* Document::linkedImageShape(int shapeId, bool* hasPicture) const
{
    const UndoStack* stack = getUndoStack();
    Image* first = nullptr;
    bool shown = false;
    for (int i = 0; i < stack->count(); ++i) {
        const auto* command = dynamic_cast<const AbstractCommand*>(stack->command(i));
        if (!command || command->commandId() != kAddShape || !command->item())
            continue;
        Item* item = command->item();
        // The type test also makes the static_cast below valid.
        if (item->itemType() != Item::ImageItem || item->itemId != shapeId)
            continue;
        auto* image = static_cast<Image*>(item);
        if (!first)
            first = image;
        shown = shown || !image->pixmap().isNull();
    }
    // Callers that need only the shape leave hasPicture null.
    if (hasPicture)
        *hasPicture = shown;
    return first;
}

// Entry point for a link. A shapeId of -1 means the slide's background, any other value an image
// shape. The request is put off, dropped because a picture is already there, refused by the link
// policy, or started with a hop count of 0.
void Document::requestLinkedImage(int shapeId, const QString& url, const QString& expire)
{
    // Only links with an expiry wait for the upload to end; one without is fetched even while it
    // runs.
    if (!expire.isEmpty() && m_host && m_host->isUploadingWorkbook()) {
        // Fetched once the upload is over (requestSkippedLinkedImages), not lost.
        m_skippedLinks.append({shapeId, url, expire});
        return;
    }
    if (shapeId == -1) {
        // Recorded before the test for a picture, so the slide knows its current link and expiry
        // even when nothing needs downloading.
        backgroundLink = url;
        backgroundLinkExpiry = expire;
        if (!backgroundPixmap.isNull())
            return;
    } else {
        // An id that matches no shape yet does not stop the download; linkedImageArrived looks the
        // shape up again when the data is there.
        bool hasPicture = false;
        linkedImageShape(shapeId, &hasPicture);
        if (hasPicture)
            return;
    }
    const QUrl link(url);
    if (url.isEmpty() || !link.isValid())
        return;
    if (!LinkPolicy::isStorageLink(url)) {
        if (window)
            window->debugLogMessage(QStringLiteral("WB linked image refused (not https from a storage host): %1").arg(loggable(link)));
        return;
    }
    fetchLinkedImage(link, shapeId, url, expire, 0);
}

void Document::requestSkippedLinkedImages()
{
    // Works on a copy with the member already emptied, because requestLinkedImage appends to
    // m_skippedLinks again if an upload is still running.
    const QList<SkippedLink> skipped = m_skippedLinks;
    m_skippedLinks.clear();
    for (const SkippedLink& link : skipped)
        requestLinkedImage(link.shapeId, link.url, link.expire);
}

// Starts one hop of a download. url is the address fetched now, firstUrl the one originally asked
// for, which stays the same through all redirects; hops counts the redirects followed so far.
void Document::fetchLinkedImage(const QUrl& url, int shapeId, const QString& firstUrl, const QString& expire, int hops)
{
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    // A copy in the network cache is used even if it is stale, and the network is asked only when
    // there is none.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Every redirect is checked here, against the storage hosts and the hop limit.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = networkManager.get(request);
    reply->setProperty(kShapeIdProperty, shapeId);
    reply->setProperty(kUrlProperty, firstUrl);
    reply->setProperty(kExpireProperty, expire);
    reply->setProperty(kHopsProperty, hops);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // Both numbers are needed: total is -1 when the server announces no length, and then only
        // the received count can stop the transfer. An announced length over the limit stops it
        // early.
        if (received > kMaxLinkedImageBytes || total > kMaxLinkedImageBytes) {
            // Set before abort(), which finishes the reply with a mere "cancelled" error;
            // SlotNAMFinished reads this flag to log the real reason.
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
}

// Ends one hop: it logs an error, follows a redirect with a new request, or passes the bytes on.
// Failures are not retried here, and the shape or background stays as it was.
void Document::SlotNAMFinished(QNetworkReply* reply)
{
    const int shapeId = reply->property(kShapeIdProperty).toInt();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        const QString why = reply->property(kTooLargeProperty).toBool()
                                ? QStringLiteral("larger than %1 bytes").arg(kMaxLinkedImageBytes)
                                : loggableError(reply);
        if (window)
            window->debugLogMessage(QStringLiteral("WB downloaded image failed from: %1, errorString: %2 shapeId: %3")
                                        .arg(loggable(reply->url()), why)
                                        .arg(shapeId));
    } else if (isRedirect(status)) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // A redirect may give a relative address, which is completed from the address just
        // fetched. The checks below must therefore look at the resolved one.
        const QUrl next = reply->url().resolved(target);
        const int hops = reply->property(kHopsProperty).toInt() + 1;
        const QString first = reply->property(kUrlProperty).toString();
        if (!target.isEmpty() && next.isValid()) {
            if (window)
                window->debugLogMessage(
                    QStringLiteral("WB download image redirected for: %1  to: %2").arg(loggable(first), loggable(next)));
            // The first redirect arrives here with hops at 1, so exactly kMaxLinkedImageRedirects
            // of them are followed and the next is refused.
            if (hops > kMaxLinkedImageRedirects) {
                if (window)
                    window->debugLogMessage(QStringLiteral("WB linked image refused: more than %1 redirects").arg(kMaxLinkedImageRedirects));
            } else if (!LinkPolicy::isStorageLink(next.toString())) {
                if (window)
                    window->debugLogMessage(
                        QStringLiteral("WB linked image refused: redirected away from https on a storage host: %1").arg(loggable(next)));
            } else {
                // The new reply gets the first address and the raised count, so the limit holds
                // over the whole chain and the shape later stores the link it was given, not the
                // redirect's target.
                fetchLinkedImage(next, shapeId, first, reply->property(kExpireProperty).toString(), hops);
            }
        }
    } else {
        if (window)
            window->debugLogMessage(QStringLiteral("WB downloaded image successfully from: %1").arg(loggable(reply->url())));
        linkedImageArrived(reply, reply->readAll());
    }
    // Deferred because this runs while the reply is still reporting that it finished. A followed
    // redirect has its own reply by now, so this one is no longer needed.
    reply->deleteLater();
}

// Turns the downloaded bytes into the background or the shape's picture. Nothing is changed until
// decoding has succeeded, so a bad reply leaves the old state in place.
void Document::linkedImageArrived(QNetworkReply* reply, const QByteArray& bytes)
{
    const int shapeId = reply->property(kShapeIdProperty).toInt();
    // Looked up afresh by id instead of holding a pointer during the download, since the undo
    // stack may have changed in the meantime.
    Image* shape = shapeId == -1 ? nullptr : linkedImageShape(shapeId);
    // The picture counts against the slide's picture memory, in place of what it replaces.
    const qint64 left = shapeId == -1 ? pictureBudget - pictureBytesInUse(nullptr, true) : pictureBytesLeft(shape);
    // The remaining budget goes into the decoder, so the limit applies as the picture is decoded
    // and a null result takes the error path.
    const QPixmap pixmap = BoundedImage::decodeForSlide(bytes, nullptr, left);
    if (pixmap.isNull()) {
        if (window) {
            window->debugLogMessage(
                QStringLiteral("WB error: downloaded image could not be loaded from byte array, size: %1").arg(bytes.size()));
            if (bytes.size() >= 1 && bytes.size() < kShownReplyBytes)
                window->debugLogMessage(
                    QStringLiteral("WB error: downloaded image contents as string: %1").arg(QString::fromUtf8(bytes.constData())));
        }
        return;
    }
    const QString url = reply->property(kUrlProperty).toString();
    const QString expire = reply->property(kExpireProperty).toString();
    if (shapeId == -1) {
        // Fitted to the slide as a background from the cache is; the cache keeps the whole picture.
        backgroundPixmap = fittedBackground(pixmap);
        backgroundImageId = window ? window->addPixmapToImageCache(workbookId(), slideId, pixmap) : -1;
        backgroundLink = url;
        backgroundLinkExpiry = expire;
        // The background is not an item that repaints itself when changed, so the scene has to be
        // told.
        update();
        return;
    }
    // The shape may be gone, or may never have been added; the picture is then dropped without
    // entering the image cache.
    if (!shape)
        return;
    shape->setImageData(pixmap);
    shape->setImageId(window ? window->addPixmapToImageCache(workbookId(), slideId, pixmap) : -1);
    shape->setUrl(url);
    shape->setExpiry(expire);
}

void Document::handleSslErrors(QNetworkReply*, const QList<QSslError>&)
{
    // Never ignored: the reply ends with its TLS error, which SlotNAMFinished logs.
}

// Answers a login request only when the server qualifies. Returning with the authenticator
// untouched gives no credentials, and the reply then ends with an authentication error that
// SlotNAMFinished logs.
void Document::authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    if (window)
        window->debugLogMessage(QStringLiteral("Document Image Upload, Authentication Required: %1").arg(loggableError(reply)));
    if (!m_host)
        return;
    const AccountLogin login = m_host->accountLogin();
    const QUrl url = reply->url();
    // The whole host name must match, so a subdomain does not count. Case is ignored because QUrl
    // lowercases host names while the stored one may contain capitals. An empty stored host
    // matches nothing, and the https test keeps the password off unencrypted connections.
    const bool ownServer = url.scheme() == QLatin1String("https") && !login.webServerHost.isEmpty() &&
                           url.host().compare(login.webServerHost, Qt::CaseInsensitive) == 0;
    if (!ownServer || login.email.isEmpty())
        return;
    authenticator->setUser(login.email);
    authenticator->setPassword(login.password);
}

} // namespace KX
