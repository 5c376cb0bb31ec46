// The shipped main view's own answers: the room page's commands (room list, session information,
// recordings toolbar, help panel, offline and whiteboard layouts), the lock button's tip and the
// window manager's mode changes, on the initialised window.
#include "mainwindow/pz4.h"

#include "app/pzapp.h"
#include "prefs/skin.h"
#include "engine/viewer/kxviewer.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxproxyitem.h"
#include "qml/kxsessionlist.h"
#include "qml/kxwindowmanager.h"
#include "server/xps.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "session/kxstateengine.h"
#include "web/kxqmlsettings.h"
#include "web/kxwebview.h"

#include "core/services/settingsstore.h"

#include "tests/support/connectivitytestserver.h"
#include "tests/support/loopbackports.h"
#include "tests/mainwindow/pz4suite.h"

#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QtTest>

#include <atomic>

struct Pz4TestAccess
{
    static void SetSignedIn(pz4* window, bool signedIn) { window->accountInfo.validated = signedIn; }
    static void SetConnecting(pz4* window, bool connecting) { window->SetConnecting(connecting); }
    static void SetStatusText(pz4* window, const QString& text) { window->SetStatusText(text); }
};

class TestPz4MainView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageCommands_data();
    void pageCommands();
    void addNewRoomOpensTheRoomDialog();
    void lockButtonTipFollowsTheLock();
    void miniToolbarKeepsItsPlace();
    void lostMeetingBringsTheWindowBack();
    void windowReachesTheViewObjects();
    void playbackBarFollowsThePlayback();
    void idleViewDrawsNothingWhileTheViewerCounts();
    void statusLineShowsTheWindowsStatus();
    void annotateButtonFollowsTheToolBar();
    void undockedPanelComesBackWhereItWasPut();
    void meetingPageTabLoadsThePage();
    void cleanupTestCase();

private:
    QObject* Find(const char* name) const { return m_window->FindQmlObject(QLatin1String(name), "QObject"); }
    void Page(const QString& command);

    QPointer<pz4> m_window;
};

void TestPz4MainView::initTestCase()
{
    new Skin;
    KxStateEngine::SetInstance(new KxStateEngine);
    auto* testServer = new KxTest::ConnectivityTestServer;
    testServer->setParent(qApp);
    QVERIFY(testServer->Start());
    settingsSetValue(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
    settingsSetValue(QStringLiteral("custom_testserver_port"), int(testServer->serverPort()));
    settingsSetValue(QStringLiteral("custom_netMonitor"), false);
    new Xps;
}

void TestPz4MainView::init()
{
    KX::KxQmlSettings settings;
    for (const char* key : {"recent_room_name", "recent_room_number", "recent_dialed_numbers", "web_help_panel_collapsed",
                            "miniToolBarXupdated2", "miniToolBarYupdated2", "participantPanelX", "participantPanelY",
                            "participantPanelW", "participantPanelH", "participantPanelUndocked"})
        settings.writeSetting(QLatin1String(key), QVariant());
    m_window = new pz4(KxTest::pz4App());
    m_window->Initialize(QString(), QStringList(), false);
    if (QWidget* login = m_window->GetLoginWindow())
        login->hide();
}

void TestPz4MainView::cleanup()
{
    delete m_window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPz4MainView::Page(const QString& command)
{
    QObject* notifications = Find("notifications");
    QVERIFY(notifications);
    QVERIFY(QMetaObject::invokeMethod(notifications, "emitGenericCmd", Q_ARG(QString, command)));
}

void TestPz4MainView::pageCommands_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("roomPage");       // the room page shows instead of the presentation
    QTest::addColumn<QString>("recordings");  // the recordings toolbar's state; empty: panel hidden
    QTest::addColumn<bool>("roomList");       // the room list shows
    QTest::addColumn<QString>("info");        // the session information box
    QTest::addColumn<QString>("recentNumber");
    QTest::addColumn<bool>("helpCollapsed");
    QTest::addColumn<bool>("toolbars");

    const QString ac = QStringLiteral(R"({"action":"hideList","ac":"1234567","name":"My Room"})");
    QTest::newRow("room info") << QStringList{R"({"action":"roomInfo"})"} << true << QString() << true << QString()
                               << QString() << false << true;
    QTest::newRow("recordings") << QStringList{R"({"action":"recordings"})"} << true << "disabled" << true << QString()
                                << QString() << false << true;
    QTest::newRow("recording chosen")
        << QStringList{R"({"action":"recordings"})", R"({"action":"recSelected","selected":true,"trash":false})"}
        << true << "default" << true << QString() << QString() << false << true;
    QTest::newRow("chosen in the trash")
        << QStringList{R"({"action":"recordings"})", R"({"action":"recSelected","selected":true,"trash":true})"}
        << true << "disabled" << true << QString() << QString() << false << true;
    QTest::newRow("chosen as a text")
        << QStringList{R"({"action":"recordings"})", R"({"action":"recSelected","selected":true})",
                       R"({"action":"recSelected","selected":"true"})"}
        << true << "disabled" << true << QString() << QString() << false << true;
    QTest::newRow("playback failed")
        << QStringList{R"({"action":"recordings"})", R"({"action":"recSelected","selected":true})", R"({"action":"playFail"})"}
        << true << "stopped" << true << QString() << QString() << false << true;
    QTest::newRow("room chosen") << QStringList{ac} << false << QString() << false << "My Room (1234567)"
                                 << "1234567" << false << true;
    QTest::newRow("one character hides only")
        << QStringList{R"({"action":"hideList","ac":"1","name":"One"})"} << false << QString() << false << QString()
        << QString() << false << true;
    QTest::newRow("list back") << QStringList{ac, R"({"action":"unhideList","ac":"","name":""})"} << false << QString()
                               << true << "My Room (1234567)" << "1234567" << false << true;
    QTest::newRow("renamed") << QStringList{ac, R"({"action":"roomRename","name":"Board <b>","ac":"1234567"})"} << false
                             << QString() << false << "Board <b> (1234567)" << "1234567" << false << true;
    QTest::newRow("help collapsed") << QStringList{R"({"action":"showHelp","collapse":true})"} << false << QString()
                                    << true << QString() << QString() << true << true;
    QTest::newRow("help collapse as a text")
        << QStringList{R"({"action":"showHelp","collapse":true})", R"({"action":"showHelp","collapse":"true"})"} << false
        << QString() << true << QString() << QString() << false << true;
    QTest::newRow("whiteboard only") << QStringList{R"({"action":"wbOnly"})", R"({"action":"wbShow"})"} << false
                                     << QString() << false << QString() << QString() << false << false;
    QTest::newRow("offline after whiteboard only")
        << QStringList{R"({"action":"roomInfo"})", R"({"action":"wbOnly"})", R"({"action":"showOffline"})"} << false
        << QString() << false << QString() << QString() << false << true;
    QTest::newRow("not a command") << QStringList{"roomInfo", R"({"action":"noSuchWord"})", R"({"ac":"1234567"})"}
                                   << false << QString() << true << QString() << QString() << false << true;
}

void TestPz4MainView::pageCommands()
{
    QFETCH(QStringList, commands);
    QFETCH(bool, roomPage);
    QFETCH(QString, recordings);
    QFETCH(bool, roomList);
    QFETCH(QString, info);
    QFETCH(QString, recentNumber);
    QFETCH(bool, helpCollapsed);
    QFETCH(bool, toolbars);

    for (const QString& command : commands)
        Page(command);

    QCOMPARE(Find("whiteBoardTab")->property("visible").toBool(), !roomPage);
    QObject* panel = Find("recordingsPanel");
    QCOMPARE(panel->property("visible").toBool(), !recordings.isEmpty());
    if (!recordings.isEmpty())
        QCOMPARE(panel->property("toolbarState").toString(), recordings);
    QCOMPARE(Find("sessionList")->property("visible").toBool(), roomList);
    QCOMPARE(Find("sessionInfo")->property("text").toString(), info);
    QCOMPARE(Find("actionBar")->property("visible").toBool(), toolbars);

    KX::KxQmlSettings settings;
    QCOMPARE(settings.readString(QStringLiteral("recent_room_number")), recentNumber);
    QCOMPARE(settings.readBool(QStringLiteral("web_help_panel_collapsed")), helpCollapsed);
    if (!recentNumber.isEmpty()) {
        QCOMPARE(settings.readString(QStringLiteral("recent_dialed_numbers")).split(QLatin1Char(',')).first(), recentNumber);
        QCOMPARE(m_window->GetSessionListModel()->getCurrentAccessCode(), recentNumber);
    }
    if (!recordings.isEmpty() || !info.isEmpty()) {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        KxTest::screenshot(m_window, QStringLiteral("mainview-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    }
}

// "addNewRoom" starts a room only for a signed-in account.
void TestPz4MainView::addNewRoomOpensTheRoomDialog()
{
    const auto roomDialogs = [] {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            shown += widget->inherits("addRoom") && widget->isVisible();
        return shown;
    };
    Page(QStringLiteral(R"({"action":"addNewRoom"})"));
    QCOMPARE(roomDialogs(), 0);

    Pz4TestAccess::SetSignedIn(m_window, true);
    Page(QStringLiteral(R"({"action":"addNewRoom"})"));
    QTRY_COMPARE(roomDialogs(), 1);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("addRoom"))
            widget->close();
    }
    Pz4TestAccess::SetSignedIn(m_window, false);
}

void TestPz4MainView::lockButtonTipFollowsTheLock()
{
    QObject* lock = Find("lockButton");
    QObject* options = Find("sessionOptions");
    QCOMPARE(lock->property("tip").toString(), QStringLiteral("Lock the meeting"));
    QVERIFY(QMetaObject::invokeMethod(options, "lockSessionComplete"));
    QCOMPARE(lock->property("tip").toString(), QStringLiteral("Unlock the meeting"));
    QCOMPARE(lock->property("label").toString(), QStringLiteral("Unlock"));
    QVERIFY(QMetaObject::invokeMethod(options, "unlockSessionComplete"));
    QCOMPARE(lock->property("tip").toString(), QStringLiteral("Lock the meeting"));
}

// The mini toolbar comes back where the user last moved it, and a move is remembered.
void TestPz4MainView::miniToolbarKeepsItsPlace()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    KX::KxQmlSettings settings;
    settings.writeSetting(QStringLiteral("miniToolBarXupdated2"), 300);
    settings.writeSetting(QStringLiteral("miniToolBarYupdated2"), 200);
    auto* manager = qobject_cast<KX::KxWindowManager*>(Find("windowManager"));
    QVERIFY(manager);

    manager->switchToMiniToolbarMode();
    QTRY_COMPARE(QPoint(manager->miniToolBarX(), manager->miniToolBarY()), QPoint(300, 200));

    manager->setMiniToolBarPos(420, 260);
    QTRY_COMPARE(settings.readInt(QStringLiteral("miniToolBarXupdated2")), 420);
    QTRY_COMPARE(settings.readInt(QStringLiteral("miniToolBarYupdated2")), 260);

    manager->switchToNormalWindowMode();
    QTRY_VERIFY(manager->isNormalWindowMode());
    manager->switchToMiniToolbarMode();
    QTRY_COMPARE(QPoint(manager->miniToolBarX(), manager->miniToolBarY()), QPoint(420, 260));
    manager->switchToNormalWindowMode();
}

// A presenter whose meeting is lost is left with neither the share nor its mini toolbar: the main
// window comes back, with the notice of the loss over it.
void TestPz4MainView::lostMeetingBringsTheWindowBack()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* manager = qobject_cast<KX::KxWindowManager*>(Find("windowManager"));
    PanoptixClient* client = PanoptixClient::Instance();
    QVERIFY(manager && client);
    // What the start of a share does to the windows.
    manager->switchToMiniToolbarMode();
    QWidget* bar = manager->miniToolbarView();
    QVERIFY(bar);
    QTRY_VERIFY(bar->isVisible());
    QTRY_VERIFY(!m_window->isVisible());

    emit client->SignalMeetingLost(QStringLiteral("781197680"), 0);
    emit client->SignalDisconnected();
    // A signed-in host keeps the main window out of a meeting too. Set only now: the window's own
    // account check answers at a time of its own and would undo it.
    Pz4TestAccess::SetSignedIn(m_window, true);
    const auto notice = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()
                && widget->windowTitle() == QLatin1String("Meeting Lost"))
                return widget;
        }
        return static_cast<QWidget*>(nullptr);
    };
    QTRY_VERIFY(notice());
    QTRY_VERIFY(m_window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(!bar->isVisible());
    QVERIFY(manager->isNormalWindowMode());
    if (const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QStringLiteral("/mainview-presenter-lost.png"));
    }
    notice()->close();
    Pz4TestAccess::SetSignedIn(m_window, false);
}

// The window's calls into the view's objects arrive: a join in progress shows on the join button,
// and minimising the window takes an undocked panel along as a window of its own.
void TestPz4MainView::windowReachesTheViewObjects()
{
    QObject* options = Find("sessionOptions");
    QObject* join = Find("joinButton");
    Pz4TestAccess::SetConnecting(m_window, true);
    QVERIFY(options->property("isConnecting").toBool());
    QCOMPARE(join->property("label").toString(), QStringLiteral("Joining…"));
    Pz4TestAccess::SetConnecting(m_window, false);
    QVERIFY(!options->property("isConnecting").toBool());
    QCOMPARE(join->property("label").toString(), QStringLiteral("Join"));

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* manager = qobject_cast<KX::KxWindowManager*>(Find("windowManager"));
    const QList<KX::KxDeclarativeView*> before = m_window->findChildren<KX::KxDeclarativeView*>();
    manager->undockParticipantPanel();
    QVERIFY(manager->isParticipantPanelUndocked());
    m_window->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(m_window->findChildren<KX::KxDeclarativeView*>().size() == before.size() - 1);
    m_window->setWindowState(Qt::WindowNoState);
    manager->hideUndockedParticipantPanel();
}

// While a recording plays, the recordings panel is its playback bar: the viewer's times, pause and
// resume on one button; the session toolbar leaves out what acts on presenting and recording. The
// playback's end (the player left) puts both back.
void TestPz4MainView::playbackBarFollowsThePlayback()
{
    DialogRecord* dialog = m_window->GetDialogRecord();
    QVERIFY(dialog);
    QObject* panel = Find("recordingsPanel");
    QObject* bar = Find("actionBar");
    QObject* options = Find("recordingOptions");
    QObject* slider = Find("recordedVideoSlider");
    QObject* times = Find("recordingTimes");
    QObject* play = Find("recordingPlay");
    QObject* account = Find("accountInfo");
    QVERIFY(panel && bar && options && slider && times && play && account);
    account->setProperty("canWb", false);
    QVERIFY(!account->property("canWb").toBool());
    QVERIFY(Find("recordButton")->property("visible").toBool());

    emit dialog->SignalIsPlayingRecordingChanged(true);
    QVERIFY(panel->property("visible").toBool());
    QCOMPARE(panel->property("toolbarState").toString(), QStringLiteral("playing"));
    QCOMPARE(bar->property("state").toString(), QStringLiteral("connectedPlayback"));
    QVERIFY(account->property("canWb").toBool());
    for (const char* gone : {"presentButton", "presenterMenuButton", "annotateButton", "recordButton"})
        QVERIFY2(!Find(gone)->property("visible").toBool(), gone);
    QVERIFY(Find("joinButton")->property("visible").toBool());
    QVERIFY(times->property("visible").toBool());
    QVERIFY(qobject_cast<QQuickItem*>(slider)->isVisible());
    // The session client's viewer, there before any call, lends its slider and tells its times;
    // a duration of "00:00" is shown as under a minute.
    PanoptixClient* client = PanoptixClient::Instance();
    auto* viewer = client ? qobject_cast<KX::KxViewer*>(client->Viewer()) : nullptr;
    QVERIFY(viewer);
    QCOMPARE(qobject_cast<KX::KxProxyItem*>(slider)->widget(), static_cast<QWidget*>(viewer->PlaySlider()));
    emit viewer->SignalPlayDurationChanged(KX::KxViewer::TimeText(0));
    emit viewer->SignalPlayPositionChanged(KX::KxViewer::TimeText(0));
    QCOMPARE(times->property("text").toString(), QStringLiteral("00:00 / <1min"));
    QCOMPARE(viewer->SetPlayDuration(75), KX::S_OK);
    emit viewer->SignalPlayPositionChanged(KX::KxViewer::TimeText(42));
    QCOMPARE(times->property("text").toString(), QStringLiteral("00:42 / 01:15"));
    QCOMPARE(play->property("label").toString(), QStringLiteral("Pause"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    KxTest::screenshot(m_window, QStringLiteral("mainview-playback.png"));

    // One button pauses and resumes; the playback goes on being shown meanwhile.
    QVERIFY(QMetaObject::invokeMethod(play, "clicked"));
    QVERIFY(options->property("isPlaybackPaused").toBool());
    QCOMPARE(play->property("label").toString(), QStringLiteral("Play"));
    QCOMPARE(panel->property("toolbarState").toString(), QStringLiteral("playing"));
    // The view draws the changed label on its next frame.
    KxTest::screenshotSettled(m_window, QStringLiteral("mainview-playback-paused.png"));
    QVERIFY(QMetaObject::invokeMethod(play, "clicked"));
    QVERIFY(!options->property("isPlaybackPaused").toBool());
    QCOMPARE(play->property("label").toString(), QStringLiteral("Pause"));

    emit dialog->SignalIsPlayingRecordingChanged(false);
    QCOMPARE(panel->property("toolbarState").toString(), QStringLiteral("stopped"));
    QCOMPARE(bar->property("state").toString(), QString());
    QVERIFY(Find("recordButton")->property("visible").toBool());
    QVERIFY(!times->property("visible").toBool());
    QVERIFY(!qobject_cast<QQuickItem*>(slider)->isVisible());
    QCOMPARE(play->property("label").toString(), QStringLiteral("Play"));
}

// The viewer counts the seconds of every meeting for a recording's playback bar, which shows only
// while a recording plays: with the bar hidden the view draws no frame for them. (Each frame of the
// whole view cost an idle client in a meeting several per cent of a processor.) A change the user
// sees is still drawn.
void TestPz4MainView::idleViewDrawsNothingWhileTheViewerCounts()
{
    PanoptixClient* client = PanoptixClient::Instance();
    auto* viewer = client ? qobject_cast<KX::KxViewer*>(client->Viewer()) : nullptr;
    auto* view = qobject_cast<QQuickWidget*>(m_window->centralWidget());
    QObject* info = Find("sessionInfo");
    QVERIFY(viewer && view && info);
    QVERIFY(!Find("recordingsPanel")->property("visible").toBool());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    std::atomic<int> frames{0};
    connect(view->quickWindow(), &QQuickWindow::afterRendering, this, [&frames] { ++frames; }, Qt::DirectConnection);
    // Idle once a while goes by without a frame.
    constexpr int kQuietMs = 300;
    for (int tries = 0; tries < 30; ++tries) {
        frames = 0;
        QTest::qWait(kQuietMs);
        if (frames == 0)
            break;
    }
    QCOMPARE(int(frames), 0);
    for (int second = 1; second <= 3; ++second) {
        emit viewer->SignalPlayPositionChanged(KX::KxViewer::TimeText(second));
        QTest::qWait(kQuietMs / 3);
    }
    QCOMPARE(int(frames), 0);
    info->setProperty("text", QStringLiteral("Meeting: Counting"));
    QTRY_VERIFY(frames > 0);
}

// The status bar the window keeps its time line in is the one the view shows, in the row of the
// presentation's tabs.
void TestPz4MainView::statusLineShowsTheWindowsStatus()
{
    m_window->resize(1024, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* line = qobject_cast<KX::KxProxyItem*>(Find("statusLine"));
    QVERIFY(line);
    QStatusBar* bar = m_window->Form().statusBar;
    QCOMPARE(line->widget(), static_cast<QWidget*>(bar));
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->geometry(), line->sceneRect());
    QVERIFY(bar->width() > 200);

    Pz4TestAccess::SetStatusText(m_window, QStringLiteral("My Number: 5551234"));
    QVERIFY2(bar->currentMessage().endsWith(QLatin1String("My Number: 5551234")), qPrintable(bar->currentMessage()));
    KxTest::screenshotSettled(m_window, QStringLiteral("mainview-statusline.png"));
}

// The Annotate button is lit while the annotation tool bar shows, and its second press hides it.
void TestPz4MainView::annotateButtonFollowsTheToolBar()
{
    QWidget* toolbar = m_window->GetAnnotationToolbar();
    QVERIFY(toolbar);
    QObject* annotate = Find("annotateButton");
    auto* manager = qobject_cast<KX::KxWindowManager*>(Find("windowManager"));
    QVERIFY(annotate && manager);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(!annotate->property("on").toBool());

    toolbar->show();
    QTRY_VERIFY(annotate->property("on").toBool());
    KxTest::screenshotSettled(m_window, QStringLiteral("mainview-annotate-on.png"));

    // The press of a lit button: the button asks for the tool bar's hiding.
    manager->showAnnotationToolBar(!manager->annotationToolBarIsVisible());
    QTRY_VERIFY(toolbar->isHidden());
    QTRY_VERIFY(!annotate->property("on").toBool());
    QTRY_VERIFY(m_window->isVisible());
    KxTest::screenshotSettled(m_window, QStringLiteral("mainview-annotate-off.png"));
}

// A panel the sidebar undocks keeps where the user put it and its size, and goes back there the
// next time, after the client was started again.
void TestPz4MainView::undockedPanelComesBackWhereItWasPut()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* manager = qobject_cast<KX::KxWindowManager*>(Find("windowManager"));
    QVERIFY(manager);
    QVERIFY(QMetaObject::invokeMethod(Find("undockParticipants"), "clicked"));
    QVERIFY(manager->isParticipantPanelUndocked());
    KX::KxQmlSettings settings;
    QVERIFY(settings.readBool(QStringLiteral("participantPanelUndocked")));
    // The user's move and resize of the window.
    manager->restoreParticipantView(333, 222, 260, 250);
    QTRY_COMPARE(settings.readInt(QStringLiteral("participantPanelX")), 333);
    QTRY_COMPARE(settings.readInt(QStringLiteral("participantPanelY")), 222);
    QTRY_COMPARE(settings.readInt(QStringLiteral("participantPanelW")), 260);
    QTRY_COMPARE(settings.readInt(QStringLiteral("participantPanelH")), 250);
    manager->hideUndockedParticipantPanel();
    QVERIFY(!settings.readBool(QStringLiteral("participantPanelUndocked")));

    // A new start of the client: the panel undocked again stands where it was.
    cleanup();
    m_window = new pz4(KxTest::pz4App());
    m_window->Initialize(QString(), QStringList(), false);
    if (QWidget* login = m_window->GetLoginWindow())
        login->hide();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    manager = qobject_cast<KX::KxWindowManager*>(Find("windowManager"));
    QVERIFY(manager);
    QVERIFY(QMetaObject::invokeMethod(Find("undockParticipants"), "clicked"));
    QTRY_COMPARE(QPoint(manager->participantPanelX(), manager->participantPanelY()), QPoint(333, 222));
    QCOMPARE(QSize(manager->participantPanelW(), manager->participantPanelH()), QSize(260, 250));
    // The panel is a window of its own: the screen shows it beside the main window.
    if (const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QStringLiteral("/mainview-undocked-restored.png"));
    }
    manager->hideUndockedParticipantPanel();
}

// The Meeting Page tab asks the service for its page the first time it is opened.
void TestPz4MainView::meetingPageTabLoadsThePage()
{
    KxTest::ClosedLoopbackPort closed;
    settingsSetValue(QStringLiteral("custom_webserver_url"), QStringLiteral("https://127.0.0.1:%1").arg(closed.port()));
    QObject* root = Find("mainView");
    auto* page = qobject_cast<KX::KxWebView*>(Find("webView"));
    QVERIFY(root && page);
    QVERIFY(!page->hasPage());
    QVERIFY(QMetaObject::invokeMethod(root, "openMeetingPage"));
    QVERIFY(!Find("whiteBoardTab")->property("visible").toBool());
    QVERIFY(page->savedUrl().startsWith(QStringLiteral("https://127.0.0.1:")));
    settingsSetValue(QStringLiteral("custom_webserver_url"), QVariant());
}

void TestPz4MainView::cleanupTestCase()
{
    delete Skin::Instance();
    KxTest::stopPz4Services();
}

int main(int argc, char** argv)
{
    return KxTest::runPz4Suite<TestPz4MainView>(argc, argv);
}

#include "tst_pz4mainview.moc"
