// The desktop menus that QML buttons open: audio devices, whiteboard and screen-sharing presenter
// control, the account's rooms and the room actions.
#include "qml/kxwindowmanager.h"

#include "core/desktop/pictures.h"

#include "core/result.h"
#include "core/services/dialoghelpers.h"
#include "core/services/textutils.h"
#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/skin.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionlist.h"
#include "qml/kxsessionoptions.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"

#include <QMenu>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>

namespace KX {

namespace {

constexpr const char* kBoardIcon = ":/Images/Resources/whiteboard_24x24.png";
constexpr const char* kStopIcon = ":/Images/Resources/media_stop.png";
constexpr const char* kPresenterIcon = ":/Images/Resources/user.png";
constexpr const char* kChangePresenterIcon = ":/Images/Resources/user_into.png";
constexpr const char* kScreenshareWhiteboardIcon = ":/Images/Resources/white-board.png";
constexpr const char* kMuteAllIcon = ":/Images/Resources/all-muted.png";
constexpr const char* kUnmuteAllIcon = ":/Images/Resources/all-unmuted.png";
// The device menus mark the device in use by this font weight alone; its entry gets no check mark.
constexpr int kCurrentDeviceWeight = 75;

// The path is read as Latin-1, so a resource path passed here must hold no characters outside that
// set.
QIcon icon(const char* path)
{
    return KX::Picture(QLatin1String(path));
}

// A full or limited moderator, as the session client records the local participant from the
// service's answer (never from what a peer says).
bool localModerator()
{
    // With no session client yet, the answer is no, so moderator entries stay closed until a
    // client exists.
    PanoptixClient* client = PanoptixClient::Instance();
    return client && (client->Moderator() || client->ActiveSession().modLim);
}

// What a room entry dials: its access code as the list has it, with voice or not.
struct RoomChoice
{
    QString accessCode;
    bool voice = true;
};

} // namespace

} // namespace KX

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// closes before it and opens again after. It must also come before the first use of RoomChoice in
// a QVariant further down.
Q_DECLARE_METATYPE(KX::RoomChoice)

namespace KX {

// The menu opens under the QML button that asked for it, wherever that button's view is. It is not
// run in a loop of its own: the session's and the board's events that come while it is open (a
// board share taken up again, a presenter handed on) would run inside the button's click, and the
// bar could go away under it.
void KxWindowManager::popupMenu(QMenu* menu, QObject* object)
{
    // Null, or an object that is not a Quick item, ends here: the menu has been filled by then but
    // does not open.
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return;
    // Some of these views may be null; the loop skips them. The main view, where there is one, is
    // put in front and so tried first.
    QList<QQuickWidget*> views{m_miniToolbarView, m_participantView, m_textChatView, m_handRaiseView};
    if (m_host && m_host->MainView())
        views.prepend(m_host->MainView());
    // The cursor's place is the fallback for a button that belongs to none of the listed views.
    QPoint at = QCursor::pos();
    for (QQuickWidget* view : views) {
        // A QQuickWidget renders its items in a hidden window of its own, so the button's window
        // is compared with quickWindow() and not with the widget's visible window.
        if (view && view->quickWindow() == item->window()) {
            // The lower left corner of the button becomes a desktop point. A button 24 high at
            // (40, 10) in a view whose corner is at (100, 200) gives (40, 34) in the scene and
            // opens the menu at (140, 234).
            at = view->mapToGlobal(item->mapToScene(QPointF(0, item->height())).toPoint());
            break;
        }
    }
    // popup() returns at once, so the menu has to outlive this call. The callers pass menus held
    // as members, never one on the stack.
    menu->popup(at);
}

void KxWindowManager::showOutputDevicesMenu(QObject* object)
{
    // The menu is made and connected once, then refilled at each opening. Connecting at each
    // opening would run the slot several times for one click.
    if (!m_outputDevicesMenu) {
        m_outputDevicesMenu = new QMenu(m_miniToolbarView);
        connect(m_outputDevicesMenu, &QMenu::triggered, this, &KxWindowManager::SlotChangeAudioOutputDevice);
    }
    m_outputDevicesMenu->clear();
    if (pzphone* phone = pzphone::Instance()) {
        const QVector<QString> names = phone->GetSpeakerDeviceNames();
        const int current = phone->GetSpeakerDeviceIndex();
        for (int i = 0; i < names.size(); ++i) {
            QAction* entry = m_outputDevicesMenu->addAction(names.at(i));
            // The data is the position in the phone's list of names, which the slot hands back as
            // the device index. The text is for display only, so two devices of the same name stay
            // distinct.
            entry->setData(i);
            if (i == current) {
                QFont font = entry->font();
                font.setWeight(kCurrentDeviceWeight);
                entry->setFont(font);
            }
        }
    }
    m_outputDevicesMenu->addSeparator();
    m_outputDevicesMenu->addAction(tr("Volume Control"), this, &KxWindowManager::SlotShowOutputVolumeControl);
    popupMenu(m_outputDevicesMenu, object);
}

void KxWindowManager::showInputDevicesMenu(QObject* object)
{
    if (!m_inputDevicesMenu) {
        m_inputDevicesMenu = new QMenu(m_miniToolbarView);
        connect(m_inputDevicesMenu, &QMenu::triggered, this, &KxWindowManager::SlotChangeAudioInputDevice);
    }
    m_inputDevicesMenu->clear();
    if (pzphone* phone = pzphone::Instance()) {
        const QVector<QString> names = phone->GetMicDeviceNames();
        const int current = phone->GetMicDeviceIndex();
        for (int i = 0; i < names.size(); ++i) {
            QAction* entry = m_inputDevicesMenu->addAction(names.at(i));
            entry->setData(i);
            if (i == current) {
                QFont font = entry->font();
                font.setWeight(kCurrentDeviceWeight);
                entry->setFont(font);
            }
        }
    }
    m_inputDevicesMenu->addSeparator();
    m_inputDevicesMenu->addAction(tr("Volume Control"), this, &KxWindowManager::SlotShowInputVolumeControl);
    // The mute entries need all three: an account skin other than this edition, a local moderator,
    // and a host to carry the action out.
    if (!Skin::IsEdition(Skin::AccountSkinKey(), QStringLiteral("wrf")) && localModerator() && m_host) {
        // As in the Audio menu: there is nobody to mute without a conference call.
        pzphone* phone = pzphone::Instance();
        const bool inCall = phone && phone->IsCallActive(-1);
        m_inputDevicesMenu->addSeparator();
        // Without an active call the two entries are still listed, but greyed out.
        m_inputDevicesMenu->addAction(icon(kMuteAllIcon), tr("Mute All Participants"), this,
                                      [this] { m_host->MuteAllAction(true); })
            ->setEnabled(inCall);
        m_inputDevicesMenu->addAction(icon(kUnmuteAllIcon), tr("Unmute All Participants"), this,
                                      [this] { m_host->MuteAllAction(false); })
            ->setEnabled(inCall);
    }
    popupMenu(m_inputDevicesMenu, object);
}

// Device entries carry their position; the other entries carry nothing and select no device.
void KxWindowManager::SlotChangeAudioOutputDevice(QAction* device)
{
    pzphone* phone = pzphone::Instance();
    // The validity test matters because an empty QVariant reads as 0 through toInt(): without it,
    // clicking Volume Control would also select the first device.
    if (phone && device && device->data().isValid())
        phone->SetSpeakerDeviceIndex(device->data().toInt());
}

void KxWindowManager::SlotChangeAudioInputDevice(QAction* device)
{
    pzphone* phone = pzphone::Instance();
    if (phone && device && device->data().isValid())
        phone->SetMicDeviceIndex(device->data().toInt());
}

// Adds one item to the menu: a submenu naming the presenter, with the revoke entry inside, or a
// plain "Presenter: None". The plain one also stands in when there is a presenter but the dock
// finds no participant for that call. A non-empty whyNot greys out the revoke entry and becomes
// its tool tip.
void KxWindowManager::addPresenterEntries(QMenu* menu, bool hasPresenter, const QString& callGuid,
                                          const char* revokeSlot, const QString& whyNot)
{
    KxSessionOptions* options = sessionOptions();
    ParticipantListDockWidget* dock = m_host ? m_host->ParticipantDock() : nullptr;
    CParticipant* presenter = nullptr;
    if (hasPresenter && dock && dock->FindParticipantByCall(callGuid, &presenter) == S_OK && presenter && options) {
        QMenu* sub = menu->addMenu(icon(kPresenterIcon),
                                   tr("Presenter: %1").arg(peerMenuText(presenter->displayName, menu->font())));
        // The slot comes as a SLOT() string, so that board and screen sharing can share this
        // helper. It is looked up by name on KxSessionOptions at run time: renaming the slot there
        // compiles here but leaves the entry dead.
        QAction* revoke = sub->addAction(tr("Revoke Presenter Rights"), options, revokeSlot);
        if (!whyNot.isEmpty()) {
            revoke->setEnabled(false);
            revoke->setToolTip(whyNot);
            // A QMenu shows no tool tips for its actions unless told to, so without this the
            // reason would stay hidden.
            sub->setToolTipsVisible(true);
        }
        return;
    }
    menu->addAction(icon(kPresenterIcon), tr("Presenter: None"));
}

void KxWindowManager::addChangePresenterMenu(QMenu* menu, const char* selectedSlot, const QString& whyNot)
{
    QMenu* sub = menu->addMenu(icon(kChangePresenterIcon), tr("Change Presenter"));
    if (!whyNot.isEmpty()) {
        // The request would be dropped here and by the service: the user is told why instead.
        sub->menuAction()->setEnabled(false);
        // A submenu's entry in its parent is its menuAction(), so the state and the tip are set on
        // that. The parent is the menu that displays the tip, hence tool tips are turned on there
        // and not on the submenu.
        sub->menuAction()->setToolTip(whyNot);
        menu->setToolTipsVisible(true);
        return;
    }
    ParticipantListDockWidget* dock = m_host ? m_host->ParticipantDock() : nullptr;
    int count = 0;
    if (!dock || dock->GetCount(&count) != S_OK)
        return;
    sub->setToolTipsVisible(true);
    for (int row = 0; row < count; ++row) {
        CParticipant* p = nullptr;
        // A row that can't be read is passed over; the rest are still listed.
        if (dock->GetParticipant(row, &p) != S_OK || !p)
            continue;
        QAction* entry = sub->addAction(peerMenuText(p->displayName, sub->font()));
        // The whole name, where the entry shows only its start.
        entry->setToolTip(plainToolTip(p->displayName));
        // The slot reads this call text back through sender() and passes it on as the new
        // presenter, so the shown name plays no part in the choice.
        entry->setData(p->CallText());
        connect(entry, SIGNAL(triggered()), this, selectedSlot);
    }
}

void KxWindowManager::showWhiteboardMenu(QObject* object)
{
    if (!object || !m_whiteboardMenu)
        return;
    KxSessionOptions* o = sessionOptions();
    m_whiteboardMenu->clear();
    // clear() removes the entries but keeps this setting, which an earlier opening may have turned
    // on for a user who was not a moderator.
    m_whiteboardMenu->setToolTipsVisible(false);
    m_whiteboardMenu->addAction(icon(kBoardIcon), tr("Show Board"), this, &KxWindowManager::showWhiteBoardTab);
    if (o && o->isSessionInProgress() && o->isWbPresenterLocal())
        m_whiteboardMenu->addAction(icon(kStopIcon), tr("Stop Presenting Board"), o,
                                    &KxSessionOptions::stopCurrentWbPresenter);
    // The main window hands the board on only for a moderator.
    const QString whyNot = localModerator() ? QString() : tr("Only a moderator hands the board on");
    // An empty whyNot leaves both presenter items usable; otherwise both are greyed out with the
    // same reason. Without session options the menu shows no presenter.
    addPresenterEntries(m_whiteboardMenu, o && o->isWbSharing(), o ? o->currentWbPresenterCallGuid() : QString(),
                        SLOT(stopCurrentWbPresenter()), whyNot);
    addChangePresenterMenu(m_whiteboardMenu, SLOT(SlotChangeWbPresenterContextMenuItemSelected()), whyNot);
    popupMenu(m_whiteboardMenu, object);
}

void KxWindowManager::SlotChangeWbPresenterContextMenuItemSelected()
{
    // sender() gives the entry only while a signal is being delivered; called directly, this slot
    // grants nothing.
    auto* entry = qobject_cast<QAction*>(sender());
    // Comes before the grant, and runs even when no grant follows.
    cancelReshare();
    if (KxSessionOptions* o = sessionOptions(); o && entry)
        o->grantWhiteboardPresentationToGuest(entry->data().toString());
}

void KxWindowManager::showPresentationSettingsMenu(QObject* object)
{
    if (!object || !m_presentationSettingsMenu)
        return;
    KxSessionOptions* o = sessionOptions();
    m_presentationSettingsMenu->clear();
    if (o && o->isSessionInProgress() && o->isPresenter())
        m_presentationSettingsMenu->addAction(icon(kStopIcon), tr("Stop Presenting"), o,
                                              &KxSessionOptions::stopCurrentPresenter);
    // Unlike the whiteboard menu, which greys these entries out and says why, this one leaves them
    // out for anyone who is neither host nor moderator. No reason is therefore passed to the
    // helpers.
    if (o && (o->isLocalParticipantHost() || o->isModeratorFull() || o->isModeratorLimited())) {
        addPresenterEntries(m_presentationSettingsMenu, o->isPresentationGranted(), o->presenterCallGuid(),
                            SLOT(stopCurrentPresenter()));
        addChangePresenterMenu(m_presentationSettingsMenu, SLOT(SlotChangePresenterContextMenuItemSelected()));
        m_presentationSettingsMenu->addAction(icon(kScreenshareWhiteboardIcon), tr("Screenshare Whiteboard"), this,
                                              &KxWindowManager::shareWhiteboard);
    }
    popupMenu(m_presentationSettingsMenu, object);
}

void KxWindowManager::SlotChangePresenterContextMenuItemSelected()
{
    auto* entry = qobject_cast<QAction*>(sender());
    if (KxSessionOptions* o = sessionOptions(); o && entry)
        o->makePresenter(entry->data().toString());
}

// Room entries keep the access code and the voice choice as their data, so the entry's text, which
// also names the room, never becomes the number dialled.
void KxWindowManager::showJoinRoomsMenu(QObject* object)
{
    if (!object || !m_host)
        return;
    m_roomsMenu->clear();
    m_roomsMenu->addAction(tr("Join another meeting..."), this, &KxWindowManager::showJoinMeeting);
    m_roomsMenu->addAction(tr("Play a Recording..."), this, &KxWindowManager::showJoinMeeting);
    // The host is tested again on the click, since the menu stays open after this method has
    // returned.
    m_roomsMenu->addAction(tr("Play a Test Recording"), this, [this] {
        if (m_host)
            m_host->PlayTest();
    });
    KxSessionList* rooms = m_host->SessionListModel();
    if (rooms && rooms->rowCount() > 0) {
        m_roomsMenu->addSeparator();
        const bool offerNoVoip = m_host->JoinWithoutVoipOption();
        for (int row = 0; row < rooms->rowCount(); ++row) {
            const QModelIndex index = rooms->index(row);
            const QString name = plainMenuText(index.data(KxSessionList::NameRole).toString());
            const QString code = index.data(KxSessionList::AccessCodeRole).toString();
            // Both values go into one arg() call, which fills the places in a single pass. A room
            // named "Q%2" with code 123 gives "Q%2 (123)"; two chained calls would give "Q123
            // (123)".
            const QString title = QStringLiteral("%1 (%2)").arg(name, code);
            // With the option on, a room "Sales" with code 1234 and VoIP becomes a submenu "Sales
            // (1234)" with two entries, which carry the same code and differ only in the voice
            // flag. Other rooms get a single entry.
            if (offerNoVoip && index.data(KxSessionList::HasVoipRole).toBool()) {
                QMenu* sub = m_roomsMenu->addMenu(title);
                sub->addAction(QStringLiteral("%1 (%2 - With VoIP)").arg(name, code))
                    ->setData(QVariant::fromValue(RoomChoice{code, true}));
                sub->addAction(QStringLiteral("%1 (%2 - Without VoIP)").arg(name, code))
                    ->setData(QVariant::fromValue(RoomChoice{code, false}));
            } else {
                // Voice is true here even for a room whose HasVoipRole is false; only the "Without
                // VoIP" entry ever carries false.
                m_roomsMenu->addAction(title)->setData(QVariant::fromValue(RoomChoice{code, true}));
            }
        }
    }
    popupMenu(m_roomsMenu, object);
}

void KxWindowManager::SlotRoomsMenuActionTriggered(QAction* selectedRoom)
{
    // Entries without a RoomChoice, such as "Join another meeting...", dial nothing.
    if (!m_host || !selectedRoom || !selectedRoom->data().canConvert<RoomChoice>())
        return;
    // Copied out before the question is asked, so nothing later depends on the action, which goes
    // away when the menu is next refilled.
    const RoomChoice room = selectedRoom->data().value<RoomChoice>();
    if (m_host->IsConnectedCall()) {
        // On a no, the current call goes on, the login controls are enabled again and nothing is
        // dialled. On a yes, the hang-up comes before the new call.
        if (!askYesNo(tr("Disconnect and dial the selected room?"), m_host->ActiveWindow(), true, false)) {
            m_host->EnableLoginControls();
            return;
        }
        m_host->HangUp(-1, false);
    }
    m_host->Dial(room.accessCode, room.voice, true, true);
}

void KxWindowManager::showRoomActionsContextMenu(int, int, QObject* object)
{
    // This menu is not refilled like the others: its add entry stays in place and is shown or
    // hidden for the current account skin at each opening.
    m_addRoomAction->setVisible(!Skin::IsEdition(Skin::AccountSkinKey(), QStringLiteral("wrf")));
    if (object)
        popupMenu(m_roomActionsMenu, object);
}

int KxWindowManager::createSession()
{
    if (m_host && m_host->IsAccountValid())
        m_host->CreateRoomDialog();
    // The result is 1 whether or not the dialog was opened, so it tells the caller nothing about a
    // room having been made.
    return 1;
}

} // namespace KX
