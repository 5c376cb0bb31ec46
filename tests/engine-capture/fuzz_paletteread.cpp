// Palette headers from a peer, read one after another into the same palette.
#include "engine/capture/palette.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto palette = std::make_unique<KX::Palette>();
    const std::uint8_t* cursor = data;
    std::uint32_t remaining = std::uint32_t(size);
    std::uint32_t consumed = 0;
    while (remaining > 0) {
        const std::uint32_t before = remaining;
        if (KX::Failed(palette->Read(cursor, remaining, consumed)) || remaining >= before)
            break;
        for (int i = 0; i < palette->Count(); ++i)
            (void)palette->Entry(i).c2;
    }
    return 0;
}
