/*
 * Pairs the commands for waiting on a port with the event that announces a caller, who is then
 * taken with AcceptIncomingCall or turned away with RefuseIncomingCall.
 */
#pragma once

#include "engine/net/inetworkcall.h"

namespace KX {

class IListener : public IBaseObject
{
public:
    virtual HRESULT StartListening(quint16 port) = 0;
    virtual HRESULT StopListening() = 0;
    virtual HRESULT AcceptIncomingCall(INetworkCall** out) = 0;
    virtual HRESULT RefuseIncomingCall() = 0;

protected:
    ~IListener() = default;
};

class IListenerEvents : public IBaseObject
{
public:
    virtual HRESULT OnIncomingCall(const QUuid& call, const QString& name) = 0;

protected:
    ~IListenerEvents() = default;
};

} // namespace KX
