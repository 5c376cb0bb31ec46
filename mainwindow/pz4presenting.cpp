// Presenting: sharing the screen, taking and giving the presentation rights, showing the
// presenter's screen, asking for control, the whiteboard medium, and the engine's options.
#include "mainwindow/pz4.h"

#include "panels/participantlistdockwidget.h"
#include "prefs/setup.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxwindowmanager.h"
#include "session/panoptixclient.h"

#include "core/services/dialoghelpers.h"

void pz4::SlotActionStartPresentation()
{
    // Any earlier request is first announced as over; true follows only once a new request has
    // gone to the moderators.
    emit SignalRequestedPresentation(false);
    if (!client)
        return;
    // For the presenter the same action pauses or resumes sharing, after the share dialog call.
    if (client->IAmPresenter()) {
        client->JustShowShareDialog(true);
        SlotActionPausePresentation();
        return;
    }
    const bool mayPresent = client->Moderator() || HasSessionModLim();
    if (!mayPresent) {
        // A participant asks the moderators; their answer comes back as a presentation grant.
        if (askYesNo(tr("Request presentation?"), this, true, false)) {
            client->RequestPresentation();
            emit SignalRequestedPresentation(true);
        }
        return;
    }
    // The user's own presenting was handled above, so a presenter found here is someone else. The
    // rights are taken before the share dialog opens, and a refusal leaves everything as it was.
    if (client->HasPresenter()) {
        if (!askYesNo(tr("Take presentation rights?"), GetActiveWindow(), true, false))
            return;
        client->SlotGrantPresentation(client->MyCallGuid(), true);
    }
    client->JustShowShareDialog(false);
}

// Three outcomes: E_FAIL without a client, S_FALSE when the user is not presenting, and S_OK once
// the rights have been given up. SlotActionStartStopPresentation relies on S_FALSE being distinct.
int pz4::SlotActionStopPresentation()
{
    if (!client)
        return KX::E_FAIL;
    if (!client->IAmPresenter())
        return KX::S_FALSE;
    client->SlotGrantPresentation(client->MyCallGuid(), false);
    return KX::S_OK;
}

void pz4::SlotActionStartStopPresentation()
{
    // Only S_FALSE leads to a start; S_OK means this click was the stop, and E_FAIL that there is
    // no client to start with.
    if (SlotActionStopPresentation() == KX::S_FALSE)
        SlotActionStartPresentation();
}

void pz4::SlotActionPausePresentation()
{
    // Stays false without a client or engine, so the start signal is then emitted. Otherwise the
    // engine's own answer decides, which makes this slot both pause and resume.
    bool sharing = false;
    if (client && client->Engine())
        client->Engine()->IsSharing(&sharing);
    if (sharing)
        emit SignalPXStopPresentation();
    else
        emit SignalPXStartPresentation(true);
}

void pz4::SlotActionViewPresentation()
{
    bool shown = true;
    if (client) {
        bool visible = false;
        bool hidden = false;
        client->GetViewerState(&visible, &hidden);
        // Hidden wins over visible: a viewer that is both counts as not shown, so the button reads
        // "Hide" and the signal asks for it to be shown. The text names what the next click will
        // do, not this one. Without a client the viewer is taken as shown, and the signal asks to
        // hide it.
        shown = visible && !hidden;
    }
    if (KxPushButton* button = GetActionButton(ViewPresentationButton))
        button->setText(shown ? tr("View P&resentation") : tr("Hide P&resentation"));
    emit SignalPXShowPresentation(!shown);
}

void pz4::SlotActionChooseApps() {}

void pz4::SlotActionRemoteControl()
{
    if (client)
        client->RequestControl(true);
}

void pz4::SlotAddVoiceToCall()
{
    if (client)
        client->SlotAddVoiceToDataCall();
}

void pz4::SlotDialLocalTest()
{
    if (client)
        client->DialLocalTest();
}

void pz4::SlotSharingSettingsClosed()
{
    if (auto* manager = qobject_cast<KX::KxWindowManager*>(windowManager.data()))
        manager->showAll();
}

void pz4::SlotPXResolving() {}

void pz4::SlotPXConnecting()
{
    SetConnecting(true);
}

void pz4::SlotWhiteboardForceGrantPresenter()
{
    // An empty localCallId means there is no call of the user's own to grant the whiteboard to.
    if (client && !localCallId.isEmpty())
        client->GrantMedia(localCallId, PanoptixClient::kMediaWhiteboard, true);
}

void pz4::SlotGrantWbPresenter(const QString& callGuid)
{
    if (client && !callGuid.isEmpty())
        client->GrantMedia(callGuid, PanoptixClient::kMediaWhiteboard, true);
}

void pz4::SlotWbSharingJustStarted()
{
    // Holds for kWbSharingStartedMs and is then cleared by the timer's slot.
    wbSharingJustStarted = true;
    QTimer::singleShot(kWbSharingStartedMs, this, &pz4::SlotWbSharingStartedTimerTimeout);
}

void pz4::SlotWbSharingStartedTimerTimeout()
{
    wbSharingJustStarted = false;
}

void pz4::SlotWB() {}

void pz4::SlotUseWebWhiteboard(bool use)
{
    if (auto* manager = qobject_cast<KX::KxWindowManager*>(windowManager.data())) {
        manager->setUseWebWb(use);
        manager->setWebWbVisible();
    }
}

void pz4::SlotReloadWebWhiteboard() {}

void pz4::SetScaleToWindow(bool scale)
{
    // Goes to Setup even when there is no client, so the choice is not lost outside a session.
    Setup::SetScale(scale);
    if (client)
        client->SetScale(scale);
}

void pz4::GiveWbPresenter(const QString& callGuid)
{
    // Needs a moderator or HasSessionModLim, as StopWbPresenter does; for other users the call
    // ends silently.
    if (client && (client->Moderator() || HasSessionModLim()))
        client->GrantMedia(callGuid, PanoptixClient::kMediaWhiteboard, true);
}

void pz4::StopWbPresenter(const QString& callGuid)
{
    if (client && (client->Moderator() || HasSessionModLim()))
        client->GrantMedia(callGuid, PanoptixClient::kMediaWhiteboard, false);
}

KX::HRESULT pz4::GrantHand(const QString& callGuid, bool grant)
{
    if (!client)
        return KX::E_FAIL;
    // Only a withdrawal touches the list here: the accepted mark is cleared before the client is
    // asked, and stays cleared whatever GrantMedia returns.
    if (!grant && ui.dockParticipants)
        ui.dockParticipants->SetParticipantState(callGuid, EParticipantState::handAccepted, false);
    return client->GrantMedia(callGuid, PanoptixClient::kMediaHand, grant);
}

KX::HRESULT pz4::SetColorTolerance(int tolerance)
{
    // E_FAIL means there was no client and the value went nowhere: like the three setters below,
    // this keeps no copy to apply later.
    return client ? client->SetPevLevels(tolerance) : KX::E_FAIL;
}

KX::HRESULT pz4::SetUseDriver(bool on)
{
    return client ? client->SetUseGdiCapture2(on) : KX::E_FAIL;
}

KX::HRESULT pz4::SetUseJp2k(bool on)
{
    return client ? client->SetUseJp2k(on) : KX::E_FAIL;
}

KX::HRESULT pz4::SetUsePev(bool on)
{
    return client ? client->SetUsePev2(on) : KX::E_FAIL;
}

// The screen grab shows every window: an excluded one is masked by its place on the capture's
// hidden list, and including a window needs no change.
bool pz4::includeWindowInCapture(WId window, bool include)
{
    return client && client->SetWindowUnhidden(qint32(window), include);
}

bool pz4::excludeWindowFromCapture(WId window, bool exclude)
{
    // False can also mean that there is no client, in which case the window has not been masked.
    // Windows handles have 32 significant bits, so the narrowing cast loses nothing there.
    return client && client->SetWindowHidden(qint32(window), exclude);
}
