#include "core/firingscope.h"

#include <algorithm>
#include <cstring>

namespace KX {

namespace {
// Interface ids are compared as their bytes.
static_assert(sizeof(IID) == 16, "an interface id is 16 bytes without padding");

// Emptied lists and list storage of the scopes that ended on this thread, for the next ones: a
// read pass opens a scope and takes a list of each of four layers, and allocating them anew cost
// five allocations and frees a pass.
constexpr std::size_t kSpareLists = 16;
struct Spares {
    std::vector<std::unique_ptr<FiringScope::Taken>> lists;
    std::vector<std::unique_ptr<FiringScope::Taken>> storage;
};
thread_local Spares t_spares;

void GiveBackTargets(FiringScope::Taken* list)
{
    // Taken out first: giving a reference back may run a sink's destructor, and that may fire
    // into this thread's scopes.
    Dispatcher::Targets targets = list->targets;
    list->targets.clear();
    for (const Dispatcher::Target& entry : targets) {
        if (entry.target)
            list->release(entry.target);
    }
}

// Gives back the references of a list no firing uses any more and keeps the list for a next one.
void Recycle(std::unique_ptr<FiringScope::Taken> list)
{
    if (!list)
        return;
    GiveBackTargets(list.get());
    list->dispatcher = nullptr;
    list->firings = 0;
    if (t_spares.lists.size() < kSpareLists)
        t_spares.lists.push_back(std::move(list));
}

std::unique_ptr<FiringScope::Taken> SpareList()
{
    if (t_spares.lists.empty())
        return std::make_unique<FiringScope::Taken>();
    std::unique_ptr<FiringScope::Taken> list = std::move(t_spares.lists.back());
    t_spares.lists.pop_back();
    return list;
}
} // namespace

FiringScope::Taken::~Taken()
{
    for (const Dispatcher::Target& entry : targets) {
        if (entry.target)
            release(entry.target);
    }
}

FiringScope::FiringScope() : m_outer(s_current)
{
    s_current = this;
}

FiringScope::~FiringScope()
{
    // A sink given back here may fire on; it must find the outer scope, not this one half gone.
    s_current = m_outer;
    auto lists = std::move(m_lists);
    auto replaced = std::move(m_replaced);
    const QVarLengthArray<IBaseObject*, 4> held = m_held;
    m_held.clear();
    for (auto& list : lists)
        Recycle(std::move(list));
    for (auto& list : replaced)
        Recycle(std::move(list));
    lists.clear();
    if (t_spares.storage.capacity() < lists.capacity())
        t_spares.storage.swap(lists);
    // Last: the lists' sinks may be what keeps these objects' handlers connected.
    for (IBaseObject* object : held)
        object->Release();
}

void FiringScope::HoldAnew(IBaseObject* object)
{
    m_lastHeld = object;
    if (std::find(m_held.begin(), m_held.end(), object) != m_held.end())
        return;
    object->AddRef();
    m_held.push_back(object);
}

FiringScope::Taken* FiringScope::TakeAnew(Dispatcher* dispatcher, const IID& iid, ReleaseTarget release)
{
    // A pass fires the same layers in the same order packet after packet, so the search starts
    // behind the last list found and mostly ends at its first step.
    const std::size_t count = m_lists.size();
    auto slot = m_lists.end();
    std::size_t at = m_next < count ? m_next : 0;
    for (std::size_t step = 0; step < count; ++step, at = at + 1 < count ? at + 1 : 0) {
        const Taken& list = *m_lists[at];
        if (list.dispatcher == dispatcher && std::memcmp(&list.iid, &iid, sizeof(IID)) == 0) {
            slot = m_lists.begin() + std::ptrdiff_t(at);
            m_next = at + 1;
            break;
        }
    }
    if (slot != m_lists.end() && !dispatcher->ChangedSince((*slot)->generation)) {
        ++(*slot)->firings;
        return slot->get();
    }
    auto fresh = SpareList();
    fresh->dispatcher = dispatcher;
    fresh->iid = iid;
    fresh->release = release;
    fresh->generation = dispatcher->TakeTargets(iid, &fresh->targets);
    fresh->firings = 1;
    Taken* taken = fresh.get();
    // The references of a list no firing uses any more go back only once the lists are in order
    // again: giving one back may run a sink's destructor, and that may fire.
    std::unique_ptr<Taken> old;
    if (slot == m_lists.end()) {
        if (m_lists.capacity() == 0) {
            m_lists.swap(t_spares.storage);
            m_lists.reserve(kUsualLists);
        }
        m_lists.push_back(std::move(fresh));
    } else {
        old = std::exchange(*slot, std::move(fresh));
        if (old->firings > 0)
            m_replaced.push_back(std::move(old));
    }
    Recycle(std::move(old));
    return taken;
}

void FiringScope::Retire(Taken* taken)
{
    auto replaced = std::find_if(m_replaced.begin(), m_replaced.end(),
                                 [taken](const std::unique_ptr<Taken>& list) { return list.get() == taken; });
    if (replaced == m_replaced.end())
        return;
    std::unique_ptr<Taken> old = std::move(*replaced);
    m_replaced.erase(replaced);
    Recycle(std::move(old));
}

} // namespace KX
