// Writes a fuzz seed for the recording reader: a recording made by the service's writer from the
// packets the engine's frame stream writer builds (format, area, tiles, end of frame); and, for the
// room's picture, those packets back to back with a second frame whose tile spans packets.
// Usage: recordingseeds <folder> [<stream folder>]
#include "engine/capture/displaycontext.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/iframesender.h"
#include "engine/net/comptr.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetheader.h"
#include "localservice/recordingfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace KX;

namespace {

// Stands in for the network: it keeps a copy of each packet the frame stream writer sends, in
// sending order.
class Collect : public IFrameSender
{
public:
    QList<QByteArray> packets;

    HRESULT SendFramePacket(IPacket* packet) override
    {
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        const HRESULT hr = packet->GetSendBuffer(&buffer, &size);
        // The length comes from the packet's own header, so each copy ends where its packet does.
        // The bytes are copied, so the list does not depend on the packet's buffer afterwards.
        if (Succeeded(hr))
            packets.append(QByteArray(reinterpret_cast<const char*>(buffer), PacketHeader::TotalLength(buffer)));
        // A failure goes back to the writer, and nothing is kept for that packet.
        return hr;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: recordingseeds <folder> [<stream folder>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("seeds")));
    // Declared outside the block below because the recording is made from these packets after the
    // writer is gone.
    Collect sent;
    {
        FrameStreamWriter writer(pool.Get(), &sent);
        // The grid of 3 by 2 gives the six tiles, 0 to 5, that the loop below writes; changing it
        // means changing the loop's bound and its last-tile test too.
        DisplayContext grid;
        const QByteArray tile(600, 'z');
        bool ok = Succeeded(grid.Init(24, 96, 64, 3, 2)) && Succeeded(writer.WriteDisplayFormat(grid))
                  && Succeeded(writer.WriteRegionOfInterest(QRect(0, 0, 96, 64)));
        // Only tile 5 carries the last-tile flag, and the first failure ends the loop.
        for (std::uint32_t n = 0; ok && n < 6; ++n)
            ok = Succeeded(writer.WriteTile(n, 2, reinterpret_cast<const std::uint8_t*>(tile.constData()),
                                            std::uint32_t(tile.size()), n == 5));
        ok = ok && Succeeded(writer.WriteEndMarker());
        if (!ok || sent.packets.isEmpty())
            return 1;
    }
    if (argc == 3) {
        // A collector and writer of their own, so that the second frame does not get into the
        // recording.
        Collect stream;
        FrameStreamWriter writer(pool.Get(), &stream);
        DisplayContext grid;
        const QByteArray small(600, 'z'), large(9000, 'j');
        bool ok = Succeeded(grid.Init(24, 96, 64, 3, 2)) && Succeeded(writer.WriteDisplayFormat(grid))
                  && Succeeded(writer.WriteRegionOfInterest(QRect(0, 0, 96, 64)));
        for (std::uint32_t n = 0; ok && n < 6; ++n)
            ok = Succeeded(writer.WriteTile(n, 2, reinterpret_cast<const std::uint8_t*>(small.constData()),
                                            std::uint32_t(small.size()), n == 5));
        // The second frame goes through the same writer without a new format or area, and updates
        // only tiles 1 and 4. Tile 4 is the large one, 9000 bytes, and as the frame's last tile it
        // carries the flag.
        ok = ok && Succeeded(writer.WriteTile(1, 2, reinterpret_cast<const std::uint8_t*>(small.constData()),
                                              std::uint32_t(small.size()), false))
             && Succeeded(writer.WriteTile(4, 3, reinterpret_cast<const std::uint8_t*>(large.constData()),
                                           std::uint32_t(large.size()), true))
             && Succeeded(writer.WriteEndMarker());
        // Only names the file; the folder is made in the condition below, before the open that
        // needs it.
        QFile file(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/frames.stream"));
        if (!ok || !QDir().mkpath(QString::fromLocal8Bit(argv[2])) || !file.open(QIODevice::WriteOnly))
            return 1;
        // Nothing separates the packets: a reader finds the next one by the length in each header,
        // so they must be written whole and in order.
        for (const QByteArray& packet : qAsConst(stream.packets))
            file.write(packet);
    }
    // Reached only when the stream, if asked for, was written; a failure there returns before any
    // recording is made.
    RecordingWriter recording;
    if (!recording.Open(folder + QStringLiteral("/frames.kxrec")))
        return 1;
    for (const QByteArray& packet : qAsConst(sent.packets))
        recording.Append(packet);
    recording.Close();
    return 0;
}
