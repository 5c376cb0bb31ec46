#include "platform/windowcompositing.h"

#include <QGuiApplication>
#include <QX11Info>

namespace Platform {

bool hasCompositingManager()
{
    // QX11Info asks the display's _NET_WM_CM_Sn selection owner; no X display, no compositing.
    return QX11Info::isPlatformX11() && QX11Info::isCompositingManagerRunning();
}

} // namespace Platform
