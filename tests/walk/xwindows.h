#pragma once

#include <QList>
#include <QRect>

// The X windows of a process as the window manager sees them, asked in this process: the walk asks
// after every step, and a helper program started for each question made a step take seconds.
namespace XWindows {

// The viewable windows whose _NET_WM_PID is `pid`, in stacking order (lowest first).
QList<quint64> VisibleOf(qint64 pid);
// Where `window` is on the screen; null when it is gone.
QRect Geometry(quint64 window);
// Closes this process's connection; before the X server goes, which ends a process whose
// connection breaks.
void Disconnect();

} // namespace XWindows
