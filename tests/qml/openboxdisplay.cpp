#include "tests/qml/openboxdisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>

namespace {

// The manager announces itself on the root window once it manages the screen.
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

} // namespace

OpenboxDisplay::OpenboxDisplay(const char* screen)
    : m_server(screen)
{
    if (!m_server.IsRunning())
        return;
    m_wm = fork();
    if (m_wm == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    m_managed = m_wm > 0 && waitForWindowManager(m_server.Display());
}

OpenboxDisplay::~OpenboxDisplay()
{
    if (m_wm <= 0)
        return;
    kill(m_wm, SIGTERM);
    int status = 0;
    waitpid(m_wm, &status, 0);
}
