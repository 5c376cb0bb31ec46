#pragma once

#include "platform/inputinjector.h"

#include <map>
#include <set>
#include <vector>

typedef struct _XDisplay Display;

namespace Platform {

// XTest injection. Keysyms go through the server's keymap: a keysym on a key's first level is
// pressed as it is, one on the second level with Shift held for it, and one the keymap lacks (or
// has only behind AltGr) on a spare key code mapped to it for the press, as X clients usually do.
class X11InputInjector : public InputInjector
{
public:
    explicit X11InputInjector(const char* displayName);
    ~X11InputInjector() override;

    bool IsAvailable() const override { return m_display != nullptr; }
    void Mouse(const QPoint& pos, bool left, bool right, bool middle) override;
    void Wheel(int notches) override;
    bool Key(std::uint32_t keysym, bool down) override;
    void ReleaseAll() override;
    QPoint PointerPosition() const override;

private:
    unsigned int ModifierMask() const;
    unsigned char SpareKeycode(std::uint32_t keysym);
    void Button(int button, bool down);
    void FakeKey(unsigned char keycode, bool down);

    Display* m_display = nullptr;
    bool m_buttons[3] = {false, false, false};
    std::map<std::uint32_t, unsigned char> m_pressed;   // keysym -> keycode it went down on
    std::vector<unsigned char> m_spares;                // key codes without a keysym of their own
    std::map<std::uint32_t, unsigned char> m_remapped;  // keysym -> spare now mapped to it
    std::size_t m_nextSpare = 0;
};

} // namespace Platform
