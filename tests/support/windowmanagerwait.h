#pragma once

#include <QByteArray>

namespace KxTest {

// Waits (up to 20 s each) until a window manager announces itself on the display's root window and
// then frames and maps a window of ours, so windows mapped after it are handled. Plain Xlib, so it
// runs before the QApplication exists.
bool waitForWindowManager(const QByteArray& display);

} // namespace KxTest
