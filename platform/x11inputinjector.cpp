#include "platform/x11inputinjector.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace Platform {

namespace {

constexpr std::size_t kMaxSpares = 8;

unsigned int ModifierBit(std::uint32_t keysym)
{
    switch (keysym) {
    case XK_Shift_L: case XK_Shift_R: return ShiftMask;
    case XK_Control_L: case XK_Control_R: return ControlMask;
    case XK_Alt_L: case XK_Alt_R: case XK_Meta_L: case XK_Meta_R: return Mod1Mask;
    case XK_Super_L: case XK_Super_R: return Mod4Mask;
    default: return 0;
    }
}

} // namespace

std::unique_ptr<InputInjector> CreateX11InputInjector(const char* display)
{
    return std::make_unique<X11InputInjector>(display);
}

X11InputInjector::X11InputInjector(const char* displayName)
{
    m_display = XOpenDisplay(displayName && *displayName ? displayName : nullptr);
    if (!m_display)
        return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }
    int minCode = 0, maxCode = 0, perCode = 0;
    XDisplayKeycodes(m_display, &minCode, &maxCode);
    KeySym* map = XGetKeyboardMapping(m_display, KeyCode(minCode), maxCode - minCode + 1, &perCode);
    if (!map)
        return;
    // Spares from the top of the range, where keyboards leave codes unused.
    for (int code = maxCode; code >= minCode && m_spares.size() < kMaxSpares; --code) {
        bool empty = true;
        for (int i = 0; i < perCode && empty; ++i)
            empty = map[(code - minCode) * perCode + i] == NoSymbol;
        if (empty)
            m_spares.push_back(static_cast<unsigned char>(code));
    }
    XFree(map);
}

X11InputInjector::~X11InputInjector()
{
    if (!m_display)
        return;
    ReleaseAll();
    // Give the borrowed key codes back empty.
    for (const auto& [keysym, code] : m_remapped) {
        KeySym none[2] = {NoSymbol, NoSymbol};
        XChangeKeyboardMapping(m_display, code, 2, none, 1);
    }
    XSync(m_display, False);
    XCloseDisplay(m_display);
}

void X11InputInjector::FakeKey(unsigned char keycode, bool down)
{
    XTestFakeKeyEvent(m_display, keycode, down ? True : False, CurrentTime);
}

unsigned int X11InputInjector::ModifierMask() const
{
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rx, &ry, &wx, &wy, &mask);
    return mask;
}

unsigned char X11InputInjector::SpareKeycode(std::uint32_t keysym)
{
    const auto known = m_remapped.find(keysym);
    if (known != m_remapped.end())
        return known->second;
    for (std::size_t tries = 0; tries < m_spares.size(); ++tries) {
        const unsigned char code = m_spares[m_nextSpare];
        m_nextSpare = (m_nextSpare + 1) % m_spares.size();
        bool busy = false;
        for (const auto& [sym, pressed] : m_pressed)
            busy = busy || pressed == code;
        if (busy)
            continue;
        for (auto it = m_remapped.begin(); it != m_remapped.end();)
            it = it->second == code ? m_remapped.erase(it) : std::next(it);
        // Both levels, so a held Shift does not change what the key types.
        KeySym syms[2] = {KeySym(keysym), KeySym(keysym)};
        XChangeKeyboardMapping(m_display, code, 2, syms, 1);
        XSync(m_display, False);
        m_remapped[keysym] = code;
        return code;
    }
    return 0;
}

bool X11InputInjector::Key(std::uint32_t keysym, bool down)
{
    if (!m_display)
        return false;
    const unsigned int bit = ModifierBit(keysym);
    bool result = true;
    if (bit) {
        const bool wasDown = ModifierMask() & bit;
        result = down ? !wasDown : wasDown;
    }
    if (!down) {
        const auto it = m_pressed.find(keysym);
        const unsigned char code = it != m_pressed.end() ? it->second : XKeysymToKeycode(m_display, KeySym(keysym));
        if (it != m_pressed.end())
            m_pressed.erase(it);
        if (code)
            FakeKey(code, false);
        XFlush(m_display);
        return result;
    }
    unsigned char code = XKeysymToKeycode(m_display, KeySym(keysym));
    int level = -1;
    if (code) {
        if (XkbKeycodeToKeysym(m_display, code, 0, 0) == KeySym(keysym))
            level = 0;
        else if (XkbKeycodeToKeysym(m_display, code, 0, 1) == KeySym(keysym))
            level = 1;
    }
    if (level < 0)
        code = SpareKeycode(keysym);
    if (!code)
        return result;
    const unsigned char shift = XKeysymToKeycode(m_display, XK_Shift_L);
    const bool shiftFor = level == 1 && shift && !(ModifierMask() & ShiftMask);
    if (shiftFor)
        FakeKey(shift, true);
    FakeKey(code, true);
    if (shiftFor)
        FakeKey(shift, false);
    m_pressed[keysym] = code;
    XFlush(m_display);
    return result;
}

void X11InputInjector::Button(int button, bool down)
{
    XTestFakeButtonEvent(m_display, unsigned(button), down ? True : False, CurrentTime);
}

void X11InputInjector::Mouse(const QPoint& pos, bool left, bool right, bool middle)
{
    if (!m_display)
        return;
    XTestFakeMotionEvent(m_display, -1, pos.x(), pos.y(), CurrentTime);
    const bool wanted[3] = {left, middle, right};
    for (int i = 0; i < 3; ++i) {
        if (m_buttons[i] != wanted[i]) {
            m_buttons[i] = wanted[i];
            Button(i + 1, wanted[i]);
        }
    }
    XFlush(m_display);
}

void X11InputInjector::Wheel(int notches)
{
    if (!m_display || notches == 0)
        return;
    const int button = notches > 0 ? 4 : 5;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        Button(button, true);
        Button(button, false);
    }
    XFlush(m_display);
}

void X11InputInjector::ReleaseAll()
{
    if (!m_display)
        return;
    for (const auto& [keysym, code] : m_pressed)
        FakeKey(code, false);
    m_pressed.clear();
    for (int i = 0; i < 3; ++i) {
        if (m_buttons[i]) {
            m_buttons[i] = false;
            Button(i + 1, false);
        }
    }
    XSync(m_display, False);
}

QPoint X11InputInjector::PointerPosition() const
{
    if (!m_display)
        return QPoint();
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rx, &ry, &wx, &wy, &mask))
        return QPoint();
    return QPoint(rx, ry);
}

} // namespace Platform
