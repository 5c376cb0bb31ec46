// The whiteboard proxies: tool bars with their orientation and fixed sizes, pins, overflow menus
// handed to the window manager (also one that appears late), the history's two views, and every
// widget given back to the whiteboard window when the view goes.
#include "qml/wbhistorywidget.h"
#include "qml/wbmenubar.h"
#include "qml/wbtoolbars.h"
#include "qml/wbworkbooktabwidget.h"
#include "tests/qml/qmlfixture.h"
#include "tests/support/isolatedhome.h"

using namespace KX;
using namespace QmlTest;

// Loads WhiteboardView.qml against test doubles for the host, the whiteboard and the window
// manager, then compares what each named proxy in the view holds with the widget or menu the board
// supplied. The three doubles are linked by raw pointers in init and must be in place before the
// view loads. The tests drive the proxies through properties, positions and the signals of the
// board and the host, and read the results back from the widgets and from what the manager
// recorded. A fresh set is built for each test and each data row, and the view is torn down before
// the objects it uses.
class TestWbProxies : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void toolBarsTakeTheirPlaces();
    void sizeAndOrientationTable_data();
    void sizeAndOrientationTable();
    void pins_data();
    void pins();
    void overflowMenusReachTheWindowManager();
    void shapeMenuWaitsForTheWindowManager();
    void historyViews();
    void everythingGoesBackToTheWhiteboard();

private:
    // Searches whatever view m_view holds at the time of the call, so it also works after a test
    // has loaded a second view. A pointer it returned earlier must not be used once that view is
    // reset.
    template <typename T = KxProxyItem>
    T* Proxy(const char* name) { return Item<T>(m_view.get(), QString::fromLatin1(name)); }

    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<TestWhiteboard> m_board;
    std::unique_ptr<TestWindowManager> m_manager;
    QMenu* m_paletteMenu = nullptr;
    QMenu* m_paintOverflow = nullptr;
    QMenu* m_shapeOverflow = nullptr;
    // Declared after the host, board and manager because members are destroyed in reverse order:
    // the view then goes first here too, as in cleanup.
    std::unique_ptr<QQuickWidget> m_view;
};

void TestWbProxies::init()
{
    // The QML names must be registered before LoadView, or the document could not create its proxy
    // items.
    RegisterProxyWidgetTypes();
    m_host = std::make_unique<TestHost>();
    m_board = std::make_unique<TestWhiteboard>();
    m_manager = std::make_unique<TestWindowManager>();
    // The host keeps plain pointers to objects owned by this fixture, so both must outlive the
    // view that reaches them through the host.
    m_host->whiteboard = m_board.get();
    m_host->manager = m_manager.get();
    // The flag separates the two kinds of menu on one tool bar: true for the palette's own menu,
    // false for the overflow menu. The paint bar gets both, so the tests can tell whether the
    // right one is picked.
    m_paletteMenu = m_board->AddButtonMenu(WbToolBar::Paint, true);
    m_paintOverflow = m_board->AddButtonMenu(WbToolBar::Paint, false);
    m_shapeOverflow = m_board->AddButtonMenu(WbToolBar::Shape, false);
    m_view = LoadView(QStringLiteral("WhiteboardView.qml"), QSize(900, 500));
    QVERIFY(m_view);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestWbProxies::cleanup()
{
    // The view goes first, while the board that gets its widgets back still exists. A test may
    // already have reset it; a second reset does nothing.
    m_view.reset();
    m_host.reset();
    m_board.reset();
    m_manager.reset();
}

void TestWbProxies::toolBarsTakeTheirPlaces()
{
    const QList<QPair<const char*, WbToolBar>> bars{
        {"mainToolBar", WbToolBar::Main}, {"editToolBar", WbToolBar::Edit}, {"viewToolBar", WbToolBar::View},
        {"shapeToolBar", WbToolBar::Shape}, {"colorToolBar", WbToolBar::Color},
        {"propertiesToolBar", WbToolBar::Properties}, {"sessionToolBar", WbToolBar::Session},
        {"paintToolBar", WbToolBar::Paint}};
    for (const auto& bar : bars) {
        auto* proxy = Proxy(bar.first);
        QCOMPARE(proxy->widget(), m_board->toolBars.value(bar.second).data());
        QVERIFY(proxy->widget()->isVisible());
        // The widget's geometry must agree with the proxy's place in the scene, so a bar is drawn
        // where the QML layout reserved room for it.
        QCOMPARE(proxy->widget()->geometry(), proxy->sceneRect());
    }
    // The numbers follow from one another. The menu bar is 22 high, so the first row starts at y
    // 22; 22 + 35 = 57 starts the colour row, 57 + 60 = 117 the session bar, and 117 + 110 = 227
    // the paint bar. Across, the edit bar starts at the main bar's width, 105, and the properties
    // bar at the colour bar's, 293.
    QCOMPARE(Proxy("mainToolBar")->widget()->geometry(), QRect(0, 22, 105, 35));
    QCOMPARE(Proxy("editToolBar")->widget()->geometry(), QRect(105, 22, 220, 35));
    QCOMPARE(Proxy("sessionToolBar")->widget()->geometry(), QRect(0, 117, 35, 110));
    QCOMPARE(Proxy("paintToolBar")->widget()->geometry(), QRect(0, 227, 35, 200));
    QCOMPARE(Proxy("colorToolBar")->widget()->geometry(), QRect(0, 57, 293, 60));
    QCOMPARE(Proxy("propertiesToolBar")->widget()->geometry(), QRect(293, 57, 512, 60));
    QCOMPARE(Proxy<WbMenuBar>("menuBar")->menuBar(), m_board->menuBar.data());
    QVERIFY(m_board->menuBar->isVisible());
    QCOMPARE(Proxy("menuBar")->widget()->geometry(), QRect(0, 0, 900, 22));
    QCOMPARE(Proxy("workbookTabs")->widget(), m_board->workbookBar.data());
    QCOMPARE(Proxy("history")->widget(), m_board->history.data());
    QCOMPARE(m_board->historyProxy.data(), Proxy("history"));
    m_board->setHistoryVisibility(true);
    Screenshot(m_view.get(), QStringLiteral("qml-whiteboard-proxies.png"));
}

void TestWbProxies::sizeAndOrientationTable_data()
{
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("property");
    // An invalid value marks a row that only reads the property. Sizes are cut to whole pixels,
    // not rounded: 34.9 reads back as 34 and 120.6 as 120. Orientation words are accepted in
    // either case.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("read");
    QTest::newRow("main height 35") << "mainToolBar" << "height" << QVariant(35.0) << QVariant(35.0);
    QTest::newRow("main height 34.9") << "mainToolBar" << "height" << QVariant(34.9) << QVariant(34.0);
    QTest::newRow("edit width 120.6") << "editToolBar" << "width" << QVariant(120.6) << QVariant(120.0);
    QTest::newRow("main reads hor") << "mainToolBar" << "orientation" << QVariant() << QVariant("hor");
    QTest::newRow("paint reads ver") << "paintToolBar" << "orientation" << QVariant() << QVariant("ver");
    QTest::newRow("paint HORIZONTAL") << "paintToolBar" << "orientation" << QVariant("HORIZONTAL") << QVariant("hor");
    QTest::newRow("main Vertical") << "mainToolBar" << "orientation" << QVariant("Vertical") << QVariant("ver");
    QTest::newRow("main other word") << "mainToolBar" << "orientation" << QVariant("diagonal") << QVariant("hor");
}

void TestWbProxies::sizeAndOrientationTable()
{
    QFETCH(QString, proxy);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, read);
    auto* item = Proxy<WbToolBarProxy>(qPrintable(proxy));
    if (value.isValid())
        QVERIFY(item->setProperty(qPrintable(property), value));
    QCOMPARE(item->property(qPrintable(property)), read);
    auto* bar = qobject_cast<QToolBar*>(item->toolBar());
    // A height must reach the bar's minimum height as well as its height, and the item itself
    // takes the truncated figure: after 34.9 all three are 34.
    if (property == QLatin1String("height")) {
        QCOMPARE(bar->height(), read.toInt());
        QCOMPARE(bar->minimumHeight(), read.toInt());
        QCOMPARE(item->height(), read.toReal());
    } else if (property == QLatin1String("width")) {
        QCOMPARE(bar->width(), read.toInt());
        QCOMPARE(item->width(), read.toReal());
    } else {
        QCOMPARE(bar->orientation(), read == QVariant("hor") ? Qt::Horizontal : Qt::Vertical);
    }
}

void TestWbProxies::pins_data()
{
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("at");
    // The rows close in on the limits from both sides. Across, 5 is pinned and 5.5 is not; down,
    // 44 is pinned (properties) and 44.1 is not (workbook). Both coordinates must be within range:
    // properties at (10, 10) stays although its y is small.
    QTest::newRow("workbook (5, 10) pinned") << "workbookTabs" << QPointF(5, 10) << QPointF(0, 0);
    QTest::newRow("workbook (5.5, 10) stays") << "workbookTabs" << QPointF(5.5, 10) << QPointF(5.5, 10);
    QTest::newRow("workbook (3, 44.1) stays") << "workbookTabs" << QPointF(3, 44.1) << QPointF(3, 44.1);
    QTest::newRow("properties (10, 10) stays") << "propertiesToolBar" << QPointF(10, 10) << QPointF(10, 10);
    QTest::newRow("properties (5, 44) pinned") << "propertiesToolBar" << QPointF(5, 44) << QPointF(0, 0);
    // This bar returns to (0, 35) from wherever it is put. Positions are relative to the parent
    // item, so this is the same place as scene y 57 in toolBarsTakeTheirPlaces, 22 further down.
    QTest::newRow("colours anywhere") << "colorToolBar" << QPointF(200, 7) << QPointF(0, 35);
    QTest::newRow("menu bar (4, 4) pinned") << "menuBar" << QPointF(4, 4) << QPointF(0, 0);
}

void TestWbProxies::pins()
{
    QFETCH(QString, proxy);
    QFETCH(QPointF, to);
    QFETCH(QPointF, at);
    auto* item = Proxy(qPrintable(proxy));
    // Moves the item away first, so that the second call is a real change. The menu bar already
    // stands at the origin, and a move that was simply ignored would otherwise pass as pinned.
    item->setPosition(QPointF(50, 60));
    item->setPosition(to);
    QCOMPARE(item->position(), at);
}

void TestWbProxies::overflowMenusReachTheWindowManager()
{
    auto* paint = Proxy<WbPaintToolBar>("paintToolBar");
    auto* shape = Proxy<WbShapeToolBar>("shapeToolBar");
    // The counter is static and carries over from earlier tests, so only the difference means
    // anything. It is read before the waits below, which run the event loop in which the delayed
    // registration happens.
    const int before = WbShapeToolBar::registrations();
    QTRY_COMPARE(m_manager->paintMenu.data(), m_paintOverflow);
    QCOMPARE(paint->extensionMenu(), m_paintOverflow);
    QCOMPARE(m_manager->paintToolBar.data(), paint->toolBar());
    QTRY_COMPARE(m_manager->shapeMenu.data(), m_shapeOverflow);
    QCOMPARE(shape->extensionMenu(), m_shapeOverflow);
    QCOMPARE(WbShapeToolBar::registrations(), before + 1);
    // The window manager places the menus: it filters their events; the palette's own menu stays out.
    for (QMenu* menu : {m_paintOverflow, m_shapeOverflow, m_paletteMenu}) {
        QEvent probe(QEvent::User);
        // sendEvent delivers at once and passes through the installed event filters first, so the
        // manager's list fills in the order of this loop.
        QCoreApplication::sendEvent(menu, &probe);
    }
    // Comparing the whole list checks the order, that each overflow menu is seen once, and that
    // the palette's menu is missing. The extra parentheses keep the comma in the braces from
    // splitting the macro's arguments.
    QCOMPARE(m_manager->filtered, (QList<QObject*>{m_paintOverflow, m_shapeOverflow}));
}

void TestWbProxies::shapeMenuWaitsForTheWindowManager()
{
    m_view.reset();
    m_host->manager = nullptr;
    // The view loaded by init may already have handed its menus over; clearing both fields makes
    // sure that what is found later comes from the second view.
    m_manager->shapeMenu = nullptr;
    m_manager->paintMenu = nullptr;
    m_view = LoadView(QStringLiteral("WhiteboardView.qml"), QSize(900, 500));
    QVERIFY(m_view);
    auto* shape = Proxy<WbShapeToolBar>("shapeToolBar");
    QTRY_COMPARE(shape->extensionMenu(), m_shapeOverflow);
    // Waits well past the registration delay, so an attempt made without a manager has had its
    // chance to run before the field is checked.
    QTest::qWait(WbShapeToolBar::kRegisterDelayMs * 3);
    QCOMPARE(m_manager->shapeMenu.data(), nullptr);
    const int before = WbShapeToolBar::registrations();
    m_host->manager = m_manager.get();
    // The comparisons after this do not wait: both menus must be handed over during the emit
    // itself.
    emit m_host->SignalWindowManagerReady();
    QCOMPARE(m_manager->shapeMenu.data(), m_shapeOverflow);
    QCOMPARE(m_manager->paintMenu.data(), m_paintOverflow);
    QCOMPARE(WbShapeToolBar::registrations(), before + 1);
    // A repeated ready signal must not register the same menu again, so the count stays one above
    // the start.
    emit m_host->SignalWindowManagerReady();
    QCOMPARE(WbShapeToolBar::registrations(), before + 1);
}

void TestWbProxies::historyViews()
{
    auto* history = Proxy<WbHistoryWidget>("history");
    QSignalSpy shown(history, &WbHistoryWidget::showHistory);
    QSignalSpy hidden(history, &WbHistoryWidget::hideHistory);
    m_board->setHistoryVisibility(true);
    QCOMPARE(shown.count(), 1);
    history->closeHistory();
    QCOMPARE(hidden.count(), 1);

    emit m_board->SignalUseCustomHistoryView(true);
    // Asking for the custom view while it is already shown still rebuilds it, hence two rebuilds,
    // but the proxy keeps holding the custom widget.
    emit m_board->SignalUseCustomHistoryView(true);
    QCOMPARE(m_board->rebuilds, 2);
    QCOMPARE(history->widget(), m_board->customHistory.data());
    QVERIFY(m_board->customHistory->isVisible());
    QVERIFY(!m_board->history->isVisible());
    emit m_board->SignalUseCustomHistoryView(false);
    QCOMPARE(history->widget(), m_board->history.data());
    QVERIFY(m_board->history->isVisible());
    QVERIFY(!m_board->customHistory->isVisible());
    // The custom view went back under the whiteboard window it came from.
    QCOMPARE(m_board->customHistory->parentWidget(), m_board->window.data());
}

// Nothing the whiteboard window handed over is deleted with the view.
void TestWbProxies::everythingGoesBackToTheWhiteboard()
{
    // A QPointer turns null when its widget is deleted, so the checks after the reset can tell a
    // returned widget from a destroyed one without touching freed memory.
    QPointer<QWidget> workbook = m_board->workbookBar;
    m_view.reset();
    QVERIFY(workbook);
    QCOMPARE(workbook->parentWidget(), m_board->window.data());
    QVERIFY(workbook->isHidden());
    for (const QPointer<QWidget>& bar : qAsConst(m_board->toolBars)) {
        QVERIFY(bar);
        // Tool bars and the menu bar come back without a parent, unlike the workbook bar, which
        // returns under the whiteboard window. They are hidden as well, since a visible widget
        // without a parent would be a window of its own.
        QCOMPARE(bar->parentWidget(), nullptr);
        QVERIFY(bar->isHidden());
    }
    QVERIFY(m_board->menuBar);
    QCOMPARE(m_board->menuBar->parentWidget(), nullptr);
    QVERIFY(m_board->history);
}

KX_TEST_MAIN_ISOLATED(TestWbProxies)
#include "tst_wbproxies.moc"
