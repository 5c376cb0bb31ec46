// Initialisation of the main window.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/pref.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/videodockwidget.h"

#include <QCheckBox>
#include <QPushButton>

KX::HRESULT pz4::Initialize(const QString& dial, const QStringList& args, bool restarted)
{
    Q_UNUSED(args)
    Q_UNUSED(restarted)
    startupString = dial;
    debugToLog.store(Pref::GetBool(QStringLiteral("custom_debug_to_log"), true));
    ui.setupUi(this);
    ui.dockParticipants->AttachTableView(ui.listParticipants);
    ui.dockChat->AttachWidgets(nullptr, ui.dockParticipants, ui.cmbChatTo, ui.browserChat, ui.editChatInput,
                               ui.lblChat, ui.btnSendChat, ui.btnScroll);
    ui.dockSessions->SetTableView(ui.listSessions);
    ui.dockVideos->SetTableView(ui.listVideos);
    ui.dockRecordings->SetTableView(ui.listRecordings);
    ui.dockParticipants->SetHandRaiseDock(ui.dockHandRaise);
    ui.dockHandRaise->AttachWidgets(ui.listHandRaise, ui.chkAutoAccept);
    ui.dockHandRaise->SetParticipantList(ui.dockParticipants);
    autoRemotePin = ReadAutoRemotePin();
    InitializeCallState();
    show();
    return KX::S_OK;
}
