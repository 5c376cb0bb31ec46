/*
 * Answers the base interface lookup and ties sinks to event sources of other objects. Connecting
 * and disconnecting share one helper, which asks the target for its container, asks that for the
 * source, then runs the caller's step on it. The cookie links the two calls, with 0 meaning not
 * connected.
 */
#include "core/refcountobject.h"

#include "core/eventcontainer.h"
#include "core/tracesettings.h"

namespace KX {

RefCountObject::RefCountObject(const QString& name) : DebugObject(name) {}

RefCountObject::~RefCountObject() = default;

HRESULT RefCountObject::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // *out is already null here, so an id that matches nothing leaves no stale pointer.
    return BaseQueryInterface(iid, out);
}

HRESULT RefCountObject::BaseQueryInterface(const IID& iid, void** out)
{
    if (iid == Iid::BaseObject)
        return AnswerInterface(static_cast<IBaseObject*>(this), out);
    return E_NOTIMPL;
}

int RefCountObject::DebugDump(int indent)
{
    KXTraceSettings::Instance().IsLevelEnabled(2);
    return indent;
}

namespace {

// Runs `use` on the event source for `iid` of `target`, giving back every pointer obtained.
template <typename Use>
HRESULT WithEventSource(IBaseObject* target, const IID& iid, Use use)
{
    IEventSourceContainer* container = nullptr;
    HRESULT hr = target->QueryInterface(Iid::EventSourceContainer, reinterpret_cast<void**>(&container));
    if (Failed(hr) || !container)
        return hr;
    IEventSource* source = nullptr;
    hr = container->FindEventSource(iid, &source);
    if (Succeeded(hr) && source) {
        hr = use(source);
        source->Release();
    }
    container->Release();
    return hr;
}

} // namespace

HRESULT RefCountObject::AdviseTo(IBaseObject* target, IBaseObject* sink, const IID& iid, unsigned* cookie)
{
    *cookie = 0;
    if (!target)
        return E_FAIL;
    return WithEventSource(target, iid, [&](IEventSource* source) {
        // A local takes the cookie, so a value written by a failing Advise never reaches the
        // caller.
        unsigned c = 0;
        const HRESULT hr = source->Advise(sink, &c);
        if (Succeeded(hr))
            *cookie = c;
        return hr;
    });
}

HRESULT RefCountObject::UnadviseFrom(IBaseObject* target, const IID& iid, unsigned* cookie)
{
    // S_FALSE is 1, which Succeeded accepts: a repeated disconnect is no failure.
    if (*cookie == 0)
        return S_FALSE;
    // Copied before the reset: from cookie 7 the caller is left with 0 while Unadvise still gets
    // 7.
    const unsigned c = *cookie;
    *cookie = 0;
    if (!target)
        return E_POINTER;
    return WithEventSource(target, iid, [c](IEventSource* source) { return source->Unadvise(c); });
}

} // namespace KX
