#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace KX {

// Copies `n` bytes between buffers that do not overlap; made for packet-sized blocks. glibc's
// memcpy moves blocks of more than 2 KiB with `rep movsb`, and on AMD Zen processors that runs
// some 20 times slower (1.5 us instead of 75 ns for 4 KB) when the destination lies 1 to 31 bytes
// past the source modulo 4 KiB. Pooled packet buffers are reused in a fixed order, so a buffer
// at such a distance from the read buffer or the sender's data is hit on every turn. At those
// distances plain 16-byte moves are used instead; everywhere else memcpy is the faster.
inline void CopyBlock(void* to, const void* from, std::size_t n)
{
    constexpr std::size_t kStep = 64;
    constexpr std::size_t kSlowFrom = 1024; // below this memcpy never takes the slow path
    const std::uintptr_t distance =
        (reinterpret_cast<std::uintptr_t>(to) - reinterpret_cast<std::uintptr_t>(from)) & 4095;
    if (n < kSlowFrom || distance == 0 || distance >= kStep) {
        std::memcpy(to, from, n);
        return;
    }
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    unsigned char* const lastOut = out + n - kStep;
    const unsigned char* const lastIn = in + n - kStep;
    while (out < lastOut) {
        // Fixed sizes become vector moves. The empty statement hides the pointers from the
        // compiler, which would otherwise fold the loop back into one call of memcpy.
        std::memcpy(out, in, kStep);
        out += kStep;
        in += kStep;
        asm("" : "+r"(out), "+r"(in));
    }
    // The last step ends on the last byte; it may cover bytes already copied.
    std::memcpy(lastOut, lastIn, kStep);
}

} // namespace KX
