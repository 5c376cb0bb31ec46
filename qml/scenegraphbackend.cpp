#include "qml/scenegraphbackend.h"

#include "platform/openglrenderer.h"

#include <QOpenGLContext>
#include <QQuickWindow>

namespace KX {

namespace {

const QString kSoftware = QStringLiteral("software");
const char* const kGlIntegration = "QT_XCB_GL_INTEGRATION";

// Mesa's rasterisers on the processor (virtual machines, remote desktops, Xvfb): each Qt Quick
// start there compiles its shaders anew and llvmpipe holds some 50 MB, while the software
// adaptation draws the same scenes with QPainter.
bool IsSoftwareRasteriser(const QByteArray& renderer)
{
    const QByteArray name = renderer.toLower();
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.contains(software))
            return true;
    }
    return false;
}

bool OnX11()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return (platform.isEmpty() || platform.startsWith("xcb")) && !qgetenv("DISPLAY").isEmpty();
}

} // namespace

QString SceneGraphBackendFor(const QByteArray& glRenderer, const QByteArray& requested)
{
    if (!requested.trimmed().isEmpty())
        return QString();
    if (glRenderer.trimmed().isEmpty() || IsSoftwareRasteriser(glRenderer))
        return kSoftware;
    return QString();
}

SceneGraphBackendChoice::SceneGraphBackendChoice()
    : m_requested(qgetenv("QT_QUICK_BACKEND"))
{
    if (m_requested.isEmpty())
        m_requested = qgetenv("QMLSCENE_DEVICE");
    // Without Qt's OpenGL on X11 (QT_XCB_GL_INTEGRATION=none) there is nothing to read: software.
    if (m_requested.isEmpty() && OnX11() && qgetenv(kGlIntegration) != "none")
        m_probe = std::make_unique<Platform::OpenGLRendererProbe>();
}

SceneGraphBackendChoice::~SceneGraphBackendChoice() = default;

QString SceneGraphBackendChoice::Apply()
{
    if (!m_requested.isEmpty() || !OnX11())
        return QString();
    const QString backend = SceneGraphBackendFor(m_probe ? m_probe->renderer() : QByteArray(), m_requested);
    m_probe.reset();
    if (backend != kSoftware)
        return backend;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Nothing then draws with OpenGL: the integration would only load the driver.
    if (!qEnvironmentVariableIsSet(kGlIntegration)) {
        qputenv(kGlIntegration, "none");
        m_glIntegrationSet = true;
    }
    return backend;
}

void SceneGraphBackendChoice::Started()
{
    if (!m_glIntegrationSet)
        return;
    // Qt picks its OpenGL integration when it is first asked about OpenGL; ask now, while the
    // variable still holds.
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(kGlIntegration);
    m_glIntegrationSet = false;
}

} // namespace KX
