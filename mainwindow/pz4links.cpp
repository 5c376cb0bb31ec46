// What the lower layers reach of the main window and the phone controller through their link
// tables: installed once the window is initialised, cleared at its teardown.
#include "mainwindow/pz4.h"

#include "mainwindow/pz4panelhost.h"
#include "mainwindow/pz4phonehost.h"
#include "mainwindow/pz4sessionshost.h"

#include "app/launchname.h"
#include "app/pzapp.h"
#include "dialogs/dialoglinks.h"
#include "dialogs/kxmessageboxdelayedaccept.h"
#include "panels/chatdockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/videodockwidget.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "server/xpslinks.h"
#include "session/sessionlinks.h"
#include "voip/pzphone.h"

#include "core/services/dialoghelpers.h"
#include "core/services/servicelinks.h"

void pz4::InstallLinks()
{
    linksInstalled = true;
    CreatePanelHosts();
    phoneHostObject = std::make_unique<pz4PhoneHost>(this);
    setPhoneHost(phoneHostObject.get());
    updateSessionLinks([this](SessionLinks& links) {
        if (pzphone* controller = phone) {
            links.dial = [controller](const QString& callerId, const QString& number, const QString& server,
                                      int speed, bool mute) {
                return controller->Dial(callerId, number, server, speed, mute);
            };
            links.isCallActive = [controller] { return controller->IsCallActive(-1); };
            links.isIncomingCall = [controller] { return controller->IsIncomingCall(); };
        }
        links.isPhoneEnabled = [] { return Setup::IsPhoneEnabled(); };
        links.storedAlias = [] { return StoredAccountAlias(); };
        links.storeAlias = [](const QString& alias) {
            Pref::SetValue(QStringLiteral("pref_acctAlias"), alias, true, Pref::LeaveEnabled, true);
        };
        links.stopPresentationAction = [this] { SlotActionStopPresentation(); };
    });
    updateDialogLinks([this](DialogLinks& links) {
        links.reportEvent = [this](const QString& reason, const QString& message) {
            SendEvent({{QStringLiteral("reason"), reason}, {QStringLiteral("message"), message}});
        };
    });
    updateServiceLinks([this](ServiceLinks& links) {
        links.statusReport = [this](const QString& lineEnd) { return CurrentCallReport(lineEnd); };
    });
    updateXpsLinks([this](XpsLinks& links) {
        links.autoRemoteMode = [this] { return autoRemoteMode; };
        links.language = [] { return pzApp::GetLanguage(); };
        links.suppressConnectionFailures = [this](bool suppress) { suppressConnectionFailures = suppress; };
        links.setSessionUrls = [this](const QString& feedback, const QString& survey) {
            feedbackUrl = feedback;
            surveyUrl = survey;
        };
        links.scheduleInitialDial = [this] { return ScheduleInitialDial(); };
        links.hideRoomList = [this] { HideRoomList(); };
        if (pzphone* controller = phone) {
            links.micDeviceName = [controller] { return controller->GetMicDeviceName(); };
            links.speakerDeviceName = [controller] { return controller->GetSpeakerDeviceName(); };
        }
        links.showSessionNotice = [this](const QString& text, std::function<void()> closed) {
            ShowNotice(text, std::move(closed));
        };
    });    InstallDialogLinks();
}

void pz4::CreatePanelHosts()
{
    panelHostObject = std::make_unique<pz4PanelHost>(this);
    sessionsHostObject = std::make_unique<pz4SessionsHost>(this);
}

void pz4::InstallPanelHosts()
{
    ui.dockParticipants->SetMainWindow(panelHostObject.get());
    // The Hand Raise list is a participant list of its own: its menu and icons act through the
    // window as well.
    if (ui.listHandRaise)
        ui.listHandRaise->SetPanelHost(panelHostObject.get());
    ui.dockSessions->SetMainWindow(sessionsHostObject.get());
    ui.dockRecordings->SetMainWindow(sessionsHostObject.get());
    ui.dockVideos->SetMainWindow(sessionsHostObject.get());
}

// The panels outlive the window's members by a moment at teardown: they must not call back.
void pz4::RemovePanelHosts()
{
    if (ui.dockParticipants)
        ui.dockParticipants->SetMainWindow(nullptr);
    if (ui.listHandRaise)
        ui.listHandRaise->SetPanelHost(nullptr);
    if (ui.dockSessions)
        ui.dockSessions->SetMainWindow(nullptr);
    if (ui.dockRecordings)
        ui.dockRecordings->SetMainWindow(nullptr);
    if (ui.dockVideos)
        ui.dockVideos->SetMainWindow(nullptr);
}

void pz4::RemoveLinks()
{
    if (!linksInstalled)
        return;
    linksInstalled = false;
    if (phoneHost() == phoneHostObject.get())
        setPhoneHost(nullptr);
    phoneHostObject.reset();
    updateSessionLinks([](SessionLinks& links) {
        links.dial = nullptr;
        links.isCallActive = nullptr;
        links.isIncomingCall = nullptr;
        links.isPhoneEnabled = nullptr;
        links.storedAlias = nullptr;
        links.storeAlias = nullptr;
        links.stopPresentationAction = nullptr;
    });
    updateDialogLinks([](DialogLinks& links) { links.reportEvent = nullptr; });
    updateServiceLinks([](ServiceLinks& links) { links.statusReport = nullptr; });
    updateXpsLinks([](XpsLinks& links) {
        links.autoRemoteMode = nullptr;
        links.language = nullptr;
        links.suppressConnectionFailures = nullptr;
        links.setSessionUrls = nullptr;
        links.scheduleInitialDial = nullptr;
        links.hideRoomList = nullptr;
        links.micDeviceName = nullptr;
        links.speakerDeviceName = nullptr;
        links.showSessionNotice = nullptr;
    });
    RemoveDialogLinks();
    RemovePanelHosts();
}

// A notice of the service, for the account and for a session: its text shown as it stands, never
// as markup, over the window, with OK held back so it is read. It comes with the service's reply,
// whose handling does not wait for it; `closed` runs once it is closed.
void pz4::ShowNotice(const QString& text, std::function<void()> closed)
{
    auto* notice = new KxMessageBoxDelayedAccept(this, text);
    notice->messageLabel()->setTextFormat(Qt::PlainText);
    notice->setWindowTitle(tr("Important Notice"));
    notice->setAcceptDelay(kNoticeDelayMs);
    openRegistered(notice, text, [closed](int) {
        if (closed)
            closed();
    });
}
