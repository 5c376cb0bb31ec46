#include "engine/net/networkcontext.h"

namespace KX {

NetworkContext::NetworkContext(const QString& name)
    : DebugObject(name), m_local(QStringLiteral("EndpointDescriptor"), kLocalClientType)
{
}

HRESULT NetworkContext::GetPacketAllocator(IPacketAllocator** out)
{
    *out = nullptr;
    if (!m_pool)
        return E_FAIL;
    *out = m_pool.Get();
    (*out)->AddRef();
    return S_OK;
}

HRESULT NetworkContext::SetPacketAllocator(IPacketAllocator* pool)
{
    if (pool == m_pool.Get())
        return S_FALSE;
    m_pool = pool;
    return pool ? S_OK : S_FALSE;
}

} // namespace KX
