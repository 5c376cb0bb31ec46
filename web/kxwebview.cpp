/*
 * Builds the web surface on demand, puts its widget into the proxy item and ties it to the page
 * bridge, the network manager and the session's signals. ensureView() makes the surface when there
 * is none, sets its callbacks and gives it a first page through resetPage(); the public getters
 * and becoming visible lead there. shown() never builds anything and serves the steps that have
 * nothing to do without a view. Scripts and login data go to the page only while the bridge's
 * IsCallerTrusted() holds.
 */
#include "web/kxwebview.h"

#include "web/kxnetworkmanager.h"
#include "web/kxwebhost.h"
#include "web/webengine.h"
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

#include <utility>

namespace KX {

namespace {

const QString kCacheSubfolder = QStringLiteral("/pz5/cache");
const QString kStorageSubfolder = QStringLiteral("/storage");

// `text` as a script string literal. JSON's form, with the two line separators that older
// script engines end a string at escaped as well.
QString ScriptString(const QString& text)
{
    // QJsonDocument takes an array or object at the top, not a bare string, so the text is wrapped
    // in a one-element array and the brackets are cut off: 12 becomes ["12"] and then "12", quotes
    // included.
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
        // The count is taken when the timer fires and compared when the queued call runs. If it
        // was 7 and a load that finished in between made it 8, the time-out is dropped.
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
    // Kept out of m_sessionConnections, so the menu action still reaches a view after
    // detachFromSession().
    if (KxWebHost* host = KxWebHost::Instance())
        connect(host, &KxWebHost::SignalQmlClearWebCache, this, &KxWebView::SlotClearWebCache);
}

KxWebView::~KxWebView()
{
    // The page's last events must not reach a view that is going.
    if (WebSurface* surface = shown())
        surface->setEvents({});
    setWidget(nullptr);
    // Both are QPointers: if the scene's widget has already deleted one, data() is null and the
    // delete does nothing.
    delete m_webView.data();
    delete m_notice.data();
}

bool KxWebView::ensureView()
{
    // The QPointer decides whether a view exists, not m_surface, because the raw pointer keeps its
    // old value after the widget is deleted.
    if (m_webView)
        return true;
    if (m_engineMissing)
        return false;
    QString why;
    m_surface = CreateWebSurface(nullptr, &why);
    if (!m_surface) {
        // Tried once: the view says why it shows no pages.
        m_engineMissing = true;
        m_notice = WebEngineMissingNotice(why, nullptr);
        setWidget(m_notice);
        setVisible(true);
        return false;
    }
    m_webView = m_surface->widget();

    const QString storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + kStorageSubfolder;
    QDir().mkpath(storage);
    m_surface->enablePersistentStorage(storage);

    setWidget(m_webView);
    // The view was never shown on its own: the item shows it.
    setVisible(true);
    // A view detached from the session hears no more of its loads.
    WebSurfaceEvents events;
    events.loadFinished = [this](bool ok) {
        if (!m_detached)
            SlotLoadFinished(ok);
    };
    events.urlChanged = [this](const QUrl& url) {
        if (!m_detached)
            SlotUrlChanged(url);
    };
    events.loadProgress = [this](int percent) {
        if (!m_detached)
            SlotPageLoadProgress(percent);
    };
    // Not held back by m_detached, unlike the load events: a detached view's documents also start
    // with a cleared window object and need the bridge added again.
    events.windowObjectCleared = [this] { SlotJavaScriptWindowObjectCleared(); };
    events.networkError203 = [this] { SlotPageNetworkError203(); };
    m_surface->setEvents(events);
    // The first run has no network manager yet, so one is made although false is passed.
    resetPage(false);

    // As a child of the web view, the bar lies over the page and is deleted with it.
    m_progressBar = new QProgressBar(m_webView);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedWidth(kProgressBarWidth);
    m_progressBar->hide();
    placeProgressBar();
    if (!m_pendingBasicUrl.isEmpty()) {
        // std::exchange empties m_pendingBasicUrl while reading it, so a later surface does not
        // load the same page again.
        m_surface->load(QUrl(std::exchange(m_pendingBasicUrl, QString())));
        exposeBridge();
    }
    return true;
}

void KxWebView::itemChange(ItemChange change, const ItemChangeData& value)
{
    KxProxyItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        ensureView();
}

WebSurface* KxWebView::surface() const
{
    // Const for callers, yet the first call may load the engine; code that must not cause that
    // uses shown().
    const_cast<KxWebView*>(this)->ensureView();
    return shown();
}

QWidget* KxWebView::webView() const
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
        // The old page is cleared before signedIn goes out; in the other order, a page loaded by a
        // listener would be cleared straight away.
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
    // The surface's events are plain callbacks, not signal connections, so disconnecting does not
    // stop them; they test this flag instead.
    m_detached = true;
    for (const QMetaObject::Connection& connection : qAsConst(m_sessionConnections))
        disconnect(connection);
    m_sessionConnections.clear();
}

bool KxWebView::isOffline() const
{
    // Reads the member rather than networkManager(), which would load the engine just to answer.
    // Without a manager the view counts as online.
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
    // The time-out in force returns to the first value, even if a longer retry value had been
    // reached. A timer already running keeps its interval.
    m_loadTimeoutMs = firstMs;
}

void KxWebView::resetPage(bool newNetwork)
{
    m_pageBlank = true;
    // Without a view there is no page to blank: the first one comes blank.
    WebSurface* surface = shown();
    if (!surface)
        return;
    if (!m_networkManager || newNetwork) {
        if (m_networkManager)
            m_networkManager->deleteLater(); // replies of the old page may still be on their way
        m_networkManager = new KxNetworkManager(this);
        connect(m_networkManager, &QNetworkAccessManager::finished, this, &KxWebView::SlotFinished);
        connect(m_networkManager, &QNetworkAccessManager::authenticationRequired, this,
                &KxWebView::SlotAuthenticationRequired);
        connect(m_networkManager, &QNetworkAccessManager::sslErrors, this, &KxWebView::handleSslErrors);
        // The cache belongs to its manager and goes with it, but each new one opens the same
        // folder, so stored pages outlast a change of manager.
        m_diskCache = new QNetworkDiskCache(m_networkManager);
        m_diskCache->setCacheDirectory(CacheFolder());
        m_networkManager->setCache(m_diskCache);
    }
    surface->newPage(m_networkManager, true);
    // The bridge is pointed at the surface last, once the new page is in place.
    m_bridge->setPage(surface);
}

void KxWebView::exposeBridge()
{
    if (WebSurface* surface = shown())
        surface->addWindowObject(QLatin1String(kBridgeName), m_bridge);
}

void KxWebView::SlotJavaScriptWindowObjectCleared()
{
    exposeBridge();
}

void KxWebView::callJS(const QString& js)
{
    // What the client sends a page may carry the account's data: only the service's pages get it.
    WebSurface* surface = shown();
    // A script that cannot be delivered is dropped, not kept for a later page.
    if (!surface || !m_bridge->IsCallerTrusted())
        return;
    surface->evaluateOnDocument(js);
}

void KxWebView::sendShowRoom(const QString& accessCode)
{
    // The place for the code has no quotes of its own because ScriptString brings them: room 1234
    // gives 'accesscode':"1234". A quote inside the code is escaped and cannot end the literal.
    callJS(QStringLiteral("Ext.app.onCmd( { 'action':'showRoom', 'accesscode':%1} )").arg(ScriptString(accessCode)));
}

void KxWebView::SlotEnterRoom(const QString& ac)
{
    sendShowRoom(ac);
}

void KxWebView::submitLoginForm(const QString& userName, const QString& password)
{
    WebSurface* surface = shown();
    if (surface && m_bridge->IsCallerTrusted())
        surface->submitLoginForm(userName, password);
}

std::optional<QPointF> KxWebView::pin(const QPointF& pos) const
{
    // Comparing with == is exact for a whole number such as 44: a move to (10, 44) is turned into
    // (0, 0), while y = 43 or 44.5 gives no pin.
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
    // A resize can come before ensureView() has made the bar; ensureView() places it itself
    // afterwards.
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
    // Runs even when there is no bar to hide, provided a QML host exists.
    if (KxQmlHost* host = KxQmlHost::Instance())
        host->UpdateQmlView();
}

} // namespace KX
