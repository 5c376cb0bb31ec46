#include "mainwindow/pz4qmlhost.h"

#include "mainwindow/pz4.h"

#include "engine/viewer/kxviewer.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxproxyitem.h"
#include "sessions/sessiontableview.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "panels/kxtextbrowser.h"
#include "panels/kxtextedit.h"
#include "panels/participantlistview.h"
#include "sessions/recordedtableview.h"

using KX::QmlWidget;

pz4QmlHost::pz4QmlHost(pz4* window)
    : m_window(window)
{
}

// The proxy reparents the widget into the view and gives it back to its panel when it goes, so
// the panel stays its owner.
QWidget* pz4QmlHost::TakeWidget(QmlWidget which)
{
    Ui::pz4Class& ui = m_window->ui;
    if (!ui.centralWidget)
        return nullptr;
    switch (which) {
    case QmlWidget::ParticipantList: return ui.listParticipants;
    case QmlWidget::HandRaiseList: return ui.listHandRaise;
    case QmlWidget::AutoAcceptCheckBox: return ui.chkAutoAccept;
    case QmlWidget::VideoList: return ui.listVideos;
    case QmlWidget::RecordingList: return ui.listRecordings;
    case QmlWidget::SessionList: return ui.listSessions;
    case QmlWidget::Phone: return ui.dockWidgetContentsPhone;
    case QmlWidget::ChatToLabel: return ui.lblChat;
    case QmlWidget::ChatComboBox: return ui.cmbChatTo;
    case QmlWidget::ChatBrowser: return ui.browserChat;
    case QmlWidget::ChatInput: return ui.editChatInput;
    case QmlWidget::ChatScrollButton: return ui.btnScroll;
    case QmlWidget::ChatSendButton: return ui.btnSendChat;
    // The action bar and its buttons are built with the window's actions.
    default: return nullptr;
    }
}

bool pz4QmlHost::RegisterProxy(QmlWidget which, KX::KxProxyItem* proxy)
{
    if (!proxy || m_proxies.value(int(which)))
        return false;
    m_proxies.insert(int(which), proxy);
    return true;
}

QWidget* pz4QmlHost::MainWidget()
{
    return m_window;
}

QObject* pz4QmlHost::Notifications()
{
    return m_window->notifications;
}

QObject* pz4QmlHost::SessionOptions()
{
    return m_window->sessionOptions;
}

ParticipantListDockWidget* pz4QmlHost::ParticipantDock()
{
    return m_window->ui.dockParticipants;
}

HandRaiseDockWidget* pz4QmlHost::HandRaiseDock()
{
    return m_window->ui.dockHandRaise;
}

SessionTableView* pz4QmlHost::SessionTable()
{
    return m_window->ui.listSessions;
}

KX::KxViewer* pz4QmlHost::SharedScreenViewer()
{
    return qobject_cast<KX::KxViewer*>(m_window->sharedScreenViewer.data());
}

DialogVoipTuner* pz4QmlHost::AudioTuner()
{
    return m_window->voipTuner;
}

void pz4QmlHost::UpdateQmlView()
{
    emit m_window->SignalQmlViewUpdate();
}
