/*
 * Keeps one EventSource per event interface id in a map and hands out either the source or its
 * Dispatcher. CreateEventSource and RemoveEventSource add and drop entries, FindEventSource gives
 * a caller the source as a counted interface, and GetDispatcher gives the bare dispatcher. Each
 * map entry owns one reference to its source.
 */
#include "core/eventcontainer.h"

namespace KX {

EventContainer::EventContainer(const QString& name) : RefCountObject(name)
{
    SetDebugClass(QStringLiteral("EventContainer"));
}

EventContainer::~EventContainer()
{
    CAutoLock lock(this);
    for (auto& entry : m_sources)
        entry.second->Release();
    m_sources.clear();
}

HRESULT EventContainer::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return ContainerQueryInterface(iid, out);
}

HRESULT EventContainer::ContainerQueryInterface(const IID& iid, void** out)
{
    if (iid == Iid::EventSourceContainer)
        return AnswerInterface(static_cast<IEventSourceContainer*>(this), out);
    return BaseQueryInterface(iid, out);
}

HRESULT EventContainer::EnumEventSources(void** out)
{
    Q_UNUSED(out);
    return E_NOTIMPL;
}

HRESULT EventContainer::FindEventSource(const IID& iid, IEventSource** out)
{
    if (!out)
        return E_POINTER;
    CAutoLock lock(this);
    *out = nullptr;
    auto it = m_sources.find(iid);
    if (it == m_sources.end())
        return E_FAIL;
    // QueryInterface takes a reference for the caller, so the source stays alive once the lock is
    // gone.
    return it->second->QueryInterface(Iid::EventSource, reinterpret_cast<void**>(out));
}

HRESULT EventContainer::CreateEventSource(const IID& iid, Dispatcher** out, const QString& name)
{
    CAutoLock lock(this);
    if (m_sources.count(iid))
        return E_FAIL;
    auto* source = new EventSource(this, iid, name);
    // This reference belongs to the map; RemoveEventSource or the destructor gives it back.
    source->AddRef();
    m_sources.emplace(iid, source);
    // The dispatcher is a member of the source: the pointer carries no reference and ends with the
    // source.
    if (out)
        *out = source->GetDispatcher();
    return S_OK;
}

HRESULT EventContainer::RemoveEventSource(const IID& iid, Dispatcher** out)
{
    CAutoLock lock(this);
    auto it = m_sources.find(iid);
    if (it == m_sources.end())
        return E_FAIL;
    // Cleared before the Release below, which may destroy the source and the dispatcher inside it.
    if (out)
        *out = nullptr;
    it->second->Release();
    m_sources.erase(it);
    return S_OK;
}

HRESULT EventContainer::GetDispatcher(const IID& iid, Dispatcher** out)
{
    *out = nullptr;
    auto it = m_sources.find(iid);
    if (it == m_sources.end())
        return E_FAIL;
    *out = it->second->GetDispatcher();
    return S_OK;
}

} // namespace KX
