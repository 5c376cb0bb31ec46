// Where the main window stands, under a real window manager (openbox on an X server of the suite's
// own): the first placement, docking to the left and right edges with the space reserved for the
// bar, floating and floating on top, and the window set hidden and shown again.
#include "tests/mainwindow/pz4bed.h"
#include "tests/mainwindow/pz4suite.h"

#include "app/pzapp.h"
#include "panels/chatdockwidget.h"
#include "prefs/options.h"
#include "prefs/skin.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/videodockwidget.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxwindowmanager.h"
#include "web/kxqmlsettings.h"

#include "tests/qml/openboxdisplay.h"
#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QQuickItem>
#include <QScreen>
#include <QWindow>
#include <QSignalSpy>
#include <QX11Info>

#include <xcb/xcb.h>

using namespace KxTest;

namespace {

pzApp* g_app = nullptr;

QUrl viewUrl(const char* name)
{
    return QUrl::fromLocalFile(QString::fromLocal8Bit(qgetenv("KX_TEST_DATA")) + QStringLiteral("/mainwindow/")
                               + QLatin1String(name));
}

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* connection = QX11Info::connection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return result;
}

// The 32-bit values of a property of a window, as xprop shows them. The native window of the
// widget's QWindow: a change of window flags gives it a new one.
QList<quint32> windowProperty(QWidget* window, const char* name)
{
    xcb_connection_t* connection = QX11Info::connection();
    const auto id = xcb_window_t(window->windowHandle()->winId());
    const auto cookie = xcb_get_property(connection, 0, id, atom(name), XCB_ATOM_ANY, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values << data[i];
    }
    free(reply);
    return values;
}

// The names of the atoms of a window's _NET_WM_STATE, for failure messages.
QString stateNames(QWidget* window)
{
    QStringList names;
    xcb_connection_t* connection = QX11Info::connection();
    for (quint32 value : windowProperty(window, "_NET_WM_STATE")) {
        xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, value), nullptr);
        if (reply)
            names << QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        free(reply);
    }
    return names.join(QLatin1Char(' '))
           + QStringLiteral(" flags %1 visible %2").arg(int(window->windowFlags()), 0, 16).arg(window->isVisible());
}

// Where the X server has a window's top left corner on the root window: what the user sees, after
// the window manager has placed it.
QPoint placedOnRoot(QWidget* window)
{
    xcb_connection_t* connection = QX11Info::connection();
    const auto id = xcb_window_t(window->windowHandle()->winId());
    const auto cookie = xcb_translate_coordinates(connection, id, QX11Info::appRootWindow(), 0, 0);
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(connection, cookie, nullptr);
    const QPoint place = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    free(reply);
    return place;
}

void screenshot(const QString& name)
{
    if (!qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        return;
    QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QLatin1Char('/')
                                                         + name);
}

CAccountInfo validAccount()
{
    CAccountInfo account;
    account.validated = true;
    account.username = QStringLiteral("alice");
    return account;
}

} // namespace

class TestPz4Placement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstPlacement_data();
    void firstPlacement();
    void edgesReserveTheirSpace_data();
    void edgesReserveTheirSpace();
    void floatOnTop();
    void hideAndShowTakeTheQmlWindows();
    void textChatFollowsTheEdition_data();
    void textChatFollowsTheEdition();
    void tabbedDocksTakeTurns_data();
    void tabbedDocksTakeTurns();
    void loginWindowComesBackWhereItWasLeft();
    void tuningWizardComesAboveTheStartWindow();
    void undockedPanelComesBackWhereItWasLeft();
    void presenterPanelHangsFromTheTopOfTheScreen();
    void presenterPanelLeavesTheMainWindowFree();
    void cleanup();
    void cleanupTestCase() { m_dockBed.reset(); }

private:
    // The window the rows of the dock table share: each row sets where every dock stands.
    std::unique_ptr<Pz4Bed> m_dockBed;
};

void TestPz4Placement::cleanup()
{
    if (QTest::currentTestFailed())
        m_dockBed.reset();
}

void TestPz4Placement::init()
{
    // One window at a time: the dock rows' window goes before another test makes its own.
    if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("tabbedDocksTakeTurns"))
        m_dockBed.reset();
    Options::Reset();
    settingsRemove(QStringLiteral("pz5_pref_dockPostition"));
}

void TestPz4Placement::firstPlacement_data()
{
    QTest::addColumn<bool>("startMinimised");
    QTest::addColumn<bool>("launchOption");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("the preference starts minimised") << true << false << true;
    QTest::newRow("the launch option starts minimised") << false << true << true;
    QTest::newRow("shown") << false << false << false;
}

void TestPz4Placement::firstPlacement()
{
    QFETCH(bool, startMinimised);
    QFETCH(bool, launchOption);
    QFETCH(bool, hidden);

    BoxCollector boxes;
    settingsSetValue(QStringLiteral("pref_startMinimized"), startMinimised);
    if (launchOption)
        Options::SetOptions(QStringLiteral("m"), Options::Source::CommandLine);
    Pz4Bed bed(true, true, viewUrl("allobjects.qml"), g_app);
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.window->SetAccountPromptPending(true);
    QSignalSpy minimised(bed.window, &pz4::SignalIsMinimized);
    QSignalSpy prompts(bed.window, &pz4::SignalPromptForAccountInfo);

    bed.window->SetDockPosition(pz4::kNotDocked);
    QCOMPARE(bed.window->IsHiddenByRequest(), hidden);
    QCOMPARE(bed.window->IsMinimizedFlag(), hidden);
    QCOMPARE(minimised.count(), hidden ? 1 : 0);
    QCOMPARE(bed.window->isVisible(), !hidden);
    QCOMPARE(prompts.count(), 0);

    // Leaving the hidden state shows the set again; while not hidden there is nothing to leave.
    QCOMPARE(bed.window->HideMiniToolbar(false), hidden ? KX::S_OK : KX::S_FALSE);
    QTRY_VERIFY(bed.window->isVisible());
    QVERIFY(!bed.window->IsMinimizedFlag());
    // The pending account question comes once, after the placement.
    QTRY_COMPARE(prompts.count(), 1);
}

void TestPz4Placement::edgesReserveTheirSpace_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("strutIndex");
    QTest::newRow("left") << 0 << 0;
    QTest::newRow("right") << 2 << 1;
}

void TestPz4Placement::edgesReserveTheirSpace()
{
    QFETCH(int, edge);
    QFETCH(int, strutIndex);

    BoxCollector boxes;
    settingsSetValue(QStringLiteral("pref_startMinimized"), false);
    Pz4Bed bed(true, true, viewUrl("allobjects.qml"), g_app);
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.window->SetDockPosition(pz4::kNotDocked);
    QVERIFY(QTest::qWaitForWindowExposed(bed.window));
    const int width = bed.window->frameGeometry().width();

    QCOMPARE(bed.window->SetDockPosition(edge), KX::S_OK);
    QVERIFY(bed.window->IsDocked());
    QCOMPARE(settingsGetInt(QStringLiteral("pz5_pref_dockPostition"), -1, false), edge);
    QList<quint32> strut = windowProperty(bed.window, "_NET_WM_STRUT_PARTIAL");
    QCOMPARE(strut.size(), 12);
    QVERIFY2(strut.at(strutIndex) >= quint32(width) - 2, qPrintable(QString::number(strut.at(strutIndex))));
    // The bar runs the whole height of the screen's free area, and the application was told where.
    QCOMPARE(bed.window->DockRect().isValid(), true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTRY_COMPARE(edge == 0 ? bed.window->frameGeometry().left() : bed.window->frameGeometry().right(),
                 edge == 0 ? screen.left() : screen.right());
    screenshot(QStringLiteral("pz4-docked-%1.png").arg(edge == 0 ? "left" : "right"));

    // The same edge again moves nothing; floating gives the space back once.
    QCOMPARE(bed.window->SetDockPosition(edge), KX::S_FALSE);
    QCOMPARE(bed.window->SetDockPosition(pz4::kNotDocked), KX::S_FALSE);
    QVERIFY(!bed.window->IsDocked());
    QVERIFY(windowProperty(bed.window, "_NET_WM_STRUT_PARTIAL").isEmpty());
    QCOMPARE(g_app->edge(), int(CAppBar::EdgeUndocked));
}

void TestPz4Placement::floatOnTop()
{
    BoxCollector boxes;
    settingsSetValue(QStringLiteral("pref_startMinimized"), false);
    Pz4Bed bed(true, true, viewUrl("allobjects.qml"), g_app);
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.window->SetDockPosition(pz4::kNotDocked);
    QVERIFY(QTest::qWaitForWindowExposed(bed.window));

    bed.ui().actionDockFloatOnTop->trigger();
    QCOMPARE(bed.window->DockPosition(), pz4::kDockFloatOnTop);
    QTRY_VERIFY2(windowProperty(bed.window, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_ABOVE")),
                 qPrintable(stateNames(bed.window)));
    screenshot(QStringLiteral("pz4-float-on-top.png"));

    bed.ui().actionDockFloat->trigger();
    QTRY_VERIFY(!windowProperty(bed.window, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_ABOVE")));
    QVERIFY(bed.window->isVisible());
}

void TestPz4Placement::hideAndShowTakeTheQmlWindows()
{
    BoxCollector boxes;
    settingsSetValue(QStringLiteral("pref_startMinimized"), false);
    Pz4Bed bed(true, true, viewUrl("allobjects.qml"), g_app);
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.window->SetDockPosition(pz4::kNotDocked);
    QVERIFY(QTest::qWaitForWindowExposed(bed.window));
    auto* manager = qobject_cast<KX::KxWindowManager*>(bed.window->FindQmlObject(QStringLiteral("windowManager"),
                                                                                 "KX::KxWindowManager"));
    QVERIFY(manager);
    // An undocked panel is one of the window set's QML windows.
    manager->undockTextChatPanel();
    auto qmlWindowsShown = [] {
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            shown += window->isVisible() && qobject_cast<KX::KxDeclarativeView*>(window) ? 1 : 0;
        return shown;
    };
    QTRY_VERIFY(qmlWindowsShown() > 0);

    QSignalSpy minimised(bed.window, &pz4::SignalIsMinimized);
    bed.window->HideWindowSet(false, false);
    QVERIFY(!bed.window->isVisible());
    QCOMPARE(qmlWindowsShown(), 0);
    QCOMPARE(minimised.count(), 1);

    // While restoring is blocked the set stays hidden.
    bed.window->SetRestoreBlocked(true);
    bed.window->SetWindowsHidden(false, false, false);
    QVERIFY(!bed.window->isVisible());
    bed.window->SetRestoreBlocked(false);
    bed.window->SetWindowsHidden(false, false, false);
    QTRY_VERIFY(bed.window->isVisible());
    QVERIFY(!bed.window->IsHiddenByRequest());
    QCOMPARE(minimised.count(), 2);
    screenshot(QStringLiteral("pz4-shown-again.png"));
}

void TestPz4Placement::textChatFollowsTheEdition_data()
{
    QTest::addColumn<bool>("edition");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("allowed, hidden: shown") << true << false << true;
    QTest::newRow("allowed, shown: hidden") << true << true << false;
    QTest::newRow("not allowed, hidden: stays hidden") << false << false << false;
    QTest::newRow("not allowed, shown: hidden") << false << true << false;
}

void TestPz4Placement::textChatFollowsTheEdition()
{
    QFETCH(bool, edition);
    QFETCH(bool, shownBefore);
    QFETCH(bool, shownAfter);
    BoxCollector boxes;
    Pz4Bed bed(true, true, QUrl(), g_app);
    // Without an edition nothing allows the chat; every edition of the table does.
    std::unique_ptr<Skin> skin(edition ? new Skin : nullptr);
    QCOMPARE(bool(Skin::Instance()), edition);
    QCOMPARE(Skin::Instance() && Skin::Instance()->Flag(CSkinInfo::textChat), edition);
    QWidget* chat = bed.ui().dockChat;
    chat->setVisible(shownBefore);
    bed.window->SlotActionTextChat();
    QCOMPARE(!chat->isHidden(), shownAfter);
    chat->hide();
}

void TestPz4Placement::tabbedDocksTakeTurns_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("floating");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sessions to videos") << "S" << "" << "V";
    QTest::newRow("sessions to recordings past floating videos") << "S" << "V" << "R";
    QTest::newRow("sessions stay when the others float") << "S" << "VR" << "S";
    QTest::newRow("videos to recordings") << "V" << "" << "R";
    QTest::newRow("videos to sessions past floating recordings") << "V" << "R" << "S";
    QTest::newRow("recordings to sessions") << "R" << "" << "S";
    QTest::newRow("none shown: sessions") << "" << "" << "S";
}

// The three tabbed docks in a main window of their own, as they stand in the classic layout: only
// there does a dock not float.
void TestPz4Placement::tabbedDocksTakeTurns()
{
    QFETCH(QString, shown);
    QFETCH(QString, floating);
    QFETCH(QString, expected);
    BoxCollector boxes;
    if (!m_dockBed)
        m_dockBed = std::make_unique<Pz4Bed>(true, true, QUrl(), g_app);
    Pz4Bed& bed = *m_dockBed;
    const QList<QPair<QChar, QDockWidget*>> docks = {{'S', bed.ui().dockSessions},
                                                       {'V', bed.ui().dockVideos},
                                                       {'R', bed.ui().dockRecordings}};
    QMainWindow host;
    for (const auto& [letter, dock] : docks)
        host.addDockWidget(Qt::LeftDockWidgetArea, dock);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (const auto& [letter, dock] : docks)
        dock->setFloating(floating.contains(letter));
    // The docks' own floating handlers run first.
    QTest::qWait(100);
    for (const auto& [letter, dock] : docks)
        dock->setVisible(shown.contains(letter));

    bed.window->SlotActionSessions(true);
    QString docked;
    for (const auto& [letter, dock] : docks)
        docked += dock->isVisible() && !dock->isFloating() ? QString(letter) : QString();
    QCOMPARE(docked, expected);
    for (const auto& [letter, dock] : docks) {
        host.removeDockWidget(dock);
        dock->setParent(nullptr);
        dock->hide();
    }
}

// The login window is made anew at every start and put where the user closed it last, the same
// place every time.
void TestPz4Placement::loginWindowComesBackWhereItWasLeft()
{
    settingsRemove(QStringLiteral("mem_geometry_login"));
    const QPoint left(300, 200);
    QByteArray remembered;
    for (int start = 0; start < 3; ++start) {
        Pz4Bed bed(true, true, viewUrl("allobjects.qml"), g_app);
        bed.window->SlotXpsAccountInfo(validAccount());
        QWidget* login = bed.window->GetLoginWindow();
        QVERIFY(login);
        login->show();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        QTRY_VERIFY(login->frameGeometry().topLeft() != login->geometry().topLeft());
        if (start == 0)
            login->move(left);
        QTRY_COMPARE(login->frameGeometry().topLeft(), left);
        login->close();
        const QByteArray stored = settingsGetValue(QStringLiteral("mem_geometry_login"), QByteArray(), false).toByteArray();
        QVERIFY(!stored.isEmpty());
        if (start == 0)
            remembered = stored;
        QCOMPARE(stored, remembered);
    }
}

// The start window stays above other programs; its Test My Setup page opens the audio tuning
// wizard, which comes above it (the start window no longer covers its Start Test) and stays there.
void TestPz4Placement::tuningWizardComesAboveTheStartWindow()
{
    BoxCollector boxes;
    Pz4Bed bed(true, true, QUrl(), g_app);
    QWidget* login = bed.window->GetLoginWindow();
    QVERIFY(login);
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    auto* testTab = login->findChild<QPushButton*>(QStringLiteral("testTabButton"));
    auto* wizardButton = login->findChild<QPushButton*>(QStringLiteral("btnAudioTuningWizard"));
    QVERIFY(testTab && wizardButton);
    testTab->click();
    QTRY_VERIFY(wizardButton->isVisible());
    wizardButton->click();
    QWidget* wizard = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((wizard = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("DialogVoipTuner") && window->isVisible())
                return window;
        }
        return static_cast<QWidget*>(nullptr);
    }()) != nullptr, 10000);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    const auto stacking = [] {
        xcb_connection_t* connection = QX11Info::connection();
        const auto cookie = xcb_get_property(connection, 0, xcb_window_t(QX11Info::appRootWindow()),
                                             atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
        QList<quint32> windows;
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                windows << data[i];
        }
        free(reply);
        return windows;
    };
    const auto wizardAbove = [&] {
        const QList<quint32> order = stacking();
        const int up = order.indexOf(quint32(wizard->windowHandle()->winId()));
        const int down = order.indexOf(quint32(login->windowHandle()->winId()));
        return up >= 0 && down >= 0 && up > down;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(wizardAbove(), qPrintable(stateNames(login)), 10000);
    // Still so once the window manager has long handled what the start window asked of it.
    QTest::qWait(1000);
    screenshot(QStringLiteral("placement-tuning-wizard.png"));
    QVERIFY2(wizardAbove(), qPrintable(stateNames(login)));
    wizard->close();
}

// An undocked panel the user left at a place (the place its frame had, as the view keeps it)
// comes back there on the next run, not a title bar higher.
void TestPz4Placement::undockedPanelComesBackWhereItWasLeft()
{
    BoxCollector boxes;
    settingsSetValue(QStringLiteral("pref_startMinimized"), false);
    const QPoint left(300, 250);
    KX::KxQmlSettings kept;
    kept.writeSetting(QStringLiteral("participantPanelX"), left.x());
    kept.writeSetting(QStringLiteral("participantPanelY"), left.y());
    kept.writeSetting(QStringLiteral("participantPanelW"), 260);
    kept.writeSetting(QStringLiteral("participantPanelH"), 300);
    Pz4Bed bed(true, true, QUrl(), g_app);
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bed.window));
    auto* root = qobject_cast<QQuickItem*>(bed.window->FindQmlObject(QStringLiteral("mainView"), "QQuickItem"));
    auto* manager = qobject_cast<KX::KxWindowManager*>(bed.window->FindQmlObject(QStringLiteral("windowManager"),
                                                                                 "KX::KxWindowManager"));
    QVERIFY(root && manager);
    QVERIFY(QMetaObject::invokeMethod(root, "undockPanel", Q_ARG(QVariant, QStringLiteral("participant"))));
    QWidget* panel = manager->participantView();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QTRY_VERIFY(panel->frameGeometry().topLeft() != panel->geometry().topLeft());
    QTRY_COMPARE(panel->frameGeometry().topLeft(), left);
    QTest::qWait(300);
    QCOMPARE(panel->frameGeometry().topLeft(), left);
    screenshot(QStringLiteral("pz4-undocked-panel-again.png"));
    manager->hideUndockedParticipantPanel();
}

// While the user presents, the options panel hangs from the top edge of the screen, centred on it,
// where the window manager maps it.
void TestPz4Placement::presenterPanelHangsFromTheTopOfTheScreen()
{
    BoxCollector boxes;
    settingsSetValue(QStringLiteral("pref_startMinimized"), false);
    Pz4Bed bed(true, true, viewUrl("allobjects.qml"), g_app);
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.window->SetDockPosition(pz4::kNotDocked);
    QVERIFY(QTest::qWaitForWindowExposed(bed.window));

    bed.client()->QEventMyStatusPresenter(true, true, false);
    const QList<PanoptixClient::PresenterPanel>& panels = bed.client()->PresenterPanels();
    QCOMPARE(panels.size(), 1);
    QWidget* panel = panels.first();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(panel->size(), QSize(262, 49));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint top((screen.left() + screen.right()) / 2 - panel->width() / 2, screen.top());
    QTRY_COMPARE(placedOnRoot(panel), top);
    // The window manager keeps it there: it has not moved a moment later.
    QTest::qWait(200);
    QCOMPARE(placedOnRoot(panel), top);
    screenshot(QStringLiteral("pz4-presenter-panel.png"));
    bed.client()->QEventMyStatusPresenter(false, false, false);
    QVERIFY(bed.client()->PresenterPanels().isEmpty());
}

// A main window at the top of the screen has its menus where the sharing notice hangs: the notice
// goes along the edge beside the window, and follows when the window moves, never over it.
void TestPz4Placement::presenterPanelLeavesTheMainWindowFree()
{
    BoxCollector boxes;
    settingsSetValue(QStringLiteral("pref_startMinimized"), false);
    Pz4Bed bed(true, true, viewUrl("allobjects.qml"), g_app);
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.window->SetDockPosition(pz4::kNotDocked);
    QVERIFY(QTest::qWaitForWindowExposed(bed.window));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    bed.window->resize(700, 500);
    bed.window->move(screen.center().x() - 350, screen.top());
    QTRY_COMPARE(bed.window->frameGeometry().top(), screen.top());

    bed.client()->QEventMyStatusPresenter(true, true, false);
    QWidget* panel = bed.client()->PresenterPanels().value(0);
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const auto panelFree = [&] {
        const QRect shown(placedOnRoot(panel), panel->size());
        return shown.top() == screen.top() && !shown.intersects(bed.window->frameGeometry());
    };
    QTRY_VERIFY2(panelFree(), qPrintable(QStringLiteral("the notice stands at %1,%2 over the window")
                                             .arg(placedOnRoot(panel).x()).arg(placedOnRoot(panel).y())));
    screenshot(QStringLiteral("pz4-presenter-panel-beside-window.png"));
    // The window moved over the notice's new place sends it elsewhere again.
    const int over = placedOnRoot(panel).x() - 100;
    bed.window->move(over, screen.top());
    QTRY_COMPARE(bed.window->frameGeometry().left(), over);
    QTRY_VERIFY(panelFree());
    bed.client()->QEventMyStatusPresenter(false, false, false);
}

int main(int argc, char** argv)
{
    OpenboxDisplay display("1280x1024x24");
    if (!display.IsRunning())
        return 1;
    KxTest::isolateHome();
    if (settingsOpenApplication(QStringLiteral("PanoptixTestPz4Placement")) != KX::S_OK)
        return 1;
    pzApp app(argc, argv, std::make_unique<QuietDeviceWatch>());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    g_app = &app;
    TestPz4Placement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pz4placement.moc"
