// The floors of a start-up: what any Qt Widgets program (one QLabel) or any program with a Qt
// Quick view (a QQuickWidget on an empty scene) costs on this machine before it does anything of
// its own. Run: `startup_floor label|quick`.
#include <QApplication>
#include <QLabel>
#include <QQuickWidget>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "label") != 0 && std::strcmp(argv[1], "quick") != 0)) {
        std::fprintf(stderr, "usage: startup_floor label|quick\n");
        return 2;
    }
    const bool quick = std::strcmp(argv[1], "quick") == 0;
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (quick)
        window = std::make_unique<QQuickWidget>();
    else
        window = std::make_unique<QLabel>(QStringLiteral("A window"));
    window->resize(400, 300);
    window->show();
    return application.exec();
}
