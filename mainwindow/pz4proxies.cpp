// The hand-over of the form's widgets to the QML proxies: their registration, taking a widget
// from where it is, and docking the chat, participant and hand-raise widgets back into them.
#include "mainwindow/pz4.h"

#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxchatinputwidget.h"
#include "qml/kxchattextbrowserwidget.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxproxyitem.h"
#include "qml/kxqmlhost.h"
#include "qml/kxwindowmanager.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QQuickWindow>
#include <QStatusBar>
#include <QSizeF>

#include "panels/kxtextbrowser.h"
#include "panels/kxtextedit.h"
#include "panels/participantlistview.h"
#include "sessions/recordedtableview.h"

using KX::QmlWidget;

namespace {

QSize RoundedSize(const KX::KxProxyItem* proxy)
{
    return QSizeF(proxy->width(), proxy->height()).toSize();
}

} // namespace

bool pz4::RegisterProxy(QmlWidget which, KX::KxProxyItem* proxy)
{
    if (!proxy || registeredProxies.value(int(which)))
        return false;
    registeredProxies.insert(int(which), proxy);
    return true;
}

KX::KxProxyItem* pz4::RegisteredProxy(QmlWidget which) const
{
    return registeredProxies.value(int(which));
}

void pz4::SetChatComboBox(KX::KxProxyItem* proxy) { RegisterProxy(QmlWidget::ChatComboBox, proxy); }
void pz4::SetChatToLabel(KX::KxProxyItem* proxy) { RegisterProxy(QmlWidget::ChatToLabel, proxy); }
void pz4::SetChatButton(KX::KxProxyItem* proxy) { RegisterProxy(QmlWidget::ChatSendButton, proxy); }
void pz4::SetChatScrollButton(KX::KxProxyItem* proxy) { RegisterProxy(QmlWidget::ChatScrollButton, proxy); }
void pz4::SetHandRaiseListWidget(KX::KxProxyItem* proxy) { RegisterProxy(QmlWidget::HandRaiseList, proxy); }
void pz4::SetHandRaiseCheckBox(KX::KxProxyItem* proxy) { RegisterProxy(QmlWidget::AutoAcceptCheckBox, proxy); }
bool pz4::SetChatTextBrowserWidget(KX::KxProxyItem* proxy) { return RegisterProxy(QmlWidget::ChatBrowser, proxy); }
bool pz4::SetChatInputWidget(KX::KxProxyItem* proxy) { return RegisterProxy(QmlWidget::ChatInput, proxy); }
bool pz4::SetParticipantListWidget(KX::KxProxyItem* proxy) { return RegisterProxy(QmlWidget::ParticipantList, proxy); }

QWidget* pz4::TakeFromProxy(QmlWidget which, QWidget* widget)
{
    if (KX::KxProxyItem* proxy = RegisteredProxy(which)) {
        if (proxy->widget() == widget)
            proxy->setWidget(nullptr);
    }
    return widget;
}

// A taken widget keeps its panel as its owner: the proxy that embeds it lays it into the view and
// gives it back to the panel when it lets go, so nothing is left without an owner.
QWidget* pz4::TakeWidget(QmlWidget which)
{
    if (!ui.centralWidget)
        return nullptr;
    switch (which) {
    case QmlWidget::Phone: return ui.dockWidgetContentsPhone;
    case QmlWidget::AutoAcceptCheckBox: return TakeFromProxy(which, ui.chkAutoAccept);
    case QmlWidget::ChatToLabel: return TakeFromProxy(which, ui.lblChat);
    case QmlWidget::ChatComboBox: return TakeFromProxy(which, ui.cmbChatTo);
    case QmlWidget::ChatBrowser: return TakeFromProxy(which, ui.browserChat);
    case QmlWidget::ChatInput: return TakeFromProxy(which, ui.editChatInput);
    case QmlWidget::ChatScrollButton: return TakeFromProxy(which, ui.btnScroll);
    case QmlWidget::ChatSendButton: return TakeFromProxy(which, ui.btnSendChat);
    case QmlWidget::HandRaiseList: return TakeFromProxy(which, ui.listHandRaise);
    case QmlWidget::ParticipantList: return TakeFromProxy(which, ui.listParticipants);
    case QmlWidget::SessionList: return TakeSessionList();
    case QmlWidget::StatusBar: return TakeStatusBar();
    }
    return nullptr;
}

// The bar lies over the view's bottom edge: the window's own corner does the resizing.
QWidget* pz4::TakeStatusBar()
{
    if (ui.statusBar)
        ui.statusBar->setSizeGripEnabled(false);
    return ui.statusBar;
}

// The table stays the same object: the session list model and the window's own connections
// follow its signals, which a new table would not carry.
QWidget* pz4::TakeSessionList()
{
    if (!ui.listSessions)
        return nullptr;
    if (ui.dockSessions && ui.dockSessions->TableView() != ui.listSessions)
        ui.dockSessions->SetTableView(ui.listSessions);
    return ui.listSessions;
}

// Letting go of a widget hides it: it shows in its new proxy as it showed before. The proxy lays
// the widget where it stands in the view, also when it held the widget already: a widget laid by
// hand elsewhere since (the view's corner, over the action bar) goes back into its place, which no
// later change of the view would do while the window is hidden in mini-toolbar mode.
void pz4::Embed(QmlWidget which, KX::KxProxyItem* proxy, QWidget* widget)
{
    const bool shown = widget && !widget->isHidden();
    proxy->setWidget(TakeWidget(which));
    if (shown)
        widget->show();
    proxy->syncWidget();
}

void pz4::DockInto(QmlWidget which, QWidget* widget)
{
    KX::KxProxyItem* proxy = RegisteredProxy(which);
    if (!proxy || !widget)
        return;
    const QSize size = RoundedSize(proxy);
    Embed(which, proxy, widget);
    proxy->setSize(size);
}

void pz4::UpdateProxyWidgets(bool keepUndockedChat)
{
    auto* manager = qobject_cast<KX::KxWindowManager*>(windowManager.data());
    if (!keepUndockedChat && manager)
        manager->closeUndockedTextChatPanel();
    for (QmlWidget which : {QmlWidget::ChatScrollButton, QmlWidget::ChatSendButton, QmlWidget::ChatComboBox,
                            QmlWidget::ChatBrowser, QmlWidget::ChatInput}) {
        if (!RegisteredProxy(which))
            return;
    }
    if (KX::KxProxyItem* label = RegisteredProxy(QmlWidget::ChatToLabel))
        Embed(QmlWidget::ChatToLabel, label, ui.lblChat);
    Embed(QmlWidget::ChatScrollButton, RegisteredProxy(QmlWidget::ChatScrollButton), ui.btnScroll);
    Embed(QmlWidget::ChatSendButton, RegisteredProxy(QmlWidget::ChatSendButton), ui.btnSendChat);
    Embed(QmlWidget::ChatComboBox, RegisteredProxy(QmlWidget::ChatComboBox), ui.cmbChatTo);

    KX::KxProxyItem* history = RegisteredProxy(QmlWidget::ChatBrowser);
    const QSize historySize = RoundedSize(history);
    if (auto* browser = qobject_cast<KX::KxChatTextBrowserWidget*>(history))
        browser->setPreferredSize(historySize.width(), historySize.height());
    Embed(QmlWidget::ChatBrowser, history, ui.browserChat);

    KX::KxProxyItem* input = RegisteredProxy(QmlWidget::ChatInput);
    const QSize inputSize = RoundedSize(input);
    auto* inputProxy = qobject_cast<KX::KxChatInputWidget*>(input);
    if (inputProxy)
        inputProxy->setPreferredSize(inputSize.width(), inputSize.height());
    Embed(QmlWidget::ChatInput, input, ui.editChatInput);
    input->setSize(inputSize);
    // The field's height is fixed by the proxy showing it: the floating panel's taller field would
    // reach below the sidebar's chat.
    if (inputProxy)
        inputProxy->setFieldHeight(inputSize.height());
    QTimer::singleShot(kResizeNowMs, this, &pz4::SlotResizeNow);
}

void pz4::DockHandRaisePanel()
{
    if (auto* manager = qobject_cast<KX::KxWindowManager*>(windowManager.data()))
        manager->closeUndockedHandRaisePanel();
    if (!RegisteredProxy(QmlWidget::HandRaiseList) || !RegisteredProxy(QmlWidget::AutoAcceptCheckBox))
        return;
    DockInto(QmlWidget::HandRaiseList, ui.listHandRaise);
    Embed(QmlWidget::AutoAcceptCheckBox, RegisteredProxy(QmlWidget::AutoAcceptCheckBox), ui.chkAutoAccept);
}

void pz4::DockParticipantPanel()
{
    if (auto* manager = qobject_cast<KX::KxWindowManager*>(windowManager.data()))
        manager->closeUndockedParticipantPanel();
    DockInto(QmlWidget::ParticipantList, ui.listParticipants);
}

void pz4::SlotResizeNow()
{
    const QSize current = size();
    resize(current.width(), current.height() + 1);
    resize(current);
}

void pz4::SlotUpdateQmlView()
{
    if (qmlView)
        qmlView->update();
}

void pz4::SlotMenuBarClicked()
{
    // A QtQuick scene has no layers to invalidate: the whole view is drawn again.
    if (qmlView && qmlView->quickWindow())
        qmlView->quickWindow()->update();
}
