/*
 * Recognises four xdotool command lines by their exact words and answers them with Xlib calls.
 * XQuery opens a connection for a recognised command, hands it to the search, geometry or name
 * helper or raises the window itself, and passes the text on when that succeeded. The helpers rely
 * on the connection's error handler: a question about a vanished window comes back as a failed
 * call, which they turn into false, an empty value or a skipped window.
 */
#include "tests/journeys/xquery.h"

#include <QByteArray>

// Xlib after every Qt header: its macros (None, Bool) break Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window that went away between a listing and a question about it is an X error; the default
// handler would end the process.
int IgnoreErrors(Display*, XErrorEvent*)
{
    // Xlib ignores this value; the failing call reports by its own return instead.
    return 0;
}

// One connection per command, closed after it, as xdotool's own: nothing outlives the test's X
// server, which a walk stops before its process ends.
struct Connection
{
    Connection() : display(XOpenDisplay(nullptr)), previous(XSetErrorHandler(IgnoreErrors)) {}
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
        // The handler is process-wide and is put back last: XCloseDisplay still syncs with the
        // server, so a late error arrives while errors are ignored.
        XSetErrorHandler(previous);
    }
    Display* display;
    XErrorHandler previous;
};

// The property's raw bytes, empty when it is missing, has another type or holds nothing. Xlib
// returns format 32 items as longs, so with 8-byte longs one item gives 8 bytes, not 4.
QByteArray Property(Display* display, Window window, Atom property, Atom type)
{
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    if (XGetWindowProperty(display, window, property, 0, ~0L, False, type, &actual, &format, &count, &after, &data)
            == Success
        && data && count > 0)
        value = QByteArray(reinterpret_cast<const char*>(data), int(count * (format == 32 ? sizeof(long) : format / 8)));
    if (data)
        XFree(data);
    return value;
}

bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool OfProcess(Display* display, Window window, Atom pidAtom, long pid)
{
    const QByteArray value = Property(display, window, pidAtom, XA_CARDINAL);
    // A window without the property gives an empty value; the size check keeps a long from being
    // read out of it.
    return value.size() >= int(sizeof(long)) && *reinterpret_cast<const long*>(value.constData()) == pid;
}

// xdotool's order: the matching children of a window first, then each child's tree in turn.
void Search(Display* display, Window window, Atom pidAtom, long pid, QList<Window>* found)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        if (Viewable(display, children[i]) && OfProcess(display, children[i], pidAtom, pid))
            found->append(children[i]);
    }
    // Goes below children that did not match too, since a match may sit deeper. With matching
    // children A and B, and a matching A1 inside A, the list is A, B, A1.
    for (unsigned int i = 0; i < count; ++i)
        Search(display, children[i], pidAtom, pid, found);
    if (children)
        XFree(children);
}

bool SearchVisible(Display* display, long pid, QString* output)
{
    QList<Window> found;
    for (int screen = 0; screen < ScreenCount(display); ++screen)
        Search(display, RootWindow(display, screen), XInternAtom(display, "_NET_WM_PID", False), pid, &found);
    QString text;
    for (Window window : found)
        text += QString::number(quint64(window)) + QLatin1Char('\n');
    *output = text;
    // Finding nothing counts as failure.
    return !found.isEmpty();
}

bool Geometry(Display* display, Window window, QString* output)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return false;
    if (children)
        XFree(children);
    // Relative to the parent, which is the root only without a window manager's frame.
    int x = attributes.x;
    int y = attributes.y;
    Window child = 0;
    // A framed window's attributes give its place within the frame: at 1,20 in a borderless frame
    // standing at 100,50 it is translated to 101,70.
    if (parent != attributes.root
        && !XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child))
        return false;
    int screen = 0;
    for (int i = 0; i < ScreenCount(display); ++i) {
        if (RootWindow(display, i) == attributes.root)
            screen = i;
    }
    *output = QStringLiteral("WINDOW=%1\nX=%2\nY=%3\nWIDTH=%4\nHEIGHT=%5\nSCREEN=%6\n")
                  .arg(quint64(window))
                  .arg(x)
                  .arg(y)
                  .arg(attributes.width)
                  .arg(attributes.height)
                  .arg(screen);
    return true;
}

bool Name(Display* display, Window window, QString* output)
{
    XWindowAttributes attributes{};
    // Asked just to tell a vanished window, which fails, from one without a name, which succeeds
    // with an empty line.
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    QByteArray name = Property(display, window, XInternAtom(display, "_NET_WM_NAME", False), AnyPropertyType);
    if (name.isEmpty())
        name = Property(display, window, XA_WM_NAME, AnyPropertyType);
    *output = QString::fromUtf8(name) + QLatin1Char('\n');
    return true;
}

} // namespace

bool XQuery(const QStringList& arguments, QString* output, bool* handled)
{
    const QString command = arguments.value(0);
    const bool search = command == QLatin1String("search") && arguments.size() == 4
                        && arguments.at(1) == QLatin1String("--onlyvisible") && arguments.at(2) == QLatin1String("--pid");
    const bool geometry = command == QLatin1String("getwindowgeometry") && arguments.size() == 3
                          && arguments.at(1) == QLatin1String("--shell");
    const bool name = command == QLatin1String("getwindowname") && arguments.size() == 2;
    const bool raise = command == QLatin1String("windowraise") && arguments.size() == 2;
    *handled = search || geometry || name || raise;
    if (!*handled)
        return false;
    QString text;
    bool ok = false;
    // A handled command has at least two arguments, so there is a last one. If it is no decimal
    // number, the command stays handled but fails.
    const quint64 number = arguments.constLast().toULongLong(&ok);
    Connection x;
    bool done = false;
    if (ok && x.display) {
        const Window window = Window(number);
        if (search)
            done = SearchVisible(x.display, long(number), &text);
        else if (geometry)
            done = Geometry(x.display, window, &text);
        else if (name)
            done = Name(x.display, window, &text);
        // XRaiseWindow does not tell whether the window exists, so its attributes are asked for
        // first.
        XWindowAttributes attributes{};
        if (raise && (done = XGetWindowAttributes(x.display, window, &attributes) != 0))
            XRaiseWindow(x.display, window);
        // Waits until the server has processed the raise, so that an error from it arrives before
        // the previous handler is back.
        XSync(x.display, False);
    }
    if (output)
        *output = done ? text : QString();
    return done;
}
