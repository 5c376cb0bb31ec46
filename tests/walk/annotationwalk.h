#pragma once

#include "tests/walk/walker.h"

#include <QString>

#include <functional>

// The annotation toolbar's own buttons, over the overlay that the action bar's Annotate button
// shows: each drawing tool is chosen and dragged across the canvas, the buttons that act on the
// drawing act on what the tools left, the menus of the save and load buttons are opened at their
// triangles and each entry used, and the dialogs the others open are answered as Cancel does.
// `listedAs` gives the exception an entry is listed under ("" when none). The overlay is closed
// again at the end and the main window is back.
void WalkAnnotationToolbar(Walker& walker, const std::function<QString(const QString&)>& listedAs);
