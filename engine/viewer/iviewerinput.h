#pragma once

#include "core/result.h"

namespace KX {

// The writers of remote-input records the viewer calls (the input manager).
class IViewerInput
{
public:
    // Event 1 is a move; x and y are in remote coordinates.
    virtual HRESULT SendMouseEvent(int event, int x, int y, int extra) = 0;
    virtual HRESULT SendKeyEvent(int action, int character, int flags, int keyCode) = 0;
    // The presenter's own cursor, in desktop coordinates.
    virtual HRESULT SendPointer(int code, int x, int y) = 0;

protected:
    ~IViewerInput() = default;
};

} // namespace KX
