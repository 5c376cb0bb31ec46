#pragma once

#include "core/result.h"

namespace KX {

// Where the viewer sends remote-control pointer records (the input manager).
class IViewerInput
{
public:
    // Event 1 is a move; x and y are in remote coordinates.
    virtual HRESULT SendMouseEvent(int event, int x, int y, int extra) = 0;

protected:
    ~IViewerInput() = default;
};

} // namespace KX
