#include "engine/capture/exactpalette.h"

#include "engine/capture/palette.h"

#include <algorithm>
#include <cstring>

namespace KX {

namespace {
// Two codes a byte up to four colours: a tile of one or two colours and their edges. Past that,
// one byte a code came out smaller on the screen corpus: in text the deflater finds the glyphs'
// repeats at any pixel, and in smooth areas the nibble pairs only spread the symbols.
constexpr int kMaxNibbleColours = 4;
constexpr std::uint32_t kUsed = 1u << 24;
constexpr std::uint32_t kColourHashMultiplier = 0x9E3779B1u;
constexpr std::uint32_t kTopBit16 = 0x8000;
// A flag outside the colour and code forms: with no code form named, there are no codes.
constexpr std::uint8_t kNoCodes = 0x40;
} // namespace

ExactPalette::ExactPalette()
    : m_keys(std::size_t(1) << kSlotBits, 0), m_stamp(std::size_t(1) << kSlotBits, 0),
      m_index(std::size_t(1) << kSlotBits, 0)
{
}

int ExactPalette::Slot(std::uint32_t key)
{
    const std::uint32_t mask = (1u << kSlotBits) - 1;
    std::uint32_t slot = (key * kColourHashMultiplier) >> (32 - kSlotBits);
    // At most 255 of 32768 slots are taken: probes stay short.
    while (m_stamp[slot] == m_tile && m_keys[slot] != (key | kUsed))
        slot = (slot + 1) & mask;
    return int(slot);
}

template <int kBytes>
int ExactPalette::SlotOf(std::uint32_t key)
{
    // A 15-bit colour is its own slot.
    if constexpr (kBytes == 2)
        return int(key);
    return Slot(key);
}

template <int kBytes>
bool ExactPalette::Index(const std::uint8_t* pixels, int width, int height, int stride)
{
    std::uint8_t* code = m_codes.data();
    std::uint32_t last = 0xFFFFFFFFu;
    std::uint8_t lastIndex = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = pixels + std::size_t(y) * std::size_t(stride);
        for (int x = 0; x < width; ++x, p += kBytes) {
            std::uint32_t key = p[0] | std::uint32_t(p[1]) << 8;
            if constexpr (kBytes == 3)
                key |= std::uint32_t(p[2]) << 16;
            else if (key & kTopBit16)
                return false;
            if (key != last) {
                const int slot = SlotOf<kBytes>(key);
                if (m_stamp[std::size_t(slot)] != m_tile) {
                    if (m_count == kMaxColours)
                        return false;
                    m_stamp[std::size_t(slot)] = m_tile;
                    m_keys[std::size_t(slot)] = key | kUsed;
                    m_index[std::size_t(slot)] = std::uint8_t(m_count);
                    m_colours[std::size_t(m_count++)] = key;
                }
                last = key;
                lastIndex = m_index[std::size_t(slot)];
            }
            *code++ = lastIndex;
        }
    }
    return true;
}

std::uint32_t ExactPalette::Write(const ICoderTile& tile, std::uint8_t* out, std::uint32_t capacity,
                                  std::uint32_t& headerBytes, std::uint32_t& rowBytes)
{
    headerBytes = rowBytes = 0;
    const ICoderBuffer* buffer = tile.GetPixels();
    const int bits = tile.GetBitsPerPixel();
    const int width = tile.GetWidth();
    const int height = tile.GetHeight();
    const int stride = tile.GetStride();
    if (!out || !buffer || !buffer->GetBuffer() || (bits != 16 && bits != 24) || width <= 0 || height <= 0
        || stride < width * bits / 8 || std::uint64_t(stride) * std::uint64_t(height) > buffer->GetLength())
        return 0;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    if (m_codes.size() < pixels)
        m_codes.resize(pixels);
    if (++m_tile == 0) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0u);
        m_tile = 1;
    }
    m_count = 0;
    if (!(bits == 16 ? Index<2>(buffer->GetBuffer(), width, height, stride)
                     : Index<3>(buffer->GetBuffer(), width, height, stride)))
        return 0;

    // One colour: flags that name no form of codes give every pixel the first colour, and a
    // single byte after the list stands for them all, as the reader wants one there.
    const bool oneColour = m_count == 1;
    const bool nibbles = m_count <= kMaxNibbleColours;
    const std::uint32_t colourBytes = bits == 16 ? 2 : 3;
    headerBytes = 3 + colourBytes * std::uint32_t(m_count);
    const std::uint32_t codeBytes = std::uint32_t(oneColour ? 1 : nibbles ? (pixels + 1) / 2 : pixels);
    if (std::uint64_t(headerBytes) + codeBytes > capacity)
        return 0;
    std::uint8_t* at = out;
    *at++ = std::uint8_t((bits == 16 ? Palette::kList15 : Palette::kList24)
                         | (oneColour ? kNoCodes : nibbles ? Palette::kNibbles : Palette::kBytes));
    *at++ = std::uint8_t(m_count >> 8);
    *at++ = std::uint8_t(m_count);
    for (int i = 0; i < m_count; ++i) {
        const std::uint32_t c = m_colours[std::size_t(i)];
        if (bits == 16) {
            // The list's word is the pixel's own 0rrrrrgg gggbbbbb, high byte first.
            *at++ = std::uint8_t(c >> 8);
            *at++ = std::uint8_t(c);
        } else {
            *at++ = std::uint8_t(c);
            *at++ = std::uint8_t(c >> 8);
            *at++ = std::uint8_t(c >> 16);
        }
    }
    if (oneColour) {
        *at++ = 0;
        headerBytes = 0; // nothing to find in rows
    } else if (nibbles) {
        std::size_t i = 0;
        for (; i + 1 < pixels; i += 2)
            *at++ = std::uint8_t(m_codes[i] << 4 | m_codes[i + 1]);
        if (i < pixels)
            *at++ = std::uint8_t(m_codes[i] << 4);
        rowBytes = width % 2 == 0 ? std::uint32_t(width / 2) : 0;
    } else {
        std::memcpy(at, m_codes.data(), pixels);
        at += pixels;
        rowBytes = std::uint32_t(width);
    }
    return std::uint32_t(at - out);
}

} // namespace KX
