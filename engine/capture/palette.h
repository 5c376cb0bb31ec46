#pragma once

#include "core/result.h"
#include "engine/capture/paletteentry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace KX {

// A colour table of up to 4096 colours with an exact-colour hash and a tolerance search.
// Several hundred kilobytes: keep it as a member of a heap object, never on the stack.
class Palette
{
public:
    static constexpr int kMaxEntries = 4096;
    static constexpr std::uint16_t kNoIndex = 0xFFFF;

    enum Flags : std::uint8_t {
        kFixed = 0x01,
        kList15 = 0x02,
        kList24 = 0x04,
        kNibbles = 0x08,
        kBytes = 0x10,
        kShortCodes = 0x20,
    };

    Palette();
    virtual ~Palette() = default;
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    virtual HRESULT Clear();
    virtual void SetError(HRESULT code) { m_lastError = code; }
    virtual std::uint16_t AddColour(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2);
    virtual std::uint16_t GetIndex(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2);
    virtual const PaletteEntry* FindMatch(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2, int& position);
    virtual HRESULT Write(std::uint8_t*& cursor, std::uint32_t& remaining, std::uint32_t& written) const;
    virtual HRESULT Read(const std::uint8_t*& cursor, std::uint32_t& remaining, std::uint32_t& consumed);
    int AddEntry(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2);

    int Count() const { return m_count; }
    PaletteEntry& Entry(int position) { return m_entries[std::size_t(position)]; }
    const PaletteEntry& Entry(int position) const { return m_entries[std::size_t(position)]; }
    int Tolerance() const { return m_tolerance; }
    void SetTolerance(int tolerance) { m_tolerance = tolerance; }
    std::uint8_t GetFlags() const { return m_flags; }
    void SetFlags(std::uint8_t flags) { m_flags = flags; }
    int FixedId() const { return m_fixedId; }
    void SetFixedId(int id) { m_fixedId = id; }
    HRESULT LastError() const { return m_lastError; }

protected:
    // Appends the rows of built-in palette `id`; false for an unknown id.
    bool AppendBuiltin(int id);

private:
    struct Slot
    {
        std::uint32_t key = 0; // 0x80000000 | colour; 0 = empty
        std::uint16_t index = 0;
        std::uint16_t count = 0;
    };
    static constexpr int kSlots = 65535;
    static constexpr int kMaxProbes = 256;
    static constexpr int kProbeStep = 15;

    // Tolerance search in a grid of colour cells, so that reducing a photo's colours does not
    // compare every colour with every entry. It finds the same entry as a scan from position 0.
    const PaletteEntry* FindWithinTolerance(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2, int& position);
    void IndexEntries();
    int CellOf(int c0, int c1, int c2) const;

    std::vector<Slot> m_slots;
    std::vector<std::uint16_t> m_usedSlots; // cleared one by one instead of wiping the table
    std::uint16_t m_nextExactIndex = 0;
    std::array<PaletteEntry, kMaxEntries> m_entries{};
    int m_count = 0;
    int m_tolerance = 0;
    std::uint8_t m_flags = 0;
    int m_fixedId = -1;
    HRESULT m_lastError = S_OK;

    // Cell grid of the tolerance search, valid for m_cellTolerance and the first m_cellIndexed entries.
    std::vector<std::uint32_t> m_cellStamp;
    std::vector<std::uint16_t> m_cellHead;
    std::vector<std::uint16_t> m_cellTail;
    std::array<std::uint16_t, kMaxEntries> m_cellNext{};
    std::uint32_t m_cellGeneration = 1;
    int m_cellTolerance = -1;
    int m_cellShift = 0;
    int m_cellIndexed = 0;
};

} // namespace KX
