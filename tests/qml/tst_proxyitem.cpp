// The overlay proxy mechanism on the test view: widgets sit on their items' scene rectangles
// through layout, anchor, visibility, clip and window changes; visibility and enabled state go
// both ways; widgets pass between views and back to their owner without being lost or shared.
#include "qml/kxparticipantlistwidget.h"
#include "qml/kxproxyitem.h"
#include "tests/qml/qmlfixture.h"

#include <QTableView>
#include "tests/support/isolatedhome.h"

using namespace KX;
using namespace QmlTest;

namespace {

QRect Expected(const QQuickItem* item)
{
    const QPointF a = item->mapToScene(QPointF(0, 0));
    const QPointF b = item->mapToScene(QPointF(item->width(), item->height()));
    const QRectF r = QRectF(a, b).normalized();
    return QRect(QPoint(qRound(r.left()), qRound(r.top())), QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

// The widgets that show as windows of their own while it watches.
class WindowShows : public QObject
{
public:
    WindowShows() { qApp->installEventFilter(this); }
    ~WindowShows() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            shown << QString::fromLatin1(widget->metaObject()->className());
        return false;
    }
};

} // namespace

class TestProxyItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void geometryTable_data();
    void geometryTable();
    void ownerAndItemShareVisibilityAndEnabledState();
    void widgetFollowsItsItemToAnotherView();
    void handOverRounds();
    void widgetsShowOnlyInTheirView();
    void secondParticipantListIsNotRegistered();
    void participantListPins_data();
    void participantListPins();

private:
    QList<KxProxyItem*> Proxies() const { return m_view->rootObject()->findChildren<KxProxyItem*>(); }

    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<TestWhiteboard> m_board;
    std::unique_ptr<QQuickWidget> m_view;
};

void TestProxyItem::initTestCase()
{
    RegisterProxyWidgetTypes();
    m_host = std::make_unique<TestHost>();
    m_board = std::make_unique<TestWhiteboard>();
    m_host->whiteboard = m_board.get();
    m_host->AddMainWindowWidgets();
    // A list in the bar of the view: a proxy with nothing of its own but the embedding.
    m_host->Add(QmlWidget::SessionList, new QTableView);
    m_view = LoadView(QStringLiteral("TestView.qml"));
    QVERIFY(m_view);
    m_view->move(40, 40);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestProxyItem::cleanupTestCase()
{
    m_view.reset();
    m_board.reset();
    m_host.reset();
}

void TestProxyItem::geometryTable_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change : {"as loaded", "view resized", "sidebar wider", "sidebar right", "chat hidden",
                               "chat shown", "action bar scaled", "tool bar row moved", "phone clipped",
                               "window moved", "phone clipped away"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// The changes build on each other, in the order of the table.
void TestProxyItem::geometryTable()
{
    QFETCH(QString, change);
    if (change == QLatin1String("view resized"))
        m_view->resize(1000, 700);
    else if (change == QLatin1String("window moved"))
        m_view->move(m_view->pos() + QPoint(70, 30));
    else if (change != QLatin1String("as loaded"))
        QMetaObject::invokeMethod(m_view->rootObject(), "step", Q_ARG(QVariant, change));
    QTRY_COMPARE(m_view->rootObject()->size(), QSizeF(m_view->size()));
    // Rows and columns place their children when the scene is next drawn; draw it now.
    m_view->grabFramebuffer();

    const QList<KxProxyItem*> proxies = Proxies();
    QCOMPARE(proxies.size(), 10);
    for (KxProxyItem* proxy : proxies) {
        QWidget* widget = proxy->widget();
        const QString name = proxy->objectName();
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->parentWidget(), m_view.get());
        QCOMPARE(widget->geometry(), Expected(proxy));
        const bool clippedAway = name == QLatin1String("phone") && change == QLatin1String("phone clipped away");
        QVERIFY2(widget->isVisible() == (proxy->isVisible() && !clippedAway), qPrintable(name));
    }
    QWidget* phone = Item<KxProxyItem>(m_view.get(), QStringLiteral("phone"))->widget();
    if (change == QLatin1String("phone clipped"))
        QCOMPARE(phone->mask(), QRegion(0, 0, 280, 90));
    if (change == QLatin1String("chat hidden"))
        QVERIFY(!m_host->Widget(QmlWidget::ChatInput)->isVisible());
    if (change == QLatin1String("as loaded") || change == QLatin1String("action bar scaled")) {
        // The session list's owner had not shown it; its item asked for it.
        QVERIFY(m_host->Widget(QmlWidget::SessionList)->isVisible());
        Screenshot(m_view.get(), QStringLiteral("qml-proxies-%1.png").arg(change).replace(QLatin1Char(' '), QLatin1Char('-')));
    }
}

void TestProxyItem::ownerAndItemShareVisibilityAndEnabledState()
{
    auto* proxy = Item<KxProxyItem>(m_view.get(), QStringLiteral("sessionList"));
    QWidget* button = proxy->widget();
    QQuickItem* bar = Item(m_view.get(), QStringLiteral("actionBar"));

    button->hide();
    QVERIFY(!proxy->isVisible());
    proxy->setVisible(true);
    QVERIFY(button->isVisible());

    button->setEnabled(false);
    QVERIFY(!proxy->isEnabled());
    button->setEnabled(true);
    QVERIFY(proxy->isEnabled());

    // A disabled ancestor disables the widget, and the owner cannot enable it past that.
    bar->setEnabled(false);
    QVERIFY(!button->isEnabled());
    button->setEnabled(true);
    QVERIFY(!button->isEnabled());
    bar->setEnabled(true);
    QVERIFY(button->isEnabled());

    // A hidden ancestor hides it; the owner's show is kept for when the ancestor shows again.
    bar->setVisible(false);
    button->hide();
    button->show();
    QVERIFY(!button->isVisible());
    bar->setVisible(true);
    QVERIFY(button->isVisible());
}

void TestProxyItem::widgetFollowsItsItemToAnotherView()
{
    auto other = LoadView(QStringLiteral("PanelView.qml"), QSize(300, 400));
    QVERIFY(other);
    other->show();
    auto* proxy = Item<KxProxyItem>(m_view.get(), QStringLiteral("phone"));
    QQuickItem* formerParent = proxy->parentItem();
    QWidget* phone = proxy->widget();
    proxy->setParentItem(other->rootObject());
    proxy->setPosition(QPointF(20, 30));
    QCOMPARE(phone->parentWidget(), other.get());
    QCOMPARE(phone->geometry(), QRect(20, 30, 280, 220));
    QVERIFY(phone->isVisible());
    proxy->setParentItem(formerParent);
    QCOMPARE(phone->parentWidget(), m_view.get());
}

// An undocked panel's proxy takes the list from the registered one; closing the panel gives it
// back to its owner; docking puts it into the registered proxy again.
void TestProxyItem::handOverRounds()
{
    auto* registered = qobject_cast<KxParticipantListWidget*>(m_host->registered.value(QmlWidget::ParticipantList));
    QVERIFY(registered);
    QPointer<QWidget> list = m_host->Widget(QmlWidget::ParticipantList);
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        auto panel = LoadView(QStringLiteral("PanelView.qml"), QSize(240, 300));
        QVERIFY(panel);
        auto* undocked = Item<KxProxyItem>(panel.get(), QStringLiteral("participantList"));
        QCOMPARE(undocked->widget(), list.data());
        QCOMPARE(registered->widget(), nullptr);
        QCOMPARE(KxProxyItem::holderOf(list), undocked);
        QCOMPARE(list->parentWidget(), panel.get());
        if (round % 2) {
            // Docked while the panel is open: the registered proxy takes it straight back.
            registered->setWidget(m_host->TakeWidget(QmlWidget::ParticipantList));
            QCOMPARE(undocked->widget(), nullptr);
            panel.reset();
        } else {
            panel.reset();
            QVERIFY(list);
            QCOMPARE(list->parentWidget(), nullptr);
            QVERIFY(list->isHidden());
            QCOMPARE(KxProxyItem::holderOf(list), nullptr);
            registered->setWidget(m_host->TakeWidget(QmlWidget::ParticipantList));
        }
        QVERIFY(list);
        QCOMPARE(KxProxyItem::holderOf(list), registered);
        QCOMPARE(list->parentWidget(), m_view.get());
        QCOMPARE(list->geometry(), Expected(registered));
        QVERIFY2(registered->isVisible(), qPrintable(QString::number(round)));
        QVERIFY2(list->isVisible(), qPrintable(QString::number(round)));
    }
}

// A view being built takes its widgets before its items are in the scene: shown then, each would
// open as a window of its own for a moment; it shows in the view once it is there.
void TestProxyItem::widgetsShowOnlyInTheirView()
{
    QPointer<QWidget> list = m_host->Widget(QmlWidget::ParticipantList);
    std::unique_ptr<QQuickWidget> panel;
    {
        WindowShows shows;
        panel = LoadView(QStringLiteral("PanelView.qml"), QSize(240, 300));
        QVERIFY(panel);
        QCOMPARE(shows.shown, QStringList());
    }
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCOMPARE(list->parentWidget(), panel.get());
    QVERIFY(list->isVisible());
    panel.reset();
    auto* registered = m_host->registered.value(QmlWidget::ParticipantList).data();
    registered->setWidget(m_host->TakeWidget(QmlWidget::ParticipantList));
    QVERIFY(list->isVisible());
}

void TestProxyItem::secondParticipantListIsNotRegistered()
{
    auto panel = LoadView(QStringLiteral("PanelView.qml"), QSize(240, 300));
    auto* second = Item<KxParticipantListWidget>(panel.get(), QStringLiteral("participantList"));
    QVERIFY(!second->isRegistered());
    QVERIFY(Item<KxParticipantListWidget>(m_view.get(), QStringLiteral("participantList"))->isRegistered());
    QCOMPARE(second->participantCount(), 3);
    panel.reset();
    auto* registered = m_host->registered.value(QmlWidget::ParticipantList).data();
    registered->setWidget(m_host->TakeWidget(QmlWidget::ParticipantList));
}

void TestProxyItem::participantListPins_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("(2, 44) pinned") << QPointF(2, 44) << QPointF(0, 0);
    QTest::newRow("(-7, 44) pinned") << QPointF(-7, 44) << QPointF(0, 0);
    QTest::newRow("(2.5, 44) stays") << QPointF(2.5, 44) << QPointF(2.5, 44);
    QTest::newRow("(2, 44.5) stays") << QPointF(2, 44.5) << QPointF(2, 44.5);
    QTest::newRow("(2, 43) stays") << QPointF(2, 43) << QPointF(2, 43);
}

void TestProxyItem::participantListPins()
{
    QFETCH(QPointF, to);
    QFETCH(QPointF, at);
    auto panel = LoadView(QStringLiteral("PinView.qml"), QSize(240, 300));
    auto* list = Item<KxProxyItem>(panel.get(), QStringLiteral("participantList"));
    QCOMPARE(list->position(), QPointF(30, 30));
    list->setPosition(to);
    QCOMPARE(list->position(), at);
    panel.reset();
    auto* registered = m_host->registered.value(QmlWidget::ParticipantList).data();
    registered->setWidget(m_host->TakeWidget(QmlWidget::ParticipantList));
}

KX_TEST_MAIN_ISOLATED(TestProxyItem)
#include "tst_proxyitem.moc"
