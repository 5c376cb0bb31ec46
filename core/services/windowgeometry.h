#pragma once

#include <QByteArray>
#include <Qt>

class QWidget;

// Puts a top-level window back where QWidget::saveGeometry() found it, with the window flags it is
// to be shown with. The flags go first: a change of flags after the restore re-creates the native
// window and takes the saved frame position for the client area's, so under a window manager the
// window came back lower and to the right by its frame, more on every run. Empty or unreadable
// bytes leave the place as it is; the flags are set all the same. True when the place was restored.
bool restoreWindowGeometry(QWidget* window, const QByteArray& saved, Qt::WindowFlags flags);
