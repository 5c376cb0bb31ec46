#include "platform/openglrenderer.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

namespace {

// An X server that does not answer leaves the choice to the fallback, not the start hanging.
constexpr int kAnswerTimeoutMs = 5000;
constexpr int kLongestName = 512;

bool hasExtension(Display* display, const char* name)
{
    int opcode = 0;
    int event = 0;
    int error = 0;
    return XQueryExtension(display, name, &opcode, &event, &error);
}

// Direct rendering on a GPU goes through DRI2 or DRI3, or NVIDIA's own extension. A display with
// none of them (Xvfb, a VNC or remote server) gets Mesa's software rasteriser, whose name
// answers without loading it and LLVM.
bool onlySoftware(Display* display)
{
    return !hasExtension(display, "DRI3") && !hasExtension(display, "DRI2") && !hasExtension(display, "NV-GLX");
}

QByteArray readRenderer(Display* display)
{
    if (!hasExtension(display, "GLX"))
        return QByteArray();
    if (onlySoftware(display))
        return QByteArrayLiteral("swrast");

    const int wanted[] = {GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), wanted, &count);
    if (!configs || count == 0) {
        if (configs)
            XFree(configs);
        return QByteArray();
    }
    const GLXFBConfig config = configs[0];
    XFree(configs);
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
    if (!visual)
        return QByteArray();
    const Window root = RootWindow(display, visual->screen);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    // Never mapped: a context only needs a drawable to be made current.
    const Window window = XCreateWindow(display, root, 0, 0, 1, 1, 0, visual->depth, InputOutput, visual->visual,
                                        CWColormap, &attributes);
    XFree(visual);
    QByteArray renderer;
    if (GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True)) {
        if (glXMakeContextCurrent(display, window, window, context)) {
            if (const GLubyte* name = glGetString(GL_RENDERER))
                renderer = QByteArray(reinterpret_cast<const char*>(name)).left(kLongestName);
        }
    }
    return renderer;
}

[[noreturn]] void answer(int fd)
{
    QByteArray renderer;
    if (Display* display = XOpenDisplay(nullptr))
        renderer = readRenderer(display);
    const char* data = renderer.constData();
    qsizetype left = renderer.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, size_t(left));
        if (written <= 0 && errno != EINTR)
            break;
        if (written > 0) {
            data += written;
            left -= written;
        }
    }
    // Nothing of the parent's (its buffers, its exit handlers) is this process's to finish.
    _exit(0);
}

} // namespace

OpenGLRendererProbe::OpenGLRendererProbe()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    m_child = fork();
    if (m_child == 0) {
        close(ends[0]);
        answer(ends[1]);
    }
    close(ends[1]);
    if (m_child < 0) {
        close(ends[0]);
        return;
    }
    m_answer = ends[0];
}

OpenGLRendererProbe::~OpenGLRendererProbe()
{
    reap();
}

QByteArray OpenGLRendererProbe::renderer()
{
    if (m_answer < 0)
        return m_renderer;
    char buffer[kLongestName];
    pollfd wait{m_answer, POLLIN, 0};
    for (;;) {
        const int ready = poll(&wait, 1, kAnswerTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t got = read(m_answer, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        m_renderer.append(buffer, int(got));
    }
    reap();
    return m_renderer;
}

void OpenGLRendererProbe::reap()
{
    if (m_answer >= 0) {
        close(m_answer);
        m_answer = -1;
    }
    if (m_child > 0) {
        // It has answered or is given up on.
        kill(m_child, SIGKILL);
        while (waitpid(m_child, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_child = -1;
    }
}

} // namespace Platform
