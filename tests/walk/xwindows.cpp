#include "tests/walk/xwindows.h"

#include <QByteArray>

// Xlib after every Qt header: its macros (None, Bool) break Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display*& Connection()
{
    static Display* display = nullptr;
    if (!display)
        display = XOpenDisplay(nullptr);
    return display;
}

// A window that went away between the tree's listing and a question about it is an X error; the
// default handler would end the process.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

qint64 PidOf(Display* display, Window window, Atom pidAtom)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    qint64 pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        pid = qint64(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

void Collect(Display* display, Window window, Atom pidAtom, qint64 pid, QList<quint64>* found, int depth,
             Window statusArea)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // The tray icons embedded in a status area are the process's windows but none it shows.
        if (children[i] == statusArea || !XGetWindowAttributes(display, children[i], &attributes)
            || attributes.map_state != IsViewable)
            continue;
        if (PidOf(display, children[i], pidAtom) == pid)
            found->append(quint64(children[i]));
        else if (depth > 0)
            Collect(display, children[i], pidAtom, pid, found, depth - 1, statusArea);
    }
    if (children)
        XFree(children);
}

} // namespace

namespace XWindows {

QList<quint64> VisibleOf(qint64 pid)
{
    QList<quint64> found;
    Display* display = Connection();
    if (!display || pid <= 0)
        return found;
    XErrorHandler previous = XSetErrorHandler(IgnoreErrors);
    // Top-level windows sit below the root, or one frame down under the window manager.
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    const Window statusArea = XGetSelectionOwner(display, XInternAtom(display, selection.constData(), False));
    Collect(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WM_PID", False), pid, &found, 2,
            statusArea);
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

QRect Geometry(quint64 window)
{
    Display* display = Connection();
    if (!display)
        return {};
    XErrorHandler previous = XSetErrorHandler(IgnoreErrors);
    XWindowAttributes attributes{};
    QRect place;
    Window child = 0;
    int x = 0;
    int y = 0;
    if (XGetWindowAttributes(display, Window(window), &attributes)
        && XTranslateCoordinates(display, Window(window), DefaultRootWindow(display), 0, 0, &x, &y, &child))
        place = QRect(x, y, attributes.width, attributes.height);
    XSync(display, False);
    XSetErrorHandler(previous);
    return place;
}

void ForgetAccessibilityBus()
{
    Display* display = Connection();
    if (!display)
        return;
    XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, "AT_SPI_BUS", False));
    XSync(display, False);
}

void Disconnect()
{
    if (Display*& display = Connection()) {
        XCloseDisplay(display);
        display = nullptr;
    }
}

} // namespace XWindows
