#include "engine/net/whiteboardmgr.h"

#include "engine/net/packetheader.h"

#include <algorithm>
#include <cstring>

namespace KX {

namespace {
constexpr int kTagBytes = 4;
constexpr int kLengthBytes = 8;
} // namespace

WhiteboardMgr::WhiteboardMgr(const QString& name)
    : CallPacketMgr(name, Iid::WhiteboardEvents, QStringLiteral("WhiteboardMgr.m_pWhiteboardMap"))
{
    m_poolWait.setSingleShot(true);
    connect(&m_poolWait, &QTimer::timeout, this, [this] { PumpLong(); });
}

WhiteboardMgr::~WhiteboardMgr()
{
    Detach();
}

HRESULT WhiteboardMgr::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::WhiteboardEvents)
        return AnswerInterface(static_cast<IWhiteboardEvents*>(this), out);
    return ContainerQueryInterface(iid, out);
}

HRESULT WhiteboardMgr::Detach()
{
    m_poolWait.stop();
    m_outbound.clear();
    m_inbound.clear();
    return CallPacketMgr::Detach();
}

HRESULT WhiteboardMgr::SendData(const QUuid& call, const QByteArray& data, bool marked)
{
    if (!Attached())
        return E_FAIL;
    if (data.size() < kLongBlockBytes)
        return SendShort(call, data, marked);
    // The far end would drop it; say so here instead.
    if (std::uint64_t(data.size()) > kMaxBlockBytes)
        return E_INVALIDARG;
    m_outbound.push_back(Outbound{call, data, 0, 0});
    return m_outbound.size() == 1 ? PumpLong() : S_OK;
}

HRESULT WhiteboardMgr::SendShort(const QUuid& recipient, const QByteArray& data, bool marked)
{
    const bool directed = !recipient.isNull();
    const int offset = directed ? PacketHeader::kExtendedSize : PacketHeader::kSize;
    const int total = offset + kTagBytes + data.size();
    if (total > PacketHeader::kMaxBuilt)
        return E_UNEXPECTED;
    return SendBuilt(0, [&](std::uint8_t* buffer, std::uint32_t) {
        PacketHeader::Write(buffer, marked ? PacketType::WhiteboardMarked : PacketType::MediaData,
                            PacketHeader::kFlagSingle | (directed ? PacketHeader::kFlagExtended : 0),
                            std::uint16_t(total));
        if (directed)
            PacketHeader::PutGuid(buffer + PacketHeader::kSize, recipient);
        PacketHeader::PutU32(buffer + offset, MediaTag::Whiteboard);
        std::memcpy(buffer + offset + kTagBytes, data.constData(), size_t(data.size()));
    });
}

HRESULT WhiteboardMgr::PumpLong()
{
    HRESULT hr = S_OK;
    while (!m_outbound.empty() && Attached()) {
        Outbound& block = m_outbound.front();
        std::uint8_t availability = 100;
        m_pool->GetAvailability(&availability);
        if (availability <= kLowAvailabilityPercent && block.waits < kPoolWaits) {
            // Wait for the pool on the event loop, never by sleeping on it.
            ++block.waits;
            m_poolWait.start(kPoolWaitMs);
            return S_OK;
        }
        block.waits = 0;
        hr = SendLongPacket(&block);
        if (Failed(hr) || block.sent == block.data.size())
            m_outbound.pop_front();
    }
    return hr;
}

HRESULT WhiteboardMgr::SendLongPacket(Outbound* block)
{
    const auto build = [block](std::uint8_t* buffer, std::uint32_t size) {
        const bool first = block->sent == 0;
        // A private block carries its recipient in every packet, so it arrives private.
        const bool directed = !block->recipient.isNull();
        std::uint8_t flags = first ? PacketHeader::kFlagFirst : 0;
        int fill = directed ? PacketHeader::kExtendedSize : PacketHeader::kSize;
        if (directed) {
            flags |= PacketHeader::kFlagExtended;
            PacketHeader::PutGuid(buffer + PacketHeader::kSize, block->recipient);
        }
        PacketHeader::PutU32(buffer + fill, MediaTag::Whiteboard);
        fill += kTagBytes;
        if (first) {
            PacketHeader::PutU32(buffer + fill, 0);
            PacketHeader::PutU32(buffer + fill + 4, std::uint32_t(block->data.size()));
            fill += kLengthBytes;
        }
        const int piece = std::min(block->data.size() - block->sent, int(size) - fill);
        std::memcpy(buffer + fill, block->data.constData() + block->sent, size_t(piece));
        fill += piece;
        block->sent += piece;
        if (block->sent == block->data.size())
            flags |= PacketHeader::kFlagLast;
        PacketHeader::Write(buffer, PacketType::WhiteboardLong, flags, std::uint16_t(fill));
    };
    return PooledPacket::Send(m_pool.Get(), build, [this](IPacket* packet) {
        packet->SetFlush(1);
        return m_delivery->Send(1, packet);
    });
}

HRESULT WhiteboardMgr::OnPacket(std::uint32_t channel, IPacket* packet)
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    const HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    if (length < std::uint32_t(PacketHeader::kSize))
        return hr;
    const QUuid sender = PacketHeader::GetGuid(data + PacketHeader::kGuidOffset);
    const bool isPrivate = (data[PacketHeader::kFlagsOffset] & PacketHeader::kFlagExtended) != 0
        && length - PacketHeader::kSize >= std::uint32_t(PacketHeader::kGuidSize);
    const std::uint32_t at = (isPrivate ? PacketHeader::kExtendedSize : PacketHeader::kSize) + kTagBytes;
    if (length < at)
        return hr;
    switch (data[PacketHeader::kTypeOffset]) {
    case PacketType::MediaData:
    case PacketType::WhiteboardMarked: {
        const QByteArray block(reinterpret_cast<const char*>(data + at), int(length - at));
        OnWhiteboardData(sender, channel, block, isPrivate);
        return hr;
    }
    case PacketType::WhiteboardLong:
        return OnLongPacket(sender, channel, data, length, at, isPrivate);
    default:
        return hr;
    }
}

HRESULT WhiteboardMgr::OnLongPacket(const QUuid& sender, std::uint32_t channel, const std::uint8_t* data,
                                    std::uint32_t length, std::uint32_t at, bool isPrivate)
{
    auto it = m_inbound.find(sender);
    if (data[PacketHeader::kFlagsOffset] & PacketHeader::kFlagFirst) {
        if (length < at + kLengthBytes)
            return E_FAIL;
        const std::uint64_t expected =
            (std::uint64_t(PacketHeader::GetU32(data + at)) << 32) | PacketHeader::GetU32(data + at + 4);
        if (it != m_inbound.end())
            m_inbound.erase(it);
        if (expected > kMaxBlockBytes || m_inbound.size() >= kMaxReassemblies)
            return E_INVALIDARG;
        it = m_inbound.emplace(sender, Inbound{std::uint32_t(expected), QByteArray(), isPrivate}).first;
        at += kLengthBytes;
    } else if (it == m_inbound.end()) {
        return E_FAIL;  // the rest of a block whose start was refused or lost
    }
    Inbound& block = it->second;
    const std::uint32_t piece = length - at;
    if (std::uint64_t(block.buffer.size()) + piece > block.expected) {
        m_inbound.erase(it);
        return E_INVALIDARG;
    }
    block.buffer.append(reinterpret_cast<const char*>(data + at), int(piece));
    if (std::uint32_t(block.buffer.size()) < block.expected)
        return S_OK;
    const QByteArray whole = std::move(block.buffer);
    const bool wholeIsPrivate = block.isPrivate;
    m_inbound.erase(it);
    return OnWhiteboardData(sender, channel, whole, wholeIsPrivate);
}

HRESULT WhiteboardMgr::OnWhiteboardData(const QUuid& call, std::uint32_t channel, const QByteArray& data,
                                        bool isPrivate)
{
    ComPtr<WhiteboardMgr> self(this);
    return Fire(m_sinks, Iid::WhiteboardEvents, &IWhiteboardEvents::OnWhiteboardData, call, channel, data, isPrivate);
}

} // namespace KX
