#pragma once

#include <QPoint>

namespace KX {

// What the pointer dialog turns its choices into: the whiteboard window's shared-pointer
// operations. The window implements it.
class PointerDialogHost
{
public:
    virtual ~PointerDialogHost() = default;

    virtual QPoint windowPosition() const = 0;
    virtual bool isPresenting() const = 0;
    virtual bool isWindowClosing() const = 0;
    virtual void setPointerMode(int mode) = 0;
    virtual void setGuestPointersAllowed(bool allowed) = 0;
    virtual void sendPointersLocked(bool locked) = 0;
    virtual void sendPointerNamesShown(bool shown) = 0;
    virtual void sendPointerVisibility() = 0;
    virtual void sendClearPointers(bool clear) = 0;
    virtual void refreshPointers(bool clear) = 0;
    virtual void stopPointer() = 0;
    virtual void repaintCurrentSlide() = 0;
};

} // namespace KX
