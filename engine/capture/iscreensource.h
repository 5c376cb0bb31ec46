#pragma once

#include <QRect>

namespace KX {

// The screens of the local desktop, as the sharing engine needs them.
class IScreenSource
{
public:
    virtual ~IScreenSource() = default;
    virtual int ScreenCount() const = 0;
    virtual int PrimaryScreen() const = 0;
    virtual QRect ScreenGeometry(int index) const = 0;
    // Attached and active; disabled screens are left out of the all-screens area.
    virtual bool IsScreenEnabled(int index) const = 0;
    // The part not taken by panels and docks.
    virtual QRect AvailableGeometry(int index) const { return ScreenGeometry(index); }
};

} // namespace KX
