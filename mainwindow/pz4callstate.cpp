// The call-state services the dial, connection and grant slots stand on: the number field and
// dial buttons, the status text, hang-up, and the session options' connecting mark.
#include "mainwindow/pz4.h"

#include "panels/cparticipant.h"
#include "panels/kxlineedit.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxsessionoptions.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"

#include "core/services/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStatusBar>

namespace {

const char* const kTunerClass = "DialogVoipTuner";

} // namespace

QWidget* pz4::GetActiveWindow() const
{
    auto* loginWindow = qobject_cast<QWidget*>(login.data());
    if (loginWindow && loginWindow->isVisible())
        return loginWindow;
    return const_cast<pz4*>(this);
}

KX::HRESULT pz4::SetVoipRegistration(bool on, bool force)
{
    return phone ? phone->SetRegistration(on, force) : KX::E_FAIL;
}

bool pz4::HangUpBeforeRedial(std::function<void()> dial)
{
    // A hang-up for an earlier dial is under way: this dial takes that one's place.
    if (hangUpWait.isActive()) {
        dialAfterHangUp = std::move(dial);
        return true;
    }
    if (!CallUp())
        return false;
    bool tunerShown = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        tunerShown = tunerShown || (widget->inherits(kTunerClass) && widget->isVisible());
    if (!tunerShown)
        return false;
    SlotActionDisconnect();
    return DialWhenCallEnded(std::move(dial), kHangUpWaitMs);
}

bool pz4::CallUp() const
{
    return stateEngine && (stateEngine->IsConnected(PanoptixClient::kDataChannel)
                           || stateEngine->IsConnected(PanoptixClient::kVoiceChannel));
}

bool pz4::DialWhenCallEnded(std::function<void()> dial, int timeoutMs)
{
    if (!CallUp())
        return false;
    if (!hangUpWaitWired) {
        hangUpWaitWired = true;
        hangUpWait.setSingleShot(true);
        connect(&hangUpWait, &QTimer::timeout, this, &pz4::DialAfterHangUp);
        connect(this, &pz4::SignalConnectedCall, this, [this](bool connected) {
            // After the call's end has been handled, not inside it: the dial may ask or tell.
            if (!connected && hangUpWait.isActive()) {
                hangUpWait.stop();
                QTimer::singleShot(0, this, &pz4::DialAfterHangUp);
            }
        });
    }
    dialAfterHangUp = std::move(dial);
    hangUpWait.start(timeoutMs);
    return true;
}

void pz4::DialAfterHangUp()
{
    hangUpWait.stop();
    const std::function<void()> dial = std::move(dialAfterHangUp);
    dialAfterHangUp = nullptr;
    if (dial)
        dial();
}

void pz4::UpdateDialControls(bool force)
{
    Q_UNUSED(force)
    if (!ui.editNumber)
        return;
    const bool busy = inCall || (client && (client->SessionLookupPending() || client->IsConnecting()))
                      || (phone && phone->IsCallActive(-1));
    ui.editNumber->setReadOnly(busy);
    ui.btnDial->setEnabled(!busy);
    ui.btnDisconnect->setEnabled(busy);
    if (!busy && isVisible()) {
        ui.editNumber->setFocus();
        ui.editNumber->selectAll();
    }
}

void pz4::SetConnecting(bool connecting)
{
    if (KX::KxSessionOptions* options = SessionOptionsEnd())
        options->SetConnecting(connecting);
}

void pz4::ScheduleConnectedChanged()
{
    connectedChangedTimer.setSingleShot(true);
    connectedChangedTimer.start(kConnectedChangedMs);
}

CParticipant* pz4::FindParticipant(const QString& call) const
{
    CParticipant* participant = nullptr;
    if (ui.dockParticipants)
        ui.dockParticipants->FindParticipantByCall(call, &participant);
    return participant;
}

bool pz4::IsLocalParticipant(const CParticipant* participant) const
{
    return participant && participant->isLocal;
}

void pz4::CancelRedial()
{
    redialTimer.stop();
    dialAfterHangUp = nullptr;
}

void pz4::ScheduleRedial(int delayMs)
{
    redialTimer.setSingleShot(true);
    redialTimer.start(delayMs);
}
