// The web engine module's entry: the only code of the client that links the web engine.
#include "web/engine/enginehost.h"
#include "web/engine/websurfaceview.h"

namespace KX {

namespace {

WebEngineHost g_host{};

WebSurface* createSurface(QWidget* parent)
{
    return new WebSurfaceView(parent);
}

const WebEngineApi kApi{&createSurface};

} // namespace

void SetEngineHost(const WebEngineHost& host)
{
    g_host = host;
}

void EngineLog(const QString& text, int level)
{
    if (g_host.log)
        g_host.log(text, level);
}

bool EngineIsServicePage(const QUrl& url)
{
    return g_host.isServicePage && g_host.isServicePage(url);
}

} // namespace KX

extern "C" __attribute__((visibility("default"))) const KX::WebEngineApi* kx_web_engine_api(const KX::WebEngineHost* host)
{
    if (!host || !host->log || !host->isServicePage)
        return nullptr;
    KX::SetEngineHost(*host);
    return &KX::kApi;
}
