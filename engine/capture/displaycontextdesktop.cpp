// The process-wide shared desktop area of DisplayContext.
#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/qtscreensource.h"

#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace KX {

namespace {

// Written on the GUI thread and by the capture thread's resize handling, read while capturing.
struct DesktopArea
{
    QMutex mutex;
    QRect bounds;
    QRegion region;
};

DesktopArea& Area()
{
    static DesktopArea area;
    return area;
}

std::atomic<IScreenSource*> g_screenSource{nullptr};

IScreenSource* Screens()
{
    if (IScreenSource* source = g_screenSource.load())
        return source;
    static QtScreenSource qtScreens;
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? &qtScreens : nullptr;
}

} // namespace

void DisplayContext::SetScreenSource(IScreenSource* source)
{
    g_screenSource = source;
}

IScreenSource* DisplayContext::GetScreenSource()
{
    return Screens();
}

int DisplayContext::DesktopLeft()
{
    QMutexLocker lock(&Area().mutex);
    return Area().bounds.left();
}

int DisplayContext::DesktopTop()
{
    QMutexLocker lock(&Area().mutex);
    return Area().bounds.top();
}

int DisplayContext::DesktopWidth()
{
    QMutexLocker lock(&Area().mutex);
    return Area().bounds.width();
}

int DisplayContext::DesktopHeight()
{
    QMutexLocker lock(&Area().mutex);
    return Area().bounds.height();
}

HRESULT DisplayContext::GetDesktopBounds(QRect& bounds)
{
    QMutexLocker lock(&Area().mutex);
    bounds = Area().bounds;
    return S_OK;
}

HRESULT DisplayContext::GetDesktopRegion(QRegion& region)
{
    QMutexLocker lock(&Area().mutex);
    region = Area().region;
    return S_OK;
}

HRESULT DisplayContext::GetScreenArea(QRect& rect, QRegion& region, int screen)
{
    rect = QRect();
    region = QRegion();
    IScreenSource* screens = Screens();
    if (!screens)
        return E_FAIL;
    const int index = screen >= 0 && screen < screens->ScreenCount() ? screen : screens->PrimaryScreen();
    rect = screens->ScreenGeometry(index);
    region = rect;
    return S_OK;
}

HRESULT DisplayContext::GetAllScreensArea(QRect& rect, QRegion& region, bool includeOthers)
{
    rect = QRect();
    region = QRegion();
    IScreenSource* screens = Screens();
    if (!screens)
        return E_FAIL;
    const int primary = screens->PrimaryScreen();
    rect = screens->ScreenGeometry(primary);
    region = rect;
    if (!includeOthers)
        return S_OK;
    for (int i = 0; i < screens->ScreenCount(); ++i) {
        if (i == primary || !screens->IsScreenEnabled(i))
            continue;
        const QRect geometry = screens->ScreenGeometry(i);
        rect = rect.united(geometry);
        region += geometry;
    }
    return S_OK;
}

HRESULT DisplayContext::UpdateDesktopBounds(int screen, CaptureConfig* config)
{
    QRect rect;
    QRegion region;
    const HRESULT hr = screen < 0 ? GetAllScreensArea(rect, region, true) : GetScreenArea(rect, region, screen);
    if (Failed(hr))
        return hr;
    if (config && Succeeded(config->CheckRegions())) {
        CaptureConfig::KeySet keys;
        config->GetRegions(keys);
        QRegion shared;
        for (const QString& key : keys)
            shared += CaptureConfig::RectFromKey(key);
        // Shared regions may reach past the screens; every fill clips to its frame instead.
        if (!keys.empty())
            region = shared;
        config->GetMasks(keys);
        for (const QString& key : keys)
            region -= CaptureConfig::RectFromKey(key);
        rect = region.isEmpty() ? QRect() : region.boundingRect();
    }
    QMutexLocker lock(&Area().mutex);
    if (!config && Area().bounds == rect)
        return S_FALSE;
    Area().bounds = rect;
    Area().region = region;
    return S_OK;
}

} // namespace KX
