/*
 * Opens its own connection to the X display, injects key events through XTest and takes or
 * releases passive key grabs on the root window. Each method ends its requests with XSync, so the
 * server has handled them on return. Check ok() first: the other methods use the display
 * unchecked.
 */
#pragma once

// A second X client: types keys as a user would and holds keys of its own.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace KxTest {

class OtherClient
{
public:
    OtherClient() : m_display(XOpenDisplay(nullptr)) {}
    ~OtherClient()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }

    void type(KeySym key, KeySym modifier = NoSymbol)
    {
        const KeyCode k = XKeysymToKeycode(m_display, key);
        const KeyCode m = modifier == NoSymbol ? 0 : XKeysymToKeycode(m_display, modifier);
        // The modifier goes down before the key and up after it; with m at 0 the key is sent
        // alone.
        if (m)
            XTestFakeKeyEvent(m_display, m, True, CurrentTime);
        XTestFakeKeyEvent(m_display, k, True, CurrentTime);
        XTestFakeKeyEvent(m_display, k, False, CurrentTime);
        if (m)
            XTestFakeKeyEvent(m_display, m, False, CurrentTime);
        XSync(m_display, False);
    }

    // True when this client could grab the key, i.e. nobody else holds it.
    bool grab(KeySym key, unsigned modifiers)
    {
        s_failed = false;
        XErrorHandler previous = XSetErrorHandler(&OtherClient::onError);
        XGrabKey(m_display, XKeysymToKeycode(m_display, key), modifiers, DefaultRootWindow(m_display), True,
                 GrabModeAsync, GrabModeAsync);
        // A refused grab comes back later as an X error, so the round trip must finish while
        // onError is still installed.
        XSync(m_display, False);
        XSetErrorHandler(previous);
        return !s_failed;
    }
    void ungrab(KeySym key, unsigned modifiers)
    {
        XUngrabKey(m_display, XKeysymToKeycode(m_display, key), modifiers, DefaultRootWindow(m_display));
        XSync(m_display, False);
    }

private:
    static int onError(Display*, XErrorEvent*)
    {
        s_failed = true;
        return 0;
    }
    static inline bool s_failed = false;
    Display* m_display;
};

} // namespace KxTest
