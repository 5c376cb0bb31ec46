#include "engine/packetroute.h"

#include "engine/net/packetheader.h"

namespace KX {

namespace {
constexpr std::uint32_t kTagBytes = 4;
} // namespace

HRESULT ClassifyPacket(const std::uint8_t* data, std::uint32_t length, PacketRoute* out)
{
    if (!out)
        return E_POINTER;
    *out = PacketRoute::None;
    if (!data || length < std::uint32_t(PacketHeader::kSize))
        return E_INVALIDARG;
    const std::uint8_t type = data[PacketHeader::kTypeOffset];
    const bool media = type == PacketType::MediaData;
    if (!media && type != PacketType::WhiteboardLong && type != PacketType::WhiteboardMarked)
        return S_OK;
    const std::uint32_t at = std::uint32_t(PacketHeader::PayloadOffset(data[PacketHeader::kFlagsOffset]));
    if (length < at + kTagBytes)
        return E_INVALIDARG;
    const std::uint32_t tag = PacketHeader::GetU32(data + at);
    if (tag == MediaTag::Whiteboard) {
        *out = PacketRoute::Whiteboard;
        return S_OK;
    }
    if (!media)
        return E_INVALIDARG;
    switch (tag) {
    case MediaTag::Presentation:
        *out = PacketRoute::Frame;
        return S_OK;
    case MediaTag::RemoteInput:
        *out = PacketRoute::RemoteInput;
        return S_OK;
    case MediaTag::Chat:
        *out = PacketRoute::Chat;
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}

} // namespace KX
