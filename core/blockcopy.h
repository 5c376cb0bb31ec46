#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace KX {

// Copies `n` bytes between buffers that do not overlap; made for packet-sized blocks. glibc's
// memcpy moves a block of 2 KiB or more with `rep movsb` (from 2112 bytes on processors with fast
// short `rep movsb`). On AMD Zen that runs some 20 times slower (1.5 us instead of 75 ns for 4 KB)
// when the destination lies 1 to 31 bytes past the source modulo 4 KiB, and on Zen 4 it is slower
// than memcpy's vector loop at every distance (4 KB: 33-47 ns against 20-34 ns). Pooled packet
// buffers are reused in a fixed order, so a bad distance, once hit, is hit on every turn. Blocks
// are therefore handed to memcpy in pieces too small for `rep movsb`.
inline void CopyBlock(void* to, const void* from, std::size_t n)
{
    // Below the lowest threshold glibc sets for `rep movsb` (2048, without AVX).
    constexpr std::size_t kPiece = 2047;
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    while (n > kPiece) {
        std::memcpy(out, in, kPiece);
        out += kPiece;
        in += kPiece;
        n -= kPiece;
        // Hides the pointers from the compiler, which would otherwise fold the loop back into one
        // call of memcpy.
        asm("" : "+r"(out), "+r"(in));
    }
    std::memcpy(out, in, n);
}

// Sets `n` bytes to zero; made for packet-sized blocks. glibc's memset clears a block of 2 KiB or
// more with `rep stosb`, which on AMD Zen takes about twice as long for 4 KB as its vector loop
// (here 70-120 ns against 55-60 ns), and a pooled packet is cleared on every return. Blocks are
// therefore handed to memset in pieces too small for `rep stosb`.
inline void ClearBlock(void* to, std::size_t n)
{
    // Below the lowest threshold glibc sets for `rep stosb` (2048).
    constexpr std::size_t kPiece = 2047;
    auto* out = static_cast<unsigned char*>(to);
    while (n > kPiece) {
        std::memset(out, 0, kPiece);
        out += kPiece;
        n -= kPiece;
        // Keeps the compiler from folding the loop back into one call of memset.
        asm("" : "+r"(out));
    }
    std::memset(out, 0, n);
}

} // namespace KX
