#pragma once

#include <QMargins>
#include <QRect>
#include <QtGlobal>

namespace Platform {

// Reserves the space of a bar along one screen edge (0 left, 1 top, 2 right, 3 bottom) for the
// window: _NET_WM_STRUT_PARTIAL and _NET_WM_STRUT, so the window manager keeps other windows out
// of it, and the dock window type. `bar` and `desktop` are in root-window coordinates.
bool setDockStrut(quintptr window, int edge, const QRect& bar, const QRect& desktop);
// Gives the space back and makes the window a normal one again.
bool clearDockStrut(quintptr window);

// The frame the window manager drew around the window (_NET_FRAME_EXTENTS); false, and `frame`
// untouched, while it has drawn none or says nothing of it.
bool frameExtents(quintptr window, QMargins* frame);

} // namespace Platform
