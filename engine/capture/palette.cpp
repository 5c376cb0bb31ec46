#include "engine/capture/palette.h"

#include "engine/capture/builtinpalettes.h"

#include <algorithm>
#include <cstdlib>

namespace KX {

namespace {
constexpr int kMinCellShift = 3; // cells of at least 8 levels: at most 32 x 32 x 32 of them
constexpr int kCellsPerAxisMax = 256 >> kMinCellShift;

int Distance(const PaletteEntry& e, int c0, int c1, int c2)
{
    return std::max({std::abs(c0 - e.c0), std::abs(c1 - e.c1), std::abs(c2 - e.c2)});
}
} // namespace

Palette::Palette()
    : m_slots(kSlots)
    , m_cellStamp(kCellsPerAxisMax * kCellsPerAxisMax * kCellsPerAxisMax, 0)
    , m_cellHead(m_cellStamp.size(), 0)
    , m_cellTail(m_cellStamp.size(), 0)
{
    m_usedSlots.reserve(kSlots);
}

HRESULT Palette::Clear()
{
    for (std::uint16_t slot : m_usedSlots)
        m_slots[slot] = Slot{};
    m_usedSlots.clear();
    m_nextExactIndex = 0;
    m_count = 0;
    m_tolerance = 0;
    m_flags = 0;
    m_fixedId = -1;
    m_lastError = S_OK;
    m_cellTolerance = -1;
    return S_OK;
}

int Palette::AddEntry(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2)
{
    if (m_count >= kMaxEntries) {
        SetError(E_ABORT);
        return 0;
    }
    PaletteEntry& e = m_entries[std::size_t(m_count)];
    e.c0 = c0;
    e.c1 = c1;
    e.c2 = c2;
    e.count = 1;
    e.index = std::uint16_t(m_count);
    return m_count++;
}

std::uint16_t Palette::AddColour(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2)
{
    if (m_tolerance != 0) {
        int position = 0;
        if (const PaletteEntry* found = FindMatch(c0, c1, c2, position)) {
            const_cast<PaletteEntry*>(found)->count++;
            return std::uint16_t(position);
        }
        return std::uint16_t(AddEntry(c0, c1, c2));
    }

    const std::uint32_t tagged = 0x80000000u | std::uint32_t(c0) << 16 | std::uint32_t(c1) << 8 | c2;
    const unsigned first = ((unsigned(c1) << 2) | (unsigned(c0) << 7) | (unsigned(c2) >> 3)) & 0xFFFFu;
    for (int probe = 0; probe < kMaxProbes; ++probe) {
        const unsigned slotNumber = (first - unsigned(kProbeStep * probe)) & 0xFFFFu;
        if (slotNumber >= unsigned(kSlots))
            break;
        Slot& slot = m_slots[slotNumber];
        if (slot.key == tagged) {
            slot.count++;
            return slot.index;
        }
        if (slot.key != 0)
            continue;
        if (m_nextExactIndex == kNoIndex)
            break;
        const std::uint16_t index = m_nextExactIndex++;
        slot = Slot{tagged, index, 1};
        m_usedSlots.push_back(std::uint16_t(slotNumber));
        if (AddEntry(c0, c1, c2) != index)
            SetError(E_ABORT);
        return index;
    }
    SetError(E_ABORT);
    return kNoIndex;
}

std::uint16_t Palette::GetIndex(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2)
{
    int position = 0;
    FindMatch(c0, c1, c2, position);
    return std::uint16_t(position);
}

const PaletteEntry* Palette::FindMatch(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2, int& position)
{
    position = 0;
    if (m_tolerance > 0)
        return FindWithinTolerance(c0, c1, c2, position);
    for (int i = 0; i < m_count; ++i) {
        if (Distance(m_entries[std::size_t(i)], c0, c1, c2) <= m_tolerance) {
            position = i;
            return &m_entries[std::size_t(i)];
        }
    }
    position = m_count;
    return nullptr;
}

int Palette::CellOf(int c0, int c1, int c2) const
{
    const int bits = 8 - m_cellShift;
    return ((c0 >> m_cellShift) << (2 * bits)) | ((c1 >> m_cellShift) << bits) | (c2 >> m_cellShift);
}

void Palette::IndexEntries()
{
    if (m_cellTolerance != m_tolerance) {
        m_cellTolerance = m_tolerance;
        m_cellShift = kMinCellShift;
        while (m_cellShift < 8 && (1 << m_cellShift) < m_tolerance + 1)
            ++m_cellShift;
        m_cellIndexed = 0;
        if (++m_cellGeneration == 0) {
            std::fill(m_cellStamp.begin(), m_cellStamp.end(), 0);
            m_cellGeneration = 1;
        }
    }
    for (; m_cellIndexed < m_count; ++m_cellIndexed) {
        const PaletteEntry& e = m_entries[std::size_t(m_cellIndexed)];
        const int cell = CellOf(e.c0, e.c1, e.c2);
        const auto position = std::uint16_t(m_cellIndexed);
        m_cellNext[position] = kNoIndex;
        if (m_cellStamp[std::size_t(cell)] != m_cellGeneration) {
            m_cellStamp[std::size_t(cell)] = m_cellGeneration;
            m_cellHead[std::size_t(cell)] = position;
        } else {
            m_cellNext[m_cellTail[std::size_t(cell)]] = position;
        }
        m_cellTail[std::size_t(cell)] = position;
    }
}

const PaletteEntry* Palette::FindWithinTolerance(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2, int& position)
{
    IndexEntries();
    const int t = m_tolerance;
    const int bits = 8 - m_cellShift;
    // A cell is at least t + 1 wide, so the colours within t lie in at most 3 cells per axis.
    const int lo0 = std::max(0, c0 - t) >> m_cellShift, hi0 = std::min(255, c0 + t) >> m_cellShift;
    const int lo1 = std::max(0, c1 - t) >> m_cellShift, hi1 = std::min(255, c1 + t) >> m_cellShift;
    const int lo2 = std::max(0, c2 - t) >> m_cellShift, hi2 = std::min(255, c2 + t) >> m_cellShift;
    int best = m_count;
    for (int a = lo0; a <= hi0; ++a) {
        for (int b = lo1; b <= hi1; ++b) {
            for (int c = lo2; c <= hi2; ++c) {
                const int cell = (a << (2 * bits)) | (b << bits) | c;
                if (m_cellStamp[std::size_t(cell)] != m_cellGeneration)
                    continue;
                // Each cell lists its entries in ascending position: the first hit is its best.
                for (int i = m_cellHead[std::size_t(cell)]; i != kNoIndex && i < best; i = m_cellNext[std::size_t(i)]) {
                    if (Distance(m_entries[std::size_t(i)], c0, c1, c2) <= t) {
                        best = i;
                        break;
                    }
                }
            }
        }
    }
    position = best;
    return best < m_count ? &m_entries[std::size_t(best)] : nullptr;
}

bool Palette::AppendBuiltin(int id)
{
    const BuiltinPalettes::Table table = BuiltinPalettes::Get(id);
    for (int row = 0; row < table.rows; ++row)
        AddEntry(table.colours[3 * row], table.colours[3 * row + 1], table.colours[3 * row + 2]);
    return table.colours != nullptr;
}

HRESULT Palette::Write(std::uint8_t*& cursor, std::uint32_t& remaining, std::uint32_t& written) const
{
    if (!cursor || remaining == 0)
        return E_INVALIDARG;
    std::uint8_t* out = cursor;
    const auto count = std::uint32_t(m_count);
    if (m_flags & kFixed) {
        if (remaining <= 2)
            return E_ABORT;
        *out++ = m_flags;
        *out++ = std::uint8_t(m_fixedId);
        *out++ = 0;
    } else if (m_flags & kList24) {
        if (remaining < 3 + 3 * count)
            return E_ABORT;
        *out++ = m_flags;
        *out++ = std::uint8_t(count >> 8);
        *out++ = std::uint8_t(count);
        for (int i = 0; i < m_count; ++i) {
            const PaletteEntry& e = m_entries[std::size_t(i)];
            *out++ = e.c0;
            *out++ = e.c1;
            *out++ = e.c2;
        }
    } else if (m_flags & kList15) {
        if (remaining < 3 + 2 * count)
            return E_ABORT;
        *out++ = m_flags;
        *out++ = std::uint8_t(count >> 8);
        *out++ = std::uint8_t(count);
        for (int i = 0; i < m_count; ++i) {
            const PaletteEntry& e = m_entries[std::size_t(i)];
            const unsigned w = unsigned(e.c0 >> 3) << 10 | unsigned(e.c1 >> 3) << 5 | unsigned(e.c2 >> 3);
            *out++ = std::uint8_t(w >> 8);
            *out++ = std::uint8_t(w);
        }
    } else {
        return E_NOTIMPL;
    }
    const auto produced = std::uint32_t(out - cursor);
    cursor = out;
    remaining -= produced;
    written += produced;
    return S_OK;
}

HRESULT Palette::Read(const std::uint8_t*& cursor, std::uint32_t& remaining, std::uint32_t& consumed)
{
    if (remaining == 0 || !cursor)
        return E_ABORT;
    const std::uint8_t* in = cursor;
    std::uint32_t left = remaining;
    auto take = [&](std::uint32_t n) {
        in += n;
        left -= n;
    };
    auto commit = [&]() {
        consumed += remaining - left;
        cursor = in;
        remaining = left;
    };
    const std::uint8_t flags = in[0];
    take(1);
    HRESULT hr = S_OK;
    if (flags & kFixed) {
        if (left < 2) {
            commit();
            return E_ABORT;
        }
        const int id = in[0];
        take(2);
        if (id == m_fixedId) {
            hr = S_FALSE;
        } else {
            Clear();
            if (!AppendBuiltin(id)) {
                commit();
                return E_NOTIMPL;
            }
            m_fixedId = id;
        }
    } else if (flags & (kList15 | kList24)) {
        Clear();
        const std::uint32_t bytesPerColour = (flags & kList15) ? 2 : 3;
        if (left < 2) {
            commit();
            return E_ABORT;
        }
        const std::uint32_t count = std::uint32_t(in[0]) << 8 | in[1];
        take(2);
        if (count == 0 || left < bytesPerColour * count) {
            commit();
            return E_ABORT;
        }
        for (std::uint32_t i = 0; i < count; ++i, take(bytesPerColour)) {
            if (bytesPerColour == 2) {
                const unsigned w = unsigned(in[0]) << 8 | in[1];
                AddEntry(std::uint8_t(((w >> 10) & 31) << 3), std::uint8_t(((w >> 5) & 31) << 3),
                         std::uint8_t((w & 31) << 3));
            } else {
                AddEntry(in[0], in[1], in[2]);
            }
        }
    } else {
        Clear();
        commit();
        return E_NOTIMPL;
    }
    m_flags = flags;
    commit();
    return hr;
}

} // namespace KX
