#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// A measuring reference only: libvncserver's encoders serve a frame to a fresh client over
// loopback TCP, as a VNC server would. Never part of the product.
namespace KX::Bench {

struct VncUpdate
{
    bool ok = false;
    std::uint64_t bytes = 0; // of the first full update, as the client reads them
    double cpuSeconds = 0;   // of the server thread while it encodes and writes the update
};

// The encodings a VNC client would announce, in its order of preference, pseudo-encodings too.
// The server holds `frame` as a 32-bit framebuffer; the client takes the server's pixel format.
VncUpdate FirstFullUpdate(const QImage& frame, const std::vector<std::int32_t>& encodings, int bitsPerPixel = 32);

// A connected loopback TCP pair: [0] the server's end, [1] the client's.
bool LoopbackPair(int ends[2]);
bool WriteAll(int fd, const void* from, std::size_t length);

// Announced encodings of the three references.
std::vector<std::int32_t> TightLossless();
std::vector<std::int32_t> TightJpeg(int qualityLevel);
std::vector<std::int32_t> Zrle();

} // namespace KX::Bench
