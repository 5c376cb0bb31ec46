// The share buttons of the main view's action bar and of the mini toolbar: both show the share's
// real state, Pause while the screen goes out, Resume while it is paused, and Stop while presenting.
// Their hand buttons show the own hand: Lower Hand while it is up, Raise Hand while it is down.
#include "qml/kxproxywidgets.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

#include <memory>

namespace {

// The session options as the bars use them. As the real object does, it answers "paused" with the
// engine's sharing flag (true while the screen goes out), and its pause is one toggle.
class ShareState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSessionInProgress MEMBER inSession NOTIFY connectedChanged)
    Q_PROPERTY(bool isPresenter MEMBER presenter NOTIFY presenterChanged)
    Q_PROPERTY(bool isConnecting MEMBER connecting NOTIFY connectingChanged)
    Q_PROPERTY(bool isWbSharing MEMBER wbSharing NOTIFY wbSharingChanged)
    Q_PROPERTY(bool canRecord READ no CONSTANT)
    Q_PROPERTY(bool isRecordingSession READ no CONSTANT)
    Q_PROPERTY(bool isMyVoipMuted READ no CONSTANT)
    Q_PROPERTY(bool hasPresenter READ no CONSTANT)

public:
    bool inSession = true;
    bool presenter = true;
    bool connecting = false;
    bool sharing = true;
    bool hand = false;
    bool host = true;
    bool limited = false;
    bool wbSharing = false;
    bool wbMine = false;
    QString wbPresenter;
    int stops = 0;

    bool no() const { return false; }
    Q_INVOKABLE bool isPresentationPaused() const { return sharing; }
    Q_INVOKABLE bool isHandRaised() const { return hand; }
    Q_INVOKABLE bool raiseHand()
    {
        hand = true;
        emit raiseHandChanged();
        return true;
    }
    Q_INVOKABLE bool lowerHand()
    {
        hand = false;
        emit raiseHandChanged();
        return true;
    }
    Q_INVOKABLE bool isLocalParticipantHost() const { return host; }
    Q_INVOKABLE bool isModeratorFull() const { return false; }
    Q_INVOKABLE bool isModeratorLimited() const { return limited; }
    Q_INVOKABLE bool isWbPresenterLocal() const { return wbMine; }
    Q_INVOKABLE QString currentWbPresenter() const { return wbPresenter; }
    Q_INVOKABLE bool isSessionLocked() const { return false; }
    Q_INVOKABLE void pauseSharing()
    {
        sharing = !sharing;
        if (sharing)
            emit presentationResume();
        else
            emit presentationPaused();
    }
    Q_INVOKABLE void resumeSharing() { pauseSharing(); }
    Q_INVOKABLE void stopSharing() { ++stops; }

signals:
    void connectedChanged();
    void presenterChanged();
    void connectingChanged();
    void presentationPaused();
    void presentationResume();
    void raiseHandChanged();
    void isModeratorChanged();
    void lockSessionComplete();
    void unlockSessionComplete();
    void sessionLockedChanged();
    void wbSharingChanged();
};

class WindowManagerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool annotationToolBarIsVisible READ no CONSTANT)
public:
    bool no() const { return false; }
};

} // namespace

// The views are compiled into a static library: its resources are registered by hand.
static void initViews()
{
    Q_INIT_RESOURCE(qmlviews);
}

class TestShareButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initViews();
        // The bars place the module's voice sliders and pointer areas.
        KX::RegisterProxyWidgetTypes();
    }
    void barsShowTheShare_data();
    void barsShowTheShare();
    void barsShowTheHand_data();
    void barsShowTheHand();
    void presenterMenuNeedsTheRight_data();
    void presenterMenuNeedsTheRight();
    void miniToolbarTellsWhoPresentsTheBoard();

private:
    std::unique_ptr<QQuickWidget> Load(const QString& file);

    ShareState m_options;
    WindowManagerStandIn m_manager;
};

std::unique_ptr<QQuickWidget> TestShareButtons::Load(const QString& file)
{
    auto view = std::make_unique<QQuickWidget>();
    view->rootContext()->setContextProperty(QStringLiteral("sessionOptions"), &m_options);
    view->rootContext()->setContextProperty(QStringLiteral("windowManager"), &m_manager);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->resize(900, 44);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/qml/") + file));
    if (view->status() != QQuickWidget::Ready) {
        for (const QQmlError& error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    return view;
}

void TestShareButtons::barsShowTheShare_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("button"); // the pause and resume button
    QTest::addColumn<QString>("stop");

    QTest::newRow("action bar") << "ActionBar.qml" << "presentButton" << "stopPresentingButton";
    QTest::newRow("mini toolbar") << "MiniToolBar.qml" << "shareButton" << "stopShareButton";
}

void TestShareButtons::barsShowTheShare()
{
    QFETCH(QString, file);
    QFETCH(QString, button);
    QFETCH(QString, stop);

    // A bar made while the share is live, as the main bar is found again after the mini toolbar.
    m_options.presenter = true;
    m_options.sharing = true;
    const std::unique_ptr<QQuickWidget> view = Load(file);
    QVERIFY(view);
    emit m_options.connectedChanged();
    auto* share = view->rootObject()->findChild<QQuickItem*>(button);
    auto* stopButton = view->rootObject()->findChild<QQuickItem*>(stop);
    QVERIFY(share && stopButton);
    QCOMPARE(share->property("label").toString(), QStringLiteral("Pause"));
    QVERIFY(stopButton->isVisible());

    // A press pauses: the button offers the resume; the next press resumes.
    QVERIFY(QMetaObject::invokeMethod(share, "clicked", Q_ARG(QVariant, QVariant::fromValue<QObject*>(share))));
    QVERIFY(!m_options.sharing);
    QCOMPARE(share->property("label").toString(), QStringLiteral("Resume"));
    QVERIFY(stopButton->isVisible());
    QVERIFY(QMetaObject::invokeMethod(share, "clicked", Q_ARG(QVariant, QVariant::fromValue<QObject*>(share))));
    QVERIFY(m_options.sharing);
    QCOMPARE(share->property("label").toString(), QStringLiteral("Pause"));

    // Stop ends the share; once the rights went the bar offers to share again.
    QVERIFY(QMetaObject::invokeMethod(stopButton, "clicked", Q_ARG(QVariant, QVariant::fromValue<QObject*>(stopButton))));
    QCOMPARE(m_options.stops, 1);
    m_options.presenter = false;
    m_options.sharing = false;
    emit m_options.presenterChanged();
    // Gone from the action bar; greyed in its place on the mini toolbar, which keeps its width.
    QVERIFY(!stopButton->isVisible() || !stopButton->isEnabled());
    QVERIFY(share->property("label").toString() != QLatin1String("Resume"));
    m_options.stops = 0;
}

void TestShareButtons::barsShowTheHand_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("action bar") << "ActionBar.qml";
    QTest::newRow("mini toolbar") << "MiniToolBar.qml";
}

void TestShareButtons::barsShowTheHand()
{
    QFETCH(QString, file);

    // A bar made while the hand is up, as the mini toolbar is made after a raise on the main bar.
    m_options.hand = true;
    const std::unique_ptr<QQuickWidget> view = Load(file);
    QVERIFY(view);
    emit m_options.connectedChanged();
    auto* hand = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("handButton"));
    QVERIFY(hand);
    QCOMPARE(hand->property("label").toString(), QStringLiteral("Lower Hand"));
    QVERIFY(hand->property("on").toBool());
    const qreal width = hand->width();

    // A press lowers it; the next raises it again. The button keeps its width as its text changes.
    QVERIFY(QMetaObject::invokeMethod(hand, "clicked", Q_ARG(QVariant, QVariant::fromValue<QObject*>(hand))));
    QVERIFY(!m_options.hand);
    QCOMPARE(hand->property("label").toString(), QStringLiteral("Raise Hand"));
    QVERIFY(!hand->property("on").toBool());
    QVERIFY(QMetaObject::invokeMethod(hand, "clicked", Q_ARG(QVariant, QVariant::fromValue<QObject*>(hand))));
    QCOMPARE(hand->property("label").toString(), QStringLiteral("Lower Hand"));

    // Lowered from elsewhere (the other bar, a moderator): the change is told and the bar follows.
    m_options.lowerHand();
    QCOMPARE(hand->property("label").toString(), QStringLiteral("Raise Hand"));
    QVERIFY(!hand->property("on").toBool());
    if (file == QLatin1String("MiniToolBar.qml"))
        QCOMPARE(hand->width(), width);
}

void TestShareButtons::presenterMenuNeedsTheRight_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("button");

    QTest::newRow("action bar") << "ActionBar.qml" << "presenterMenuButton";
    QTest::newRow("mini toolbar") << "MiniToolBar.qml" << "sharingMenuButton";
}

// The presenter menu holds nothing for a participant who neither presents nor may hand presenting
// on: its button is greyed and tells a screen reader why, and comes back with either right.
void TestShareButtons::presenterMenuNeedsTheRight()
{
    QFETCH(QString, file);
    QFETCH(QString, button);

    m_options.presenter = false;
    m_options.sharing = false;
    m_options.host = false;
    const std::unique_ptr<QQuickWidget> view = Load(file);
    QVERIFY(view);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    emit m_options.connectedChanged();
    auto* menu = view->rootObject()->findChild<QQuickItem*>(button);
    QVERIFY(menu);
    QVERIFY(!menu->isEnabled());
    QCOMPARE(menu->opacity(), 0.45);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Description),
             QStringLiteral("Not available now: Only the host or a moderator hands presenting on"));

    // His own share: the menu has its Stop Presenting.
    m_options.presenter = true;
    emit m_options.presenterChanged();
    QVERIFY(menu->isEnabled());
    m_options.presenter = false;
    emit m_options.presenterChanged();
    QVERIFY(!menu->isEnabled());
    // A limited moderator, then the host, hand presenting on.
    m_options.limited = true;
    emit m_options.isModeratorChanged();
    QVERIFY(menu->isEnabled());
    m_options.limited = false;
    m_options.host = true;
    emit m_options.isModeratorChanged();
    QVERIFY(menu->isEnabled());
    QCOMPARE(reader->text(QAccessible::Description), QString());
    m_options.presenter = true;
    m_options.sharing = true;
}

// The mini toolbar hides the board, whose frame tells its presenter: its Board button is lit while
// the board is presented, red while the user presents it, and tells a screen reader who does.
void TestShareButtons::miniToolbarTellsWhoPresentsTheBoard()
{
    const std::unique_ptr<QQuickWidget> view = Load(QStringLiteral("MiniToolBar.qml"));
    QVERIFY(view);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    auto* board = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("boardButton"));
    QVERIFY(board);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(board);
    QVERIFY(reader);
    QVERIFY(!board->property("on").toBool());

    m_options.wbSharing = true;
    m_options.wbPresenter = QStringLiteral("Gina");
    emit m_options.wbSharingChanged();
    QVERIFY(board->property("on").toBool());
    QCOMPARE(board->property("color").value<QColor>(), QColor("#5b9bd5"));
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("Gina presents the board"));

    m_options.wbMine = true;
    m_options.wbPresenter = QStringLiteral("Host");
    emit m_options.wbSharingChanged();
    QCOMPARE(board->property("color").value<QColor>(), QColor("#c0392b"));
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("You present the board"));

    m_options.wbSharing = false;
    m_options.wbMine = false;
    emit m_options.wbSharingChanged();
    QVERIFY(!board->property("on").toBool());
    QCOMPARE(reader->text(QAccessible::Description), QString());
}

QTEST_MAIN(TestShareButtons)
#include "tst_sharebuttons.moc"
