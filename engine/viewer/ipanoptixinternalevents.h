#pragma once

#include "core/result.h"

#include <QString>

namespace KX {

// Performs received remote input on this desktop (the viewer implements it). Callers have already
// checked who sent it.
class IPanoptixInternalEvents
{
public:
    virtual HRESULT OnRemotePointer(int code, int x, int y) = 0;
    virtual HRESULT OnRemoteMouse(int event, int x, int y, int extra) = 0;
    virtual HRESULT OnRemoteClipboard(const QString& text) = 0;
    virtual HRESULT OnRemoteKey(int action, int character, int flags, int keyCode) = 0;
    // Control ended: let go of every key and button this end still holds for the controller.
    virtual HRESULT ReleaseRemoteInput() = 0;

protected:
    ~IPanoptixInternalEvents() = default;
};

} // namespace KX
