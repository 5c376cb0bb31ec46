#include "platform/useridle.h"

#include <QX11Info>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace Platform {

unsigned int userIdleSeconds()
{
    Display* display = QX11Info::isPlatformX11() ? QX11Info::display() : nullptr;
    if (!display)
        return 0;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase))
        return 0;
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info)
        return 0;
    unsigned int seconds = 0;
    if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        seconds = unsigned(info->idle / 1000);
    XFree(info);
    return seconds;
}

} // namespace Platform
