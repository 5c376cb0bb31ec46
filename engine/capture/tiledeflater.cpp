#include "engine/capture/tiledeflater.h"

#include "engine/capture/unalignedload.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace KX {

namespace {

constexpr std::uint8_t kZlibHeader[2] = {0x78, 0x9C}; // deflate, 32 KiB window, default level
constexpr std::uint32_t kAdlerBytes = 4;
constexpr std::uint32_t kZlibOverhead = sizeof kZlibHeader + kAdlerBytes;
constexpr std::uint32_t kHashedBytes = 4;
[[maybe_unused]] constexpr std::uint32_t kWideBytes = 16; // compared at once where the processor can
constexpr std::uint32_t kHashMultiplier = 0x9E3779B1u;
constexpr std::uint32_t kPositionLimit = 0xF0000000u; // tables are cleared before positions wrap
// Share of new pixels (equal to none of the four neighbours already coded) from which a tile
// also looks for far copies, one in 33: measured on the screen corpus, text and icons lie above,
// photos and gradients below.
constexpr std::uint32_t kNewPixelShare = 33;
// Far copies saved nothing on the corpus's palette tiles of this many colours or more whose new
// pixels were at most a quarter more than their colours: the gradient's, a few of the web page's.
constexpr std::uint32_t kOnePatchColours = 72;
constexpr std::uint32_t kOnePatchSlack = 4;
// A copy from further back than the neighbours spends a distance code of its own and its extra
// bits, about what seven of a palette's codes take as literals: among codes, one is taken only
// from this length on and when it is this much longer than the neighbours' best. On the screen
// corpus this took a hundredth off text tiles at 15 bits.
constexpr std::uint32_t kFarCodesFrom = 8;
constexpr std::uint32_t kFarCodesGain = 4;

struct Tuning
{
    int chainDepth;            // candidates from the hash chain per position
    std::uint32_t insertBelow; // the positions inside a match this short are hashed too
    std::uint32_t lazyBelow;   // a match this short waits for a longer one a pixel later
    std::uint32_t smoothLazyBelow; // the same in a tile coded from its neighbours alone
};

// In smooth tiles (photos, gradients) nearly every pixel starts a copy, and waiting on copies of
// 32 to 63 bytes saved 0.3 % of a photo's bytes and 1.4 % of a gradient's for 5 % of their time.
constexpr Tuning kFast{8, 64, 64, 32};
constexpr Tuning kThorough{128, DeflateBlock::kMaxMatch + 1, DeflateBlock::kMaxMatch + 1, DeflateBlock::kMaxMatch + 1};

// The shortest copy worth a length and a distance: a whole pixel of three bytes, otherwise as
// many as are hashed, in whole steps.
constexpr std::uint32_t MinLength(std::uint32_t pixelBytes, std::uint32_t step)
{
    return pixelBytes == 3 ? DeflateBlock::kMinMatch : (std::max(kHashedBytes, step) + step - 1) / step * step;
}

// Pixel size a search step stands for; 0 when it varies (a step of one byte).
constexpr std::uint32_t PixelOf(std::uint32_t step)
{
    return step == 1 ? 0 : step;
}

std::uint32_t Hash(const std::uint8_t* p, int bits)
{
    return (Load32(p) * kHashMultiplier) >> (32 - bits);
}

// Bytes from `a` on that equal those from `b` on, at most `limit`. Most candidates part within
// their first eight bytes.
inline std::uint32_t CommonLength(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t limit)
{
    std::uint32_t n = 0;
#ifdef __SSE2__
    // Copies in a photo run a few dozen bytes: sixteen at a time halves the turns.
    for (; n + 16 <= limit; n += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + n));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + n));
        const unsigned differ = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFFu;
        if (differ)
            return n + std::uint32_t(__builtin_ctz(differ));
    }
#endif
    for (; n + 8 <= limit; n += 8) {
        const std::uint64_t x = Load64(a + n) ^ Load64(b + n);
        if (x)
            return n + std::uint32_t(__builtin_ctzll(x) >> 3);
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

template <typename Word, std::uint32_t kStep>
Word Pixel(const std::uint8_t* p)
{
    Word v = 0;
    std::memcpy(&v, p, kStep);
    return v;
}

// Whether more than `limit` pixels equal none of their neighbours to the left, above left, above
// and above right. Branch-free within a row, so the compiler can compare many pixels at once.
// Below the first row every other row is counted twice: a screen tile's rows change little from
// one to the next, and the count only picks how a tile is searched; smooth tiles, which never
// reach the limit, cost half the look.
template <typename Word, std::uint32_t kStep>
bool MoreNewPixels(const std::uint8_t* in, std::uint32_t length, std::uint32_t rowBytes, std::uint32_t limit)
{
    const std::uint32_t width = rowBytes / kStep;
    std::uint32_t fresh = width; // the first row has nothing above
    for (std::uint32_t x = 1; x < width; ++x)
        fresh -= Pixel<Word, kStep>(in + x * kStep) == Pixel<Word, kStep>(in + (x - 1) * kStep);
    for (std::uint32_t row = rowBytes; row < length && fresh <= limit; row += 2 * rowBytes) {
        const std::uint8_t* line = in + row;
        const std::uint8_t* above = line - rowBytes;
        const Word first = Pixel<Word, kStep>(line);
        std::uint32_t rowFresh = first != Pixel<Word, kStep>(above) && (width < 2 || first != Pixel<Word, kStep>(above + kStep));
        Word inRow = 0; // counted in the pixel's own width, so the compiler keeps its lanes narrow
        std::uint32_t x = 1;
#ifdef __SSE2__
        if constexpr (kStep == 1) {
            // Bytes (a palette's codes), sixteen at a time, where the compiler leaves them one by one.
            std::uint32_t wide = 0;
            const auto at = [](const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
            for (; x + kWideBytes + 1 <= width; x += kWideBytes) {
                const __m128i here = at(line + x);
                const __m128i seen = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(here, at(line + x - 1)), _mm_cmpeq_epi8(here, at(above + x - 1))),
                    _mm_or_si128(_mm_cmpeq_epi8(here, at(above + x)), _mm_cmpeq_epi8(here, at(above + x + 1))));
                wide += std::uint32_t(__builtin_popcount(~unsigned(_mm_movemask_epi8(seen)) & 0xFFFFu));
            }
            // The rest of the row but its last pixel, sixteen at once again, without those already counted.
            if (x + 1 < width && width >= kWideBytes + 2) {
                const std::uint32_t from = width - 1 - kWideBytes;
                const __m128i here = at(line + from);
                const __m128i seen = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(here, at(line + from - 1)), _mm_cmpeq_epi8(here, at(above + from - 1))),
                    _mm_or_si128(_mm_cmpeq_epi8(here, at(above + from)), _mm_cmpeq_epi8(here, at(above + from + 1))));
                const unsigned fresh16 = ~unsigned(_mm_movemask_epi8(seen)) & (0xFFFFu << (x - from)) & 0xFFFFu;
                wide += std::uint32_t(__builtin_popcount(fresh16));
                x = width - 1;
            }
            inRow = Word(wide);
        }
#endif
        for (; x + 1 < width; ++x) {
            const Word here = Pixel<Word, kStep>(line + x * kStep);
            const int seen = int(here == Pixel<Word, kStep>(line + (x - 1) * kStep))
                | int(here == Pixel<Word, kStep>(above + (x - 1) * kStep)) | int(here == Pixel<Word, kStep>(above + x * kStep))
                | int(here == Pixel<Word, kStep>(above + (x + 1) * kStep));
            inRow = Word(inRow + (seen ^ 1));
        }
        rowFresh += inRow;
        if (width > 1) {
            const std::uint32_t x = width - 1;
            const Word here = Pixel<Word, kStep>(line + x * kStep);
            rowFresh += here != Pixel<Word, kStep>(line + (x - 1) * kStep)
                && here != Pixel<Word, kStep>(above + (x - 1) * kStep) && here != Pixel<Word, kStep>(above + x * kStep);
        }
        fresh += 2 * rowFresh;
    }
    return fresh > limit;
}

} // namespace

struct TileDeflater::Search
{
    const std::uint8_t* in;
    std::uint32_t length;
    std::uint32_t rowBytes;  // 0 without rows
    std::uint32_t minLength; // MinLength()
    std::uint32_t maxLength; // longest match deflate codes, in whole steps
    std::uint32_t pixelBytes;
    bool farCopies;          // the hash chain is searched besides the neighbours
    std::uint32_t farFrom;   // the shortest copy taken from the chain
    std::uint32_t farGain;   // and how much longer than the neighbours' it must be
    std::uint32_t start;     // bytes before it are a header, already given as literals
    Tuning tuning;
};

TileDeflater::TileDeflater() : m_head(std::size_t(1) << kHashBits, 0) {}

bool TileDeflater::ManyNewPixels(const std::uint8_t* in, std::uint32_t length, std::uint32_t pixelBytes,
                                 std::uint32_t rowBytes, std::uint32_t colours)
{
    if (rowBytes == 0)
        return true;
    std::uint32_t limit = length / pixelBytes / kNewPixelShare;
    // Each colour's first pixel is new. When the others are few, every colour lies in a patch of
    // its own, as in a gradient, and nothing repeats beyond the neighbours.
    if (pixelBytes == 1 && colours >= kOnePatchColours)
        limit = std::max(limit, colours + colours / kOnePatchSlack);
    switch (pixelBytes) {
    case 1:
        return MoreNewPixels<std::uint8_t, 1>(in, length, rowBytes, limit);
    case 2:
        return MoreNewPixels<std::uint16_t, 2>(in, length, rowBytes, limit);
    case 3:
        return MoreNewPixels<std::uint32_t, 3>(in, length, rowBytes, limit);
    case 4:
        return MoreNewPixels<std::uint32_t, 4>(in, length, rowBytes, limit);
    default:
        return true;
    }
}

void TileDeflater::Insert(const Search& s, std::uint32_t at)
{
    if (at + kHashedBytes > s.length)
        return;
    const std::uint32_t hash = Hash(s.in + at, kHashBits);
    m_chain[at] = m_head[hash];
    m_head[hash] = m_base + at;
}

template <std::uint32_t kPixel>
TileDeflater::Match TileDeflater::Neighbours(const Search& s, std::uint32_t at) const
{
    Match best;
    const std::uint32_t limit = std::min(s.maxLength, s.length - at);
    const std::uint8_t* here = s.in + at;
    // False once a copy is as long as deflate allows: inside a run all four are, and the first
    // one ends the search.
    const auto shorter = [&](std::uint32_t distance) {
        const std::uint32_t n = CommonLength(here, here - distance, limit);
        if (n > best.length) {
            best.length = n;
            best.distance = distance;
        }
        return n < limit;
    };
    const std::uint32_t pixel = kPixel ? kPixel : s.pixelBytes;
    const std::uint32_t row = s.rowBytes;
    // In a tile of text most pixels start no copy of a neighbour: where all four are there, one
    // branch on their first four bytes turns those away (a copy shorter than that is none). In
    // smoother tiles nearly every pixel starts one, and the test would only cost.
    if (s.farCopies && s.minLength >= kHashedBytes && limit >= kHashedBytes && row && at >= row + pixel) {
        const std::uint32_t first = Load32(here);
        // Bitwise on purpose: all four compares, and one branch.
        const int any = int(Load32(here - pixel) == first) | int(Load32(here - row) == first)
            | int(Load32(here - row + pixel) == first) | int(Load32(here - row - pixel) == first);
        if (!any)
            return Match();
    }
#ifdef __SSE2__
    // In smooth tiles nearly every pixel starts a copy of a neighbour. Where all four are there,
    // their first sixteen bytes are compared at once, and only copies that hold all sixteen are
    // followed further. Ties go to the earlier neighbour in the order below, as there.
    if (limit >= kWideBytes && row && at >= row + pixel) {
        const std::uint32_t distances[4] = {pixel, row, row - pixel, row + pixel};
        const __m128i ours = _mm_loadu_si128(reinterpret_cast<const __m128i*>(here));
        std::uint32_t lengths[4];
        bool longer = false;
        for (int i = 0; i < 4; ++i) {
            const __m128i theirs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(here - distances[i]));
            const unsigned same = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(ours, theirs)));
            lengths[i] = std::uint32_t(__builtin_ctz(~same)); // 16 when all are the same
            longer |= lengths[i] == kWideBytes;
        }
        if (longer) {
            // In a run the first neighbour already copies as far as deflate allows.
            for (int i = 0; i < 4; ++i) {
                if (lengths[i] == kWideBytes)
                    lengths[i] += CommonLength(here + kWideBytes, here + kWideBytes - distances[i], limit - kWideBytes);
                if (lengths[i] == limit) {
                    best = Match{limit, distances[i]};
                    return best.length < s.minLength ? Match() : best;
                }
            }
        }
        for (int i = 0; i < 4; ++i) {
            const bool better = lengths[i] > best.length;
            best.length = better ? lengths[i] : best.length;
            best.distance = better ? distances[i] : best.distance;
        }
        if (best.length < s.minLength)
            best = Match();
        return best;
    }
#endif
    // Left, then above, above right and above left as far as the rows reach back.
    if ((at < pixel || shorter(pixel)) && row) {
        if (at >= row) {
            if (shorter(row) && shorter(row - pixel) && at >= row + pixel)
                shorter(row + pixel);
        } else if (at + pixel >= row) {
            shorter(row - pixel);
        }
    }
    if (best.length < s.minLength)
        best = Match();
    return best;
}

TileDeflater::Match TileDeflater::FarCopy(const Search& s, std::uint32_t at, Match best) const
{
    const std::uint32_t limit = std::min(s.maxLength, s.length - at);
    if (best.length >= limit || at + kHashedBytes > s.length)
        return best;
    // The shortest copy from the chain worth taking: a candidate shorter than that is told by
    // its last bytes, and none at all is looked for when it would pass the end.
    std::uint32_t need = std::max((best.length ? best.length + s.farGain : 0) + 1, s.farFrom);
    if (need > limit)
        return best.length >= s.minLength ? best : Match();
    const std::uint8_t* here = s.in + at;
    const std::uint32_t first = Load32(here);
    std::uint32_t candidate = m_head[Hash(here, kHashBits)];
    for (int depth = s.tuning.chainDepth; depth > 0 && candidate >= m_base; --depth) {
        const std::uint32_t from = candidate - m_base;
        // Lazy matching may have hashed this very position already.
        if (from >= at) {
            candidate = m_chain[from];
            continue;
        }
        const std::uint32_t distance = at - from;
        if (distance > DeflateBlock::kMaxDistance)
            break;
        const std::uint8_t* there = s.in + from;
        // Four bytes, as one byte there is mostly the same by chance in smooth codes.
        const std::uint32_t tail = std::max(need, kHashedBytes) - kHashedBytes;
        if (Load32(there + tail) == Load32(here + tail) && Load32(there) == first) {
            const std::uint32_t n = CommonLength(here, there, limit);
            if (n >= need) {
                best.length = n;
                best.distance = distance;
                need = n + s.farGain + 1;
                if (need > limit)
                    break;
            }
        }
        candidate = m_chain[from];
    }
    return best.length >= s.minLength ? best : Match();
}

template <std::uint32_t kPixel>
TileDeflater::Match TileDeflater::Longest(const Search& s, std::uint32_t at) const
{
    const Match near = Neighbours<kPixel>(s, at);
    return s.farCopies ? FarCopy(s, at, near) : near;
}

template <std::uint32_t kStep>
TileDeflater::Match TileDeflater::Inside(const Search& s, std::uint32_t at, std::uint32_t& skip) const
{
    for (skip = 1; skip < kStep; ++skip) {
        Match best = Neighbours<PixelOf(kStep)>(s, at + skip);
        if (best.length == 0)
            continue;
        best.length -= (skip + best.length) % kStep; // and end on a whole pixel
        if (best.length >= s.minLength)
            return best;
    }
    return Match();
}

template <std::uint32_t kStep>
void TileDeflater::Parse(const Search& s)
{
    std::uint32_t at = s.start;
    std::uint32_t hashed = s.start; // positions from the start to this one are in the tables
    const auto literals = [&](std::uint32_t from, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i)
            m_block.Literal(s.in[from + i]);
    };
    const auto hashUpTo = [&](std::uint32_t end, std::uint32_t matchLength) {
        if (s.farCopies) {
            const std::uint32_t first = (hashed + kStep - 1) / kStep * kStep;
            const std::uint32_t last = (end - 1) / kStep * kStep;
            if (matchLength < s.tuning.insertBelow) {
                for (std::uint32_t p = first; p < end; p += kStep)
                    Insert(s, p);
            } else if (last >= first) {
                // A long run: only its last pixel, so a repeat of what follows it is still found.
                Insert(s, last);
            }
        }
        hashed = std::max(hashed, end);
    };
    while (at < s.length) {
        if (s.length - at < s.minLength) {
            literals(at, s.length - at);
            break;
        }
        // A match may end inside a pixel; the rest of that pixel goes as it is.
        if (at % kStep) {
            const std::uint32_t rest = kStep - at % kStep;
            literals(at, rest);
            at += rest;
            continue;
        }
        Match match = Neighbours<PixelOf(kStep)>(s, at);
        if (kStep > 1 && match.length == 0) {
            // A pixel that differs from its neighbours only in its first bytes: its last bytes may
            // still start a copy of the pixels to the left or above.
            std::uint32_t skip = 0;
            const Match part = Inside<kStep>(s, at, skip);
            if (part.length) {
                literals(at, skip);
                m_block.Match(part.length, part.distance);
                at += skip + part.length;
                hashUpTo(at, part.length);
                continue;
            }
        }
        if (s.farCopies)
            match = FarCopy(s, at, match);
        hashUpTo(at + kStep, 0);
        if (match.length == 0) {
            literals(at, kStep);
            at += kStep;
            continue;
        }
        // Lazy matching: a longer copy starting one pixel later is worth that pixel as literals.
        if (match.length < (s.farCopies ? s.tuning.lazyBelow : s.tuning.smoothLazyBelow) && s.length - at - kStep >= s.minLength) {
            const Match later = Longest<PixelOf(kStep)>(s, at + kStep);
            hashUpTo(at + 2 * kStep, 0);
            if (later.length > match.length) {
                literals(at, kStep);
                at += kStep;
                match = later;
            }
        }
        m_block.Match(match.length, match.distance);
        at += match.length;
        hashUpTo(at, match.length);
    }
}

bool TileDeflater::PlanBlocks(const std::uint8_t* in, std::uint32_t length, std::uint32_t header,
                              std::uint32_t ownBlockFrom)
{
    // On the screen corpus one block won every tile with a header below the first bound (two
    // 15-bit colours), and none above the layout's (by default fifteen 24-bit colours), by a few
    // bits each: between them both are weighed, and above, one block only when the codes would
    // go stored anyway.
    constexpr std::uint32_t kAlwaysWhole = 8;
    // A shorter header is weighed as fixed codes or stored bytes alone: on the screen corpus codes
    // of its own won on 122 of 4778 such headers and saved 120 bytes in all, for the price of
    // making them on every tile.
    constexpr std::uint32_t kHeadOwnCodesFrom = 48;
    const std::uint32_t alwaysSplit = std::max(ownBlockFrom, kAlwaysWhole);
    const auto split = [&] {
        m_block.SplitOff(m_headBlock, header);
        const std::uint64_t headBits = m_headBlock.PlanBits(in, header, 0, header >= kHeadOwnCodesFrom);
        return headBits + m_block.PlanBits(in + header, length - header, int(headBits % 8));
    };
    const auto whole = [&] { return m_block.PlanBits(in, length, 0); };
    bool two = false;
    std::uint64_t bits = 0;
    if (header < kAlwaysWhole) {
        bits = whole();
    } else if (header < alwaysSplit) {
        bits = whole();
        m_wholePlan = m_block.PlanMade();
        const std::uint64_t twoBits = split();
        two = twoBits < bits;
        if (two) {
            bits = twoBits;
        } else {
            m_block.Rejoin(m_headBlock);
            m_block.TakePlan(m_wholePlan);
        }
    } else {
        bits = split();
        two = true;
        if (m_block.Stored()) {
            m_block.Rejoin(m_headBlock);
            const std::uint64_t oneBits = whole();
            two = oneBits >= bits;
            if (two)
                split();
            else
                bits = oneBits;
        }
    }
    m_blockBytes = std::uint32_t(std::min<std::uint64_t>((bits + 7) / 8, 0xFFFFFFFFu));
    return two;
}

std::uint32_t TileDeflater::Compress(const std::uint8_t* in, std::uint32_t length, const Layout& layout, Effort effort,
                                     std::uint8_t* out, std::uint32_t capacity)
{
    if (!in || !out || capacity < kZlibOverhead)
        return 0;
    const std::uint32_t pixelBytes =
        layout.pixelBytes >= 1 && layout.pixelBytes <= 4 && length % layout.pixelBytes == 0 ? layout.pixelBytes : 1;
    // Only two-byte pixels are searched pixel by pixel: in wider ones a copy often starts or ends
    // inside a pixel whose colour changed in one channel.
    const std::uint32_t step = pixelBytes == 2 ? 2 : 1;
    // Rows of one pixel have no neighbours above worth a look, and rows too long for deflate's
    // window none at all.
    const std::uint32_t header = layout.headerBytes < length && layout.headerBytes % pixelBytes == 0 ? layout.headerBytes : 0;
    const std::uint32_t rowBytes = layout.rowBytes % pixelBytes == 0 && layout.rowBytes > pixelBytes
            && layout.rowBytes + pixelBytes <= DeflateBlock::kMaxDistance && (length - header) % layout.rowBytes == 0
        ? layout.rowBytes
        : 0;
    if (m_chain.size() < length)
        m_chain.resize(length);
    Search search{in,
                  length,
                  rowBytes,
                  MinLength(pixelBytes, step),
                  DeflateBlock::kMaxMatch - DeflateBlock::kMaxMatch % step,
                  pixelBytes,
                  ManyNewPixels(in + header, length - header, pixelBytes, rowBytes, layout.colours),
                  pixelBytes == 1 ? kFarCodesFrom : 0,
                  pixelBytes == 1 ? kFarCodesGain : 0,
                  header,
                  effort == Effort::kFast ? kFast : kThorough};
    // A thorough search also codes the tile the other way, with or without far copies, and
    // keeps the shorter stream.
    std::uint32_t written = 0;
    for (int pass = effort == Effort::kFast ? 1 : 2; pass > 0; --pass, search.farCopies = !search.farCopies) {
        if (std::uint64_t(m_base) + length >= kPositionLimit) {
            std::fill(m_head.begin(), m_head.end(), 0u);
            m_base = 1;
        }
        m_block.Clear(length);
        for (std::uint32_t i = 0; i < header; ++i)
            m_block.Literal(in[i]);
        if (step == 2)
            Parse<2>(search);
        else
            Parse<1>(search);
        m_base += length;
        const bool split = PlanBlocks(in, length, header, layout.ownBlockFrom);
        const std::uint32_t block = m_blockBytes;
        if (std::uint64_t(block) + kZlibOverhead > capacity || (written && block + kZlibOverhead >= written))
            continue;
        std::memcpy(out, kZlibHeader, sizeof kZlibHeader);
        if (split)
            m_headBlock.WriteFinal(out + sizeof kZlibHeader, capacity - sizeof kZlibHeader, &m_block);
        else
            m_block.WriteFinal(out + sizeof kZlibHeader, capacity - sizeof kZlibHeader);
        written = block + kZlibOverhead;
    }
    if (!written)
        return 0;
    const std::uint32_t adler = libdeflate_adler32(1, in, length);
    std::uint8_t* tail = out + written - kAdlerBytes;
    tail[0] = std::uint8_t(adler >> 24);
    tail[1] = std::uint8_t(adler >> 16);
    tail[2] = std::uint8_t(adler >> 8);
    tail[3] = std::uint8_t(adler);
    return written;
}

} // namespace KX
