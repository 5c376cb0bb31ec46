/*
 * Abstract pair for event connections: a container is asked for the source of an event interface,
 * and sinks are then connected to that source and disconnected by cookie.
 */
#pragma once

#include "core/ibaseobject.h"

namespace KX {

class IEventSource;

class IEventSourceContainer : public IBaseObject
{
public:
    virtual HRESULT EnumEventSources(void** out) = 0;
    virtual HRESULT FindEventSource(const IID& iid, IEventSource** out) = 0;

protected:
    // Protected and not virtual: deleting through this interface doesn't compile, so holders let
    // go with Release.
    ~IEventSourceContainer() = default;
};

// One connection point: sinks of one event interface, connected by cookie.
class IEventSource : public IBaseObject
{
public:
    virtual HRESULT GetInterfaceId(IID* out) = 0;
    virtual HRESULT GetContainer(IEventSourceContainer** out) = 0;
    // The cookie written here is what Unadvise needs later to disconnect this sink.
    virtual HRESULT Advise(IBaseObject* sink, unsigned* cookie) = 0;
    virtual HRESULT Unadvise(unsigned cookie) = 0;
    virtual HRESULT EnumConnections(void** out) = 0;

protected:
    ~IEventSource() = default;
};

} // namespace KX
