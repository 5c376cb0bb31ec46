// The window that shows the received screen, as a host drives it through IPanoptix: the viewer's
// own frame, or a window of the host's that embeds the viewer.
#include "engine/viewer/customframe.h"
#include "engine/viewer/kxviewer.h"
#include "tests/engine/engineend.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/ownxserver.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace KX;
using EngineTest::End;

namespace {

const QSize kPicture(1200, 700);
const QRgb kBackground = qRgb(30, 90, 160);
const QRgb kBlock = qRgb(240, 200, 40);
const QRect kBlockRect(100, 100, 200, 120);

// A received frame of the whole picture in one tile, drawn as the decoder draws it.
void ReceivePicture(CPresentation* engine, const QSize& size = kPicture)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kBackground);
    QPainter painter(&picture);
    painter.fillRect(kBlockRect, kBlock);
    painter.end();
    const int tileWidth = (size.width() + 31) / 32, tileHeight = (size.height() + 31) / 32;
    engine->OnDisplayFormat(size, 24, 32, 32, tileWidth, tileHeight, size.width() - 31 * tileWidth,
                            size.height() - 31 * tileHeight);
    engine->OnRegionOfInterest(QRect(QPoint(), size));
    engine->OnTile(0, QRect(QPoint(), size), true, picture, 1);
}

QImage OnScreen(QWidget* window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void Save(const QImage& image, const char* name)
{
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        image.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

class TestViewerWindow : public QObject
{
    Q_OBJECT
private slots:
    void hostShowsOnlyTheViewer();
    void hostEmbedsTheViewer();
    void hostsMenuBarStaysWhenTheViewerResizes();
    void fullScreenIsTheWindows();
    void minimizedWindowIsNotVisible();
    void hostScaleRefitsTheWindow();
};

// The session client shows the widget it was handed and nothing else: the viewer's window comes up
// with the picture in it.
void TestViewerWindow::hostShowsOnlyTheViewer()
{
    End end;
    QWidget* viewer = end.sink.viewer;
    ReceivePicture(end.Presentation());
    viewer->show();
    QWidget* window = viewer->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(OnScreen(window).pixel(viewer->mapTo(window, kBlockRect.center())), kBlock);
    Save(OnScreen(window), "viewer-shown-by-host.png");
    bool visible = false, minimized = true;
    QCOMPARE(end.engine->GetPresentationVisible(&visible, &minimized), S_OK);
    QVERIFY(visible);
    QVERIFY(!minimized);
    viewer->hide();
    QTRY_VERIFY(!window->isVisible());
}

// A host puts the viewer into a window of its own: the picture shows there, the viewer's own frame
// stays away, and full screen and visibility follow the host's window.
void TestViewerWindow::hostEmbedsTheViewer()
{
    QWidget host;
    End end;
    QWidget* viewer = end.sink.viewer;
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(new QLabel(QStringLiteral("The presenter's screen:")));
    layout->addWidget(viewer);
    host.resize(640, 480);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    ReceivePicture(end.Presentation());
    QCOMPARE(viewer->window(), &host);
    QVERIFY(!static_cast<KxViewer*>(viewer)->Frame()->isVisible());
    QTRY_COMPARE(OnScreen(&host).pixel(viewer->mapTo(&host, kBlockRect.center())), kBlock);
    Save(OnScreen(&host), "viewer-embedded-by-host.png");

    QCOMPARE(end.engine->SetFullScreen(true), S_OK);
    QTRY_VERIFY(host.isFullScreen());
    QCOMPARE(end.engine->SetFullScreen(false), S_OK);
    QTRY_VERIFY(!host.isFullScreen());
    bool visible = false, minimized = true;
    QCOMPARE(end.engine->GetPresentationVisible(&visible, &minimized), S_OK);
    QVERIFY(visible && !minimized);
    host.hide();
    QCOMPARE(end.engine->GetPresentationVisible(&visible, &minimized), S_FALSE);
    QVERIFY(!visible);
}

// A host's main window with a menu bar embeds the viewer below other content: when the viewer is
// resized (the host's view laid out anew after a sign-in, a support session's share), the bar
// stays on screen where it was, and the window's content stays below it.
void TestViewerWindow::hostsMenuBarStaysWhenTheViewerResizes()
{
    QMainWindow host;
    host.menuBar()->addMenu(QStringLiteral("File"));
    host.menuBar()->addMenu(QStringLiteral("Help"));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* label = new QLabel(QStringLiteral("The presenter's screen:"));
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: rgb(20, 140, 60)"));
    layout->addWidget(label);
    End end;
    QWidget* viewer = end.sink.viewer;
    layout->addWidget(viewer);
    host.setCentralWidget(content);
    host.resize(640, 480);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    ReceivePicture(end.Presentation());
    const QRect bar = host.menuBar()->geometry();
    QVERIFY(bar.height() > 0);
    QTRY_COMPARE(OnScreen(&host).pixel(viewer->mapTo(&host, kBlockRect.center())), kBlock);
    // The bar's menus, left of where a narrower window would end.
    const QRect menus(bar.topLeft(), QSize(120, bar.height()));
    const QImage before = OnScreen(&host).copy(menus);

    QVERIFY(Succeeded(end.engine->ResizeViewer(500, 300)));
    QCoreApplication::processEvents();
    QTest::qWait(100);
    const QImage after = OnScreen(&host);
    Save(after, "viewer-resized-in-window-with-menu-bar.png");
    QCOMPARE(after.copy(menus), before);
    QVERIFY2(content->geometry().top() > bar.bottom(), "the window's content covers its menu bar");
}

// Full screen is asked of the viewer's window (no window manager runs here to carry it out); while
// it lasts the viewer keeps its size.
void TestViewerWindow::fullScreenIsTheWindows()
{
    End end;
    QWidget* viewer = end.sink.viewer;
    ReceivePicture(end.Presentation());
    QWidget* window = viewer->window();
    QCOMPARE(end.engine->SetFullScreen(true), S_OK);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isFullScreen());
    bool full = false;
    QCOMPARE(end.engine->GetFullScreen(&full), S_OK);
    QVERIFY(full);
    QCOMPARE(end.engine->ResizeViewer(400, 300), S_FALSE);
    QCOMPARE(end.sink.Count("QueryOption"), 2);  // the display format's, then full screen's

    QCOMPARE(end.engine->SetFullScreen(false), S_OK);
    QTRY_VERIFY(!window->isFullScreen());
    QCOMPARE(end.engine->ResizeViewer(400, 300), S_OK);
    QTRY_COMPARE(viewer->size(), QSize(400, 300));
}

// A minimised window is visible to Qt but not to the user: the host hears that it is minimised.
void TestViewerWindow::minimizedWindowIsNotVisible()
{
    End end;
    QWidget* viewer = end.sink.viewer;
    viewer->show();
    QWidget* window = viewer->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    bool visible = false, minimized = true;
    QCOMPARE(end.engine->GetPresentationVisible(&visible, &minimized), S_OK);
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    QCOMPARE(end.engine->GetPresentationVisible(&visible, &minimized), S_FALSE);
    QVERIFY(visible);
    QVERIFY(minimized);
}

// The host's scale choice fits the window to the picture, also when scaled mode was on already and
// only the picture changed.
void TestViewerWindow::hostScaleRefitsTheWindow()
{
    End end;
    auto* viewer = static_cast<KxViewer*>(end.sink.viewer);
    ReceivePicture(end.Presentation());
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer->window()));
    const auto fitted = [viewer](const QSize& picture) {
        return qAbs(viewer->width() * double(picture.height()) / picture.width() - viewer->height()) < 1;
    };
    QCOMPARE(end.engine->SetScaled(true), S_OK);
    QTRY_VERIFY(fitted(kPicture));
    const QSize wider(1200, 400);
    ReceivePicture(end.Presentation(), wider);
    QCoreApplication::processEvents();
    QVERIFY(!fitted(wider));
    QCOMPARE(end.engine->SetScaled(true), S_OK);
    QTRY_VERIFY(fitted(wider));
}

// The viewer's window comes and goes on an X server of the test's own, so it moves nobody else's.
int main(int argc, char** argv)
{
    OwnXServer display("1024x768x24");
    if (!display.IsRunning())
        return 1;
    KxTest::isolateHome();
    QApplication app(argc, argv);
    TestViewerWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_viewerwindow.moc"
