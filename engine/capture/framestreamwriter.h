#pragma once

#include "core/result.h"
#include "engine/capture/framestream.h"

#include <QRect>

namespace KX {

class DisplayContext;
class IFrameSender;
class IPacket;
class IPacketAllocator;
class IPacketFillSource;

// Packs coded tiles and the control records of the screen frame stream into pooled packets.
// A tile starts in a packet only when all of it fits there, or at the start of a fresh packet.
class FrameStreamWriter
{
public:
    FrameStreamWriter(IPacketAllocator* packets, IFrameSender* sender);
    ~FrameStreamWriter();
    FrameStreamWriter(const FrameStreamWriter&) = delete;
    FrameStreamWriter& operator=(const FrameStreamWriter&) = delete;

    // One call per coded tile, in delivery order; `last` ends the frame.
    HRESULT WriteTile(std::uint32_t number, std::uint8_t coder, const std::uint8_t* data, std::uint32_t length,
                      bool last);
    HRESULT WriteDisplayFormat(const DisplayContext& grid);
    // The shared area within the frame, inclusive edges.
    HRESULT WriteRegionOfInterest(const QRect& rect);
    HRESULT WriteEndMarker();
    // A control record as another writer wrote it (format, area or end), in a packet of its own
    // and flushed as this writer's own are: a relay passing on the records it kept.
    HRESULT WriteControlRecord(const std::uint8_t* record, std::uint32_t length);

    // True once the last tile of a frame has been packed and sent.
    bool FramePacked() const { return m_framePacked; }
    // Drops a partly filled packet (for instance when the call goes away).
    void Abandon();

private:
    // `whole`: the packet is written whole up to the length it declares, so it may come uncleared.
    HRESULT TakePacket(std::uint32_t minimum, bool whole, IPacket** packet, std::uint8_t** buffer, std::uint32_t* size);
    HRESULT StartPacket();
    HRESULT FinishPacket(bool recordEnded, bool flush);
    HRESULT WriteControl(const std::uint8_t* record, std::uint32_t length, bool flush);

    IPacketAllocator* m_packets;
    // The same pool, when it hands packets out for whole writing; held.
    IPacketFillSource* m_fillSource = nullptr;
    IFrameSender* m_sender;
    IPacket* m_current = nullptr;
    std::uint8_t* m_buffer = nullptr;
    std::uint32_t m_fill = 0;
    std::uint32_t m_limit = 0;
    std::uint8_t m_flags = 0;
    bool m_framePacked = false;
};

} // namespace KX
