/*
 * Plays both ends of a VNC session inside one process to measure what the first full-screen update
 * costs in bytes and server CPU time. FirstFullUpdate gets a socket pair from LoopbackPair, lets
 * libvncserver serve one end on the calling thread and runs Client on a second thread at the
 * other. The client counts what arrives until the server closes its end, so closing comes before
 * joining, and the count is read after the join. The encoding lists at the end choose which
 * encoder is measured.
 */
#include "benchmarks/vncreference.h"

#include <rfb/rfb.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <thread>

namespace KX::Bench {

namespace {

constexpr char kProtocolVersion[] = "RFB 003.008\n";
// One less than the array, whose terminating zero must not go on the wire.
constexpr std::size_t kVersionBytes = 12;
constexpr std::uint8_t kSecurityNone = 1;
constexpr std::uint8_t kSharedDesktop = 1;
constexpr std::size_t kServerInitFixedBytes = 20; // width, height, pixel format
constexpr std::uint8_t kSetEncodings = 2;
constexpr std::uint8_t kUpdateRequest = 3;
constexpr std::int32_t kQualityLevel0 = -32; // rfbEncodingQualityLevel0

// Counts the calling thread alone, so the client thread's reading and the time spent blocked on
// the socket stay out of the difference between two calls.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A stream read may return part of a message, hence the loop. An end of stream before `length`
// bytes counts as failure; a length of zero succeeds without reading.
bool ReadExact(int fd, void* to, std::size_t length)
{
    auto* bytes = static_cast<std::uint8_t*>(to);
    while (length > 0) {
        const ssize_t n = ::read(fd, bytes, length);
        if (n <= 0)
            return false;
        bytes += n;
        length -= std::size_t(n);
    }
    return true;
}

void PutBig16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

// High half first: -27 is 0xFFFFFFE5 and goes out as FF FF FF E5.
void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    PutBig16(out, std::uint16_t(v >> 16));
    PutBig16(out, std::uint16_t(v));
}

// The viewer's side: handshake without authentication, the encodings, one full update request,
// then every byte until the server closes.
struct Client
{
    int fd;
    int width;
    int height;
    std::vector<std::int32_t> encodings;
    int bitsPerPixel;
    bool ok = false;
    std::uint64_t updateBytes = 0;

    // Each step waits for the server's answer to the one before, so the order is fixed by the
    // protocol. Any early return leaves `ok` false.
    void Run()
    {
        char version[kVersionBytes];
        std::uint8_t count = 0;
        std::uint8_t types[256];
        std::uint8_t result[4];
        std::uint8_t init[kServerInitFixedBytes];
        std::uint8_t nameLength[4];
        if (!ReadExact(fd, version, sizeof version) || !WriteAll(fd, kProtocolVersion, kVersionBytes)
            || !ReadExact(fd, &count, 1) || count == 0 || !ReadExact(fd, types, count)
            || !WriteAll(fd, &kSecurityNone, 1) || !ReadExact(fd, result, sizeof result)
            || !WriteAll(fd, &kSharedDesktop, 1) || !ReadExact(fd, init, sizeof init)
            || !ReadExact(fd, nameLength, sizeof nameLength))
            return;
        std::vector<char> name((nameLength[0] << 24) | (nameLength[1] << 16) | (nameLength[2] << 8) | nameLength[3]);
        if (!ReadExact(fd, name.data(), name.size()))
            return;

        std::vector<std::uint8_t> messages;
        if (bitsPerPixel == 16) {
            // SetPixelFormat: 16 bits, depth 15, little-endian, true colour, 5-5-5.
            messages = {0, 0, 0, 0, 16, 15, 0, 1, 0, 31, 0, 31, 0, 31, 10, 5, 0, 0, 0, 0};
        }
        messages.insert(messages.end(), {kSetEncodings, 0});
        PutBig16(messages, std::uint16_t(encodings.size()));
        for (std::int32_t e : encodings)
            PutBig32(messages, std::uint32_t(e));
        // Sent in one write together with the messages before it; the server still takes them one
        // at a time.
        messages.push_back(kUpdateRequest);
        messages.push_back(0); // not incremental: the whole screen
        PutBig16(messages, 0);
        PutBig16(messages, 0);
        PutBig16(messages, std::uint16_t(width));
        PutBig16(messages, std::uint16_t(height));
        if (!WriteAll(fd, messages.data(), messages.size()))
            return;
        std::uint8_t buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            // Counting starts after the handshake, so only what the server sends in answer to
            // these messages is included.
            updateBytes += std::uint64_t(n);
        }
        ok = true;
    }
};

} // namespace

bool WriteAll(int fd, const void* from, std::size_t length)
{
    const auto* bytes = static_cast<const std::uint8_t*>(from);
    while (length > 0) {
        const ssize_t n = ::write(fd, bytes, length);
        if (n <= 0)
            return false;
        bytes += n;
        length -= std::size_t(n);
    }
    return true;
}

// A connected loopback TCP pair: [0] the server's end, [1] the client's.
bool LoopbackPair(int ends[2])
{
    // The port stays zero, so the system picks a free one; getsockname then writes it into
    // `address` for the connect below.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bool ok = listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::listen(listener, 1) == 0
        && ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ends[1] = ok ? ::socket(AF_INET, SOCK_STREAM, 0) : -1;
    // The listen backlog completes this connection before accept is called, which lets one thread
    // open both ends.
    ok = ok && ends[1] >= 0 && ::connect(ends[1], reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ends[0] = ok ? ::accept(listener, nullptr, nullptr) : -1;
    if (listener >= 0)
        ::close(listener);
    return ok && ends[0] >= 0;
}

// A `bitsPerPixel` of 16 makes the client ask for 5-5-5 pixels; any other value keeps the server's
// format.
VncUpdate FirstFullUpdate(const QImage& frame, const std::vector<std::int32_t>& encodings, int bitsPerPixel)
{
    VncUpdate update;
    QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    int ends[2] = {-1, -1};
    if (!LoopbackPair(ends)) {
        for (int fd : ends) {
            if (fd >= 0)
                ::close(fd);
        }
        return update;
    }

    rfbLogEnable(0);
    int argc = 0;
    rfbScreenInfoPtr screen = rfbGetScreen(&argc, nullptr, pixels.width(), pixels.height(), 8, 3, 4);
    // QImage's RGB32 in memory: B G R x.
    screen->serverFormat.redShift = 16;
    screen->serverFormat.greenShift = 8;
    screen->serverFormat.blueShift = 0;
    // bits() detaches the image, so the server works on a private copy, which must outlive the
    // screen.
    screen->frameBuffer = reinterpret_cast<char*>(pixels.bits());
    screen->paddedWidthInBytes = int(pixels.bytesPerLine());
    screen->cursor = nullptr;

    Client client{ends[1], pixels.width(), pixels.height(), encodings, bitsPerPixel};
    // Needs its own thread: an update larger than the socket buffers would block the server's
    // write forever if nobody read.
    std::thread viewer([&client] { client.Run(); });
    rfbClientPtr cl = rfbNewClient(screen, ends[0]);
    if (cl) {
        // Protocol version, security type, client init, encodings, update request.
        for (int message = 0; message < (bitsPerPixel == 16 ? 6 : 5) && cl->sock >= 0; ++message)
            rfbProcessClientMessage(cl);
        if (cl->sock >= 0) {
            const double start = ThreadCpuSeconds();
            update.ok = rfbSendFramebufferUpdate(cl, cl->modifiedRegion);
            update.cpuSeconds = ThreadCpuSeconds() - start;
        }
        // Ends the client's read loop; without it the join below would wait forever.
        rfbCloseClient(cl);
    } else {
        ::close(ends[0]);
    }
    viewer.join();
    ::close(ends[1]);
    if (cl)
        rfbClientConnectionGone(cl);
    // The pixels belong to the QImage, so the screen drops its pointer before cleanup.
    screen->frameBuffer = nullptr;
    rfbScreenCleanup(screen);
    update.ok = update.ok && client.ok;
    update.bytes = client.updateBytes;
    return update;
}

std::vector<std::int32_t> TightLossless()
{
    // With no quality level announced, the Tight encoder does not use JPEG.
    return {rfbEncodingTight};
}

std::vector<std::int32_t> TightJpeg(int qualityLevel)
{
    // Level 5 gives -32 + 5 = -27; the protocol's levels run from 0 to 9.
    return {rfbEncodingTight, kQualityLevel0 + qualityLevel};
}

std::vector<std::int32_t> Zrle()
{
    return {rfbEncodingZRLE};
}

} // namespace KX::Bench
