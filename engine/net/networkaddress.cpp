#include "engine/net/networkaddress.h"

#include <QHostAddress>

namespace KX {

NetworkAddress::NetworkAddress(const QString& name) : EventContainer(name)
{
    CreateEventSource(Iid::NetworkAddressNotification, &m_sinks, QStringLiteral("NetworkAddress.m_pNetworkAddressMap"));
}

NetworkAddress::~NetworkAddress()
{
    if (m_lookupId != -1)
        QHostInfo::abortHostLookup(m_lookupId);
    RemoveEventSource(Iid::NetworkAddressNotification, &m_sinks);
}

HRESULT NetworkAddress::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::NetworkAddress)
        return AnswerInterface(static_cast<INetworkAddress*>(this), out);
    return ContainerQueryInterface(iid, out);
}

HRESULT NetworkAddress::SetName(const QString& name)
{
    CAutoLock lock(this);
    if (name == m_name)
        return S_FALSE;
    m_name = name;
    return S_OK;
}

HRESULT NetworkAddress::GetName(QString* out)
{
    CAutoLock lock(this);
    *out = m_name;
    return S_OK;
}

HRESULT NetworkAddress::GetHostInfo(QHostInfo* out)
{
    CAutoLock lock(this);
    *out = m_info;
    return m_state == AddressState::Resolved ? S_OK : E_FAIL;
}

HRESULT NetworkAddress::GetState(int* state, int* code)
{
    CAutoLock lock(this);
    *state = m_state;
    *code = m_code;
    return S_OK;
}

HRESULT NetworkAddress::SetState(int state, int code)
{
    if (state == m_state)
        return S_FALSE;
    m_state = state;
    if (code != -2)
        m_code = code;
    HRESULT hr = Fire(m_sinks, Iid::NetworkAddressNotification, &INetworkAddressNotification::OnAddressState, state, code);
    if (state == AddressState::Resolved)
        hr = Fire(m_sinks, Iid::NetworkAddressNotification, &INetworkAddressNotification::OnResolved, m_info);
    else if (state == AddressState::Failed)
        hr = Fire(m_sinks, Iid::NetworkAddressNotification, &INetworkAddressNotification::OnAddressError, code);
    return hr;
}

HRESULT NetworkAddress::Resolve()
{
    {
        CAutoLock lock(this);
        if (m_state != AddressState::Idle)
            return E_UNEXPECTED;
    }
    // Listeners run without this address's lock held: they lock their own objects, and those
    // come back here to disconnect (a literal address answers before Resolve returns).
    SetState(AddressState::Resolving, -2);
    if (m_name.isEmpty()) {
        SetState(AddressState::Failed, -2);
        return E_FAIL;
    }
    QHostAddress literal;
    if (literal.setAddress(m_name)) {
        QHostInfo info;
        info.setHostName(m_name);
        info.setAddresses({literal});
        AddRef();
        SlotHostInfo(info);
        return S_OK;
    }
    AddRef();
    // An aborted lookup may still answer; only the current one counts.
    const int generation = ++m_generation;
    m_lookupId = QHostInfo::lookupHost(m_name, this, [this, generation](const QHostInfo& result) {
        if (generation == m_generation)
            SlotHostInfo(result);
    });
    if (m_lookupId == -1) {
        Release();
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

void NetworkAddress::SlotHostInfo(const QHostInfo& info)
{
    {
        CAutoLock lock(this);
        m_lookupId = -1;
        m_info = info;
    }
    SetState(info.error() != QHostInfo::NoError ? AddressState::Failed : AddressState::Resolved, -2);
    Release();
}

HRESULT NetworkAddress::Abort()
{
    CAutoLock lock(this);
    if (m_state == AddressState::Resolved)
        return S_FALSE;
    m_state = AddressState::Idle;
    ++m_generation;
    if (m_lookupId != -1) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
        Release();
    }
    return S_OK;
}

} // namespace KX
