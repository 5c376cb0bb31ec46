#pragma once

#include <QByteArray>
#include <QRect>
#include <Qt>

class QWidget;

// Puts a top-level window back where QWidget::saveGeometry() found it, with the window flags it is
// to be shown with, and returns the frame's rectangle there (empty when nothing was restored).
// The flags go first: a change of flags after the restore re-creates the native window and takes
// the saved position for the client area's, so under a window manager the window came back lower
// and to the right by its title bar, more on every run. The frame, not the client area, goes back
// to the saved place: that is where the user left the window, whatever frame it has now. Until the
// window is shown its frameGeometry() can be off by a frame, so screen checks use the rectangle
// returned. Empty or unreadable bytes leave the place as it is; the flags are set all the same.
QRect restoreWindowGeometry(QWidget* window, const QByteArray& saved, Qt::WindowFlags flags);
