/*
 * Sends the phone side's requests to three places: voice channel state to the KxStateEngine
 * singleton, network start-up to the Setup singleton, and everything else to the pz4 window.
 * Either singleton may be absent, and the request is then dropped silently. The window pointer is
 * not owned and must stay valid for as long as this host is in use.
 */
#include "mainwindow/pz4phonehost.h"

#include "mainwindow/pz4.h"

#include "prefs/setup.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"

pz4PhoneHost::pz4PhoneHost(pz4* window)
    : m_window(window)
{
}

void pz4PhoneHost::SetVoiceConnecting(bool connecting)
{
    KxStateEngine* state = KxStateEngine::Instance();
    if (!state)
        return;
    // Starting and ending the connecting state are separate calls on the engine, both limited to
    // the voice channel, so other channels keep their state.
    if (connecting)
        state->SetConnecting(PanoptixClient::kVoiceChannel, true);
    else
        state->ClearConnecting(PanoptixClient::kVoiceChannel);
}

void pz4PhoneHost::SetVoiceConnected(bool connected, bool outgoing, bool encrypted)
{
    // The first two arguments go in empty because the phone side supplies only the three flags.
    if (KxStateEngine* state = KxStateEngine::Instance())
        state->SetConnected(QString(), QString(), PanoptixClient::kVoiceChannel, connected, outgoing, encrypted);
}

void pz4PhoneHost::Dial(const QString& number, bool voice, bool data, bool remember)
{
    // The tuning wizard's test number and the phone's windows dial what another party sent or the
    // bridge offered: a dial from outside the user's typing, never a config text.
    m_window->Dial(number, voice, data, remember, pz4::DialSource::Outside);
}

KX::HRESULT pz4PhoneHost::KeypadPressed(char key, bool playLocal)
{
    return m_window->KeypadPressed(key, playLocal);
}

bool pz4PhoneHost::IsConnectedCall()
{
    return m_window->IsConnectedCall();
}

void pz4PhoneHost::LeaveMeeting()
{
    m_window->SlotActionDisconnect();
}

void pz4PhoneHost::SetHidden(bool hide)
{
    m_window->SetHiddenState(hide);
}

void pz4PhoneHost::ReportEvent(const QVariantMap& details)
{
    m_window->SendEvent(details);
}

void pz4PhoneHost::ShowAllWindows()
{
    m_window->ShowWindows();
}

void pz4PhoneHost::NetworkStartup()
{
    if (Setup* setup = Setup::Instance())
        setup->SlotNetworkInit();
}

KX::HRESULT pz4PhoneHost::CallerIdLookup(const QString& number, bool quick, QObject* receiver)
{
    // An empty number is refused before the window is asked, so no lookup starts for the receiver.
    if (number.isEmpty())
        return KX::E_INVALIDARG;
    return m_window->CallerIdLookup(number, quick, receiver);
}
