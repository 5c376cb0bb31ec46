#include "engine/net/callpacketmgr.h"

#include "engine/net/networkcontext.h"

namespace KX {

CallPacketMgr::CallPacketMgr(const QString& name, const IID& events, const QString& sinksName)
    : EventContainer(name), m_events(events)
{
    CreateEventSource(m_events, &m_sinks, sinksName);
}

CallPacketMgr::~CallPacketMgr()
{
    RemoveEventSource(m_events, &m_sinks);
}

HRESULT CallPacketMgr::SetContext(NetworkContext* context)
{
    if (!context)
        return E_FAIL;
    m_context = context;
    return S_OK;
}

HRESULT CallPacketMgr::Attach(IBaseObject* call)
{
    Detach();
    if (!m_context || !call)
        return E_FAIL;
    HRESULT hr = m_context->GetPacketAllocator(m_pool.Out());
    if (Succeeded(hr))
        hr = call->QueryInterface(Iid::NetworkCallDelivery, m_delivery.OutVoid());
    if (Failed(hr))
        Detach();
    return hr;
}

HRESULT CallPacketMgr::Detach()
{
    const bool held = m_pool || m_delivery;
    m_pool.Reset();
    m_delivery.Reset();
    return held ? S_OK : S_FALSE;
}

} // namespace KX
