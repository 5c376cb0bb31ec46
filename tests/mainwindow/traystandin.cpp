/*
 * Claims the tray selection over an X connection of its own and then broadcasts the claim, in that
 * order, so a client that reacts to the message already finds an owner. The connection stays open
 * from constructor to destructor, because the server gives up the window and its selection when
 * the connection closes. Without a display, or when the claim does not hold, m_window stays 0 and
 * IsRunning() answers false.
 */
#include "tests/mainwindow/traystandin.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

TrayStandIn::TrayStandIn()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    m_display = display;
    const Window root = DefaultRootWindow(display);
    const Window window = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    // Xlib reads format 32 property data as C longs, even where a long has 64 bits.
    const long horizontal = 0;
    XChangeProperty(display, window, XInternAtom(display, "_NET_SYSTEM_TRAY_ORIENTATION", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&horizontal), 1);
    XSetSelectionOwner(display, selection, window, CurrentTime);
    // XSetSelectionOwner returns no verdict of its own, so the owner is read back.
    if (XGetSelectionOwner(display, selection) != window) {
        XDestroyWindow(display, window);
        return;
    }
    // What a tray manager sends when it takes the selection.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = root;
    event.xclient.message_type = XInternAtom(display, "MANAGER", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = long(selection);
    event.xclient.data.l[2] = long(window);
    XSendEvent(display, root, False, StructureNotifyMask, &event);
    XSync(display, False);
    m_window = window;
}

TrayStandIn::~TrayStandIn()
{
    auto* display = static_cast<Display*>(m_display);
    if (!display)
        return;
    if (m_window)
        XDestroyWindow(display, m_window);
    XCloseDisplay(display);
}
