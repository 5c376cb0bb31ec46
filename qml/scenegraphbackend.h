#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace Platform {
class OpenGLRendererProbe;
}

namespace KX {

// The scene graph back-end for the OpenGL renderer this machine offers (GL_RENDERER; empty when
// no OpenGL context can be made): "software" on a software rasteriser or without OpenGL, empty
// for Qt's own default (OpenGL) on a real GPU. A back-end the user named (`requested`, from
// QT_QUICK_BACKEND or QMLSCENE_DEVICE) is left to Qt: the result is then empty too.
QString SceneGraphBackendFor(const QByteArray& glRenderer, const QByteArray& requested);

// The back-end chosen at start-up on X11. Made while the process has no other thread, it has the
// renderer read by a child process meanwhile. Apply() comes before the application object and
// sets the back-end; with the software one, Qt's X11 integration loads no OpenGL driver either.
// Started() goes right after the application object is made.
class SceneGraphBackendChoice
{
public:
    SceneGraphBackendChoice();
    ~SceneGraphBackendChoice();

    // The back-end set; empty where Qt's own choice stands.
    QString Apply();
    // Programs the client starts get the environment it was given.
    void Started();

private:
    QByteArray m_requested;
    std::unique_ptr<Platform::OpenGLRendererProbe> m_probe;
    bool m_glIntegrationSet = false;
};

} // namespace KX
