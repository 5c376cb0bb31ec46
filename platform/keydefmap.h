#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <map>
#include <vector>

namespace KX {

// One key of a map: a Qt key with the modifiers that belong to it, the platform's code and flags
// for it, and the ASCII (or Latin-1) character it produces, 0 for none.
struct KeyDef
{
    int qtKey = 0;
    int qtModifiers = 0;
    std::uint32_t code = 0;
    std::uint32_t flags = 0;
    int character = 0;
};

// Qt keys on one side, a platform's key codes on the other, with an index each way. The first row
// added for a key wins in each index.
class KeyDefMap
{
public:
    virtual ~KeyDefMap() = default;

    bool AddKey(int qtKey, int qtModifiers, std::uint32_t code, std::uint32_t flags, int character);
    bool FindByQtKey(int qtKey, int qtModifiers, KeyDef* out) const;
    // Ignores Control, Alt and Meta, then tries Shift and Keypad away before giving up.
    bool FindByQtKeyLoose(int qtKey, int qtModifiers, KeyDef* out) const;
    bool FindByPlatformKey(std::uint32_t code, std::uint32_t flags, KeyDef* out) const;
    bool GetShiftKey(KeyDef* out) const { return ModifierRow(Qt::Key_Shift, Qt::ShiftModifier, out); }
    bool GetControlKey(KeyDef* out) const { return ModifierRow(Qt::Key_Control, Qt::ControlModifier, out); }
    bool GetAltKey(KeyDef* out) const { return ModifierRow(Qt::Key_Alt, Qt::AltModifier, out); }
    bool GetMetaKey(KeyDef* out) const { return ModifierRow(Qt::Key_Meta, Qt::MetaModifier, out); }
    std::size_t Size() const { return m_rows.size(); }

protected:
    virtual std::uint64_t PlatformIndexKey(std::uint32_t code, std::uint32_t flags) const { return code | flags; }

private:
    bool ModifierRow(int key, int modifier, KeyDef* out) const;
    static std::uint64_t QtIndexKey(int qtKey, int qtModifiers);

    std::vector<KeyDef> m_rows;
    std::map<std::uint64_t, std::size_t> m_qtIndex;
    std::map<std::uint64_t, std::size_t> m_platformIndex;
};

// The network key vocabulary: Windows virtual-key codes with Windows-style flags.
class WinKeyDefMap : public KeyDefMap
{
public:
    // Platform flags of the rows.
    enum : std::uint32_t {
        Shift = 0x1,
        Control = 0x2,
        Alt = 0x4,
        LeftWin = 0x8,
        RightShift = 0x10,
        RightControl = 0x20,
        RightAlt = 0x40,
        RightWin = 0x80,
        Alternative = 0x200,
        Extended = 0x1000000
    };
    // Carries one Latin-1 character that has no row of its own; the character field holds it.
    static constexpr int kCharacterKey = 231;

    WinKeyDefMap() { Fill(); }
    void Fill();
    // The row of a received key record (character, key flags, key code).
    bool FindByNetworkKey(int character, int keyFlags, int keyCode, KeyDef* out) const;

protected:
    std::uint64_t PlatformIndexKey(std::uint32_t code, std::uint32_t flags) const override
    {
        return (std::uint64_t(code) << 32) | flags;
    }
};

// The presenter's side: Qt keys to X keysyms, in the groups the network map has.
class X11KeyDefMap : public KeyDefMap
{
public:
    enum : std::uint32_t { ShiftedCharacter = 0x200, Keypad = 0x10000, Function = 0x20000 };

    X11KeyDefMap() { Fill(); }
    void Fill();
};

// Key-record flags on the wire.
namespace KeyFlag {
constexpr int Down = 0x0001;
constexpr int Up = 0x0002;
constexpr int Extended = 0x0004;
constexpr int Shift = 0x0010 | 0x0020;
constexpr int Control = 0x0040 | 0x0080;
constexpr int Alt = 0x0100 | 0x0200;
constexpr int Meta = 0x0400 | 0x0800;
constexpr int Keypad = 0x1000;
} // namespace KeyFlag

// Both ends trade the Alt and Windows keys before a key record goes out and after it arrives.
void ExchangeModifiers(int* keyFlags, int* keyCode);

} // namespace KX
