#pragma once

#include "qml/kxproxyitem.h"
#include "web/kxnetworkmanager.h"
#include "web/websurface.h"

#include <QAuthenticator>
#include <QMetaObject>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

#include <optional>

class QNetworkDiskCache;
class QProgressBar;
class QSslError;
class QWidget;


namespace KX {

class WebViewBridgeObject;

// The element KxWebView: a portal page of the service in the QML scene. The room view ("webView")
// follows the selected room and the account; the feedback view ("feedbackWebView") shows a plain
// page. The view owns the page's network access, with a disk cache that keeps pages for offline
// mode, exposes the page bridge to every document, watches each load with a time-out and loads
// again when it runs out, and answers the service's authentication challenges. The web engine
// (a module of its own) is loaded with the view's first page or the first time the view is shown,
// not with the scene that holds it; when it cannot be loaded, the view says so in place of pages.
class KxWebView : public KxProxyItem
{
    Q_OBJECT
    Q_PROPERTY(QString currentAccessCode READ currentAccessCode WRITE setCurrentAccessCode NOTIFY
                   currentAccessCodeChanged)

public:
    static constexpr int kLoadTimeoutMs = 10000;
    static constexpr int kRetryTimeoutMs = 60000;
    static constexpr int kHideProgressDelayMs = 1500;
    static constexpr int kProgressBarWidth = 150;
    static constexpr int kProgressBarHeight = 8;
    // A move to this y puts the view back at the origin (the main view's tab row height).
    static constexpr qreal kPinnedY = 44;
    // More challenges than this without a successful load: the credentials are refused.
    static constexpr int kMaxAuthChallenges = 2;

    static constexpr const char* kBridgeName = "webviewbridgeobject";
    static constexpr const char* kOfflineUrlKey = "pref_offline_web_url";
    static constexpr const char* kFallbackUser = "username";
    static constexpr const char* kFallbackPasswordKey = "custom_web_fallback_password";
    static constexpr const char* kFallbackPassword = "tavernlow";
    static constexpr const char* kWhiteboardHostKey = "custom_web_whiteboard_host";
    static constexpr const char* kNoRoom = "none";

    explicit KxWebView(QQuickItem* parent = nullptr);
    ~KxWebView() override;

    // Called by the main window.
    void setUrl(const QString& url);
    // Shows the plain page `url`, cut off from the session; a view not shown yet loads it when it is.
    void setBasicUrl(const QString& url);
    void detachFromSession();

    QString currentAccessCode() const { return m_currentAccessCode; }
    void setCurrentAccessCode(const QString& code);

    // The load time-outs, first and after a time-out; tests shorten them.
    void setLoadTimeouts(int firstMs, int retryMs);
    int loadTimeoutMs() const { return m_loadTimeoutMs; }
    QString savedUrl() const { return m_savedUrl; }
    bool isPageBlank() const { return m_pageBlank; }
    bool isUrlLoadPending() const { return m_urlLoadPending; }
    bool isReloadPending() const { return m_reloadPending; }
    bool isOffline() const;
    // The engine's view with its page, and the view's network access, made on the first call;
    // null when the engine cannot be loaded.
    WebSurface* surface() const;
    QWidget* webView() const;
    WebViewBridgeObject* bridge() const { return m_bridge; }
    KxNetworkManager* networkManager() const;
    QTimer* loadTimer() { return &m_loadTimer; }
    // The folder of the page cache.
    static QString CacheFolder();
    // What the view's disk cache still holds, in bytes: 0 after a clear that removed everything.
    qint64 CachedBytes() const;
    // `accessCode` as the view keeps it: a decimal number without leading zeros, other text as is.
    static QString NormalizedAccessCode(const QString& accessCode);

signals:
    void loadFinished();
    void currentAccessCodeChanged();
    // An account was signed in and the view dropped the page of the one before: a view that is
    // looked at loads its page again.
    void signedIn();

public slots:
    // Whether the view shows a page of its own (not blank, not a notice of the view's).
    bool hasPage() const;
    // Loads the meeting's page from the service (the meeting page the service named, else its own
    // address) unless the view shows a page already; `accessCode` is the meeting's, or empty.
    void openServicePage(const QString& accessCode);
    void submitLoginForm(const QString& userName, const QString& password);
    void initializeUrl(const QString& accessCode, bool bAfterNewValidate);
    void blankUrl();
    void callJS(const QString& js);
    void SlotTimerWeb();
    void SlotEnterRoom(const QString& ac);
    void SlotOfflineMode();
    void SlotOnlineMode();
    void setWbUrl();

private slots:
    void SlotLoadFinished(bool ok);
    void SlotAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void SlotJavaScriptWindowObjectCleared();
    void SlotClearUrl();
    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void SlotClearWebCache();
    void SlotFinished(QNetworkReply* reply);
    void SlotUrlChanged(const QUrl& url);
    void SlotPageNetworkError203();
    void SlotPageLoadProgress(int progress);
    void SlotHideProgressBar();

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
    void itemResized(const QSizeF& size) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Makes the engine's view with its page, once; false when the engine cannot be loaded.
    bool ensureView();
    // The view while it exists.
    WebSurface* shown() const { return m_webView ? m_surface : nullptr; }
    void resetPage(bool newNetwork);
    void exposeBridge();
    void connectSession();
    void storeOfflineUrl(const QString& url);
    void sendShowRoom(const QString& accessCode);
    void startLoadTimer();
    void placeProgressBar();
    bool answersChallenge(const QUrl& url) const;

    int m_firstTimeoutMs = kLoadTimeoutMs;
    int m_retryTimeoutMs = kRetryTimeoutMs;
    int m_loadTimeoutMs = kLoadTimeoutMs;
    QString m_savedUrl;
    QTimer m_loadTimer;
    // Counts loads started and finished, so a time-out queued before a load ended is dropped.
    quint64 m_loadSequence = 0;
    bool m_urlLoadPending = false;
    bool m_reloadPending = false;
    bool m_showRoomOnReload = true;
    // The surface lives as long as its widget, which the scene's widget may delete first.
    QPointer<QWidget> m_webView;
    WebSurface* m_surface = nullptr;
    bool m_engineMissing = false;
    // The plain page asked for before the view was first shown.
    QString m_pendingBasicUrl;
    QPointer<QWidget> m_notice;
    WebViewBridgeObject* m_bridge = nullptr;
    QString m_currentAccessCode;
    QString m_authUser;
    QString m_authPassword;
    int m_authChallenges = 0;
    bool m_pageBlank = true;
    QNetworkDiskCache* m_diskCache = nullptr;
    QPointer<KxNetworkManager> m_networkManager;
    QProgressBar* m_progressBar = nullptr;
    QVector<QMetaObject::Connection> m_sessionConnections;
    bool m_detached = false;
};

} // namespace KX
