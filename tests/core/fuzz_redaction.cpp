// Log lines may carry text from peers (chat, server replies): hiding secrets must terminate fast
// on any input and be stable, so that a hidden line never changes again.
#include "core/services/logredaction.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString once = redactSecrets(line);
    if (redactSecrets(once) != once)
        __builtin_trap();
    return 0;
}
