#include "core/firingscope.h"

#include <algorithm>
#include <cstring>
#include <utility>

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
    const bool held = std::exchange(list->held, true);
    if (!held)
        return;
    for (const Dispatcher::Target& entry : targets) {
        if (entry.target)
            list->release(entry.target);
    }
}

// Takes the references of a list a store kept, if its table still holds the same sinks: then
// each is alive (the table holds it) and its interface is the one looked up before.
bool Retake(FiringScope::Taken* list, Dispatcher* dispatcher)
{
    CAutoLock lock(dispatcher);
    if (dispatcher->ChangedSince(list->generation))
        return false;
    for (const Dispatcher::Target& entry : list->targets) {
        if (entry.target)
            list->addRef(entry.target);
    }
    list->held = true;
    return true;
}

// A store keeps at most this many lists: a stream's passes fire the same few layers.
constexpr std::size_t kStoredLists = 16;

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
    if (!held)
        return;
    for (const Dispatcher::Target& entry : targets) {
        if (entry.target)
            release(entry.target);
    }
}

FiringScope::FiringScope() : m_outer(s_current)
{
    s_current = this;
}

FiringScope::FiringScope(Store* store) : m_outer(s_current), m_store(store)
{
    s_current = this;
    // What a store keeps is never held, so each list is taken again at its first firing here.
    if (m_store)
        m_lists.swap(*m_store);
}

FiringScope::~FiringScope()
{
    // A sink given back here may fire on; it must find the outer scope, not this one half gone.
    s_current = m_outer;
    auto lists = std::move(m_lists);
    auto replaced = std::move(m_replaced);
    const QVarLengthArray<IBaseObject*, 4> held = m_held;
    m_held.clear();
    if (m_store && lists.size() <= kStoredLists) {
        // Into the store unheld first, then the references go back: giving one back may run a
        // sink's destructor, and that may fire, even over this store.
        QVarLengthArray<std::pair<ReleaseTarget, void*>, 16> references;
        for (const auto& list : lists) {
            if (!std::exchange(list->held, false))
                continue;
            for (const Dispatcher::Target& entry : list->targets) {
                if (entry.target)
                    references.append({list->release, entry.target});
            }
        }
        // A scope over the same store that ended inside this one left its own lists there, all
        // unheld: this scope's are as new, and the others go without giving anything back.
        m_store->swap(lists);
        lists.clear();
        for (const auto& [release, target] : references)
            release(target);
    }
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

FiringScope::Taken* FiringScope::TakeAnew(Dispatcher* dispatcher, const IID& iid, AddRefTarget addRef,
                                          ReleaseTarget release)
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
        Taken* list = slot->get();
        list->addRef = addRef;
        list->release = release;
        if (list->held || Retake(list, dispatcher)) {
            ++list->firings;
            return list;
        }
    }
    auto fresh = SpareList();
    fresh->dispatcher = dispatcher;
    fresh->iid = iid;
    fresh->addRef = addRef;
    fresh->release = release;
    fresh->held = true;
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
