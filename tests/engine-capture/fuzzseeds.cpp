// Writes fuzz seeds from what our own coders produce for the screen images of tests/data, so each
// decoder target starts past its first checks: zlib, JPEG and PEV tiles, and whole frames as the
// frame stream packs them. Usage: fuzzseeds <image folder> <output folder>
#include "engine/capture/displaycontext.h"
#include "engine/capture/framestream.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/histogram.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tileencoder.h"
#include "engine/net/comptr.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetheader.h"
#include "tests/support/keptframepackets.h"
#include "tests/support/screencorpus.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace KX;

namespace {

QString g_out;
int g_written = 0;

bool Write(const QString& target, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(g_out + QLatin1Char('/') + target);
    QFile file(g_out + QLatin1Char('/') + target + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    ++g_written;
    return true;
}

QByteArray Bytes(const std::uint8_t* data, std::uint32_t length)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(length));
}

// Depth index as the tile targets read it from their first byte.
std::uint8_t DepthIndex(int bpp)
{
    return bpp == 16 ? 0 : bpp == 24 ? 1 : 2;
}

QByteArray TileHeader(std::uint8_t first, const TileBuffer& tile)
{
    QByteArray header(3, '\0');
    header[0] = char(first);
    header[1] = char(tile.GetWidth() - 1);
    header[2] = char(tile.GetHeight() - 1);
    return header;
}

QByteArray Inflate(const QByteArray& deflated)
{
    std::vector<std::uint8_t> out(1 << 20);
    uLongf length = uLongf(out.size());
    if (uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(deflated.constData()), uLong(deflated.size()))
        != Z_OK)
        return QByteArray();
    return Bytes(out.data(), std::uint32_t(length));
}

class PacketLog : public Test::KeptFramePackets
{
public:
    // The fuzz target's form: flags, 16-bit big-endian length, the bytes behind the media tag.
    QByteArray Records() const
    {
        QByteArray out;
        for (IPacket* packet : packets) {
            std::uint8_t* data = nullptr;
            std::uint32_t length = 0;
            packet->GetData(&data, &length);
            const std::uint32_t body = length - FrameStream::kRecordsOffset;
            out.append(char(data[PacketHeader::kFlagsOffset]));
            out.append(char(body >> 8));
            out.append(char(body & 0xFF));
            out.append(Bytes(data + FrameStream::kRecordsOffset, body));
        }
        return out;
    }
};

// A few tiles of every image at every depth through each tile coder.
bool TileSeeds(const QString& images)
{
    for (const QString& name : Test::ScreenCorpusNames()) {
        const QImage image = Test::LoadScreenCorpus(name, images);
        if (image.isNull())
            return false;
        for (int bpp : {16, 24, 32}) {
            DisplayContext frame;
            Test::LoadFrame(frame, Test::ScreenPixels(image, bpp), bpp, image.width(), image.height());
            auto encoder = std::make_unique<TileEncoder>();
            encoder->PrepareFrame(frame.LargestTileBytes());
            auto histogram = std::make_unique<Histogram>();
            TileBuffer tile;
            for (std::uint32_t n : {0u, 37u, 300u, 529u}) {
                if (!Test::LoadTile(frame, n % 32, n / 32, tile))
                    return false;
                const QString stem = QStringLiteral("%1-%2-%3").arg(name).arg(bpp).arg(n);
                // zlib: tile size in the first two bytes, then a third: 0 = inflate what follows,
                // 1 = the target deflates what follows itself.
                const std::uint32_t tileBytes = tile.GetLength() - 1;
                QByteArray zlibHeader(3, '\0');
                zlibHeader[0] = char(tileBytes >> 6);
                zlibHeader[1] = char(tileBytes & 0x3F);
                if (Failed(encoder->Zlib().EncodeTile(tile, TileDeflater::Effort::kFast)))
                    return false;
                Write(QStringLiteral("fuzz_zlibdecode"), stem,
                      zlibHeader + Bytes(encoder->Zlib().GetBuffer(), encoder->Zlib().GetLength()));
                zlibHeader[2] = 1;
                Write(QStringLiteral("fuzz_zlibdecode"), stem + QStringLiteral("-raw"),
                      zlibHeader + Bytes(tile.GetBuffer(), tile.GetLength()));
                // The deflater's own input: pixel size, fast, room for any stream; the row length.
                const std::uint32_t rowBytes = std::uint32_t(tile.GetStride());
                QByteArray layout(3, '\0');
                layout[0] = char((bpp / 8 - 1) | 31 << 3);
                layout[1] = char(rowBytes >> 8);
                layout[2] = char(rowBytes & 0xFF);
                Write(QStringLiteral("fuzz_tiledeflate"), stem, layout + Bytes(tile.GetBuffer(), tile.GetLength()));
                // JPEG as the capture side codes it.
                if (Failed(encoder->Jpeg().CompressTile(&tile, 75)))
                    return false;
                Write(QStringLiteral("fuzz_jpegdecode"), stem,
                      TileHeader(DepthIndex(bpp), tile) + Bytes(encoder->Jpeg().GetBuffer(), encoder->Jpeg().GetLength()));
                // PEV (16 and 24 bits): deflated as sent, and inflated with the "deflate it
                // yourself" bit so the fuzzer works on the palette and codes directly.
                if (bpp == 32)
                    continue;
                histogram->Clear();
                histogram->Reserve(2 * tile.GetLength());
                if (bpp == 24)
                    histogram->IndexPixels24(tile.GetBuffer(), tile.GetWidth(), tile.GetHeight(), tile.GetStride(), 0xFF);
                else
                    histogram->IndexPixels16(tile.GetBuffer(), tile.GetWidth(), tile.GetHeight(), tile.GetStride(), 0xF8);
                if (Failed(encoder->Pev().PackTile(&tile, 0, 24, *histogram)))
                    return false;
                const QByteArray pev = Bytes(encoder->Pev().GetBuffer(), encoder->Pev().GetLength());
                Write(QStringLiteral("fuzz_pevunpack"), stem, TileHeader(DepthIndex(bpp), tile) + pev);
                const QByteArray plain = Inflate(pev);
                if (plain.isEmpty())
                    return false;
                Write(QStringLiteral("fuzz_pevunpack"), stem + QStringLiteral("-raw"),
                      TileHeader(DepthIndex(bpp) | 0x80, tile) + plain);
            }
        }
    }
    return true;
}

// The start of a frame (the first tiles of a corner of each image, the last of them ending the
// frame) packed by the frame stream writer, one per coder; small, so the fuzzer runs fast.
bool FrameSeeds(const QString& images, PacketAllocator* pool)
{
    for (const QString& name : Test::ScreenCorpusNames()) {
        const QImage image = Test::LoadScreenCorpus(name, images).copy(0, 0, 512, 256);
        for (int coder : {TileEncoder::kZlib, TileEncoder::kJpeg, TileEncoder::kPev}) {
            const int bpp = coder == TileEncoder::kPev ? 24 : 16 + 8 * (coder - 2);
            DisplayContext frame;
            Test::LoadFrame(frame, Test::ScreenPixels(image, bpp), bpp, image.width(), image.height());
            auto encoder = std::make_unique<TileEncoder>();
            encoder->PrepareFrame(frame.LargestTileBytes());
            auto histogram = std::make_unique<Histogram>();
            PacketLog log;
            FrameStreamWriter writer(pool, &log);
            if (Failed(writer.WriteDisplayFormat(frame))
                || Failed(writer.WriteRegionOfInterest(QRect(0, 0, image.width(), image.height()))))
                return false;
            TileBuffer tile;
            const std::uint32_t count = std::min<std::uint32_t>(frame.TileCount(), 48);
            for (std::uint32_t n = 0; n < count; ++n) {
                if (!Test::LoadTile(frame, n % 32, n / 32, tile))
                    return false;
                const CoderBuffer* out = nullptr;
                if (coder == TileEncoder::kZlib) {
                    encoder->Zlib().EncodeFrom(&tile);
                    out = &encoder->Zlib();
                } else if (coder == TileEncoder::kJpeg) {
                    encoder->Jpeg().CompressTile(&tile, 75);
                    out = &encoder->Jpeg();
                } else {
                    histogram->Clear();
                    histogram->Reserve(2 * tile.GetLength());
                    histogram->IndexPixels24(tile.GetBuffer(), tile.GetWidth(), tile.GetHeight(), tile.GetStride(), 0xFF);
                    encoder->Pev().PackTile(&tile, 0, 24, *histogram);
                    out = &encoder->Pev();
                }
                if (Failed(writer.WriteTile(n, std::uint8_t(coder), out->GetBuffer(), out->GetLength(), n + 1 == count)))
                    return false;
            }
            writer.WriteEndMarker();
            Write(QStringLiteral("fuzz_framedecoder"), QStringLiteral("%1-coder%2").arg(name).arg(coder), log.Records());
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzzseeds <image folder> <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[2]);
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("PacketAllocator")));
    if (!TileSeeds(QString::fromLocal8Bit(argv[1])) || !FrameSeeds(QString::fromLocal8Bit(argv[1]), pool.Get())) {
        std::fprintf(stderr, "fuzzseeds: could not code the screen images\n");
        return 1;
    }
    std::printf("fuzzseeds: %d seeds in %s\n", g_written, argv[2]);
    return 0;
}
