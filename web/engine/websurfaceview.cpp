#include "web/engine/websurfaceview.h"

#include "web/engine/kxwebpage.h"

#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

namespace KX {

namespace {

void applyPortalSettings(QWebSettings* settings)
{
    settings->setAttribute(QWebSettings::DnsPrefetchEnabled, true);
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, true);
    settings->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, true);
    // The engine gets no security fixes any more: local content stays local, and nothing runs
    // beside the page's own script.
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::JavaEnabled, false);
    settings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebSettings::AllowRunningInsecureContent, false);
}

} // namespace

WebSurfaceView::WebSurfaceView(QWidget* parent)
    : QWebView(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QWebView::loadFinished, this, [this](bool ok) {
        if (m_events.loadFinished)
            m_events.loadFinished(ok);
    });
    connect(this, &QWebView::urlChanged, this, [this](const QUrl& url) {
        if (m_events.urlChanged)
            m_events.urlChanged(url);
    });
    connect(this, &QWebView::loadProgress, this, [this](int percent) {
        if (m_events.loadProgress)
            m_events.loadProgress(percent);
    });
    newPage(nullptr, false);
}

WebSurfaceView::~WebSurfaceView()
{
    // The view and its page still report while they go; nobody hears it.
    disconnect(this, nullptr, this, nullptr);
    disconnect(page(), nullptr, this, nullptr);
    disconnect(page()->mainFrame(), nullptr, this, nullptr);
}

void WebSurfaceView::newPage(QNetworkAccessManager* network, bool portal)
{
    // The page before, a child of the view, goes with the change.
    auto* page = new KxWebPage(this);
    setPage(page);
    if (network)
        page->setNetworkAccessManager(network);
    if (portal)
        applyPortalSettings(page->settings());
    connect(page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, [this] {
        if (m_events.windowObjectCleared)
            m_events.windowObjectCleared();
    });
    connect(page, &KxWebPage::SignalNetworkError203, this, [this] {
        if (m_events.networkError203)
            m_events.networkError203();
    });
}

KxWebPage* WebSurfaceView::current() const
{
    return qobject_cast<KxWebPage*>(page());
}

QNetworkAccessManager* WebSurfaceView::networkAccessManager() const
{
    return page()->networkAccessManager();
}

void WebSurfaceView::enablePersistentStorage(const QString& folder)
{
    QWebSettings::enablePersistentStorage(folder);
}

QUrl WebSurfaceView::frameUrl() const
{
    return page()->mainFrame()->url();
}

QUrl WebSurfaceView::failedUrl() const
{
    const KxWebPage* shown = current();
    return shown ? shown->failedUrl() : QUrl();
}

QString WebSurfaceView::plainText() const
{
    return page()->mainFrame()->toPlainText();
}

QVariant WebSurfaceView::evaluate(const QString& script)
{
    return page()->mainFrame()->evaluateJavaScript(script);
}

void WebSurfaceView::evaluateOnDocument(const QString& script)
{
    page()->mainFrame()->documentElement().evaluateJavaScript(script);
}

void WebSurfaceView::addWindowObject(const QString& name, QObject* object)
{
    page()->mainFrame()->addToJavaScriptWindowObject(name, object);
}

void WebSurfaceView::submitLoginForm(const QString& userName, const QString& password)
{
    const QWebElement document = page()->mainFrame()->documentElement();
    QWebElement submit = document.findFirst(QStringLiteral("input[type=submit]"));
    QWebElement user = document.findFirst(QStringLiteral("input[id=username]"));
    QWebElement secret = document.findFirst(QStringLiteral("input[id=password]"));
    if (!user.isNull())
        user.setAttribute(QStringLiteral("value"), userName);
    if (!secret.isNull())
        secret.setAttribute(QStringLiteral("value"), password);
    if (!submit.isNull())
        submit.evaluateJavaScript(QStringLiteral("this.click()"));
}

void WebSurfaceView::setClock(std::function<qint64()> clock)
{
    if (KxWebPage* shown = current())
        shown->setClock(std::move(clock));
}

bool WebSurfaceView::askInterruptScript()
{
    KxWebPage* shown = current();
    return shown && shown->shouldInterruptJavaScript();
}

void WebSurfaceView::failLoad(const QUrl& url, bool network, int code, const QString& errorText)
{
    QWebPage::ErrorPageExtensionOption option;
    option.domain = network ? QWebPage::QtNetwork : QWebPage::Http;
    option.error = code;
    option.url = url;
    option.errorString = errorText;
    page()->extension(QWebPage::ErrorPageExtension, &option, nullptr);
}

} // namespace KX
