#pragma once

#include "core/result.h"

#include <cstdint>

namespace KX {

// Where a received packet goes, by its type and the media tag behind its header.
enum class PacketRoute { None, Frame, RemoteInput, Chat, Whiteboard };

// Reads the route of one whole packet (length from its header). Media packets (0x10) are routed by
// their tag; whiteboard packets (0x12 long, 0x13 marked) only with the whiteboard tag. A packet too
// short for its tag, or a tag without a route, is E_INVALIDARG; any other type has no route (S_OK).
HRESULT ClassifyPacket(const std::uint8_t* data, std::uint32_t length, PacketRoute* out);

} // namespace KX
