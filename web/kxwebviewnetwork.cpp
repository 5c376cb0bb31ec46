// Network: offline and online use, the disk cache, authentication and TLS errors.
#include "web/kxwebview.h"

#include "web/kxnetworkmanager.h"
#include "web/kxwebhost.h"
#include "web/webviewbridgeobject.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QAuthenticator>
#include <QDebug>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QSslError>

namespace KX {

namespace {

constexpr int kCacheLogLevel = 3;

void CheckIfOnline()
{
    if (KxWebHost* host = KxWebHost::Instance())
        host->CheckIfOnline(KxWebHost::ModeCheckId());
}

} // namespace

void KxWebView::SlotOfflineMode()
{
    if (isOffline())
        return;
    if (!ensureView())
        return;
    m_networkManager->cachePolicy = KxNetworkManager::kOffline;
    setUrl(settingsGetString(QLatin1String(kOfflineUrlKey), QString(), false));
    CheckIfOnline();
}

void KxWebView::SlotOnlineMode()
{
    // A network manager made later starts online.
    if (m_networkManager)
        m_networkManager->cachePolicy = KxNetworkManager::kOnline;
    CheckIfOnline();
}

void KxWebView::SlotPageNetworkError203()
{
    SlotOfflineMode();
}

qint64 KxWebView::CachedBytes() const
{
    if (m_diskCache)
        return m_diskCache->cacheSize();
    QNetworkDiskCache kept;
    kept.setCacheDirectory(CacheFolder());
    return kept.cacheSize();
}

void KxWebView::SlotClearWebCache()
{
    // Without a view yet, the pages earlier runs kept are cleared from the folder alone.
    if (!m_diskCache) {
        QNetworkDiskCache kept;
        kept.setCacheDirectory(CacheFolder());
        kept.clear();
        LogWindow::Log(QStringLiteral("Cleared network disk cache."), kCacheLogLevel);
        return;
    }
    m_diskCache->clear();
    LogWindow::Log(QStringLiteral("Cleared network disk cache."), kCacheLogLevel);
    if (WebSurface* surface = shown()) {
        LogWindow::Log(QStringLiteral("Reloading web page..."), kCacheLogLevel);
        surface->reload();
    }
}

bool KxWebView::answersChallenge(const QUrl& url) const
{
    return WebViewBridgeObject::IsServicePage(url);
}

void KxWebView::SlotAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    // The account's password, or the fallback, goes to the service's own hosts over https only;
    // any other challenge stays unanswered and its request fails.
    if (!answersChallenge(reply->url())) {
        LogWindow::Log(QStringLiteral("WebView left the challenge of %1 unanswered").arg(loggedUrl(reply->url())),
                       kCacheLogLevel);
        return;
    }
    if (++m_authChallenges > kMaxAuthChallenges) {
        m_authChallenges = 0;
        if (WebSurface* surface = shown())
            surface->setHtml(tr("Web authentication failed. Cannot edit sessions.").toHtmlEscaped());
        reply->abort();
        return;
    }
    authenticator->setUser(m_authUser.isEmpty() ? QLatin1String(kFallbackUser) : m_authUser);
    authenticator->setPassword(m_authPassword.isEmpty() ? settingsGetString(QLatin1String(kFallbackPasswordKey),
                                                                            QLatin1String(kFallbackPassword), false)
                                                        : m_authPassword);
}

void KxWebView::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // Never ignored: the request fails and the page load with it.
    for (const QSslError& error : errors)
        qDebug() << "WebView TLS error for" << loggedUrl(reply->url()) << error.errorString();
}

void KxWebView::SlotFinished(QNetworkReply* reply)
{
    reply->deleteLater();
}

} // namespace KX
