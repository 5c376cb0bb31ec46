/*
 * Defines the manager that the engine works through for networking: listening, proxy, dialling out
 * and the current call. Its notification interface gathers call, packet and moderation events in
 * one place, so a listener need not subscribe to each call.
 */
#pragma once

#include "engine/net/inetworkcall.h"

#include <QNetworkProxy>

namespace KX {

class INetworkMgr : public IBaseObject
{
public:
    virtual HRESULT Start() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT StartListening(quint16 port) = 0;
    virtual HRESULT StopListening() = 0;
    virtual HRESULT GetProxy(QNetworkProxy* out) = 0;
    virtual HRESULT SetProxy(const QNetworkProxy& proxy) = 0;
    virtual HRESULT Connect(const QString& address, quint16 port, bool ssl, const QString& password) = 0;
    // One method gives both answers: true accepts the waiting call, false refuses it.
    virtual HRESULT AcceptIncomingCall(bool accept) = 0;
    virtual HRESULT HangUp() = 0;
    // The caller receives a reference to release; KeepAliveTimer takes a failure or a null call as
    // nothing to do.
    virtual HRESULT GetCall(INetworkCall** out) = 0;

protected:
    ~INetworkMgr() = default;
};

// What the engine facade hears from the network manager.
class INetworkNotification : public IBaseObject
{
public:
    virtual HRESULT OnIncomingCall(const QUuid& call, const QString& name) = 0;
    virtual HRESULT OnCallState(int state, int code) = 0;
    // The channel numbers are those of INetworkCallDelivery: 0 for control, 1 for data.
    virtual HRESULT OnPacket(std::uint16_t channel, IPacket* packet) = 0;
    virtual HRESULT OnMediaRequested(const QUuid& call, std::uint32_t medium, bool requested) = 0;
    virtual HRESULT OnMediaGranted(const QUuid& call, std::uint32_t medium, bool granted) = 0;
    virtual HRESULT OnRateControl(std::uint32_t value) = 0;
    virtual HRESULT OnParticipantEnter(const QUuid& call, const QUuid& client, std::uint16_t terminalType,
                                       const QString& name) = 0;
    virtual HRESULT OnParticipantLeave(const QUuid& call) = 0;

protected:
    ~INetworkNotification() = default;
};

} // namespace KX
