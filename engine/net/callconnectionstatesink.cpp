#include "engine/net/callconnectionstatesink.h"

namespace KX {

Call::CallConnectionStateSink::CallConnectionStateSink(const QString& name, Call* call, bool control)
    : RefCountObject(name), m_owner(call), m_controlKind(control)
{
}

Call::CallConnectionStateSink::~CallConnectionStateSink()
{
    Detach();
}

HRESULT Call::CallConnectionStateSink::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::ConnectionEvents)
        return AnswerInterface(static_cast<IConnectionEvents*>(this), out);
    return BaseQueryInterface(iid, out);
}

HRESULT Call::CallConnectionStateSink::Attach(IConnection* connection)
{
    Detach();
    if (!connection)
        return E_POINTER;
    m_connection = connection;
    m_call = m_owner;
    return AdviseTo(connection, static_cast<IConnectionEvents*>(this), Iid::ConnectionEvents, &m_cookie);
}

HRESULT Call::CallConnectionStateSink::Detach()
{
    if (!m_connection)
        return S_FALSE;
    UnadviseFrom(m_connection.Get(), Iid::ConnectionEvents, &m_cookie);
    ComPtr<Call> call = std::move(m_call);
    m_connection.Reset();
    return S_OK;
}

HRESULT Call::CallConnectionStateSink::OnConnectionState(int state, int code)
{
    ComPtr<Call> call = m_call;
    if (!call)
        return E_UNEXPECTED;
    return m_controlKind ? call->OnControlState(state, code) : call->OnDataState(state, code);
}

HRESULT Call::CallConnectionStateSink::OnConnectionPacket(IPacket* packet)
{
    // Both handlers hold the call first thing; this sink is detached on the call's own thread.
    Call* call = m_call.Get();
    if (!call)
        return E_UNEXPECTED;
    return m_controlKind ? call->OnControlPacket(packet) : call->OnDataPacket(packet);
}

} // namespace KX
