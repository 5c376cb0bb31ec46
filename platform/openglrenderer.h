#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace Platform {

// The name of the OpenGL renderer (GL_RENDERER) that direct rendering on the X server named by
// DISPLAY gets, read by a child process forked for the purpose while the caller goes on: the
// driver it loads (Mesa's llvmpipe with LLVM) never lands in this process. Make it while this
// process has no other thread. A display that offers direct rendering through no GPU answers
// "swrast", Mesa's software rasteriser, without a context made.
class OpenGLRendererProbe
{
public:
    OpenGLRendererProbe();
    ~OpenGLRendererProbe();
    OpenGLRendererProbe(const OpenGLRendererProbe&) = delete;
    OpenGLRendererProbe& operator=(const OpenGLRendererProbe&) = delete;

    // Waits for the answer; empty when no context could be made or the child did not answer in time.
    QByteArray renderer();

private:
    void reap();

    int m_answer = -1;
    pid_t m_child = -1;
    QByteArray m_renderer;
};

} // namespace Platform
