#pragma once

#include "core/ibaseobject.h"

#include <QUuid>

#include <cstdint>

namespace KX {

// One pooled engine packet. The last Release returns it to its pool instead of freeing it.
class IPacket : public IBaseObject
{
public:
    virtual HRESULT GetGuid(QUuid* out) = 0;
    virtual HRESULT GetType(int* out) = 0;
    // Starts building: the buffer and at most kMaxBuilt bytes of room.
    virtual HRESULT GetSendBuffer(std::uint8_t** buffer, std::uint32_t* size) = 0;
    // Starts receiving: the buffer and at most kMaxReceived bytes of room.
    virtual HRESULT GetReceiveBuffer(std::uint8_t** buffer, std::uint32_t* size) = 0;
    // The bytes as the header's total length gives them.
    virtual HRESULT GetData(std::uint8_t** buffer, std::uint32_t* length) = 0;
    virtual HRESULT SetFlush(std::uint8_t mark) = 0;
    virtual HRESULT GetFlush(std::uint8_t* out) = 0;

protected:
    ~IPacket() = default;
};

class IPacketAllocator : public IBaseObject
{
public:
    virtual HRESULT FreeIdlePackets() = 0;
    virtual HRESULT GetPacket(IPacket** out) = 0;
    // Share of the packet budget not in use, 0..100.
    virtual HRESULT GetAvailability(std::uint8_t* out) = 0;

protected:
    ~IPacketAllocator() = default;
};

} // namespace KX
