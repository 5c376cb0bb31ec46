#include "engine/capture/exactpalette.h"

#include "engine/capture/palette.h"
#include "engine/capture/unalignedload.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace KX {

namespace {
// Two codes a byte up to four colours: a tile of one or two colours and their edges. Past that,
// one byte a code came out smaller on the screen corpus: in text the deflater finds the glyphs'
// repeats at any pixel, and in smooth areas the nibble pairs only spread the symbols.
constexpr int kMaxNibbleColours = 4;
// Ordering the colours by use took a hundredth off the 24-bit text of the screen corpus, nearly
// all of it on tiles of more than 32 colours, for about 3 us a tile: fewer keep the order in which
// their colours came, which two codes a byte need anyway.
constexpr int kKeptInOrderUpTo = 32;
constexpr int kInsertionSortUpTo = 64;
constexpr std::uint32_t kUsed = 1u << 24;
constexpr std::uint32_t kColourHashMultiplier = 0x9E3779B1u;
constexpr std::uint32_t kTopBit16 = 0x8000;
// A tile past this many colours may be counted the cheap way, in a set of 2^kCountBits bits.
constexpr int kCountFrom = 128;
constexpr int kCountRowStep = 4;
constexpr int kGroupPixels = 4; // as many colours as Row24 takes from its words
// A flag outside the colour and code forms: with no code form named, there are no codes.
constexpr std::uint8_t kNoCodes = 0x40;
// Whether two rows hold the same bytes; most rows of a photograph differ in their first pixels,
// which are compared before anything is called.
inline bool SameRow(const std::uint8_t* a, const std::uint8_t* b, std::size_t bytes)
{
    std::uint64_t x = 0, y = 0;
    if (bytes >= sizeof x) {
        std::memcpy(&x, a, sizeof x);
        std::memcpy(&y, b, sizeof y);
        if (x != y)
            return false;
    }
    return std::memcmp(a, b, bytes) == 0;
}
} // namespace

ExactPalette::ExactPalette() : m_seen15(std::size_t(1) << 15, 0) {}

bool ExactPalette::Index15(const std::uint8_t* pixels, int width, int height, int stride)
{
    std::uint8_t* code = m_codes.data();
    const std::uint32_t stamp = m_tile << 8;
    int count = 0;
    std::uint16_t* seen = m_seen15.data();
    // Rows are not compared with the one above as for 24 bits: one load a pixel costs less than
    // the compare where smooth 15-bit rows start alike and then part.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = pixels + std::size_t(y) * std::size_t(stride);
        // Every pixel is looked up, one load, where a test for a repeat of the one before would
        // be a coin toss in a photograph. A pixel with the top bit set ends the palette, but is
        // only told once its row is through: until then it is looked up without that bit.
        std::uint32_t topBits = 0;
        const auto look = [&](std::uint32_t key, std::uint32_t& entry) {
            entry = seen[key];
            if ((entry & ~0xFFu) != stamp) {
                if (count == kMaxColours)
                    return false;
                entry = stamp | std::uint32_t(count);
                seen[key] = std::uint16_t(entry);
                m_colours[std::size_t(count++)] = key;
                m_count = count;
            }
            return true;
        };
        int x = 0;
        // Two pixels a load.
        for (; x + 2 <= width; x += 2, p += 4, code += 2) {
            const std::uint32_t words = qFromLittleEndian<quint32>(p);
            topBits |= words | words >> 16;
            std::uint32_t first = 0, second = 0;
            if (!look(words & ~kTopBit16 & 0xFFFFu, first))
                return false;
            code[0] = std::uint8_t(first);
            if (!look(words >> 16 & ~kTopBit16, second))
                return false;
            code[1] = std::uint8_t(second);
        }
        if (x < width) {
            const std::uint32_t word = qFromLittleEndian<quint16>(p);
            topBits |= word;
            std::uint32_t entry = 0;
            if (!look(word & ~kTopBit16, entry))
                return false;
            *code++ = std::uint8_t(entry);
        }
        if (topBits & kTopBit16)
            return false;
    }
    return true;
}

int ExactPalette::Find24(std::uint32_t key, std::uint32_t slot)
{
    constexpr std::uint32_t kMask = (1u << kSlotBits24) - 1;
    // At most 255 of 1024 slots are taken: probes stay short.
    for (;; slot = (slot + 1) & kMask) {
        if (m_keys24[slot] == (key | kUsed))
            return m_index24[slot];
        if (m_keys24[slot] == 0) {
            if (m_count == kMaxColours)
                return -1;
            m_keys24[slot] = key | kUsed;
            m_index24[slot] = std::uint8_t(m_count);
            m_colours[std::size_t(m_count)] = key;
            return m_count++;
        }
    }
}

template <bool kEveryPixel>
bool ExactPalette::Row24(const std::uint8_t* p, const std::uint8_t* above, int width, std::uint8_t*& codes,
                         std::uint32_t& lastKey, std::uint8_t& lastCode, int& changes)
{
    // Locals, as every code stored may alias any of the references.
    std::uint8_t* code = codes;
    std::uint32_t last = lastKey;
    std::uint8_t lastIndex = lastCode;
    int changed = 0;
    const auto one = [&](std::uint32_t key) {
        changed += key != last;
        if (!kEveryPixel && key == last) {
            *code++ = lastIndex;
            return true;
        }
        last = key;
        // Mostly a colour already listed, in the slot it hashes to; the rest out of the way.
        const std::uint32_t slot = (key * kColourHashMultiplier) >> (32 - kSlotBits24);
        if (m_keys24[slot] == (key | kUsed)) {
            lastIndex = m_index24[slot];
        } else {
            const int found = Find24(key, slot);
            if (found < 0)
                return false;
            lastIndex = std::uint8_t(found);
        }
        *code++ = lastIndex;
        return true;
    };
    const auto keyAt = [](const std::uint8_t* q) {
        return q[0] | std::uint32_t(q[1]) << 8 | std::uint32_t(q[2]) << 16;
    };
    bool fits = true;
    int x = 0;
    if (above) {
        // Four pixels like the four above take their codes, which a smooth row shares with the
        // one above in long stretches between the steps of its colours.
        for (; x + kGroupPixels <= width; x += kGroupPixels, p += 3 * kGroupPixels, above += 3 * kGroupPixels) {
            if (Load64(p) == Load64(above) && Load32(p + 8) == Load32(above + 8)) {
                std::memcpy(code, code - width, kGroupPixels);
                const std::uint32_t key = qFromLittleEndian<quint32>(p + 8) >> 8;
                changed += key != last;
                last = key;
                lastIndex = code[kGroupPixels - 1];
                code += kGroupPixels;
                continue;
            }
            // Their colours from the words just compared.
            if (!one(qFromLittleEndian<quint32>(p) & 0xFFFFFFu) || !one(qFromLittleEndian<quint32>(p + 3) & 0xFFFFFFu)
                || !one(qFromLittleEndian<quint32>(p + 6) & 0xFFFFFFu) || !one(qFromLittleEndian<quint32>(p + 8) >> 8)) {
                fits = false;
                break;
            }
        }
    }
    for (; x < width && fits; ++x, p += 3)
        fits = one(keyAt(p));
    codes = code;
    lastKey = last;
    lastCode = lastIndex;
    changes = changed;
    return fits;
}

bool ExactPalette::SurelyTooMany(const std::uint8_t* pixels, int width, int height, int stride, int y)
{
    m_colourBits.fill(0);
    int distinct = 0;
    const auto add = [&](std::uint32_t key) {
        const std::uint32_t bit = (key * kColourHashMultiplier) >> (32 - kCountBits);
        std::uint64_t& word = m_colourBits[bit >> 6];
        const std::uint64_t mask = std::uint64_t(1) << (bit & 63);
        distinct += (word & mask) == 0;
        word |= mask;
    };
    for (int i = 0; i < m_count; ++i)
        add(m_colours[std::size_t(i)]);
    // Rows far apart share fewer colours than neighbouring ones: taken every kCountRowStep rows
    // first, a photograph passes the limit in two fifths fewer pixels. Every row is taken once.
    for (int first = y; first < y + kCountRowStep; ++first) {
        for (int row = first; row < height; row += kCountRowStep) {
            const std::uint8_t* p = pixels + std::size_t(row) * std::size_t(stride);
            for (int x = 0; x < width; ++x, p += 3)
                add(p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16);
            if (distinct > kMaxColours)
                return true;
        }
    }
    return false;
}

bool ExactPalette::Index24(const std::uint8_t* pixels, int width, int height, int stride)
{
    m_keys24.fill(0);
    std::uint8_t* code = m_codes.data();
    std::uint32_t last = 0xFFFFFFFFu;
    std::uint8_t lastIndex = 0;
    int changes = 0;
    bool counted = false;
    const std::size_t rowBytes = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = pixels + std::size_t(y) * std::size_t(stride);
        // A row like the one above (a gradient across, a blank line) has its codes too.
        if (y > 0 && SameRow(p, p - stride, rowBytes)) {
            std::memcpy(code, code - width, std::size_t(width));
            code += width;
            continue;
        }
        // Colours coming in at a rate that would fill the list before the end (a photograph): the
        // rest of the tile is counted the cheap way first, and only a tile that may still fit
        // goes on here.
        if (!counted && m_count > kCountFrom && m_count * height > kMaxColours * y) {
            counted = true;
            if (SurelyTooMany(pixels, width, height, stride, y))
                return false;
        }
        // Where most pixels differ from the one before (a photograph), testing for a repeat is a
        // coin toss that costs more than looking every pixel up; in text, repeats are the rule.
        const bool everyPixel = 2 * changes > width;
        const std::uint8_t* above = y > 0 ? p - stride : nullptr;
        if (!(everyPixel ? Row24<true>(p, above, width, code, last, lastIndex, changes)
                         : Row24<false>(p, above, width, code, last, lastIndex, changes)))
            return false;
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
    m_count = 0;
    m_pixels = 0;
    m_mostUsed = 0;
    if (bits == 16) {
        // The stamp takes the top 8 bits of an entry.
        if (++m_tile == 1u << 8) {
            std::fill(m_seen15.begin(), m_seen15.end(), std::uint16_t(0));
            m_tile = 1;
        }
        if (!Index15(buffer->GetBuffer(), width, height, stride))
            return 0;
    } else if (!Index24(buffer->GetBuffer(), width, height, stride)) {
        return 0;
    }

    m_pixels = int(pixels);
    const std::uint8_t* order = SortByUse();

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
        const std::uint32_t c = m_colours[order[i]];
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
        if (m_inOrder) {
            std::memcpy(at, m_codes.data(), pixels);
        } else {
            // Eight codes a load and a store.
            const std::uint8_t* code = m_position.data();
            const std::uint8_t* from = m_codes.data();
            std::size_t i = 0;
            for (; i + 8 <= pixels; i += 8) {
                std::uint64_t in = 0;
                std::memcpy(&in, from + i, sizeof in);
                std::uint64_t mapped = 0;
                for (int b = 0; b < 8; ++b)
                    mapped |= std::uint64_t(code[(in >> (8 * b)) & 0xFF]) << (8 * b);
                std::memcpy(at + i, &mapped, sizeof mapped);
            }
            for (; i < pixels; ++i)
                at[i] = code[from[i]];
        }
        at += pixels;
        rowBytes = std::uint32_t(width);
    }
    return std::uint32_t(at - out);
}

const std::uint8_t* ExactPalette::SortByUse()
{
    const int count = m_count;
    m_inOrder = true;
    m_mostUsed = count == 1 ? m_pixels : 0;
    if (count <= kKeptInOrderUpTo) {
        for (int c = 0; c < count; ++c)
            m_order[std::size_t(c)] = m_position[std::size_t(c)] = std::uint8_t(c);
        return m_order.data();
    }
    const std::array<std::uint32_t, kMaxColours>& uses = CountUses();
    // Most used first; ties keep the order of first appearance.
    std::uint8_t* order = m_order.data();
    if (count <= kInsertionSortUpTo) {
        // A few dozen colours, where sorting by insertion takes fewest steps.
        for (int k = 0; k < count; ++k) {
            const std::uint32_t n = uses[std::size_t(k)];
            int j = k;
            for (; j > 0 && uses[order[j - 1]] < n; --j)
                order[j] = order[j - 1];
            order[j] = std::uint8_t(k);
        }
    } else {
        // By the low byte of the uses, then the high one, each pass keeping the order of the
        // last: a tile's uses stay below 2^16 (the one of more pixels keeps its colours' order).
        std::uint8_t by[kMaxColours];
        for (int c = 0; c < count; ++c)
            by[c] = std::uint8_t(c);
        const bool wide = m_pixels > 0xFFFF;
        for (int shift = 0; shift < 16 && !wide; shift += 8) {
            int start[257] = {};
            for (int c = 0; c < count; ++c)
                ++start[1 + (0xFF - ((uses[by[c]] >> shift) & 0xFF))];
            for (int d = 1; d < 257; ++d)
                start[d] += start[d - 1];
            for (int c = 0; c < count; ++c)
                order[start[0xFF - ((uses[by[c]] >> shift) & 0xFF)]++] = by[c];
            std::memcpy(by, order, std::size_t(count));
        }
        std::memcpy(order, by, std::size_t(count));
    }
    for (int k = 0; k < count; ++k) {
        m_position[order[k]] = std::uint8_t(k);
        m_inOrder = m_inOrder && order[k] == k;
    }
    m_mostUsed = int(*std::max_element(uses.begin(), uses.begin() + count));
    return order;
}

int ExactPalette::MostUsedPixels() const
{
    // Ranked colours know theirs; a few, never a photograph, are counted when asked.
    if (m_mostUsed == 0 && m_count > 1) {
        const auto& uses = CountUses();
        m_mostUsed = int(*std::max_element(uses.begin(), uses.begin() + m_count));
    }
    return m_mostUsed;
}

const std::array<std::uint32_t, ExactPalette::kMaxColours>& ExactPalette::CountUses() const
{
    // Four tallies, as neighbouring pixels mostly share a code.
    std::uint32_t tally[4][kMaxColours];
    for (auto& t : tally)
        std::fill(t, t + m_count, 0u);
    const std::uint8_t* codes = m_codes.data();
    const std::size_t pixels = std::size_t(m_pixels);
    std::size_t i = 0;
    for (; i + 8 <= pixels; i += 8) {
        std::uint64_t in = 0;
        std::memcpy(&in, codes + i, sizeof in);
        for (int b = 0; b < 8; ++b)
            ++tally[b & 3][(in >> (8 * b)) & 0xFF];
    }
    for (; i < pixels; ++i)
        ++tally[0][codes[i]];
    for (int c = 0; c < m_count; ++c)
        m_uses[std::size_t(c)] = tally[0][c] + tally[1][c] + tally[2][c] + tally[3][c];
    return m_uses;
}

} // namespace KX
