// The window's own translated texts, its title and role words, and the menu bar shared with the
// whiteboard window.
#include "mainwindow/pz4.h"

#include "panels/participantlistdockwidget.h"

#include "core/services/appversion.h"

#include <QMainWindow>
#include <QMenuBar>

// Refills the stored strings in the current language. It sets them on no action, so whatever shows
// one has to read it again afterwards. Opposites such as lock and unlock are both kept, ready for
// whichever the state calls for, and the ampersand marks the letter used as the keyboard mnemonic.
void pz4::UpdateTexts()
{
    // The title goes to the top-level widget, which is another one than this if this widget sits
    // inside a parent window.
    window()->setWindowTitle(GetWindowTitleText());

    Texts& t = texts;
    t.voicemail = tr("voicemail");
    t.voicemails = tr("voicemails");
    t.addMeeting = tr("Add &New Meeting");
    t.hostMeeting = tr("H&ost a Meeting");
    t.joinMeeting = tr("&Join a Meeting");
    t.accountSettings = tr("Account Settings");
    t.networkSettings = tr("Network Settings");
    t.audioWizard = tr("Audio Tuning &Wizard");
    t.invite = tr("&Invite Others");
    t.lock = tr("&Lock Meeting");
    t.unlock = tr("Un&lock Meeting");
    t.updating = tr("Updating...");
    t.raiseHand = tr("Raise &Hand");
    t.lowerHand = tr("Lower &Hand");
    t.muteMe = tr("Mute My &Mic");
    t.unmuteMe = tr("Unmute My &Mic");
    t.muteEveryone = tr("Mute E&veryone");
    t.unmuteEveryone = tr("&Unmute Everyone");
    t.disconnect = tr("&Disconnect");
    t.disconnectMyself = tr("&Disconnect Myself");
    t.disconnectEveryone = tr("Disconnect &Everyone");
    t.viewPresentation = tr("View P&resentation");
    t.hidePresentation = tr("Hide P&resentation");
    t.startPresenting = tr("&Start Presenting");
    t.presentationSettings = tr("Presentation Set&tings");
    t.pause = tr("Pause &Presentation");
    t.resume = tr("Resume &Presentation");

    // The role words are handed over as one whole struct, so a word added to it has to be filled
    // here too, or it goes out with its default value.
    ParticipantRoleWords words;
    words.host = tr("Host");
    words.guest = tr("Guest");
    words.moderator = tr("Moderator");
    words.presenting = tr("Presenting");
    words.supported = tr("Supported");
    words.supporting = tr("Supporting");
    setParticipantRoleWords(words);
}

void pz4::BuildMenus(bool whiteboardMenus)
{
    if (!ui.menuBar)
        return;
    // The whiteboard window lends its menus while it is in front; on X11 they go into this
    // window's own menu bar.
    QList<QAction*> lent;
    if (auto* board = qobject_cast<QMainWindow*>(whiteboard.data())) {
        if (QMenuBar* bar = board->menuBar())
            lent = bar->actions();
    }
    const QList<QAction*>& out = whiteboardMenus ? menuBarActions : lent;
    const QList<QAction*>& in = whiteboardMenus ? lent : menuBarActions;
    // Taking out comes first, so the incoming menus never stand beside the outgoing ones. The
    // whiteboard's bar keeps its actions, since a QAction can belong to several widgets. With no
    // whiteboard window the lent list is empty: a call with false then removes nothing and puts
    // this window's own menus in.
    for (QAction* action : out)
        ui.menuBar->removeAction(action);
    for (QAction* action : in)
        ui.menuBar->addAction(action);
}
