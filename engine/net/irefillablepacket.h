#pragma once

#include "core/ibaseobject.h"
#include "core/interfaceids.h"

#include <cstdint>

namespace KX {

// Asked of a received packet by the framer that filled it: when no listener kept it, the framer
// fills it again with the next packet instead of a round trip through the pool, which would clear
// the whole buffer only for the next packet to overwrite it.
class IRefillablePacket : public IBaseObject
{
public:
    // S_OK when the caller holds the only reference: the packet is then handed out for receiving
    // again, its last contents still in the buffer until Refilled. S_FALSE when someone else holds
    // it too; it is left as it was.
    virtual HRESULT Reuse() = 0;
    // The first `length` bytes are written anew; clears whatever the last contents left beyond
    // them, so no reader finds bytes of an earlier packet.
    virtual HRESULT Refilled(std::uint32_t length) = 0;

protected:
    ~IRefillablePacket() = default;
};

// Engine-internal: not one of the table's interfaces.
extern const IID RefillablePacketIid;

} // namespace KX
