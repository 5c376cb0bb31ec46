#include "annotation/cannotationengine.h"

#include <QtGlobal>

namespace {
// Hosts may overlap (a test makes several); Qt registers a bundle once, so only the last one out
// may take it away.
int g_hosts = 0;
} // namespace

// Outside any namespace: the resource initialiser is a global function.
static void registerAnnotationImages()
{
    Q_INIT_RESOURCE(annotation);
}

static void unregisterAnnotationImages()
{
    Q_CLEANUP_RESOURCE(annotation);
}

CAnnotationEngine::CAnnotationEngine()
{
    if (g_hosts++ == 0)
        registerAnnotationImages();
}

CAnnotationEngine::~CAnnotationEngine()
{
    if (--g_hosts == 0)
        unregisterAnnotationImages();
}

bool CAnnotationEngine::includeWindowInCapture(WId, bool)
{
    return false;
}

bool CAnnotationEngine::excludeWindowFromCapture(WId, bool)
{
    return false;
}

QSettings* CAnnotationEngine::settings()
{
    return nullptr;
}
