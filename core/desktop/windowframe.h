#pragma once

#include <QRect>

class QWidget;

// The frame around a top-level window, in screen coordinates: Qt's frameGeometry() where it stands
// around the window, the window manager's word where it does not; the window's own rectangle while
// it has no frame. Qt keeps the frame's margins it read first: read while the window manager was
// still framing the window (a busy machine), they stay none, or negative (a 1x1 frame around a
// whole bar), until the window is framed anew.
QRect windowFrame(const QWidget* window);
