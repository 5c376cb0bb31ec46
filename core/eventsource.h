/*
 * A reference-counted connection point with its Dispatcher built in, so the table of sinks lives
 * and ends with the source.
 */
#pragma once

#include "core/dispatcher.h"
#include "core/ieventsource.h"

namespace KX {

class EventContainer;

class EventSource : public RefCountObject, public IEventSource
{
public:
    // The container outlives its sources, so the source holds no reference to it.
    EventSource(EventContainer* container, const IID& iid, const QString& name);
    ~EventSource() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    // Calls through IEventSource reach RefCountObject's count, so both bases share one count.
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    int DebugDump(int indent) override;

    HRESULT GetInterfaceId(IID* out) override;
    HRESULT GetContainer(IEventSourceContainer** out) override;
    HRESULT Advise(IBaseObject* sink, unsigned* cookie) override;
    HRESULT Unadvise(unsigned cookie) override;
    HRESULT EnumConnections(void** out) override;

    // Takes no reference: the pointer is valid only while the source lives.
    Dispatcher* GetDispatcher() { return &m_dispatcher; }

private:
    const IID m_iid;
    EventContainer* const m_container;
    // Changed only in Advise, under m_dispatcher's lock.
    unsigned m_lastCookie = 0;
    Dispatcher m_dispatcher;
};

} // namespace KX
