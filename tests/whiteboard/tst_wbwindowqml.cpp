// The window's tool bars, menu bar, workbook bar and history inside the QML whiteboard view.
#include "qml/wbtoolbarproxy.h"
#include "tests/qml/qmlfixture.h"
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbwindowsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/items/bpmn/toolbarbutton.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/window/pointerdialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

using namespace KX;
using namespace QmlTest;

class TestWbWindowQml : public QObject
{
    Q_OBJECT

private slots:
    void toolBarsInTheView();
    void windowOnItsOwn();
    void historyBesideTheSlides();
    void fontPanelInTheBar();
    void paletteAfterTheSharedBoard();
};

void TestWbWindowQml::toolBarsInTheView()
{
    RegisterProxyWidgetTypes();
    QWidget hostWidget;
    KxTest::WindowHost windowHost;
    auto window = std::make_unique<SharedWhiteBoard>(&hostWidget, 0, QStringLiteral("9.1.0"));
    window->connectToHost(&windowHost);
    TestHost host;
    TestWindowManager manager;
    host.whiteboard = window->qmlHost();
    host.manager = &manager;

    // The view takes the tool bars before the window's set-up, as the main window loads it.
    std::unique_ptr<QQuickWidget> view = LoadView(QStringLiteral("WhiteboardView.qml"), QSize(900, 500));
    QVERIFY(view);
    window->initialize();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));

    const QList<QPair<const char*, QWidget*>> bars{
        {"mainToolBar", window->form()->MainToolBar}, {"editToolBar", window->form()->editToolbar},
        {"viewToolBar", window->form()->viewToolBar}, {"shapeToolBar", window->form()->shapeToolbar},
        {"sessionToolBar", window->form()->sessionToolBar}, {"colorToolBar", window->colorsToolBar()},
        {"propertiesToolBar", window->propertiesToolBar()}, {"paintToolBar", window->takeDocumentToolBar()}};
    for (const auto& bar : bars) {
        auto* proxy = QmlTest::Item<WbToolBarProxy>(view.get(), QString::fromLatin1(bar.first));
        QVERIFY2(proxy, bar.first);
        QCOMPARE(proxy->toolBar(), bar.second);
        QTRY_VERIFY2(bar.second->isVisible(), bar.first);
        QCOMPARE(bar.second->parentWidget(), static_cast<QWidget*>(view.get()));
    }
    // The workbook tabs in the view are the window's bar, with the first slide.
    QCOMPARE(window->workbookBar()->parentWidget(), static_cast<QWidget*>(view.get()));
    QVERIFY(window->currentDocument());
    QCOMPARE(window->zoomComboBox()->parentWidget(), window->form()->viewToolBar);
    Screenshot(view.get(), QStringLiteral("wbwindow-qml.png"));

    // The Pointers window opens by the board in the view, not where the window that never shows
    // stands.
    view->move(400, 300);
    QTRY_COMPARE(view->pos(), QPoint(400, 300));
    const QPoint board = window->currentDocument()->view()->mapToGlobal(QPoint(0, 0));
    window->form()->actionPointersDialog->trigger();
    PointerDialog* pointers = window->pointerDialog();
    QTRY_VERIFY(pointers->isVisible());
    const QPoint expected = board + QPoint(PointerDialog::kWindowOffsetX, 0);
    QVERIFY2((pointers->pos() - expected).manhattanLength() <= 40,
             qPrintable(QStringLiteral("at %1,%2, the board at %3,%4").arg(pointers->x()).arg(pointers->y()).arg(board.x()).arg(board.y())));
    pointers->hide();

    // The window goes first, taking what it handed over; the view keeps empty proxies.
    window.reset();
    for (const auto& bar : bars)
        QVERIFY(!QmlTest::Item<WbToolBarProxy>(view.get(), QString::fromLatin1(bar.first))->toolBar());
}

// Without a QML view the window keeps its tool bars, the slide in the middle.
void TestWbWindowQml::windowOnItsOwn()
{
    KxTest::HostedWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(w.window.form()->MainToolBar->isVisible() && w.window.colorsToolBar()->isVisible());
    QVERIFY(w.window.workbookBar()->isVisible());
    QVERIFY(w.window.workbookBar()->width() > w.window.width() / 2);
    QCOMPARE(w.slide()->sceneRect(), QRectF(0, 0, 640, 480));
    Screenshot(&w.window, QStringLiteral("wbwindow.png"));
}

// The client's own view: the history panel, once shown, stands beside the slides, not over them,
// and lists the slide's edits. The main window sets the whiteboard up before its view loads.
void TestWbWindowQml::historyBesideTheSlides()
{
    RegisterProxyWidgetTypes();
    QWidget hostWidget;
    KxTest::WindowHost windowHost;
    auto window = std::make_unique<SharedWhiteBoard>(&hostWidget, 0, QStringLiteral("9.1.0"));
    window->connectToHost(&windowHost);
    window->initialize();
    TestHost host;
    TestWindowManager manager;
    host.whiteboard = window->qmlHost();
    host.manager = &manager;
    auto view = std::make_unique<QQuickWidget>();
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->resize(900, 500);
    view->setSource(QUrl::fromLocalFile(QStringLiteral(KX_QML_CLIENT_VIEWS "/WhiteboardView.qml")));
    QCOMPARE(view->status(), QQuickWidget::Ready);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QQuickItem* slides = QmlTest::Item(view.get(), QStringLiteral("workbookRect"));
    QQuickItem* history = QmlTest::Item(view.get(), QStringLiteral("wbHistoryPanel"));
    QVERIFY(slides && history);
    Document* slide = window->currentDocument();
    QVERIFY(slide);
    constexpr int kEdits = 15;
    for (int i = 0; i < kEdits; ++i)
        new AddShapeCommand(slide, slide->createEllipse(QRectF(10 + 20 * i, 10, 15, 15), QBrush(), QPen(Qt::black), 1), true);
    const qreal fullWidth = slides->width();
    window->setHistoryVisibility(true);
    QTRY_VERIFY(history->isVisible());
    QTRY_VERIFY(slides->width() < fullWidth);
    QVERIFY(history->x() >= slides->x() + slides->width());
    QVERIFY(history->x() + history->width() <= view->width());
    // The list is on screen inside the panel, a row for the new slide and one for each edit.
    auto* list = qobject_cast<QAbstractItemView*>(window->takeHistoryViewForQml());
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->parentWidget(), static_cast<QWidget*>(view.get()));
    const QRect panel = history->mapRectToScene(QRectF(0, 0, history->width(), history->height())).toRect();
    QVERIFY2(panel.contains(list->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(list->x()).arg(list->y()).arg(list->width()).arg(list->height())));
    QCOMPARE(list->model()->rowCount(), kEdits + 1);
    Screenshot(view.get(), QStringLiteral("wbwindow-qml-history.png"));
    // A click on a row goes back to that point of the slide.
    const QRect third = list->visualRect(list->model()->index(3, 0));
    QVERIFY(!third.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QTRY_COMPARE(slide->getUndoStack()->index(), 3);
    window->setHistoryVisibility(false);
    QTRY_COMPARE(slides->width(), fullWidth);
    window.reset();
}

// The client's own view, as wide as in a 1000-pixel main window: the Text tool's font panel shows
// in the properties bar itself, not behind its overflow button, which opens nothing there.
void TestWbWindowQml::fontPanelInTheBar()
{
    RegisterProxyWidgetTypes();
    QWidget hostWidget;
    KxTest::WindowHost windowHost;
    auto window = std::make_unique<SharedWhiteBoard>(&hostWidget, 0, QStringLiteral("9.1.0"));
    window->connectToHost(&windowHost);
    TestHost host;
    TestWindowManager manager;
    host.whiteboard = window->qmlHost();
    host.manager = &manager;
    auto view = std::make_unique<QQuickWidget>();
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->resize(745, 600);
    view->setSource(QUrl::fromLocalFile(QStringLiteral(KX_QML_CLIENT_VIEWS "/WhiteboardView.qml")));
    QCOMPARE(view->status(), QQuickWidget::Ready);
    window->initialize();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    window->setPropertiesFromItemType(Item::TextItem, Item::SelectTool, Item::PlainTextStyle, -1);
    QTRY_VERIFY(!window->fontFamilyBox()->isHidden());
    QTest::qWait(200);
    Screenshot(view.get(), QStringLiteral("wbwindow-qml-font-panel.png"));
    qInfo("bar %d wide, panel %d wide", window->propertiesToolBar()->width(),
          window->fontFamilyBox()->parentWidget()->sizeHint().width());
    QTRY_VERIFY(window->fontFamilyBox()->isVisible());
    QToolBar* bar = window->propertiesToolBar();
    auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(overflow);
    QTRY_VERIFY(!overflow->isVisible());
    const QRect inBar = window->fontFamilyBox()->geometry();
    QVERIFY(window->fontFamilyBox()->mapTo(bar, QPoint(0, 0)).x() + inBar.width() <= bar->width());
    for (QWidget* part : window->fontPanelWidgets())
        QVERIFY2(part->isVisible() && part->mapTo(bar, QPoint(part->width(), part->height())).y() <= bar->height(),
                 qPrintable(part->objectName()));
    Screenshot(view.get(), QStringLiteral("wbwindow-qml-font-panel.png"));
    window.reset();
}

// A guest's board while the host presents: the shared board's tab hides the tool rows; when the
// presenting stops, its own workbook shows with the rows again. On the screen the palette shows as
// it did before, from its first tool (Select) on, where it had kept the picture it showed while
// lifted: its tools a row and a half lower, Select and Ellipse gone under the session tools.
void TestWbWindowQml::paletteAfterTheSharedBoard()
{
    RegisterProxyWidgetTypes();
    QWidget hostWidget;
    KxTest::WindowHost windowHost;
    auto window = std::make_unique<SharedWhiteBoard>(&hostWidget, 0, QStringLiteral("9.1.0"));
    window->connectToHost(&windowHost);
    TestHost host;
    TestWindowManager manager;
    host.whiteboard = window->qmlHost();
    host.manager = &manager;
    auto view = std::make_unique<QQuickWidget>();
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->resize(745, 600);
    view->setSource(QUrl::fromLocalFile(QStringLiteral(KX_QML_CLIENT_VIEWS "/WhiteboardView.qml")));
    QCOMPARE(view->status(), QQuickWidget::Ready);
    window->initialize();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    DocumentToolBar* palette = window->takeDocumentToolBar();
    auto* paletteItem = QmlTest::Item<WbToolBarProxy>(view.get(), QStringLiteral("wbPaintToolBar"));
    QQuickItem* board = view->rootObject();
    QVERIFY(paletteItem && board);
    const auto itemRect = [&] {
        return paletteItem->mapRectToScene(QRectF(0, 0, paletteItem->width(), paletteItem->height())).toRect();
    };
    // What the screen shows of the palette, as the user sees it. Other suites' windows share the X
    // server and may stand over the view: it is raised before each look.
    const auto onScreen = [&] {
        view->raise();
        QTest::qWait(50);
        const QRect r = palette->geometry();
        return QGuiApplication::primaryScreen()->grabWindow(view->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
    };
    QTRY_COMPARE(palette->geometry(), itemRect());
    QTest::qWait(300);
    const QRect before = palette->geometry();
    const QImage shownBefore = onScreen();

    windowHost.callState(true, false, true, false);
    const int shared = window->newWorkbook(false, Workbook::kMaxOwnWorkbookId + 1, QStringLiteral("Shared Whiteboard"),
                                           false, true, true);
    window->workbookBar()->setCurrentWorkbook(shared);
    board->setProperty("toolsShown", false);
    QTRY_COMPARE(palette->y(), before.y() - 95);
    QTest::qWait(300);

    windowHost.callState(true, false, false, false);
    window->removeViewerWorkbooks();
    board->setProperty("toolsShown", true);
    QTRY_COMPARE(palette->geometry(), before);
    QTest::qWait(300);
    Screenshot(view.get(), QStringLiteral("wbwindow-qml-palette-after-shared.png"));
    QCOMPARE(palette->geometry(), itemRect());
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(), shownBefore, 20000);
    window.reset();
}

KX_TEST_MAIN_ISOLATED(TestWbWindowQml)
#include "tst_wbwindowqml.moc"
