/*
 * Loads the web engine module at run time and makes web surfaces through it. CreateWebSurface asks
 * WebEngineLibrary, whose first call tries the candidate paths; the module is handed a table of
 * the program's functions and answers with a table of its own. The result of that first attempt,
 * good or bad, stays for the life of the process, so a failed load is not tried again.
 */
#include "web/webengine.h"

#include "web/webviewbridgeobject.h"

#include "core/services/logwindow.h"
#include "core/services/moduleloader.h"

#include <QCoreApplication>
#include <QLabel>

namespace KX {

namespace {

constexpr int kErrorLogLevel = 1;

void hostLog(const QString& text, int level)
{
    LogWindow::Log(text, level);
}

bool hostIsServicePage(const QUrl& url)
{
    return WebViewBridgeObject::IsServicePage(url);
}

const WebEngineHost kHost{&hostLog, &hostIsServicePage};

const WebEngineApi* g_loaded = nullptr;

} // namespace

const WebEngineApi* WebEngineLoadFrom(const QStringList& paths, QString* why)
{
    const WebEngineApi* api = nullptr;
    OpenModule(paths, "kx_web_engine_api", QStringLiteral("web engine module"), [&api](void* entry) {
        api = reinterpret_cast<WebEngineEntry>(entry)(&kHost);
        return api != nullptr;
    }, why);
    return api;
}

const WebEngineApi* WebEngineLibrary(QString* why)
{
    // Static and declared before `api`, whose initialiser fills it; later calls still report the
    // text of the one attempt.
    static QString error;
    static const WebEngineApi* const api = [] {
        const WebEngineApi* loaded = WebEngineLoadFrom(
            ModuleCandidates(QStringLiteral(KX_WEB_ENGINE_MODULE), QStringLiteral(KX_WEB_ENGINE_BUILD_ROOT),
                             QStringLiteral(KX_WEB_ENGINE_RELATIVE), QStringLiteral(KX_WEB_ENGINE_INSTALLED)),
            &error);
        if (!loaded)
            LogWindow::Log(QStringLiteral("WebView: the web engine module did not load: %1").arg(error), kErrorLogLevel);
        g_loaded = loaded;
        return loaded;
    }();
    if (why)
        *why = error;
    return api;
}

bool WebEngineLoaded()
{
    // Set only by WebEngineLibrary; a direct WebEngineLoadFrom does not change the answer.
    return g_loaded != nullptr;
}

WebSurface* CreateWebSurface(QWidget* parent, QString* why)
{
    const WebEngineApi* api = WebEngineLibrary(why);
    return api ? api->create(parent) : nullptr;
}

QWidget* WebEngineMissingNotice(const QString& why, QWidget* parent)
{
    auto* notice = new QLabel(parent);
    notice->setObjectName(QStringLiteral("webEngineMissing"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    // Plain text, so markup characters in `why` show as they are.
    notice->setTextFormat(Qt::PlainText);
    notice->setText(QCoreApplication::translate("KX::WebEngine", "Web pages cannot be shown: the web engine did not load.")
                    + QLatin1Char('\n') + why);
    return notice;
}

} // namespace KX
