#include "tests/support/windowmanagerwait.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

namespace KxTest {

bool waitForWindowManager(const QByteArray& display)
{
    constexpr int kPollUs = 10000;
    constexpr int kPolls = 2000;
    ::Display* x = XOpenDisplay(display.constData());
    if (!x)
        return false;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    bool found = false;
    for (int i = 0; i < kPolls && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after,
                               &data) == Success &&
            items == 1)
            found = true;
        if (data)
            XFree(data);
        if (!found)
            usleep(kPollUs);
    }
    XCloseDisplay(x);
    return found;
}

} // namespace KxTest
