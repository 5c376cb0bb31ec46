// The initialised main window: start-up to the QML main view, fonts, QML lookups, the deferred
// start, the connection table, geometry and window events.
#include "mainwindow/pz4.h"

#include "app/launchname.h"
#include "app/pzapp.h"
#include "platform/audiodevicewatch.h"
#include "panels/kxtextbrowser.h"
#include "panels/kxlineedit.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "voip/ui/phonedockwidget.h"
#include "prefs/skin.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxsharedscreen.h"
#include "qml/kxwindowmanager.h"
#include "server/xps.h"
#include "server/xpslinks.h"
#include "session/sessionlinks.h"
#include "sessions/sessiontableview.h"
#include "whiteboard/window/sharedwhiteboard.h"
#include "whiteboard/panels/workbookbar.h"
#include "session/kxstateengine.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"

#include "tests/dialogs/boxcollector.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/connectivitytestserver.h"
#include "tests/support/isolatedhome.h"
#include "tests/mainwindow/pz4suite.h"

#include <QFontInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <cstdio>

struct Pz4TestAccess
{
    static void SetSignedIn(pz4* window, bool signedIn) { window->accountInfo.validated = signedIn; }
    // Set by the command-line dial alone at start.
    static bool ConfigStart(const pz4* window) { return window->configStart; }
};

namespace {

const char* const kLibertionFolder = "/usr/share/fonts/truetype/liberation2";

// A window with the slots of two rows of the connection table, so their calls can be seen.
class TestWindow : public pz4
{
    Q_OBJECT

public:
    using pz4::pz4;

    QList<int> hotKeys;
    QList<QRect> dockPositions;

public slots:
    void SlotHotKey(int id) { hotKeys << id; }
    void SlotDockPosition(const QRect& rect) { dockPositions << rect; }
};

QUrl viewUrl(const char* name)
{
    return QUrl::fromLocalFile(QString::fromLocal8Bit(qgetenv("KX_TEST_DATA")) + QStringLiteral("/mainwindow/")
                               + QLatin1String(name));
}

} // namespace

class TestPz4Init : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsToTheMainView();
    void aMissingFontIsReportedOnce();
    void qmlLookupsMatchNameAndClass_data();
    void qmlLookupsMatchNameAndClass();
    void startStringTable_data();
    void startStringTable();
    void deferredStartDispatch_data();
    void deferredStartDispatch();
    void shippedViewLeavesMeetings();
    void shippedViewHoldsWhatTheWindowFinds();
    void shippedViewRecordButtonReachesTheRecorder();
    void connectionTable();
    void shippedViewHoldsTheWhiteboard();
    void phoneButtonShowsThePhoneWindow();
    void geometrySurvivesANewWindow_data();
    void geometrySurvivesANewWindow();
    void offScreenGeometryComesBack();
    void screenChangeKeepsTheWindowReachable();
    void windowEvents();
    void linksFollowTheWindow();
    void aSettingsProfileNamesTheWindows();
    void cleanupTestCase();

private:
    TestWindow* MakeWindow(const QString& dial = QString(), const QUrl& view = QUrl());
    // The window manager's swap once the user is in: the login window goes, the main window shows.
    static void ShowAsSignedIn(TestWindow* window);
    // The started window that the tests which only look at it share.
    TestWindow* SharedWindow();
    static bool OnlyLooks();

    QPointer<TestWindow> m_window;
};

void TestPz4Init::initTestCase()
{
    // What start-up made before the window.
    new Skin;
    KxStateEngine::SetInstance(new KxStateEngine);
    // The network test that start-up schedules reaches the service's test server, as on a real
    // machine: a test that fails would stop the next window's start with its error box.
    auto* testServer = new KxTest::ConnectivityTestServer;
    testServer->setParent(qApp);
    QVERIFY(testServer->Start());
    settingsSetValue(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
    settingsSetValue(QStringLiteral("custom_testserver_port"), int(testServer->serverPort()));
    new Xps;
}

// These tests read what a plain start made and change nothing in the window: they share one.
bool TestPz4Init::OnlyLooks()
{
    static const QSet<QByteArray> lookers{"shippedViewLeavesMeetings", "shippedViewHoldsWhatTheWindowFinds",
                                          "shippedViewRecordButtonReachesTheRecorder", "connectionTable"};
    return lookers.contains(QTest::currentTestFunction());
}

void TestPz4Init::init()
{
    // Every other test starts from no window.
    if (!OnlyLooks())
        cleanup();
    for (const char* key : {"mem_geometry", "pref_startMaximized", "WBOnly", "custom_netMonitor"})
        settingsRemove(QLatin1String(key));
    // No network watching in these tests.
    settingsSetValue(QStringLiteral("custom_netMonitor"), false);
}

void TestPz4Init::cleanup()
{
    if (OnlyLooks() && !QTest::currentTestFailed())
        return;
    delete m_window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TestWindow* TestPz4Init::SharedWindow()
{
    return m_window ? m_window.data() : MakeWindow();
}

TestWindow* TestPz4Init::MakeWindow(const QString& dial, const QUrl& view)
{
    m_window = new TestWindow(KxTest::pz4App());
    if (!view.isEmpty())
        m_window->SetMainViewSource(view);
    m_window->Initialize(dial, QStringList(), false);
    return m_window;
}

void TestPz4Init::ShowAsSignedIn(TestWindow* window)
{
    if (QWidget* login = window->GetLoginWindow())
        login->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestPz4Init::startsToTheMainView()
{
    TestWindow* window = MakeWindow();
    // Only the login window comes up; the main window, view and all, waits for the user to be in.
    QVERIFY(window->GetLoginWindow() && window->GetLoginWindow()->isVisible());
    QVERIFY(!window->isVisible());
    ShowAsSignedIn(window);
    QVERIFY(window->QmlView());
    QCOMPARE(window->QmlView()->status(), QQuickWidget::Ready);
    QCOMPARE(window->centralWidget(), window->QmlView());
    QVERIFY(window->QmlView()->isVisible());
    // The view's window manager holds the window to at least 800 x 600; its minimum writes also
    // put the maximum height at the same 1666666 as the width.
    QCOMPARE(window->minimumSize(), QSize(800, 600));
    QCOMPARE(window->maximumSize(), QSize(pz4::kMaximumWidth, KX::KxWindowManager::kMaximumWindowExtent));
    // The panels the proxies show sit in the view.
    QCOMPARE(window->Form().listSessions->parentWidget(), window->QmlView());
    QCOMPARE(window->Form().browserChat->parentWidget(), window->QmlView());
    QVERIFY(window->Form().browserChat->isVisible());
    // The fonts came in: no box, and the texts' families resolve to the metric twins.
    QVERIFY(dialogParentEntries().isEmpty());
    QVERIFY(QFontInfo(QFont(QStringLiteral("Times"))).family().startsWith(QLatin1String("Liberation Serif")));
    QVERIFY(QFontInfo(QFont(QStringLiteral("Arial"))).family().startsWith(QLatin1String("Liberation Sans")));
    QVERIFY(QFontInfo(QFont(QStringLiteral("Courier New"))).family().startsWith(QLatin1String("Liberation Mono")));
    QTRY_VERIFY(window->IsInitialized());
    KxTest::screenshot(window, QStringLiteral("mainwindow-start.png"));
}

void TestPz4Init::aMissingFontIsReportedOnce()
{
    QTemporaryDir folder;
    for (const char* file : {"LiberationSerif-Regular.ttf", "LiberationMono-Bold.ttf"})
        QVERIFY(QFile::copy(QLatin1String(kLibertionFolder) + QLatin1Char('/') + QLatin1String(file),
                            folder.filePath(QLatin1String(file))));
    QStringList boxes;
    KxTest::whenBoxShown([&boxes](QMessageBox* box) {
        boxes << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(pz4::LoadInterfaceFonts(folder.path(), nullptr), 2);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("E1010001Error loading font ")), qPrintable(boxes.first()));
    QVERIFY(boxes.first().endsWith(QLatin1String("LiberationSerif-Italic.ttf")));
}

void TestPz4Init::qmlLookupsMatchNameAndClass_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("loads");
    QTest::newRow("objects of other classes") << QStringLiteral("namesonly.qml") << true;
    QTest::newRow("broken view") << QStringLiteral("broken.qml") << false;
}

void TestPz4Init::qmlLookupsMatchNameAndClass()
{
    QFETCH(QString, view);
    QFETCH(bool, loads);
    // A view that fails to load says so.
    BoxCollector boxes;
    TestWindow* window = MakeWindow(QString(), viewUrl(qPrintable(view)));
    QCOMPARE(window->QmlView()->status(), loads ? QQuickWidget::Ready : QQuickWidget::Error);
    QCOMPARE(boxes.texts.filter(QStringLiteral("E9010002: Error loading QML")).size(), loads ? 0 : 1);
    // The initialisation went on to the end either way: the login window shows where the view
    // gave a window manager to bring the main window up later, else the main window itself.
    QWidget* login = window->GetLoginWindow();
    QVERIFY(login);
    QCOMPARE(window->isVisible(), !login->isVisible());
    QVERIFY(!window->Form().actionValidateAccount->isVisible());
    QCOMPARE(window->centralWidget(), window->QmlView());
    for (const auto& [name, className] : {std::pair{"sessionOptions", "KX::KxSessionOptions"},
                                          {"accountInfo", "KX::KxAccountInfo"},
                                          {"windowManager", "KX::KxWindowManager"},
                                          {"webView", "KX::KxWebView"},
                                          {"feedbackWebView", "KX::KxWebView"},
                                          {"notifications", "KX::KxNotifications"}}) {
        QVERIFY(!window->FindQmlObject(QLatin1String(name), className));
        // The name alone is there in the view that loads.
        QCOMPARE(window->FindQmlObject(QLatin1String(name), "QObject") != nullptr, loads);
    }
}

void TestPz4Init::startStringTable_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("whiteboardOnly");
    QTest::addColumn<int>("action");
    using A = pz4::StartAction;
    QTest::newRow("nothing") << QString() << false << int(A::Nothing);
    QTest::newRow("workbook") << QStringLiteral("/home/me/plan.KXD") << false << int(A::OpenWorkbook);
    QTest::newRow("audio wizard") << QStringLiteral("panoptix:atw") << false << int(A::AudioWizard);
    QTest::newRow("workbook before wizard") << QStringLiteral("panoptix:ATW /tmp/a.kxd") << false
                                            << int(A::OpenWorkbook);
    QTest::newRow("access code") << QStringLiteral("12345678") << false << int(A::Dial);
    QTest::newRow("link") << QStringLiteral("panoptix:12345678") << false << int(A::Dial);
    QTest::newRow("whiteboard only") << QStringLiteral("12345678") << true << int(A::WhiteboardOnly);
    QTest::newRow("whiteboard only, workbook") << QStringLiteral("a.kxd") << true << int(A::OpenWorkbook);
}

void TestPz4Init::startStringTable()
{
    QFETCH(QString, start);
    QFETCH(bool, whiteboardOnly);
    QFETCH(int, action);
    QCOMPARE(int(pz4::ClassifyStartString(start, whiteboardOnly)), action);
}

// What the start string asks for, seen by what the steps do: the command-line dial marks a
// configuring start, the whiteboard window tries the workbook, the audio wizard shows (it lives
// in a view with a window manager).
void TestPz4Init::deferredStartDispatch_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("dialled");
    QTest::addColumn<int>("wizards");
    QTest::addColumn<int>("workbooks");
    QTest::addColumn<bool>("whiteboardOnly");
    QTest::newRow("code from the command line") << QStringLiteral("12345678") << QString() << true << 0 << 0 << false;
    QTest::newRow("workbook") << QStringLiteral("/tmp/x.kxd") << QString() << false << 0 << 1 << false;
    QTest::newRow("wizard") << QStringLiteral("panoptix:ATW") << QStringLiteral("allobjects.qml") << false << 1 << 0
                            << false;
    QTest::newRow("both") << QStringLiteral("panoptix:ATW /tmp/x.kxd") << QString() << false << 0 << 1 << false;
    QTest::newRow("whiteboard only") << QStringLiteral("12345678 wbonly") << QString() << false << 0 << 0 << true;
    QTest::newRow("config link") << QStringLiteral("panoptix:config1") << QString() << true << 0 << 0 << false;
}

void TestPz4Init::deferredStartDispatch()
{
    QFETCH(QString, start);
    QFETCH(QString, view);
    BoxCollector boxes;
    TestWindow* window = MakeWindow(start, view.isEmpty() ? QUrl() : viewUrl(qPrintable(view)));
    QTRY_VERIFY(window->IsInitialized());
    QTEST(Pz4TestAccess::ConfigStart(window), "dialled");
    int wizards = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && QLatin1String(widget->metaObject()->className()) == QLatin1String("DialogVoipTuner"))
            ++wizards;
    }
    QTEST(wizards, "wizards");
    // The whiteboard window was asked to open the workbook, which is not there.
    int unreadable = 0;
    for (const QString& text : boxes.texts)
        unreadable += text.startsWith(QStringLiteral("The file could not be read.")) && text.contains(QStringLiteral("x.kxd"));
    QTEST(unreadable, "workbooks");
    QFETCH(bool, whiteboardOnly);
    QCOMPARE(Pref::GetBool(QStringLiteral("WBOnly"), false), whiteboardOnly);
    QCOMPARE(window->Form().menuBar->isHidden(), whiteboardOnly);
    // A whiteboard-only start puts the login window offline, and offline mode has the window
    // manager show the windows, menus hidden. A workbook handed over shows the window that holds
    // it beside the login window. Else only the login window shows.
    QFETCH(int, workbooks);
    if (wizards == 0) {
        QCOMPARE(window->isVisible(), whiteboardOnly || workbooks > 0);
        QCOMPARE(window->GetLoginWindow()->isVisible(), !whiteboardOnly);
    }
    QCOMPARE(window->windowTitle().endsWith(QStringLiteral(" (Offline Mode)")), whiteboardOnly);
}

// The view the client ships holds the session options, so File > Leave Meeting reaches them.
void TestPz4Init::shippedViewLeavesMeetings()
{
    TestWindow* window = SharedWindow();
    QVERIFY(window->FindQmlObject(QStringLiteral("sessionOptions"), "KX::KxSessionOptions"));
    int leaveRow = 0;
    for (const Pz4Connection& row : Pz4ConnectionTable()) {
        if (qstrcmp(row.sender, "actionLeave_Meeting") == 0)
            leaveRow = row.number;
    }
    QVERIFY(leaveRow);
    QCOMPARE(window->ConnectionState(leaveRow), Pz4ConnectionState::Connected);
}

// The action bar's Record button calls the recording options by name: the name must reach them
// from the button's place in the view, or its click ends in a reference error.
void TestPz4Init::shippedViewRecordButtonReachesTheRecorder()
{
    TestWindow* window = SharedWindow();
    QObject* options = window->FindQmlObject(QStringLiteral("recordingOptions"), "KX::KxRecordingOptions");
    QVERIFY(options);
    auto* button = window->FindQmlObject(QStringLiteral("recordButton"), "QQuickItem");
    QVERIFY(button);
    QQmlExpression reach(qmlContext(button), button, QStringLiteral("recordingOptions"));
    const QVariant reached = reach.evaluate();
    QVERIFY2(!reach.hasError(), qPrintable(reach.error().toString()));
    QCOMPARE(reached.value<QObject*>(), options);
}

// What the window and the other views look up by name is in the view the client ships, of its
// class; the phone is not: it stays the window's own panel.
void TestPz4Init::shippedViewHoldsWhatTheWindowFinds()
{
    TestWindow* window = SharedWindow();
    for (const auto& [name, className] :
         {std::pair{"sessionOptions", "KX::KxSessionOptions"}, {"accountInfo", "KX::KxAccountInfo"},
          {"windowManager", "KX::KxWindowManager"}, {"webView", "KX::KxWebView"},
          {"feedbackWebView", "KX::KxWebView"}, {"notifications", "KX::KxNotifications"},
          {"recordingOptions", "KX::KxRecordingOptions"}, {"sessionSidebar", "QQuickItem"},
          {"participantList", "KX::KxParticipantListWidget"}, {"handRaiseList", "KX::KxHandRaiseListWidget"},
          {"sharedScreen", "KX::KxSharedScreen"},
          {"joinButton", "QQuickItem"}, {"presentButton", "QQuickItem"}, {"whiteboardButton", "QQuickItem"},
          {"annotateButton", "QQuickItem"}, {"recordButton", "QQuickItem"}, {"micButton", "QQuickItem"},
          {"handButton", "QQuickItem"}, {"phoneButton", "QQuickItem"}})
        QVERIFY2(window->FindQmlObject(QLatin1String(name), className), name);
    for (QWidget* phonePart : {static_cast<QWidget*>(window->Form().editNumber), static_cast<QWidget*>(window->Form().btnDial),
                               static_cast<QWidget*>(window->Form().btnPound), static_cast<QWidget*>(window->Form().btnMute)})
        QVERIFY2(window->Form().dockPhone->isAncestorOf(phonePart), qPrintable(phonePart->objectName()));
    QVERIFY(!window->FindQmlObject(QStringLiteral("phone"), "KX::KxPhoneWidget"));
}

// The view's phone button reaches the window's Call action: the phone panel shows as a window of
// its own with the number field ready, and closing it puts it away instead of docking it into the
// window, where it would lie over the view.
void TestPz4Init::phoneButtonShowsThePhoneWindow()
{
    Setup::SetEnablePhone(true, true);
    TestWindow* window = MakeWindow();
    if (QWidget* login = window->GetLoginWindow())
        login->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    KxDockWidget* phone = window->Form().dockPhone;
    QVERIFY(phone->isWindow());
    QVERIFY(!phone->isVisible());

    auto* button = qobject_cast<QQuickItem*>(window->FindQmlObject(QStringLiteral("phoneButton"), "QQuickItem"));
    QVERIFY(button);
    for (int round = 0; round < 2; ++round) {
        QVERIFY(QMetaObject::invokeMethod(button, "clicked", Q_ARG(QVariant, QVariant::fromValue(button))));
        QTRY_VERIFY(phone->isVisible());
        QVERIFY(phone->isWindow());
        QVERIFY(!window->Form().editNumber->isReadOnly());
        QVERIFY(!phone->close());
        QTRY_VERIFY(!phone->isVisible());
        QVERIFY(phone->isFloating());
    }
    QVERIFY(QMetaObject::invokeMethod(button, "clicked", Q_ARG(QVariant, QVariant::fromValue(button))));
    QTRY_VERIFY(phone->isVisible());
    // The dial row, Answer and Unmute do not cover one another.
    const QRect dial = window->Form().btnDial->geometry().translated(
        window->Form().btnDial->parentWidget()->mapTo(phone->widget(), QPoint()));
    QRect visibleDial = dial.intersected(window->Form().widget->geometry());
    QVERIFY(!visibleDial.intersects(window->Form().btnAccept->geometry()));
    QVERIFY(!window->Form().btnAccept->geometry().intersects(window->Form().btnMute->geometry()));
    // It opens beside the main window, where the screen has room, not over its lists.
    QTRY_VERIFY(!phone->frameGeometry().intersects(window->frameGeometry()));
    QTest::qWait(50);
    KxTest::screenshot(phone, QStringLiteral("phone-window.png"));
}

// The whiteboard lives in the view's presentation area ("whiteBoardTab", what a whiteboard share
// sends), and gives way to another participant's shared screen while one is shared.
void TestPz4Init::shippedViewHoldsTheWhiteboard()
{
    TestWindow* window = MakeWindow();
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* tab = window->FindQmlObject(QStringLiteral("whiteBoardTab"), "QQuickItem");
    QVERIFY(tab);
    auto* board = qobject_cast<KX::SharedWhiteBoard*>(window->GetWhiteboardWindow());
    QVERIFY(board);
    QWidget* workbooks = board->workbookBar();
    QVERIFY(workbooks);
    QVERIFY(window->QmlView()->isAncestorOf(workbooks));
    auto* tabItem = qobject_cast<QQuickItem*>(tab);
    const QRect tabArea = tabItem->mapRectToScene(QRectF(0, 0, tabItem->width(), tabItem->height())).toRect();
    QTRY_VERIFY(workbooks->isVisible());
    QVERIFY2(tabArea.contains(QRect(workbooks->mapTo(window->QmlView(), QPoint()), workbooks->size())),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(tabArea.x()).arg(tabArea.y()).arg(tabArea.width()).arg(tabArea.height())));
    auto* screen = window->QmlView()->rootObject()->findChild<KX::KxSharedScreen*>(QStringLiteral("sharedScreen"));
    QVERIFY(screen);
    // The viewer is borrowed once somebody presents.
    QVERIFY(!screen->viewer() || !screen->viewer()->isVisible());
    KxTest::screenshot(window, QStringLiteral("mainwindow-whiteboard.png"));

    QVERIFY(QMetaObject::invokeMethod(screen, "SlotPresentationGrantedChanged", Q_ARG(bool, true)));
    QTRY_VERIFY(!workbooks->isVisible());
    QVERIFY(QMetaObject::invokeMethod(screen, "SlotPresentationGrantedChanged", Q_ARG(bool, false)));
    QTRY_VERIFY(workbooks->isVisible());
}

void TestPz4Init::connectionTable()
{
    TestWindow* window = SharedWindow();
    QStringList waiting;
    QStringList problems;
    for (const Pz4Connection& row : Pz4ConnectionTable()) {
        const Pz4ConnectionState state = window->ConnectionState(row.number);
        const QString text = QStringLiteral("%1 %2.%3 -> %4.%5")
                                 .arg(row.number)
                                 .arg(QLatin1String(row.sender), QLatin1String(row.signal), QLatin1String(row.receiver),
                                      QLatin1String(row.method));
        // A marked row may connect once its ends exist (this window has two of the slots).
        if (state == Pz4ConnectionState::Failed || state == Pz4ConnectionState::NotMade)
            problems << QStringLiteral("not connected: ") + text;
        if (state == Pz4ConnectionState::Waiting)
            waiting << text;
    }
    for (const QString& problem : qAsConst(problems))
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    QVERIFY(problems.isEmpty());
    // With the shipped view every end exists: the view's rows connect too.
    QVERIFY2(waiting.isEmpty(), qPrintable(QStringLiteral("rows wait for their ends:\n") + waiting.join(QLatin1Char('\n'))));
    std::fprintf(stderr, "%d rows connected\n", int(Pz4ConnectionTable().size()));

    // Row 85 is queued: the slot runs in a later pass of the event loop. Row 86 is direct.
    emit KxTest::pz4App()->SignalHotKey(7);
    emit KxTest::pz4App()->SignalDockPosition(QRect(1, 2, 3, 4));
    QCOMPARE(window->dockPositions, QList<QRect>{QRect(1, 2, 3, 4)});
    QVERIFY(window->hotKeys.isEmpty());
    QTRY_COMPARE(window->hotKeys, QList<int>{7});
}

void TestPz4Init::geometrySurvivesANewWindow_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void TestPz4Init::geometrySurvivesANewWindow()
{
    QFETCH(bool, maximized);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed(area.left() + 40, area.top() + 30, 900, 640);
    {
        TestWindow* window = MakeWindow();
        ShowAsSignedIn(window);
        // Nothing is remembered before the first restore after sign-in.
        window->setGeometry(placed);
        QVERIFY(settingsGetValue(QStringLiteral("mem_geometry"), QByteArray(), false).toByteArray().isEmpty());
        Pz4TestAccess::SetSignedIn(window, true);
        window->SlotRestoreWindow();
        window->setGeometry(placed);
        QTRY_COMPARE(window->geometry(), placed);
        QCOMPARE(window->SaveWindowGeometry(), KX::S_OK);
        if (maximized) {
            window->showMaximized();
            QTRY_VERIFY(window->isMaximized());
            QCOMPARE(window->SaveWindowGeometry(), KX::S_OK);
        }
        cleanup();
    }
    QCOMPARE(settingsGetBool(QStringLiteral("pref_startMaximized"), !maximized, false), maximized);
    TestWindow* again = MakeWindow();
    QCOMPARE(again->RestoreWindowGeometry(), KX::S_OK);
    // A maximised window leaves the remembered normal geometry as it was.
    QTRY_COMPARE(again->geometry(), placed);
}

void TestPz4Init::offScreenGeometryComesBack()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QWidget far;
        far.setGeometry(area.right() + 2000, area.bottom() + 1500, 820, 620);
        settingsSetValue(QStringLiteral("mem_geometry"), far.saveGeometry());
    }
    TestWindow* window = MakeWindow();
    QCOMPARE(window->RestoreWindowGeometry(), KX::S_OK);
    QTRY_VERIFY2(area.intersects(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2").arg(window->x()).arg(window->y())));

    // Without anything remembered the window fits into the available height.
    settingsRemove(QStringLiteral("mem_geometry"));
    window->resize(window->width(), area.height() + 300);
    QCOMPARE(window->RestoreWindowGeometry(), KX::E_FAIL);
    QTRY_VERIFY(window->frameGeometry().height() <= area.height());
    QCOMPARE(window->pos(), area.topLeft());
}

void TestPz4Init::screenChangeKeepsTheWindowReachable()
{
    const QRect area(100, 50, 1000, 700);
    QCOMPARE(pz4::PlaceInside(QRect(1500, 60, 400, 300), area), QPoint(700, 60));
    QCOMPARE(pz4::PlaceInside(QRect(1500, 900, 400, 300), area), QPoint(700, 450));
    // Wider than the area: the left edge of the area, not the desktop's x = 0.
    QCOMPARE(pz4::PlaceInside(QRect(1500, 60, 1200, 300), area), QPoint(100, 60));
    QCOMPARE(pz4::PlaceInside(QRect(-500, -40, 400, 300), area), QPoint(100, 50));
    QCOMPARE(pz4::PlaceInside(QRect(300, 200, 400, 300), area), QPoint(300, 200));

    TestWindow* window = MakeWindow();
    ShowAsSignedIn(window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(screen.right() + 400, screen.top() + 10);
    window->SlotScreenResized(3);
    QTRY_VERIFY(screen.contains(window->frameGeometry()));
}

void TestPz4Init::windowEvents()
{
    TestWindow* window = MakeWindow();
    ShowAsSignedIn(window);

    // Tool tips: none while they are off; the next one once they are on.
    QWidget* view = window->QmlView();
    view->setToolTip(QStringLiteral("a tip"));
    const QPoint at(10, 10);
    window->SetToolTipsEnabled(false);
    QHelpEvent off(QEvent::ToolTip, at, view->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &off);
    QVERIFY(!QToolTip::isVisible());
    window->SetToolTipsEnabled(true);
    QHelpEvent on(QEvent::ToolTip, at, view->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &on);
    QTRY_VERIFY(QToolTip::isVisible());
    QToolTip::hideText();

    // Activity ends an idle spell; a plain click is no activity, a double click is.
    QSignalSpy back(window, &pz4::SignalUserIdleSeconds);
    window->SetUserIdle(true);
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QCOMPARE(back.count(), 0);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &twice);
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.first(), (QVariantList{false, 1u}));

    // Shift and Control as they are pressed and let go.
    for (const auto& [key, held] : {std::pair{Qt::Key_Shift, &pz4::IsShiftHeld}, {Qt::Key_Control, &pz4::IsControlHeld}}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &down);
        QVERIFY((window->*held)());
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &up);
        QVERIFY(!(window->*held)());
    }
}

void TestPz4Init::linksFollowTheWindow()
{
    QVERIFY(!xpsLinks().autoRemoteMode && !sessionLinks().dial);
    settingsSetValue(QStringLiteral("pref_autoRemote"), true);
    MakeWindow();
    settingsRemove(QStringLiteral("pref_autoRemote"));
    QVERIFY(xpsLinks().autoRemoteMode && xpsLinks().autoRemoteMode());
    QVERIFY(sessionLinks().dial && sessionLinks().isCallActive);
    QVERIFY(!SessionServices::isCallActive());
    // The session client stops presenting through the window's stop action.
    QVERIFY(sessionLinks().stopPresentationAction);
    cleanup();
    QVERIFY(!xpsLinks().autoRemoteMode && !sessionLinks().dial && !sessionLinks().isCallActive);
    QVERIFY(!sessionLinks().stopPresentationAction);
}

// A "user-demo" launch name keeps the run's settings in their own profile: the windows are titled
// with its name, so the user sees which profile runs; without one they carry the version.
void TestPz4Init::aSettingsProfileNamesTheWindows()
{
    const QString usual = settingsApplicationName();
    TestWindow* plain = MakeWindow();
    QCOMPARE(plain->window()->windowTitle(), QStringLiteral("PZ %1").arg(GetAppVersion()));
    QCOMPARE(plain->GetLoginWindow()->windowTitle(), QStringLiteral("PZ %1").arg(GetAppVersion()));
    cleanup();

    // The profile starts with what this suite needs of the machine's settings.
    QVector<QPair<QString, QVariant>> kept;
    for (const char* key : {"custom_testserver_dns", "custom_testserver_port", "custom_netMonitor"})
        kept.append({QLatin1String(key), settingsGetValue(QLatin1String(key), QVariant(), false)});
    QCOMPARE(ParseLaunchName(QStringLiteral("panoptix:user-demo"), false, LaunchSource::CommandLine), QString());
    QCOMPARE(settingsApplicationName(), QStringLiteral("Panoptix-demo"));
    QVERIFY(KX::Succeeded(settingsSetValues(kept)));
    TestWindow* window = MakeWindow();
    QCOMPARE(window->window()->windowTitle(), QStringLiteral("Panoptix-demo"));
    QCOMPARE(window->GetLoginWindow()->windowTitle(), QStringLiteral("Panoptix-demo"));
    window->SlotDial(QString());
    QCOMPARE(window->window()->windowTitle(), QStringLiteral("Panoptix-demo"));
    cleanup();
    settingsOpenProfile(usual);
    QVERIFY(settingsProfileName().isEmpty());
}

void TestPz4Init::cleanupTestCase()
{
    delete m_window.data();
    delete Skin::Instance();
    KxTest::stopPz4Services();
}

int main(int argc, char** argv)
{
    return KxTest::runPz4Suite<TestPz4Init>(argc, argv);
}

#include "tst_pz4init.moc"
