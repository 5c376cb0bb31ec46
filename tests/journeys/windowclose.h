#pragma once

#include <QtGlobal>

// Asks `window` on the test's display to close, as a window manager's close button does (the
// WM_DELETE_WINDOW message); the journeys' X server has no window manager to ask. False when the
// display could not be opened.
bool AskWindowToClose(quint64 window);
