// The window manager under a real window manager (openbox on an Xvfb of the suite's own): normal
// and mini-toolbar modes, the undocked panels and the feedback window, their placement, cascading
// and stacking on the mini toolbar, docking back, and the coalesced whiteboard notifications.
#include "core/desktop/windowframe.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxsessionlist.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxwindowmanager.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "tests/session/scriptedpanoptixbase.h"
#include "tests/qml/openboxdisplay.h"
#include "tests/qml/qmlfixture.h"
#include "tests/panels/panelsfixture.h"
#include "server/xps.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/popupmenu.h"

#include <QScreen>

using namespace KX;
using namespace QmlTest;

namespace {

// The main window: its view is the main QML view; docking back hands the widgets to the sidebar.
class WmHost : public TestHost
{
public:
    QQuickWidget* view = nullptr;
    KxWindowManager* wm = nullptr;
    QObject* options = nullptr;

    KX::KxSessionList* rooms = nullptr;
    bool signedIn = true;
    ParticipantListDockWidget* participants = nullptr;
    ParticipantListDockWidget* ParticipantDock() override { return participants; }

    QQuickWidget* MainView() override { return view; }
    bool IsAccountValid() override { return signedIn; }
    KX::KxSessionList* SessionListModel() override { return rooms; }
    bool JoinWithoutVoipOption() override { return true; }
    // The annotation toolbar's frame while it shows.
    QRect annotationColumn;
    bool IsAnnotationToolBarVisible() override { return !annotationColumn.isEmpty(); }
    QRect AnnotationToolBarFrame() override { return annotationColumn; }
    int Dial(const QString& number, bool voice, bool, bool) override
    {
        calls << QStringLiteral("Dial %1 %2").arg(number).arg(voice);
        return 0;
    }
    void CreateRoomDialog() override { calls << QStringLiteral("CreateRoom"); }
    void OpenSoundSettings() override { calls << QStringLiteral("SoundSettings"); }
    void ShowLogin() override { calls << QStringLiteral("ShowLogin"); }
    void HideLogin() override { calls << QStringLiteral("HideLogin"); }
    QObject* SessionOptions() override { return options; }
    bool RegisterSessionOptions(QObject* o) override { return options = o, true; }
    void DockParticipantPanel() override
    {
        wm->closeUndockedParticipantPanel();
        GiveBack({QmlWidget::ParticipantList});
    }
    void DockHandRaisePanel() override
    {
        wm->closeUndockedHandRaisePanel();
        GiveBack({QmlWidget::HandRaiseList, QmlWidget::AutoAcceptCheckBox});
    }
    void DockChatPanel() override
    {
        wm->closeUndockedTextChatPanel();
        GiveBack({QmlWidget::ChatComboBox, QmlWidget::ChatBrowser, QmlWidget::ChatInput});
    }
    void GiveBack(std::initializer_list<QmlWidget> which)
    {
        for (QmlWidget w : which) {
            KX::KxProxyItem* proxy = registered.value(w);
            QWidget* widget = widgets.value(w);
            if (proxy && widget) {
                proxy->setWidget(widget);
                widget->show();
            }
        }
    }
};

// Walks an open menu as a user does: each entry of the path is clicked once its menu is up, so a
// submenu opens and the last entry triggers through its menus.
void ClickMenuPath(QStringList path, QStringList* seen = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    constexpr int kGiveUpTicks = 200;
    QObject::connect(timer, &QTimer::timeout, [timer, path, seen, ticks = 0]() mutable {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        if (seen && seen->isEmpty())
            for (QAction* a : menu->actions())
                seen->append(a->isSeparator() ? QStringLiteral("-") : a->text());
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == path.first())
                entry = a;
        // A submenu opens a moment after its entry was clicked.
        if (!entry) {
            if (++ticks < kGiveUpTicks)
                return;
            while (QApplication::activePopupWidget())
                QApplication::activePopupWidget()->close();
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (entry->menu() && entry->menu()->isVisible())
            return;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        path.removeFirst();
        if (path.isEmpty() || !entry->menu()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// The engine's side of whiteboard sharing: the regions it was asked to share.
class RegionEngine : public ScriptedPanoptixBase
{
public:
    QList<QRect> regions;
    // Whether a board share runs.
    bool shared = false;

    HRESULT ShareWhiteboardRegion(const QRect& region) override
    {
        regions << region;
        return KX::S_OK;
    }
    HRESULT IsWhiteboardShared(bool* out) override
    {
        *out = shared;
        return KX::S_OK;
    }
    // Whether it runs now: false once paused.
    bool running = true;
    HRESULT IsSharing(bool* out) override
    {
        *out = shared && running;
        return KX::S_OK;
    }
};

// A session client whose engine is a RegionEngine, with the state store it needs, for one test.
struct RegionClient
{
    KxStateEngine store;
    RegionEngine* engine = nullptr;
    std::unique_ptr<PanoptixClient> client;

    RegionClient()
    {
        KxStateEngine::SetInstance(&store);
        PanoptixClient::SetEngineFactory([this](QWidget*, IPanoptix** out, IPanoptixEvents*) {
            engine = new RegionEngine;
            *out = engine;
            return KX::S_OK;
        });
        client = std::make_unique<PanoptixClient>(nullptr);
        // The local user presents the board's share.
        client->QEventPresentationGranted(client->MyCallGuid(), true);
    }
    ~RegionClient()
    {
        client.reset();
        PanoptixClient::SetEngineFactory(nullptr);
        KxStateEngine::SetInstance(nullptr);
    }
};

void ScreenShot(const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(200);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dir).filePath(name)));
}

// The window manager places and frames a window a moment after it is asked to: a window is where
// the user sees it once its frame has stood still for a while.
QRect SettledFrame(QWidget* window)
{
    QRect last;
    for (int still = 0, tries = 0; still < 5 && tries < 200; ++tries) {
        QTest::qWait(20);
        const QRect now = windowFrame(window);
        still = now == last && now != window->geometry() ? still + 1 : 0;
        last = now;
    }
    return last;
}

} // namespace

class TestKxWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void miniToolbarComesOnce();
    void normalAndMiniToolbar();
    void panelsUndockCascadeStackAndDockBack();
    void panelOpensBesideTheMiniToolbar_data();
    void panelOpensBesideTheMiniToolbar();
    void panelsOpenedFromTheMiniToolbarStandApart();
    void feedbackWindow();
    void cascade_data();
    void cascade();
    void miniToolbarPlacement_data();
    void miniToolbarPlacement();
    void miniToolbarComesBackWhereItWasMoved();
    void miniToolbarStandsBesideTheAnnotationTools();
    void stackingOnTheMiniToolbar_data();
    void stackingOnTheMiniToolbar();
    void slideChangesCoalesce();
    void sizesAndDefaults();
    void roomsMenuDialsTheCode_data();
    void roomsMenuDialsTheCode();
    void menusWithoutAButton();
    void boardMenuOfAParticipantWithoutTheRight();
    void aLongNameKeepsChangePresenterBesideItsMenu();
    void undockedChatTargetsOpenUnderTheBox();
    void panelsSnapToEachOther();
    void shareWhiteboardSharesTheTab();
    void stoppedBoardShareStaysStopped_data();
    void stoppedBoardShareStaysStopped();
    void barMenusOpenWithoutALoopOfTheirOwn();
    void handingOnCancelsTheReshare_data();
    void handingOnCancelsTheReshare();
    void miniModeHoldsTheBoardShareAtOnce();
    void floatingPanelsGoWithTheMeeting();

private:
    std::unique_ptr<WmHost> m_host;
    std::unique_ptr<QQuickWidget> m_view;
    KxWindowManager* m_wm = nullptr;
};

void TestKxWindowManager::initTestCase()
{
    RegisterProxyWidgetTypes();
    qmlRegisterType<KxProxyItem>("KxTest", 1, 0, "ProxyItem");
}

void TestKxWindowManager::init()
{
    m_host = std::make_unique<WmHost>();
    m_host->AddMainWindowWidgets();
    m_view = std::make_unique<QQuickWidget>();
    m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_view->resize(900, 640);
    m_view->move(60, 40);
    m_host->view = m_view.get();
    m_host->mainWidget = m_view.get();
    m_view->setSource(QUrl::fromLocalFile(ViewPath(QStringLiteral("WindowsView.qml"))));
    QCOMPARE(m_view->status(), QQuickWidget::Ready);
    m_wm = Item<KxWindowManager>(m_view.get(), QStringLiteral("windowManager"));
    QVERIFY(m_wm);
    m_host->wm = m_wm;
    m_host->manager = m_wm;
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    emit m_host->SignalQmlViewFinishedLoaded();
    QVERIFY(m_wm->miniToolbarView());
}

void TestKxWindowManager::cleanup()
{
    m_view.reset();
    m_host.reset();
    m_wm = nullptr;
}

void TestKxWindowManager::miniToolbarComesOnce()
{
    KxDeclarativeView* mini = m_wm->miniToolbarView();
    QCOMPARE(mini->status(), QQuickWidget::Ready);
    QVERIFY(!mini->isVisible());
    QVERIFY(mini->windowFlags() & Qt::WindowStaysOnTopHint);
    emit m_host->SignalQmlViewFinishedLoaded();
    QCOMPARE(m_wm->miniToolbarView(), mini);
}

void TestKxWindowManager::normalAndMiniToolbar()
{
    QSignalSpy mode(m_wm, &KxWindowManager::windowModeChanged);
    QSignalSpy closed(m_wm, &KxWindowManager::miniToolBarClosed);
    // Back to normal while normal: nothing.
    m_wm->switchToNormalWindowMode();
    QCOMPARE(mode.count(), 0);
    ScreenShot(QStringLiteral("windowmanager-normal.png"));

    // The session client asks for the mini toolbar when it shows the sharing dialog.
    SessionServices::switchToMiniToolbar();
    QCOMPARE(mode.count(), 1);
    QVERIFY(m_wm->isMiniToolbarMode());
    QTRY_VERIFY(m_wm->miniToolbarView()->isVisible());
    QTRY_VERIFY(!m_view->isVisible());
    m_wm->setMiniToolBarPos(300, 400);
    ScreenShot(QStringLiteral("windowmanager-minitoolbar.png"));
    // Again in mini-toolbar mode: the set is shown again and the change told again.
    m_wm->switchToMiniToolbarMode();
    QCOMPARE(mode.count(), 2);

    m_wm->switchToNormalWindowMode();
    QCOMPARE(mode.count(), 3);
    QCOMPARE(closed.count(), 1);
    QVERIFY(m_wm->isNormalWindowMode());
    QTRY_VERIFY(m_view->isVisible());
    QVERIFY(!m_wm->miniToolbarView()->isVisible());
}

void TestKxWindowManager::panelsUndockCascadeStackAndDockBack()
{
    QWidget* list = m_host->Widget(QmlWidget::ParticipantList);
    KX::KxProxyItem* sidebarList = m_host->registered.value(QmlWidget::ParticipantList);
    QVERIFY(sidebarList);
    QCOMPARE(sidebarList->widget(), list);

    m_wm->switchToMiniToolbarMode();
    m_wm->setMiniToolBarPos(300, 700);
    m_wm->undockHandRaisePanel();
    m_wm->setHandRaisePanelPos(205, 195);
    QTRY_COMPARE(m_wm->handRaiseView()->pos(), QPoint(205, 195));
    m_wm->undockParticipantPanel();
    m_wm->setParticipantPanelPos(-1, -1);
    QTRY_COMPARE(m_wm->participantView()->pos(), QPoint(225, 225));
    m_wm->undockTextChatPanel();
    m_wm->setTextChatPanelPos(600, 100);
    QVERIFY(m_wm->isParticipantPanelUndocked());
    QVERIFY(m_wm->isHandRaisePanelUndocked());
    QVERIFY(m_wm->isChatPanelUndocked());
    // The panel's own proxy holds the main window's list now.
    auto* panelList = m_wm->participantView()->rootObject()->findChild<KX::KxProxyItem*>();
    QVERIFY(panelList);
    QCOMPARE(panelList->widget(), list);
    QTRY_VERIFY(list->isVisible());
    ScreenShot(QStringLiteral("windowmanager-undocked.png"));

    m_wm->dockPanelsOnMiniToolBar();
    QTRY_VERIFY(m_wm->textChatView()->y() < m_wm->miniToolbarView()->y());
    ScreenShot(QStringLiteral("windowmanager-stacked.png"));

    QSignalSpy participantsClosed(m_wm, &KxWindowManager::undockedParticipantsPanelClosed);
    QSignalSpy handsClosed(m_wm, &KxWindowManager::undockedHandRaisePanelClosed);
    QSignalSpy chatClosed(m_wm, &KxWindowManager::undockedTextChatPanelClosed);
    m_wm->switchToNormalWindowMode();
    QCOMPARE(participantsClosed.count(), 1);
    QCOMPARE(handsClosed.count(), 1);
    QCOMPARE(chatClosed.count(), 1);
    QVERIFY(!m_wm->isParticipantPanelUndocked());
    QVERIFY(!m_wm->participantView()->isVisible());
    QCOMPARE(sidebarList->widget(), list);
    QCOMPARE(list->window(), m_view.get());
    QTRY_VERIFY(m_view->isVisible());
    ScreenShot(QStringLiteral("windowmanager-dockedback.png"));
}

// The mini toolbar's People button opens the list where its view puts it, partly over the bar: the
// list is in front, not behind the bar that stays on top.
void TestKxWindowManager::panelOpensBesideTheMiniToolbar_data()
{
    QTest::addColumn<int>("barFromFoot");   // the bar's distance from the screen's foot; 0: its first place
    QTest::addColumn<QPoint>("savedPlace"); // where the panel was left, above the bar; null: never placed

    QTest::newRow("first places") << 0 << QPoint();
    QTest::newRow("left over the bar near the foot") << 120 << QPoint(40, -150);
}

// People from the mini toolbar opens beside the bar, on its screen, where its first place (a column
// at the screen's left) or the place it was left at would cover the bar's buttons: every button
// shows on screen as the bar draws it. Dragged over the bar later, the panel comes up in front of it.
void TestKxWindowManager::panelOpensBesideTheMiniToolbar()
{
    QFETCH(int, barFromFoot);
    QFETCH(QPoint, savedPlace);
    KxDeclarativeView* mini = m_wm->miniToolbarView();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed while hidden, the bar is framed where it was put.
    if (barFromFoot)
        m_wm->setMiniToolBarPos(0, screen.bottom() - barFromFoot);
    m_wm->switchToMiniToolbarMode();
    QTRY_VERIFY(mini->isVisible());
    const QPoint barAt = SettledFrame(mini).topLeft();
    KxDeclarativeView* people = m_wm->participantView();
    if (savedPlace.isNull()) {
        QQuickItem* button = mini->rootObject()->findChild<QQuickItem*>(QStringLiteral("participantsButton"));
        QVERIFY(button);
        QTest::mouseClick(mini, Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    } else {
        // As the bar's button does with a saved place.
        m_wm->restoreParticipantView(savedPlace.x(), barAt.y() + savedPlace.y(), 220, 220);
        m_wm->undockParticipantPanel();
        m_wm->setParticipantPanelSize(220, 220);
    }
    QTRY_VERIFY(people->isVisible());
    SettledFrame(people);
    // Frames as the window manager drew them: Qt's own reading of a frame can be stale.
    const QRect panelFrame = windowFrame(people);
    const QRect barFrame = windowFrame(mini);
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QString where = QStringLiteral("panel %1, bar %2, screen %3").arg(text(panelFrame), text(barFrame), text(screen));
    QVERIFY2(!panelFrame.intersects(barFrame), qPrintable(where));
    QVERIFY2(screen.contains(panelFrame), qPrintable(where));
    // It keeps the column it was left in. Qt moves a window by the frame it read, which a busy
    // machine leaves stale: then the window's inside, not its frame, starts there.
    const int column = savedPlace.isNull() ? 0 : savedPlace.x();
    QVERIFY2(panelFrame.x() == column || people->geometry().x() == column, qPrintable(where));
    // The bar as the screen shows it is the bar as it draws itself.
    const auto covered = [&] {
        const QImage own = mini->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const QRect at(mini->mapToGlobal(QPoint()), mini->size());
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        int differ = 0;
        for (int y = 0; y < own.height() && y < shown.height(); ++y)
            for (int x = 0; x < own.width() && x < shown.width(); ++x)
                differ += own.pixel(x, y) != shown.pixel(x, y);
        return differ;
    };
    QTRY_COMPARE(covered(), 0);
    ScreenShot(QStringLiteral("windowmanager-people-beside-minitoolbar-%1.png").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));

    // The user drags the panel over the bar, then clicks the bar, which raises it and takes the focus.
    const QPoint over(qMax(0, mini->x()) + 40, mini->y() + 10);
    people->move(over);
    QTRY_COMPARE(people->pos(), over);
    mini->raise();
    mini->activateWindow();
    QTRY_VERIFY(mini->isActiveWindow());
    // The bar's dark ground, where the list covers the bar: none of it shows once the list is on top.
    const auto barShows = [&] {
        const QRect overlap = windowFrame(people) & windowFrame(mini);
        if (overlap.isEmpty())
            return -1;
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, overlap.x(), overlap.y(), overlap.width(), overlap.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        int ground = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ground += (shown.pixel(x, y) & 0xffffff) == 0x2b3a4a;
        return ground;
    };
    QTRY_COMPARE(barShows(), 0);
    m_wm->switchToNormalWindowMode();
    // Back in the window, the next undocked panel is an ordinary tool window again.
    m_wm->undockParticipantPanel();
    QTRY_VERIFY(m_wm->participantView()->isVisible());
    QVERIFY(!(m_wm->participantView()->windowFlags() & Qt::WindowStaysOnTopHint));
}

// People, Hands and Chat opened one after the other from the mini toolbar at its first place: the
// first moves off the bar, and none of them covers another or the bar.
void TestKxWindowManager::panelsOpenedFromTheMiniToolbarStandApart()
{
    m_wm->switchToMiniToolbarMode();
    KxDeclarativeView* mini = m_wm->miniToolbarView();
    QTRY_VERIFY(mini->isVisible());
    SettledFrame(mini);
    const QList<QPair<const char*, KxDeclarativeView*>> panels{{"participantsButton", m_wm->participantView()},
                                                             {"handRaiseButton", m_wm->handRaiseView()},
                                                             {"chatButton", m_wm->textChatView()}};
    QList<QRect> frames{windowFrame(mini)};
    for (const auto& [name, view] : panels) {
        QQuickItem* button = mini->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(mini, Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(view->isVisible());
        const QRect frame = SettledFrame(view);
        for (const QRect& other : frames)
            QVERIFY2(!frame.intersects(other), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 covers %6,%7 %8x%9")
                                                              .arg(QLatin1String(name)).arg(frame.x()).arg(frame.y())
                                                              .arg(frame.width()).arg(frame.height()).arg(other.x())
                                                              .arg(other.y()).arg(other.width()).arg(other.height())));
        frames << frame;
    }
    ScreenShot(QStringLiteral("windowmanager-panels-from-minitoolbar.png"));
    m_wm->switchToNormalWindowMode();
}

void TestKxWindowManager::feedbackWindow()
{
    auto* proxy = Item<KX::KxProxyItem>(m_view.get(), QStringLiteral("feedbackWebView"));
    QVERIFY(proxy);
    // Without a page in the proxy there is nothing to undock.
    m_wm->undockFeedbackPanel();
    QVERIFY(!m_wm->isFeedbackPanelUndocked());

    auto page = std::make_unique<QLabel>(QStringLiteral("How was the meeting? ★★★★☆"));
    page->setAlignment(Qt::AlignCenter);
    proxy->setWidget(page.get());
    QSignalSpy moved(m_wm, &KxWindowManager::feedbackPanelMoved);
    m_wm->undockFeedbackPanel();
    QVERIFY(m_wm->isFeedbackPanelUndocked());
    QCOMPARE(page->window(), m_wm->feedbackWindow());
    QCOMPARE(m_wm->feedbackWindow()->windowTitle(), QStringLiteral("Feedback"));
    m_wm->setFeedbackPanelPos(500, 5);
    QTRY_COMPARE(m_wm->feedbackWindow()->pos(), QPoint(500, KxWindowManager::kTopPlace));
    QVERIFY(moved.count() >= 1);
    m_wm->setFeedbackPanelSize(320, 120);
    ScreenShot(QStringLiteral("windowmanager-feedback.png"));

    // Its close box puts the page back and has the view show it again.
    auto* options = qobject_cast<KxSessionOptions*>(m_host->options);
    QVERIFY(options);
    QSignalSpy shown(options, &KxSessionOptions::showFeedback);
    m_wm->feedbackWindow()->close();
    QCOMPARE(shown.count(), 1);
    QVERIFY(!m_wm->isFeedbackPanelUndocked());
    QCOMPARE(proxy->widget(), page.get());
    proxy->setWidget(nullptr);
}

void TestKxWindowManager::cascade_data()
{
    QTest::addColumn<QPoint>("handRaise");
    QTest::addColumn<QPoint>("textChat");
    QTest::addColumn<QPoint>("asked");
    QTest::addColumn<QPoint>("placed");
    const QPoint far(700, 600);
    QTest::newRow("default point") << far << far + QPoint(0, 50) << QPoint(-1, -1) << QPoint(200, 200);
    QTest::newRow("off a near window") << QPoint(205, 195) << far << QPoint(-1, -1) << QPoint(225, 225);
    QTest::newRow("both at the point: one step") << QPoint(100, 100) << QPoint(100, 100) << QPoint(100, 100)
                                                   << QPoint(125, 125);
    QTest::newRow("second one step on: two steps") << QPoint(100, 100) << QPoint(125, 125) << QPoint(100, 100)
                                                    << QPoint(150, 150);
    QTest::newRow("10 px away is not near") << QPoint(110, 100) << far << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("below the top bar") << far << far + QPoint(0, 50) << QPoint(10, 5) << QPoint(10, 22);
    QTest::newRow("left of the screen") << far << far + QPoint(0, 50) << QPoint(-40, 300) << QPoint(0, 300);
}

void TestKxWindowManager::cascade()
{
    QFETCH(QPoint, handRaise);
    QFETCH(QPoint, textChat);
    QFETCH(QPoint, asked);
    QFETCH(QPoint, placed);
    m_wm->handRaiseView()->move(handRaise);
    m_wm->textChatView()->move(textChat);
    m_wm->setParticipantPanelPos(asked.x(), asked.y());
    QCOMPARE(m_wm->participantView()->pos(), placed);
}

void TestKxWindowManager::miniToolbarPlacement_data()
{
    QTest::addColumn<QPoint>("asked");
    QTest::addColumn<int>("expectedY");
    QTest::addColumn<int>("expectedX");
    QTest::newRow("origin: two heights down") << QPoint(0, 0) << -2 << 0;
    QTest::newRow("top edge") << QPoint(500, 0) << KxWindowManager::kTopPlace << 500;
    QTest::newRow("left of the screen") << QPoint(-30, 300) << 300 << 0;
}

void TestKxWindowManager::miniToolbarPlacement()
{
    QFETCH(QPoint, asked);
    QFETCH(int, expectedY);
    QFETCH(int, expectedX);
    KxDeclarativeView* mini = m_wm->miniToolbarView();
    if (expectedY == -2)
        expectedY = 2 * mini->height();
    m_wm->setMiniToolBarPos(asked.x(), asked.y());
    QCOMPARE(mini->geometry().topLeft(), QPoint(expectedX, expectedY));
}

// The place the main view keeps, read at every move of the bar as it does, puts the bar back where
// it stood, each time it shows.
void TestKxWindowManager::miniToolbarComesBackWhereItWasMoved()
{
    KxDeclarativeView* mini = m_wm->miniToolbarView();
    QPoint kept(300, 400);
    QObject listening;
    connect(m_wm, &KxWindowManager::miniToolBarMoved, &listening,
            [&] { kept = QPoint(m_wm->miniToolBarX(), m_wm->miniToolBarY()); });
    QRect first;
    for (int shown = 0; shown < 3; ++shown) {
        // As the main view does: placed once it hears of the mode, the bar shown already.
        m_wm->switchToMiniToolbarMode();
        m_wm->setMiniToolBarPos(kept.x(), kept.y());
        QTRY_VERIFY(mini->isVisible());
        const QRect frame = SettledFrame(mini);
        if (shown == 0)
            first = frame;
        QVERIFY2(frame == first, qPrintable(QStringLiteral("showing %1 framed the bar at %2,%3, not %4,%5")
                                                .arg(shown + 1).arg(frame.x()).arg(frame.y()).arg(first.x()).arg(first.y())));
        m_wm->switchToNormalWindowMode();
        QTRY_VERIFY(!mini->isVisible());
    }
}

// The annotation's tool column at the screen's left, where the bar goes first: the bar stands
// beside it, placed before or after the column shows.
void TestKxWindowManager::miniToolbarStandsBesideTheAnnotationTools()
{
    KxDeclarativeView* mini = m_wm->miniToolbarView();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_host->annotationColumn = QRect(screen.topLeft(), QSize(60, 220));
    m_wm->setMiniToolBarPos(0, 0);
    m_wm->switchToMiniToolbarMode();
    QTRY_VERIFY(mini->isVisible());
    QVERIFY(!SettledFrame(mini).intersects(m_host->annotationColumn));

    m_host->annotationColumn = QRect();
    m_wm->setMiniToolBarPos(0, 0);
    QTRY_VERIFY(SettledFrame(mini).intersects(QRect(screen.topLeft(), QSize(60, 220))));
    m_host->annotationColumn = QRect(screen.topLeft(), QSize(60, 220));
    emit m_host->SignalAnnotationToolBarVisibilityChanged();
    QTRY_VERIFY(!SettledFrame(mini).intersects(m_host->annotationColumn));
    QVERIFY(screen.contains(SettledFrame(mini)));
    m_host->annotationColumn = QRect();
    emit m_host->SignalAnnotationToolBarVisibilityChanged();
    m_wm->switchToNormalWindowMode();
}

// Above the mini toolbar while the three fit below the screen's top, shrinking chat, then
// participants, then hands; else below it. The rows give the room above the mini toolbar less the
// three windows' frames.
void TestKxWindowManager::stackingOnTheMiniToolbar_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("above");
    QTest::addColumn<QList<int>>("heights");
    const int full = KxWindowManager::kPanelDefaultExtent;
    const int small = KxWindowManager::kStackedPanelHeight;
    QTest::newRow("room for all") << 740 << true << QList<int>{full, full, full};
    QTest::newRow("chat shrinks") << 680 << true << QList<int>{small, full, full};
    QTest::newRow("chat and participants shrink") << 600 << true << QList<int>{small, small, full};
    QTest::newRow("all three shrink") << 500 << true << QList<int>{small, small, small};
    QTest::newRow("low screen, below") << 60 << false << QList<int>{small, small, small};
}

void TestKxWindowManager::stackingOnTheMiniToolbar()
{
    QFETCH(int, room);
    QFETCH(bool, above);
    QFETCH(QList<int>, heights);
    m_wm->switchToMiniToolbarMode();
    const QList<KxDeclarativeView*> chain{m_wm->textChatView(), m_wm->participantView(), m_wm->handRaiseView()};
    m_wm->undockTextChatPanel();
    m_wm->undockParticipantPanel();
    m_wm->undockHandRaisePanel();
    int frames = 0;
    int left = 10;
    for (KxDeclarativeView* v : chain) {
        v->resize(KxWindowManager::kPanelDefaultExtent, KxWindowManager::kPanelDefaultExtent);
        QTRY_VERIFY(v->frameGeometry().height() > v->height());
        frames += v->frameGeometry().height() - v->height();
        // Placed by us once the window manager has placed it on mapping.
        v->move(left, 30);
        QTRY_COMPARE(v->pos(), QPoint(left, 30));
        QTRY_COMPARE(v->size(), QSize(KxWindowManager::kPanelDefaultExtent, KxWindowManager::kPanelDefaultExtent));
        left += 300;
    }
    KxDeclarativeView* mini = m_wm->miniToolbarView();
    mini->move(200, room + frames);
    QTRY_COMPARE(mini->y(), room + frames);
    m_wm->dockPanelsOnMiniToolBar();
    QList<int> got;
    for (KxDeclarativeView* v : chain)
        got << v->height();
    QCOMPARE(got, heights);
    QWidget* anchor = mini;
    for (KxDeclarativeView* v : chain) {
        QTRY_COMPARE(v->width(), mini->width());
        QTRY_COMPARE(v->x(), mini->x());
        if (above)
            QTRY_COMPARE(windowFrame(v).bottom() + 1, windowFrame(anchor).top());
        else
            QTRY_COMPARE(windowFrame(v).top(), windowFrame(anchor).bottom() + 1);
        anchor = v;
    }
    ScreenShot(QStringLiteral("windowmanager-stacked-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','))));
}

// A burst of slide changes gives one notification, 50 ms after its first change.
void TestKxWindowManager::slideChangesCoalesce()
{
    QSignalSpy slides(m_wm, &KxWindowManager::currentHostWhiteBoardSlideChanged);
    QSignalSpy workbooks(m_wm, &KxWindowManager::currentWbWorkbookChanged);
    for (int i = 0; i < 3; ++i) {
        m_wm->SlotCurrentHostWhiteBoardSlideChanged();
        QMetaObject::invokeMethod(m_wm, "SlotCurrentWorkbookChanged");
    }
    QTRY_COMPARE(slides.count(), 1);
    QTRY_COMPARE(workbooks.count(), 1);
    QTest::qWait(3 * KxWindowManager::kChangeCoalesceMs);
    QCOMPARE(slides.count(), 1);
    QCOMPARE(workbooks.count(), 1);
    // A change after the notification opens a new window.
    m_wm->SlotCurrentHostWhiteBoardSlideChanged();
    QTRY_COMPARE(slides.count(), 2);
}

void TestKxWindowManager::sizesAndDefaults()
{
    // The defaults cascade the hand-raise window off the participant window at the origin.
    for (KxDeclarativeView* v : {m_wm->textChatView(), m_wm->participantView(), m_wm->handRaiseView()})
        v->move(0, 0);
    m_wm->restoreUndockPanelsDefaults();
    QCOMPARE(m_wm->handRaiseView()->pos(), QPoint(25, 25));
    QCOMPARE(m_wm->textChatView()->pos(), QPoint(0, 240));
    QCOMPARE(m_wm->participantView()->pos(), QPoint(0, 480));
    QCOMPARE(m_wm->participantView()->size(), QSize(240, 240));

    m_wm->setParticipantPanelSize(0, 300);
    QCOMPARE(m_wm->participantView()->size(), QSize(240, 240));
    m_wm->restoreParticipantView(-5, -5, 0, 0);
    QCOMPARE(m_wm->participantView()->pos(), QPoint(0, 0));
    QCOMPARE(m_wm->participantView()->size(), QSize(240, 240));

    m_wm->setProperty("minimumWidth", 800.0);
    QCOMPARE(m_view->minimumWidth(), 800);
    QCOMPARE(m_view->maximumWidth(), KxWindowManager::kMaximumWindowExtent);
    m_wm->setProperty("height", 610.7);
    QCOMPARE(m_wm->property("height").toInt(), 610);
    m_wm->setProperty("width", 880.0);
    QCOMPARE(m_wm->property("height").toInt(), 610);
}

void TestKxWindowManager::roomsMenuDialsTheCode_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("dial");
    QTest::newRow("plain room") << QStringList{"Daily (222)"} << "Dial 222 1";
    QTest::newRow("with VoIP") << QStringList{"Weekly (111)", "Weekly (111 - With VoIP)"} << "Dial 111 1";
    QTest::newRow("without VoIP") << QStringList{"Weekly (111)", "Weekly (111 - Without VoIP)"} << "Dial 111 0";
    QTest::newRow("join another meeting") << QStringList{"Join another meeting..."} << "";
}

// The VoIP entries dial the room's code, with voice or without.
void TestKxWindowManager::roomsMenuDialsTheCode()
{
    QFETCH(QStringList, path);
    QFETCH(QString, dial);
    KX::KxSessionList rooms;
    rooms.SlotSessionAdded(QStringLiteral("Weekly"), QStringLiteral("111"), 3, false, 1, true, true);
    rooms.SlotSessionAdded(QStringLiteral("Daily"), QStringLiteral("222"), 2, false, 0, true, false);
    m_host->rooms = &rooms;
    m_host->calls.clear();
    QStringList seen;
    ClickMenuPath(path, &seen);
    m_wm->showJoinRoomsMenu(Item<QQuickItem>(m_view.get(), QStringLiteral("whiteBoardTab")));
    // The menu stays open after the call returns, as the user reads it; the pick comes later.
    QTRY_VERIFY(!seen.isEmpty() && !QApplication::activePopupWidget());
    QCOMPARE(seen, (QStringList{"Join another meeting...", "Play a Recording...", "Play a Test Recording", "-",
                                "Weekly (111)", "Daily (222)"}));
    QCOMPARE(m_host->calls, dial.isEmpty() ? QStringList{} : QStringList{dial});
    m_host->rooms = nullptr;
}

void TestKxWindowManager::menusWithoutAButton()
{
    // Creating a room needs an account; the answer is 1 either way.
    m_host->signedIn = false;
    QCOMPARE(m_wm->createSession(), 1);
    m_host->signedIn = true;
    QCOMPARE(m_wm->createSession(), 1);
    QCOMPARE(m_host->calls, QStringList{"CreateRoom"});
    // Without a button the speaker menu is rebuilt, not shown; its volume entry opens the settings.
    m_wm->showOutputDevicesMenu(nullptr);
    QMenu* menu = nullptr;
    for (QMenu* m : m_wm->miniToolbarView()->findChildren<QMenu*>())
        if (!m->actions().isEmpty() && m->actions().last()->text() == QLatin1String("Volume Control"))
            menu = m;
    QVERIFY(menu);
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("Volume Control"));
    m_host->calls.clear();
    menu->actions().last()->trigger();
    QCOMPARE(m_host->calls, QStringList{"SoundSettings"});
}

// Only a moderator hands the board on: anybody else finds Change Presenter greyed, with the reason
// as its tip, rather than a list of names that does nothing.
void TestKxWindowManager::boardMenuOfAParticipantWithoutTheRight()
{
    KxStateEngine store;
    KxStateEngine::SetInstance(&store);
    auto client = std::make_unique<PanoptixClient>(nullptr);
    QMenu* shown = nullptr;
    KxTest::whenMenuShown([&](QMenu* menu) {
        shown = menu;
        menu->close();
    });
    m_wm->showWhiteboardMenu(Item<QQuickItem>(m_view.get(), QStringLiteral("whiteBoardTab")));
    QTRY_VERIFY(shown);
    QAction* change = nullptr;
    for (QAction* a : shown->actions())
        if (a->text() == QLatin1String("Change Presenter"))
            change = a;
    QVERIFY(change && change->menu());
    QVERIFY(!change->isEnabled());
    QCOMPARE(change->toolTip(), QStringLiteral("Only a moderator hands the board on"));
    QVERIFY(shown->toolTipsVisible());
    QVERIFY(change->menu()->actions().isEmpty());
    client.reset();
    KxStateEngine::SetInstance(nullptr);
}

// A name can be hundreds of characters long: its entry in Change Presenter is cut with an ellipsis
// (the whole name as its tip), so the submenu opens beside the board menu instead of taking the
// screen's width and covering it.
void TestKxWindowManager::aLongNameKeepsChangePresenterBesideItsMenu()
{
    KxStateEngine store;
    KxStateEngine::SetInstance(&store);
    Xps xps;
    auto client = std::make_unique<PanoptixClient>(nullptr);
    // The service made this client a moderator, who hands the board on.
    connect(&xps, &Xps::SignalXpsModeratorStatus, client.get(), &PanoptixClient::SlotXpsModeratorStatus);
    emit xps.SignalXpsModeratorStatus(true, QString(), true);
    QVERIFY(client->Moderator());
    PanelsTest::RegistryBed registry;
    m_host->participants = registry.dock.get();
    registry.dock->AddLocalParticipant(PanelsTest::Id("E5"), PanelsTest::Id("C5"), QStringLiteral("Me"));
    const QString longName = QString(300, QLatin1Char('W'));
    registry.dock->SlotParticipantEnter(PanelsTest::Id("A1"), PanelsTest::Id("C1"), TerminalType::Client, longName);

    QRect boardMenu;
    QRect presenters;
    QStringList texts;
    QStringList tips;
    ClickMenuPath({QStringLiteral("Change Presenter")});
    KxTest::pollWhileTestRuns([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || menu->title() != QLatin1String("Change Presenter"))
            return false;
        presenters = menu->frameGeometry();
        for (QAction* a : menu->actions()) {
            texts << a->text();
            tips << a->toolTip();
        }
        if (auto* parent = qobject_cast<QMenu*>(menu->menuAction()->associatedWidgets().value(0)))
            boardMenu = parent->frameGeometry();
        ScreenShot(QStringLiteral("change-presenter-long-name.png"));
        while (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        return true;
    });
    m_wm->showWhiteboardMenu(Item<QQuickItem>(m_view.get(), QStringLiteral("whiteBoardTab")));
    QTRY_VERIFY(!presenters.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(presenters.width() < screen.width() / 2, qPrintable(QString::number(presenters.width())));
    QVERIFY(!boardMenu.isEmpty());
    // A submenu stands against its parent's edge, a pixel or two over its frame.
    constexpr int kEdge = 4;
    const bool beside =
        presenters.left() >= boardMenu.right() - kEdge || presenters.right() <= boardMenu.left() + kEdge;
    QVERIFY2(beside, qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6 %7x%8")
                                                               .arg(presenters.x()).arg(presenters.y())
                                                               .arg(presenters.width()).arg(presenters.height())
                                                               .arg(boardMenu.x()).arg(boardMenu.y())
                                                               .arg(boardMenu.width()).arg(boardMenu.height())));
    int entry = -1;
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i).startsWith(QStringLiteral("WWW")) && texts.at(i).endsWith(QChar(0x2026)))
            entry = i;
    QVERIFY2(entry >= 0, qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(tips.at(entry), longName);
    m_host->participants = nullptr;
    client.reset();
    KxStateEngine::SetInstance(nullptr);
}

// The undocked chat's targets open under its box, in the panel's window, and a long name is cut
// with an ellipsis, its whole text as the tip.
void TestKxWindowManager::undockedChatTargetsOpenUnderTheBox()
{
    auto* box = m_host->Widget<QComboBox>(QmlWidget::ChatComboBox);
    QVERIFY(box);
    const QString longName = QStringLiteral("Bartholomew ") + QString(120, QLatin1Char('q'));
    box->addItem(longName);
    m_wm->undockTextChatPanel();
    m_wm->setTextChatPanelPos(600, 100);
    KxDeclarativeView* panel = m_wm->textChatView();
    QTRY_VERIFY(panel->isVisible() && box->isVisible() && box->window() == panel->window());
    const QRect panelFrame = SettledFrame(panel);
    QRect shown;
    QStringList texts;
    QStringList tips;
    KxTest::whenMenuShown([&](QMenu* menu) {
        shown = menu->frameGeometry();
        for (QAction* a : menu->actions()) {
            texts << a->text();
            tips << a->toolTip();
        }
        ScreenShot(QStringLiteral("windowmanager-chat-targets.png"));
        menu->close();
    });
    QTest::mousePress(box, Qt::LeftButton, {}, box->rect().center());
    QTRY_VERIFY(!shown.isEmpty());
    QTest::mouseRelease(box, Qt::LeftButton, {}, box->rect().center());
    QVERIFY2(panelFrame.contains(shown.topLeft() + QPoint(1, 0)),
             qPrintable(QStringLiteral("menu at %1,%2, panel %3,%4 %5x%6")
                            .arg(shown.x()).arg(shown.y())
                            .arg(panelFrame.x()).arg(panelFrame.y()).arg(panelFrame.width()).arg(panelFrame.height())));
    const int entry = texts.size() - 1;
    QVERIFY2(texts.value(entry).startsWith(QStringLiteral("Bartholomew")) && texts.value(entry).endsWith(QChar(0x2026)),
             qPrintable(texts.value(entry)));
    QCOMPARE(tips.value(entry), longName);
    QVERIFY(shown.width() < QGuiApplication::primaryScreen()->availableGeometry().width() / 2);
    m_wm->hideUndockedChatPanel();
}

void TestKxWindowManager::panelsSnapToEachOther()
{
    const QList<KxDeclarativeView*> panels = {m_wm->participantView(), m_wm->textChatView(), m_wm->handRaiseView()};
    for (KxDeclarativeView* panel : panels) {
        QList<QWidget*> expected = {m_wm->participantView(), m_wm->textChatView(), m_wm->handRaiseView(),
                                    m_wm->miniToolbarView()};
        expected.removeOne(panel);
        QCOMPARE(panel->dockTargets(), expected);
    }
}

// The whiteboard tab's area on the desktop goes to the engine: computed from the item's place in
// the view, since the window's client top says nothing on this platform.
void TestKxWindowManager::shareWhiteboardSharesTheTab()
{
    RegionClient session;
    RegionEngine* engine = session.engine;
    QVERIFY(engine);

    m_wm->shareWhiteboard();
    // WindowsView.qml: the tab is 6 px right of the 260 px sidebar at 6 px, 6 px down, 420 px high,
    // to 6 px from the view's right edge.
    const QRect tab(m_view->mapToGlobal(QPoint(6 + 260 + 6, 6)), QSize(900 - 272 - 6, 420));
    QCOMPARE(engine->regions, QList<QRect>{tab});
    // The view moved: the area follows.
    m_view->move(m_view->pos() + QPoint(30, 20));
    QTRY_COMPARE(m_view->mapToGlobal(QPoint(272, 6)), tab.topLeft() + QPoint(30, 20));
    m_wm->shareWhiteboard();
    QCOMPARE(engine->regions.value(1), tab.translated(30, 20));
}

void TestKxWindowManager::stoppedBoardShareStaysStopped_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("stopped") << false;
    QTest::newRow("paused") << true;
}

// A running board share is taken up again once the view has changed; one the user stopped or
// paused in the meantime is not started again.
void TestKxWindowManager::stoppedBoardShareStaysStopped()
{
    QFETCH(bool, paused);
    RegionClient session;
    RegionEngine* engine = session.engine;
    QVERIFY(engine);

    engine->shared = true;
    m_wm->hideAllToolbars(true);
    QTRY_COMPARE(engine->regions.size(), 1);
    m_wm->hideAllToolbars(false);
    if (paused)
        engine->running = false;
    else
        engine->shared = false;
    QTest::qWait(KxWindowManager::kReshareAfterNormalMs + 300);
    QCOMPARE(engine->regions.size(), 1);
}

// Going to the mini toolbar hides the board: its share is told so at once (the all-zero area),
// before the board's area shows what lay behind the main window to the viewers, and once more
// when it is taken up again. Back shares the board's area again.
void TestKxWindowManager::miniModeHoldsTheBoardShareAtOnce()
{
    RegionClient session;
    RegionEngine* engine = session.engine;
    QVERIFY(engine);
    engine->shared = true;
    m_wm->switchToMiniToolbarMode();
    QCOMPARE(engine->regions, QList<QRect>{QRect()});
    QTRY_COMPARE_WITH_TIMEOUT(engine->regions.size(), 2, KxWindowManager::kReshareAfterMiniMs + 2000);
    QCOMPARE(engine->regions.value(1), QRect());
    m_wm->switchToNormalWindowMode();
    QTRY_COMPARE_WITH_TIMEOUT(engine->regions.size(), 3, KxWindowManager::kReshareAfterNormalMs + 2000);
    QVERIFY(!engine->regions.value(2).isEmpty());

    // Without a running board share, nothing is told.
    engine->regions.clear();
    engine->shared = false;
    m_wm->switchToMiniToolbarMode();
    QVERIFY(engine->regions.isEmpty());
    m_wm->switchToNormalWindowMode();
}

// The bar's menus open without a loop of their own: the call returns with the menu open, and what
// the session does meanwhile (the board handed on, which takes the mini toolbar away) runs in the
// application's loop, not inside the button's click.
void TestKxWindowManager::barMenusOpenWithoutALoopOfTheirOwn()
{
    m_wm->switchToMiniToolbarMode();
    QVERIFY(QTest::qWaitForWindowExposed(m_wm->miniToolbarView()));
    QObject closer; // takes the timer with it when the test ends
    KxTest::closeMenusAfter(&closer);
    m_wm->showWhiteboardMenu(Item<QQuickItem>(m_view.get(), QStringLiteral("whiteBoardTab")));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu && menu->isVisible());
    m_wm->switchToNormalWindowMode();
    QTRY_VERIFY(m_view->isVisible());
    QVERIFY(!m_wm->miniToolbarView()->isVisible());
    while (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
}

int main(int argc, char** argv)
{
    KxTest::isolateHome();
    OpenboxDisplay display("1024x1000x24");
    if (!display.IsRunning())
        return 1;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestKxWindowManager tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

void TestKxWindowManager::handingOnCancelsTheReshare_data()
{
    QTest::addColumn<bool>("board");
    QTest::newRow("the board, from the bar's menu") << true;
    // As the participant list's Make Presenter, or any other menu, asks the session.
    QTest::newRow("presenting, from elsewhere") << false;
}

// The board or presenting handed on while a share of the board waits to be taken up again after a
// change of view: the share is not taken up for the local user, which would take presenting back
// from the one just chosen.
void TestKxWindowManager::handingOnCancelsTheReshare()
{
    QFETCH(bool, board);
    Xps xps; // the service the client hears, made before it
    RegionClient session;
    RegionEngine* engine = session.engine;
    QVERIFY(engine);
    // The service made this client a moderator, who hands the board on.
    connect(&xps, &Xps::SignalXpsModeratorStatus, session.client.get(), &PanoptixClient::SlotXpsModeratorStatus);
    emit xps.SignalXpsModeratorStatus(true, QString(), true);
    QVERIFY(session.client->Moderator());
    PanelsTest::RegistryBed registry;
    m_host->participants = registry.dock.get();
    registry.dock->AddLocalParticipant(PanelsTest::Id("E5"), PanelsTest::Id("C5"), QStringLiteral("Me"));
    registry.dock->SlotParticipantEnter(PanelsTest::Id("A1"), PanelsTest::Id("C1"), TerminalType::Client,
                                        QStringLiteral("Ann"));

    engine->shared = true;
    m_wm->hideAllToolbars(true);
    QTRY_COMPARE(engine->regions.size(), 1);
    m_wm->hideAllToolbars(false);
    if (board) {
        // Board > Change Presenter > Ann, chosen at once: the menu returns open.
        m_wm->showWhiteboardMenu(Item<QQuickItem>(m_view.get(), QStringLiteral("whiteBoardTab")));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* ann = nullptr;
        for (QAction* a : menu->actions())
            if (a->menu() && a->text() == QLatin1String("Change Presenter"))
                for (QAction* entry : a->menu()->actions())
                    if (entry->text() == QLatin1String("Ann"))
                        ann = entry;
        QVERIFY(ann);
        ann->trigger();
        menu->close();
    } else {
        CParticipant* ann = nullptr;
        QVERIFY(registry.dock->FindParticipantByName(QStringLiteral("Ann"), &ann) == KX::S_OK && ann);
        // The scripted engine answers nothing of the grant; the local user's role ends as it asks.
        session.client->SlotGrantPresentation(ann->CallText(), true);
        QVERIFY(!session.client->IAmPresenter());
    }
    QTest::qWait(KxWindowManager::kReshareAfterNormalMs + 300);
    QCOMPARE(engine->regions.size(), 1);
    m_host->participants = nullptr;
}

// A guest who leaves the meeting is back at the start window: a chat panel floating beside the
// meeting goes with it, and comes back where it was with the next meeting.
void TestKxWindowManager::floatingPanelsGoWithTheMeeting()
{
    m_wm->undockTextChatPanel();
    m_wm->setTextChatPanelPos(600, 100);
    QTRY_VERIFY(m_wm->textChatView()->isVisible());
    m_host->signedIn = false;
    m_host->calls.clear();
    m_wm->showAll();
    QCOMPARE(m_host->calls, QStringList{"ShowLogin"});
    QVERIFY(!m_wm->textChatView()->isVisible());
    QVERIFY(!m_view->isVisible());
    QVERIFY(m_wm->isChatPanelUndocked());
    m_host->signedIn = true;
    m_wm->showAll();
    QTRY_VERIFY(m_wm->textChatView()->isVisible());
    QTRY_COMPARE(m_wm->textChatView()->pos(), QPoint(600, 100));
}

#include "tst_windowmanager.moc"
