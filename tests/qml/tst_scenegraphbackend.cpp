/*
 * Checks how the Qt Quick back-end is chosen from the OpenGL renderer's name and from
 * QT_QUICK_BACKEND. A table passes names straight to SceneGraphBackendFor, while the real probe
 * and Apply() run in main() before QApplication exists. Their results wait in the globals, since
 * the test slots run only once the application is there. In main() the run with a requested
 * back-end has to come first, because the later Apply() sets "software" for the whole process.
 */
#include "platform/openglrenderer.h"
#include "qml/scenegraphbackend.h"

#include <QApplication>
#include <QQuickWindow>
#include <QtTest>

using KX::SceneGraphBackendFor;

namespace {

// Read as the client reads them: before the application object, while no other thread runs.
QByteArray g_renderer;
QString g_chosen;
QString g_chosenOnRequest;
QString g_backendAfterRequest;

} // namespace

class TestSceneGraphBackend : public QObject
{
    Q_OBJECT

private slots:
    void chosenFromRenderer_data();
    void chosenFromRenderer();
    void requestedBackendStands();
    void softwareOnThisServer();
};

void TestSceneGraphBackend::chosenFromRenderer_data()
{
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<QString>("backend");

    const QString software = QStringLiteral("software");
    const QString openGL; // Qt's own default
    QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << QByteArray() << software;
    QTest::newRow("softpipe") << QByteArray("softpipe") << QByteArray() << software;
    QTest::newRow("classic swrast") << QByteArray("Software Rasterizer") << QByteArray() << software;
    // The software renderer is found inside a longer name and in capitals too.
    QTest::newRow("virgl over llvmpipe") << QByteArray("virgl (LLVMPIPE (LLVM 15.0.6, 256 bits))") << QByteArray()
                                         << software;
    // No renderer name means that there is no OpenGL to draw with, so software is the choice.
    QTest::newRow("no OpenGL") << QByteArray() << QByteArray() << software;
    QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << QByteArray() << openGL;
    // A hardware driver can name LLVM as well, so "LLVM" alone must not lead to software.
    QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)")
                         << QByteArray() << openGL;
    QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce RTX 3060/PCIe/SSE2") << QByteArray() << openGL;
    QTest::newRow("virgl on a GPU") << QByteArray("virgl (Intel(R) UHD Graphics 620)") << QByteArray() << openGL;
    QTest::newRow("user asks for OpenGL on llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)")
                                                      << QByteArray("opengl") << openGL;
    // Any request gives an empty choice, even one for software: Qt Quick reads the variable
    // itself.
    QTest::newRow("user asks for software on a GPU") << QByteArray("NVIDIA GeForce RTX 3060/PCIe/SSE2")
                                                     << QByteArray("software") << openGL;
}

void TestSceneGraphBackend::chosenFromRenderer()
{
    QFETCH(QByteArray, renderer);
    QFETCH(QByteArray, requested);
    QFETCH(QString, backend);
    QCOMPARE(SceneGraphBackendFor(renderer, requested), backend);
}

// QT_QUICK_BACKEND names the back-end the user wants: no probe overrides it.
void TestSceneGraphBackend::requestedBackendStands()
{
    QCOMPARE(g_chosenOnRequest, QString());
    QCOMPARE(g_backendAfterRequest, QString());
}

// The test X server (Xvfb) offers no DRI: its OpenGL is Mesa's software rasteriser, which the
// probe names without making a context (and loading the driver and LLVM).
void TestSceneGraphBackend::softwareOnThisServer()
{
    QCOMPARE(g_renderer, QByteArray("swrast"));
    QCOMPARE(g_chosen, QStringLiteral("software"));
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
}

int main(int argc, char** argv)
{
    qputenv("QT_QUICK_BACKEND", "opengl");
    g_chosenOnRequest = KX::SceneGraphBackendChoice().Apply();
    g_backendAfterRequest = QQuickWindow::sceneGraphBackend();
    // A value inherited from the environment of the test run would count as the user's request and
    // hide what the probe leads to.
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QMLSCENE_DEVICE");
    g_renderer = Platform::OpenGLRendererProbe().renderer();
    g_chosen = KX::SceneGraphBackendChoice().Apply();

    QApplication application(argc, argv);
    TestSceneGraphBackend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scenegraphbackend.moc"
