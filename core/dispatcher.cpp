#include "core/dispatcher.h"

namespace KX {

namespace {
// Generations are unique across all tables, not only within one: a sink list kept by address
// (FiringScope) then never mistakes a new table at a freed table's address for the old one.
unsigned NewGeneration()
{
    static std::atomic<unsigned> s_last{0};
    return s_last.fetch_add(1, std::memory_order_relaxed) + 1;
}
} // namespace

Dispatcher::Dispatcher(const QString& name) : RefCountObject(name)
{
    SetDebugClass(QStringLiteral("Dispatcher"));
    m_generation.store(NewGeneration(), std::memory_order_relaxed);
}

// Owners disconnect their sinks first; what is left is neither called nor released.
Dispatcher::~Dispatcher() = default;

HRESULT Dispatcher::Insert(unsigned cookie, IBaseObject* sink)
{
    CAutoLock lock(this);
    sink->AddRef();
    m_sinks[cookie] = sink;
    m_generation.store(NewGeneration(), std::memory_order_release);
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
    m_generation.store(NewGeneration(), std::memory_order_release);
    return S_OK;
}

int Dispatcher::Count()
{
    CAutoLock lock(this);
    return static_cast<int>(m_sinks.size());
}

unsigned Dispatcher::TakeTargets(const IID& iid, Targets* out)
{
    CAutoLock lock(this);
    out->reserve(static_cast<int>(m_sinks.size()));
    for (const auto& [cookie, sink] : m_sinks) {
        Target entry;
        entry.cookie = cookie;
        entry.sink = sink;
        entry.found = sink ? sink->QueryInterface(iid, &entry.target) : E_FAIL;
        out->append(entry);
    }
    return m_generation.load(std::memory_order_relaxed);
}

bool Dispatcher::Holds(unsigned cookie, IBaseObject* sink)
{
    CAutoLock lock(this);
    const auto it = m_sinks.find(cookie);
    return it != m_sinks.end() && it->second == sink;
}

} // namespace KX
