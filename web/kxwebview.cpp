#include "web/kxwebview.h"

#include "web/kxnetworkmanager.h"
#include "web/kxwebhost.h"
#include "web/kxwebpage.h"
#include "web/webviewbridgeobject.h"

#include "core/services/logwindow.h"
#include "qml/kxqmlhost.h"

#include <QAuthenticator>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QProgressBar>
#include <QStandardPaths>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

namespace KX {

namespace {

const QString kCacheSubfolder = QStringLiteral("/pz5/cache");
const QString kStorageSubfolder = QStringLiteral("/storage");

// `text` as a script string literal. JSON's form, with the two line separators that older
// script engines end a string at escaped as well.
QString ScriptString(const QString& text)
{
    QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    literal = literal.mid(1, literal.size() - 2);
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return literal;
}

} // namespace

KxWebView::KxWebView(QQuickItem* parent)
    : KxProxyItem(parent)
{
    m_bridge = new WebViewBridgeObject(&m_loadTimer, this);
    m_loadTimer.setSingleShot(true);
    // Queued, as the engine delivers it; the sequence drops one that a finished load overtook.
    connect(&m_loadTimer, &QTimer::timeout, this, [this] {
        const quint64 sequence = m_loadSequence;
        QMetaObject::invokeMethod(
            this,
            [this, sequence] {
                if (sequence == m_loadSequence)
                    SlotTimerWeb();
            },
            Qt::QueuedConnection);
    });
    setVisible(true);
    connectSession();
    if (KxWebHost* host = KxWebHost::Instance())
        connect(host, &KxWebHost::SignalQmlClearWebCache, this, &KxWebView::SlotClearWebCache);
}

KxWebView::~KxWebView()
{
    setWidget(nullptr);
    delete m_webView.data();
}

void KxWebView::ensureView()
{
    if (m_webView)
        return;
    m_webView = new QWebView;
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);

    const QString storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + kStorageSubfolder;
    QDir().mkpath(storage);
    QWebSettings::enablePersistentStorage(storage);

    setWidget(m_webView);
    // The view was never shown on its own: the item shows it.
    setVisible(true);
    resetPage(false);
    if (!m_detached) {
        m_sessionConnections << connect(m_webView, &QWebView::loadFinished, this, &KxWebView::SlotLoadFinished);
        m_sessionConnections << connect(m_webView, &QWebView::urlChanged, this, &KxWebView::SlotUrlChanged);
        m_sessionConnections << connect(m_webView, &QWebView::loadProgress, this, &KxWebView::SlotPageLoadProgress);
    }

    m_progressBar = new QProgressBar(m_webView);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedWidth(kProgressBarWidth);
    m_progressBar->hide();
    placeProgressBar();
}

void KxWebView::itemChange(ItemChange change, const ItemChangeData& value)
{
    KxProxyItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && !m_webView)
        ensureView();
}

QWebView* KxWebView::webView() const
{
    const_cast<KxWebView*>(this)->ensureView();
    return m_webView;
}

KxNetworkManager* KxWebView::networkManager() const
{
    const_cast<KxWebView*>(this)->ensureView();
    return m_networkManager;
}

void KxWebView::connectSession()
{
    if (KxQmlHost* qmlHost = KxQmlHost::Instance()) {
        m_sessionConnections << connect(qmlHost, &KxQmlHost::SignalValidateSuccess, this, [this] {
            SlotClearUrl();
            emit signedIn();
        });
        m_sessionConnections << connect(qmlHost, &KxQmlHost::SignalValidateFail, this, &KxWebView::SlotClearUrl);
    }
    if (KxWebHost* host = KxWebHost::Instance()) {
        m_sessionConnections << connect(host, &KxWebHost::SignalCallJS, this, &KxWebView::callJS);
        m_sessionConnections << connect(host, &KxWebHost::SignalEnterRoom, this, &KxWebView::SlotEnterRoom);
    }
}

void KxWebView::detachFromSession()
{
    if (m_detached)
        return;
    m_detached = true;
    for (const QMetaObject::Connection& connection : qAsConst(m_sessionConnections))
        disconnect(connection);
    m_sessionConnections.clear();
}

KxWebPage* KxWebView::page() const
{
    return qobject_cast<KxWebPage*>(webView()->page());
}

bool KxWebView::isOffline() const
{
    return m_networkManager && m_networkManager->cachePolicy == KxNetworkManager::kOffline;
}

QString KxWebView::CacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + kCacheSubfolder;
}

void KxWebView::setCurrentAccessCode(const QString& code)
{
    if (code == m_currentAccessCode)
        return;
    m_currentAccessCode = code;
    emit currentAccessCodeChanged();
}

void KxWebView::setLoadTimeouts(int firstMs, int retryMs)
{
    m_firstTimeoutMs = firstMs;
    m_retryTimeoutMs = retryMs;
    m_loadTimeoutMs = firstMs;
}

void KxWebView::resetPage(bool newNetwork)
{
    m_pageBlank = true;
    // Without a view there is no page to blank: the first one comes blank.
    if (!m_webView)
        return;
    auto* page = new KxWebPage(m_webView);
    m_webView->setPage(page);
    if (!m_networkManager || newNetwork) {
        if (m_networkManager)
            m_networkManager->deleteLater(); // replies of the old page may still be on their way
        m_networkManager = new KxNetworkManager(this);
        connect(m_networkManager, &QNetworkAccessManager::finished, this, &KxWebView::SlotFinished);
        connect(m_networkManager, &QNetworkAccessManager::authenticationRequired, this,
                &KxWebView::SlotAuthenticationRequired);
        connect(m_networkManager, &QNetworkAccessManager::sslErrors, this, &KxWebView::handleSslErrors);
        m_diskCache = new QNetworkDiskCache(m_networkManager);
        m_diskCache->setCacheDirectory(CacheFolder());
        m_networkManager->setCache(m_diskCache);
    }
    page->setNetworkAccessManager(m_networkManager);
    applyPageSettings();
    m_bridge->setPage(page);
    connect(page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &KxWebView::SlotJavaScriptWindowObjectCleared);
    connect(page, &KxWebPage::SignalNetworkError203, this, &KxWebView::SlotPageNetworkError203);
}

void KxWebView::applyPageSettings()
{
    QWebSettings* settings = m_webView->page()->settings();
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

void KxWebView::exposeBridge()
{
    m_webView->page()->mainFrame()->addToJavaScriptWindowObject(QLatin1String(kBridgeName), m_bridge);
}

void KxWebView::SlotJavaScriptWindowObjectCleared()
{
    exposeBridge();
}

void KxWebView::callJS(const QString& js)
{
    // What the client sends a page may carry the account's data: only the service's pages get it.
    if (!m_webView || !m_bridge->IsCallerTrusted())
        return;
    m_webView->page()->mainFrame()->documentElement().evaluateJavaScript(js);
}

void KxWebView::sendShowRoom(const QString& accessCode)
{
    callJS(QStringLiteral("Ext.app.onCmd( { 'action':'showRoom', 'accesscode':%1} )").arg(ScriptString(accessCode)));
}

void KxWebView::SlotEnterRoom(const QString& ac)
{
    sendShowRoom(ac);
}

void KxWebView::submitLoginForm(const QString& userName, const QString& password)
{
    if (!m_webView || !m_bridge->IsCallerTrusted())
        return;
    const QWebElement document = m_webView->page()->mainFrame()->documentElement();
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

std::optional<QPointF> KxWebView::pin(const QPointF& pos) const
{
    if (pos.y() == kPinnedY)
        return QPointF(0, 0);
    return std::nullopt;
}

void KxWebView::itemResized(const QSizeF&)
{
    placeProgressBar();
}

void KxWebView::placeProgressBar()
{
    if (!m_progressBar)
        return;
    m_progressBar->move(0, 0);
    // A view made before its scene was laid out may be narrower than nothing.
    m_progressBar->setFixedSize(qMax(0, qRound(width())), kProgressBarHeight);
}

void KxWebView::SlotPageLoadProgress(int progress)
{
    if (m_progressBar)
        m_progressBar->setValue(progress);
}

void KxWebView::SlotHideProgressBar()
{
    if (m_progressBar)
        m_progressBar->hide();
    if (KxQmlHost* host = KxQmlHost::Instance())
        host->UpdateQmlView();
}

} // namespace KX
