#include "mainwindow/pz4qmlhost.h"

#include "mainwindow/pz4.h"

#include "engine/viewer/kxviewer.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxparticipantlist.h"
#include "qml/kxproxyitem.h"
#include "qml/kxrecordedvideolist.h"
#include "qml/kxsessionlist.h"
#include "qml/kxwbqmlhost.h"
#include "qml/kxwindowmanager.h"
#include "sessions/sessiontableview.h"
#include "web/troubleshootingapi.h"
#include "web/tutoramaapi.h"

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

bool pz4QmlHost::RegisterSessionOptions(QObject* options)
{
    if (!options || m_window->sessionOptions)
        return false;
    m_window->sessionOptions = options;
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

KX::IQmlWindowManager* pz4QmlHost::WindowManager()
{
    return qobject_cast<KX::KxWindowManager*>(m_window->windowManager.data());
}

KX::KxWbQmlHost* pz4QmlHost::SharedWhiteBoard()
{
    return qobject_cast<KX::KxWbQmlHost*>(m_window->whiteboard.data());
}

QString pz4QmlHost::SessionAccessCode(QWidget* sessionTable)
{
    auto* table = qobject_cast<SessionTableView*>(sessionTable);
    if (!table || !table->currentIndex().isValid())
        return QString();
    CPlannedSession session;
    if (KX::Failed(table->GetSessionAtRow(table->currentIndex().row(), session)))
        return QString();
    return session.accessCode;
}

KX::IRecordedVideoList* pz4QmlHost::RecordedVideoList()
{
    return m_window->recordedVideoListModel.get();
}

DialogRecord* pz4QmlHost::RecordDialog()
{
    return m_window->recordDialog;
}

RecordedTableView* pz4QmlHost::RecordingTable()
{
    return m_window->ui.listRecordings;
}

KX::KxSessionList* pz4QmlHost::SessionListModel()
{
    return m_window->sessionListModel.get();
}

Qt::KeyboardModifiers pz4QmlHost::HeldKeys()
{
    Qt::KeyboardModifiers held = Qt::NoModifier;
    if (m_window->IsShiftHeld())
        held |= Qt::ShiftModifier;
    if (m_window->IsControlHeld())
        held |= Qt::ControlModifier;
    return held;
}

KX::KxParticipantList* pz4QmlHost::ParticipantListModel()
{
    return m_window->participantListModel.get();
}

int pz4QmlHost::ParticipantCount()
{
    return m_window->participantListModel ? m_window->participantListModel->count() : 0;
}

KX::KxPortalFileApi* pz4QmlHost::CreatePortalFileApi(QObject* parent)
{
    return new KX::TutoramaApi(parent);
}

KX::KxTroubleshootingApi* pz4QmlHost::CreateTroubleshootingApi(QObject* parent)
{
    return new KX::TroubleShootingApi(parent);
}
