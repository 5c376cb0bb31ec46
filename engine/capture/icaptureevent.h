#pragma once

#include "core/result.h"

class QImage;
class QRect;
class QString;

namespace KX {

class DisplayContext;
class ITile;

// Notices of the capture engine and its platform object. The capture thread implements it and
// relays the first five to the engine facade's own implementation; all are called on the
// capture thread.
class ICaptureEvent
{
public:
    virtual HRESULT OnRebootRequired(const QString& text) = 0;
    virtual HRESULT OnDriverDisabled(const QString& text) = 0;
    // Also raised when the capture back-end cannot reach the screen at all.
    virtual HRESULT OnDriverNotFound(const QString& text) = 0;
    virtual HRESULT OnUsingDriver(bool usingDriver) = 0;
    // The image lives only for the call: a sink that keeps it copies it.
    virtual HRESULT OnSnapshot(const QImage* image) = 0;
    virtual HRESULT OnDisplayFormat(const DisplayContext* context) = 0;
    // The shared area within the frame, inclusive edges.
    virtual HRESULT OnRegion(const QRect& rect) = 0;
    virtual HRESULT OnTile(ITile* tile) = 0;

protected:
    ~ICaptureEvent() = default;
};

} // namespace KX
