#pragma once

#include <cstdint>
#include <cstring>

namespace KX {

// Bytes from anywhere in a buffer as one word, in the processor's own order: equal bytes make
// equal words, which is all the coders' compares ask.
inline std::uint32_t Load32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline std::uint64_t Load64(const std::uint8_t* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace KX
