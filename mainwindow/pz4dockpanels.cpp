// The classic dock panels the menus show and hide: chat, hand raises, participants, and the three
// tabbed docks of planned sessions, videos and recordings, which take turns in one place.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/skin.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/videodockwidget.h"

namespace {

// The edition flag that allows text chat.
constexpr int kChatEditionFlag = 3;

// True only for a dock that sits visibly in the window. A floating one counts as not shown, since
// it takes no room in the shared place.
bool shown(const QDockWidget* dock)
{
    return dock && dock->isVisible() && !dock->isFloating();
}

// Looks at the floating state alone, so a hidden dock can still float. A null dock gives false,
// which is why callers pass their pick on to the null-checked showDock.
bool floats(const QDockWidget* dock)
{
    return dock && dock->isFloating();
}

void showDock(QDockWidget* dock)
{
    if (dock)
        dock->show();
}

void hideDock(QDockWidget* dock)
{
    if (dock)
        dock->hide();
}

} // namespace

// When not allowed, the dock is hidden whatever its state, so a toggle can close a forbidden panel
// but never open it.
void pz4::ToggleDock(QWidget* dock, bool allowed)
{
    if (!dock)
        return;
    // The panel's own state: the QML proxy holding it may be hidden with its page.
    dock->setVisible(allowed && dock->isHidden());
}

void pz4::SlotActionTextChat()
{
    // Without a skin, chat counts as not allowed.
    const Skin* skin = Skin::Instance();
    ToggleDock(ui.dockChat, skin && skin->Flag(kChatEditionFlag));
}

void pz4::SlotActionHandList()
{
    ToggleDock(ui.dockHandRaise, handRaiseListShown);
}

void pz4::SlotActionPList()
{
    ToggleDock(ui.dockParticipants, participantListVisible);
}

void pz4::ShowTabbedDock(QDockWidget* dock)
{
    if (!dock || dock->isFloating() || dock->isVisible())
        return;
    // The casts give the braced list one element type; the three docks are of different classes.
    for (QDockWidget* other : {static_cast<QDockWidget*>(ui.dockSessions), static_cast<QDockWidget*>(ui.dockVideos),
                               static_cast<QDockWidget*>(ui.dockRecordings)}) {
        if (other != dock)
            hideDock(other);
    }
    dock->show();
}

void pz4::SlotActionShowSessions()
{
    ShowTabbedDock(ui.dockSessions);
    if (initialDialPending)
        HideRoomList();
}

void pz4::SlotActionShowVideos()
{
    ShowTabbedDock(ui.dockVideos);
}

void pz4::SlotActionShowRecordings()
{
    ShowTabbedDock(ui.dockRecordings);
}

// Steps the shared place from sessions to videos to recordings and back, passing over floating
// docks. With videos floating, sessions gives way to recordings, and the next call brings sessions
// back.
void pz4::SlotActionSessions(bool)
{
    QDockWidget* sessions = ui.dockSessions;
    QDockWidget* videos = ui.dockVideos;
    QDockWidget* recordings = ui.dockRecordings;
    if (shown(sessions)) {
        // If recordings floats as well, there is nothing to change to and sessions stays.
        QDockWidget* next = floats(videos) ? recordings : videos;
        if (floats(next))
            return;
        hideDock(sessions);
        showDock(next);
        return;
    }
    // Sessions is not docked in view here; this asks whether videos is not either.
    if (!videos || !videos->isVisible() || floats(videos)) {
        if (shown(recordings)) {
            QDockWidget* next = !floats(sessions) ? sessions : !floats(videos) ? videos : nullptr;
            if (!next)
                return;
            hideDock(recordings);
            showDock(next);
            return;
        }
        // None of the three is docked in view, so the round starts at sessions, which is docked
        // again if it was floating.
        showDock(sessions);
        if (sessions)
            sessions->setFloating(false);
        return;
    }
    QDockWidget* next = !floats(recordings) ? recordings : !floats(sessions) ? sessions : nullptr;
    hideDock(videos);
    showDock(next);
}

// Floating off leaves the place empty, so the first of sessions and videos that isn't floating
// fills it. Docking again takes the place back from both.
void pz4::SlotRecordingDockFloat(bool floating)
{
    if (floating) {
        if (!floats(ui.dockSessions))
            showDock(ui.dockSessions);
        else if (!floats(ui.dockVideos))
            showDock(ui.dockVideos);
        return;
    }
    hideDock(ui.dockSessions);
    hideDock(ui.dockVideos);
}

void pz4::SlotVideoDockFloat(bool floating)
{
    if (floating) {
        showDock(ui.dockRecordings);
        // Recordings floating too leaves the place still empty. ScheduleInitialDial comes last in
        // the test, so it is called only when sessions could fill the gap.
        if (floats(ui.dockRecordings) && !floats(ui.dockSessions) && !ScheduleInitialDial())
            showDock(ui.dockSessions);
        return;
    }
    hideDock(ui.dockRecordings);
    if (!ScheduleInitialDial())
        hideDock(ui.dockSessions);
}

void pz4::SlotSessionDockFloat(bool floating)
{
    if (floating) {
        if (!floats(ui.dockVideos))
            showDock(ui.dockVideos);
        else if (!floats(ui.dockRecordings))
            showDock(ui.dockRecordings);
        return;
    }
    hideDock(ui.dockVideos);
    hideDock(ui.dockRecordings);
    // During a call the docked session list goes too, leaving none of the three on view.
    if (inCall)
        hideDock(ui.dockSessions);
}
