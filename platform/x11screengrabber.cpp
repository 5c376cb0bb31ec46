#include "platform/x11screengrabber.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

namespace Platform {

namespace {

// Xlib's error handler is process-wide and its default ends the process. Errors on the grabbers'
// own displays are recorded; every other display keeps the handler it had (Qt's, for instance).
QMutex g_errorMutex;
QSet<Display*> g_ownDisplays;
QHash<Display*, int> g_lastError;
XErrorHandler g_previousHandler = nullptr;
bool g_handlerInstalled = false;

int recordError(Display* display, XErrorEvent* event)
{
    {
        QMutexLocker lock(&g_errorMutex);
        if (g_ownDisplays.contains(display)) {
            g_lastError[display] = event->error_code;
            return 0;
        }
    }
    return g_previousHandler ? g_previousHandler(display, event) : 0;
}

void registerDisplay(Display* display)
{
    QMutexLocker lock(&g_errorMutex);
    if (!g_handlerInstalled) {
        g_previousHandler = XSetErrorHandler(recordError);
        g_handlerInstalled = true;
    }
    g_ownDisplays.insert(display);
    g_lastError.remove(display);
}

void unregisterDisplay(Display* display)
{
    QMutexLocker lock(&g_errorMutex);
    g_ownDisplays.remove(display);
    g_lastError.remove(display);
}

// The X error recorded since the last call on this display (0: none), after a round trip.
int takeError(Display* display)
{
    XSync(display, False);
    QMutexLocker lock(&g_errorMutex);
    return g_lastError.take(display);
}

int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int widthOf(unsigned long mask)
{
    int bits = 0;
    for (mask >>= shiftOf(mask); mask & 1; mask >>= 1)
        ++bits;
    return bits;
}

// A channel of `bits` bits widened to 8, low bits repeating the high ones.
inline unsigned char widen(unsigned long value, int bits)
{
    if (bits >= 8)
        return static_cast<unsigned char>(value >> (bits - 8));
    if (bits <= 0)
        return 0;
    unsigned long v = value << (8 - bits);
    return static_cast<unsigned char>(v | (v >> bits));
}

} // namespace

std::unique_ptr<ScreenGrabber> ScreenGrabber::create(const QByteArray& displayName, bool allowSharedMemory)
{
    return std::make_unique<X11ScreenGrabber>(displayName, allowSharedMemory);
}

X11ScreenGrabber::X11ScreenGrabber(const QByteArray& displayName, bool allowSharedMemory)
    : m_displayName(displayName), m_allowShm(allowSharedMemory)
{
}

X11ScreenGrabber::~X11ScreenGrabber()
{
    close();
}

bool X11ScreenGrabber::open(QString* error)
{
    if (m_display)
        return true;
    m_display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
    if (!m_display) {
        if (error) {
            *error = QStringLiteral("cannot open the X display \"%1\"")
                         .arg(QString::fromLocal8Bit(m_displayName.isEmpty() ? qgetenv("DISPLAY") : m_displayName));
        }
        return false;
    }
    registerDisplay(m_display);
    const int screen = DefaultScreen(m_display);
    m_root = RootWindow(m_display, screen);
    m_visual = DefaultVisual(m_display, screen);
    m_depth = DefaultDepth(m_display, screen);
    int major = 0, minor = 0;
    Bool pixmaps = False;
    m_shm = m_allowShm && XShmQueryExtension(m_display) && XShmQueryVersion(m_display, &major, &minor, &pixmaps);
    return true;
}

void X11ScreenGrabber::close()
{
    if (!m_display)
        return;
    dropImage();
    unregisterDisplay(m_display);
    XCloseDisplay(m_display);
    m_display = nullptr;
    m_shm = false;
}

QRect X11ScreenGrabber::rootGeometry() const
{
    if (!m_display)
        return QRect();
    const int screen = DefaultScreen(m_display);
    return QRect(0, 0, DisplayWidth(m_display, screen), DisplayHeight(m_display, screen));
}

void X11ScreenGrabber::dropImage()
{
    if (!m_image)
        return;
    if (m_imageShared) {
        XShmDetach(m_display, &m_segment);
        XSync(m_display, False);
        m_image->data = nullptr;
        XDestroyImage(m_image);
        shmdt(m_segment.shmaddr);
        m_segment = XShmSegmentInfo{};
    } else {
        XDestroyImage(m_image);
    }
    m_image = nullptr;
    m_imageShared = false;
}

bool X11ScreenGrabber::makeSharedImage(int width, int height)
{
    m_image = XShmCreateImage(m_display, m_visual, unsigned(m_depth), ZPixmap, nullptr, &m_segment, unsigned(width),
                              unsigned(height));
    if (!m_image)
        return false;
    m_segment.shmid = shmget(IPC_PRIVATE, size_t(m_image->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
    if (m_segment.shmid < 0) {
        XDestroyImage(m_image);
        m_image = nullptr;
        return false;
    }
    m_segment.shmaddr = m_image->data = static_cast<char*>(shmat(m_segment.shmid, nullptr, 0));
    m_segment.readOnly = False;
    const bool attached = m_segment.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(m_display, &m_segment)
        && takeError(m_display) == 0;
    // Marked for removal now: the segment goes away with the last detach, even after a crash.
    shmctl(m_segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (m_segment.shmaddr != reinterpret_cast<char*>(-1))
            shmdt(m_segment.shmaddr);
        m_image->data = nullptr;
        XDestroyImage(m_image);
        m_image = nullptr;
        m_segment = XShmSegmentInfo{};
        return false;
    }
    m_imageShared = true;
    return true;
}

bool X11ScreenGrabber::readImage(const QRect& area, QString* error)
{
    if (m_shm) {
        if (m_image && (m_image->width != area.width() || m_image->height != area.height()))
            dropImage();
        // A server that offers the extension but cannot share our memory (a remote one) is read
        // the plain way from then on.
        if (!m_image && !makeSharedImage(area.width(), area.height()))
            m_shm = false;
        if (m_shm) {
            if (XShmGetImage(m_display, m_root, m_image, area.x(), area.y(), AllPlanes) && takeError(m_display) == 0)
                return true;
            dropImage();
            m_shm = false;
        }
    }
    dropImage();
    m_image = XGetImage(m_display, m_root, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                        AllPlanes, ZPixmap);
    const int code = takeError(m_display);
    if (!m_image || code) {
        if (error)
            *error = QStringLiteral("reading the screen failed (X error %1)").arg(code);
        dropImage();
        return false;
    }
    return true;
}

bool X11ScreenGrabber::toBgrx(ScreenImage* out)
{
    XImage* image = m_image;
    out->width = image->width;
    out->height = image->height;
    const bool native = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000
        && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    if (native) {
        out->pixels = reinterpret_cast<const unsigned char*>(image->data);
        out->stride = image->bytes_per_line;
        return true;
    }
    // Any other visual (16-bit servers, other byte orders) is widened to the same layout.
    const int rs = shiftOf(image->red_mask), gs = shiftOf(image->green_mask), bs = shiftOf(image->blue_mask);
    const int rw = widthOf(image->red_mask), gw = widthOf(image->green_mask), bw = widthOf(image->blue_mask);
    if (!rw || !gw || !bw)
        return false;
    m_converted.resize(image->width * image->height * 4);
    unsigned char* d = m_converted.data();
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x, d += 4) {
            const unsigned long p = XGetPixel(image, x, y);
            d[0] = widen((p & image->blue_mask) >> bs, bw);
            d[1] = widen((p & image->green_mask) >> gs, gw);
            d[2] = widen((p & image->red_mask) >> rs, rw);
            d[3] = 0;
        }
    }
    out->pixels = m_converted.constData();
    out->stride = image->width * 4;
    return true;
}

bool X11ScreenGrabber::grab(const QRect& area, ScreenImage* out, QString* error)
{
    if (!out)
        return false;
    *out = ScreenImage{};
    if (!m_display) {
        if (error)
            *error = QStringLiteral("the display is not open");
        return false;
    }
    const QRect clipped = area.intersected(rootGeometry());
    if (clipped.isEmpty()) {
        if (error)
            *error = QStringLiteral("nothing of the area lies on the screen");
        return false;
    }
    if (!readImage(clipped, error))
        return false;
    if (!toBgrx(out)) {
        if (error)
            *error = QStringLiteral("unsupported screen pixel format");
        return false;
    }
    return true;
}

} // namespace Platform

namespace Platform {

namespace {

// A window the window manager adopted carries WM_STATE; its frame is the ancestor just below the
// root, and the title drawn there belongs to the window too.
bool isManagedClient(Display* display, Window window)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", True);
    if (wmState == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, wmState, 0, 2, False, wmState, &type, &format, &items, &after, &data);
    if (data)
        XFree(data);
    return status == Success && type == wmState;
}

Window frameOf(Display* display, Window window)
{
    for (int depth = 0; depth < 16; ++depth) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (!parent || parent == root)
            return window;
        window = parent;
    }
    return window;
}

} // namespace

bool X11ScreenGrabber::windowRect(quint32 id, QRect* out)
{
    if (!m_display || !id || !out)
        return false;
    // Every error a lookup causes is taken here, whether the call failed or not: one left behind
    // (a window gone since it was listed) would fail the next grab, and every grab after it.
    Window window = Window(id);
    XWindowAttributes attributes{};
    const Status known = XGetWindowAttributes(m_display, window, &attributes);
    if (takeError(m_display) || !known || attributes.map_state != IsViewable)
        return false;
    const bool managed = isManagedClient(m_display, window);
    if (takeError(m_display))
        return false;
    if (managed) {
        window = frameOf(m_display, window);
        const Status framed = takeError(m_display) ? 0 : XGetWindowAttributes(m_display, window, &attributes);
        if (takeError(m_display) || !framed)
            return false;
    }
    int x = 0, y = 0;
    Window child = 0;
    // The border lies outside the window's own origin.
    const Bool placed = XTranslateCoordinates(m_display, window, m_root, -attributes.border_width,
                                              -attributes.border_width, &x, &y, &child);
    if (takeError(m_display) || !placed)
        return false;
    const int border = 2 * attributes.border_width;
    *out = QRect(x, y, attributes.width + border, attributes.height + border);
    return true;
}

} // namespace Platform
