// Codes every frame of the screen corpus tile by tile with each coder and with the engine's coder
// choice, beside libjpeg-turbo on the whole frame and zlib level 9 on the raw frame, and decodes the
// packed frame with the frame decoder. Prints the median of several runs: megapixels per second,
// bytes per frame and compression ratio. A VNC server (libvncserver) serving the same frame to a
// fresh client is the reference for processor time and bytes: its first full update with Tight
// (lossless and JPEG) and ZRLE.
#include "benchmarks/vncreference.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/fullframezipdecoder.h"
#include "engine/capture/iframesender.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tilecodingpool.h"
#include "engine/capture/tileencoder.h"
#include "engine/net/packetallocator.h"
#include "tests/support/plainjpeg.h"
#include "tests/support/screencorpus.h"

#include <QElapsedTimer>

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using namespace KX;

namespace {

constexpr int kRuns = 5;
constexpr int kJpegQuality = 75;
// Tight's quality levels 0-9; 5 is a VNC viewer's usual JPEG setting.
constexpr int kTightJpegLevel = 5;

struct Result
{
    double seconds = 0;
    std::uint64_t bytes = 0;
    double decodeSeconds = 0;
    double cpuSeconds = 0; // of the whole process, every thread
};

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Median over kRuns of one coding pass; the pass returns its output size.
template <typename Pass>
Result Measure(Pass pass)
{
    std::vector<double> times;
    std::vector<double> cpu;
    Result result;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        const double cpuStart = ProcessCpuSeconds();
        timer.start();
        result.bytes = pass();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
        cpu.push_back(ProcessCpuSeconds() - cpuStart);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    result.seconds = times[kRuns / 2];
    result.cpuSeconds = cpu[kRuns / 2];
    return result;
}

double MedianSeconds(const std::function<void()>& pass)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        pass();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[kRuns / 2];
}

void Print(const char* frame, const char* coder, int bpp, double megapixels, std::uint64_t rawBytes, const Result& r)
{
    std::printf("%-9s %-22s %2d  %8.1f MP/s  %9llu B/frame  %6.2f:1", frame, coder, bpp, megapixels / r.seconds,
                static_cast<unsigned long long>(r.bytes), double(rawBytes) / double(std::max<std::uint64_t>(r.bytes, 1)));
    if (r.decodeSeconds > 0)
        std::printf("  decode %8.1f MP/s", megapixels / r.decodeSeconds);
    std::printf("  (%.1f ms, cpu %.1f ms)\n", r.seconds * 1e3, r.cpuSeconds * 1e3);
}

// The reference server's first full update of a frame to a fresh client, median over kRuns
// connections; bytes 0 when the server could not be run.
Result MeasureVnc(const QImage& image, const std::vector<std::int32_t>& encodings, int bpp)
{
    std::vector<double> cpu;
    Result r;
    for (int run = 0; run < kRuns; ++run) {
        const Bench::VncUpdate update = Bench::FirstFullUpdate(image, encodings, bpp);
        if (!update.ok)
            return Result{};
        cpu.push_back(update.cpuSeconds);
        r.bytes = update.bytes;
    }
    std::sort(cpu.begin(), cpu.end());
    r.cpuSeconds = cpu[kRuns / 2];
    return r;
}

void PrintVnc(const char* frame, const char* coder, int bpp, std::uint64_t rawBytes, const Result& r)
{
    std::printf("%-9s %-22s %2d  %13s  %9llu B/frame  %6.2f:1  (server cpu %.1f ms)\n", frame, coder, bpp, "",
                static_cast<unsigned long long>(r.bytes), double(rawBytes) / double(std::max<std::uint64_t>(r.bytes, 1)),
                r.cpuSeconds * 1e3);
}

// Where the bytes of zlib tiles go: each tile is a whole zlib stream, so every tile carries its
// own wrapper and, in a block with codes of its own, the code lengths.
struct ZlibParts
{
    std::uint64_t tiles = 0;
    std::uint64_t wrapper = 0;   // zlib header and Adler-32
    std::uint64_t tableBits = 0; // a dynamic block's header: its code lengths
    std::uint64_t dataBits = 0;  // everything else

    void Add(const std::vector<std::uint8_t>& t)
    {
        constexpr std::size_t kWrapperBytes = 6;
        constexpr std::uint64_t kZlibHeaderBits = 16;
        if (t.size() <= kWrapperBytes)
            return;
        ++tiles;
        wrapper += kWrapperBytes;
        const std::uint64_t bits = 8 * (t.size() - kWrapperBytes);
        const std::uint64_t end = 8 * t.size();
        std::uint64_t at = kZlibHeaderBits;
        const auto take = [&](int n) {
            std::uint32_t v = 0;
            for (int i = 0; i < n && at < end; ++i, ++at)
                v |= std::uint32_t((t[at >> 3] >> (at & 7)) & 1) << i;
            return v;
        };
        take(1); // last block
        if (take(2) != 2) {
            dataBits += bits;
            return;
        }
        const int lengths = int(take(5)) + 257 + int(take(5)) + 1;
        const int codeLengths = int(take(4)) + 4;
        static const int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        int lengthOf[19] = {};
        for (int i = 0; i < codeLengths; ++i)
            lengthOf[kOrder[i]] = int(take(3));
        // The code length code's canonical codes, symbol by symbol.
        int perLength[8] = {};
        for (int l : lengthOf)
            ++perLength[l];
        perLength[0] = 0;
        int next[8] = {};
        for (int l = 1, code = 0; l < 8; ++l)
            next[l] = code = (code + perLength[l - 1]) << 1;
        int codeOf[19] = {};
        for (int s = 0; s < 19; ++s)
            codeOf[s] = lengthOf[s] ? next[lengthOf[s]]++ : -1;
        for (int read = 0; read < lengths && at < end;) {
            int code = 0, symbol = -1;
            for (int l = 1; l < 8 && symbol < 0; ++l) {
                code = code << 1 | int(take(1));
                for (int s = 0; s < 19 && symbol < 0; ++s)
                    symbol = lengthOf[s] == l && codeOf[s] == code ? s : -1;
            }
            if (symbol < 0)
                break;
            read += symbol < 16 ? 1 : symbol == 16 ? 3 + int(take(2)) : symbol == 17 ? 3 + int(take(3)) : 11 + int(take(7));
        }
        tableBits += at - kZlibHeaderBits;
        dataBits += bits - (at - kZlibHeaderBits);
    }
};

// Where the bytes of JPEG tiles go: each tile is a whole baseline stream, so every tile carries its
// own markers, quantisation and Huffman tables beside its coded data.
struct JpegParts
{
    std::uint64_t tiles = 0;
    std::uint64_t quantisation = 0; // DQT segments
    std::uint64_t huffman = 0;      // DHT segments
    std::uint64_t markers = 0;      // SOI, SOF, SOS, EOI and any other segment
    std::uint64_t data = 0;         // entropy-coded data

    std::uint64_t Headers() const { return quantisation + huffman + markers; }
    void Add(const std::vector<std::uint8_t>& t)
    {
        constexpr std::size_t kMarkerBytes = 2;
        if (t.size() < 2 * kMarkerBytes)
            return;
        ++tiles;
        std::size_t i = kMarkerBytes; // SOI
        markers += kMarkerBytes;
        while (i + 4 <= t.size() && t[i] == 0xFF) {
            const std::uint8_t marker = t[i + 1];
            const std::size_t segment = kMarkerBytes + ((std::size_t(t[i + 2]) << 8) | t[i + 3]);
            (marker == 0xDB ? quantisation : marker == 0xC4 ? huffman : markers) += segment;
            i += segment;
            if (marker == 0xDA) // SOS: the coded data follows
                break;
        }
        std::size_t end = t.size();
        if (t[end - 2] == 0xFF && t[end - 1] == 0xD9) { // EOI
            markers += kMarkerBytes;
            end -= kMarkerBytes;
        }
        data += end > i ? end - i : 0;
    }
};

struct Frame
{
    DisplayContext context;
    std::vector<std::unique_ptr<TileBuffer>> tiles;
};

void LoadTiles(Frame& frame, const QImage& image, int bpp)
{
    Test::LoadFrame(frame.context, Test::ScreenPixels(image, bpp), bpp, image.width(), image.height());
    frame.tiles.clear();
    for (std::uint32_t row = 0; row < frame.context.TilesDown(); ++row) {
        for (std::uint32_t column = 0; column < frame.context.TilesAcross(); ++column) {
            frame.tiles.push_back(std::make_unique<TileBuffer>());
            Test::LoadTile(frame.context, column, row, *frame.tiles.back());
        }
    }
}

class PacketCollector : public IFrameSender
{
public:
    ~PacketCollector()
    {
        for (IPacket* packet : packets)
            packet->Release();
    }
    HRESULT SendFramePacket(IPacket* packet) override
    {
        packet->AddRef();
        packets.push_back(packet);
        return S_OK;
    }
    std::vector<IPacket*> packets;
};

std::uint64_t PlainJpeg(const std::uint8_t* pixels, int bpp, int width, int height, int stride, int quality)
{
    return Test::PlainJpegEncode(pixels, bpp, width, height, stride, quality).size();
}

// One coded tile kept for the decode pass.
struct Coded
{
    std::int32_t coder;
    std::vector<std::uint8_t> bytes;
};

constexpr int kTurns = 9;

// The shipped default on a 16-bit frame, one thread, and the reference server's update of the same
// frame (Tight lossless for text, Tight JPEG otherwise), one after the other kTurns times; the
// least processor time of each.
void InTurns(TileEncoder& encoder, const QImage& image, bool text, double& ours, double& vnc)
{
    Frame frame;
    LoadTiles(frame, image, 16);
    const std::uint32_t budget = TileEncoder::SizeBudget(frame.context.LargestTileBytes());
    encoder.PrepareFrame(frame.context.LargestTileBytes());
    const CaptureConfig config;
    const std::vector<std::int32_t> encodings = text ? Bench::TightLossless() : Bench::TightJpeg(kTightJpegLevel);
    ours = vnc = 1e9;
    for (int turn = 0; turn < kTurns; ++turn) {
        const double start = ProcessCpuSeconds();
        for (const auto& tile : frame.tiles) {
            std::int32_t coder = 0;
            const std::uint8_t* out = nullptr;
            std::uint32_t length = 0;
            encoder.EncodeTile(*tile, budget, config, coder, out, length);
        }
        ours = std::min(ours, ProcessCpuSeconds() - start);
        const Bench::VncUpdate update = Bench::FirstFullUpdate(image, encodings, 32);
        if (update.ok)
            vnc = std::min(vnc, update.cpuSeconds);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // A frame's name alone, for a quicker look at one of them.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    auto encoder = std::make_unique<TileEncoder>();
    TileCodingPool pool;
    struct Goal
    {
        QByteArray frame;
        int bpp;
        double timeRatio;
        double oneThreadRatio;
        double quietRatio;
        double bytesRatio;
    };
    std::vector<Goal> goals;
    // The shipped default (16-bit grabs, the coder choice, one thread) and 24-bit JPEG tiles beside
    // the reference server's updates of the same frame.
    struct Reference
    {
        QByteArray frame;
        bool text; // code and web: the lossless reference; photo and gradient: JPEG
        Result tight;
        Result zrle;
        Result tightJpeg;
        Result tight16; // lossless, the client asking for 15-bit pixels as ours are
        Result ours;
        std::uint64_t jpegTileBytes = 0;
        JpegParts jpegParts;
        ZlibParts zlibParts; // the shipped default's lossless tiles
        QImage image;
        // Processor time of the shipped default and of the reference taken in turns, the least of
        // each: load that comes and goes on this machine falls on both alike.
        double oursLeast = 0;
        double vncLeast = 0;
    };
    std::vector<Reference> references;
    auto* packets = new PacketAllocator(QStringLiteral("PacketAllocator"));
    packets->AddRef();
    FullFrameZipDecoder frameDecoder(nullptr, nullptr, QStringLiteral("FullFrameZipDecoder"));
    frameDecoder.Initialize();
    std::printf("%-9s %-22s %2s  %13s  %17s  %8s\n", "frame", "coder", "bp", "encode", "bytes", "ratio");

    for (const QString& name : Test::ScreenCorpusNames()) {
        if (!only.isEmpty() && name != only)
            continue;
        const QImage image = Test::LoadScreenCorpus(name, folder);
        if (image.isNull()) {
            std::fprintf(stderr, "missing corpus image %s (give the data folder)\n", qPrintable(name));
            return 1;
        }
        const QByteArray label = name.toLatin1();
        const double megapixels = double(image.width()) * image.height() / 1e6;
        // The reference serves the frame as a 32-bit framebuffer; its 16-bit rows have the client
        // ask for 15-bit pixels like ours (no JPEG there).
        Reference reference{label, name == QLatin1String("code") || name == QLatin1String("web"), {}, {}, {}, {}, {}, 0, {}, {},
                            image, 0, 0};
        const std::uint64_t raw32 = std::uint64_t(image.width()) * image.height() * 4;
        reference.tight = MeasureVnc(image, Bench::TightLossless(), 32);
        reference.zrle = MeasureVnc(image, Bench::Zrle(), 32);
        reference.tightJpeg = MeasureVnc(image, Bench::TightJpeg(kTightJpegLevel), 32);
        if (reference.tight.bytes == 0) {
            std::fprintf(stderr, "the reference VNC server could not serve a frame\n");
            return 1;
        }
        PrintVnc(label.constData(), "vnc tight lossless", 32, raw32, reference.tight);
        PrintVnc(label.constData(), "vnc zrle", 32, raw32, reference.zrle);
        PrintVnc(label.constData(), "vnc tight jpeg q5", 32, raw32, reference.tightJpeg);
        reference.tight16 = MeasureVnc(image, Bench::TightLossless(), 16);
        PrintVnc(label.constData(), "vnc tight lossless", 16, raw32 / 2, reference.tight16);
        PrintVnc(label.constData(), "vnc zrle", 16, raw32 / 2, MeasureVnc(image, Bench::Zrle(), 16));

        for (int bpp : {24, 16}) {
            Frame frame;
            LoadTiles(frame, image, bpp);
            const std::uint64_t raw = frame.context.FrameBytes();
            const std::uint32_t budget = TileEncoder::SizeBudget(frame.context.LargestTileBytes());
            encoder->PrepareFrame(frame.context.LargestTileBytes());
            std::vector<Coded> coded(frame.tiles.size());

            // Decoding goes the receiver's whole way: the coded tiles are packed into pooled packets
            // once, then the frame decoder rebuilds every tile as a 32-bit image.
            auto decodeSeconds = [&] {
                PacketCollector sent;
                FrameStreamWriter writer(packets, &sent);
                writer.WriteDisplayFormat(frame.context);
                for (std::size_t i = 0; i < coded.size(); ++i) {
                    if (!coded[i].bytes.empty())
                        writer.WriteTile(std::uint32_t(i), std::uint8_t(coded[i].coder), coded[i].bytes.data(),
                                         std::uint32_t(coded[i].bytes.size()), i + 1 == coded.size());
                }
                return MedianSeconds([&] {
                    for (IPacket* packet : sent.packets)
                        frameDecoder.DecodePacket(packet);
                });
            };
            auto keep = [&](std::size_t i, std::int32_t coder, const CoderBuffer& out) {
                coded[i].coder = coder;
                coded[i].bytes.assign(out.GetBuffer(), out.GetBuffer() + out.GetLength());
                return out.GetLength();
            };
            auto tileCoder = [&](const char* coderName, std::int32_t id, const std::function<HRESULT(TileBuffer&)>& code,
                                 const CoderBuffer& out) {
                Result r = Measure([&] {
                    std::uint64_t bytes = 0;
                    for (std::size_t i = 0; i < frame.tiles.size(); ++i)
                        bytes += Succeeded(code(*frame.tiles[i])) ? keep(i, id, out) : 0;
                    return bytes;
                });
                r.decodeSeconds = decodeSeconds();
                Print(label.constData(), coderName, bpp, megapixels, raw, r);
            };

            // zlib itself at level 9 per tile: the reference for the deflate coder's speed and size.
            std::vector<std::uint8_t> zscratch(compressBound(uLong(frame.context.LargestTileBytes())));
            Print(label.constData(), "zlib 9 tiles (zlib)", bpp, megapixels, raw, Measure([&] {
                      std::uint64_t bytes = 0;
                      for (const auto& t : frame.tiles) {
                          uLongf length = uLongf(zscratch.size());
                          compress2(zscratch.data(), &length, t->GetBuffer(), uLong(t->GetLength()), 9);
                          bytes += length;
                      }
                      return bytes;
                  }));
            // libdeflate writes the same zlib streams; set up for whole 32 KiB windows on every call, it
            // is slower than our tile deflater at level 1 and writes more bytes than zlib 9 up to level 9.
            for (int level : {1, 6, 9}) {
                libdeflate_compressor* deflater = libdeflate_alloc_compressor(level);
                const QByteArray coderName = "libdeflate " + QByteArray::number(level) + " tiles";
                Print(label.constData(), coderName.constData(), bpp, megapixels, raw, Measure([&] {
                          std::uint64_t bytes = 0;
                          for (const auto& t : frame.tiles)
                              bytes += libdeflate_zlib_compress(deflater, t->GetBuffer(), t->GetLength(),
                                                                zscratch.data(), zscratch.size());
                          return bytes;
                      }));
                libdeflate_free_compressor(deflater);
            }
            const Result plainTiles = Measure([&] {
                std::uint64_t bytes = 0;
                for (const auto& t : frame.tiles)
                    bytes += PlainJpeg(t->GetBuffer(), bpp, t->GetWidth(), t->GetHeight(), t->GetStride(),
                                       kJpegQuality);
                return bytes;
            });
            Print(label.constData(), "jpeg tiles q75 (plain)", bpp, megapixels, raw, plainTiles);

            // The engine's own deflater, as the coder choice runs it, then with its thorough search.
            tileCoder("zlib tiles", TileEncoder::kZlib,
                      [&](TileBuffer& t) { return encoder->Zlib().EncodeTile(t, TileDeflater::Effort::kFast); },
                      encoder->Zlib());
            tileCoder("zlib tiles, thorough", TileEncoder::kZlib,
                      [&](TileBuffer& t) { return encoder->Zlib().EncodeTile(t, TileDeflater::Effort::kThorough); },
                      encoder->Zlib());
            tileCoder("jpeg tiles q75", TileEncoder::kJpeg,
                      [&](TileBuffer& t) { return encoder->Jpeg().CompressTile(&t, kJpegQuality); }, encoder->Jpeg());
            std::uint64_t jpegTileBytes = 0;
            for (const Coded& c : coded)
                jpegTileBytes += c.bytes.size();
            if (bpp == 24) {
                reference.jpegTileBytes = jpegTileBytes;
                for (const Coded& c : coded)
                    reference.jpegParts.Add(c.bytes);
            }
            CaptureConfig pevConfig;
            pevConfig.SetUsePev(true);
            for (int quality : {4, 8}) {
                pevConfig.SetQuality(quality);
                const CaptureConfig::Coding coding = pevConfig.GetCoding();
                const QByteArray coderName = "pev tiles q" + QByteArray::number(quality);
                tileCoder(coderName.constData(), TileEncoder::kPev,
                          [&](TileBuffer& t) { return encoder->EncodePev(t, coding); }, encoder->Pev());
            }

            // The engine's choice with its default settings (quality 4: no PEV), and with PEV on,
            // first on the capture thread alone, then spread over the coding pool.
            std::vector<const ICoderTile*> tileList;
            for (const auto& t : frame.tiles)
                tileList.push_back(t.get());
            std::vector<TileCodingPool::Coded> pooled;
            double defaultPoolSeconds = 0;
            double defaultPoolCpuSeconds = 0;
            double defaultSeconds = 0;
            for (bool usePev : {false, true}) {
                CaptureConfig config;
                config.SetUsePev(usePev);
                std::uint64_t unsent = 0;
                Result r = Measure([&] {
                    std::uint64_t bytes = 0;
                    unsent = 0;
                    for (std::size_t i = 0; i < frame.tiles.size(); ++i) {
                        std::int32_t coder = 0;
                        const std::uint8_t* out = nullptr;
                        std::uint32_t length = 0;
                        if (Failed(encoder->EncodeTile(*frame.tiles[i], budget, config, coder, out, length))) {
                            coded[i].bytes.clear();
                            ++unsent;
                            continue;
                        }
                        coded[i].coder = coder;
                        coded[i].bytes.assign(out, out + length);
                        bytes += length;
                    }
                    return bytes;
                });
                r.decodeSeconds = decodeSeconds();
                const QByteArray coderName = QByteArray(usePev ? "choice, PEV on" : "choice, default")
                    + (unsent ? " (" + QByteArray::number(qulonglong(unsent)) + " unsent)" : QByteArray());
                Print(label.constData(), coderName.constData(), bpp, megapixels, raw, r);
                if (!usePev)
                    defaultSeconds = r.seconds;
                if (!usePev && bpp == 16) {
                    reference.ours = r;
                    for (const Coded& c : coded) {
                        if (c.coder == TileEncoder::kZlib)
                            reference.zlibParts.Add(c.bytes);
                    }
                }

                Result p = Measure([&] {
                    pool.EncodeTiles(tileList.data(), tileList.size(), frame.context.LargestTileBytes(), budget,
                                     config, pooled);
                    std::uint64_t bytes = 0;
                    for (const TileCodingPool::Coded& c : pooled)
                        bytes += Succeeded(c.result) ? c.bytes.size() : 0;
                    return bytes;
                });
                const QByteArray poolName = QByteArray(usePev ? "choice, PEV on" : "choice, default") + ", "
                    + QByteArray::number(pool.Workers() + 1) + " thr";
                Print(label.constData(), poolName.constData(), bpp, megapixels, raw, p);
                if (!usePev) {
                    defaultPoolSeconds = p.seconds;
                    defaultPoolCpuSeconds = p.cpuSeconds;
                }
            }

            const std::vector<std::uint8_t> pixels(frame.context.FrameBuffer(), frame.context.FrameBuffer() + raw);
            std::vector<std::uint8_t> zbuffer(compressBound(uLong(raw)));
            Print(label.constData(), "zlib 9, whole frame", bpp, megapixels, raw, Measure([&] {
                      uLongf length = uLongf(zbuffer.size());
                      compress2(zbuffer.data(), &length, pixels.data(), uLong(raw), 9);
                      return std::uint64_t(length);
                  }));
            const Result wholeJpeg = Measure([&] {
                return PlainJpeg(pixels.data(), bpp, image.width(), image.height(), image.width() * bpp / 8,
                                 kJpegQuality);
            });
            Print(label.constData(), "jpeg q75, whole frame", bpp, megapixels, raw, wholeJpeg);
            // On a loaded machine the workers wait for a core; the pool's processor time spread evenly
            // over its threads is what the wall time would be with a free core each.
            const double quietSeconds = defaultPoolCpuSeconds / (pool.Workers() + 1);
            goals.push_back({label, bpp, defaultPoolSeconds / wholeJpeg.seconds, defaultSeconds / wholeJpeg.seconds,
                             quietSeconds / wholeJpeg.cpuSeconds,
                             double(jpegTileBytes) / double(std::max<std::uint64_t>(plainTiles.bytes, 1))});
        }
        references.push_back(reference);
    }

    for (Reference& r : references)
        InTurns(*encoder, r.image, r.text, r.oursLeast, r.vncLeast);

    std::printf("\ngoals, one run (default choice on the pool of %d threads / whole-frame libjpeg-turbo q75,\n"
                "goal <= 3; the shipped default grabs 16 bits; 'free cores': processor time over the threads,\n"
                "the ratio with a free core per thread; jpeg tile bytes / plain libjpeg tile bytes, goal <= 0.70)\n",
                pool.Workers() + 1);
    for (const Goal& g : goals)
        std::printf("%-9s %2d  time %5.2fx (1 thread %5.2fx, free cores %5.2fx)  jpeg bytes %4.2f\n",
                    g.frame.constData(), g.bpp, g.timeRatio, g.oneThreadRatio, g.quietRatio, g.bytesRatio);

    std::printf("\nshipped default (16-bit tiles, coder choice, one thread) / the reference server's first full\n"
                "update of the same frame (libvncserver, this run): processor time goal <= 1 x Tight lossless for\n"
                "text, <= 2 x Tight JPEG q5 for photo and gradient, the least of %d turns each, taken in turns;\n"
                "bytes goal <= 1 x the same reference\n", kTurns);
    for (const Reference& r : references) {
        const Result& vnc = r.text ? r.tight : r.tightJpeg;
        const double cpu = r.oursLeast / r.vncLeast;
        const double bytes = double(r.ours.bytes) / double(vnc.bytes);
        const double cpuGoal = r.text ? 1.0 : 2.0;
        std::printf("%-9s cpu %5.1f ms / %s %5.1f ms = %4.2f %-7s bytes %7llu / %7llu = %4.2f %s\n",
                    r.frame.constData(), r.oursLeast * 1e3, r.text ? "Tight lossless" : "Tight JPEG q5  ",
                    r.vncLeast * 1e3, cpu, cpu <= cpuGoal ? "met" : "missed",
                    static_cast<unsigned long long>(r.ours.bytes), static_cast<unsigned long long>(vnc.bytes), bytes,
                    bytes <= 1.0 ? "met" : "missed");
        // Below 24 bits the coder choice tries zlib first, so these frames go out lossless.
        if (!r.text)
            std::printf("%-9s     (lossless at 15-bit colour: bytes / Tight lossless, 15-bit client, %7llu = %4.2f)\n", "",
                        static_cast<unsigned long long>(r.tight16.bytes),
                        double(r.ours.bytes) / double(std::max<std::uint64_t>(r.tight16.bytes, 1)));
    }
    std::printf("\nthe shipped default's zlib tiles, bytes per tile: each is a whole zlib stream, so its wrapper\n"
                "and, with codes of its own, its code lengths are a floor under any frame of them\n");
    for (const Reference& r : references) {
        const ZlibParts& z = r.zlibParts;
        const double tiles = double(std::max<std::uint64_t>(z.tiles, 1));
        const std::uint64_t floor = z.wrapper + z.tableBits / 8;
        const Result& vnc = r.text ? r.tight : r.tightJpeg;
        std::printf("%-9s %4llu tiles: wrapper %2.0f B, code lengths %5.1f B, coded data %6.1f B; the floor %6llu B"
                    " = %4.2f x the reference above\n",
                    r.frame.constData(), static_cast<unsigned long long>(z.tiles), double(z.wrapper) / tiles,
                    double(z.tableBits) / 8.0 / tiles, double(z.dataBits) / 8.0 / tiles,
                    static_cast<unsigned long long>(floor), double(floor) / double(std::max<std::uint64_t>(vnc.bytes, 1)));
    }
    std::printf("\n24-bit JPEG tiles q75 / Tight JPEG q5, goal <= 1.3; each tile is a whole JPEG stream, so its\n"
                "markers and tables are a floor under any frame of JPEG tiles, whatever its content\n");
    for (const Reference& r : references) {
        const JpegParts& p = r.jpegParts;
        const double tiles = double(std::max<std::uint64_t>(p.tiles, 1));
        std::printf("%-9s %7llu / %7llu = %4.2f %-6s per tile: quantisation %3.0f B, Huffman %3.0f B, markers %3.0f B,"
                    " data %4.0f B; headers alone %4.2f x Tight JPEG\n",
                    r.frame.constData(), static_cast<unsigned long long>(r.jpegTileBytes),
                    static_cast<unsigned long long>(r.tightJpeg.bytes), double(r.jpegTileBytes) / r.tightJpeg.bytes,
                    double(r.jpegTileBytes) <= 1.3 * r.tightJpeg.bytes ? "met" : "missed", p.quantisation / tiles,
                    p.huffman / tiles, p.markers / tiles, p.data / tiles, double(p.Headers()) / r.tightJpeg.bytes);
    }
    packets->Release();
    return 0;
}
