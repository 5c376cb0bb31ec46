// Codes every frame of the screen corpus tile by tile with each coder and with the engine's coder
// choice, beside libjpeg-turbo on the whole frame and zlib level 9 on the raw frame, and decodes the
// packed frame with the frame decoder. Prints the median of several runs: megapixels per second,
// bytes per frame and compression ratio. A VNC server (libvncserver) serving the same frame to a
// fresh client is the reference for processor time and bytes: its first full update with Tight
// (lossless and JPEG) and ZRLE.
#include "benchmarks/jpeglibraryshare.h"
#include "benchmarks/vncreference.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/fullframezipdecoder.h"
#include "engine/capture/iframesender.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tilecodingpool.h"
#include "engine/capture/tileencoder.h"
#include "engine/net/packetallocator.h"
#include "tests/engine-capture/remotescreen.h"
#include "tests/support/keptframepackets.h"
#include "tests/support/plainjpeg.h"
#include "tests/support/screencorpus.h"

#include <QDir>
#include <QElapsedTimer>

#include <libdeflate.h>
#include <zlib.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace KX;

namespace {

constexpr int kRuns = 5;
constexpr int kJpegQuality = 75;
// Tight's quality levels 0-9; 5 is a VNC viewer's usual JPEG setting.
constexpr int kTightJpegLevel = 5;
constexpr int kTightTopLevel = 9;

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
// own wrapper and, in each block with codes of its own, the code lengths. A palette tile's colour
// list may travel in a block of its own ahead of the codes.
struct ZlibParts
{
    std::uint64_t tiles = 0;
    std::uint64_t wrapper = 0;   // zlib header and Adler-32
    std::uint64_t tableBits = 0; // dynamic blocks' headers: their code lengths
    std::uint64_t listBits = 0;  // blocks that hold nothing but a palette's colour list
    std::uint64_t listsInData = 0; // bytes of the colour lists that share a block with the codes
    std::uint64_t dataBits = 0;  // everything else

    // Bits from `at` on, least significant first, as deflate packs them.
    struct Bits
    {
        const std::vector<std::uint8_t>& t;
        std::uint64_t at;
        std::uint64_t end;
        std::uint32_t Take(int n)
        {
            std::uint32_t v = 0;
            for (int i = 0; i < n && at < end; ++i, ++at)
                v |= std::uint32_t((t[at >> 3] >> (at & 7)) & 1) << i;
            return v;
        }
    };
    // A canonical code from its code lengths, read a bit at a time.
    struct Code
    {
        int perLength[16] = {};
        std::vector<int> symbols; // in code order
        explicit Code(const std::vector<int>& lengths)
        {
            for (int l : lengths)
                ++perLength[l];
            perLength[0] = 0;
            for (int l = 1; l < 16; ++l) {
                for (std::size_t s = 0; s < lengths.size(); ++s) {
                    if (lengths[s] == l)
                        symbols.push_back(int(s));
                }
            }
        }
        int Read(Bits& bits) const
        {
            int code = 0, first = 0, index = 0;
            for (int l = 1; l < 16 && bits.at < bits.end; ++l) {
                code |= int(bits.Take(1));
                const int count = perLength[l];
                if (code - first < count)
                    return symbols[std::size_t(index + code - first)];
                index += count;
                first = (first + count) << 1;
                code <<= 1;
            }
            return -1;
        }
    };

    // `listEnd`: where a palette tile's colour list ends in the inflated bytes (0: none).
    void Add(const std::vector<std::uint8_t>& t, std::uint64_t listEnd)
    {
        constexpr std::size_t kWrapperBytes = 6;
        constexpr std::uint64_t kZlibHeaderBits = 16;
        if (t.size() <= kWrapperBytes)
            return;
        ++tiles;
        wrapper += kWrapperBytes;
        Bits bits{t, kZlibHeaderBits, 8 * (t.size() - 4)};
        static const int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        std::uint64_t out = 0; // inflated bytes so far
        bool alone = false;    // the colour list came in a block of its own
        for (bool last = false; !last && bits.at < bits.end;) {
            const std::uint64_t start = bits.at;
            last = bits.Take(1) != 0;
            const std::uint32_t type = bits.Take(2);
            std::uint64_t table = 0;
            if (type == 0) {
                bits.at = (bits.at + 7) / 8 * 8;
                const std::uint32_t length = bits.Take(16);
                bits.Take(16);
                bits.at += 8 * std::uint64_t(length);
                out += length;
            } else if (type == 1 || type == 2) {
                std::vector<int> literalLengths(288, 8), distances(32, 5);
                if (type == 1) {
                    for (int s = 144; s < 256; ++s)
                        literalLengths[std::size_t(s)] = 9;
                    for (int s = 256; s < 280; ++s)
                        literalLengths[std::size_t(s)] = 7;
                } else {
                    const int lengths = int(bits.Take(5)) + 257;
                    const int distanceCount = int(bits.Take(5)) + 1;
                    const int codeLengths = int(bits.Take(4)) + 4;
                    static const int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
                    std::vector<int> lengthOf(19, 0);
                    for (int i = 0; i < codeLengths; ++i)
                        lengthOf[std::size_t(kOrder[i])] = int(bits.Take(3));
                    const Code header(lengthOf);
                    std::vector<int> all;
                    while (int(all.size()) < lengths + distanceCount && bits.at < bits.end) {
                        const int symbol = header.Read(bits);
                        if (symbol < 0)
                            return;
                        if (symbol < 16) {
                            all.push_back(symbol);
                            continue;
                        }
                        const int previous = symbol == 16 && !all.empty() ? all.back() : 0;
                        const int repeat = symbol == 16 ? 3 + int(bits.Take(2))
                            : symbol == 17              ? 3 + int(bits.Take(3))
                                                        : 11 + int(bits.Take(7));
                        all.insert(all.end(), std::size_t(repeat), previous);
                    }
                    all.resize(std::size_t(lengths + distanceCount));
                    literalLengths.assign(all.begin(), all.begin() + lengths);
                    distances.assign(all.begin() + lengths, all.end());
                    table = bits.at - start;
                }
                const Code literalCode(literalLengths), distanceCode(distances);
                for (;;) {
                    const int symbol = literalCode.Read(bits);
                    if (symbol < 0)
                        return;
                    if (symbol < 256) {
                        ++out;
                        continue;
                    }
                    if (symbol == 256)
                        break;
                    const int code = symbol - 257;
                    if (code >= 29)
                        return;
                    out += std::uint64_t(kLengthBase[code]) + bits.Take(kLengthExtra[code]);
                    const int distance = distanceCode.Read(bits);
                    if (distance < 0)
                        return;
                    bits.Take(distance < 4 ? 0 : distance / 2 - 1);
                }
            } else {
                return;
            }
            tableBits += table;
            if (listEnd && out <= listEnd) {
                listBits += bits.at - start - table;
                alone = true;
            } else {
                dataBits += bits.at - start - table;
            }
        }
        dataBits += bits.end > bits.at ? (bits.end - bits.at) : 0; // padding of the last byte
        // Flags and count lead the list.
        constexpr std::uint64_t kListHeader = 3;
        if (listEnd > kListHeader && !alone)
            listsInData += listEnd - kListHeader;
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

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The qualities the share chooser offers and the depth each codes at; the reference server
// serves a client of the same depth.
struct Quality
{
    const char* name;
    std::int32_t quality;
    int bpp;       // of our tiles
    int clientBpp; // of the reference's client: 16 asks for 15-bit pixels, 32 for 24-bit ones
};
const Quality kQualities[] = {{"High Quality (recommended)", CaptureConfig::kQualityGood, 16, 16},
                              {"Highest Quality", CaptureConfig::kQualityHigh, 24, 32}};

// Frame packets written to a loopback TCP socket whose other end a thread reads, as the
// reference server writes its update: both sides' times hold their socket writes, and both write
// in pieces of the reference's update buffer (32 KiB), as our stream's socket hands its buffer on
// to the kernel several packets at once.
class SocketSender : public IFrameSender
{
public:
    SocketSender()
    {
        m_pending.reserve(kWritePiece);
        m_ok = Bench::LoopbackPair(m_ends);
        if (m_ok)
            m_reader = std::thread([this] {
                std::uint8_t buffer[65536];
                while (::read(m_ends[1], buffer, sizeof buffer) > 0) {
                }
            });
    }
    ~SocketSender()
    {
        if (m_ends[0] >= 0)
            ::close(m_ends[0]);
        if (m_reader.joinable())
            m_reader.join();
        if (m_ends[1] >= 0)
            ::close(m_ends[1]);
    }
    HRESULT SendFramePacket(IPacket* packet) override
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        if (Failed(packet->GetData(&data, &length)))
            return E_FAIL;
        if (m_pending.size() + length > kWritePiece && !Flush())
            return E_FAIL;
        m_pending.insert(m_pending.end(), data, data + length);
        return S_OK;
    }
    // What is still buffered, at the end of a frame.
    bool Flush()
    {
        const bool written = m_pending.empty() || Bench::WriteAll(m_ends[0], m_pending.data(), m_pending.size());
        m_pending.clear();
        return written;
    }
    bool Ok() const { return m_ok; }

private:
    static constexpr std::size_t kWritePiece = 32768;
    std::vector<std::uint8_t> m_pending;
    int m_ends[2] = {-1, -1};
    bool m_ok = false;
    std::thread m_reader;
};

// Where the bytes of one coded frame go, tile by tile.
struct Breakdown
{
    std::uint64_t bytes = 0;
    std::uint64_t tiles[5] = {};     // by coder id
    std::uint64_t coderBytes[5] = {};
    // Palette tiles of one colour: a zlib stream of six inflated bytes each, the least a tile takes.
    std::uint64_t oneColourTiles = 0;
    std::uint64_t oneColourBytes = 0;
    ZlibParts zlib;                  // zlib and palette tiles: both are one zlib stream each
    JpegParts jpeg;
    std::uint64_t unsent = 0;
    std::vector<std::uint8_t> inflated; // every zlib and palette tile's content, one after another
    std::vector<std::size_t> jpegTiles; // which tiles went as JPEG

    // The same tiles if their zlib streams went on from tile to tile, as the reference keeps its
    // streams going over a whole update: what one stream per tile costs.
    std::uint64_t AsOneStream() const
    {
        std::vector<std::uint8_t> out(compressBound(uLong(inflated.size())));
        uLongf length = uLongf(out.size());
        compress2(out.data(), &length, inflated.data(), uLong(inflated.size()), 9);
        return std::uint64_t(length) + jpeg.Headers() + jpeg.data;
    }

    void Add(std::int32_t coder, const std::uint8_t* data, std::uint32_t length)
    {
        const std::vector<std::uint8_t> t(data, data + length);
        bytes += length;
        if (coder >= 0 && coder < 5) {
            ++tiles[coder];
            coderBytes[coder] += length;
        }
        if (coder == TileEncoder::kJpeg) {
            jpeg.Add(t);
            return;
        }
        std::vector<std::uint8_t> content(1 << 16);
        uLongf size = uLongf(content.size());
        if (uncompress(content.data(), &size, data, length) != Z_OK)
            return;
        inflated.insert(inflated.end(), content.begin(), content.begin() + std::ptrdiff_t(size));
        std::uint64_t listEnd = 0;
        if (coder == TileEncoder::kPev && size >= 3) {
            // The list sits after the flags and count.
            const unsigned count = unsigned(content[1]) << 8 | content[2];
            if (count == 1) {
                ++oneColourTiles;
                oneColourBytes += length;
            }
            listEnd = 3 + ((content[0] & 0x01) ? 0 : (content[0] & 0x04) ? 3 * count : (content[0] & 0x02) ? 2 * count : 0);
        }
        zlib.Add(t, listEnd);
    }
};

// The coder choice at `quality` over every tile, packed into frame packets and written to the
// socket, on this one thread; its processor time.
double OursOnce(TileEncoder& encoder, Frame& frame, const CaptureConfig& config, IPacketAllocator* packets,
                SocketSender& socket, Breakdown* breakdown)
{
    const std::uint32_t budget = TileEncoder::SizeBudget(frame.context.LargestTileBytes());
    const double start = ThreadCpuSeconds();
    encoder.PrepareFrame(frame.context.LargestTileBytes());
    FrameStreamWriter writer(packets, &socket);
    writer.WriteDisplayFormat(frame.context);
    for (std::size_t i = 0; i < frame.tiles.size(); ++i) {
        std::int32_t coder = 0;
        const std::uint8_t* out = nullptr;
        std::uint32_t length = 0;
        if (Failed(encoder.EncodeTile(*frame.tiles[i], budget, config, coder, out, length))) {
            if (breakdown)
                ++breakdown->unsent;
            continue;
        }
        writer.WriteTile(std::uint32_t(i), std::uint8_t(coder), out, length, i + 1 == frame.tiles.size());
        if (breakdown) {
            breakdown->Add(coder, out, length);
            if (coder == TileEncoder::kJpeg)
                breakdown->jpegTiles.push_back(i);
        }
    }
    socket.Flush();
    return ThreadCpuSeconds() - start;
}

// What a viewer sees of the frame coded with `config`: the coded tiles packed as the capture
// thread packs them and rebuilt by the frame decoder, against the frame itself.
QImage ViewerPicture(TileEncoder& encoder, Frame& frame, const CaptureConfig& config, IPacketAllocator* packets)
{
    const std::uint32_t budget = TileEncoder::SizeBudget(frame.context.LargestTileBytes());
    encoder.PrepareFrame(frame.context.LargestTileBytes());
    Test::KeptFramePackets sent;
    FrameStreamWriter writer(packets, &sent);
    writer.WriteDisplayFormat(frame.context);
    for (std::size_t i = 0; i < frame.tiles.size(); ++i) {
        std::int32_t coder = 0;
        const std::uint8_t* out = nullptr;
        std::uint32_t length = 0;
        if (Succeeded(encoder.EncodeTile(*frame.tiles[i], budget, config, coder, out, length)))
            writer.WriteTile(std::uint32_t(i), std::uint8_t(coder), out, length, i + 1 == frame.tiles.size());
    }
    RemoteScreen viewer;
    FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("FullFrameZipDecoder"));
    decoder.Initialize();
    for (IPacket* packet : sent.packets)
        decoder.DecodePacket(packet);
    decoder.Shutdown();
    return viewer.errors ? QImage() : viewer.picture;
}

struct LikeForLike
{
    QByteArray frame;
    const Quality* quality = nullptr;
    bool text = false;
    double ours = 1e9;      // least processor time of kTurns
    double reference = 1e9; // the reference server's, taken in turns with ours
    std::uint64_t referenceBytes = 0;
    double top = 1e9;           // photo and gradient: the reference's JPEG at its highest quality
    std::uint64_t topBytes = 0;
    double libraryShare = 1e9; // libjpeg's own share of the JPEG tiles chosen, at the quality asked
    std::uint64_t losslessReferenceBytes = 0; // Tight lossless at the same depth
    double losslessReference = 1e9;           // and its processor time, in the same turns
    Breakdown choice;
    std::uint64_t losslessBytes = 0; // every tile lossless (palette or deflated pixels)
    std::uint64_t jpegBytes = 0;     // every tile JPEG at the quality asked
    std::uint64_t oneStream = 0;     // Breakdown::AsOneStream
    // As a client with its default preferences codes the share: PEV on, from 24-bit tiles.
    double pev = 1e9;
    Breakdown pevChoice;
    // Peak signal-to-noise ratio of what the viewer sees against the frame, dB: the choice at
    // the quality's own depth, and the share with the default preferences.
    double psnr = 0;
    double pevPsnr = 0;
    // Every tile of that share lossless at the colours it keeps, and every tile JPEG.
    std::uint64_t pevLosslessBytes = 0;
    std::uint64_t pevJpegBytes = 0;
};

LikeForLike CompareInTurns(TileEncoder& encoder, const QByteArray& name, const QImage& image, const Quality& quality,
                           IPacketAllocator* packets)
{
    LikeForLike r;
    r.frame = name;
    r.quality = &quality;
    r.text = name == "code" || name == "web";
    Frame frame;
    LoadTiles(frame, image, quality.bpp);
    CaptureConfig config;
    config.SetQuality(quality.quality);
    SocketSender socket;
    if (!socket.Ok())
        return r;
    // Text against the reference's lossless update at the same depth; photo and gradient
    // against its JPEG, which needs a 24-bit client.
    const std::vector<std::int32_t> encodings = r.text ? Bench::TightLossless() : Bench::TightJpeg(kTightJpegLevel);
    const int clientBpp = r.text ? quality.clientBpp : 32;
    OursOnce(encoder, frame, config, packets, socket, &r.choice);
    // The client's preferences switch the PEV coder on by default; the capture then takes 24-bit
    // tiles whatever the quality, which the PEV row of that quality reduces.
    Frame pevFrame;
    LoadTiles(pevFrame, image, 24);
    CaptureConfig pevConfig;
    pevConfig.SetUsePev(true);
    pevConfig.SetQuality(quality.quality);
    OursOnce(encoder, pevFrame, pevConfig, packets, socket, &r.pevChoice);
    const QImage seen = ViewerPicture(encoder, frame, config, packets);
    const QImage pevSeen = ViewerPicture(encoder, pevFrame, pevConfig, packets);
    const QImage original = image.convertToFormat(QImage::Format_RGB32);
    r.psnr = seen.size() == original.size() ? Psnr(seen, original) : 0;
    r.pevPsnr = pevSeen.size() == original.size() ? Psnr(pevSeen, original) : 0;
    // With KX_SCREENSHOT_DIR set, the pictures to look at.
    const QString pictures = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!pictures.isEmpty()) {
        const QString stem = QStringLiteral("capture-coders-%1-q%2").arg(QString::fromLatin1(name)).arg(quality.quality);
        seen.save(QDir(pictures).filePath(stem + QStringLiteral(".png")));
        pevSeen.save(QDir(pictures).filePath(stem + QStringLiteral("-default-preferences.png")));
    }
    Bench::JpegLibraryShare library;
    const int startQuality = TileEncoder::StartQuality(quality.quality);
    for (int turn = 0; turn < kTurns; ++turn) {
        r.ours = std::min(r.ours, OursOnce(encoder, frame, config, packets, socket, nullptr));
        r.pev = std::min(r.pev, OursOnce(encoder, pevFrame, pevConfig, packets, socket, nullptr));
        const Bench::VncUpdate update = Bench::FirstFullUpdate(image, encodings, clientBpp);
        if (update.ok) {
            r.reference = std::min(r.reference, update.cpuSeconds);
            r.referenceBytes = update.bytes;
        }
        if (r.text)
            continue;
        const double start = ThreadCpuSeconds();
        for (std::size_t i : r.choice.jpegTiles) {
            const TileBuffer& t = *frame.tiles[i];
            library.Tile(t.GetBuffer(), quality.bpp, t.GetWidth(), t.GetHeight(), t.GetStride(), startQuality);
        }
        r.libraryShare = std::min(r.libraryShare, ThreadCpuSeconds() - start);
        const Bench::VncUpdate top = Bench::FirstFullUpdate(image, Bench::TightJpeg(kTightTopLevel), clientBpp);
        if (top.ok) {
            r.top = std::min(r.top, top.cpuSeconds);
            r.topBytes = top.bytes;
        }
        const Bench::VncUpdate lossless = Bench::FirstFullUpdate(image, Bench::TightLossless(), quality.clientBpp);
        if (lossless.ok) {
            r.losslessReference = std::min(r.losslessReference, lossless.cpuSeconds);
            r.losslessReferenceBytes = lossless.bytes;
        }
    }
    r.oneStream = r.choice.AsOneStream();
    if (r.text)
        r.losslessReferenceBytes = r.referenceBytes;
    const std::uint32_t budget = TileEncoder::SizeBudget(frame.context.LargestTileBytes());
    for (const auto& tile : frame.tiles) {
        std::int32_t coder = 0;
        std::uint32_t length = 0;
        if (Succeeded(encoder.EncodeLossless(*tile, budget, coder, length)))
            r.losslessBytes += length;
        if (Succeeded(encoder.Jpeg().CompressTile(tile.get(), startQuality)))
            r.jpegBytes += encoder.Jpeg().GetLength();
    }
    // The share's lossless tiles at five bits a colour are the 15-bit tiles of the frame with its
    // channels in the 24-bit tiles' order, first byte highest.
    const bool fiveBits = pevConfig.GetCoding().pevChannelBits == 5;
    Frame lossless;
    LoadTiles(lossless, fiveBits ? image.rgbSwapped() : image, fiveBits ? 16 : 24);
    const std::uint32_t pevBudget = TileEncoder::SizeBudget(pevFrame.context.LargestTileBytes());
    encoder.PrepareFrame(pevFrame.context.LargestTileBytes());
    for (std::size_t i = 0; i < pevFrame.tiles.size(); ++i) {
        std::int32_t coder = 0;
        std::uint32_t length = 0;
        if (Succeeded(encoder.EncodeLossless(*lossless.tiles[i], pevBudget, coder, length)))
            r.pevLosslessBytes += length;
        if (Succeeded(encoder.Jpeg().CompressTile(pevFrame.tiles[i].get(), startQuality)))
            r.pevJpegBytes += encoder.Jpeg().GetLength();
    }
    return r;
}

void PrintLikeForLike(const LikeForLike& r)
{
    const Breakdown& b = r.choice;
    const double cpuRatio = r.ours / r.reference;
    const double cpuGoal = r.text ? 1.0 : 2.0;
    const double bytesRatio = double(b.bytes) / double(std::max<std::uint64_t>(r.referenceBytes, 1));
    std::printf("%-9s cpu %5.1f / %5.1f ms = %4.2f %-6s", r.frame.constData(), r.ours * 1e3, r.reference * 1e3,
                cpuRatio, cpuRatio <= cpuGoal ? "met" : "missed");
    if (r.text) {
        std::printf(" bytes %7llu / %7llu = %4.2f %-6s (every tile lossless %7llu = %4.2f)\n",
                    static_cast<unsigned long long>(b.bytes), static_cast<unsigned long long>(r.referenceBytes),
                    bytesRatio, bytesRatio <= 1.0 ? "met" : "missed", static_cast<unsigned long long>(r.losslessBytes),
                    double(r.losslessBytes) / double(std::max<std::uint64_t>(r.referenceBytes, 1)));
    } else {
        // The choice keeps the smaller of the JPEG and the lossless tile, tile by tile.
        const std::uint64_t smaller = std::min(r.losslessBytes, r.jpegBytes);
        const std::uint64_t above = b.bytes - b.jpeg.Headers();
        std::printf(" bytes %7llu: all lossless %7llu, all JPEG %7llu: %-6s / Tight JPEG q5 %7llu = %4.2f,"
                    " above the JPEG headers %4.2f; / Tight lossless %7llu = %4.2f\n",
                    static_cast<unsigned long long>(b.bytes), static_cast<unsigned long long>(r.losslessBytes),
                    static_cast<unsigned long long>(r.jpegBytes), b.bytes <= smaller ? "met" : "missed",
                    static_cast<unsigned long long>(r.referenceBytes), bytesRatio,
                    double(above) / double(std::max<std::uint64_t>(r.referenceBytes, 1)),
                    static_cast<unsigned long long>(r.losslessReferenceBytes),
                    double(b.bytes) / double(std::max<std::uint64_t>(r.losslessReferenceBytes, 1)));
        // The reference at the top of its JPEG scale, nearer the quality the highest setting asks,
        // and its lossless update at the same depth: where every tile lossless is smaller than
        // every tile JPEG, the bytes goal asks for the lossless work.
        std::printf("          beside Tight JPEG q%d: cpu %5.1f ms = %4.2f x, bytes %7llu = %4.2f x;"
                    " beside Tight lossless: cpu %5.1f ms = %4.2f x%s\n",
                    kTightTopLevel, r.top * 1e3, r.ours / r.top, static_cast<unsigned long long>(r.topBytes),
                    double(b.bytes) / double(std::max<std::uint64_t>(r.topBytes, 1)), r.losslessReference * 1e3,
                    r.ours / r.losslessReference,
                    r.losslessBytes < r.jpegBytes ? " (all lossless is the smaller here)" : "");
        // A floor under the processor time: the library's own work on the tiles that went as JPEG,
        // each a stream of its own, before a bit of their data is coded.
        if (!b.jpegTiles.empty())
            std::printf("          libjpeg's own share of the %zu JPEG tiles at quality %d (set-up, colour, DCT,"
                        " quantisation): cpu %5.1f ms = %4.2f x Tight JPEG q5, %4.2f of ours\n",
                        b.jpegTiles.size(), TileEncoder::StartQuality(r.quality->quality), r.libraryShare * 1e3,
                        r.libraryShare / r.reference, r.libraryShare / r.ours);
    }
    std::printf("          what the viewer sees: PSNR %5.1f dB\n", r.psnr);
    // As a client with its default preferences shares the frame: the PEV coder on, from 24-bit
    // tiles, at the colours the quality keeps; the same goals against the same reference.
    const Breakdown& p = r.pevChoice;
    const double pevCpuRatio = r.pev / r.reference;
    const double pevBytesRatio = double(p.bytes) / double(std::max<std::uint64_t>(r.referenceBytes, 1));
    const bool pevBytesMet = r.text ? pevBytesRatio <= 1.0 : p.bytes <= std::min(r.pevLosslessBytes, r.pevJpegBytes);
    std::printf("          with default preferences (PEV on, 24-bit tiles): cpu %5.1f / %5.1f ms = %4.2f %-6s bytes"
                " %7llu = %4.2f x %-6s PSNR %5.1f dB%s; palette %4llu tiles %6.1f KiB, zlib %4llu tiles %6.1f KiB, JPEG"
                " %4llu tiles %6.1f KiB%s\n",
                r.pev * 1e3, r.reference * 1e3, pevCpuRatio, pevCpuRatio <= cpuGoal ? "met" : "missed",
                static_cast<unsigned long long>(p.bytes), pevBytesRatio, pevBytesMet ? "met" : "missed", r.pevPsnr,
                qPrintable(r.text ? QString()
                                  : QStringLiteral(" (all lossless %1, all JPEG %2)")
                                        .arg(r.pevLosslessBytes)
                                        .arg(r.pevJpegBytes)),
                static_cast<unsigned long long>(p.tiles[TileEncoder::kPev]), double(p.coderBytes[TileEncoder::kPev]) / 1024,
                static_cast<unsigned long long>(p.tiles[TileEncoder::kZlib]),
                double(p.coderBytes[TileEncoder::kZlib]) / 1024, static_cast<unsigned long long>(p.tiles[TileEncoder::kJpeg]),
                double(p.coderBytes[TileEncoder::kJpeg]) / 1024, p.unsent ? " (some unsent)" : "");
    const ZlibParts& z = b.zlib;
    const double k = 1.0 / 1024;
    const double lists = double(z.listBits) / 8 + double(z.listsInData);
    const double floor = double(z.wrapper) + double(z.tableBits) / 8 + lists + double(b.jpeg.Headers());
    std::printf("          where the bytes go (KiB): palette %4llu tiles %6.1f (one colour %4llu tiles %5.1f), zlib %4llu"
                " tiles %6.1f, JPEG %4llu tiles %6.1f%s\n"
                "            zlib streams: wrappers %5.1f, code lengths %5.1f, colour lists %5.1f (in blocks of their own"
                " %5.1f, as listed among the codes %5.1f), coded data %6.1f; JPEG: tables and markers %6.1f, data %6.1f\n"
                "            floor of the format (wrappers, code lengths, colour lists, JPEG headers) %6.1f = %4.2f x the"
                " reference;\n"
                "            the same tiles in one zlib stream (level 9) over the frame, as the reference's streams go on,"
                " %6.1f = %4.2f x\n",
                static_cast<unsigned long long>(b.tiles[TileEncoder::kPev]), double(b.coderBytes[TileEncoder::kPev]) * k,
                static_cast<unsigned long long>(b.oneColourTiles), double(b.oneColourBytes) * k,
                static_cast<unsigned long long>(b.tiles[TileEncoder::kZlib]), double(b.coderBytes[TileEncoder::kZlib]) * k,
                static_cast<unsigned long long>(b.tiles[TileEncoder::kJpeg]), double(b.coderBytes[TileEncoder::kJpeg]) * k,
                b.unsent ? " (some unsent)" : "", double(z.wrapper) * k, double(z.tableBits) / 8 * k, lists * k,
                double(z.listBits) / 8 * k, double(z.listsInData) * k,
                (double(z.dataBits) / 8 - double(z.listsInData)) * k, double(b.jpeg.Headers()) * k,
                double(b.jpeg.data) * k, floor * k, floor / double(std::max<std::uint64_t>(r.referenceBytes, 1)),
                double(r.oneStream) * k, double(r.oneStream) / double(std::max<std::uint64_t>(r.referenceBytes, 1)));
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
    // The frames for the like-for-like comparison after the table.
    struct Reference
    {
        QByteArray frame;
        QImage image;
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
        Reference reference{label, image};
        const std::uint64_t raw32 = std::uint64_t(image.width()) * image.height() * 4;
        Result tight = MeasureVnc(image, Bench::TightLossless(), 32);
        if (tight.bytes == 0) {
            std::fprintf(stderr, "the reference VNC server could not serve a frame\n");
            return 1;
        }
        PrintVnc(label.constData(), "vnc tight lossless", 32, raw32, tight);
        PrintVnc(label.constData(), "vnc zrle", 32, raw32, MeasureVnc(image, Bench::Zrle(), 32));
        PrintVnc(label.constData(), "vnc tight jpeg q5", 32, raw32, MeasureVnc(image, Bench::TightJpeg(kTightJpegLevel), 32));
        PrintVnc(label.constData(), "vnc tight lossless", 16, raw32 / 2, MeasureVnc(image, Bench::TightLossless(), 16));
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
                Test::KeptFramePackets sent;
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

    std::printf("\nlike for like, in turns: the coder choice at each quality the share chooser offers, at its depth,\n"
                "coded, packed and written to a loopback socket on one thread, beside the reference server's first\n"
                "full update to a client of the same depth (libvncserver, encoding and writing on one thread); the\n"
                "least processor time of %d turns each. Goals: code and web bytes <= 1 x Tight lossless, processor\n"
                "time <= 1 x; photo and gradient processor time <= 2 x Tight JPEG q5, bytes no more than the smaller\n"
                "of all-lossless and all-JPEG at the quality asked. Beside each, the same frame as a client with\n"
                "its default preferences shares it (the PEV coder on, 24-bit tiles), timed in the same turns, with\n"
                "the same goals against the same reference\n",
                kTurns);
    for (const Quality& quality : kQualities) {
        std::printf("\n%s: %d-bit tiles, JPEG quality %d; the reference's client takes %d-bit pixels\n", quality.name,
                    quality.bpp, TileEncoder::StartQuality(quality.quality), quality.clientBpp == 16 ? 15 : 24);
        for (const Reference& r : references)
            PrintLikeForLike(CompareInTurns(*encoder, r.frame, r.image, quality, packets));
    }
    packets->Release();
    return 0;
}
