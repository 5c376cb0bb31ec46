// The interface state: which actions, panels and dial controls the session's state allows, the
// permissions it grants, and the local status that goes to the others after every change.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "panels/cparticipant.h"
#include "panels/handraisedockwidget.h"
#include "panels/kxlineedit.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/setup.h"
#include "qml/kxsessionoptions.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "sessions/sessionlistdockwidget.h"
#include "voip/pzphone.h"
#include "voip/ui/phonedockwidget.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "panels/kxpushbutton.h"
#include "panels/kxtextbrowser.h"
#include "panels/kxtextedit.h"
#include "panels/participantlistview.h"
#include "sessions/sessiontableview.h"

namespace {

// The state store's third channel: either of voice and data.
constexpr int kEitherChannel = 2;
// The session client's account type of staff accounts.
constexpr int kStaffAccountType = 2;

// Either pointer may be null; the start-presentation action, for one, has no dock. A hidden action
// is disabled as well.
void ShowActionAndDock(QAction* action, QWidget* dock, bool shown)
{
    if (action) {
        action->setVisible(shown);
        action->setEnabled(shown);
    }
    if (dock)
        dock->setVisible(shown);
}

} // namespace

bool pz4::IsStaffAccount() const
{
    return client && int(client->AccountType()) == kStaffAccountType;
}

// True when data runs here while the voice preference is off, and the session has no voip but does
// carry a voipPin.
bool pz4::IsPhoneBridgeVoice() const
{
    if (!client)
        return false;
    const CActiveSession& session = client->ActiveSession();
    return client->HasData() && !client->PrefVoice() && !session.voip && !session.voipPin.isEmpty();
}

// Recomputes everything from the session client and the state engine, so it can be called after
// any change and in any number. If either is missing, what it would report counts as off. It reads
// participantListVisible, which ApplySessionPermissions sets, so changed permissions show only
// when that has run first.
void pz4::UpdateUiState(bool rebuild)
{
    // Refreshed before the signal goes out, so directly connected receivers already see the new
    // role. CanUnmuteSelf reads this member too.
    moderator = client && client->Moderator();
    emit SignalQmlViewUpdate();
    const CActiveSession session = client ? client->ActiveSession() : CActiveSession();

    KxStateEngine* store = stateEngine;
    const bool voice = store && store->IsConnected(PanoptixClient::kVoiceChannel);
    const bool data = store && store->IsConnected(PanoptixClient::kDataChannel);
    const bool either = store && store->IsConnected(kEitherChannel);
    // Covers the connecting phase as well: the number field and the dial button lock, and
    // disconnect becomes available, before any channel is up.
    const bool busy = either || (store && store->IsConnectedOrConnecting());
    const bool groupVoice = voice && !(client && client->PointToPoint());
    const bool staff = IsStaffAccount();
    const bool showParticipants = (data || voice) && participantListVisible;
    // All of these must hold at once. A moderator without a staff account, in a group meeting with
    // data and voice, gets false here and no hand-raise dock, yet the sidebar below still gets its
    // list because data and moderator are both true.
    const bool showHands = data && moderator && staff && groupVoice && !session.guestUnmuteSelf
                           && !session.wasRecorded;

    UpdateSpeakerPhoneAction();
    if (ui.editNumber)
        ui.editNumber->setReadOnly(busy);
    if (ui.btnDial)
        ui.btnDial->setEnabled(!busy);
    if (ui.btnDisconnect)
        ui.btnDisconnect->setEnabled(busy);
    ShowActionAndDock(ui.actionStartPresentation, nullptr, data);
    ShowActionAndDock(ui.actionPList, ui.dockParticipants, showParticipants);
    ShowActionAndDock(ui.actionHandList, ui.dockHandRaise, showHands);
    // Keeps handRaiseListShown in step with the visibility just set on the dock.
    SlotShowHandRaiseList(showHands);
    // The docks are detached: the view's sidebar is what the user sees. Its hand-raise list is the
    // moderator's, who answers the hands there, in every meeting with data.
    if (KX::KxSessionOptions* options = SessionOptionsEnd())
        options->SetPanelsShown(showParticipants, showHands || (data && moderator));
    if (ui.actionLeave_Meeting)
        ui.actionLeave_Meeting->setVisible(inCall);

    SlotUpdateActionsWidget(rebuild);

    // The local picture's dialog refreshes itself while presenting; it goes when presenting ends.
    const bool presenting = IsPresenting();
    // Acts only on the change from presenting to not presenting. wasPresenting is stored after the
    // test, so the next run compares false with false and does nothing.
    if (wasPresenting && !presenting)
        DestroyLocalBitmapDialog();
    wasPresenting = presenting;
}

// Neither argument is used: the state is worked out afresh from the client and the engine.
void pz4::SlotPXPresentationVisible(bool shown, bool suppressed)
{
    Q_UNUSED(shown)
    Q_UNUSED(suppressed)
    UpdateUiState(false);
}

// Staff, hosts and moderators get all three rights; others get what the session grants guests.
// With GuestPrivateChat true and GuestPublicChat false, a plain guest may chat privately only.
// Without a client all three are false. The role is asked of the client, not of the moderator
// member, so this does not depend on UpdateUiState having run.
void pz4::ApplySessionPermissions()
{
    const bool privileged = IsStaffAccount() || (client && (client->Host() || client->Moderator()));
    participantListVisible = privileged || (client && client->GuestParticipantList());
    privateChatAllowed = privileged || (client && client->GuestPrivateChat());
    publicChatAllowed = privileged || (client && client->GuestPublicChat());
    if (ui.dockParticipants)
        ui.dockParticipants->SetListVisible(participantListVisible);
    if (client && inCall && ui.dockHandRaise) {
        ui.dockHandRaise->SetAutoAcceptEnabled(client->ActiveSession().isModerator);
        ui.dockHandRaise->SetAutoAcceptChecked(ui.dockHandRaise->IsAutoAccept());
    }
    if (ui.dockChat)
        ui.dockChat->SetChatPermissions(privateChatAllowed, publicChatAllowed);
}

// With the voice preference off even the host gets false. After that, a host, moderator, presenter
// or either side of a point-to-point call may always unmute, and anyone else only if the session's
// guestUnmuteSelf is set.
bool pz4::CanUnmuteSelf() const
{
    if (!client || !client->PrefVoice())
        return false;
    if (client->Host() || moderator || client->IAmPresenter() || client->PointToPoint())
        return true;
    return client->ActiveSession().guestUnmuteSelf;
}

void pz4::UpdateSpeakerPhoneAction()
{
    if (ui.actionSpeakerPhone)
        ui.actionSpeakerPhone->setVisible(Setup::IsPhoneEnabled() && setup && setup->IsSpeakerPhoneConfigured());
}

void pz4::SendStatus(const QString& callGuid)
{
    QString status;
    if (ui.dockParticipants)
        ui.dockParticipants->GetLocalStatusString(status);
    // Emitted even when there is no participants dock and the text is empty; SlotSendStatus drops
    // empty text.
    emit SignalSendStatus(callGuid, status);
}

// A status equal to the last one sent to everybody is not sent again (the session client keeps
// it), so a status received and answered with a recomputed state settles instead of bouncing.
void pz4::SlotSendStatus(const QString& callGuid, const QString& status)
{
    if (client && !status.isEmpty())
        client->SendStatusText(callGuid, status);
}

void pz4::SlotSendVersion(const QString& callGuid)
{
    if (!client)
        return;
    client->SendVersion(callGuid);
    // The user's own participant entry gets the same details filled in locally, provided it
    // exists.
    if (CParticipant* me = GetMyParticipant()) {
        me->clientVersion = GetAppVersion();
        me->clientOs = getOsVersionString();
    }
}

void pz4::ShowPhonePanel(bool focusNumber)
{
    if (!Setup::IsPhoneEnabled() || !stateEngine || !ui.dockPhone)
        return;
    const bool voice = stateEngine->IsConnected(PanoptixClient::kVoiceChannel);
    // A session with data but no voice keeps the panel away. With nothing connected it is shown
    // for dialling, and with voice connected it is shown too.
    if (!voice && stateEngine->IsConnected(kEitherChannel))
        return;
    ui.dockPhone->SetTemporarilyHidden(false);
    ui.dockPhone->setFocus(Qt::ActiveWindowFocusReason);
    if (focusNumber && ui.editNumber) {
        // UpdateUiState makes the field read-only while busy, and its next run sets that again
        // from the current state.
        ui.editNumber->setReadOnly(false);
        ui.editNumber->setFocus();
        ui.editNumber->selectAll();
    }
}

void pz4::SlotActionPhone()
{
    if (!ui.dockPhone)
        return;
    // The view's Phone button stays where it is: the user learns why no phone comes.
    if (!Setup::IsPhoneEnabled())
        showInfoDialogDefaultTitle(tr("Voice is switched off, so there is no phone. Tools > Enable VoIP switches it "
                                      "on when you are not in a meeting."),
                                   this);
    // A visible phone is hidden and a hidden one shown. Without a connected call the last step
    // then asks for the panel again, so the toggle by itself decides only during a call. With
    // voice switched off the panel is hidden, and ShowPhonePanel returns at its first check.
    if (!Setup::IsPhoneEnabled() || ui.dockPhone->isVisible())
        ui.dockPhone->SetTemporarilyHidden(true);
    else
        ui.dockPhone->SetTemporarilyHidden(false);
    if (!IsConnectedCall())
        ShowPhonePanel(true);
}

void pz4::SlotShowHandRaiseList(bool show)
{
    // Compares with the remembered flag, not with the dock, so a repeated value leaves the dock's
    // visibility alone.
    if (show == handRaiseListShown)
        return;
    handRaiseListShown = show;
    if (ui.dockHandRaise)
        ui.dockHandRaise->setVisible(show);
}

void pz4::SlotTuneGUI()
{
    // Starts from a copy of the window's own font, so only the point size differs between the
    // three.
    auto sized = [this](int points) {
        QFont f = font();
        f.setPointSize(points);
        return f;
    };
    const QFont large = sized(kLargePointSize);
    const QFont medium = sized(kMediumPointSize);
    const QFont small = sized(kSmallPointSize);
    const QList<QWidget*> largeWidgets{ui.statusBar,       ui.editNumber, ui.dockSessions,
                                       ui.listParticipants, ui.listHandRaise, ui.chkAutoAccept,
                                       ui.listSessions,    ui.cmbChatTo,  ui.browserChat,
                                       ui.editChatInput};
    for (QWidget* widget : largeWidgets) {
        if (widget)
            widget->setFont(large);
    }
    QList<QWidget*> mediumWidgets{ui.btnDial, ui.btnDisconnect};
    // A button that has been destroyed yields null from its QPointer and is skipped in the loop
    // below.
    for (const QPointer<KxPushButton>& button : actionButtons)
        mediumWidgets << button.data();
    for (QWidget* widget : mediumWidgets) {
        if (widget)
            widget->setFont(medium);
    }
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget* widget : {static_cast<QWidget*>(ui.btnMute), static_cast<QWidget*>(ui.btnAccept)}) {
        if (widget)
            widget->setFont(small);
    }
    for (QAction* action : {ui.actionSystemInfo, ui.actionDockRight, ui.actionDockLeft, ui.actionDockFloatOnTop,
                            ui.actionDockFloat}) {
        if (action)
            action->setVisible(false);
    }
}
