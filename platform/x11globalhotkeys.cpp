#include "platform/x11globalhotkeys.h"

#include <QCoreApplication>
#include <QX11Info>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace Platform {

namespace {

// The lock keys a user may have on; each grab is repeated with every combination of them.
constexpr std::uint16_t kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t kLockMask = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;

KeySym keysymFor(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return XK_F1 + static_cast<KeySym>(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Shift: return XK_Shift_L;
    case Qt::Key_Alt: return XK_Alt_L;
    case Qt::Key_Control: return XK_Control_L;
    case Qt::Key_Meta: return XK_Super_L;
    default: break;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return XK_0 + static_cast<KeySym>(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return XK_a + static_cast<KeySym>(qtKey - Qt::Key_A);
    return NoSymbol;
}

} // namespace

std::unique_ptr<GlobalHotKeys> GlobalHotKeys::create(QObject* parent)
{
    return std::make_unique<X11GlobalHotKeys>(parent);
}

bool GlobalHotKeys::holdsInputFocus(quintptr window)
{
    if (!QX11Info::isPlatformX11() || !window)
        return false;
    xcb_connection_t* connection = QX11Info::connection();
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!focus)
        return false;
    xcb_window_t current = focus->focus;
    std::free(focus);
    // Up from the focus to the root: the window manager may have put a frame around ours.
    constexpr int kMostLevels = 16;
    for (int level = 0; level < kMostLevels && current != XCB_WINDOW_NONE; ++level) {
        if (current == window)
            return true;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, current), nullptr);
        if (!tree)
            return false;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (current == root)
            return false;
        current = parent;
    }
    return false;
}

X11GlobalHotKeys::X11GlobalHotKeys(QObject* parent) : GlobalHotKeys(parent)
{
    if (QX11Info::isPlatformX11()) {
        m_display = QX11Info::display();
        m_connection = QX11Info::connection();
        m_root = static_cast<std::uint32_t>(QX11Info::appRootWindow());
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

X11GlobalHotKeys::~X11GlobalHotKeys()
{
    const QList<int> ids = m_grabs.keys();
    for (int id : ids)
        ungrab(id);
    if (m_connection)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::uint8_t X11GlobalHotKeys::keycodeFor(int qtKey) const
{
    const KeySym sym = keysymFor(qtKey);
    return sym == NoSymbol ? 0 : static_cast<std::uint8_t>(XKeysymToKeycode(m_display, sym));
}

std::uint16_t X11GlobalHotKeys::modsFor(Qt::KeyboardModifiers modifiers)
{
    std::uint16_t mods = 0;
    if (modifiers & Qt::ShiftModifier)
        mods |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mods |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mods |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mods |= XCB_MOD_MASK_4;
    return mods;
}

bool X11GlobalHotKeys::grab(int id, const KeyCombo& combo)
{
    if (!m_connection || m_grabs.contains(id))
        return false;
    const Grab g{keycodeFor(combo.key), modsFor(combo.modifiers)};
    if (g.keycode == 0)
        return false;
    // Checked requests: a combination another client holds answers BadAccess here, at once,
    // instead of reaching Qt's error handler later.
    bool ok = true;
    for (std::uint16_t lock : kLockVariants) {
        xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 1, m_root, g.mods | lock, g.keycode,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            ok = false;
        }
    }
    if (!ok) {
        for (std::uint16_t lock : kLockVariants)
            xcb_ungrab_key(m_connection, g.keycode, m_root, g.mods | lock);
        xcb_flush(m_connection);
        return false;
    }
    m_grabs.insert(id, g);
    return true;
}

void X11GlobalHotKeys::ungrab(int id)
{
    auto it = m_grabs.find(id);
    if (it == m_grabs.end())
        return;
    for (std::uint16_t lock : kLockVariants)
        xcb_ungrab_key(m_connection, it->keycode, m_root, it->mods | lock);
    // A round trip: once it returns the server has released the keys, so another client (or a
    // new manager) can take them at once instead of racing the ungrab still in flight.
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    m_grabs.erase(it);
}

void X11GlobalHotKeys::fakeKey(std::uint8_t keycode, bool press)
{
    xcb_test_fake_input(m_connection, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

void X11GlobalHotKeys::replay(const KeyCombo& combo)
{
    if (!m_connection)
        return;
    // The press that fired holds an active keyboard grab until its key is released; end it so
    // the replay reaches the focused window, not us.
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    QList<std::uint8_t> modifiers;
    if (combo.modifiers & Qt::ShiftModifier)
        modifiers << keycodeFor(Qt::Key_Shift);
    if (combo.modifiers & Qt::ControlModifier)
        modifiers << keycodeFor(Qt::Key_Control);
    if (combo.modifiers & Qt::AltModifier)
        modifiers << keycodeFor(Qt::Key_Alt);
    if (combo.modifiers & Qt::MetaModifier)
        modifiers << keycodeFor(Qt::Key_Meta);
    const std::uint8_t key = keycodeFor(combo.key);
    for (std::uint8_t m : modifiers)
        fakeKey(m, true);
    fakeKey(key, true);
    fakeKey(key, false);
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        fakeKey(*it, false);
    xcb_flush(m_connection);
}

bool X11GlobalHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    Q_UNUSED(result);
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    if (key->event != m_root)
        return false;
    const std::uint16_t mods = key->state & ~kLockMask & 0xFF;
    for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
        if (it->keycode == key->detail && it->mods == mods) {
            emit pressed(it.key());
            return true;
        }
    }
    return false;
}

} // namespace Platform
