#include "engine/capture/fixedpalette.h"

#include "engine/capture/builtinpalettes.h"

#include <algorithm>
#include <cstdlib>

namespace KX {

namespace {
constexpr int kCubeId = 0;
constexpr int kCubeStep = 51;
constexpr int kCubeSide = 6;
} // namespace

HRESULT FixedPalette::Load(int id)
{
    Clear();
    SetFixedId(id);
    SetFlags(BuiltinPalettes::Flags(id));
    m_tableSize = BuiltinPalettes::Get(id).rows;
    AppendBuiltin(id);
    return S_OK;
}

const PaletteEntry* FixedPalette::FindMatch(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2, int& position)
{
    position = 0;
    if (FixedId() == kCubeId) {
        const auto step = [](int c) { return (c + kCubeStep / 2) / kCubeStep; };
        position = step(c0) * kCubeSide * kCubeSide + step(c1) * kCubeSide + step(c2);
        m_scratch = PaletteEntry{c0, c1, c2, 1, std::uint16_t(position)};
        return &m_scratch;
    }
    int best = -1;
    int bestDistance = 256;
    for (int i = 0; i < Count(); ++i) {
        const PaletteEntry& e = Entry(i);
        const int d = std::max({std::abs(c0 - e.c0), std::abs(c1 - e.c1), std::abs(c2 - e.c2)});
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    if (best < 0)
        return nullptr;
    position = best;
    return &Entry(best);
}

} // namespace KX
