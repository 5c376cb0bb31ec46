// The window as the test build makes it: built with its actions that fake a call state.
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbwindowsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/stream/wbnetworking.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

using namespace KX;
using KxTest::HostedWindow;

class TestWbWindowTestBuild : public QObject
{
    Q_OBJECT

private slots:
    void connectMenuHiddenUntilAsked();
    void fakeStates_data();
    void fakeStates();
    void madePresenterSendsSlideContent();
};

void TestWbWindowTestBuild::connectMenuHiddenUntilAsked()
{
    // HostedWindow brings its own fake host, so the menu is looked at before any call state has
    // been given.
    HostedWindow w;
    Ui_WhiteBoardWindow* ui = w.window.form();
    QVERIFY(ui->menuConnect && ui->actionMake_Me_Presenter && ui->actionListen);
    QVERIFY(!ui->menuBar->actions().contains(ui->menuConnect->menuAction()));
    // The actions are checked apart from the menu bar, because an action that stayed visible could
    // still be found and triggered while its menu is out of the bar.
    for (QAction* a : ui->menuConnect->actions())
        QVERIFY(!a->isVisible());
    QStringList keys;
    for (QShortcut* s : w.window.findChildren<QShortcut*>())
        keys << s->key().toString();
    // Both shortcuts must exist at once. On macOS Qt swaps the two modifiers, so Ctrl there means
    // the Command key and Meta the Control key.
    QVERIFY(keys.contains(QStringLiteral("Ctrl+W")) && keys.contains(QStringLiteral("Meta+W")));

    // The same call shows and hides: the first one appends the menu as the last entry of the bar,
    // the second takes it out again.
    w.window.showHideConnectMenu();
    QCOMPARE(ui->menuBar->actions().last(), ui->menuConnect->menuAction());
    QVERIFY(ui->actionMake_Me_Moderator->isVisible());
    w.window.showHideConnectMenu();
    QVERIFY(!ui->menuBar->actions().contains(ui->menuConnect->menuAction()));
}

void TestWbWindowTestBuild::fakeStates_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVector<bool>>("state"); // connected, moderator, hasPresenter, presenter
    // A row that presents also expects hasPresenter to be true, since the window itself is then
    // the presenter.
    QTest::newRow("make me presenter") << "actionMake_Me_Presenter" << QVector<bool>{true, false, true, true};
    QTest::newRow("take presentation") << "actionTake_Presentation_2" << QVector<bool>{true, false, true, true};
    QTest::newRow("make me moderator") << "actionMake_Me_Moderator" << QVector<bool>{true, true, false, false};
    QTest::newRow("lose connection") << "actionLose_connection" << QVector<bool>{false, false, false, false};
}

void TestWbWindowTestBuild::fakeStates()
{
    QFETCH(QString, action);
    QFETCH(QVector<bool>, state);
    HostedWindow w;
    // The window starts connected and without a role, so each row has something to change, "lose
    // connection" included.
    w.host.callState(true, false, false, false);
    w.window.findChild<QAction*>(action)->trigger();
    QCOMPARE(QVector<bool>({w.window.isConnected(), w.window.isModerator(), w.window.hasPresenter(),
                            w.window.isPresenter()}),
             state);
    // The session's sink was not told: the next real call state overrides the fake one.
    QVERIFY(w.window.liveSink()->isConnected());
    // This repeats the state given before the fake one. The window must apply it even though
    // nothing changed from the sink's point of view.
    w.host.callState(true, false, false, false);
    QVERIFY(!w.window.isPresenter() && !w.window.isModerator());
}

void TestWbWindowTestBuild::madePresenterSendsSlideContent()
{
    HostedWindow w;
    w.host.callState(true, false, true, false);
    Document* slide = w.slide();
    // Emptied after the slide is fetched, so that what follows holds only what sendSlideMap sends.
    w.host.sent.clear();
    w.window.sendSlideMap(slide->workbookId(), slide->slideId, {{"name", "Intro"}});
    // A connected window that does not present keeps its slide changes to itself.
    QVERIFY(w.host.sent.isEmpty());
    w.window.form()->actionMake_Me_Presenter->trigger();
    // The grant presents the current slide and announces the start.
    QVERIFY(w.host.messages().last().contains(QStringLiteral("wb_presentation_started")));
    // The trigger has sent messages of its own, and the exact comparison below would count them.
    w.host.sent.clear();
    w.window.sendSlideMap(slide->workbookId(), slide->slideId, {{"name", "Intro"}});
    QCOMPARE(w.host.messages(), QStringList{QStringLiteral("slide %1 %2 {name=QVariant(QString, \"Intro\")}")
                                                .arg(slide->workbookId())
                                                .arg(slide->slideId)});
}

KX_TEST_MAIN_ISOLATED(TestWbWindowTestBuild)
#include "tst_wbwindowtestbuild.moc"
