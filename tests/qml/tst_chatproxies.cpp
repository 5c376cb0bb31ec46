// The chat proxies: sending on the left button's release only, the scroll switch's states and tool
// tips, the recipient list of an undocked panel, the input's fixed height, menu and font sizes.
#include "qml/kxchatbutton.h"
#include "qml/kxchatcombobox.h"
#include "qml/kxchatinputwidget.h"
#include "qml/kxchatscrollbutton.h"
#include "qml/kxchattextbrowserwidget.h"
#include "tests/qml/qmlfixture.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/popupmenu.h"

#include <QPointer>

using namespace KX;
using namespace QmlTest;

// The tests share one scene, host and window manager and run in the order declared, so recorded
// calls, box entries and the docked state carry over unless a test resets them.
// registrationTable() comes last because its second scene takes the widgets away.
class TestChatProxies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sendsOnLeftReleaseOnly();
    void scrollSwitchStates();
    void recipientListWhileUndocked();
    void recipientListWithoutEntries();
    void emptyRecipientIsNoChange();
    void inputHeightAndFonts();
    void inputMenuWithoutControlCharacters();
    void registrationTable();

private:
    template <typename T>
    T* Proxy(const char* name) { return Item<T>(m_view.get(), QString::fromLatin1(name)); }

    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<TestWhiteboard> m_board;
    // The host keeps this address. Members are destroyed in reverse order, so only the reset in
    // cleanupTestCase makes the host go before the manager.
    TestWindowManager m_manager;
    std::unique_ptr<QQuickWidget> m_view;
};

void TestChatProxies::initTestCase()
{
    RegisterProxyWidgetTypes();
    m_host = std::make_unique<TestHost>();
    m_board = std::make_unique<TestWhiteboard>();
    m_host->whiteboard = m_board.get();
    m_host->manager = &m_manager;
    // The widgets and the window manager are in the host before the scene loads, since the proxies
    // are expected to hold their widgets from the start.
    m_host->AddMainWindowWidgets();
    m_view = LoadView(QStringLiteral("TestView.qml"));
    QVERIFY(m_view);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestChatProxies::cleanupTestCase()
{
    m_view.reset();
    m_board.reset();
    m_host.reset();
}

void TestChatProxies::sendsOnLeftReleaseOnly()
{
    QWidget* send = Proxy<KxChatButton>("chatButton")->widget();
    QVERIFY(send);
    QTest::mousePress(send, Qt::RightButton);
    QTest::mouseRelease(send, Qt::RightButton);
    // The calls are not cleared before, so this also holds that loading the scene sent nothing.
    QVERIFY(m_host->calls.isEmpty());
    QTest::mousePress(send, Qt::LeftButton);
    // The press is kept from QPushButton's own handling, so the button does not go down; the
    // release alone sends.
    QVERIFY(!static_cast<QPushButton*>(send)->isDown());
    QTest::mouseRelease(send, Qt::LeftButton);
    QCOMPARE(m_host->calls, QStringList{QStringLiteral("SendChat")});
    m_host->calls.clear();
}

void TestChatProxies::scrollSwitchStates()
{
    auto* proxy = Proxy<KxChatScrollButton>("chatScrollButton");
    auto* button = qobject_cast<QPushButton*>(proxy->widget());
    QVERIFY(button);
    QVERIFY(proxy->isToggled());
    QCOMPARE(button->styleSheet(), QLatin1String(KxChatScrollButton::kOnStyle));
    QCOMPARE(button->toolTip(), QString());

    struct Step { bool on; const char* style; const char* tip; };
    // The switch starts on, so the first click turns it off. Each tip names what the next click
    // would do: switched off, it offers to scroll automatically.
    const Step steps[] = {{false, KxChatScrollButton::kOffStyle, "Automatically scroll to the end"},
                          {true, KxChatScrollButton::kOnStyle, "Stop automatically scrolling to the end"}};
    for (const Step& step : steps) {
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(proxy->isToggled(), step.on);
        QCOMPARE(button->isChecked(), step.on);
        QCOMPARE(button->styleSheet(), QLatin1String(step.style));
        QCOMPARE(button->toolTip(), QLatin1String(step.tip));
        // The button's own click handling never runs, so nothing toggles it back.
        QCOMPARE(clicks.count(), 0);
    }
}

void TestChatProxies::recipientListWhileUndocked()
{
    auto* proxy = Proxy<KxChatComboBox>("chatComboBox");
    auto* box = qobject_cast<QComboBox*>(proxy->widget());
    box->clear();
    // The blank entry in the middle makes the numbering differ: the menu skips it, so Anna Berg is
    // action 1 in the menu but index 2 in the box. Choosing action 1 must therefore give
    // currentIndex 2, not 1.
    box->addItems({QStringLiteral("Public Chat"), QString(), QStringLiteral("Anna Berg")});
    box->setCurrentIndex(0);
    m_manager.chatUndocked = true;
    QObject closer; // takes the timer with it when the test ends
    KxTest::closeMenusAfter(&closer);
    QSignalSpy changed(proxy, &KxChatComboBox::currentIndexChanged);
    QTest::mouseClick(box, Qt::LeftButton);
    // Open once the click was handled: the list holds it in no loop of its own.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList entries;
    for (QAction* a : menu->actions())
        entries << a->text();
    const int width = menu->width();
    const QPoint at = menu->pos();
    menu->actions().at(1)->trigger();
    menu->close();
    QCOMPARE(entries, (QStringList{QStringLiteral("Public Chat"), QStringLiteral("Anna Berg")}));
    QCOMPARE(width, box->width());
    // The menu hangs from the box's lower left corner and is as wide as the box.
    QCOMPARE(at, box->mapToGlobal(QPoint(0, box->height())));
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(changed.count(), 1);

    // Docked: the box opens its own list.
    m_manager.chatUndocked = false;
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->view()->isVisible());
    box->hidePopup();
}

void TestChatProxies::recipientListWithoutEntries()
{
    auto* box = qobject_cast<QComboBox*>(Proxy<KxChatComboBox>("chatComboBox")->widget());
    const QStringList kept{QStringLiteral("Public Chat"), QStringLiteral("Anna Berg")};
    box->clear();
    m_manager.chatUndocked = true;
    // With nothing to list, the click opens neither a menu nor the box's own popup.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // Docked again and filled again, as the next test needs a first entry to return to.
    m_manager.chatUndocked = false;
    box->addItems(kept);
}

void TestChatProxies::emptyRecipientIsNoChange()
{
    auto* proxy = Proxy<KxChatComboBox>("chatComboBox");
    auto* box = qobject_cast<QComboBox*>(proxy->widget());
    // With the two entries left by the test before, the blank one becomes index 2. Going there is
    // silent; going back to 0 reports one change. Removing it at the end leaves the list as it
    // was.
    box->addItem(QString());
    QSignalSpy changed(proxy, &KxChatComboBox::currentIndexChanged);
    box->setCurrentIndex(box->count() - 1);
    QCOMPARE(changed.count(), 0);
    box->setCurrentIndex(0);
    QCOMPARE(changed.count(), 1);
    box->removeItem(box->count() - 1);
}

void TestChatProxies::inputHeightAndFonts()
{
    auto* input = Proxy<KxChatInputWidget>("chatInput");
    // The height is cut, not rounded: 30.7 gives 30. Equal minimum and maximum fix the widget at
    // that height, and the property reads back the cut value.
    QVERIFY(input->setProperty("height", 30.7));
    QCOMPARE(input->widget()->minimumHeight(), 30);
    QCOMPARE(input->widget()->maximumHeight(), 30);
    QCOMPARE(input->property("height").toReal(), 30.0);
    QCOMPARE(input->widget()->geometry().height(), 30);

    auto* browser = Proxy<KxChatTextBrowserWidget>("chatBrowser");
    QMetaObject::invokeMethod(m_view->rootObject(), "step", Q_ARG(QVariant, QStringLiteral("none")));
    // Called by name through the meta-object, so the same steps run on two classes held as plain
    // QObjects. 10 less 2 is 8, and 2 more is 10 again.
    for (auto* proxy : std::initializer_list<QObject*>{browser, input}) {
        QMetaObject::invokeMethod(proxy, "setFontSize", Q_ARG(int, 10));
        QMetaObject::invokeMethod(proxy, "decreaseFontSize", Q_ARG(int, 2));
        // Starts at 0, so a getter that could not be called fails the comparison.
        int size = 0;
        QMetaObject::invokeMethod(proxy, "getFontSize", Q_RETURN_ARG(int, size));
        QCOMPARE(size, 8);
        QMetaObject::invokeMethod(proxy, "increaseFontSize", Q_ARG(int, 2));
        QMetaObject::invokeMethod(proxy, "getFontSize", Q_RETURN_ARG(int, size));
        QCOMPARE(size, 10);
    }
    // The size must have reached the widget's font, not just the proxy's answer.
    QCOMPARE(browser->widget()->font().pointSize(), 10);
}

void TestChatProxies::inputMenuWithoutControlCharacters()
{
    auto* input = Proxy<KxChatInputWidget>("chatInput");
    // The caller owns the menu that contextMenu() returns.
    std::unique_ptr<QMenu> menu(input->contextMenu());
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QVERIFY(!actions.isEmpty());
    // Taking the entry out must not leave a separator behind at the end.
    QVERIFY(!actions.last()->isSeparator());
    for (QAction* a : actions)
        QVERIFY(a->text() != QLatin1String("Insert Unicode control character"));

    // A right click shows that menu, not the field's own.
    auto* field = qobject_cast<QTextEdit*>(input->widget());
    // A text edit receives its context menu events on the viewport, so the event is sent there,
    // with the same point in local and in screen coordinates.
    const QPoint centre = field->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, field->viewport()->mapToGlobal(centre));
    QObject closer; // takes the timer with it when the test ends
    KxTest::closeMenusAfter(&closer);
    QApplication::sendEvent(field->viewport(), &event);
    // Still open once the event was handled: it does not hold the handler in a loop of its own.
    QPointer<QMenu> open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(open);
    QStringList shown;
    for (QAction* a : open->actions())
        shown << a->text();
    QStringList expected;
    for (QAction* a : actions)
        expected << a->text();
    QCOMPARE(shown, expected);
    // Closed, it goes: each right click makes a menu of its own.
    open->close();
    QTRY_VERIFY(!open);
}

// The first proxy of each chat widget stays registered; the input's and the browser's answer says so.
void TestChatProxies::registrationTable()
{
    // A second scene with proxies for the same widgets, alive beside the first.
    auto panel = LoadView(QStringLiteral("ChatPanelView.qml"), QSize(300, 400));
    QVERIFY(panel);
    QCOMPARE(m_host->registered.value(QmlWidget::ChatInput).data(), Proxy<KxProxyItem>("chatInput"));
    QCOMPARE(m_host->registered.value(QmlWidget::ChatComboBox).data(), Proxy<KxProxyItem>("chatComboBox"));
    QVERIFY(!Item<KxChatTextBrowserWidget>(panel.get(), QStringLiteral("chatBrowser"))->isRegistered());
    QVERIFY(Proxy<KxChatTextBrowserWidget>("chatBrowser")->isRegistered());
    // The panel holds the widgets now; the sidebar's proxies still know theirs.
    auto* browser = Proxy<KxChatTextBrowserWidget>("chatBrowser");
    QCOMPARE(browser->widget(), nullptr);
    panel.reset();
    // The widgets outlive the panel: the host hands each one out again, and the proxy still in the
    // table puts it back into the first view.
    for (QmlWidget which : {QmlWidget::ChatComboBox, QmlWidget::ChatBrowser, QmlWidget::ChatInput,
                            QmlWidget::ChatScrollButton, QmlWidget::ChatSendButton, QmlWidget::ChatToLabel}) {
        KxProxyItem* proxy = m_host->registered.value(which);
        proxy->setWidget(m_host->TakeWidget(which));
        QCOMPARE(proxy->widget()->parentWidget(), m_view.get());
    }
}

KX_TEST_MAIN_ISOLATED(TestChatProxies)
#include "tst_chatproxies.moc"
