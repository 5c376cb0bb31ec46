#pragma once

#include <QString>
#include <QStringList>

// Runs xdotool from one small shell this process keeps, not from this process: a test process
// under the sanitizers paid for each program it started with a copy of its page tables and a fault
// on every page it wrote after, and a row presses keys and moves the pointer hundreds of times.
// True when xdotool ended with status 0 within `timeoutMs`; `output` gets what it printed. With
// `eventLoop` the wait runs the event loop, as the local service in this process must go on
// answering the clients; without it nothing of this process's is handled meanwhile.
bool RunXdotool(const QStringList& arguments, int timeoutMs, bool eventLoop, QString* output);
