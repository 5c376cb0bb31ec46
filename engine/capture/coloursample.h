#pragma once

#include "engine/capture/icodertile.h"

#include <array>
#include <cstdint>

namespace KX {

// A quick look at some rows of a 24-bit tile for whether it surely holds many colours, none of them
// common: a photograph, which at 24 bits goes as JPEG, so its palette need not be made first.
class ColourSample
{
public:
    // True when every fourth row alone holds more than `colours` colours, and none of the pixels
    // looked at takes a tenth of them. A tile whose first rows show too few colours to get there
    // is given up after them, so text and flat areas cost a row.
    bool ManyColours(const ICoderTile& tile, int colours);

private:
    // Colours hashed into a set of bits: a collision only counts one colour too few.
    static constexpr int kSeenBits = 14;
    std::array<std::uint64_t, (1 << kSeenBits) / 64> m_seen{};
    // Pixels a hash bucket took; a bucket holds at least as many as any one of its colours.
    static constexpr int kBucketBits = 10;
    std::array<std::uint16_t, 1 << kBucketBits> m_buckets{};
    int FullestBucket() const;
};

} // namespace KX
