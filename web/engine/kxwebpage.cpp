#include "web/engine/kxwebpage.h"

#include "web/engine/enginehost.h"
#include "web/websurface.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QWebFrame>

namespace KX {

namespace {

constexpr int kErrorLogLevel = 3;
constexpr int kConsoleLogLevel = 99;

bool IsBrowserLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http") || scheme == QLatin1String("mailto"));
}

} // namespace

KxWebPage::KxWebPage(QObject* parent)
    : QWebPage(parent)
{
    static QElapsedTimer monotonic;
    if (!monotonic.isValid())
        monotonic.start();
    m_clock = [] { return monotonic.elapsed(); };
}

bool KxWebPage::supportsExtension(Extension extension) const
{
    return extension == ErrorPageExtension;
}

bool KxWebPage::extension(Extension extension, const ExtensionOption* option, ExtensionReturn* output)
{
    if (extension != ErrorPageExtension || !option)
        return false;
    const auto* error = static_cast<const ErrorPageExtensionOption*>(option);
    EngineLog(QStringLiteral("Error loading web page:  %1").arg(loggedUrl(error->url)), kErrorLogLevel);
    switch (error->domain) {
    case QtNetwork:
        EngineLog(QStringLiteral("Network error (%1):").arg(error->error), kErrorLogLevel);
        break;
    case Http:
        EngineLog(QStringLiteral("HTTP error (%1):").arg(error->error), kErrorLogLevel);
        break;
    case WebKit:
        EngineLog(QStringLiteral("Webkit error (%1):").arg(error->error), kErrorLogLevel);
        break;
    }
    EngineLog(error->errorString, kErrorLogLevel);
    if (error->domain == QtNetwork && error->error == WebSurface::kNetworkErrorContentNotFound)
        emit SignalNetworkError203();
    // The page that did not come says so, instead of leaving the view blank; opening the view
    // again asks the service for the page again.
    if (error->frame != mainFrame() || !output)
        return false;
    auto* page = static_cast<ErrorPageExtensionReturn*>(output);
    const QString text = tr("This page could not be loaded:") + QStringLiteral("<br><b>")
        + loggedUrl(error->url).toHtmlEscaped() + QStringLiteral("</b><br>") + error->errorString.toHtmlEscaped()
        + QStringLiteral("<br><br>")
        + tr("Check the connection to the service; the page is asked for again when it is opened again.");
    page->content = (QStringLiteral("<html><body style=\"font-family: sans-serif; color: #30343a; margin: 16px\">")
                     + text + QStringLiteral("</body></html>"))
                        .toUtf8();
    page->contentType = QStringLiteral("text/html");
    page->encoding = QStringLiteral("utf-8");
    page->baseUrl = QUrl(QStringLiteral("about:blank"));
    m_failedUrl = error->url;
    return true;
}

void KxWebPage::javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceID)
{
    EngineLog(QStringLiteral("js console msg: (sourceID:%1) line: %2: %3")
                       .arg(loggedUrl(QUrl(sourceID)))
                       .arg(lineNumber)
                       .arg(message),
                   kConsoleLogLevel);
}

// The engine asks while one script keeps running. Scripts of the portal may take their time, but
// a page that loops for good must not freeze the client, so the answer turns to yes once the
// same script has run past the bound.
bool KxWebPage::shouldInterruptJavaScript()
{
    const qint64 now = m_clock();
    if (m_lastAskMs < 0 || now - m_lastAskMs > WebSurface::kScriptAskGapMs)
        m_scriptStartMs = now;
    m_lastAskMs = now;
    if (now - m_scriptStartMs < WebSurface::kLongScriptBoundMs)
        return false;
    EngineLog(QStringLiteral("WebView stopped a page script that ran for %1 ms").arg(now - m_scriptStartMs),
                   kErrorLogLevel);
    m_lastAskMs = -1;
    return true;
}

bool KxWebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    const QUrl url = request.url();
    if (frame && (frame != mainFrame() || url.isEmpty() || url.scheme() == QLatin1String("about")
                  || EngineIsServicePage(url)))
        return true;
    // Only what the user asked for goes to the browser: a click, a form or a new window.
    if ((!frame || type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted) && IsBrowserLink(url)) {
        EngineLog(QStringLiteral("WebView opens %1 in the browser").arg(loggedUrl(url)), 0);
        QDesktopServices::openUrl(url);
    } else {
        EngineLog(QStringLiteral("WebView refused to show %1").arg(loggedUrl(url)), kErrorLogLevel);
    }
    return false;
}

} // namespace KX
