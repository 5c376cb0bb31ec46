#pragma once

#include "engine/net/inetworkaddress.h"
#include "engine/net/ipacket.h"

#include <QUuid>

namespace KX {

// The state of one link as the call sees it.
namespace ConnectionState {
constexpr int New = 0;
constexpr int Resolving = 1;
constexpr int Resolved = 2;
constexpr int Connecting = 3;  // server side: accepted
constexpr int Connected = 4;
constexpr int Encrypted = 5;
constexpr int HandshakeReceived = 6;
constexpr int Streaming = 7;
constexpr int Disconnected = 8;
constexpr int Failed = 9;
constexpr int NoEncryption = 12;
} // namespace ConnectionState

class IConnection : public IBaseObject
{
public:
    virtual HRESULT GetAddress(INetworkAddress** out) = 0;
    virtual HRESULT GetState(int* state, int* code) = 0;
    virtual HRESULT SetType(bool control) = 0;
    virtual HRESULT Close() = 0;
    virtual HRESULT SetReadSuspended(bool suspended) = 0;
    virtual HRESULT Send(IPacket* packet) = 0;
    virtual HRESULT StartEncryption(int version) = 0;
    // The accepting end's half of the TLS switch.
    virtual HRESULT StartServerEncryption() = 0;
    // Whether the link runs over TLS now.
    virtual bool IsEncrypted() = 0;

protected:
    ~IConnection() = default;
};

class IConnectionEvents : public IBaseObject
{
public:
    virtual HRESULT OnConnectionState(int state, int code) = 0;
    virtual HRESULT OnConnectionPacket(IPacket* packet) = 0;

protected:
    ~IConnectionEvents() = default;
};

class IServerConnectionNotification : public IBaseObject
{
public:
    // The request's SSL flag and its password bytes (empty when it carries none) come along, so the
    // accepting end can ask for TLS and check the password.
    virtual HRESULT OnConnectRequest(const QUuid& call, const QUuid& client, const QUuid& session, int type,
                                     const QString& name, bool sslWanted, const QByteArray& password) = 0;
    virtual HRESULT OnChannelOpen(const QUuid& call, int channel) = 0;

protected:
    ~IServerConnectionNotification() = default;
};

} // namespace KX
