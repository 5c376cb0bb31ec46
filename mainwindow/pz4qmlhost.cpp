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

// The hand-over and the registration are the window's (pz4proxies.cpp).
QWidget* pz4QmlHost::TakeWidget(QmlWidget which)
{
    return m_window->TakeWidget(which);
}

bool pz4QmlHost::RegisterProxy(QmlWidget which, KX::KxProxyItem* proxy)
{
    return m_window->RegisterProxy(which, proxy);
}

KX::KxProxyItem* pz4QmlHost::Proxy(QmlWidget which) const
{
    return m_window->RegisteredProxy(which);
}

void pz4QmlHost::ClearProxies()
{
    m_window->ClearRegisteredProxies();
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
