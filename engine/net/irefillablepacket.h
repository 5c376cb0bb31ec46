#pragma once

#include "core/ibaseobject.h"
#include "core/interfaceids.h"
#include "engine/net/ipacket.h"

#include <cstdint>

namespace KX {

class ReadChunk;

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
    // Points the packet, held by the caller alone, at `length` bytes the caller read into `chunk`
    // instead of its own buffer: it is then received in place, and it holds the chunk until it
    // points elsewhere or goes back to its pool. Its own buffer keeps what it held.
    virtual HRESULT Borrow(ReadChunk* chunk, std::uint8_t* data, std::uint32_t length) = 0;
    // Points a packet the caller holds alone at its own buffer again, handed out for receiving as
    // by Reuse.
    virtual void Unborrow() = 0;

protected:
    ~IRefillablePacket() = default;
};

// Asked of a packet pool by a builder that writes every byte of its packets up to the total length
// it declares, as the screen frames' writer does: such a packet comes without clearing what the
// builder overwrites anyway. Its buffer may still hold an earlier packet's bytes when handed out;
// once the packet's length is read (GetData), whatever lies past that length is cleared, so no
// reader finds bytes of an earlier packet. A packet from GetPacket comes cleared as always.
class IPacketFillSource : public IBaseObject
{
public:
    // A packet with a reference for the caller, and its send buffer (at most kMaxBuilt bytes).
    virtual HRESULT GetPacketToFill(IPacket** out, std::uint8_t** buffer, std::uint32_t* size) = 0;

protected:
    ~IPacketFillSource() = default;
};

// Engine-internal: not among the table's interfaces.
extern const IID RefillablePacketIid;
extern const IID PacketFillSourceIid;

} // namespace KX
