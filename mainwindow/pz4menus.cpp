// The action bar's pop-up menus (disconnect, mute, presentation, record, annotate), and the menus
// filled just before they open: microphones and speakers, moderators, account profiles.
#include "mainwindow/pz4.h"

#include "core/desktop/pictures.h"
#include "mainwindow/pz4formparts.h"

#include "annotation/annotationtoolbar.h"
#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "voip/pzphone.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Entry data for commands that are not profiles. A profile entry carries its row, counted from 0,
// so a negative number can never be mistaken for one.
constexpr int kRevertProfile = -1;
constexpr int kManageProfiles = -2;
// The values double as positions in the actions of ui.menuAudio: FillDeviceMenu and
// ChangeAudioDevice index with them. Reordering the two submenus there means changing these
// numbers too.
enum DeviceMenu { Microphones = 0, Speakers = 1 };

// The menu owns the returned action. Callers keep the pointer only to compare it with what
// RunButtonMenu returns, so it must not be used once the menu is gone.
QAction* addEntry(QMenu& menu, const QString& icon, const QString& text, const QString& shortcut)
{
    QAction* action = menu.addAction(KX::Picture(icon), text);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

} // namespace

// Shared tail of the button menus: blocks until the menu closes and returns the chosen action, or
// null when it was dismissed. The action belongs to the menu, so the caller has to keep the menu
// alive until it has compared the result.
QAction* pz4::RunButtonMenu(QMenu& menu, QWidget* button, const QPoint& position)
{
    openButtonMenu = &menu;
    if (button)
        button->setFocusProxy(&menu);
    // Has to come before exec, which blocks: the open menu takes the mouse release, and the button
    // would otherwise stay drawn as pressed. The cast to QAbstractButton covers both push buttons
    // and tool buttons.
    if (auto* push = qobject_cast<QAbstractButton*>(button))
        push->setDown(false);
    QAction* chosen = menu.exec(position);
    // The callers build their menus on the stack, so the button must stop forwarding its focus
    // before the menu is destroyed.
    if (button)
        button->setFocusProxy(nullptr);
    return chosen;
}

void pz4::SlotDisconnectMenu(QPushButton* button, const QPoint& position)
{
    QMenu menu(tr("Disconnect Menu"), this);
    QAction* everyone = addEntry(menu, QStringLiteral("stop.png"), texts.disconnectEveryone, QStringLiteral("Alt+E"));
    QAction* myself = addEntry(menu, QStringLiteral("error.png"), texts.disconnectMyself, QStringLiteral("Alt+D"));
    QAction* chosen = RunButtonMenu(menu, button, position);
    if (chosen == everyone)
        SlotActionDisconnectAll();
    else if (chosen == myself)
        SlotActionDisconnect();
}

void pz4::SlotMuteMenu(QPushButton* button, const QPoint& position)
{
    QMenu menu(tr("Mute Menu"), this);
    // Decides only the wording and picture. Choosing the entry runs SlotActionMute, which follows
    // the rules for raised hands, so "Unmute" can end in a raised hand for a guest who may not
    // unmute himself. Without a phone the entry offers to mute.
    const bool muted = phone && phone->IsMicMuted();
    QAction* me = addEntry(menu, muted ? QStringLiteral("microphone2.png") : QStringLiteral("microphone2_off.png"),
                           muted ? tr("Unmute My &Mic") : tr("Mute My &Mic"), QStringLiteral("Alt+M"));
    QAction* all = addEntry(menu, QStringLiteral("all-muted.png"), texts.muteEveryone, QStringLiteral("Alt+V"));
    QAction* none = addEntry(menu, QStringLiteral("all-unmuted.png"), texts.unmuteEveryone, QStringLiteral("Alt+U"));
    QAction* chosen = RunButtonMenu(menu, button, position);
    if (chosen == me)
        SlotActionMute();
    else if (chosen == all)
        SlotActionMuteAll();
    else if (chosen == none)
        SlotActionUnMuteAll();
}

void pz4::SlotPresentationMenu(QPushButton* button, const QPoint& position)
{
    QMenu menu(tr("Presentation Menu"), this);
    // Stays false without a client or an engine, and the menu then offers to resume. Either
    // wording leads to the same slot.
    bool sharing = false;
    if (client && client->Engine())
        client->Engine()->IsSharing(&sharing);
    QAction* entry = sharing ? addEntry(menu, QStringLiteral("scroll_pause.png"), tr("Pause &Presentation"),
                                        QStringLiteral("Alt+P"))
                             : addEntry(menu, QStringLiteral("scroll_run.png"), tr("Resume &Presentation"),
                                        QStringLiteral("Alt+P"));
    if (RunButtonMenu(menu, button, position) == entry)
        SlotActionPausePresentation();
}

void pz4::SlotRecordMenu(QToolButton* button, const QPoint&)
{
    QMenu menu(tr("Recording Menu"), this);
    // Both stay null when this recorder cannot record here, and the menu then holds neither entry.
    QAction* start = nullptr;
    QAction* stop = nullptr;
    if (recordDialog && recordDialog->CanRecordHere()) {
        start = addEntry(menu, QStringLiteral("videocamera_run.png"), tr("Start Recording"), QString());
        start->setEnabled(recordDialog->CanStartRecording());
        stop = addEntry(menu, QStringLiteral("videocamera_stop.png"), tr("Stop Recording"), QString());
        stop->setEnabled(recordDialog->CanStopRecording());
    }
    QAction* open = addEntry(menu, QStringLiteral("videocamera.png"), tr("Open Recording Dialog..."), QString());
    QAction* online = nullptr;
    if (accountInfo.isHost)
        online = addEntry(menu, QStringLiteral("movie_view.png"), tr("Manage My Recordings Online..."), QString());
    QAction* chosen = RunButtonMenu(menu, button, QCursor::pos());
    // This test must stand before the comparisons. A dismissed menu returns null, and with start
    // left at null the first comparison would match and start a recording nobody asked for.
    if (!chosen || !recordDialog)
        return;
    if (chosen == start)
        recordDialog->StartRecording(false);
    else if (chosen == stop)
        recordDialog->StopRecording();
    else if (chosen == open)
        recordDialog->ShowDialog(this);
    else if (chosen == online)
        recordDialog->SlotManageMyLibrary();
}

void pz4::SlotAnnotateMenu(QToolButton* button, const QPoint&)
{
    QMenu menu(tr("Annotate Menu"), this);
    QAction* board = nullptr;
    if ((skin && skin->WhiteboardAlways()) || accountInfo.ge) {
        board = menu.addAction(tr("Shared Whiteboard"));
        board->setCheckable(true);
        auto* window = qobject_cast<QWidget*>(whiteboard.data());
        // The tick shows what is on screen as the menu opens, so that the click, which flips it,
        // yields the state wanted.
        board->setChecked(window && window->isVisible());
    }
    QAction* annotations = menu.addAction(tr("Desktop Annotations"));
    annotations->setCheckable(true);
    auto* toolbar = qobject_cast<QWidget*>(annotationToolbar.data());
    annotations->setChecked(toolbar && toolbar->isVisible());
    QAction* chosen = RunButtonMenu(menu, button, QCursor::pos());
    // The null test is needed because board is null when the whiteboard is not offered, and a
    // dismissed menu would then equal it. By now the click has flipped the tick: a visible board
    // was ticked, is now unticked, and annotateRequested gets false.
    if (chosen && chosen == board) {
        if (KX::SharedWhiteBoard* window = SharedBoard())
            window->annotateRequested(board->isChecked());
    } else if (chosen == annotations) {
        if (auto* overlay = qobject_cast<AnnotationToolbar*>(annotationToolbar.data()))
            overlay->showAnnotation(annotations->isChecked(), false);
    }
}

// Rebuilds one of the two device submenus from the phone's present list. The layout is a contract
// with ChangeAudioDevice: device names first, then a separator, then the volume command as the
// last action.
void pz4::FillDeviceMenu(int which)
{
    if (!ui.menuAudio || ui.menuAudio->actions().size() <= which)
        return;
    QMenu* menu = ui.menuAudio->actions().at(which)->menu();
    if (!menu)
        return;
    // Clearing also deletes the actions the menu owns, and their connections with them, so
    // repeated openings do not pile up volume control handlers.
    menu->clear();
    if (phone) {
        const QVector<QString> names = which == Microphones ? phone->GetMicDeviceNames() : phone->GetSpeakerDeviceNames();
        const int current = which == Microphones ? phone->GetMicDeviceIndex() : phone->GetSpeakerDeviceIndex();
        for (int i = 0; i < names.size(); ++i) {
            QAction* entry = menu->addAction(names.at(i));
            // Bold marks the device in use. An index outside the list simply marks none.
            if (i == current) {
                QFont font = entry->font();
                font.setWeight(kBoldWeight);
                entry->setFont(font);
            }
        }
    }
    menu->addSeparator();
    QAction* volume = menu->addAction(tr("&Volume Control"));
    connect(volume, &QAction::triggered, this,
            which == Microphones ? &pz4::SlotShowMicVolumeControl : &pz4::SlotShowSpeakerVolumeControl);
}

void pz4::SlotMicrophoneMenuAboutToShow()
{
    FillDeviceMenu(Microphones);
}

void pz4::SlotSpeakerMenuAboutToShow()
{
    FillDeviceMenu(Speakers);
}

// The device is selected by the entry's text, so the entries must show the names just as the phone
// reported them. With two microphones the menu holds four actions: positions 0 and 1 select a
// device, 2 is the separator and 3 is the volume command.
void pz4::ChangeAudioDevice(int which, QAction* action)
{
    if (!action || action->isSeparator() || !phone || !ui.menuAudio || ui.menuAudio->actions().size() <= which)
        return;
    QMenu* menu = ui.menuAudio->actions().at(which)->menu();
    // The volume command has its own handler and is recognised here only by being last. An entry
    // appended after it would make "Volume Control" pass for a device name.
    if (!menu || menu->actions().isEmpty() || menu->actions().last() == action)
        return;
    if (which == Microphones)
        phone->SelectMicDevice(action->text(), true);
    else
        phone->SelectSpeakerDevice(action->text(), true);
}

void pz4::SlotChangeAudioInputDevice(QAction* action)
{
    ChangeAudioDevice(Microphones, action);
}

void pz4::SlotChangeAudioOutputDevice(QAction* action)
{
    ChangeAudioDevice(Speakers, action);
}

void pz4::SlotManageModeratorsAboutToShow()
{
    QMenu* menu = ui.actionChange_Moderators ? ui.actionChange_Moderators->menu() : nullptr;
    if (!menu)
        return;
    menu->clear();
    menu->addAction(tr("Click to grant/revoke privilege"))->setEnabled(false);
    menu->addSeparator();
    ParticipantListDockWidget* dock = ui.dockParticipants;
    int count = 0;
    // Without a list of participants the menu keeps just its disabled heading.
    if (!dock || KX::Failed(dock->GetCount(&count)))
        return;
    for (int row = 0; row < count; ++row) {
        CParticipant* p = nullptr;
        // One unreadable row does not end the list. The local participant is left out, as is
        // whoever cannot moderate.
        if (KX::Failed(dock->GetParticipant(row, &p)) || !p || p->isLocal || !p->canModerate)
            continue;
        QAction* entry = menu->addAction(p->moderator ? p->displayName + tr(" (Mod)") : p->displayName);
        if (p->moderator) {
            QFont font = entry->font();
            font.setWeight(kBoldWeight);
            entry->setFont(font);
        }
        // The client's text is stored, not the pointer: the participant is looked up again on the
        // click, and one who has left by then is simply not found.
        entry->setData(p->ClientText());
        connect(entry, &QAction::triggered, this, &pz4::SlotGrantRevokeModerator);
    }
}

void pz4::SlotGrantRevokeModerator()
{
    CParticipant* me = GetMyParticipant();
    // Works only when called through an entry's signal. Called directly, sender() is null and
    // nothing happens.
    auto* entry = qobject_cast<QAction*>(sender());
    if (!me || !me->host || !entry || !client || !ui.dockParticipants)
        return;
    CParticipant* p = nullptr;
    if (KX::Failed(ui.dockParticipants->FindParticipantByClient(entry->data().toString().toUpper(), &p)) || !p)
        return;
    // Grant or revoke follows the state at the time of the click, not the "(Mod)" label, which
    // dates from when the menu was filled.
    if (p->moderator)
        client->RemoveModerator(p->ClientText());
    else
        client->AddModerator(p->ClientText());
}

// Every entry carries what the profile trigger acts on: a profile's index, or one of the two
// commands; reverting runs the revert, never a profile numbered −1.
void pz4::SlotAccountProfiles(const QList<QString>& names, int current, bool revertOnly)
{
    QMenu* menu = ui.menuProfileManage;
    if (!menu)
        return;
    menu->setEnabled(true);
    menu->clear();
    // Gathers the entries that go to SlotAccountProfileTrigger. The revert entry stays out of it,
    // or one click would run both the revert and the trigger.
    QList<QAction*> entries;
    if (revertOnly) {
        menu->addSeparator();
        QAction* revert = menu->addAction(tr("Revert"));
        revert->setData(kRevertProfile);
        // The revert is the preferences' own; no profile has the number −1.
        if (setup)
            connect(revert, SIGNAL(triggered()), setup, SLOT(SlotProfileRevert()));
    } else {
        for (int i = 0; i < names.size(); ++i) {
            QAction* entry = menu->addAction(names.at(i));
            entry->setData(i);
            // Only the current profile is made checkable. A current of -1 ticks nothing, and the
            // rows keep their numbers: three names give 0, 1 and 2.
            if (i == current) {
                entry->setCheckable(true);
                entry->setChecked(true);
            }
            entries << entry;
        }
    }
    menu->addSeparator();
    QAction* manage = menu->addAction(tr("Manage Account Profiles"));
    manage->setData(kManageProfiles);
    entries << manage;
    for (QAction* entry : entries)
        connect(entry, &QAction::triggered, this, &pz4::SlotAccountProfileTrigger);
}
