/*
 * Gives QML view tests a main window, a whiteboard window and a window manager to work against,
 * made of real widgets. A test fills a TestHost, sets its manager and whiteboard pointers as
 * needed, and loads a view with LoadView(); proxies take widgets from the host and register with
 * it. TestHost and TestWhiteboard delete the widgets that are left at the end, through QPointers
 * that turn null when something else deletes a widget first. The host owns neither the manager nor
 * the whiteboard.
 */
#pragma once

#include "panels/participantlistview.h"
#include "qml/iqmlwindowmanager.h"
#include "qml/kxproxyitem.h"
#include "qml/kxproxywidgets.h"
#include "qml/kxqmlhost.h"
#include "qml/kxwbqmlhost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QtTest>

#include <memory>

namespace QmlTest {

using KX::QmlWidget;

inline QString ViewPath(const QString& name)
{
    return QStringLiteral(KX_QML_TEST_VIEWS "/") + name;
}

inline void Screenshot(QWidget* widget, const QString& name)
{
    // Saves only when KX_SCREENSHOT_DIR is set, so ordinary runs write nothing; grab() renders the
    // widget even if it is not on screen.
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QDir(dir).filePath(name));
}

// A window manager that answers what the test sets and notes what it is handed.
class TestWindowManager : public QObject, public KX::IQmlWindowManager
{
public:
    bool participantUndocked = false;
    bool chatUndocked = false;
    QPointer<QWidget> paintToolBar;
    QPointer<QMenu> paintMenu;
    QPointer<QMenu> shapeMenu;

    bool isParticipantPanelUndocked() const override { return participantUndocked; }
    bool isChatPanelUndocked() const override { return chatUndocked; }
    void setPaintToolBar(QWidget* toolBar) override { paintToolBar = toolBar; }
    void setPaintMenu(QMenu* menu) override { paintMenu = menu; }
    void setShapeMenu(QMenu* menu) override { shapeMenu = menu; }
    QObject* menuFilter() override { return this; }

    // The menus whose events reached the filter.
    QList<QObject*> filtered;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only QEvent::User is noted, so a test can send one itself and see whether the filter is
        // installed, without ordinary menu events filling the list. Returning false lets each
        // event go on to the menu.
        if (event->type() == QEvent::User)
            filtered << watched;
        return false;
    }
};

// The whiteboard window as its proxies see it: its tool bars, menu bar, workbook bar and histories.
class TestWhiteboard : public KX::KxWbQmlHost
{
public:
    QMap<KX::WbToolBar, QPointer<QWidget>> toolBars;
    QPointer<QMenuBar> menuBar = new QMenuBar;
    QPointer<QWidget> window = new QWidget;
    QPointer<QWidget> workbookBar;
    QPointer<QWidget> history = new QListWidget;
    // Needs window declared above it, since members are set up in that order. As a child of window
    // it goes with it, which is why the destructor does not delete it.
    QPointer<QWidget> customHistory = new QListWidget(window);
    QPointer<QQuickItem> historyProxy;
    int builds = 0;
    int rebuilds = 0;

    TestWhiteboard()
    {
        const QList<QPair<KX::WbToolBar, const char*>> bars{
            {KX::WbToolBar::Main, "Open,Save,Print"}, {KX::WbToolBar::Edit, "Undo,Redo,Cut,Copy,Paste"},
            {KX::WbToolBar::View, "Zoom in,Zoom out,Fit"}, {KX::WbToolBar::Shape, "Line,Box,Ellipse"},
            {KX::WbToolBar::Color, "Black,Red,Blue"}, {KX::WbToolBar::Properties, "Thin,Thick"},
            {KX::WbToolBar::Session, "Share,Stop"}, {KX::WbToolBar::Paint, "Pen,Marker,Text"}};
        for (const auto& b : bars) {
            auto* bar = new QToolBar;
            for (const QString& text : QString::fromLatin1(b.second).split(QLatin1Char(',')))
                bar->addAction(text);
            toolBars.insert(b.first, bar);
        }
        menuBar->addMenu(QStringLiteral("File"));
        menuBar->addMenu(QStringLiteral("Edit"));
    }
    ~TestWhiteboard() override
    {
        for (const QPointer<QWidget>& w : qAsConst(toolBars))
            delete w.data();
        delete menuBar.data();
        delete history.data();
        delete window.data();
    }
    // A tool bar button with a menu among the tool bar's grandchildren.
    QMenu* AddButtonMenu(KX::WbToolBar which, bool paletteOwn)
    {
        // The bar must still exist, or the button gets no parent. The menu belongs to the button
        // and the button to the bar, so both are deleted with the bar.
        auto* button = new QToolButton(toolBars.value(which));
        auto* menu = new QMenu(button);
        menu->setProperty("isDocumentToolBarMenu", paletteOwn);
        return menu;
    }

    void ensureUiBuilt() override { ++builds; }
    QWidget* takeToolBarForQml(KX::WbToolBar which) override
    {
        QWidget* bar = toolBars.value(which);
        // Without a parent the bar can be put into another window, and it stays in toolBars so
        // that the destructor can still find it.
        if (bar)
            bar->setParent(nullptr);
        return bar;
    }
    QMenuBar* takeMenuBarForQml() override { return menuBar; }
    QWidget* createWorkbookBarForQml() override
    {
        auto* bar = new QTabBar(window);
        bar->addTab(QStringLiteral("Workbook 1"));
        bar->addTab(QStringLiteral("Workbook 2"));
        workbookBar = bar;
        return bar;
    }
    QWidget* takeHistoryViewForQml(QQuickItem* proxy) override
    {
        historyProxy = proxy;
        history->setParent(nullptr);
        return history;
    }
    QWidget* customHistoryView() override { return customHistory; }
    void rebuildCustomHistory() override { ++rebuilds; }
    void setHistoryVisibility(bool visible) override { emit SignalHistoryIsVisibleChanged(visible); }
};

// The main window as the QML layer sees it: its form's widgets, handed over and registered the
// way the window does it, and a record of the calls it gets.
class TestHost : public KX::KxQmlHost
{
public:
    QMap<QmlWidget, QPointer<QWidget>> widgets;
    QMap<QmlWidget, QPointer<KX::KxProxyItem>> registered;
    QStringList calls;
    KX::IQmlWindowManager* manager = nullptr;
    QWidget* mainWidget = nullptr;
    KX::KxWbQmlHost* whiteboard = nullptr;

    ~TestHost() override
    {
        for (const QPointer<QWidget>& w : qAsConst(widgets))
            delete w.data();
    }

    QWidget* TakeWidget(QmlWidget which) override
    {
        QWidget* widget = widgets.value(which);
        if (!widget)
            return nullptr;
        // The registered proxy lets go of the widget before it is handed on, so that two proxies
        // do not hold it at once. Its entry in registered stays as it is.
        if (KX::KxProxyItem* proxy = registered.value(which))
            proxy->setWidget(nullptr);
        widget->setParent(nullptr);
        return widget;
    }
    bool RegisterProxy(QmlWidget which, KX::KxProxyItem* proxy) override
    {
        // The first proxy keeps its place while it lives. Once it is destroyed its QPointer reads
        // null, and a new proxy can register for the same widget.
        if (registered.value(which))
            return false;
        registered.insert(which, proxy);
        return true;
    }
    QWidget* MainWidget() override { return mainWidget; }
    KX::IQmlWindowManager* WindowManager() override { return manager; }
    KX::KxWbQmlHost* SharedWhiteBoard() override { return whiteboard; }
    void SendChat() override { calls << QStringLiteral("SendChat"); }
    // Fits the three names that AddMainWindowWidgets() puts into the participant list.
    int ParticipantCount() override { return 3; }

    template <typename T>
    T* Add(QmlWidget which, T* widget)
    {
        // The host deletes the widget at the end, so add each QmlWidget once: a second Add() for
        // it replaces the entry, and the first widget is no longer deleted here.
        widgets.insert(which, widget);
        return widget;
    }
    template <typename T = QWidget>
    T* Widget(QmlWidget which) const
    {
        // Null when the widget was not added, has been deleted or is not a T.
        return qobject_cast<T*>(widgets.value(which).data());
    }

    // The main window's form as far as the QML views show it.
    void AddMainWindowWidgets()
    {
        // Owned by the host as its QObject child, so it is deleted after the destructor's body has
        // deleted the list that shows it.
        auto* model = new QStandardItemModel(0, 2, this);
        for (const char* name : {"Anna Berg", "Ravi Kumar", "Lena Ortiz"})
            model->appendRow({new QStandardItem(QString()), new QStandardItem(QString::fromLatin1(name))});
        model->setHorizontalHeaderLabels({QString(), QStringLiteral("Name")});
        auto* list = Add(QmlWidget::ParticipantList, new ParticipantListView);
        list->verticalHeader()->hide();
        list->setModel(model);
        Add(QmlWidget::HandRaiseList, new ParticipantListView);
        Add(QmlWidget::AutoAcceptCheckBox, new QCheckBox(QStringLiteral("Accept automatically")));
        Add(QmlWidget::ChatToLabel, new QLabel(QStringLiteral("To:")));
        auto* box = Add(QmlWidget::ChatComboBox, new QComboBox);
        box->addItems({QStringLiteral("Public Chat"), QStringLiteral("All Moderators"), QStringLiteral("Anna Berg")});
        auto* browser = Add(QmlWidget::ChatBrowser, new QTextBrowser);
        browser->setHtml(QStringLiteral("<b>Anna Berg:</b> Good morning<br><b>Ravi Kumar:</b> Slides are up"));
        Add(QmlWidget::ChatInput, new QTextEdit);
        auto* scroll = Add(QmlWidget::ChatScrollButton, new QPushButton(QStringLiteral("v")));
        scroll->setCheckable(true);
        scroll->setChecked(true);
        Add(QmlWidget::ChatSendButton, new QPushButton(QStringLiteral(">")));
        auto* phone = Add(QmlWidget::Phone, new QWidget);
        auto* grid = new QGridLayout(phone);
        grid->addWidget(new QLineEdit(QStringLiteral("+1 555 0100")), 0, 0, 1, 3);
        const QString keys = QStringLiteral("123456789*0#");
        // Row 0 holds the number field across three columns, so the keys start in row 1: "0" is at
        // index 10 and lands in row 1 + 10 / 3 = 4, column 10 % 3 = 1, below "8".
        for (int i = 0; i < keys.size(); ++i)
            grid->addWidget(new QPushButton(keys.mid(i, 1)), 1 + i / 3, i % 3);
    }
};

// A QML view in a window of its own, sized to its root.
inline std::unique_ptr<QQuickWidget> LoadView(const QString& file, const QSize& size = QSize(900, 640))
{
    auto view = std::make_unique<QQuickWidget>();
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->resize(size);
    view->setSource(QUrl::fromLocalFile(ViewPath(file)));
    // A local file is loaded within setSource(), so the status is final here. On errors the caller
    // gets null and has to check for it before using the view.
    if (view->status() != QQuickWidget::Ready) {
        for (const QQmlError& e : view->errors())
            qWarning() << e.toString();
        return nullptr;
    }
    return view;
}

template <typename T = QQuickItem>
T* Item(QQuickWidget* view, const QString& name)
{
    // Finds by objectName, not by the QML id, among the root's descendants; the root itself is not
    // searched. The view must have loaded, as rootObject() is null otherwise.
    return view->rootObject()->findChild<T*>(name);
}

} // namespace QmlTest
