/*
 * Splits a call into small interfaces, so that each user asks for just the part it needs: control
 * of the call, upkeep, moderation, packet delivery and queue figures. Two notification interfaces
 * carry events the other way, one for state and packets, one for moderation. A holder of
 * INetworkCall reaches another part through QueryInterface, as KeepAliveTimer does.
 */
#pragma once

#include "engine/net/inetworkaddress.h"
#include "engine/net/ipacket.h"

#include <QUuid>

namespace KX {

class INetworkCall : public IBaseObject
{
public:
    virtual HRESULT GetName(QString* out) = 0;
    virtual HRESULT GetNetworkAddress(INetworkAddress** out) = 0;
    // KeepAliveTimer sends only while this gives CallState Connected or ConnectedEncrypted.
    virtual HRESULT GetState(int* state, int* code) = 0;
    virtual HRESULT Connect() = 0;
    virtual HRESULT HangUp() = 0;
    virtual HRESULT Disconnect() = 0;
    virtual HRESULT GetId(QUuid* out) = 0;
    virtual HRESULT IsPeerType2(bool* out) = 0;

protected:
    ~INetworkCall() = default;
};

class INetworkCallInternal : public IBaseObject
{
public:
    // A failed result is passed on by KeepAliveTimer; any success code becomes S_OK there.
    virtual HRESULT SendKeepAlive() = 0;
    // How long the peer has been silent, in milliseconds; S_FALSE (and 0) while the call does not
    // stand.
    virtual HRESULT GetSilence(qint64* ms) = 0;

protected:
    ~INetworkCallInternal() = default;
};

// Requests name no call, while grants carry the GUID of the call they are meant for. The on and
// grant flags let one method cover both giving and taking back.
class INetworkModeration : public IBaseObject
{
public:
    virtual HRESULT RequestPresentation(bool on) = 0;
    virtual HRESULT GrantPresentation(const QUuid& call, bool grant) = 0;
    virtual HRESULT RequestControl(bool on) = 0;
    virtual HRESULT GrantControl(const QUuid& call, bool grant) = 0;
    virtual HRESULT RequestMedia(std::uint32_t medium, bool on) = 0;
    virtual HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) = 0;

protected:
    ~INetworkModeration() = default;
};

class INetworkCallDelivery : public IBaseObject
{
public:
    // Channel 0 is the control connection, 1 the data connection.
    virtual HRESULT Send(std::uint16_t channel, IPacket* packet) = 0;

protected:
    ~INetworkCallDelivery() = default;
};

// Reports the control and data queues separately, each as a number of packets and their bytes.
class INetworkCallStatistics : public IBaseObject
{
public:
    virtual HRESULT GetControlQueue(int* count, int* bytes) = 0;
    virtual HRESULT GetDataQueue(int* count, int* bytes) = 0;

protected:
    ~INetworkCallStatistics() = default;
};

class INetworkCallNotification : public IBaseObject
{
public:
    virtual HRESULT OnCallState(int state, int code) = 0;
    virtual HRESULT OnPacket(std::uint16_t channel, IPacket* packet) = 0;

protected:
    ~INetworkCallNotification() = default;
};

// Mirrors the moderation calls as events, and adds rate control and participants coming and going.
// A leaving participant is named by call GUID alone, so a listener that needs more must keep it
// from OnParticipantEnter.
class INetworkModerationNotification : public IBaseObject
{
public:
    virtual HRESULT OnMediaRequested(const QUuid& call, std::uint32_t medium, bool requested) = 0;
    virtual HRESULT OnMediaGranted(const QUuid& call, std::uint32_t medium, bool granted) = 0;
    virtual HRESULT OnRateControl(std::uint32_t value) = 0;
    virtual HRESULT OnParticipantEnter(const QUuid& call, const QUuid& client, std::uint16_t terminalType,
                                       const QString& name) = 0;
    virtual HRESULT OnParticipantLeave(const QUuid& call) = 0;

protected:
    ~INetworkModerationNotification() = default;
};

} // namespace KX
