// Arbitrary bytes through the packet framer in arbitrary splits, and every packet it cuts out
// through the call message readers.
#include "engine/net/callmessages.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetframer.h"
#include "engine/net/packetheader.h"

#include <algorithm>
#include <cstring>

using namespace KX;

namespace {
void ReadAll(const std::uint8_t* data, std::uint32_t length)
{
    ConnectRequest request;
    CallMessages::ReadConnectRequest(data, length, &request);
    int status = 0;
    CallMessages::ReadConnectReplyStatus(data, length, &status);
    EndpointDescriptor remote;
    CallMessages::ReadConnectReplyDescriptor(data, length, &remote);
    QUuid call;
    CallMessages::ReadChannelMessage(data, length, PacketType::ChannelReply, &call, &status);
    std::uint32_t rate = 0;
    CallMessages::ReadRateControl(data, length, &rate);
    QUuid client;
    int type = 0;
    QString name;
    CallMessages::ReadParticipantEnter(data, length, &call, &client, &type, &name);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the largest read, so splits anywhere are covered, and with its lowest
    // bit whether the framer reads whole chunks and cuts packets in place.
    const qint64 maxChunk = 1 + data[0];
    const bool wholeChunks = (data[0] & 1) != 0;
    ++data;
    --size;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    PacketFramer framer;
    framer.SetPool(pool.Get());
    framer.SetWholeChunks(wholeChunks);
    size_t position = 0;
    while (position < size) {
        const size_t chunkEnd = std::min(size, position + size_t(maxChunk));
        const HRESULT hr = framer.Pass(
            [&](char* into, qint64 max) -> qint64 {
                const qint64 n = std::min<qint64>(max, qint64(chunkEnd - position));
                std::memcpy(into, data + position, size_t(n));
                position += size_t(n);
                return n;
            },
            [](IPacket* packet) {
                std::uint8_t* bytes = nullptr;
                std::uint32_t length = 0;
                if (Succeeded(packet->GetData(&bytes, &length)))
                    ReadAll(bytes, length);
                return S_OK;
            });
        if (hr == E_FAIL)
            break;  // a framing error: the stream would be closed here
        position = chunkEnd;
    }
    return 0;
}
