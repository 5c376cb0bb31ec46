#pragma once

#include "core/refcountobject.h"

#include <QVarLengthArray>

#include <atomic>
#include <map>
#include <utility>

namespace KX {

// The sink table of one event source. It lives inside its source and is never counted on its
// own; the base gives it its lock and name. Holds one reference to each sink.
class Dispatcher : public RefCountObject
{
public:
    explicit Dispatcher(const QString& name);
    ~Dispatcher() override;

    HRESULT Insert(unsigned cookie, IBaseObject* sink);
    HRESULT Remove(unsigned cookie);
    int Count();

    // One sink of a firing, taken when the firing began.
    struct Target {
        unsigned cookie = 0;
        IBaseObject* sink = nullptr; // identity only; `target` holds the reference
        void* target = nullptr;      // the sink's event interface, one reference taken
        HRESULT found = S_OK;        // what the interface lookup answered
    };
    // Most sources have one or two sinks: a firing's list of them stays on the stack.
    using Targets = QVarLengthArray<Target, 4>;

    // Under one lock: every sink in cookie order with its interface `iid` looked up, and the
    // table's generation. Lookups run under the lock, so they must take no lock of their own
    // (none does).
    unsigned TakeTargets(const IID& iid, Targets* out);
    // Whether the table changed since `generation` was read.
    bool ChangedSince(unsigned generation) const { return m_generation.load(std::memory_order_acquire) != generation; }
    // Whether `sink` is still connected under `cookie` (cookies are never reused).
    bool Holds(unsigned cookie, IBaseObject* sink);

private:
    std::map<unsigned, IBaseObject*> m_sinks;
    std::atomic<unsigned> m_generation{0};
};

// What a firing does with the sinks' own results.
enum class SinkResults {
    Ignore,        // every sink is called; only the interface lookups decide the result
    StopAtFailure, // the first sink that fails ends the firing, and its code is the result
};

// Calls `method` on every sink of `dispatcher` that implements `iid`, in cookie order, with no
// lock held while a sink runs. The sinks are the ones connected when the firing began: a sink
// connected during it is not called, and one disconnected during it (by itself or by another
// sink) is skipped if its turn had not come, while every other sink still gets its call. A sink
// without the interface ends the firing with the lookup's failure. With
// SinkResults::StopAtFailure a sink that answers a failure ends the firing with that failure, so
// a handler that refuses what it was handed can end the exchange.
// The caller must hold the source that owns `dispatcher` for the whole firing: a sink may drop
// the last other reference to it. FireEventWith takes that hold itself.
template <SinkResults Policy, typename Interface, typename... Params, typename... Args>
HRESULT FireHeldEventWith(Dispatcher* dispatcher, const IID& iid, HRESULT (Interface::*method)(Params...),
                          Args&&... args)
{
    if (!dispatcher)
        return E_FAIL;
    HRESULT result = S_OK;
    Dispatcher::Targets targets;
    const unsigned generation = dispatcher->TakeTargets(iid, &targets);
    int next = 0;
    for (; next < targets.size(); ++next) {
        Dispatcher::Target& entry = targets[next];
        if (Failed(entry.found) || !entry.target) {
            result = Failed(entry.found) ? entry.found : E_FAIL;
            break;
        }
        auto* target = static_cast<Interface*>(std::exchange(entry.target, nullptr));
        if (!dispatcher->ChangedSince(generation) || dispatcher->Holds(entry.cookie, entry.sink)) {
            const HRESULT answer = (target->*method)(args...);
            if (Policy == SinkResults::StopAtFailure && Failed(answer)) {
                target->Release();
                result = answer;
                ++next;
                break;
            }
        }
        target->Release();
    }
    for (; next < targets.size(); ++next) {
        if (targets[next].target)
            static_cast<Interface*>(targets[next].target)->Release();
    }
    return result;
}

// The same, holding `raiser`, the source that owns `dispatcher`, while the firing runs.
template <SinkResults Policy, typename Interface, typename... Params, typename... Args>
HRESULT FireEventWith(IBaseObject* raiser, Dispatcher* dispatcher, const IID& iid,
                      HRESULT (Interface::*method)(Params...), Args&&... args)
{
    raiser->AddRef();
    const HRESULT result = FireHeldEventWith<Policy>(dispatcher, iid, method, std::forward<Args>(args)...);
    raiser->Release();
    return result;
}

template <typename Interface, typename... Params, typename... Args>
HRESULT FireEvent(IBaseObject* raiser, Dispatcher* dispatcher, const IID& iid,
                  HRESULT (Interface::*method)(Params...), Args&&... args)
{
    return FireEventWith<SinkResults::Ignore>(raiser, dispatcher, iid, method, std::forward<Args>(args)...);
}

} // namespace KX
