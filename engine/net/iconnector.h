/*
 * Defines the contract between a connection initiator and its listeners: progress arrives as
 * events, and at Connected the socket is collected with CreateStream.
 */
#pragma once

#include "engine/net/inetworkstream.h"

namespace KX {

// Progress of a connection initiator.
namespace ConnectorState {
// These numbers differ from ConnectionState, where Connected is 4 and not 6, so translate between
// them by name.
constexpr int Stopped = 0;
constexpr int LookupStarted = 1;
constexpr int Resolving = 2;
constexpr int Resolved = 3;
constexpr int Listening = 4;
constexpr int Connecting = 5;
constexpr int Connected = 6;
constexpr int Disconnected = 7;
constexpr int Failed = 9;
} // namespace ConnectorState

class IConnector : public IBaseObject
{
public:
    virtual HRESULT GetState(int* state, int* code) = 0;
    virtual HRESULT Start() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT Close() = 0;
    // Hands the connected socket to a new stream.
    virtual HRESULT CreateStream(INetworkStream** out, bool control) = 0;

protected:
    // Not public, so nobody can delete through the interface; lifetime goes through Release.
    ~IConnector() = default;
};

class IConnectorEvents : public IBaseObject
{
public:
    virtual HRESULT OnConnectorState(int state, int code) = 0;

protected:
    ~IConnectorEvents() = default;
};

} // namespace KX
