#pragma once

#include "core/result.h"

#include <QString>

namespace KX {

// What the viewer tells its host (the engine facade passes it on to the engine's event sink).
class IViewerEvents
{
public:
    virtual HRESULT Log(const QString& text) = 0;
    virtual HRESULT PresentationVisible(bool visible, bool minimized) = 0;

protected:
    ~IViewerEvents() = default;
};

} // namespace KX
