#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QNetworkAccessManager;
class QObject;
class QWidget;

namespace KX {

// What a page tells the owner of its surface; any of them may be left empty.
struct WebSurfaceEvents
{
    std::function<void(bool ok)> loadFinished;
    std::function<void(const QUrl& url)> urlChanged;
    std::function<void(int percent)> loadProgress;
    // The page's script objects were cleared: objects the page should reach are added again.
    std::function<void()> windowObjectCleared;
    // A network "content not found" (203) error: the page is not reachable online.
    std::function<void()> networkError203;
};

// A web view with its page, made by the web engine module; the program itself never links the
// engine. Its main frame shows only the service's own pages over https: links and new windows that
// lead elsewhere open in the desktop's browser, other navigation away is refused, and a page that
// does not come is replaced by a notice saying so. The surface lives as long as its widget:
// deleting the widget (or its parent) deletes the surface.
class WebSurface
{
public:
    // How long a page script may run before the engine may stop it.
    static constexpr qint64 kLongScriptBoundMs = 20000;
    // Asks further apart than this belong to another script.
    static constexpr qint64 kScriptAskGapMs = 15000;
    static constexpr int kNetworkErrorContentNotFound = 203;

    virtual ~WebSurface() = default;

    virtual QWidget* widget() = 0;
    virtual void setEvents(const WebSurfaceEvents& events) = 0;
    // Replaces the page by a blank one that reaches the network through `network` (null: a network
    // access of the page's own). `portal`: the portal views' settings (script, storage and offline
    // caches on; plugins, new windows and insecure content off).
    virtual void newPage(QNetworkAccessManager* network, bool portal) = 0;
    virtual QNetworkAccessManager* networkAccessManager() const = 0;
    // Makes script objects persist in `folder` (for every surface of the process).
    virtual void enablePersistentStorage(const QString& folder) = 0;

    virtual void load(const QUrl& url) = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl = QUrl()) = 0;
    virtual void reload() = 0;
    // The view's address, and the main frame's.
    virtual QUrl url() const = 0;
    virtual QUrl frameUrl() const = 0;
    // The address whose page did not come and whose notice the main frame shows in its place.
    virtual QUrl failedUrl() const = 0;
    virtual QString title() const = 0;
    virtual QString plainText() const = 0;

    // Runs `script` in the main frame and answers its value.
    virtual QVariant evaluate(const QString& script) = 0;
    // Runs `script` on the document element (its `this`).
    virtual void evaluateOnDocument(const QString& script) = 0;
    virtual void addWindowObject(const QString& name, QObject* object) = 0;
    // Fills the page's user and password fields and clicks its submit button, where it has them.
    virtual void submitLoginForm(const QString& userName, const QString& password) = 0;

    // The page's answers to the engine's questions, driven directly by tests: whether to stop the
    // script that keeps running, and a failed load (a network error when `network`, else an HTTP
    // one) of a frame other than the main frame. `clock` (monotonic milliseconds) replaces the
    // page's own.
    virtual void setClock(std::function<qint64()> clock) = 0;
    virtual bool askInterruptScript() = 0;
    virtual void failLoad(const QUrl& url, bool network, int code, const QString& errorText) = 0;
};

// What the module needs of the program: plain functions, so the module links to nothing of it.
struct WebEngineHost
{
    void (*log)(const QString& text, int level);
    // Whether `url` is a page of the service (see WebViewBridgeObject::IsServicePage).
    bool (*isServicePage)(const QUrl& url);
};

// The module's entry points, as kx_web_engine_api hands them out.
struct WebEngineApi
{
    // A surface whose widget is a child of `parent` (may be null), showing a blank page.
    WebSurface* (*create)(QWidget* parent);
};

extern "C" {
using WebEngineEntry = const WebEngineApi* (*)(const WebEngineHost* host);
}

// An address as the log shows it: without user, query and fragment, which may carry tokens.
inline QString loggedUrl(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace KX
