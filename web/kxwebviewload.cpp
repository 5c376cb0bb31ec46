// Loading: addresses, the load time-out, the room the page shows, the offline address.
#include "web/kxwebview.h"

#include "web/kxnetworkmanager.h"
#include "web/kxwebhost.h"

#include "core/services/settingsstore.h"
#include "qml/kxqmlhost.h"
#include "server/xps.h"
#include "server/xpslinks.h"
#include "voip/iphonehost.h"
#include "voip/ui/dialogvoiptuner.h"

#include <QProgressBar>

namespace KX {

namespace {

const QString kAboutBlank = QStringLiteral("about:blank");
const QString kAuthMarker = QStringLiteral("pz5Auth");

bool IsOfflineCandidate(const QString& url)
{
    return !url.isEmpty() && url != kAboutBlank && !url.contains(kAuthMarker);
}

} // namespace

QString KxWebView::NormalizedAccessCode(const QString& accessCode)
{
    const QString code = accessCode.trimmed();
    bool digits = !code.isEmpty();
    for (const QChar c : code)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits)
        return code;
    // Leading zeros go, as a number reads; codes beyond 32 bits stay whole.
    int first = 0;
    while (first < code.size() - 1 && code.at(first) == QLatin1Char('0'))
        ++first;
    return code.mid(first);
}

void KxWebView::startLoadTimer()
{
    ++m_loadSequence;
    m_loadTimer.stop();
    m_loadTimer.start(m_loadTimeoutMs);
}

void KxWebView::storeOfflineUrl(const QString& url)
{
    settingsSetValue(QLatin1String(kOfflineUrlKey), url);
}

void KxWebView::setUrl(const QString& url)
{
    if (!url.isEmpty())
        m_savedUrl = url;
    if (url.isEmpty() || (m_currentAccessCode.isEmpty() && !isOffline()))
        return;
    m_urlLoadPending = true;
    QString address = url;
    // The code goes into the address as one encoded piece, whatever text it holds.
    address.replace(QLatin1String("%1"), QString::fromLatin1(QUrl::toPercentEncoding(m_currentAccessCode)));
    if (address.contains(QLatin1String("undefined")))
        return;
    Xps::Log(QStringLiteral("WebView setURL"));
    if (!ensureView())
        return;
    m_progressBar->show();
    m_surface->load(QUrl(address));
    startLoadTimer();
    exposeBridge();
    if (IsOfflineCandidate(address))
        storeOfflineUrl(address);
}

void KxWebView::setBasicUrl(const QString& url)
{
    Xps::Log(QStringLiteral("WebView setting basic URL: %1").arg(loggedUrl(QUrl(url))));
    // A view nobody has seen yet (the meeting's feedback panel until it opens) loads its page, and
    // the web engine, once it is shown.
    if (!m_webView && !isVisible()) {
        m_pendingBasicUrl = url;
        detachFromSession();
        return;
    }
    m_pendingBasicUrl.clear();
    if (ensureView())
        m_surface->load(QUrl(url));
    exposeBridge();
    detachFromSession();
}

void KxWebView::SlotUrlChanged(const QUrl& url)
{
    const QString text = url.toString();
    if (IsOfflineCandidate(text))
        storeOfflineUrl(text);
}

void KxWebView::SlotLoadFinished(bool ok)
{
    if (ok) {
        m_urlLoadPending = false;
        m_loadTimeoutMs = m_firstTimeoutMs;
        m_loadTimer.stop();
        ++m_loadSequence;
        m_authChallenges = 0;
        Xps::Log(QStringLiteral("WebView loadFinished"));
        if (m_reloadPending) {
            m_reloadPending = false;
            Xps::Log(QStringLiteral("WebView reloading: %1").arg(m_currentAccessCode));
            if (m_showRoomOnReload)
                sendShowRoom(m_currentAccessCode);
            else
                setUrl(m_savedUrl);
            m_showRoomOnReload = false;
        }
    } else {
        callJS(QStringLiteral("console.log('Error loading page')"));
    }
    QTimer::singleShot(kHideProgressDelayMs, this, &KxWebView::SlotHideProgressBar);
}

bool KxWebView::hasPage() const
{
    const WebSurface* surface = shown();
    const QUrl url = surface ? surface->url() : QUrl();
    return url.isValid() && !url.isEmpty() && url.scheme() != QLatin1String("about") && url != surface->failedUrl();
}

void KxWebView::openServicePage(const QString& accessCode)
{
    if (hasPage())
        return;
    if (m_currentAccessCode.isEmpty())
        setCurrentAccessCode(accessCode.isEmpty() ? QLatin1String(kNoRoom) : NormalizedAccessCode(accessCode));
    KxWebHost* host = KxWebHost::Instance();
    QString address = host ? host->SessionUrl() : QString();
    if (address.isEmpty()) {
        const XpsLinks links = xpsLinks();
        const QUrl server = links.webServerUrl ? links.webServerUrl() : XpsSettings::webServerUrl();
        if (server.isValid() && !server.isEmpty())
            address = server.toString();
    }
    Xps::Log(QStringLiteral("WebView opening the meeting page: %1").arg(loggedUrl(QUrl(address))));
    if (!address.isEmpty())
        setUrl(address);
}

void KxWebView::SlotTimerWeb()
{
    Xps::Log(QStringLiteral("WebView URL Timeout, resubmitting."));
    m_loadTimeoutMs = m_retryTimeoutMs;
    setUrl(m_savedUrl);
}

void KxWebView::blankUrl()
{
    KxWebHost* host = KxWebHost::Instance();
    if (host && host->IsAudioTunerOpen())
        return;
    resetPage(false);
}

void KxWebView::SlotClearUrl()
{
    Xps::Log(QStringLiteral("WebView ClearURL."));
    m_savedUrl.clear();
    setCurrentAccessCode(QString());
    WebSurface* surface = shown();
    if (surface && !isOffline())
        surface->setHtml(QString());
}

void KxWebView::setWbUrl()
{
    // The whiteboard page is a page of the service like any other: over https only.
    const QString fallbackHost = XpsSettings::webServerUrl().host();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(settingsGetString(QLatin1String(kWhiteboardHostKey), fallbackHost, false));
    url.setPath(QStringLiteral("/wb/"));
    url.setFragment(QStringLiteral("/"));
    if (!ensureView())
        return;
    m_surface->load(url);
    exposeBridge();
}

void KxWebView::initializeUrl(const QString& accessCode, bool bAfterNewValidate)
{
    if (KxQmlHost* qmlHost = KxQmlHost::Instance()) {
        DialogVoipTuner* tuner = qmlHost->AudioTuner();
        if (!tuner) {
            tuner = new DialogVoipTuner(phoneHost(), qmlHost->MainWidget());
            tuner->hide();
            qmlHost->SetAudioTuner(tuner);
        }
        if (tuner->isVisible())
            return;
    }
    if (!ensureView())
        return;
    if (bAfterNewValidate && !m_pageBlank)
        resetPage(false);

    KxWebHost* host = KxWebHost::Instance();
    const CAccountInfo serverAccount = host ? host->ServerAccount() : CAccountInfo();
    const bool validated = serverAccount.validated;
    if (!validated)
        Xps::Log(QStringLiteral("WebView initializeURL, NOT VALIDATED"));
    const bool noRoom = accessCode == QLatin1String(kNoRoom);
    const bool acts = (!accessCode.isEmpty() && accessCode != m_currentAccessCode) || noRoom
        || (m_surface->url().isEmpty() && !m_reloadPending) || !validated;
    if (!acts) {
        m_pageBlank = false;
        return;
    }

    const QString sessionUrl = host ? host->SessionUrl() : QString();
    Xps::Log(QStringLiteral("WebView initializeUrl ac=%1 current_ac=%2 sessionURL=%3")
                 .arg(accessCode, m_currentAccessCode, loggedUrl(QUrl(sessionUrl))));
    if (m_urlLoadPending)
        m_reloadPending = true;
    if (!noRoom) {
        const QString previous = m_currentAccessCode;
        setCurrentAccessCode(NormalizedAccessCode(accessCode));
        if (previous == QLatin1String(kNoRoom))
            setUrl(sessionUrl);
    } else if (validated) {
        setCurrentAccessCode(QLatin1String(kNoRoom));
        setUrl(sessionUrl);
    }

    const CAccountInfo preferencesAccount = host ? host->PreferencesAccount() : CAccountInfo();
    if (!preferencesAccount.validated) {
        m_authUser = QLatin1String(kFallbackUser);
        m_authPassword = settingsGetString(QLatin1String(kFallbackPasswordKey), QLatin1String(kFallbackPassword), false);
        if (!m_pageBlank && !noRoom) {
            sendShowRoom(accessCode);
            m_pageBlank = false;
        } else if (noRoom) {
            m_pageBlank = true;
            m_surface->load(QUrl(kAboutBlank));
        } else {
            setUrl(sessionUrl);
            m_pageBlank = false;
        }
        return;
    }
    if (m_authUser != serverAccount.username || m_authPassword != serverAccount.password) {
        m_authUser = serverAccount.username;
        m_authPassword = serverAccount.password;
        resetPage(true);
    }
    if (!m_pageBlank)
        sendShowRoom(accessCode);
    else
        setUrl(preferencesAccount.sesUrl);
    m_pageBlank = false;
}

} // namespace KX
