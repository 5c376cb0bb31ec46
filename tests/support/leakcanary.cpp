// A program that leaks on purpose, so a test run can show that its leak check reports what our
// own code leaks. It opens a window the way the suites do (with --gl also a GL context), then
// drops one block of kPlantedBytes. The test script expects exactly that block in the report.
#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr std::size_t kPlantedBytes = 4242;

// Kept out of line so the report names it.
[[gnu::noinline]] void LeakOnPurpose()
{
    void* volatile block = std::malloc(kPlantedBytes);
    std::memset(block, 0x5a, kPlantedBytes);
    block = nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool gl = app.arguments().contains(QStringLiteral("--gl"));
    QWidget window;
    window.resize(64, 64);
    window.show();
    app.processEvents();
    if (gl) {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        if (!context.create() || !context.makeCurrent(&surface)) {
            std::fprintf(stderr, "leak_canary: no GL context\n");
            return 2;
        }
        context.doneCurrent();
    }
    LeakOnPurpose();
    return 0;
}
