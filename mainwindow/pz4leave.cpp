// Locking the meeting, leaving it or ending it for everybody, and quitting the application.
#include "mainwindow/pz4.h"
#include "mainwindow/pz4formparts.h"

#include "qml/kxsessionoptions.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include "core/services/dialoghelpers.h"
#include "core/services/kxstate.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

namespace {

// The lock slots send a request through xps, show a waiting state, and leave it to SetLockState to
// draw whatever the reply brings. Leaving ends in HangUp, and SlotActionDisconnect is the path
// shared by the disconnect button and by a confirmed quit. Quitting takes two steps:
// SlotActionExit asks, takes the session down and hides the window, then SlotQuitApplication runs
// the exit routine after kQuitDelayMs. That routine and the timer before it are process-wide and
// can be replaced.
constexpr int kLongestRoomDialString = 7;

std::function<void()>& exitRoutine()
{
    // Built at the first call, so SetExitRoutine works even during static initialisation of
    // another source file.
    static std::function<void()> routine = [] { KxState::ExitApplication(); };
    return routine;
}

std::function<void(int, std::function<void()>)>& quitTimer()
{
    // Starts empty, which SlotActionExit takes as the sign to use QTimer.
    static std::function<void(int, std::function<void()>)> timer;
    return timer;
}

} // namespace

void pz4::SetQuitTimer(std::function<void(int ms, std::function<void()> quit)> timer)
{
    quitTimer() = std::move(timer);
}

void pz4::SetExitRoutine(std::function<void()> routine)
{
    // An empty routine brings the default back, so SlotQuitApplication can call the stored one
    // unchecked; calling an empty std::function would throw.
    exitRoutine() = routine ? std::move(routine) : [] { KxState::ExitApplication(); };
}

int pz4::SetLockState(bool locked)
{
    const QIcon icon = Ui::FormIcon(locked ? "lock.png" : "lock_open.png");
    ui.actionLock->setIcon(icon);
    if (KxPushButton* button = GetActionButton(LockButton)) {
        button->setIcon(icon);
        // The icon shows the present state but the text names the next action: a locked meeting
        // has lock.png beside texts.unlock.
        button->setText(locked ? texts.unlock : texts.lock);
    }
    if (KX::KxSessionOptions* found = SessionOptionsEnd()) {
        QPointer<KX::KxSessionOptions> options = found;
        // The signal waits for the next turn of the event loop, by which time the options object
        // may be gone, hence the QPointer.
        QTimer::singleShot(0, this, [options] {
            if (options)
                emit options->sessionLockedChanged();
        });
    }
    return locked ? 1 : 0;
}

void pz4::SlotPXLockStatus(bool locked)
{
    SetLockState(locked);
}

void pz4::ShowLockUpdating()
{
    const QIcon icon = Ui::FormIcon("lock_time.png");
    ui.actionLock->setIcon(icon);
    if (KxPushButton* button = GetActionButton(LockButton)) {
        button->setIcon(icon);
        button->setText(texts.updating);
    }
}

// A refused request says so and shows the state the meeting still has, instead of "Updating..."
// for good.
void pz4::SlotXpsLock(bool ok, const QString&)
{
    if (ok) {
        SetLockState(true);
        return;
    }
    SetLockState(client && client->Locked());
    openErrorDialog(tr("The meeting could not be locked."), GetActiveWindow());
}

void pz4::SlotXpsUnLock(bool ok, const QString&)
{
    if (ok) {
        SetLockState(false);
        return;
    }
    // With no client to ask, a refused unlock counts as still locked, just as a refused lock
    // counts as still unlocked in SlotXpsLock.
    SetLockState(!client || client->Locked());
    openErrorDialog(tr("The meeting could not be unlocked."), GetActiveWindow());
}

void pz4::SlotActionLock()
{
    if (!client || !xps)
        return;
    if (client->Locked()) {
        ShowLockUpdating();
        xps->UnlockSession(this);
        return;
    }
    if (!askYesNo(tr("Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to "
                     "re-enter once the session is locked."),
                  GetActiveWindow(), true, false))
        return;
    // Shown only after a yes, so declining leaves the icon and text as they were.
    ShowLockUpdating();
    xps->LockSession(this);
}

void pz4::SlotActionDisconnect()
{
    CancelRedial();
    const bool mayCopy = moderator || HasSessionModLim();
    KX::SharedWhiteBoard* board = SharedBoard();
    // What someone else presented stays with the user as a markup copy; one's own slide is kept anyway.
    if (mayCopy && board && client && client->ActiveSession().accessCode.size() <= kLongestRoomDialString
        && !board->isPresenter())
        board->copySharedSlideToMarkups();
    HangUp(-1, true);
}

void pz4::on_btnDisconnect_clicked()
{
    SlotActionDisconnect();
}

void pz4::SlotActionDisconnectAll(bool everyone)
{
    // Answering no here falls through to the second question, so a host can still leave alone
    // without CloseSession.
    if (everyone && client && (client->Host() || client->Moderator())) {
        if (askYesNo(tr("End meeting and disconnect everyone from room?"), GetActiveWindow(), true, false)) {
            if (xps)
                xps->CloseSession(this);
            HangUp(-1, false);
            return;
        }
    }
    if (!askYesNo(tr("Exit current meeting?"), GetActiveWindow(), true, false))
        return;
    if (auto* options = qobject_cast<KX::KxSessionOptions*>(sessionOptions.data()))
        options->setNewRoom(true);
    HangUp(-1, false);
}

bool pz4::ConfirmLeave(const QString& question, bool unregisterVoice)
{
    // With no connection up or under way the question is skipped, yet the disconnect below still
    // runs. False means the user declined and nothing here was changed.
    const bool busy = stateEngine && stateEngine->IsConnectedOrConnecting();
    if (busy && !askYesNo(question, GetActiveWindow(), true, false))
        return false;
    settingsSync();
    SlotActionDisconnect();
    if (unregisterVoice)
        SetVoipRegistration(false, false);
    return true;
}

bool pz4::ConfirmDisconnectAndClose()
{
    if (client)
        client->SlotStopPresentation();
    const bool data = stateEngine && stateEngine->IsConnected(PanoptixClient::kDataChannel);
    // Neither a data connection nor a point-to-point call: quitting goes on unasked, and
    // SlotActionExit does the hanging up.
    if (!data && !(client && client->PointToPoint()))
        return true;
    return ConfirmLeave(tr("Disconnect from Call and Close Application?"), true);
}

// Without a whiteboard window there are no workbooks to save, and quitting goes on.
void pz4::SlotActionExit()
{
    if (exitUnderWay)
        return;
    // Blocks a second exit request while a question is open. Each refusal below clears it so the
    // user can try again; once quitting goes ahead it stays set.
    exitUnderWay = true;
    if (KX::SharedWhiteBoard* board = SharedBoard(); board && !board->closeAllWorkbooks()) {
        exitUnderWay = false;
        return;
    }
    if (!ConfirmDisconnectAndClose()) {
        exitUnderWay = false;
        return;
    }
    emit SignalPresenceRunning(false);
    // Needed when ConfirmDisconnectAndClose returned true without going through ConfirmLeave.
    HangUp(-1, false);
    if (client)
        client->ShutdownEngine();
    emit SignalTrayRelease();
    if (dockPosition != kNotDocked) {
        hide();
        dockPosition = kNotDocked;
    } else if (isVisible()) {
        hide();
    }
    DisconnectStateStore();
    if (!quitTimer()) {
        QTimer::singleShot(kQuitDelayMs, this, &pz4::SlotQuitApplication);
        return;
    }
    // Qt drops the single shot above if the window dies first; an installed timer gives no such
    // promise, so the callback checks for itself.
    QPointer<pz4> self(this);
    quitTimer()(kQuitDelayMs, [self] {
        if (self)
            self->SlotQuitApplication();
    });
}

void pz4::SlotQuitApplication()
{
    // Set before the exit routine, so whatever that sets off already finds it true.
    quitting = true;
    LogWindow::Log(QStringLiteral("Exit: pz4::SlotQuitApplication"), 0);
    // The first pair of parentheses fetches the stored routine, the second runs it.
    exitRoutine()();
}
