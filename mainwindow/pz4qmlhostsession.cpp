// The QML host's session calls: the call and its rights, voice, recordings, joining and leaving,
// presenting and the whiteboard presenter.
#include "mainwindow/pz4qmlhost.h"

#include "mainwindow/pz4.h"

#include "engine/viewer/kxviewer.h"
#include "panels/chatdockwidget.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "voip/pzphone.h"

#include "core/services/settingsstore.h"

bool pz4QmlHost::IsConnectedCall()
{
    return m_window->IsConnectedCall();
}

// Without a client there is no session to ask, so the answer is false; the other client queries
// here follow the same rule.
bool pz4QmlHost::IsPresentationGranted()
{
    return m_window->client && m_window->client->HasPresenter();
}

bool pz4QmlHost::IsMyselfPresenter()
{
    return m_window->client && m_window->client->IAmPresenter();
}

void pz4QmlHost::SendChat()
{
    if (m_window->ui.dockChat)
        m_window->ui.dockChat->SlotEnterPressed();
}

// Gives the access code of the active session as text, not the call index that HangUp takes. It is
// empty unless a call is connected and the client exists.
QString pz4QmlHost::CurrentCallNumber()
{
    if (!m_window->IsConnectedCall() || !m_window->client)
        return QString();
    return m_window->client->ActiveSession().accessCode;
}

bool pz4QmlHost::ScheduleInitialDial()
{
    return m_window->ScheduleInitialDial();
}

// With no viewer present the setting is dropped, not kept for a viewer that arrives later.
void pz4QmlHost::SetSharedScreenScaling(bool scaled)
{
    if (KX::KxViewer* viewer = SharedScreenViewer())
        viewer->SetScaled(scaled, false);
}

// False means either that there is no viewer or that the viewer is not connected.
bool pz4QmlHost::ViewerState()
{
    KX::KxViewer* viewer = SharedScreenViewer();
    return viewer && viewer->IsConnected();
}

// Sets the pointer that AudioTuner() hands back. Whether the tuner is open is a separate flag, set
// through SetAudioTunerOpen, so neither call updates the other.
void pz4QmlHost::SetAudioTuner(DialogVoipTuner* tuner)
{
    m_window->voipTuner = tuner;
}

void pz4QmlHost::SetAudioTunerOpen(bool open)
{
    m_window->audioTunerOpen = open;
}

// False is also the answer when there is no phone, so it does not prove that a microphone is live.
bool pz4QmlHost::GetMicMuted()
{
    return m_window->phone && m_window->phone->IsMicMuted();
}

void pz4QmlHost::MuteLocalParticipant(bool mute)
{
    m_window->MuteLocalParticipant(mute);
}

// TellWhenNoVoice is asked first, and when it returns true the microphone state is left alone.
void pz4QmlHost::UnmuteAction()
{
    if (!m_window->TellWhenNoVoice())
        m_window->MuteMyself(false);
}

// The record dialog is the source of the playback and recording state. While there is none, the
// queries answer false and the pause and play calls do nothing.
bool pz4QmlHost::IsRecordingPlaying()
{
    return m_window->recordDialog && m_window->recordDialog->IsPlaying();
}

bool pz4QmlHost::IsRecordingPlaybackPaused()
{
    return m_window->recordDialog && m_window->recordDialog->IsPaused();
}

void pz4QmlHost::RecordingPauseGo()
{
    if (m_window->recordDialog)
        m_window->recordDialog->EmitPauseGo();
}

void pz4QmlHost::RecordingPlayGo()
{
    if (m_window->recordDialog)
        m_window->recordDialog->EmitPlayGo();
}

bool pz4QmlHost::IsRecordStartConfirmed()
{
    return m_window->recordDialog && m_window->recordDialog->IsRecording();
}

// The views pass access codes only: their text never configures the client.
int pz4QmlHost::Dial(const QString& number, bool voice, bool data, bool remember)
{
    // The window's true or false becomes a status code here, so callers must test it as a status
    // and not as a truth value.
    return m_window->Dial(number, voice, data, remember, pz4::DialSource::Outside) ? KX::S_OK : KX::E_FAIL;
}

void pz4QmlHost::DialNow(const QString& number)
{
    // SlotDialNow takes no arguments, so the number and its source must both be in place before it
    // runs. Setting them together keeps a source left from an earlier pending dial from being
    // applied to this number.
    m_window->pendingDialString = number;
    m_window->pendingDialSource = pz4::DialSource::Outside;
    m_window->SlotDialNow();
}

void pz4QmlHost::HangUp(int call, bool ask)
{
    m_window->HangUp(call, ask);
}

void pz4QmlHost::AfterCallEnded(std::function<void()> then)
{
    // Under load the engine has taken seconds to end a call.
    constexpr int kCallEndWaitMs = 20000;
    // When DialWhenCallEnded returns true the window has taken the callback over and it is not run
    // here. On false it runs at once, before this method returns, so callers must be ready for
    // both. It is passed on without a move because it may still be needed here, and the last test
    // matters because calling an empty std::function throws.
    if (!m_window->DialWhenCallEnded(then, kCallEndWaitMs) && then)
        then();
}

void pz4QmlHost::DisconnectAction()
{
    m_window->SlotActionDisconnect();
}

void pz4QmlHost::DisconnectAllAction(bool kill)
{
    m_window->SlotActionDisconnectAll(kill);
}

QWidget* pz4QmlHost::ActiveWindow()
{
    return m_window->GetActiveWindow();
}

QString pz4QmlHost::RecentRoomNumber()
{
    return m_window->GetRecentRoomNumber();
}

bool pz4QmlHost::GuestParticipantListAllowed()
{
    return m_window->client && m_window->client->GuestParticipantList();
}

QString pz4QmlHost::FeedbackUrl()
{
    return m_window->feedbackUrl;
}

QString pz4QmlHost::SurveyUrl()
{
    return m_window->surveyUrl;
}

void pz4QmlHost::PrintChat()
{
    if (m_window->ui.dockChat)
        m_window->ui.dockChat->PrintChat();
}

void pz4QmlHost::SaveChat()
{
    if (m_window->ui.dockChat)
        m_window->ui.dockChat->SaveChat();
}

// The slot is called straight, as in the other presentation calls, so the enabled state of a menu
// entry is not consulted on the way.
void pz4QmlHost::StartPresentationAction()
{
    m_window->SlotActionStartPresentation();
}

void pz4QmlHost::PausePresentationAction()
{
    m_window->SlotActionPausePresentation();
}

void pz4QmlHost::StopPresentationAction()
{
    m_window->SlotActionStopPresentation();
}

void pz4QmlHost::StopWbPresenter(const QString& callGuid)
{
    m_window->StopWbPresenter(callGuid);
}

void pz4QmlHost::GiveWbPresenter(const QString& callGuid)
{
    m_window->GiveWbPresenter(callGuid);
}
