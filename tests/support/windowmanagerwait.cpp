#include "tests/support/windowmanagerwait.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

namespace KxTest {

namespace {

// Maps a small window and waits up to `polls` polls for the manager to frame and map it.
bool probeManaged(::Display* x, int polls, int pollUs)
{
    const ::Window root = DefaultRootWindow(x);
    XSetWindowAttributes attributes{};
    attributes.event_mask = StructureNotifyMask;
    const ::Window probe = XCreateWindow(x, root, 0, 0, 16, 16, 0, CopyFromParent, InputOutput, CopyFromParent,
                                         CWEventMask, &attributes);
    XMapWindow(x, probe);
    XFlush(x);
    bool framed = false;
    bool mapped = false;
    for (int i = 0; i < polls && !(framed && mapped); ++i) {
        while (XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == ReparentNotify && event.xreparent.window == probe)
                framed = event.xreparent.parent != root;
            else if (event.type == MapNotify && event.xmap.window == probe)
                mapped = true;
        }
        if (!(framed && mapped))
            usleep(pollUs);
    }
    XDestroyWindow(x, probe);
    XSync(x, False);
    return framed && mapped;
}

} // namespace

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
    // A manager announces itself before it has finished starting, and a window mapped in between
    // stays unmapped for good (openbox): probe until the manager frames one of ours.
    constexpr int kProbePolls = 50;
    bool managed = false;
    for (int i = 0; found && !managed && i < kPolls / kProbePolls; ++i)
        managed = probeManaged(x, kProbePolls, kPollUs);
    found = managed;
    XCloseDisplay(x);
    return found;
}

} // namespace KxTest
