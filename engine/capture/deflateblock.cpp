#include "engine/capture/deflateblock.h"

#include "engine/capture/huffmanmerge.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace KX {

namespace {

constexpr int kLengthCodes = 29;
constexpr std::uint16_t kLengthBase[kLengthCodes] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[kLengthCodes] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[DeflateBlock::kDistanceSymbols] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistanceExtra[DeflateBlock::kDistanceSymbols] = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,
                                                                         4, 4, 5, 5, 6, 6, 7,  7,  8,  8,
                                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the code lengths of the code length code.
constexpr std::uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr int kRepeatPrevious = 16; // 3-6 times, 2 extra bits
constexpr int kRepeatZero = 17;     // 3-10 times, 3 extra bits
constexpr int kRepeatZeroLong = 18; // 11-138 times, 7 extra bits
constexpr std::uint8_t kCodeLengthExtra[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
constexpr int kMaxCodeBits = 15;
constexpr int kMaxCodeLengthBits = 7;
constexpr int kFixedLiteralLengthSymbols = 288;
constexpr std::uint32_t kBlockHeaderBits = 3;
constexpr std::uint32_t kMaxStoredBlock = 65535;
constexpr std::uint32_t kStoredBlockOverhead = 5; // header byte, LEN, NLEN

std::uint16_t Reversed(std::uint32_t code, int bits);

// The same for the symbols listed, in ascending order: the only ones with a length.
void CanonicalCodes(const std::uint8_t* lengths, const std::uint16_t* used, int usedCount, std::uint16_t* codes)
{
    int perLength[kMaxCodeBits + 1] = {};
    for (int i = 0; i < usedCount; ++i)
        ++perLength[lengths[used[i]]];
    perLength[0] = 0;
    std::uint32_t next[kMaxCodeBits + 1] = {};
    for (int bits = 1, code = 0; bits <= kMaxCodeBits; ++bits) {
        code = (code + perLength[bits - 1]) << 1;
        next[bits] = std::uint32_t(code);
    }
    for (int i = 0; i < usedCount; ++i) {
        const int bits = lengths[used[i]];
        codes[used[i]] = bits ? Reversed(next[bits]++, bits) : 0;
    }
}

std::uint16_t Reversed(std::uint32_t code, int bits)
{
    static const auto table = [] {
        std::array<std::uint8_t, 256> t{};
        for (int i = 0; i < 256; ++i) {
            for (int b = 0; b < 8; ++b)
                t[std::size_t(i)] = std::uint8_t(t[std::size_t(i)] | ((i >> b) & 1) << (7 - b));
        }
        return t;
    }();
    const std::uint32_t whole = std::uint32_t(table[code & 0xFF]) << 8 | table[(code >> 8) & 0xFF];
    return std::uint16_t(whole >> (16 - bits));
}

// Codes for canonical lengths, bit-reversed: deflate writes Huffman codes from their first bit on
// while everything else goes least significant bit first.
void CanonicalCodes(const std::uint8_t* lengths, int count, std::uint16_t* codes)
{
    // Neighbouring symbols mostly share a length: four tallies keep the increments of one length
    // from waiting on each other.
    int tally[4][kMaxCodeBits + 1] = {};
    int s = 0;
    for (; s + 4 <= count; s += 4) {
        ++tally[0][lengths[s]];
        ++tally[1][lengths[s + 1]];
        ++tally[2][lengths[s + 2]];
        ++tally[3][lengths[s + 3]];
    }
    for (; s < count; ++s)
        ++tally[0][lengths[s]];
    int perLength[kMaxCodeBits + 1];
    for (int bits = 0; bits <= kMaxCodeBits; ++bits)
        perLength[bits] = tally[0][bits] + tally[1][bits] + tally[2][bits] + tally[3][bits];
    perLength[0] = 0;
    std::uint32_t next[kMaxCodeBits + 1] = {};
    for (int bits = 1, code = 0; bits <= kMaxCodeBits; ++bits) {
        code = (code + perLength[bits - 1]) << 1;
        next[bits] = std::uint32_t(code);
    }
    for (s = 0; s < count; ++s) {
        const int bits = lengths[s];
        codes[s] = bits ? Reversed(next[bits]++, bits) : 0;
    }
}

struct Tables
{
    std::uint8_t lengthCode[256] = {};
    std::uint8_t distanceCode[512] = {}; // [d] for d < 256, [256 + (d >> 7)] above
    std::uint8_t fixedLiteralLength[kFixedLiteralLengthSymbols] = {};
    std::uint8_t fixedDistance[DeflateBlock::kDistanceSymbols] = {};
    std::uint16_t fixedLiteralLengthCodes[kFixedLiteralLengthSymbols] = {};
    std::uint16_t fixedDistanceCodes[DeflateBlock::kDistanceSymbols] = {};
    std::uint8_t literalLengthExtra[DeflateBlock::kLiteralLengthSymbols] = {}; // 0 for literals

    Tables()
    {
        for (int code = 0; code < kLengthCodes; ++code) {
            for (int l = kLengthBase[code]; l < kLengthBase[code] + (1 << kLengthExtra[code]) && l <= 258; ++l)
                lengthCode[l - 3] = std::uint8_t(code);
        }
        lengthCode[255] = kLengthCodes - 1; // 258 has a code of its own
        for (int code = 0; code < kLengthCodes; ++code)
            literalLengthExtra[257 + code] = kLengthExtra[code];
        for (int code = 0; code < DeflateBlock::kDistanceSymbols; ++code) {
            for (int d = kDistanceBase[code] - 1; d < kDistanceBase[code] - 1 + (1 << kDistanceExtra[code]); ++d)
                (d < 256 ? distanceCode[d] : distanceCode[256 + (d >> 7)]) = std::uint8_t(code);
        }
        for (int s = 0; s < kFixedLiteralLengthSymbols; ++s)
            fixedLiteralLength[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        std::fill(std::begin(fixedDistance), std::end(fixedDistance), 5);
        CanonicalCodes(fixedLiteralLength, kFixedLiteralLengthSymbols, fixedLiteralLengthCodes);
        CanonicalCodes(fixedDistance, DeflateBlock::kDistanceSymbols, fixedDistanceCodes);
    }
};

const Tables& Lookup()
{
    static const Tables tables;
    return tables;
}

} // namespace

// Least significant bit first. Every Put stores eight bytes and keeps what is not whole yet, so
// the buffer needs kSlack bytes past the last one written.
class DeflateBlock::Writer
{
public:
    static constexpr std::uint32_t kSlack = 8;

    explicit Writer(std::uint8_t* out) : m_out(out) {}

    // At most 56 bits.
    void Put(std::uint64_t value, int count)
    {
        m_bits |= value << m_count;
        m_count += count;
        const std::uint64_t word = qToLittleEndian(m_bits);
        std::memcpy(m_out, &word, sizeof word);
        const int whole = m_count >> 3;
        m_out += whole;
        m_bits >>= whole * 8;
        m_count &= 7;
    }
    // Pads the last byte with zero bits.
    void Flush()
    {
        if (m_count)
            *m_out++ = std::uint8_t(m_bits);
        m_bits = 0;
        m_count = 0;
    }
    // Whole bytes, after Flush.
    void Bytes(const std::uint8_t* bytes, std::uint32_t count)
    {
        if (count)
            std::memcpy(m_out, bytes, count);
        m_out += count;
    }

private:
    std::uint8_t* m_out;
    std::uint64_t m_bits = 0;
    int m_count = 0;
};

int LimitedCodeLengths(const std::uint32_t* frequency, int count, int limit, std::uint8_t* lengths,
                       std::uint16_t* used)
{
    // Leaves sorted rarest first: a counting sort by frequency with one bucket per symbol, the
    // symbols more frequent than that sorted by comparison at the end.
    std::uint16_t leaves[DeflateBlock::kLiteralLengthSymbols];
    std::uint16_t perBucket[DeflateBlock::kLiteralLengthSymbols] = {};
    const std::uint32_t top = std::uint32_t(count - 1);
    int leafCount = 0;
    std::memset(lengths, 0, std::size_t(count));
    // The used symbols, from a mask of them: which are used is a coin toss in a tile of pixels,
    // and the mask takes no branch on it.
    for (int base = 0; base < count; base += 64) {
        const int end = std::min(count, base + 64);
        std::uint64_t used = 0;
        int s = base;
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        for (; s + 4 <= end; s += 4) {
            const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(frequency + s));
            const auto unused = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(f, zero))));
            used |= std::uint64_t(~unused & 0xFu) << (s - base);
        }
#endif
        for (; s < end; ++s)
            used |= std::uint64_t(frequency[s] != 0) << (s - base);
        for (; used; used &= used - 1)
            leaves[leafCount++] = std::uint16_t(base + __builtin_ctzll(used));
    }
    if (used)
        std::memcpy(used, leaves, std::size_t(leafCount) * sizeof leaves[0]);
    std::uint32_t highest = 0; // the last bucket used: a tile's counts are mostly small
    for (int k = 0; k < leafCount; ++k) {
        const std::uint32_t bucket = std::min(frequency[leaves[k]], top);
        ++perBucket[bucket];
        highest = std::max(highest, bucket);
    }
    if (leafCount < 2) {
        if (leafCount == 1)
            lengths[leaves[0]] = 1;
        return leafCount;
    }
    for (std::uint32_t b = 0, start = 0; b <= highest; ++b) {
        const std::uint32_t n = perBucket[b];
        perBucket[b] = std::uint16_t(start);
        start += n;
    }
    const int common = highest == top ? perBucket[top] : leafCount; // where the last bucket starts
    std::uint16_t sorted[DeflateBlock::kLiteralLengthSymbols];
    for (int k = 0; k < leafCount; ++k)
        sorted[perBucket[std::min(frequency[leaves[k]], top)]++] = leaves[k];
    std::sort(sorted + common, sorted + leafCount,
              [frequency](std::uint16_t a, std::uint16_t b) { return frequency[a] < frequency[b]; });
    constexpr int kMaxNodes = 2 * DeflateBlock::kLiteralLengthSymbols;
    std::uint64_t leafWeight[DeflateBlock::kLiteralLengthSymbols + 1];
    std::uint16_t parent[kMaxNodes];
    for (int k = 0; k < leafCount; ++k)
        leafWeight[k] = frequency[sorted[k]];
    const int made = MergeHuffmanNodes<DeflateBlock::kLiteralLengthSymbols>(leafWeight, leafCount, parent);
    // Depth of every node from the root down; counts of 32 bits cannot make a tree deeper than 60.
    constexpr int kMaxDepth = 64;
    std::uint8_t depth[kMaxNodes];
    depth[made - 1] = 0;
    for (int k = made - 2; k >= leafCount; --k)
        depth[k] = std::uint8_t(depth[parent[k]] + 1);
    // The leaves' lengths counted in two tallies: neighbouring leaves mostly share a length, and
    // one count would wait on the other.
    int tally[2][kMaxDepth] = {};
    int deepest = 0;
    int leaf = leafCount - 1;
    for (; leaf >= 1; leaf -= 2) {
        const int a = depth[parent[leaf]] + 1;
        const int b = depth[parent[leaf - 1]] + 1;
        ++tally[0][a];
        ++tally[1][b];
        deepest = std::max(deepest, std::max(a, b));
    }
    if (leaf == 0) {
        const int a = depth[parent[0]] + 1;
        ++tally[0][a];
        deepest = std::max(deepest, a);
    }
    int perLength[kMaxDepth] = {};
    for (int bits = 1; bits <= deepest; ++bits)
        perLength[bits] = tally[0][bits] + tally[1][bits];
    // Codes over the limit are folded back as JPEG's Annex K.3 does: two codes of the deepest
    // length leave it, one goes up a level and the pair hangs below a shorter code, which the sum
    // of 2^-length over all codes keeps at 1.
    for (int bits = deepest; bits > limit; --bits) {
        while (perLength[bits] > 0) {
            int shorter = bits - 2;
            while (perLength[shorter] == 0)
                --shorter;
            perLength[bits] -= 2;
            ++perLength[bits - 1];
            perLength[shorter + 1] += 2;
            --perLength[shorter];
        }
    }
    // The most frequent symbols take the shortest codes; leaves are sorted rarest first.
    int k = leafCount - 1;
    for (int bits = 1; bits <= std::min(limit, deepest); ++bits) {
        for (int n = perLength[bits]; n > 0; --n)
            lengths[sorted[k--]] = std::uint8_t(bits);
    }
    return leafCount;
}

void DeflateBlock::Match(std::uint32_t length, std::uint32_t distance)
{
    const Tables& t = Lookup();
    const std::uint32_t lengthCode = t.lengthCode[length - kMinMatch];
    const std::uint32_t d = distance - 1;
    const std::uint32_t distanceCode = d < 256 ? t.distanceCode[d] : t.distanceCode[256 + (d >> 7)];
    m_tokens[m_tokenCount++] = kMatchFlag | lengthCode << 23 | (length - kLengthBase[lengthCode]) << 18
        | distanceCode << 13 | (distance - kDistanceBase[distanceCode]);
    ++m_literalLength[kFirstLengthSymbol + lengthCode];
    ++m_distance[distanceCode];
}

void DeflateBlock::Clear(std::uint32_t maxTokens)
{
    if (m_tokens.size() < maxTokens)
        m_tokens.resize(maxTokens);
    m_tokenCount = 0;
    m_firstToken = 0;
    std::fill(std::begin(m_literalLength), std::end(m_literalLength), 0u);
    std::fill(std::begin(m_distance), std::end(m_distance), 0u);
}

void DeflateBlock::DataBits(const std::uint8_t* literalLengthBits, const std::uint8_t* distanceBits,
                            const std::uint16_t* literalLengthUsed, int literalLengthUsedCount,
                            const std::uint16_t* distanceUsed, int distanceUsedCount, std::uint64_t& own,
                            std::uint64_t& fixed) const
{
    // A tile's block uses a few dozen of the 286 symbols.
    const Tables& t = Lookup();
    std::uint64_t ownBits = 0;
    std::uint64_t fixedBits = 0;
    std::uint64_t extra = 0;
    for (int i = 0; i < literalLengthUsedCount; ++i) {
        const int s = literalLengthUsed[i];
        const std::uint64_t n = m_literalLength[s];
        ownBits += n * literalLengthBits[s];
        fixedBits += n * t.fixedLiteralLength[s];
        extra += n * t.literalLengthExtra[s];
    }
    for (int i = 0; i < distanceUsedCount; ++i) {
        const int code = distanceUsed[i];
        const std::uint64_t n = m_distance[code];
        ownBits += n * distanceBits[code];
        fixedBits += n * t.fixedDistance[code];
        extra += n * kDistanceExtra[code];
    }
    own = ownBits + extra;
    fixed = fixedBits + extra;
}

void DeflateBlock::PlanHeader()
{
    // The symbols used are listed in ascending order: they end the counts, and between them lie
    // the runs of zeros.
    const int literalsUsed = m_plan.literalLengthUsedCount;
    const int distancesUsed = m_plan.distanceUsedCount;
    m_plan.literalLengthCount =
        std::max(kFirstLengthSymbol, literalsUsed ? m_plan.literalLengthUsed[literalsUsed - 1] + 1 : 0);
    m_plan.distanceCount = std::max(1, distancesUsed ? m_plan.distanceUsed[distancesUsed - 1] + 1 : 0);

    std::uint8_t all[kLiteralLengthSymbols + kDistanceSymbols];
    std::memcpy(all, m_plan.literalLengthBits, std::size_t(m_plan.literalLengthCount));
    std::memcpy(all + m_plan.literalLengthCount, m_plan.distanceBits, std::size_t(m_plan.distanceCount));
    const int total = m_plan.literalLengthCount + m_plan.distanceCount;
    // Where the lengths that are not zero sit among all of them.
    std::uint16_t at[kLiteralLengthSymbols + kDistanceSymbols + 1];
    int used = 0;
    for (int i = 0; i < literalsUsed; ++i)
        at[used++] = m_plan.literalLengthUsed[i];
    for (int i = 0; i < distancesUsed; ++i)
        at[used++] = std::uint16_t(m_plan.literalLengthCount + m_plan.distanceUsed[i]);
    at[used] = std::uint16_t(total); // past the last
    m_plan.headerSymbolCount = 0;
    const auto put = [this](int symbol, int extra) {
        m_plan.headerSymbols[m_plan.headerSymbolCount++] = std::uint16_t(symbol << 8 | extra);
    };
    for (int i = 0, next = 0; i < total;) {
        std::uint8_t value = 0;
        int run = 0;
        if (at[next] == i) {
            // Neighbouring symbols of one length.
            value = all[i];
            run = 1;
            while (next + run < used && at[next + run] == i + run && all[i + run] == value)
                ++run;
            next += run;
        } else {
            run = at[next] - i;
        }
        i += run;
        if (value == 0) {
            for (; run >= 11; run -= std::min(run, 138))
                put(kRepeatZeroLong, std::min(run, 138) - 11);
            if (run >= 3) {
                put(kRepeatZero, run - 3);
                run = 0;
            }
        } else {
            put(value, 0);
            for (--run; run >= 3; run -= std::min(run, 6))
                put(kRepeatPrevious, std::min(run, 6) - 3);
        }
        for (; run > 0; --run)
            put(value, 0);
    }
    std::uint32_t frequency[kCodeLengthSymbols] = {};
    for (int k = 0; k < m_plan.headerSymbolCount; ++k)
        ++frequency[m_plan.headerSymbols[k] >> 8];
    // inflate refuses a code length code of one symbol (it is not complete); a second, unused,
    // makes it so.
    if (std::count(std::begin(frequency), std::end(frequency), 0u) == kCodeLengthSymbols - 1)
        ++frequency[frequency[0] ? 1 : 0];
    LimitedCodeLengths(frequency, kCodeLengthSymbols, kMaxCodeLengthBits, m_plan.codeLengthBits);
    m_plan.codeLengthCount = kCodeLengthSymbols;
    while (m_plan.codeLengthCount > 4 && m_plan.codeLengthBits[kCodeLengthOrder[m_plan.codeLengthCount - 1]] == 0)
        --m_plan.codeLengthCount;
}

std::uint32_t DeflateBlock::FinalSize(const std::uint8_t* raw, std::uint32_t rawLength)
{
    return std::uint32_t(std::min<std::uint64_t>((PlanBits(raw, rawLength, 0) + 7) / 8, 0xFFFFFFFFu));
}

std::uint64_t DeflateBlock::FixedDataBits() const
{
    const Tables& t = Lookup();
    std::uint64_t bits = 0;
    for (int s = 0; s < kLiteralLengthSymbols; ++s)
        bits += std::uint64_t(m_literalLength[s]) * (t.fixedLiteralLength[s] + t.literalLengthExtra[s]);
    for (int code = 0; code < kDistanceSymbols; ++code)
        bits += std::uint64_t(m_distance[code]) * (t.fixedDistance[code] + kDistanceExtra[code]);
    return bits;
}

std::uint64_t DeflateBlock::PlanBits(const std::uint8_t* raw, std::uint32_t rawLength, int startBit, bool ownCodes)
{
    m_plan.raw = raw;
    m_plan.rawLength = rawLength;
    ++m_literalLength[kEndOfBlock];
    if (!ownCodes) {
        const std::uint64_t fixedBits = kBlockHeaderBits + FixedDataBits();
        const std::uint64_t storedBits = StoredBits(rawLength, startBit);
        m_plan.form = fixedBits <= storedBits ? Form::kFixed : Form::kStored;
        m_plan.bits = std::min(fixedBits, storedBits);
        --m_literalLength[kEndOfBlock];
        return m_plan.bits;
    }
    // A block without matches still describes one distance code, as every decoder expects one.
    std::uint32_t distances[kDistanceSymbols];
    std::copy(std::begin(m_distance), std::end(m_distance), distances);
    if (std::all_of(std::begin(distances), std::end(distances), [](std::uint32_t f) { return f == 0; }))
        distances[0] = 1;
    std::uint16_t* literalLengthUsed = m_plan.literalLengthUsed;
    std::uint16_t* distanceUsed = m_plan.distanceUsed;
    const int literalLengthUsedCount = LimitedCodeLengths(m_literalLength, kLiteralLengthSymbols, kMaxCodeBits,
                                                          m_plan.literalLengthBits, literalLengthUsed);
    const int distanceUsedCount =
        LimitedCodeLengths(distances, kDistanceSymbols, kMaxCodeBits, m_plan.distanceBits, distanceUsed);
    m_plan.literalLengthUsedCount = literalLengthUsedCount;
    m_plan.distanceUsedCount = distanceUsedCount;
    PlanHeader();
    std::uint64_t dynamicBits = kBlockHeaderBits + 5 + 5 + 4 + 3 * std::uint64_t(m_plan.codeLengthCount);
    for (int k = 0; k < m_plan.headerSymbolCount; ++k)
        dynamicBits += m_plan.codeLengthBits[m_plan.headerSymbols[k] >> 8] + kCodeLengthExtra[m_plan.headerSymbols[k] >> 8];
    std::uint64_t ownData = 0;
    std::uint64_t fixedData = 0;
    DataBits(m_plan.literalLengthBits, m_plan.distanceBits, literalLengthUsed, literalLengthUsedCount, distanceUsed,
             distanceUsedCount, ownData, fixedData);
    dynamicBits += ownData;
    const std::uint64_t fixedBits = kBlockHeaderBits + fixedData;
    const std::uint64_t storedBits = StoredBits(rawLength, startBit);

    m_plan.bits = storedBits;
    m_plan.form = Form::kStored;
    if (fixedBits <= m_plan.bits) {
        m_plan.form = Form::kFixed;
        m_plan.bits = fixedBits;
    }
    if (dynamicBits < m_plan.bits) {
        m_plan.form = Form::kDynamic;
        m_plan.bits = dynamicBits;
    }
    --m_literalLength[kEndOfBlock];
    return m_plan.bits;
}

std::uint64_t DeflateBlock::StoredBits(std::uint32_t rawLength, int startBit)
{
    // The first chunk's header pads from where the block starts, every further one a whole byte.
    const std::uint64_t chunks = std::max<std::uint32_t>(1, (rawLength + kMaxStoredBlock - 1) / kMaxStoredBlock);
    return (std::uint64_t(startBit) + kBlockHeaderBits + 7) / 8 * 8 - std::uint64_t(startBit) + (chunks - 1) * 8
        + chunks * 8 * (kStoredBlockOverhead - 1) + 8 * std::uint64_t(rawLength);
}

void DeflateBlock::Count(std::uint32_t token, int sign)
{
    const auto add = [sign](std::uint32_t& n) { n = std::uint32_t(std::int64_t(n) + sign); };
    if (!(token & kMatchFlag)) {
        add(m_literalLength[token]);
        return;
    }
    add(m_literalLength[kFirstLengthSymbol + ((token >> 23) & 0x1F)]);
    add(m_distance[(token >> 13) & 0x1F]);
}

void DeflateBlock::SplitOff(DeflateBlock& head, std::uint32_t tokens)
{
    tokens = std::min(tokens, m_tokenCount - m_firstToken);
    head.Clear(tokens);
    for (std::uint32_t i = m_firstToken; i < m_firstToken + tokens; ++i) {
        head.m_tokens[head.m_tokenCount++] = m_tokens[i];
        head.Count(m_tokens[i], 1);
        Count(m_tokens[i], -1);
    }
    m_firstToken += tokens;
}

void DeflateBlock::Rejoin(const DeflateBlock& head)
{
    for (std::uint32_t i = 0; i < head.m_tokenCount; ++i)
        Count(head.m_tokens[i], 1);
    m_firstToken -= head.m_tokenCount;
}

void DeflateBlock::WriteFinal(std::uint8_t* out, std::uint32_t room, const DeflateBlock* next)
{
    const std::uint32_t bytes = std::uint32_t((m_plan.bits + (next ? next->m_plan.bits : 0) + 7) / 8);
    std::uint8_t* target = out;
    if (room < bytes + Writer::kSlack) {
        m_spill.resize(bytes + Writer::kSlack);
        target = m_spill.data();
    }
    Writer writer(target);
    Write(writer, !next);
    if (next)
        next->Write(writer, true);
    writer.Flush();
    if (target != out)
        std::memcpy(out, target, bytes);
}

void DeflateBlock::Write(Writer& writer, bool last) const
{
    if (m_plan.form == Form::kStored) {
        std::uint32_t at = 0;
        do {
            const std::uint32_t chunk = std::min(m_plan.rawLength - at, kMaxStoredBlock);
            writer.Put(last && at + chunk == m_plan.rawLength ? 1 : 0, kBlockHeaderBits); // stored, padded to the byte
            writer.Flush();
            const std::uint8_t lengths[4] = {std::uint8_t(chunk), std::uint8_t(chunk >> 8), std::uint8_t(~chunk),
                                             std::uint8_t(~chunk >> 8)};
            writer.Bytes(lengths, sizeof lengths);
            writer.Bytes(m_plan.raw + at, chunk);
            at += chunk;
        } while (at < m_plan.rawLength);
        return;
    }
    const Tables& t = Lookup();
    const std::uint8_t* literalLengthBits = m_plan.form == Form::kFixed ? t.fixedLiteralLength : m_plan.literalLengthBits;
    const std::uint8_t* distanceBits = m_plan.form == Form::kFixed ? t.fixedDistance : m_plan.distanceBits;
    // Zeros for the symbols the block does not use, which a literal's token may look at.
    std::uint16_t madeLiteralLengthCodes[kLiteralLengthSymbols] = {};
    std::uint16_t madeDistanceCodes[kDistanceSymbols] = {};
    const std::uint16_t* literalLengthCodes = t.fixedLiteralLengthCodes;
    const std::uint16_t* distanceCodes = t.fixedDistanceCodes;
    if (m_plan.form == Form::kDynamic) {
        CanonicalCodes(literalLengthBits, m_plan.literalLengthUsed, m_plan.literalLengthUsedCount, madeLiteralLengthCodes);
        CanonicalCodes(distanceBits, m_plan.distanceUsed, m_plan.distanceUsedCount, madeDistanceCodes);
        literalLengthCodes = madeLiteralLengthCodes;
        distanceCodes = madeDistanceCodes;
    }
    const std::uint32_t final = last ? 1 : 0;

    if (m_plan.form == Form::kFixed) {
        writer.Put(final | 1 << 1, kBlockHeaderBits); // fixed codes
    } else {
        writer.Put(final | 2 << 1, kBlockHeaderBits); // dynamic codes
        writer.Put(std::uint32_t(m_plan.literalLengthCount - 257), 5);
        writer.Put(std::uint32_t(m_plan.distanceCount - 1), 5);
        writer.Put(std::uint32_t(m_plan.codeLengthCount - 4), 4);
        for (int i = 0; i < m_plan.codeLengthCount; ++i)
            writer.Put(m_plan.codeLengthBits[kCodeLengthOrder[i]], 3);
        std::uint16_t codeLengthCodes[kCodeLengthSymbols];
        CanonicalCodes(m_plan.codeLengthBits, kCodeLengthSymbols, codeLengthCodes);
        for (int k = 0; k < m_plan.headerSymbolCount; ++k) {
            const std::uint16_t s = m_plan.headerSymbols[k];
            const int symbol = s >> 8;
            writer.Put(codeLengthCodes[symbol], m_plan.codeLengthBits[symbol]);
            if (kCodeLengthExtra[symbol])
                writer.Put(s & 0xFF, kCodeLengthExtra[symbol]);
        }
    }
    // Per length code and per distance code: the code, then its bits and those with the extra
    // bits, looked up at once.
    std::uint32_t lengthEntry[kLengthCodes];
    for (int code = 0; code < kLengthCodes; ++code) {
        const int bits = literalLengthBits[kFirstLengthSymbol + code];
        lengthEntry[code] = literalLengthCodes[kFirstLengthSymbol + code] | std::uint32_t(bits) << 16
            | std::uint32_t(bits + kLengthExtra[code]) << 24;
    }
    std::uint32_t distanceEntry[kDistanceSymbols];
    for (int code = 0; code < kDistanceSymbols; ++code) {
        const int bits = distanceBits[code];
        distanceEntry[code] =
            distanceCodes[code] | std::uint32_t(bits) << 16 | std::uint32_t(bits + kDistanceExtra[code]) << 24;
    }
    // A copy of the writer for the tokens: the bytes it stores could be the caller's writer as far
    // as the compiler knows, which would keep its bits in memory from one token to the next.
    Writer tokens = writer;
    for (std::uint32_t i = m_firstToken; i < m_tokenCount; ++i) {
        const std::uint32_t token = m_tokens[i];
        // Literals and copies alternate at random in a tile of pixels: both forms are worked out
        // and one is picked without a branch. A literal's token reads as a copy of length code 0
        // and distance code 0, which stays inside the tables.
        const std::uint32_t length = lengthEntry[(token >> 23) & 0x1F];
        const std::uint32_t distance = distanceEntry[(token >> 13) & 0x1F];
        const int lengthBits = int((length >> 16) & 0xFF);
        const int lengthAll = int(length >> 24);
        const int distanceBitsHere = int((distance >> 16) & 0xFF);
        // A length and its distance, with their extra bits, take at most 48 bits: one Put.
        const std::uint64_t distanceAll = (distance & 0xFFFF) | std::uint64_t(token & 0x1FFF) << distanceBitsHere;
        const std::uint64_t copy = ((length & 0xFFFF) | ((token >> 18) & 0x1F) << lengthBits) | distanceAll << lengthAll;
        const int copyBits = lengthAll + int(distance >> 24);
        const std::uint32_t literal = token & 0xFF;
        // All ones for a copy; masks, as the compiler turns a choice back into a branch.
        const std::uint64_t isCopy = std::uint64_t(0) - (token >> 31);
        tokens.Put((copy & isCopy) | (literalLengthCodes[literal] & ~isCopy),
                   int((std::uint32_t(copyBits) & std::uint32_t(isCopy)) | (literalLengthBits[literal] & ~std::uint32_t(isCopy))));
    }
    writer = tokens;
    writer.Put(literalLengthCodes[kEndOfBlock], literalLengthBits[kEndOfBlock]);
}

} // namespace KX
