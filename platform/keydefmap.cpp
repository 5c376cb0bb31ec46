#include "platform/keydefmap.h"

#include <X11/keysym.h>

#include <cctype>
#include <utility>

namespace KX {

namespace {

constexpr int kNone = 0;
constexpr int kShift = Qt::ShiftModifier;
constexpr int kKeypad = Qt::KeypadModifier;
// Modifiers a loose lookup ignores: the row decides the character, the flags carry these.
constexpr int kIgnoredLoose = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier;

// The Qt key of a printable ASCII character: letters are upper case in Qt's key codes.
int QtKeyOf(char c) { return std::toupper(static_cast<unsigned char>(c)); }

const char kPlainChars[] = "`1234567890-=[]\\;',./ ";
const int kPlainWin[] = {192, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 187, 219, 221, 220, 186, 222, 188, 190, 191, 32};
const char kShiftedChars[] = "~!@#$%^&*()_+{}|:\"<>?";
const int kShiftedWin[] = {192, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 187, 219, 221, 220, 186, 222, 188, 190, 191};

} // namespace

std::uint64_t KeyDefMap::QtIndexKey(int qtKey, int qtModifiers)
{
    return (std::uint64_t(std::uint32_t(qtKey)) << 32) | std::uint32_t(qtModifiers);
}

bool KeyDefMap::AddKey(int qtKey, int qtModifiers, std::uint32_t code, std::uint32_t flags, int character)
{
    const std::size_t row = m_rows.size();
    m_rows.push_back(KeyDef{qtKey, qtModifiers, code, flags, character});
    const bool newQt = m_qtIndex.emplace(QtIndexKey(qtKey, qtModifiers), row).second;
    const bool newPlatform = m_platformIndex.emplace(PlatformIndexKey(code, flags), row).second;
    return newQt || newPlatform;
}

bool KeyDefMap::FindByQtKey(int qtKey, int qtModifiers, KeyDef* out) const
{
    const auto it = m_qtIndex.find(QtIndexKey(qtKey, qtModifiers));
    if (it == m_qtIndex.end())
        return false;
    if (out)
        *out = m_rows[it->second];
    return true;
}

bool KeyDefMap::FindByQtKeyLoose(int qtKey, int qtModifiers, KeyDef* out) const
{
    const int mods = qtModifiers & ~kIgnoredLoose;
    if (FindByQtKey(qtKey, mods, out))
        return true;
    const bool shift = mods & kShift;
    const bool keypad = mods & kKeypad;
    if (shift && FindByQtKey(qtKey, mods & ~kShift, out))
        return true;
    if (keypad && FindByQtKey(qtKey, mods & ~kKeypad, out))
        return true;
    if (shift && keypad && FindByQtKey(qtKey, mods & ~(kShift | kKeypad), out))
        return true;
    if (!keypad && FindByQtKey(qtKey, kKeypad, out))
        return true;
    return FindByQtKey(qtKey, kNone, out);
}

bool KeyDefMap::FindByPlatformKey(std::uint32_t code, std::uint32_t flags, KeyDef* out) const
{
    const auto it = m_platformIndex.find(PlatformIndexKey(code, flags));
    if (it == m_platformIndex.end())
        return false;
    if (out)
        *out = m_rows[it->second];
    return true;
}

bool KeyDefMap::ModifierRow(int key, int modifier, KeyDef* out) const
{
    return FindByQtKey(key, modifier, out) || FindByQtKey(key, kNone, out);
}

void WinKeyDefMap::Fill()
{
    for (auto [key, code] : {std::pair{Qt::Key_CapsLock, 20}, {Qt::Key_ScrollLock, 145}})
        AddKey(key, kNone, code, 0, 0);
    for (int f = 0; f < 12; ++f)
        AddKey(Qt::Key_F1 + f, kNone, std::uint32_t(112 + f), 0, 0);
    for (auto [key, code] : {std::pair{Qt::Key_Pause, 19}, {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Return, 13}})
        AddKey(key, kNone, code, 0, 0);
    for (std::size_t i = 0; kPlainChars[i]; ++i)
        AddKey(QtKeyOf(kPlainChars[i]), kNone, kPlainWin[i], 0, kPlainChars[i]);
    for (char c = 'a'; c <= 'z'; ++c)
        AddKey(QtKeyOf(c), kNone, std::uint32_t(QtKeyOf(c)), 0, c);
    AddKey(Qt::Key_Escape, kNone, 27, Alternative, 0);
    for (auto [key, code] : {std::pair{Qt::Key_Insert, 45}, {Qt::Key_Home, 36}, {Qt::Key_PageUp, 33}, {Qt::Key_Delete, 46},
                             {Qt::Key_End, 35}, {Qt::Key_PageDown, 34}, {Qt::Key_Up, 38}, {Qt::Key_Left, 37},
                             {Qt::Key_Down, 40}, {Qt::Key_Right, 39}, {Qt::Key_Menu, 93}})
        AddKey(key, kNone, code, Extended, 0);
    AddKey(Qt::Key_Meta, kNone, 91, Extended | LeftWin, 0);
    AddKey(Qt::Key_Meta, kNone, 92, Extended | RightWin, 0);
    for (std::size_t i = 0; kShiftedChars[i]; ++i)
        AddKey(QtKeyOf(kShiftedChars[i]), kShift, kShiftedWin[i], Shift, kShiftedChars[i]);
    for (char c = 'A'; c <= 'Z'; ++c)
        AddKey(c, kShift, std::uint32_t(c), Shift, c);
    AddKey(Qt::Key_Backspace, kShift, 8, Shift, 0);
    AddKey(Qt::Key_Backtab, kShift, 9, Shift, 0);
    AddKey(Qt::Key_Shift, kShift, 16, Shift, 0);
    AddKey(Qt::Key_Shift, kShift, 160, Shift, 0);
    AddKey(Qt::Key_Shift, kShift, 161, RightShift, 0);
    AddKey(Qt::Key_Control, Qt::ControlModifier, 17, Control, 0);
    AddKey(Qt::Key_Control, Qt::ControlModifier, 162, Control, 0);
    AddKey(Qt::Key_Control, Qt::ControlModifier, 163, Extended | RightControl, 0);
    AddKey(Qt::Key_Alt, Qt::AltModifier, 18, Alt, 0);
    AddKey(Qt::Key_Alt, Qt::AltModifier, 164, Alt, 0);
    AddKey(Qt::Key_Alt, Qt::AltModifier, 165, Extended | RightAlt, 0);
    for (auto [c, code] : {std::pair{'*', 106}, {'-', 109}, {'+', 107}})
        AddKey(c, kKeypad, code, 0, c);
    for (auto [key, code] : {std::pair{Qt::Key_Home, 36}, {Qt::Key_Up, 38}, {Qt::Key_PageUp, 33}, {Qt::Key_Left, 37},
                             {Qt::Key_Clear, 12}, {Qt::Key_Right, 39}, {Qt::Key_End, 35}, {Qt::Key_Down, 40},
                             {Qt::Key_PageDown, 34}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}})
        AddKey(key, kKeypad, code, 0, 0);
    for (int d = 0; d <= 9; ++d)
        AddKey(Qt::Key_0 + d, kKeypad, std::uint32_t(96 + d), Alternative, '0' + d);
    AddKey(Qt::Key_Period, kKeypad, 110, Alternative, '.');
    AddKey(Qt::Key_NumLock, kKeypad, 144, Extended, 0);
    AddKey(Qt::Key_Enter, kKeypad, 13, Extended, 0);
    AddKey(Qt::Key_Slash, kKeypad, 111, Extended, '/');
}

bool WinKeyDefMap::FindByNetworkKey(int character, int keyFlags, int keyCode, KeyDef* out) const
{
    std::uint32_t flags = (keyFlags & KeyFlag::Extended) ? std::uint32_t(Extended) : 0u;
    switch (keyCode) {
    case 16: case 160: flags |= Shift; break;
    case 17: case 162: flags |= Control; break;
    case 18: case 164: flags |= Alt; break;
    case 91: flags |= LeftWin; break;
    case 92: flags |= RightWin; break;
    case 161: flags |= RightShift; break;
    case 163: flags |= RightControl; break;
    case 165: flags |= RightAlt; break;
    default:
        if (character > 32 && (keyFlags & KeyFlag::Shift))
            flags |= Shift;
        break;
    }
    const std::uint32_t code = std::uint32_t(keyCode);
    return FindByPlatformKey(code, flags, out) || FindByPlatformKey(code, flags | Alternative, out)
        || FindByPlatformKey(code, flags | Extended, out);
}

void X11KeyDefMap::Fill()
{
    for (auto [key, sym] : {std::pair{Qt::Key_CapsLock, XK_Caps_Lock}, {Qt::Key_NumLock, XK_Num_Lock},
                            {Qt::Key_ScrollLock, XK_Scroll_Lock}, {Qt::Key_Escape, XK_Escape},
                            {Qt::Key_Backspace, XK_BackSpace}, {Qt::Key_Tab, XK_Tab}, {Qt::Key_Return, XK_Return},
                            {Qt::Key_Pause, XK_Pause}})
        AddKey(key, kNone, std::uint32_t(sym), 0, 0);
    // Latin-1 keysyms are the characters themselves.
    for (std::size_t i = 0; kPlainChars[i]; ++i)
        AddKey(QtKeyOf(kPlainChars[i]), kNone, std::uint8_t(kPlainChars[i]), 0, kPlainChars[i]);
    for (char c = 'a'; c <= 'z'; ++c)
        AddKey(QtKeyOf(c), kNone, std::uint32_t(c), 0, c);
    for (int f = 0; f < 16; ++f)
        AddKey(Qt::Key_F1 + f, kNone, std::uint32_t(XK_F1 + f), Function, 0);
    for (auto [key, sym] : {std::pair{Qt::Key_Help, XK_Help}, {Qt::Key_Home, XK_Home}, {Qt::Key_PageUp, XK_Page_Up},
                            {Qt::Key_Clear, XK_Clear}, {Qt::Key_Delete, XK_Delete}, {Qt::Key_End, XK_End},
                            {Qt::Key_PageDown, XK_Page_Down}, {Qt::Key_Insert, XK_Insert}, {Qt::Key_Menu, XK_Menu},
                            {Qt::Key_Up, XK_Up}, {Qt::Key_Left, XK_Left}, {Qt::Key_Down, XK_Down},
                            {Qt::Key_Right, XK_Right}})
        AddKey(key, kNone, std::uint32_t(sym), Function, 0);
    for (std::size_t i = 0; kShiftedChars[i]; ++i)
        AddKey(QtKeyOf(kShiftedChars[i]), kShift, std::uint8_t(kShiftedChars[i]), ShiftedCharacter, kShiftedChars[i]);
    for (char c = 'A'; c <= 'Z'; ++c)
        AddKey(c, kShift, std::uint32_t(c), ShiftedCharacter, c);
    AddKey(Qt::Key_Backtab, kShift, XK_ISO_Left_Tab, 0, 0);
    AddKey(Qt::Key_Shift, kShift, XK_Shift_L, 0, 0);
    AddKey(Qt::Key_Control, Qt::ControlModifier, XK_Control_L, 0, 0);
    AddKey(Qt::Key_Alt, Qt::AltModifier, XK_Alt_L, 0, 0);
    AddKey(Qt::Key_Meta, Qt::MetaModifier, XK_Super_L, 0, 0);
    for (auto [c, sym] : {std::pair{'=', XK_KP_Equal}, {'/', XK_KP_Divide}, {'*', XK_KP_Multiply},
                          {'-', XK_KP_Subtract}, {'+', XK_KP_Add}, {'.', XK_KP_Decimal}})
        AddKey(c, kKeypad, std::uint32_t(sym), Keypad, c);
    for (int d = 0; d <= 9; ++d)
        AddKey(Qt::Key_0 + d, kKeypad, std::uint32_t(XK_KP_0 + d), Keypad, '0' + d);
    AddKey(Qt::Key_Enter, kKeypad, XK_KP_Enter, Keypad, 0);
    for (auto [key, sym] : {std::pair{Qt::Key_Up, XK_KP_Up}, {Qt::Key_Left, XK_KP_Left}, {Qt::Key_Down, XK_KP_Down},
                            {Qt::Key_Right, XK_KP_Right}, {Qt::Key_Home, XK_KP_Home}, {Qt::Key_End, XK_KP_End},
                            {Qt::Key_PageUp, XK_KP_Page_Up}, {Qt::Key_PageDown, XK_KP_Page_Down},
                            {Qt::Key_Insert, XK_KP_Insert}, {Qt::Key_Delete, XK_KP_Delete},
                            {Qt::Key_Clear, XK_KP_Begin}})
        AddKey(key, kKeypad, std::uint32_t(sym), Keypad | Function, 0);
}

void ExchangeModifiers(int* keyFlags, int* keyCode)
{
    const int f = *keyFlags;
    // 0x0100 <-> 0x0400 and 0x0200 <-> 0x0800.
    *keyFlags = (f & ~0x0F00) | ((f & 0x0300) << 2) | ((f & 0x0C00) >> 2);
    switch (*keyCode) {
    case 18: *keyCode = 157; break;
    case 157: *keyCode = 18; break;
    case 164: *keyCode = 91; break;
    case 91: *keyCode = 164; break;
    case 165: *keyCode = 92; break;
    case 92: *keyCode = 165; break;
    default: break;
    }
}

} // namespace KX
