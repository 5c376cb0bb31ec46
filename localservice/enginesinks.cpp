/*
 * Passes the engine's reports on to the functions the sinks were built with. QueryInterface
 * answers for the one events interface each sink implements and leaves other ids to the base; the
 * report methods return S_OK whether or not a function is set.
 */
#include "localservice/enginesinks.h"

KX::HRESULT ListenerSink::QueryInterface(const KX::IID& iid, void** out)
{
    if (!out)
        return KX::E_POINTER;
    *out = nullptr;
    if (iid == KX::Iid::ListenerEvents)
        return KX::AnswerInterface(static_cast<IListenerEvents*>(this), out);
    return BaseQueryInterface(iid, out);
}

KX::HRESULT ListenerSink::OnIncomingCall(const QUuid& call, const QString& name)
{
    if (m_incoming)
        m_incoming(call, name);
    return KX::S_OK;
}

KX::HRESULT CallSink::QueryInterface(const KX::IID& iid, void** out)
{
    if (!out)
        return KX::E_POINTER;
    *out = nullptr;
    if (iid == KX::Iid::NetworkCallNotification)
        return KX::AnswerInterface(static_cast<INetworkCallNotification*>(this), out);
    return BaseQueryInterface(iid, out);
}

KX::HRESULT CallSink::OnCallState(int state, int code)
{
    // The code goes no further: State functions take the state alone.
    Q_UNUSED(code);
    if (m_state)
        m_state(state);
    return KX::S_OK;
}

KX::HRESULT CallSink::OnPacket(std::uint16_t channel, KX::IPacket* packet)
{
    if (m_packet)
        m_packet(channel, packet);
    return KX::S_OK;
}

// The object itself lives on while references remain; reports that come afterwards find empty
// functions and do nothing.
void CallSink::Clear()
{
    m_state = nullptr;
    m_packet = nullptr;
}
