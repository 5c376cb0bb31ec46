#include "annotation/cannotationengine.h"

#include <QtGlobal>

CAnnotationEngine::CAnnotationEngine() = default;

CAnnotationEngine::~CAnnotationEngine() = default;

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
