#pragma once

#include "core/refcountobject.h"

#include <map>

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

private:
    std::map<unsigned, IBaseObject*> m_sinks;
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
template <SinkResults Policy, typename Interface, typename... Params, typename... Args>
HRESULT FireEventWith(IBaseObject* raiser, Dispatcher* dispatcher, const IID& iid,
                      HRESULT (Interface::*method)(Params...), Args&&... args)
{
    raiser->AddRef();
    HRESULT result = S_OK;
    if (!dispatcher) {
        result = E_FAIL;
    } else {
        const int n = dispatcher->Count();
        for (int i = 0; i < n; ++i) {
            IBaseObject* sink = dispatcher->TakeSinkAt(i);
            if (!sink) {
                result = E_FAIL;
                break;
            }
            Interface* target = nullptr;
            result = sink->QueryInterface(iid, reinterpret_cast<void**>(&target));
            if (Failed(result) || !target) {
                sink->Release();
                break;
            }
            const HRESULT answer = (target->*method)(args...);
            target->Release();
            sink->Release();
            if (Policy == SinkResults::StopAtFailure && Failed(answer)) {
                result = answer;
                break;
            }
        }
    }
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
