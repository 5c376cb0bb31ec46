// Writes fuzz seeds for the packet framer from our own call message writers, so the target starts
// with whole, well-framed streams and reaches the message readers. Each file is one byte that picks
// the read size, then packets back to back. Usage: framerseeds <output folder>
#include "engine/net/callmessages.h"
#include "engine/net/endpointdescriptor.h"
#include "engine/net/packetheader.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace KX;

namespace {

using Writer = std::function<int(std::uint8_t*)>;

// Runs a writer on a zeroed buffer of the largest receivable size and keeps just the bytes it
// reports as written, so the packets can be joined without gaps.
QByteArray Packet(const Writer& write)
{
    std::vector<std::uint8_t> buffer(PacketHeader::kMaxReceived, 0);
    const int length = write(buffer.data());
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
}

int WriteRateControl(std::uint8_t* buffer, std::uint32_t value)
{
    // The total includes the header. The same number goes into the length field and back to
    // Packet, so the framing and the copied bytes agree.
    const int total = PacketHeader::kSize + CallMessages::kRateControlBytes;
    PacketHeader::Write(buffer, PacketType::RateControl, PacketHeader::kFlagSingle, std::uint16_t(total));
    PacketHeader::PutU32(buffer + PacketHeader::kSize, value);
    return total;
}

int WriteMedia(std::uint8_t* buffer, int payload)
{
    const int total = PacketHeader::kSize + payload;
    PacketHeader::Write(buffer, PacketType::MediaData, PacketHeader::kFlagSingle, std::uint16_t(total));
    // Fills the payload with a repeatable pattern that wraps at 256: i = 36 gives 252, i = 37
    // gives 259 and is stored as 3.
    for (int i = 0; i < payload; ++i)
        buffer[PacketHeader::kSize + i] = std::uint8_t(i * 7);
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 stands for wrong arguments, 1 for a folder or file that could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: framerseeds <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out))
        return 1;
    EndpointDescriptor local;
    local.SetCallGuid(QUuid::createUuid());
    local.SetClientGuid(QUuid::createUuid());
    local.SetSessionGuid(QUuid::createUuid());
    local.SetClientType(2);
    // The name holds a letter outside ASCII, so the seeds carry more than plain ASCII text.
    local.SetName(QStringLiteral("Presenter Ünal"));
    const QUuid call = local.CallGuid();
    const QString password = QStringLiteral("bluefern");

    // The opening of a call as each end writes it, then the messages of a standing call.
    const QByteArray opening = Packet([&](std::uint8_t* b) {
                                   return CallMessages::WriteConnectRequest(b, call, local, true, &password);
                               })
        + Packet([&](std::uint8_t* b) { return CallMessages::WriteConnectReply(b, 0, local); })
        + Packet([](std::uint8_t* b) { return CallMessages::WriteChannelRequest(b, CallMessages::kDataChannel); })
        + Packet([](std::uint8_t* b) { return CallMessages::WriteChannelReply(b, 0); });
    // The last media packet takes all the room behind the header, so it is exactly kMaxBuilt bytes
    // long and tests that limit.
    const QByteArray standing = Packet([](std::uint8_t* b) { return CallMessages::WriteKeepAlive(b); })
        + Packet([&](std::uint8_t* b) { return CallMessages::WriteParticipantEnter(b, local); })
        + Packet([](std::uint8_t* b) { return WriteRateControl(b, 512); })
        + Packet([](std::uint8_t* b) { return WriteMedia(b, 300); })
        + Packet([](std::uint8_t* b) { return WriteMedia(b, PacketHeader::kMaxBuilt - PacketHeader::kSize); });
    const struct {
        const char* name;
        // The fuzz target reads at most 1 + this byte at a time and takes its lowest bit as the
        // whole-chunk switch. 0xFF gives 256 bytes with whole chunks, 0x00 single bytes without,
        // 0x1F 32 bytes with, and 0x80 129 bytes without. The target reads it as unsigned, so a
        // negative char does no harm.
        char readSize;
        QByteArray stream;
    } seeds[] = {
        {"opening-whole", char(0xFF), opening},
        {"opening-bytewise", char(0x00), opening},
        {"standing-whole", char(0xFF), standing},
        {"standing-split", char(0x1F), standing},
        {"call", char(0x80), opening + standing},
    };
    for (const auto& seed : seeds) {
        QFile file(out + QLatin1Char('/') + QLatin1String(seed.name));
        const QByteArray bytes = QByteArray(1, seed.readSize) + seed.stream;
        // A short write counts as a failure too, since a cut-off stream would no longer be well
        // framed.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
