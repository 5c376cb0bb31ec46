#include "core/dispatcher.h"

#include <iterator>

namespace KX {

Dispatcher::Dispatcher(const QString& name) : RefCountObject(name)
{
    SetDebugClass(QStringLiteral("Dispatcher"));
}

// Owners disconnect their sinks first; what is left is neither called nor released.
Dispatcher::~Dispatcher() = default;

HRESULT Dispatcher::Insert(unsigned cookie, IBaseObject* sink)
{
    CAutoLock lock(this);
    sink->AddRef();
    m_sinks[cookie] = sink;
    m_generation.fetch_add(1, std::memory_order_release);
    return S_OK;
}

HRESULT Dispatcher::Remove(unsigned cookie)
{
    CAutoLock lock(this);
    auto it = m_sinks.find(cookie);
    if (it == m_sinks.end())
        return E_POINTER;
    if (it->second)
        it->second->Release();
    m_sinks.erase(it);
    m_generation.fetch_add(1, std::memory_order_release);
    return S_OK;
}

int Dispatcher::Count()
{
    CAutoLock lock(this);
    return static_cast<int>(m_sinks.size());
}

IBaseObject* Dispatcher::TakeSinkAt(int index)
{
    CAutoLock lock(this);
    if (index < 0 || static_cast<size_t>(index) >= m_sinks.size())
        return nullptr;
    IBaseObject* sink = std::next(m_sinks.begin(), index)->second;
    if (sink)
        sink->AddRef();
    return sink;
}

int Dispatcher::TakeFirstTargets(const IID& iid, void** targets, HRESULT* results, int max, int* count,
                                 unsigned* generation)
{
    CAutoLock lock(this);
    *count = static_cast<int>(m_sinks.size());
    *generation = m_generation.load(std::memory_order_relaxed);
    int taken = 0;
    for (auto it = m_sinks.begin(); it != m_sinks.end() && taken < max; ++it) {
        IBaseObject* sink = it->second;
        if (!sink)
            break;
        targets[taken] = nullptr;
        results[taken] = sink->QueryInterface(iid, &targets[taken]);
        ++taken;
    }
    return taken;
}

} // namespace KX
