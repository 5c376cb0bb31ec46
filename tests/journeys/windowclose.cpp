/*
 * Each call opens its own connection, sends the window one client message and closes the
 * connection again.
 */
#include "tests/journeys/windowclose.h"

// Xlib after every Qt header: its macros (None, Bool) break Qt's.
#include <X11/Xlib.h>

bool AskWindowToClose(quint64 window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, Window(window), False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    // Nonzero tells that the message could be sent, not that the window closed: its client decides
    // that.
    return sent != 0;
}
