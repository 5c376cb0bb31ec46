// The action bar: its buttons, made once and remade after a language change, and their state.
#include "mainwindow/pz4.h"

#include "core/desktop/pictures.h"
#include "mainwindow/pz4formparts.h"

#include "panels/cparticipant.h"
#include "panels/kxpushbutton.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/setup.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "sessions/sessionlistdockwidget.h"
#include "voip/pzphone.h"
#include "voip/ui/phonedockwidget.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include <QAction>
#include <QKeySequence>

namespace {


struct ButtonRow
{
    QString pz4::Texts::*text;
    const char* slot;
    const char* shortcut;
    const char* icon;
    const char* menuSlot;
    // Made again on every pass that makes buttons, not only when missing; the ones whose texts a
    // language change touches.
    bool always;
    const char* objectName;
};

// In the enum's order, which is the order the buttons are made.
const ButtonRow kButtons[pz4::ActionButtonCount] = {
    {&pz4::Texts::audioWizard, "SlotActionAudioWizard()", "Alt+W", "headset.png", nullptr, false, "btnAudioTuning"},
    {&pz4::Texts::joinMeeting, "SlotActionJoinSession()", "Alt+J", "users1.png", nullptr, false, "btnJoinSession"},
    {&pz4::Texts::addMeeting, "SlotActionAddSession()", "Alt+N", "window_new.png", nullptr, false, "btnAddSession"},
    {&pz4::Texts::disconnect, "SlotActionDisconnect()", "Alt+D", "error.png", nullptr, false, "btnDisconnectCall"},
    {&pz4::Texts::disconnectEveryone, "SlotActionDisconnectAll()", "Alt+E", "stop.png",
     "SlotDisconnectMenu(QPushButton*,QPoint)", false, "btnDisconnectAll"},
    {&pz4::Texts::startPresenting, "SlotActionStartPresentation()", "Alt+S", "scroll_add.png", nullptr, false,
     "btnShareStart"},
    {&pz4::Texts::pause, "SlotActionPausePresentation()", "Alt+P", "scroll_pause.png", nullptr, false, "btnSharePause"},
    {&pz4::Texts::resume, "SlotActionPausePresentation()", "Alt+P", "scroll_run.png", nullptr, false, "btnShareResume"},
    {&pz4::Texts::lock, "SlotActionLock()", "Alt+L", "lock_open.png", nullptr, false, "btnLock"},
    {&pz4::Texts::invite, "SlotActionInvite()", "Alt+I", "businessman_add.png", nullptr, false, "btnInvite"},
    {&pz4::Texts::presentationSettings, "SlotActionChooseApps()", "Alt+T", "scroll_add.png", nullptr, true,
     "btnPresentationSettings"},
    {&pz4::Texts::viewPresentation, "SlotActionViewPresentation()", "Alt+R", "console_network.png", nullptr, true,
     "btnViewPresentation"},
    {&pz4::Texts::hostMeeting, "SlotActionHostSession()", "Alt+O", "magician.png", nullptr, true, "btnHostSession"},
    {&pz4::Texts::raiseHand, "SlotActionHandRaise()", "Alt+H", "hand_offer.png", nullptr, true, "btnHand"},
    {&pz4::Texts::muteMe, "SlotActionMute()", "Alt+M", "microphone2_off.png", "SlotMuteMenu(QPushButton*,QPoint)",
     false, "btnMuteMe"},
    {&pz4::Texts::accountSettings, "SlotActionAccountSetup()", "", "gears.png", nullptr, true, "btnAccountSettings"},
    {&pz4::Texts::networkSettings, "SlotActionConfigureProxy()", "", "client_network.png", nullptr, true,
     "btnNetworkSettings"},
};

// The buttons whose texts follow the language: a rebuild replaces them.
const pz4::ActionButton kRebuilt[] = {pz4::AccountSettingsButton,   pz4::NetworkSettingsButton,
                                      pz4::PresentationSettingsButton, pz4::HandButton,
                                      pz4::ViewPresentationButton,  pz4::HostButton,
                                      pz4::MuteButton};

} // namespace

KxPushButton* pz4::CreateActionButton(const QString& text, const char* slot, const QString& shortcut,
                                      const QString& iconPath, const char* menuSlot)
{
    const int width = ui.dockSessions ? ui.dockSessions->minimumWidth() : 0;
    auto* button = new KxPushButton(nullptr, width, kActionButtonHeight, KX::Picture(iconPath), menuSlot != nullptr,
                                    false, text);
    if (!shortcut.isEmpty())
        button->setShortcut(QKeySequence(shortcut));
    // A slot another part of the window brings joins once it exists.
    const QMetaObject* meta = metaObject();
    const QByteArray clicked = QMetaObject::normalizedSignature(slot);
    if (meta->indexOfMethod(clicked) >= 0)
        connect(button, SIGNAL(clicked()), this, QByteArray("1" + clicked).constData());
    if (menuSlot) {
        const QByteArray menu = QMetaObject::normalizedSignature(menuSlot);
        if (meta->indexOfMethod(menu) >= 0)
            connect(button, SIGNAL(SignalMenuSelected(QPushButton*, QPoint)), this,
                    QByteArray("1" + menu).constData());
    }
    button->hide();
    return button;
}

KxPushButton* pz4::MakeActionButton(ActionButton which, bool onlyWhenMissing)
{
    QPointer<KxPushButton>& button = actionButtons[which];
    if (button && onlyWhenMissing)
        return button;
    delete button.data();
    const ButtonRow& row = kButtons[which];
    button = CreateActionButton(texts.*row.text, row.slot, QLatin1String(row.shortcut),
                                Ui::FormImagePath(row.icon), row.menuSlot);
    button->setObjectName(QLatin1String(row.objectName));
    // Parentless until a proxy takes it; the window deletes whatever is left at teardown.
    detachedWidgets.removeAll(QPointer<QWidget>());
    detachedWidgets.append(button.data());
    return button;
}

// One width for the bar: the planned-sessions panel's, or wider where a language's label needs it.
void pz4::FitActionButtons()
{
    int width = ui.dockSessions ? ui.dockSessions->minimumWidth() : 0;
    for (const QPointer<KxPushButton>& button : actionButtons) {
        if (button)
            width = qMax(width, button->sizeHint().width() + 2 * KxPushButton::kArrowCorner);
    }
    for (const QPointer<KxPushButton>& button : actionButtons) {
        if (button)
            button->setFixedWidth(width);
    }
}

void pz4::SlotUpdateActionsWidget(bool rebuild)
{
    const CActiveSession session = client ? client->ActiveSession() : CActiveSession();
    moderator = client && client->Moderator();
    const bool presenter = client && client->IAmPresenter();
    const bool granted = client && client->HasPresenter();
    IsPresenting();
    const bool voice = stateEngine && stateEngine->IsConnected(PanoptixClient::kVoiceChannel);
    const bool data = stateEngine && stateEngine->IsConnected(PanoptixClient::kDataChannel);
    const bool bridgeVoice = IsPhoneBridgeVoice();

    if (KX::SharedWhiteBoard* board = SharedBoard())
        board->setModerator(moderator || session.modLim, false);

    if (rebuild) {
        for (ActionButton which : kRebuilt) {
            delete actionButtons[which].data();
            actionButtons[which] = nullptr;
        }
    }
    if (rebuild || !actionButtons[AddMeetingButton]) {
        for (int which = 0; which < ActionButtonCount; ++which)
            MakeActionButton(ActionButton(which), !kButtons[which].always);
        emit SignalAddedAudioTuningButton();
        SlotTuneGUI();
        FitActionButtons();
    }

    UpdateActionButtonStates(voice, data, bridgeVoice, presenter, granted);
    ApplySessionPermissions();
    SendStatus(QString());
}

void pz4::UpdateActionButtonStates(bool voice, bool data, bool bridgeVoice, bool presenter, bool granted)
{
    KxPushButton* mute = actionButtons[MuteButton];
    if (mute)
        mute->SetHighlighted(false);
    if (ui.actionShowSending) {
        ui.actionShowSending->setVisible(presenter);
        ui.actionShowSending->setEnabled(client && client->IAmPresenting());
    }
    const bool phoneEnabled = Setup::IsPhoneEnabled();
    if (!data && !voice) {
        if (phoneEnabled && ui.dockPhone && ui.dockPhone->isVisible() && !ui.dockPhone->isFloating()) {
            ui.dockPhone->SetTemporarilyHidden(true);
            ui.dockPhone->repaint();
        }
        return;
    }
    if (!phoneEnabled) {
        if (ui.dockPhone)
            ui.dockPhone->SetTemporarilyHidden(true);
        if (ui.actionPhone)
            ui.actionPhone->setVisible(false);
    }
    if (data) {
        if (KxPushButton* settings = actionButtons[PresentationSettingsButton])
            settings->setEnabled(presenter);
        KxPushButton* view = actionButtons[ViewPresentationButton];
        if (!presenter && granted && view) {
            bool shown = false;
            bool suppressed = false;
            if (client)
                client->GetViewerState(&shown, &suppressed);
            shown = shown && !suppressed;
            view->setText(shown ? texts.hidePresentation : texts.viewPresentation);
        }
    }
    const bool heard = voice || bridgeVoice;
    if (moderator && IsStaffAccount() && heard && mute)
        mute->SetHighlighted(true);
    if (!moderator && data && heard && !CanUnmuteSelf() && phone && phone->IsMicMuted()) {
        const CParticipant* me = ui.dockParticipants ? ui.dockParticipants->LocalParticipant() : nullptr;
        const bool raised = me && me->handRaised;
        const QIcon icon = Ui::FormIcon(raised ? "hand_offer.png" : "hand_stop.png");
        if (KxPushButton* hand = actionButtons[HandButton]) {
            hand->setIcon(icon);
            hand->setText(raised ? texts.lowerHand : texts.raiseHand);
        }
        if (ui.actionHandRaise)
            ui.actionHandRaise->setIcon(icon);
    }
}
