#pragma once

#include "core/refcountobject.h"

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

    // The sink at `index` in cookie order with one reference taken, or null past the end.
    IBaseObject* TakeSinkAt(int index);
    // Under one lock: the table's size, its generation, and the interface `iid` of its first sinks
    // (up to `max`), looked up with one reference taken, each lookup's result beside it; answers
    // how many were looked up. A firing then needs no further lock while the generation stands.
    // Lookups run under the lock, so they must take no lock of their own (none does).
    int TakeFirstTargets(const IID& iid, void** targets, HRESULT* results, int max, int* count, unsigned* generation);
    // Whether the table changed since `generation` was read.
    bool ChangedSince(unsigned generation) const { return m_generation.load(std::memory_order_acquire) != generation; }

private:
    std::map<unsigned, IBaseObject*> m_sinks;
    std::atomic<unsigned> m_generation{0};
};

// What a firing does with the sinks' own results.
enum class SinkResults {
    Ignore,        // every sink is called; only the table walk decides the result
    StopAtFailure, // the first sink that fails ends the firing, and its code is the result
};

// Calls `method` on every sink of `dispatcher` that implements `iid`, in cookie order, with no
// lock held while a sink runs. The count is read once, so a sink connected during the firing
// is not called; a sink disconnected during it shifts the ones behind it down and the firing
// ends with E_FAIL once it runs past the shortened table. With SinkResults::StopAtFailure a
// sink that answers a failure ends the firing with that failure, so a handler that refuses
// what it was handed can end the exchange.
// The caller must hold the source that owns `dispatcher` for the whole firing: a sink may drop
// the last other reference to it. FireEventWith takes that hold itself.
template <SinkResults Policy, typename Interface, typename... Params, typename... Args>
HRESULT FireHeldEventWith(Dispatcher* dispatcher, const IID& iid, HRESULT (Interface::*method)(Params...),
                          Args&&... args)
{
    if (!dispatcher)
        return E_FAIL;
    HRESULT result = S_OK;
    // Most sources have one or two sinks: they are looked up in one go, and taken again one
    // by one only if the table changes during the firing, so the rules above hold unchanged.
    constexpr int kFirst = 4;
    void* first[kFirst] = {};
    HRESULT found[kFirst] = {};
    int n = 0;
    unsigned generation = 0;
    const int taken = dispatcher->TakeFirstTargets(iid, first, found, kFirst, &n, &generation);
    for (int i = 0; i < n; ++i) {
        Interface* target = nullptr;
        if (i < taken && !dispatcher->ChangedSince(generation)) {
            target = static_cast<Interface*>(std::exchange(first[i], nullptr));
            result = found[i];
        } else {
            IBaseObject* sink = dispatcher->TakeSinkAt(i);
            if (!sink) {
                result = E_FAIL;
                break;
            }
            result = sink->QueryInterface(iid, reinterpret_cast<void**>(&target));
            sink->Release();
        }
        if (Failed(result) || !target) {
            if (target)
                target->Release();
            break;
        }
        const HRESULT answer = (target->*method)(args...);
        target->Release();
        if (Policy == SinkResults::StopAtFailure && Failed(answer)) {
            result = answer;
            break;
        }
    }
    for (int i = 0; i < taken; ++i) {
        if (first[i])
            static_cast<Interface*>(first[i])->Release();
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
