/*
 * Answers the QML layer's questions about the main window by reading the window's members or
 * passing the call on to it. The host adds no state beyond its window pointer: proxies, session
 * options, models and the shared-screen viewer all stay with the window. That pointer is used
 * without a test, so the window must outlive the host. Objects the window holds under a general
 * type are cast on each call, and one that is absent or of another class comes back as null.
 * Models and view objects appear in the course of pz4::LoadMainView, so callers must expect null
 * before then.
 */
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
#include "whiteboard/window/sharedwhiteboard.h"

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

// The window is not passed on as QObject parent, because it already owns the host through a
// unique_ptr and a parent would be a second owner.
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

// The first object wins: null is refused, and so is a second object while the slot is filled. The
// caller learns from false that its object was not taken.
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

// The window stores the viewer as a plain widget, so one that is not a KxViewer also gives null
// here.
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
    // The window is not the QML face itself: it hands that out.
    auto* board = qobject_cast<KX::SharedWhiteBoard*>(m_window->whiteboard.data());
    return board ? board->qmlHost() : nullptr;
}

// Reads the code of the table's current row: with row 2 current, GetSessionAtRow(2, session) fills
// the session and its accessCode is returned. A widget that is no SessionTableView, a table
// without a current row and a failed read all give an empty string, which a caller cannot tell
// from a session without a code.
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

// Builds the flags from the window's own key queries. With both keys down the result is
// ShiftModifier | ControlModifier; Alt and other modifiers are not reported.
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

// Gives 0 before the model is made, the same as for an empty list.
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
