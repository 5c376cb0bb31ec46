#pragma once

#include "core/ibaseobject.h"

class QRect;

namespace KX {

class Applications;
class DisplayContext;
class Monitors;

// The capture engine and every platform capture object speak this; the capture thread drives
// the engine through it.
class ICapture : public IBaseObject
{
public:
    // Zero sizes mean the desktop's, zero tile counts the standard 32 x 32 grid.
    virtual HRESULT Initialize(int tilesAcross, int tilesDown, int width, int height) = 0;
    virtual HRESULT Uninitialize() = 0;
    // The engine makes its platform object when it has none; a platform object answers S_FALSE.
    virtual HRESULT EnsureInitialized() = 0;
    virtual HRESULT Start() = 0;
    virtual HRESULT Pause() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT ProcessEvents() = 0;
    virtual HRESULT SetDisplayContext(const DisplayContext* context) = 0;
    // The object's own context; no reference is taken, it lives as long as the object.
    virtual HRESULT GetDisplayContext(DisplayContext** out) = 0;
    // The engine queues a frame after the delay; a platform object answers S_FALSE.
    virtual HRESULT RequestFrame(int delayMs) = 0;
    virtual HRESULT RequestSnapshot() = 0;

protected:
    ~ICapture() = default;
};

// Only platform capture objects implement this: the frame itself, the preview and the lists the
// share chooser offers.
class ICaptureInternal : public IBaseObject
{
public:
    // One frame into the object's display context; `outChanged` gets the changed area.
    virtual HRESULT CaptureScreen(DisplayContext** outContext, QRect* outChanged) = 0;
    virtual HRESULT DeliverSnapshot() = 0;
    // Both replace (and destroy) a list already in *inOut; the caller owns the new one.
    virtual HRESULT GetApplications(Applications** inOut) = 0;
    virtual HRESULT GetMonitors(Monitors** inOut) = 0;

protected:
    ~ICaptureInternal() = default;
};

} // namespace KX
