#pragma once

#include "engine/net/ipacket.h"

namespace KX {

// States a stream reports to its listeners.
namespace StreamState {
constexpr int Disconnected = 0;
constexpr int Encrypted = 1;
// The byte stream broke its framing; it cannot resynchronise, so the stream was closed.
constexpr int FramingError = 2;
// A packet could not be handed to the socket and was lost.
constexpr int WriteFailed = 3;
// A listener refused a packet (a bad opening, say); the stream was closed at once.
constexpr int Refused = 4;
constexpr int NoEncryption = -2;
} // namespace StreamState

class INetworkStream : public IBaseObject
{
public:
    virtual HRESULT Open() = 0;
    virtual HRESULT Close() = 0;
    virtual HRESULT SetReadSuspended(bool suspended) = 0;
    virtual HRESULT Send(IPacket* packet) = 0;
    virtual HRESULT StartClientEncryption() = 0;
    // The accepting end's half of the TLS switch, with the context's server identity.
    virtual HRESULT StartServerEncryption() = 0;

protected:
    ~INetworkStream() = default;
};

class INetworkStreamStatistics : public IBaseObject
{
public:
    virtual HRESULT GetQueuedPackets(int* out) = 0;
    virtual HRESULT GetPendingBytes(int* out) = 0;
    virtual HRESULT GetSendRate(int* out) = 0;     // kbit/s
    virtual HRESULT GetReceiveRate(int* out) = 0;  // kbit/s

protected:
    ~INetworkStreamStatistics() = default;
};

class INetworkStreamNotification : public IBaseObject
{
public:
    virtual HRESULT OnStreamState(int state) = 0;
    virtual HRESULT OnStreamPacket(IPacket* packet) = 0;

protected:
    ~INetworkStreamNotification() = default;
};

} // namespace KX
