/*
 * Sorts one packet by its header type and, for media and whiteboard packets, by the tag that
 * follows the header. Each length is checked before the bytes it covers are read, so the order of
 * the checks matters. The result keeps offsets into the caller's buffer rather than the chat text
 * itself, so that buffer must outlive their use.
 */
#include "localservice/relaypacket.h"

#include "engine/net/packetheader.h"

namespace MediaTag = KX::MediaTag;
using KX::PacketHeader;
namespace PacketType = KX::PacketType;

namespace {

constexpr std::uint32_t kTagBytes = 4;
constexpr std::uint32_t kChatLengthBytes = 2;

// Private exactly as the clients read it: the extended flag and room for the second GUID.
bool Directed(const std::uint8_t* data, std::uint32_t length)
{
    return (data[PacketHeader::kFlagsOffset] & PacketHeader::kFlagExtended) != 0
        && length >= std::uint32_t(PacketHeader::kExtendedSize);
}

} // namespace

RelayPacket RelayPacket::Read(const std::uint8_t* data, std::uint32_t length)
{
    RelayPacket packet;
    // Null and size come first, since the magic and the total length are read from the header. The
    // stated length must match exactly, not merely fit.
    if (!data || length < std::uint32_t(PacketHeader::kSize) || !PacketHeader::HasMagic(data)
        || PacketHeader::TotalLength(data) != length) {
        packet.kind = Malformed;
        return packet;
    }
    const std::uint8_t type = data[PacketHeader::kTypeOffset];
    if (type == PacketType::MediaRequest || type == PacketType::MediaGrant) {
        const bool request = type == PacketType::MediaRequest;
        const KX::HRESULT hr = request ? KX::CallMessages::ReadMediaRequest(data, length, &packet.media)
                                       : KX::CallMessages::ReadMediaGrant(data, length, &packet.media);
        packet.kind = KX::Failed(hr) ? Malformed : request ? MediaRequest : MediaGrant;
        return packet;
    }
    if (type != PacketType::MediaData && type != PacketType::WhiteboardLong && type != PacketType::WhiteboardMarked)
        return packet;
    const bool directed = Directed(data, length);
    // A second GUID pushes the tag back by its own size, so everything after the header is counted
    // from here.
    const std::uint32_t at = directed ? PacketHeader::kExtendedSize : PacketHeader::kSize;
    if (length < at + kTagBytes) {
        packet.kind = Malformed;
        return packet;
    }
    if (directed)
        packet.recipient = PacketHeader::GetGuid(data + PacketHeader::kSize);
    const std::uint32_t tag = PacketHeader::GetU32(data + at);
    if (tag == MediaTag::Whiteboard) {
        packet.kind = Whiteboard;
        return packet;
    }
    if (type != PacketType::MediaData)
        return packet;
    switch (tag) {
    case MediaTag::Chat: {
        const std::uint32_t text = at + kTagBytes + kChatLengthBytes;
        if (length < text) {
            packet.kind = Malformed;
            return packet;
        }
        const std::uint32_t textLength = PacketHeader::GetU16(data + at + kTagBytes);
        // Subtracting cannot wrap, as length is at least text here. A stated 10 bytes with 8 left
        // is malformed; spare bytes after the text are accepted.
        if (length - text < textLength) {
            packet.kind = Malformed;
            return packet;
        }
        packet.kind = Chat;
        // The length test comes first: with an empty text, data[text] may lie past the end.
        packet.chatLine = textLength > 0 && data[text] == ' ';
        packet.textAt = text;
        packet.textLength = textLength;
        return packet;
    }
    case MediaTag::Presentation:
        // Screen frames and remote input go to everybody or to the presenter: never private.
        packet.kind = Frame;
        packet.recipient = QUuid();
        return packet;
    case MediaTag::RemoteInput:
        packet.kind = Input;
        packet.recipient = QUuid();
        return packet;
    // An unknown tag stays Ignored, not Malformed.
    default:
        return packet;
    }
}
