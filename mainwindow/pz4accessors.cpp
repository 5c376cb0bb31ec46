// What other objects read and set of the window: its docks, tables and dialogs, the session
// client's presentation flags, the interface scale, and the state store's link to the window.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "session/kxevent.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "engine/ipanoptix.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include <QMetaMethod>

CParticipant* pz4::GetMyParticipant() const
{
    return ui.dockParticipants ? ui.dockParticipants->LocalParticipant() : nullptr;
}

ParticipantListDockWidget* pz4::GetParticipantDock() const
{
    return ui.dockParticipants;
}

HandRaiseDockWidget* pz4::GetHandRaiseDock() const
{
    return ui.dockHandRaise;
}

ChatDockWidget* pz4::GetChatDock() const
{
    return ui.dockChat;
}

SessionTableView* pz4::GetSessionDockTable() const
{
    return ui.dockSessions ? ui.dockSessions->TableView() : nullptr;
}

bool pz4::IsPresentationGranted() const
{
    return client && client->HasPresenter();
}

bool pz4::IsMyselfPresenter() const
{
    return client && client->IAmPresenter();
}

bool pz4::IsPresenting() const
{
    if (!client)
        return false;
    bool sharing = client->IAmPresenting();
    if (IPanoptix* engine = client->Engine())
        engine->IsSharing(&sharing);
    return sharing;
}

double pz4::DpiScale(int logicalDpi)
{
    if (logicalDpi <= kDpiScale1)
        return 1.0;
    if (logicalDpi <= kDpiScale125)
        return 1.25;
    if (logicalDpi <= kDpiScale15)
        return 1.5;
    return 2.0;
}

KX::HRESULT pz4::GetPlannedSession(const QString& id, CPlannedSession& session) const
{
    if (!ui.dockSessions)
        return KX::E_FAIL;
    return ui.dockSessions->GetSession(id, session);
}

KX::HRESULT pz4::GetPlannedSessions(QList<CPlannedSession>& sessions) const
{
    SessionTableView* table = GetSessionDockTable();
    if (!table)
        return KX::E_FAIL;
    CPlannedSessionVector all;
    const KX::HRESULT result = table->GetSessions(all);
    sessions = QList<CPlannedSession>(all.begin(), all.end());
    return result;
}

void pz4::EditSessionInDock(QWidget* parent, CPlannedSession& session)
{
    if (ui.dockSessions)
        ui.dockSessions->EditSession(session, parent);
}

void pz4::SetSessionDockParent(QWidget* parent)
{
    if (ui.dockSessions)
        ui.dockSessions->AddSession(parent);
}

void pz4::SetWbPasteEnabled(bool enabled)
{
    if (KX::SharedWhiteBoard* board = SharedBoard())
        board->setPasteEnabled(enabled);
}

bool pz4::SetUserIdleTime(int seconds)
{
    if (seconds == userIdleSeconds)
        return true;
    userIdleSeconds = seconds;
    // A new threshold starts its own clock, with a check interval to match.
    idleClockStarted = false;
    return false;
}

void pz4::DisconnectStateStore()
{
    KxEvent* hub = stateEngine ? stateEngine->GetEvent() : nullptr;
    if (!hub)
        return;
    // Each hub signal "Signal<name>" leaves the window's slot "Slot<name>".
    static const char* const kNames[] = {
        "RunningAsAdmin(bool)", "SslAvailable(bool)", "ConnectedData(bool,bool,bool)",
        "ConnectedVoip(bool,bool,bool)", "ConnectedCall(bool)", "SessionAccessCode(QString)", "SessionTitle(QString)",
        "SessionDialInNumbers(QString,QString)", "UnrecognizedMedia()", "CorruptMedia(QString)",
        "ReBootRequired(QString)", "DriverDisabled(QString)", "DriverNotFound(QString)", "UsingDriver(bool)",
        "LocalBitmap(QImage)", "TryCloseWindow()", "ChatReset()"};
    const QMetaObject* hubMeta = hub->metaObject();
    const QMetaObject* ownMeta = metaObject();
    for (const char* name : kNames) {
        const int signal = hubMeta->indexOfSignal(QByteArray("Signal") + name);
        const int slot = ownMeta->indexOfMethod(QByteArray("Slot") + name);
        if (signal >= 0 && slot >= 0)
            disconnect(hub, hubMeta->method(signal), this, ownMeta->method(slot));
    }
}
