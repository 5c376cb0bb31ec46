#pragma once

#include "core/debugobject.h"
#include "core/ibaseobject.h"
#include "core/simplelock.h"

#include <atomic>

namespace KX {

// Base of every reference-counted engine object: lookup, an atomic count, one recursive lock.
// A new object has count 0; its creator takes the first reference.
class RefCountObject : public IBaseObject, public SimpleLock, public DebugObject
{
public:
    explicit RefCountObject(const QString& name);
    ~RefCountObject() override;
    RefCountObject(const RefCountObject&) = delete;
    RefCountObject& operator=(const RefCountObject&) = delete;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    // Inline: the layers a packet climbs take and give back references to each other on every
    // packet, and through their own overrides these are then one locked instruction each.
    std::int32_t AddRef() override { return m_refCount.fetch_add(1, std::memory_order_relaxed) + 1; }
    std::int32_t Release() override
    {
        const std::int32_t before = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
        if (before == 1) {
            delete this;
            return 0;
        }
        return before - 1;
    }
    int DebugDump(int indent) override;

    // The object's own IBaseObject, unambiguous where a class adds interfaces of its own.
    IBaseObject* BaseObject() { return this; }
    std::int32_t RefCount() const { return m_refCount.load(std::memory_order_acquire); }

    // Connects `sink` to the event source for `iid` of `target`; *cookie is 0 unless it succeeds.
    HRESULT AdviseTo(IBaseObject* target, IBaseObject* sink, const IID& iid, unsigned* cookie);
    // Disconnects the sink `*cookie` names; *cookie is 0 afterwards on every path.
    HRESULT UnadviseFrom(IBaseObject* target, const IID& iid, unsigned* cookie);

protected:
    // Lookup of derived classes ends here: answers id 0 only.
    HRESULT BaseQueryInterface(const IID& iid, void** out);

private:
    std::atomic<std::int32_t> m_refCount{0};
};

// Stores `self` in *out with one reference taken: the step shared by every lookup that matches.
template <typename Interface>
HRESULT AnswerInterface(Interface* self, void** out)
{
    *out = self;
    self->AddRef();
    return S_OK;
}

} // namespace KX
