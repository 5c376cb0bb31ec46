#pragma once

#include <QWidget>

class QSettings;

// What the annotation overlay needs of its host, the main window. Every operation has a harmless
// default, so a host overrides only what it offers. Constructing the first host registers the
// overlay's images; destroying the last one unregisters them.
class CAnnotationEngine
{
public:
    CAnnotationEngine();
    virtual ~CAnnotationEngine();
    CAnnotationEngine(const CAnnotationEngine&) = delete;
    CAnnotationEngine& operator=(const CAnnotationEngine&) = delete;

    // include true: the host puts the native window into the picture the session shares; false
    // takes it out again. The overlay asks only for windows of its own and ignores the answer.
    virtual bool includeWindowInCapture(WId window, bool include);
    // The opposite request: exclude true keeps the window out of the shared picture.
    virtual bool excludeWindowFromCapture(WId window, bool exclude);
    // Where the overlay remembers its values; null means nothing is remembered.
    virtual QSettings* settings();
};
