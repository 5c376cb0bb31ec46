#pragma once

#include <QByteArray>

namespace KxTest {

// Waits (up to 20 s) until a window manager announces itself on the display's root window, as
// managers do once they manage the screen. Plain Xlib, so it runs before the QApplication exists.
bool waitForWindowManager(const QByteArray& display);

} // namespace KxTest
