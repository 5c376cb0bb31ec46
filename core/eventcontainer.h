#pragma once

#include "core/eventsource.h"
#include "core/firingscope.h"

#include <map>

namespace KX {

// Base of every engine object that raises events: one source per event interface.
class EventContainer : public RefCountObject, public IEventSourceContainer
{
public:
    explicit EventContainer(const QString& name);
    ~EventContainer() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    int DebugDump(int indent) override { return indent; }

    HRESULT EnumEventSources(void** out) override;
    HRESULT FindEventSource(const IID& iid, IEventSource** out) override;

    // Raisers call these in their constructor and destructor, once per event interface.
    HRESULT CreateEventSource(const IID& iid, Dispatcher** out, const QString& name);
    HRESULT RemoveEventSource(const IID& iid, Dispatcher** out);
    // Called under the container's lock.
    HRESULT GetDispatcher(const IID& iid, Dispatcher** out);

protected:
    // Lookup of derived classes ends here: answers id 4, then id 0.
    HRESULT ContainerQueryInterface(const IID& iid, void** out);

    // Fires `method` of interface `iid` through this container's source for it.
    template <typename Interface, typename... Params, typename... Args>
    HRESULT Fire(Dispatcher* dispatcher, const IID& iid, HRESULT (Interface::*method)(Params...), Args&&... args)
    {
        return FireEvent(static_cast<RefCountObject*>(this), dispatcher, iid, method, std::forward<Args>(args)...);
    }
    // The same, but the first sink that answers a failure ends the firing with that failure.
    template <typename Interface, typename... Params, typename... Args>
    HRESULT FireUntilFailure(Dispatcher* dispatcher, const IID& iid, HRESULT (Interface::*method)(Params...),
                             Args&&... args)
    {
        return FireEventWith<SinkResults::StopAtFailure>(static_cast<RefCountObject*>(this), dispatcher, iid, method,
                                                         std::forward<Args>(args)...);
    }
    // Either of the above for a caller that already holds this container for the whole firing: a
    // sink method that fires on is held by the firing that called it. Saves a reference pair on
    // paths taken for every packet.
    template <SinkResults Policy = SinkResults::Ignore, typename Interface, typename... Params, typename... Args>
    [[gnu::always_inline]] HRESULT FireHeld(Dispatcher* dispatcher, const IID& iid, HRESULT (Interface::*method)(Params...), Args&&... args)
    {
        return FireHeldEventInScope<Policy>(dispatcher, iid, method, std::forward<Args>(args)...);
    }

private:
    struct UuidLess {
        bool operator()(const IID& a, const IID& b) const { return a < b; }
    };
    std::map<IID, EventSource*, UuidLess> m_sources;
};

} // namespace KX
