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
// Takes the accessibility bus address off the root window. A client's bus, once launched, writes
// it there for every client on the screen: Qt takes that one before its own session's, so a client
// started after another's bus came up would join that bus and never show on its own.
void ForgetAccessibilityBus();
// Closes this process's connection; before the X server goes, which ends a process whose
// connection breaks.
void Disconnect();

} // namespace XWindows
