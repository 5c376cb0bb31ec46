#pragma once

#include <QString>
#include <QStringList>

// The xdotool commands the journeys ask most often, answered in this process through Xlib as
// xdotool answers them: "search --onlyvisible --pid <pid>", "getwindowgeometry --shell <window>",
// "getwindowname <window>" and "windowraise <window>". A test process under the sanitizers paid
// for each xdotool it started with a copy of its page tables and faults on every page it wrote
// after; the polls for a client's windows started hundreds. False in `handled` for any other
// command; otherwise the result is xdotool's: false when it would fail, `output` what it prints.
bool XQuery(const QStringList& arguments, QString* output, bool* handled);
