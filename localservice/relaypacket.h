#pragma once

#include "engine/net/callmessages.h"

#include <QUuid>

#include <cstdint>

// What one packet from a participant asks of the relay, read from its bytes alone. The relay
// decides from this and from the room's records whether, and to whom, it goes on.
struct RelayPacket
{
    enum Kind {
        Ignored,      // nothing to pass on: keep-alives, set-up messages, unknown types or tags
        Malformed,    // shorter than its own layout says
        MediaRequest, // 0x20
        MediaGrant,   // 0x23
        Chat,         // "TAHC"
        Frame,        // "KMRP" screen frames
        Input,        // "KMOI" remote input
        Whiteboard,   // "KXWB", short, long or marked
    };

    Kind kind = Ignored;
    // Named recipient of a private chat or whiteboard block; null for everybody.
    QUuid recipient;
    // A moderation message's target (request) or subject (grant), medium and value.
    KX::MediaMessage media;
    // A chat text that begins with a blank is a line a person typed; any other text is a peer
    // command between the clients.
    bool chatLine = false;
    // Where a chat packet's UTF-8 text starts in the packet, and its length in bytes.
    std::uint32_t textAt = 0;
    std::uint32_t textLength = 0;

    static RelayPacket Read(const std::uint8_t* data, std::uint32_t length);
};
