#pragma once

#include <cstdint>
#include <vector>

namespace KX::Test {

// libjpeg-turbo as anyone would call it — standard Huffman tables, JFIF marker — over screen
// pixels (16, 24 or 32 bits as the capture side holds them). The reference the tile coder is
// measured and checked against. With `optimisedPair` the three components share one pair that the
// library makes for the image in a second pass, and no JFIF marker is written.
std::vector<std::uint8_t> PlainJpegEncode(const std::uint8_t* pixels, int bitsPerPixel, int width, int height,
                                          int stride, int quality, bool optimisedPair = false);
// Decodes any JPEG stream to packed RGB with the library's defaults; empty when it fails.
std::vector<std::uint8_t> PlainJpegDecode(const std::uint8_t* data, std::size_t length, int& width, int& height);

} // namespace KX::Test
