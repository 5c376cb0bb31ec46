#include "engine/capture/coloursample.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace KX {

namespace {
constexpr int kSampleRowStep = 4;
constexpr int kSampleFirstPixels = 16;
constexpr int kSampleFirstChangeEvery = 4;
constexpr int kSampleCommonShare = 10; // a colour on a tenth of the pixels is common
constexpr std::uint32_t kSampleHashMultiplier = 0x9E3779B1u;
} // namespace

int ColourSample::FullestBucket() const
{
    // Counts only grow: the fullest bucket once at the end is the fullest seen on the way.
#ifdef __SSE2__
    // Compared as signed words with their top bit flipped, as SSE2 compares no unsigned ones.
    const __m128i flip = _mm_set1_epi16(std::int16_t(0x8000));
    __m128i most = flip;
    for (std::size_t i = 0; i < m_buckets.size(); i += 8) {
        const __m128i counts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_buckets.data() + i));
        most = _mm_max_epi16(most, _mm_xor_si128(counts, flip));
    }
    most = _mm_max_epi16(most, _mm_srli_si128(most, 8));
    most = _mm_max_epi16(most, _mm_srli_si128(most, 4));
    most = _mm_max_epi16(most, _mm_srli_si128(most, 2));
    return _mm_extract_epi16(_mm_xor_si128(most, flip), 0);
#else
    return *std::max_element(m_buckets.begin(), m_buckets.end());
#endif
}

bool ColourSample::ManyColours(const ICoderTile& tile, int colours)
{
    const ICoderBuffer* buffer = tile.GetPixels();
    const int width = tile.GetWidth();
    const int height = tile.GetHeight();
    const int stride = tile.GetStride();
    if (tile.GetBitsPerPixel() != 24 || !buffer || !buffer->GetBuffer() || width <= 0 || height <= 0
        || stride < 3 * width || std::uint64_t(stride) * std::uint64_t(height) > buffer->GetLength())
        return false;
    const int rows = (height + kSampleRowStep - 1) / kSampleRowStep;
    // Too few rows for the colours asked, whatever they hold.
    if (std::int64_t(rows) * width <= colours)
        return false;
    // The first row's colours are at most its changes from pixel to pixel: text and flat areas
    // are told from these alone, before any table is cleared.
    const auto keyAt = [](const std::uint8_t* p) {
        return p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
    };
    // A photograph's pixels differ from the one before at least every few, where a row of text or a
    // flat area mostly repeats: its first few pixels already tell.
    const std::uint8_t* pixels = buffer->GetBuffer();
    int changes = 1;
    const int first = std::min(width, kSampleFirstPixels);
    for (int x = 1; x < first; ++x)
        changes += keyAt(pixels + 3 * x) != keyAt(pixels + 3 * (x - 1));
    if (kSampleFirstChangeEvery * changes < first)
        return false;
    for (int x = first; x < width; ++x)
        changes += keyAt(pixels + 3 * x) != keyAt(pixels + 3 * (x - 1));
    if (std::int64_t(changes) * rows < colours)
        return false;
    m_seen.fill(0);
    m_buckets.fill(0);
    int distinct = 0;
    int sampled = 0;
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* p = pixels + std::size_t(row) * kSampleRowStep * std::size_t(stride);
        for (int x = 0; x < width; ++x, p += 3) {
            const std::uint32_t hash = keyAt(p) * kSampleHashMultiplier;
            const std::uint32_t bit = hash >> (32 - kSeenBits);
            std::uint64_t& word = m_seen[bit >> 6];
            const std::uint64_t mask = std::uint64_t(1) << (bit & 63);
            distinct += (word & mask) == 0;
            word |= mask;
            ++m_buckets[hash >> (32 - kBucketBits)];
        }
        sampled += width;
        if (distinct > colours)
            return std::int64_t(FullestBucket()) * kSampleCommonShare < sampled;
        // New colours coming in too slowly to pass the mark by the last row sampled.
        if (std::int64_t(distinct) * rows < std::int64_t(colours) * (row + 1))
            return false;
    }
    return false;
}

} // namespace KX
