#pragma once

#include "core/coarseclock.h"
#include "core/dispatcher.h"

#include <cstring>
#include <memory>
#include <vector>

namespace KX {

// While a scope stands on a thread, the held firings on that thread (the ones taken for every
// packet) keep the sink list they took of a dispatcher and use it again for the next firing of
// that dispatcher, as long as its table has not changed since. A run of packets handed up through
// several layers then takes each layer's lock and sink references once, not once a packet. The
// firing rules stay those of FireHeldEventWith: a list is taken anew whenever the table changed,
// and a sink that leaves during a firing is still skipped. Scopes nest; each keeps its own lists
// and gives their references back when it ends.
//
// A scope may also keep its lists in a store that outlives it (a stream's, for its read passes):
// the next scope over that store finds them again and, while a table has not changed, only takes
// its references anew instead of looking every sink up again. Between scopes the store holds no
// references, so a sink that leaves goes when it would without the store.
class FiringScope
{
public:
    using AddRefTarget = void (*)(void* target);
    using ReleaseTarget = void (*)(void* target);

    // One dispatcher's sink list as a firing took it, references included while it is held.
    struct Taken {
        Dispatcher* dispatcher = nullptr; // compared only: the generation tells a new table apart
        IID iid;
        unsigned generation = 0;
        Dispatcher::Targets targets;
        AddRefTarget addRef = nullptr;
        ReleaseTarget release = nullptr;
        int firings = 0;   // firings running over this list, nested ones included
        bool held = true;  // the targets' references are taken; false while it waits in a store
        ~Taken();
    };
    // Lists kept from one scope to the next; used on one thread at a time.
    using Store = std::vector<std::unique_ptr<Taken>>;

    FiringScope();
    // Starts from the lists `store` kept and leaves this scope's lists there when it ends.
    explicit FiringScope(Store* store);
    ~FiringScope();
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;

    // The innermost scope of this thread, or null.
    static FiringScope* Current() { return s_current; }

    // The list of `dispatcher` for `iid` as its table stands now, marked in use until Done. The
    // caller holds the dispatcher's source. `addRef` and `release` take and give back one target
    // reference.
    // Inline for the usual case, taken for every layer of every packet: the list that follows the
    // last one found is this dispatcher's, held, and its table has not changed.
    Taken* Take(Dispatcher* dispatcher, const IID& iid, AddRefTarget addRef, ReleaseTarget release)
    {
        const std::size_t at = m_next < m_lists.size() ? m_next : 0;
        if (at < m_lists.size()) {
            Taken* list = m_lists[at].get();
            if (list->dispatcher == dispatcher && list->held && std::memcmp(&list->iid, &iid, sizeof(IID)) == 0 &&
                !dispatcher->ChangedSince(list->generation)) {
                m_next = at + 1;
                ++list->firings;
                return list;
            }
        }
        return TakeAnew(dispatcher, iid, addRef, release);
    }
    void Done(Taken* taken)
    {
        if (--taken->firings > 0 || m_replaced.empty())
            return;
        Retire(taken);
    }

    // Keeps `object` alive until this scope ends: a handler that must outlive what its packet
    // makes happen (a hang-up, say) holds itself once a pass instead of once a packet.
    void Hold(IBaseObject* object)
    {
        if (m_lastHeld == object)
            return;
        HoldAnew(object);
    }

    // CoarseMonotonicMs as the scope's first reader found it: the layers that note when something
    // arrived read the clock once a pass instead of once a packet (a pass that takes long counts
    // as slow at tens of milliseconds, and those notes serve time-outs of seconds).
    qint64 NowMs()
    {
        if (m_nowMs < 0)
            m_nowMs = CoarseMonotonicMs();
        return m_nowMs;
    }

private:
    static inline thread_local FiringScope* s_current = nullptr;

    Taken* TakeAnew(Dispatcher* dispatcher, const IID& iid, AddRefTarget addRef, ReleaseTarget release);
    void HoldAnew(IBaseObject* object);
    // Gives back a replaced list once its last firing is done.
    void Retire(Taken* taken);

    static constexpr std::size_t kUsualLists = 8; // a packet climbs four layers

    FiringScope* m_outer;
    Store* m_store = nullptr;
    std::size_t m_next = 0; // where the next search starts
    std::vector<std::unique_ptr<Taken>> m_lists;    // the newest list of each dispatcher
    std::vector<std::unique_ptr<Taken>> m_replaced; // older lists a firing still runs over
    IBaseObject* m_lastHeld = nullptr;
    qint64 m_nowMs = -1;
    QVarLengthArray<IBaseObject*, 4> m_held; // one reference each
};

// FireHeldEventWith, reusing the sink lists of the thread's scope when one stands. Inline into
// its few callers, the layers a packet climbs: the method to call is then known where it is called.
template <SinkResults Policy, typename Interface, typename... Params, typename... Args>
[[gnu::always_inline]] inline HRESULT FireHeldEventInScope(Dispatcher* dispatcher, const IID& iid, HRESULT (Interface::*method)(Params...),
                             Args&&... args)
{
    FiringScope* scope = FiringScope::Current();
    if (!scope || !dispatcher)
        return FireHeldEventWith<Policy>(dispatcher, iid, method, std::forward<Args>(args)...);
    FiringScope::Taken* taken =
        scope->Take(dispatcher, iid, [](void* target) { static_cast<Interface*>(target)->AddRef(); },
                    [](void* target) { static_cast<Interface*>(target)->Release(); });
    HRESULT result = S_OK;
    for (const Dispatcher::Target& entry : taken->targets) {
        if (Failed(entry.found) || !entry.target) {
            result = Failed(entry.found) ? entry.found : E_FAIL;
            break;
        }
        if (dispatcher->ChangedSince(taken->generation) && !dispatcher->Holds(entry.cookie, entry.sink))
            continue;
        const HRESULT answer = (static_cast<Interface*>(entry.target)->*method)(args...);
        if (Policy == SinkResults::StopAtFailure && Failed(answer)) {
            result = answer;
            break;
        }
    }
    scope->Done(taken);
    return result;
}

} // namespace KX
